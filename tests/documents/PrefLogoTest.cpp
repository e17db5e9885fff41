// The logo dialog: sizes shown in centimetres, one side following the picture's
// proportions, sizes stored in pixels on OK, the picture stored by the picture field.
#include "tests/engine/dialogues/DialoguesFixture.h"

#include "controls/ControlBouton.h"
#include "documents/ControlPhoto.h"
#include "documents/ZoneLogoPhoto.h"
#include "engine/dialogues/frmPrefLogo.h"
#include "tests/support/Ecran.h"
#include "tests/support/Modales.h"

#include <QFileDialog>

#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace dialogues_test;

namespace {

// Drives the logo dialog against stored preferences and picture files made on disk. Each test
// opens the dialog for its own logo number, which picks both the LogoPref file and the pair of
// stored sizes, then types, clicks or closes and reads back fields, preferences and files. SetUp
// installs the picture field's factory in a static before any dialog exists, and Photo relies on
// that, because it dereferences the cast to ZoneLogoPhoto without a test. TearDown puts the static
// back to null so later tests do not inherit it.
class PrefLogo : public Dialogues {
protected:
    void SetUp() override {
        Dialogues::SetUp();
        bd.ChargePreferences(A());
        // The program's picture field, as its wiring sets it.
        ZoneLogo::FabriqueCourante() = ZoneLogoPhoto::Cree;
        Image("Icones/logoJPG.jpg", 20, 20);
    }
    void TearDown() override {
        ZoneLogo::FabriqueCourante() = nullptr;
        Dialogues::TearDown();
    }
    // A JPEG picture of that size, as a local path.
    QString Image(const QString& relatif, int largeur, int hauteur) const {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString chemin = Local(relatif);
        // QImage::save does not create folders, so the path is made first. This also creates
        // Params when the picture goes there, which is why the test that checks the folder's
        // creation does not use this helper for it.
        QDir().mkpath(QFileInfo(chemin).path());
        EXPECT_TRUE(image.save(chemin, "JPG"));
        return chemin;
    }
    // The number is used twice: in the name LogoPref1, LogoPref2 and so on, and as the index of
    // the stored sizes. The ASSERT leaves only this helper, so a window that is not exposed marks
    // the test as failed but the caller goes on.
    void Ouvre(frmPrefLogo& f, long n) {
        f.Initialisation("LogoPref" + QString::number(n), n);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    }
    static ControlPhoto& Photo(frmPrefLogo& f) { return *qobject_cast<ZoneLogoPhoto*>(f.ControlPhoto)->Photo; }
    static bool Rouge(const QLineEdit* zone) { return zone->palette().color(QPalette::Base) == QColor(255, 0, 0); }
};

} // namespace

