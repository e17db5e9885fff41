// What a press on the grid opens: the column chooser on the header row, the rows' menu
// items by the table's rights, the selection and the grid clipboard.
#include "tests/grid/HoteTableurEssai.h"
#include "controls/VQ_popup.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/MenuContexteTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using MenuContexteTableur::Appui;
using MenuContexteTableur::Decide;
using MenuContexteTableur::Item;

// Starting point with the rights to write, copy and delete all granted, so that each case can
// withdraw one and show what it alone removes from the menu. The name matters too: the clipboard
// text is compared with it.
ClassTable TableMenu() {
    ClassTable t;
    t.NomTable = "Devis";
    t.ModeEcriture = t.Modification = t.Modification_tmp = true;
    t.CopierColler = true;
    t.Suppression = true;
    return t;
}

// A right press at 400, below the header's lower edge at 300, hence on the rows. Six grid rows are
// enough for the press to be handled; with a single one Decide answers "nothing".
Appui SurLignes(QList<long> selection) {
    Appui a;
    a.bouton = 2;
    a.y = 400;
    a.hauteur_entete = 300;
    a.nb_lignes_grille = 6;
    a.selection = std::move(selection);
    return a;
}

// Flattens the items to "label=key" so that a whole menu, order included, is compared at once. A
// separator has the label "-" and no key, and so reads "-=".
QStringList Cles(const QList<Item>& items) {
    QStringList cles;
    for (const Item& i : items) cles << i.libelle + '=' + i.cle;
    return cles;
}

TEST(MenuContexte, HeaderRowOpensTheChooserOnlyForAdaptableColumns) {
    ClassTable t = TableMenu();
    // The selected row has no effect on the header; moving y to 100, above the edge at 300, is
    // what makes this a header press.
    Appui a = SurLignes({2});
    a.y = 100;
    EXPECT_FALSE(Decide(t, a).ouvre_colonnes);
    // The same press is refused before this flag is set and accepted after it, with no row items
    // alongside the chooser.
    t.ColonnesAdaptables = true;
    const auto d = Decide(t, a);
    EXPECT_TRUE(d.ouvre_colonnes);
    EXPECT_TRUE(d.items.isEmpty());
    a.bouton = 1;  // a left press only empties the menu
    EXPECT_FALSE(Decide(t, a).ouvre_colonnes);
    EXPECT_TRUE(Decide(t, a).items.isEmpty());
    // Exactly on the header's lower edge: neither side.
    a.bouton = 2;
    a.y = 300;
    EXPECT_FALSE(Decide(t, a).ouvre_colonnes);
    EXPECT_TRUE(Decide(t, a).items.isEmpty());
    // No data row, or a double click running: nothing at all.
    a.y = 100;
    a.nb_lignes_grille = 1;
    EXPECT_TRUE(Decide(t, a).rien);
    // Back to a valid row count, so that the running double click is the only reason left for
    // refusing.
    a.nb_lignes_grille = 6;
    a.double_clic_en_cours = true;
    EXPECT_TRUE(Decide(t, a).rien);
}

// One variation on the full-rights menu: change alters the table or the press, attendu lists the
// resulting items in the form given by Cles, and nom identifies the case when it fails.
struct CasMenu {
    const char* nom;
    std::function<void(ClassTable&, Appui&)> change;
    QStringList attendu;
};

