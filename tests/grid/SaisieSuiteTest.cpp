// Editors on a bound grid beyond their write-back: Escape to the next editable cell, rows
// that grow for long texts, web and forbidden-character cleaning, the decimal comma, the
// scroll that hides the editor, and a value written into a whole column.
#include "tests/grid/HoteTableurEssai.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One column of the test table. The set gives the search for an editable cell its different
// reasons to pass over a column: type, width, read-only and zero length.
struct Champ {
    const char* nom;
    const char* type;
    int largeur;
    bool modifiable;
    int longueur;
};

// Grid columns from 2 (the key is column 1).
const Champ Champs[] = {
    {"Nom", "CHAINE", 900, true, 30},     {"Calcul", "FORMULE", 900, true, 10}, {"Etroit", "CHAINE", 90, true, 10},
    {"Fige", "CHAINE", 900, false, 10},   {"SansLong", "CHAINE", 900, true, 0}, {"Prix", "NUMERIQUE", 900, true, 10},
    {"Notes", "TEXTE", 1000, true, 200},  {"Cle", "CLE", 900, true, 10},        {"Trace", "COURBE:1", 900, true, 10},
};

// The grid column is the index in Champs plus 2, so "Prix", at index 5, is column 7. This holds
// because SetUp adds the columns in the order of Champs. An unknown name gives -1.
int Col(const char* nom) {
    for (size_t i = 0; i < std::size(Champs); ++i)
        if (QLatin1String(Champs[i].nom) == QLatin1String(nom)) return int(i) + 2;
    return -1;
}

class SaisieSuite : public ::testing::Test {
protected:
    // The application path, the window entries and the recorded messages are reached through
    // functions and live outside the fixture, so they are set afresh before a test builds its
    // table.
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        FenetresEssai() = EntreesTableurEssai();
        Repondeur().Vide();
        table = TableAvecCle("Saisie");
        table->dossier = "Donnees";
        table->Modification = table->Modification_tmp = table->ModeEcriture = true;
        for (const Champ& c : Champs) {
            auto a = AjouteColonne(*table, c.nom, c.type, c.largeur);
            a->Modifiable = c.modifiable;
            a->Longueur = short(c.longueur);
        }
    }
    void TearDown() override {
        FenetresEssai() = EntreesTableurEssai();
    }
    // Binds the table and shows the grid. Tests that change which columns are editable do so
    // before this call. ASSERT can only be used in a function returning void, hence the return
    // type.
    void Lie(int lignes = 3) {
        grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
        QStringList l;
        // The leading tab leaves the key in column 1 empty. The name follows, then eight tabs for
        // the eight columns after it, which makes ten fields in a row.
        for (int i = 1; i <= lignes; ++i) l << "\tN" + QString::number(i) + QString(int(std::size(Champs)) - 1, '\t');
        grille.AddLignes(l.join("\r\n"), false, false, true, true);
        // Narrower than its columns: a cell out of sight is scrolled to, as a user does.
        grille.resize(1500, 600);
        grille.BrancheEvenements();
        grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    void Clic(int r, int c) { ClicCellule(grille, r, c); }
    void Echap(QWidget* zone) { QTest::keyClick(zone, Qt::Key_Escape); }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    // Declared after the folder and the table, so it is destroyed before them and never outlives
    // the data it was bound to.
    ControlTableur grille;
};

// Escape leads from column 2 to 7, then to 8, then round to 2, on row 2 throughout. The key must
// go to the editor that is open, which changes with the column type: ZoneChaine, ZoneNumerique,
// then ZoneTexte.
TEST_F(SaisieSuite, EchapOuvreLaCelluleModifiableSuivanteDeLaLigne) {
    Lie();
    Clic(2, Col("Nom"));
    ASSERT_FALSE(grille.ZoneChaine->isHidden());
    // setText emits textChanged as typing does, so the cell is updated without simulated keys.
    grille.ZoneChaine->setText("Dupont");
    Echap(grille.ZoneChaine);
    EXPECT_EQ(G().TextMatrix(2, Col("Nom")), "Dupont");
    // Formula, narrow, read-only and lengthless columns are passed over.
    EXPECT_EQ(grille.ColSaisie(), Col("Prix"));
    EXPECT_EQ(G().Row(), 2);
    EXPECT_FALSE(grille.ZoneNumerique->isHidden());
    Echap(grille.ZoneNumerique);
    EXPECT_EQ(grille.ColSaisie(), Col("Notes"));
    // After the last editable column (key, curve) the search starts again from the first.
    Echap(grille.ZoneTexte);
    EXPECT_EQ(grille.ColSaisie(), Col("Nom"));
    EXPECT_EQ(G().Row(), 2);
}