TEST_F(PrefLogo, StoredSizesShowInCentimetresAndTheFolderIsMade) {
    // The sizes convert at 37.8 pixels to the centimetre: 189 / 37.8 gives the 5,0 expected below.
    // The stored height of 378 would be 10,0, but it is not what the dialog shows.
    A().PutLargLogo(1, 189);
    A().PutHautLogo(1, 378);
    ASSERT_FALSE(Existe("Params"));
    frmPrefLogo f(bd);
    Ouvre(f, 1);
    EXPECT_EQ(f.windowTitle(), "Logo");
    EXPECT_TRUE(Existe("Params"));
    EXPECT_EQ(f.LargLogo->text(), "5,0");
    // No picture: the dependent side shows 0.
    EXPECT_EQ(f.HautLogo->text(), "0");
    EXPECT_TRUE(f.OptionFixerL->isChecked());
    EXPECT_TRUE(f.LargLogo->isEnabled());
    EXPECT_FALSE(f.HautLogo->isEnabled());
    EXPECT_EQ(f.LargLogo->alignment() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(f.Valider->Caption(), "OK");
    EXPECT_EQ(f.OptionFixerL->text(), "Fixer la largeur du logo");
    EXPECT_EQ(f.OptionFixerH->text(), "Fixer la hauteur du logo");
    // The proportion is height over width, and 0 means there is no picture. The icon written by
    // SetUp does not count as one.
    EXPECT_EQ(f.ControlPhoto->GetRapportHL(), 0.0);
}

TEST_F(PrefLogo, TheOtherSideFollowsThePicture) {
    // 40 by 80 pixels gives a height over width of 2, so a width of 4 makes a height of 8,0 and a
    // height of 3 makes a width of 1,5.
    Image("Params/LogoPref2.jpg", 40, 80);
    frmPrefLogo f(bd);
    Ouvre(f, 2);
    EXPECT_DOUBLE_EQ(f.ControlPhoto->GetRapportHL(), 2.0);
    EXPECT_EQ(f.LargLogo->text(), "0,0");
    EXPECT_EQ(f.HautLogo->text(), "0,0");
    f.LargLogo->setFocus();
    // Selecting first makes the typed digit replace the 0,0 instead of being added to it.
    f.LargLogo->selectAll();
    QTest::keyClicks(f.LargLogo, "4");
    EXPECT_EQ(f.HautLogo->text(), "8,0");

    Ecran::Clique(f.OptionFixerH);
    EXPECT_FALSE(f.LargLogo->isEnabled());
    EXPECT_TRUE(f.HautLogo->isEnabled());
    f.HautLogo->setFocus();
    f.HautLogo->selectAll();
    QTest::keyClicks(f.HautLogo, "3");
    EXPECT_EQ(f.LargLogo->text(), "1,5");

    // A point typed becomes the decimal comma.
    f.HautLogo->selectAll();
    QTest::keyClicks(f.HautLogo, "2.5");
    EXPECT_EQ(f.HautLogo->text(), "2,5");
    // 2,5 / 2 is 1,25, shown with one decimal as 1,3: here the half goes up, unlike the pixel
    // rounding done on OK.
    EXPECT_EQ(f.LargLogo->text(), "1,3");

    // A text that is no number turns red and changes nothing else.
    f.HautLogo->setText("abc");
    EXPECT_TRUE(Rouge(f.HautLogo));
    EXPECT_EQ(f.LargLogo->text(), "1,3");
    // An empty field is not treated as a wrong number, so the red goes away.
    f.HautLogo->setText("");
    EXPECT_FALSE(Rouge(f.HautLogo));
}

TEST_F(PrefLogo, OkStoresBothSizesWithinTheirLimitsAndSaves) {
    struct Cas {
        bool hauteur_fixee;
        const char* texte;
        int largeur, hauteur;
    };
    // Limits are 20 cm for the width and 30 cm for the height: 25 wide is cut to 20 * 37.8 = 756,
    // 25 high stays 945, and 35 high is cut to 30 * 37.8 = 1134. Unreadable and negative texts
    // store 0. The side that is not fixed is 0 as well, since no picture gives it a proportion.
    const Cas cas[] = {
        {false, "25", 756, 0}, {true, "25", 0, 945}, {true, "35", 0, 1134},
        {false, "abc", 0, 0},  {false, "-2", 0, 0},
        // 94.5 pixels: the half goes to the even neighbour.
        {false, "2,5", 94, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // Sizes other than 0 are stored beforehand, so that an expected 0 proves OK wrote it.
        A().PutLargLogo(3, 111);
        A().PutHautLogo(3, 222);
        frmPrefLogo f(bd);
        Ouvre(f, 3);
        if (c.hauteur_fixee) Ecran::Clique(f.OptionFixerH);
        (c.hauteur_fixee ? f.HautLogo : f.LargLogo)->setText(c.texte);
        Ecran::Clique(f.Valider);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(A().GetLargLogo(3), c.largeur);
        EXPECT_EQ(A().GetHautLogo(3), c.hauteur);
        // Reading the preferences into a fresh object shows that OK saved them to disk and did not
        // only change the application in memory.
        ClassApplication relue;
        bd.ChargePreferences(relue);
        EXPECT_EQ(relue.GetLargLogo(3), c.largeur);
        EXPECT_EQ(relue.GetHautLogo(3), c.hauteur);
    }
}

TEST_F(PrefLogo, TheCloseBoxStoresNothing) {
    A().PutLargLogo(4, 100);
    frmPrefLogo f(bd);
    Ouvre(f, 4);
    // 9 cm would be stored as 340 pixels, so the 100 found afterwards shows that the typed text
    // was dropped.
    f.LargLogo->setText("9");
    f.close();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(A().GetLargLogo(4), 100);
    EXPECT_FALSE(Existe("Preferences.dat"));
}

TEST_F(PrefLogo, AChosenPictureReplacesTheOldOnesAtOnce) {
    // An old picture under another extension and an old thumbnail: the first must disappear and
    // the second be replaced, or two pictures would answer to the same logo.
    Pose("Params\\LogoPref5.gif", "ancienne image");
    Pose("Params\\LogoPref5T.jpg", "vignette");
    frmPrefLogo f(bd);
    Ouvre(f, 5);
    // The width is set before the picture is chosen, so the height checked later can only come
    // from the new proportions.
    f.LargLogo->setText("3");
    const QString choisie = Image("ailleurs/Logo Maison.jpg", 90, 30);
    // The handler is registered before the click, because the click does not return until the
    // modal file dialog is closed.
    QuandModale<QFileDialog>(nullptr, [choisie](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Choisir une image (JPG)");
        d.selectFile(choisie);
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(&d, "accept");
    });
    // A logo is stored as chosen, without the question.
    Ecran::Clique(Photo(f).Choisir);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Fichiers("Params"), (QStringList{"LogoPref5.jpg", "LogoPref5T.jpg"}));
    EXPECT_DOUBLE_EQ(f.ControlPhoto->GetRapportHL(), 1.0 / 3.0);
    // The dependent size follows the new proportions.
    EXPECT_EQ(f.HautLogo->text(), "1,0");

    // Erasing asks for confirmation, so the answer has to be queued before the click.
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Ecran::Clique(Photo(f).Effacer);
    // The thumbnail goes together with the picture.
    EXPECT_TRUE(Fichiers("Params").isEmpty());
    EXPECT_EQ(f.HautLogo->text(), "0");
    // Only the size waits for OK: nothing was saved.
    EXPECT_FALSE(Existe("Preferences.dat"));
}