TEST(MenuContexte, RowItemsFollowRightsSelectionAndClipboard) {
    // The key carries the selected rows after the colon, joined by semicolons.
    const QString couper = "Couper=COUPER:3;5", copier = "Copier=COPIER:3;5";
    // Cutting needs the right to copy and also an unconditional right to delete: a deletion tied
    // to SuppressionAppliDemande or SuppressionAttr leaves only Copier. Pasting is offered when
    // the clipboard text begins with the table's name, case included, so "DevisAnciens" matches
    // "Devis" and "devis" does not.
    const CasMenu cas[] = {
        {"deux lignes", [](ClassTable&, Appui&) {}, {couper, copier}},
        {"sans selection", [](ClassTable&, Appui& a) { a.selection.clear(); }, {}},
        {"bouton gauche", [](ClassTable&, Appui& a) { a.bouton = 1; }, {}},
        {"sans copier-coller", [](ClassTable& t, Appui&) { t.CopierColler = false; }, {}},
        {"lecture seule", [](ClassTable& t, Appui&) { t.Modification_tmp = false; }, {}},
        {"sans suppression", [](ClassTable& t, Appui&) { t.Suppression = false; }, {copier}},
        {"suppression par droit", [](ClassTable& t, Appui&) { t.SuppressionAppliDemande = "COMPTA"; }, {copier}},
        {"suppression par valeur", [](ClassTable& t, Appui&) { t.SuppressionAttr = "Etat"; }, {copier}},
        {"presse-papier de la table",
         [](ClassTable&, Appui& a) { a.presse_papier = "Devis\r\n0000001\tx"; },
         {couper, copier, "-=", "Coller=COLLER:"}},
        {"presse-papier d'une table au nom plus long",
         [](ClassTable&, Appui& a) { a.presse_papier = "DevisAnciens\r\n0000001\tx"; },
         {couper, copier, "-=", "Coller=COLLER:"}},
        {"presse-papier d'une autre table", [](ClassTable&, Appui& a) { a.presse_papier = "devis\r\n"; },
         {couper, copier}},
        {"grille verrouillee",
         [](ClassTable&, Appui& a) {
             a.presse_papier = "Devis\r\n";
             // The lock withholds both cutting and pasting, even though the clipboard matches;
             // copying changes nothing in the grid and stays.
             a.verrouille = true;
         },
         {copier}},
        {"export avec deux lignes", [](ClassTable& t, Appui&) { t.ImportExport = true; }, {couper, copier}},
        {"export d'une ligne",
         [](ClassTable& t, Appui& a) {
             t.ImportExport = true;
             // Export is offered for exactly one selected row; the case above, with two rows,
             // shows the menu unchanged by the right.
             a.selection = {3};
         },
         {"Couper=COUPER:3", "Copier=COPIER:3", "-=", "Exporter=EXPORTER:3"}},
        {"export seul",
         [](ClassTable& t, Appui& a) {
             // With nothing above it, Exporter comes without a separator.
             t.CopierColler = false;
             t.ImportExport = true;
             a.selection = {3};
         },
         {"Exporter=EXPORTER:3"}},
    };
    for (const CasMenu& c : cas) {
        // Table and press are rebuilt for each case, since change modifies them and a withdrawn
        // right would otherwise carry over to the next one.
        ClassTable t = TableMenu();
        Appui a = SurLignes({3, 5});
        c.change(t, a);
        EXPECT_EQ(Cles(Decide(t, a).items), c.attendu) << c.nom;
        EXPECT_FALSE(Decide(t, a).ouvre_colonnes) << c.nom;
    }
}

// The grid's own handler builds the popup from the decision.
TEST(MenuContexte, RightPressOnRowsShowsTheMenu) {
    DossierTemporaire dossier;
    G_frmMain().G_AppPath = dossier.Programme();
    // The clipboard is global to the application. Text left by another test and beginning with
    // "Devis" would add a separator and Coller, and the count of two items below would fail.
    G_frmMain().G_presse_papier.clear();
    FenetresEssai() = EntreesTableurEssai();
    auto t = std::make_shared<ClassTable>(TableMenu());
    t->CreerCleInterne();
    auto a = std::make_shared<ClassAttribut>();
    a->Nom = a->Libelle = "Nom";
    a->TypeAttr = "CHAINE";
    a->LargeurColonne = 900;
    a->Visible = true;
    // The clicks further down aim at column 2, the same number as here.
    a->indice = 2;
    t->ListeAttribut.Add(a, "Nom");
    ControlTableur grille;
    grille.Initialisation(BdEssai(), t, "", false, false, "SELECT", nullptr, "", -1);
    grille.AddLignes("0000001\tA\r\n0000002\tB\r\n0000003\tC", false, false, true, true);
    grille.resize(800, 400);
    grille.show();
    // Mouse events need a window that is really on screen, so the test stops here if it does not
    // appear in time.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    // Row 3 clicked, then a right click on it.
    ASSERT_TRUE(Ecran::CliqueCellule(*grille.FlexGrid, 3, 2));
    // The menu, once open, is looked at and closed.
    bool montre = false;
    // A menu may run its own event loop and hold up the click until it closes. A timer still fires
    // inside such a loop, so it can see the menu and close it, where code placed after the click
    // would come too late.
    QTimer guet;
    guet.setInterval(10);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activePopupWidget()) {
            montre = true;
            m->close();
            // Stopped after the first menu, so that no later popup is closed by mistake.
            guet.stop();
        }
    });
    // Must be running before the right press, for the reason given above.
    guet.start();
    ASSERT_TRUE(Ecran::CliqueCellule(*grille.FlexGrid, 3, 2, Qt::RightButton));
    (void)QTest::qWaitFor([&] { return montre; }, DelaiAttente);
    // If no menu came up, the timer is still active and is ended here.
    guet.stop();
    EXPECT_TRUE(montre);
    // An ASSERT, because the two reads by index below need both items to exist. Closing the menu
    // does not empty the item list, which is why it can still be read.
    ASSERT_EQ(grille.popup->NbItems(), 2);
    EXPECT_EQ(grille.popup->Items().at(0).MotCle, "COUPER:3");
    EXPECT_EQ(grille.popup->Items().at(1).MotCle, "COPIER:3");
    // A left press empties it.
    ASSERT_TRUE(Ecran::CliqueCellule(*grille.FlexGrid, 2, 2));
    EXPECT_EQ(grille.popup->NbItems(), 0);
}

} // namespace