TEST_F(SaisieSuite, SeuleColonneModifiableRouverte) {
    for (const char* nom : {"Prix", "Notes", "Etroit"}) table->ListeAttribut.Item(nom)->Modifiable = false;
    Lie();
    Clic(1, Col("Nom"));
    int c = Col("Nom");
    // The search goes round the whole row and has to stop on the column it started from when no
    // other one can be edited.
    grille.SaisieCelluleSuivante(c);
    EXPECT_EQ(c, Col("Nom"));
    EXPECT_EQ(grille.ColSaisie(), Col("Nom"));
}

TEST_F(SaisieSuite, NombreRefuseEnRougeEtVirguleDecimale) {
    Lie();
    Clic(1, Col("Prix"));
    grille.ZoneNumerique->setFocus();
    // The text arrives key by key, so the cell has taken "12" before the "a" makes the entry
    // invalid. The editor keeps what was typed, in red, and the cell keeps the last valid number.
    QTest::keyClicks(grille.ZoneNumerique, "12a");
    EXPECT_EQ(grille.ZoneNumerique->text(), "12a");
    EXPECT_EQ(G().TextMatrix(1, Col("Prix")), "12");
    EXPECT_TRUE(grille.ZoneNumerique->styleSheet().contains("#ff0000"));
    grille.ZoneNumerique->clear();
    // The point becomes a comma while typing, so the editor and the cell both hold "3,5".
    QTest::keyClicks(grille.ZoneNumerique, "3.5");
    EXPECT_EQ(grille.ZoneNumerique->text(), "3,5");
    EXPECT_EQ(G().TextMatrix(1, Col("Prix")), "3,5");
}

TEST_F(SaisieSuite, TexteLongFaitGrandirLaLigne) {
    Lie();
    const int avant = G().RowHeight(1);
    Clic(1, Col("Notes"));
    ASSERT_FALSE(grille.ZoneTexte->isHidden());
    grille.ZoneTexte->setPlainText("un\ndeux\ntrois");
    EXPECT_EQ(G().TextMatrix(1, Col("Notes")), "un\r\ndeux\r\ntrois");
    // The editor's height is the row height divided by 15, with 7 added first so that the integer
    // division rounds to the nearest: 700 would give 47, not 46.
    const int trois_lignes = G().RowHeight(1);
    EXPECT_GT(trois_lignes, avant);
    // The editor lies over the grown cell.
    EXPECT_EQ(grille.ZoneTexte->height(), (trois_lignes + 7) / 15);
    // One line far wider than its column wraps: taller than one short line.
    grille.ZoneTexte->setPlainText("court");
    // Measured again on a short text, so the wrapped line is compared with a single line and not
    // with the three-line height.
    const int une_ligne = G().RowHeight(1);
    grille.ZoneTexte->setPlainText(QString(200, 'M'));
    EXPECT_GT(G().RowHeight(1), une_ligne);
    // A string editor never changes the height.
    const int h = G().RowHeight(1);
    Clic(1, Col("Nom"));
    grille.ZoneChaine->setText(QString(300, 'M'));
    EXPECT_EQ(G().RowHeight(1), h);
}

TEST_F(SaisieSuite, PhotoDonneLeMinimumDeHauteur) {
    AjouteColonne(*table, "Image", "PHOTO:100;100;1;100", 900);
    // The path comes from the table's folder and the cell's value, "0000007" giving P0000007.jpg.
    // One byte is no real picture, so the row grows because the file exists, not because of its
    // content. The second row names a file that was not written and stays lower.
    dossier.Ecrit("Donnees/Photos/P0000007.jpg", QByteArray("x"));
    grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
    // Nine tabs lead from Nom in column 2 to the added Image in column 11. Lie is not used because
    // its rows stop at the columns of Champs.
    grille.AddLignes("\tA" + QString(int(std::size(Champs)), '\t') + "0000007\r\n\tB" +
                         QString(int(std::size(Champs)), '\t') + "0000008",
                     false, false, true, true);
    EXPECT_EQ(G().RowHeight(1), 1300);
    EXPECT_LT(G().RowHeight(2), 1300);
}

