// Find next in the grid: the order of the two passes, case, searchable columns, the find
// dialog, the search box and the summary list above the grid.
#include "tests/support/Modales.h"
#include "tests/grid/HoteTableurEssai.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/frmRecherche.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Loads four fixed rows into a grid and checks which row becomes current and selected when a word
// is looked for. The same search is started by a direct call, from the box above the grid and from
// the find dialog, while the summary list jumps by a whole value. Types gives the columns after
// the key, and the tabbed fields of Lignes must keep the same order. Rows count from 1. A failed
// search shows only as a message kept by Repondeur, so tests empty it before they rely on it.
const char* const Types[][2] = {
    {"Nom", "CHAINE"}, {"Ville", "CHAINE"},       {"Cache", "CHAINE"}, {"Photo", "PHOTO:100;100"},
    {"Doc", "DOCUMENT"}, {"Sous", "TABLO:Lignes"}, {"Lien", "INFOS:Clients"}, {"Choix", "LISTE:a;b"},
};

std::shared_ptr<ClassTable> TableRecherche() {
    auto t = TableAvecCle("Clients");
    t->dossier = "Donnees";
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    // Only Cache gets width 0, which makes it the hidden column whose "secret" must never be
    // found.
    for (const auto& c : Types)
        AjouteColonne(*t, c[0], c[1], QLatin1String(c[0]) == QLatin1String("Cache") ? 0 : 900)->Libelle = c[0];
    return t;
}

// key, Nom, Ville, Cache, Photo, Doc, Sous, Lien, Choix
const QStringList Lignes = {
    "0000001\tM. DUPONT\tLyon\tsecret\t\t\t\t\t",
    "0000002\tMartin\tParis\t\tvacances\t\t\t\t",
    "0000003\tDupont\tDupontville\t\t\trapport\t\t\t",
    "0000004\tDurand\tNice\t\t\t\tsous-texte\tlien|0000009\toption",
};

