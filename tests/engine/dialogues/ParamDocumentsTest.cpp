// The document programs dialog: rows shown by the document flags, paths stored on OK.
#include "DialoguesFixture.h"

#include "engine/dialogues/frmParamDocuments.h"
#include "tests/support/Ecran.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dialogues_test;

namespace {

// Runs the document programs dialog against a small ParamAppli file. Initialisation copies the
// paths and document flags of A() into the dialog, so a test sets them first. OK copies the paths
// back and rewrites the file; Cancel and the close box leave both alone. SetUp loads the file
// before it sets the three paths, so that loading cannot replace them.
class ParamDocuments : public Dialogues {
protected:
    void SetUp() override {
        Dialogues::SetUp();
        Pose("ParamAppli", "DATE_LAST_SAVE\t01/02/03\r\n");
        bd.ChargeParamAppli(A());
        A().PathWORD = "C:\\Word\\w.exe";
        A().PathPDF = QString::fromUtf8("C:\\Lecteur é\\pdf.exe");
        A().PathMAGICK = "convert";
    }
    // The order must match that of Libelles, since the tests use one index for a caption and its
    // combo: 2 is PDF, 4 is HTML.
    std::array<QComboBox*, 7> Combos(const frmParamDocuments& f) const {
        return {f.PathDOC, f.PathXLS, f.PathPDF, f.PathPLAN, f.PathHTML, f.PathIMAGE, f.PathMAGICK};
    }
};

} // namespace

TEST_F(ParamDocuments, OnlyTheRowsOfTheDocumentKindsShowFromTheTop) {
    A().DocumentsPDF = A().DocumentsHTML = true;
    frmParamDocuments f(bd);
    f.Initialisation(A());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Paramètres Documents"));
    EXPECT_EQ(f.size(), Twips::TailleVersPixels(6240, 5445));
    const auto combos = Combos(f);
    for (int i = 0; i < 7; ++i) {
        const bool montre = i == 2 || i == 4;
        EXPECT_EQ(f.Libelles[i]->isVisible(), montre) << i;
        EXPECT_EQ(combos[i]->isVisible(), montre) << i;
    }
    EXPECT_EQ(f.Libelles[2]->text(), QString::fromUtf8("Chemin d'accés à Acrobat Reader (PDF)"));
    EXPECT_EQ(f.Libelles[2]->y(), HautTwips(360));
    EXPECT_EQ(f.PathPDF->y(), HautTwips(610));
    // Hidden rows take no room. A shown row takes 650 twips, with its combo 250 below the caption,
    // so HTML as the second shown row sits at 360 + 650 = 1010 and its combo at 1260. With all
    // seven rows shown, its caption is at 2960.
    EXPECT_EQ(f.Libelles[4]->y(), HautTwips(1010));
    EXPECT_EQ(f.PathHTML->y(), HautTwips(1260));
    EXPECT_EQ(f.PathPDF->currentText(), A().PathPDF);
    // Hidden rows hold their paths too.
    EXPECT_EQ(f.PathDOC->currentText(), "C:\\Word\\w.exe");
    EXPECT_EQ(f.PathHTML->itemText(0), "C:\\Program Files\\Microsoft Office\\Office\\frontpg.exe");
    EXPECT_EQ(f.PathHTML->count(), 2);
    // Under a look other than 2013, 2014 and 2016 the captions are white.
    EXPECT_EQ(f.Libelles[2]->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(f.palette().color(QPalette::Window), Couleurs::VersQColor(Look::CouleurFondFenetre()));
}

TEST_F(ParamDocuments, AllSevenRowsAndBlackCaptionsUnderTheNewLooks) {
    A().DocumentsWORD = A().DocumentsEXCEL = A().DocumentsPDF = A().DocumentsPLAN = A().DocumentsHTML =
        A().DocumentsIMAGE = A().DocumentsMAGICK = true;
    A().Look = "2014";
    frmParamDocuments f(bd);
    f.Initialisation(A());
    const auto combos = Combos(f);
    // With no row hidden, caption i is at 360 + 650 * i; the last is 360 + 3900 = 4260, and its
    // combo is at 4510.
    const int hauts[] = {360, 1010, 1660, 2310, 2960, 3610, 4260};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(f.Libelles[i]->y(), HautTwips(hauts[i])) << i;
        EXPECT_EQ(combos[i]->y(), HautTwips(hauts[i] + 250)) << i;
        EXPECT_EQ(f.Libelles[i]->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    EXPECT_EQ(f.PathMAGICK->y(), HautTwips(4510));
}

TEST_F(ParamDocuments, OkStoresEveryPathAndRewritesTheWholeFile) {
    A().DocumentsPLAN = true;
    // The dialog has no box for this value. Finding it in the file later shows that OK writes the
    // whole settings object, not just the paths.
    A().Frequence_Archivage = 12;
    frmParamDocuments f(bd);
    f.Initialisation(A());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    f.PathPLAN->setCurrentIndex(1);
    f.PathPLAN->setFocus();
    // Return in a focused combo must act as OK, without a click on the button.
    QTest::keyClick(f.PathPLAN, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(A().PathPLAN, "C:\\FP3\\FPWIN3.EXE");
    // The hidden rows keep their paths.
    EXPECT_EQ(A().PathWORD, "C:\\Word\\w.exe");
    EXPECT_EQ(A().PathMAGICK, "convert");
    const QByteArray fichier = Octets("ParamAppli");
    // SetUp wrote a single line, so fifteen line ends show that the file was written anew rather
    // than patched.
    EXPECT_EQ(fichier.count("\r\n"), 15);
    EXPECT_TRUE(fichier.contains("PATH_PLAN\tC:\\FP3\\FPWIN3.EXE\r\n"));
    EXPECT_TRUE(fichier.contains(Ansi("PATH_PDF\tC:\\Lecteur é\\pdf.exe\r\n")));
    EXPECT_TRUE(fichier.contains("FREQUENCE_ARCHIVAGE\t12\r\n"));

    // A typed path is stored as typed.
    frmParamDocuments g(bd);
    g.Initialisation(A());
    g.show();
    // The combos are editable: a path that is not in the list is accepted, accents included.
    g.PathXLS->setEditText(QString::fromUtf8("/opt/tableur é"));
    Ecran::Clique(g.Valider);
    EXPECT_EQ(A().PathEXCEL, QString::fromUtf8("/opt/tableur é"));
}

TEST_F(ParamDocuments, CancelAndTheCloseBoxChangeNothing) {
    A().DocumentsWORD = true;
    const QByteArray avant = Octets("ParamAppli");
    // The first pass leaves by the Cancel button, the second by the close box. Neither changes A()
    // or the file, so both passes start from the same state and can share avant.
    for (int fermeture = 0; fermeture < 2; ++fermeture) {
        frmParamDocuments f(bd);
        f.Initialisation(A());
        f.show();
        f.PathDOC->setEditText("autre");
        if (fermeture == 0)
            Ecran::Clique(f.Annuler);
        else
            f.close();
        EXPECT_EQ(f.result(), QDialog::Rejected);
        EXPECT_EQ(A().PathWORD, "C:\\Word\\w.exe");
        EXPECT_EQ(Octets("ParamAppli"), avant);
    }
}