TEST_F(SaisieSuite, CaracteresInterditsEtColonnesDuSite) {
    table->ListeAttribut.Item("Nom")->CarInterdits = ";";
    Lie();
    Clic(1, Col("Nom"));
    grille.ZoneChaine->setFocus();
    grille.ZoneChaine->selectAll();
    QTest::keyClicks(grille.ZoneChaine, "ab;");
    EXPECT_EQ(grille.ZoneChaine->text(), "ab");
    EXPECT_EQ(grille.ZoneChaine->cursorPosition(), 2);
    // The semicolon makes "a;b" with the cursor at 2. Cleaning brings back "ab" and leaves the
    // cursor at 2, after the "b", instead of returning it to 1.
    grille.ZoneChaine->setCursorPosition(1);
    QTest::keyClicks(grille.ZoneChaine, ";");
    EXPECT_EQ(grille.ZoneChaine->text(), "ab");
    EXPECT_EQ(grille.ZoneChaine->cursorPosition(), 2);
    EXPECT_EQ(G().TextMatrix(1, Col("Nom")), "ab");

    // Set while the editor is already open, so the flag has to be read as the text changes and not
    // when the grid is bound.
    table->ListeAttribut.Item("Nom")->DescInternet->SurInternet = true;
    grille.ZoneChaine->setCursorPosition(1);
    // From "ab" with the cursor at 1, the bar gives "a/b" and the next sign "a/ob". Each character
    // is replaced by exactly one, so the cursor advances normally to 3.
    QTest::keyClicks(grille.ZoneChaine, QString::fromUtf8("|¤"));
    EXPECT_EQ(grille.ZoneChaine->text(), "a/ob");
    EXPECT_EQ(grille.ZoneChaine->cursorPosition(), 3);
    EXPECT_EQ(G().TextMatrix(1, Col("Nom")), "a/ob");
}

TEST_F(SaisieSuite, TabulationEtSautDansUneColonneDuSiteNAtteignentPasLeFichier) {
    table->ListeAttribut.Item("Notes")->DescInternet->SurInternet = true;
    Lie();
    Clic(1, Col("Notes"));
    grille.ZoneTexte->setPlainText("a\tb\nc");
    EXPECT_EQ(G().TextMatrix(1, Col("Notes")), "a b\r\nc");
    EXPECT_FALSE(grille.GetTabValeurs(false).split("\r\n").first().contains("a b\r\n"));
    // Tabs separate the fields, so one left inside a cell would shift the columns after it. Ten
    // fields need nine tabs, or 27 for three rows; the typed tab would have made 28.
    EXPECT_EQ(grille.GetTabValeurs(false).count('\t'), 3 * (int(std::size(Champs))));
}

TEST_F(SaisieSuite, DefilementCacheLEditeur) {
    Lie(60);
    Clic(1, Col("Nom"));
    ASSERT_FALSE(grille.ZoneChaine->isHidden());
    // The editor is a widget laid over its cell and would stay in place while the cell moves.
    // Emitting the signal directly tests the reaction without depending on scroll bars.
    emit G().Scroll();
    EXPECT_TRUE(grille.ZoneChaine->isHidden());
}

TEST_F(SaisieSuite, ValeurDansUneColonneEntiere) {
    int calculs = 0;
    // Receiver of the connection. It is declared after calculs and so destroyed first, which ends
    // the connection before the captured counter disappears; the grid itself outlives the test
    // body.
    QObject compteur;
    QObject::connect(&grille, &ControlTableur::PasseFormulesLigne, &compteur, [&](bool) { ++calculs; });
    Lie();
    Clic(2, Col("Nom"));
    // Binding and clicking may already have raised the signal, so counting starts here.
    calculs = 0;
    grille.G_DonneesModifies = false;
    // The value goes into all three rows, with one formula pass per row. Afterwards the selection
    // is empty and the current row is the last one written.
    grille.PutValColonne("Prix", "4,50");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(G().TextMatrix(r, Col("Prix")), "4,50");
    EXPECT_EQ(calculs, 3);
    EXPECT_TRUE(grille.G_DonneesModifies);
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    EXPECT_EQ(G().Row(), 3);

    // Row 2 clicked again, which selects it; the editor left with Escape before and after.
    if (!grille.ZoneChaine->isHidden()) Echap(grille.ZoneChaine);
    Clic(2, Col("Nom"));
    if (!grille.ZoneChaine->isHidden()) Echap(grille.ZoneChaine);
    grille.G_DonneesModifies = false;
    // An unknown name has to fail before anything is touched: row 2 stays selected and the data
    // stays unmodified.
    grille.PutValColonne("Inconnu", "x");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur PutValColonne"});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_FALSE(grille.G_DonneesModifies);
    EXPECT_EQ(grille.ListeSelection(), QList<long>{2}) << "the name is looked up first";
}

} // namespace