// Gives each test a grid already holding the four rows. A test that changes the table's settings
// must call Initialisation again and then add the rows again, because that call leaves the grid
// empty.
class Recherche : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        FenetresEssai() = EntreesTableurEssai();
        Repondeur().Vide();
        table = TableRecherche();
        grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
        grille.AddLignes(Lignes.join("\r\n"), false, false, true, true);
    }
    void TearDown() override {
        // These test entries are shared by the whole program, so they are put back for the next
        // test.
        FenetresEssai() = EntreesTableurEssai();
    }
    // A click on the row's name: it alone is selected and current.
    void Courante(int r) {
        // A real mouse click needs the grid on screen, so it is shown at the first use.
        if (!grille.isVisible()) Montre();
        Ecran::CliqueCellule(G(), r, 2);
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    void Montre() {
        grille.resize(900, 400);
        grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    }
    bool Introuvable() const {
        // Looks at the last message only: a message left by an earlier search would count too,
        // hence the calls to Vide between searches.
        return !Repondeur().appels.isEmpty() && Repondeur().Dernier().demande.texte == "Mot introuvable !!" &&
               Repondeur().Dernier().demande.titre == "Attention";
    }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

TEST_F(Recherche, WalksThroughTheMatchesAndWrapsToTheTop) {
    // Row 1 matches as well, but the search begins after the current row, so row 3 comes first.
    Courante(1);
    QList<int> vues;
    for (int i = 0; i < 4; ++i) {
        grille.RechercherSuivant("dupont", false, false);
        vues << G().Row();
        EXPECT_EQ(grille.ListeSelection(), QList<long>{G().Row()});
    }
    // Row 3 holds it twice and is found once; from the last row the search starts again at 1.
    EXPECT_EQ(vues, (QList<int>{3, 1, 3, 1}));
    EXPECT_TRUE(grille.LigneChoisie());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Recherche, OnlyMatchInTheCurrentRowIsFoundLast) {
    Courante(2);
    Ecran::CliqueCellule(G(), 3, 2, Qt::LeftButton, Qt::ControlModifier);
    // The Ctrl click added row 3 to the selection; the current row is set back to 2, the only one
    // holding "Paris". The search must pass the other rows, come back to it and reduce the
    // selection to it alone.
    G().SetRow(2);
    G().SetCol(4);
    grille.RechercherSuivant("Paris", true, true);
    EXPECT_EQ(G().Row(), 2);
    EXPECT_EQ(G().Col(), 4);  // the current column stays
    EXPECT_EQ(grille.ListeSelection(), QList<long>{2});
}

struct CasMot {
    const char* mot;
    bool casse;
    int ligne;  // 0: not found
};

TEST_F(Recherche, WhatIsFound) {
    // "dupont" with case fails because the rows hold only "DUPONT" and "Dupont". "pont" shows that
    // part of a word is enough. Texts in the hidden, photo, document and choice columns are not
    // found, nor is the key or the part of a link after the bar; the sub-table's text is.
    const CasMot cas[] = {
        {"dupont", false, 3}, {"dupont", true, 0},   {"DUPONT", true, 1},   {"pont", false, 3},
        {"secret", false, 0}, {"vacances", false, 0}, {"rapport", false, 0}, {"sous-texte", false, 4},
        {"0000009", false, 0}, {"option", false, 0},  {"0000002", false, 0},
    };
    for (const CasMot& c : cas) {
        // Row 2 holds none of the words that are to be found, so still being there afterwards
        // means that nothing moved.
        Courante(2);
        Repondeur().Vide();
        grille.RechercherSuivant(c.mot, false, c.casse);
        if (c.ligne) {
            EXPECT_EQ(G().Row(), c.ligne) << c.mot;
            EXPECT_TRUE(Repondeur().appels.isEmpty()) << c.mot;
        } else {
            EXPECT_TRUE(Introuvable()) << c.mot;
            EXPECT_EQ(G().Row(), 2) << c.mot;
            EXPECT_EQ(grille.ListeSelection(), QList<long>{2}) << c.mot;
        }
    }
}

TEST_F(Recherche, GridWithoutRowsSaysNotFound) {
    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
    grille.RechercherSuivant("x", false, false);
    EXPECT_TRUE(Introuvable());
}

TEST_F(Recherche, EmptyWordMatchesTheNextFilledCell) {
    Courante(1);
    // An empty word is contained in any filled cell, so the very next row matches. The search box
    // and the find dialog stop before this call when their text is empty.
    grille.RechercherSuivant("", false, false);
    EXPECT_EQ(G().Row(), 2);
}

// The search box shows above a grid that has a summary list.
TEST_F(Recherche, SearchBoxAboveTheGrid) {
    // The summary attribute must be set before Initialisation, which is when the tools above the
    // grid are prepared.
    table->NomAttrSommaireTiTrE = "Ville";
    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
    grille.AddLignes(Lignes.join("\r\n"), false, false, true, true);
    Montre();
    Courante(1);
    // The box is still empty: no move and no message.
    ASSERT_TRUE(Ecran::Clique(grille.ValiderRecherche));
    EXPECT_EQ(G().Row(), 1);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    ASSERT_TRUE(Ecran::Clique(grille.Rechercher));
    QTest::keyClicks(grille.Rechercher, "dupont");
    // No row holds "dupont" in small letters, so the same word fails with the box ticked and finds
    // row 3 once it is unticked.
    ASSERT_TRUE(Ecran::Clique(grille.CheckRespecterCasse));
    ASSERT_TRUE(grille.CheckRespecterCasse->isChecked());
    ASSERT_TRUE(Ecran::Clique(grille.ValiderRecherche));
    EXPECT_TRUE(Introuvable());
    ASSERT_TRUE(Ecran::Clique(grille.CheckRespecterCasse));
    ASSERT_TRUE(Ecran::Clique(grille.ValiderRecherche));
    EXPECT_EQ(G().Row(), 3);
}

// In a grid too narrow for the search tools the case box is cut, its whole caption as tip,
// and comes back whole when the grid widens.
TEST_F(Recherche, TheCaseBoxFitsANarrowGrid) {
    table->NomAttrSommaireTiTrE = "Ville";
    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
    grille.resize(480, 300);
    grille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    QCheckBox& c = *grille.CheckRespecterCasse;
    EXPECT_TRUE(c.isVisible());
    // U+2026 is the ellipsis that ends a cut caption.
    EXPECT_TRUE(c.text().endsWith(QChar(0x2026))) << c.text().toStdString();
    EXPECT_EQ(c.toolTip(), "Respecter maj./minuscules");
    EXPECT_LE(c.geometry().right(), grille.FrameSommaire->width());
    EXPECT_TRUE(Ecran::Defauts(grille).isEmpty()) << Ecran::Defauts(grille).join("\n").toStdString();
    grille.resize(900, 300);
    // Lets the pending resize and layout events run before the caption is read again.
    QApplication::processEvents();
    EXPECT_EQ(c.text(), "Respecter maj./minuscules");
    EXPECT_TRUE(c.toolTip().isEmpty());
}

TEST_F(Recherche, SummaryListJumpsToTheRow) {
    table->NomAttrSommaireTiTrE = "Ville";
    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
    grille.AddLignes(Lignes.join("\r\n"), false, false, true, true);
    Courante(1);
    grille.Sommaire->setEditable(true);
    grille.Sommaire->setEditText("");
    // Called by hand to show that an empty text, and then the partial "Nic", leave the current row
    // alone.
    grille.Sommaire_Change();
    EXPECT_EQ(G().Row(), 1);
    grille.Sommaire->setEditText("Nic");  // the whole text must match
    grille.Sommaire_Change();
    EXPECT_EQ(G().Row(), 1);
    // No call by hand this time: changing the text is enough to set off the jump.
    grille.Sommaire->setEditText("Nice");
    EXPECT_EQ(G().Row(), 4);
    EXPECT_EQ(grille.ListeSelection(), QList<long>{4});
    // Typed into the list's box, as a user does.
    Montre();
    ASSERT_TRUE(Ecran::Clique(grille.Sommaire->lineEdit()));
    grille.Sommaire->lineEdit()->selectAll();
    QTest::keyClicks(grille.Sommaire->lineEdit(), "Paris");
    EXPECT_EQ(G().Row(), 2);
}

TEST_F(Recherche, FindDialogSearchesItsGrid) {
    Courante(1);
    frmRecherche f;
    f.Initialisation(&grille);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    ASSERT_TRUE(Ecran::Clique(f.Suivant));  // empty text: nothing, no message
    EXPECT_EQ(G().Row(), 1);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    f.Rechercher->setText("dupont");
    // Return acts like the Suivant button, and repeating it goes on from the row just found: 1 to
    // 3, then back to 1.
    QTest::keyClick(f.Rechercher, Qt::Key_Return);
    EXPECT_EQ(G().Row(), 3);
    QTest::keyClick(f.Rechercher, Qt::Key_Return);
    EXPECT_EQ(G().Row(), 1);
    ASSERT_TRUE(Ecran::Clique(f.CheckRespecterCasse));
    ASSERT_TRUE(Ecran::Clique(f.Suivant));
    EXPECT_TRUE(Introuvable());
    // A failed search leaves the dialog open for another word.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "Recherche");
    EXPECT_EQ(f.CheckRespecterCasse->text(), "Respecter les majuscules/minuscules");
}

TEST_F(Recherche, TableFunctionKeepsOneModelessDialogPerGrid) {
    grille.CallbackCHERCHER("RECHERCHE");
    // A QPointer becomes null by itself when the dialog is deleted, which the end of the test
    // relies on.
    QPointer<frmRecherche> f = grille.G_fRecherche;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->Tableur(), &grille);
    // A second call must reuse the open dialog, not create another.
    grille.CallbackCHERCHER("RECHERCHE");
    EXPECT_EQ(grille.G_fRecherche, f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f, DelaiAttente));
    ASSERT_TRUE(Ecran::Clique(f->Annuler));
    // The closed dialog is deleted later, by an event; delivering it here makes the deletion
    // happen before the checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_FALSE(grille.G_fRecherche);
}

TEST_F(Recherche, ChildTableGridShowsItModal) {
    auto pere = TableRecherche();
    pere->NomTable = "Pere";
    // Passing a parent table and its key makes this the grid of a child table.
    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", pere, "0000001", -1);
    grille.AddLignes(Lignes.join("\r\n"), false, false, true, true);
    Courante(1);
    bool modal = false;
    QObject contexte;
    // Prepared before the call because a modal dialog holds CallbackCHERCHER until it closes. The
    // steps must therefore end with Annuler, or the test would not go on.
    QuandModale<frmRecherche>(&contexte, [&](frmRecherche& fenetre) {
        auto* f = &fenetre;
        modal = true;
        f->Rechercher->setText("Nice");
        Ecran::Clique(f->Suivant);
        Ecran::Clique(f->Annuler);
    });
    grille.CallbackCHERCHER("RECHERCHE");
    // Stays false if no modal frmRecherche ever appeared.
    EXPECT_TRUE(modal);
    EXPECT_EQ(G().Row(), 4);
}

} // namespace
