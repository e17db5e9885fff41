// Painting of selected rows: which columns take the selection colour, the colours a cell
// keeps, the default colour it comes back in; Ctrl and Shift on the list; rows gone from
// the grid; moving the current row without selecting it.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Grid columns from 2.
const std::pair<const char*, const char*> Champs[] = {
    {"Nom", "CHAINE"},   {"Marque", "CHAINE"},       {"Teinte", "COULEUR"},          {"Image", "PHOTO:100;100"},
    {"Fiche", "DOCUMENT:doc"}, {"Page", "HTML"},     {"Graphe", "DESC_GRAPHIQUE:V"}, {"Prix", "NUMERIQUE"},
};

// Index plus 2, so "Teinte", third in Champs, is column 4. SetUp adds the columns in this same
// order, on which the result depends.
int Col(const char* nom) {
    for (size_t i = 0; i < std::size(Champs); ++i)
        if (QLatin1String(Champs[i].first) == QLatin1String(nom)) return int(i) + 2;
    return -1;
}

// Green is the middle byte, so the value is the same whether red or blue comes first.
constexpr quint32 Vert = 0x00FF00;

class SelectionLignes : public ::testing::Test {
protected:
    void SetUp() override {
        table = TableAvecCle("Selection");
        table->Modification = table->Modification_tmp = table->ModeEcriture = true;
        for (const auto& [nom, type] : Champs) AjouteColonne(*table, nom, type, 900)->Modifiable = true;
    }
    void Lie() {
        grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
        QStringList l;
        for (int r = 1; r <= 8; ++r) l << "\tN" + QString::number(r) + QString(int(std::size(Champs)) - 1, '\t');
        grille.AddLignes(l.join("\r\n"), false, false, true, true);
        grille.resize(1400, 500);
        grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    quint32 Fond(int r, int c) { return FondCellule(G(), r, c); }
    // The colour applies to the grid's current cell, so row and column are set first. This moves
    // the current row but adds nothing to the selection list.
    void Peint(int r, int c, quint32 couleur) {
        G().SetRow(r);
        G().SetCol(c);
        G().SetCellBackColor(couleur);
    }
    // A click on the row's name, with the key the mode names held.
    void Choisit(int r, const char* mode) {
        const QString m = QString::fromLatin1(mode);
        // Shift is passed as 1 and Ctrl as 2; any other mode, such as "CLICK", is a click with no
        // key held.
        ClicCellule(grille, r, Col("Nom"), m == "SHIFT" ? 1 : m == "CTRL" ? 2 : 0);
    }
    // Converted to the unsigned type Fond returns, so that the two compare without mixing signs.
    quint32 Selection() const { return quint32(grille.CouleurSelection()); }

    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

TEST_F(SelectionLignes, ColonnesPeintesEtCouleursGardees) {
    Lie();
    Peint(2, Col("Marque"), Vert);
    // A cell of another row already in the selection colour is not a selected row.
    Peint(3, Col("Nom"), Selection());
    // A colour of 0 does not protect a cell: in an ordinary column such a cell still takes the
    // selection colour, as the viewing-mode test shows. These five must therefore be left alone
    // because of their column type, whereas Marque is kept because of its green.
    for (const char* c : {"Teinte", "Image", "Fiche", "Page", "Graphe"}) Peint(2, Col(c), 0);
    Choisit(2, "CLICK");
    EXPECT_EQ(grille.ListeSelection(), QList<long>{2});
    for (int c : {0, Col("Nom"), Col("Prix")}) EXPECT_EQ(Fond(2, c), Selection()) << c;
    EXPECT_EQ(Fond(2, Col("Marque")), Vert) << "a coloured cell keeps its colour";
    for (const char* c : {"Teinte", "Image", "Fiche", "Page", "Graphe"}) EXPECT_EQ(Fond(2, Col(c)), 0u) << c;

    grille.DeselectTout();
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    EXPECT_EQ(Fond(2, Col("Nom")), 0xFFFFFFu) << "back in the default colour";
    EXPECT_EQ(Fond(2, Col("Marque")), Vert);
    EXPECT_EQ(Fond(2, Col("Teinte")), 0u);

    // Selected then unselected, the cell painted in the selection colour turns default.
    Choisit(3, "CLICK");
    // No earlier colour is remembered. Unselecting turns cells that hold the selection colour to
    // the default, whatever they held before.
    grille.DeselectTout();
    EXPECT_EQ(Fond(3, Col("Nom")), 0xFFFFFFu);
}

TEST_F(SelectionLignes, GrisEnModeVisualisation) {
    // Set before Lie, so the grid is bound in viewing mode. Its default background is then grey,
    // and unselected cells must return to that grey instead of white.
    table->ModeVisualisation = true;
    Lie();
    EXPECT_EQ(grille.CouleurFondDonnees(), 0xE0E0E0);
    Peint(4, Col("Nom"), 0);
    Choisit(4, "CLICK");
    EXPECT_EQ(Fond(4, Col("Nom")), Selection());
    grille.DeselectTout();
    EXPECT_EQ(Fond(4, Col("Nom")), 0xE0E0E0u);
}

TEST_F(SelectionLignes, CtrlEtShiftSurLaListe) {
    Lie();
    Choisit(3, "SHIFT");
    EXPECT_EQ(grille.ListeSelection(), QList<long>{3}) << "Shift with nothing selected";
    Choisit(5, "CTRL");
    // Row 3 is already selected, so the list keeps its order and has no duplicate.
    Choisit(3, "CTRL");
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{3, 5})) << "Ctrl never removes a row";
    EXPECT_EQ(Fond(3, Col("Nom")), Selection());

    Choisit(5, "CLICK");
    // The range runs from the last row of the list to the clicked one, and rows are added in that
    // direction: from 5 to 2 gives 5, 4, 3, 2.
    Choisit(2, "SHIFT");
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{5, 4, 3, 2}));
    EXPECT_EQ(G().Row(), 2);
    // The range now starts at 2, the last row added, not at 5 where the first range began. Rows 3
    // to 5 keep their places and 6 and 7 are appended.
    Choisit(7, "SHIFT");
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{5, 4, 3, 2, 6, 7}));
    for (int r = 2; r <= 7; ++r) EXPECT_EQ(Fond(r, Col("Nom")), Selection()) << r;
    EXPECT_NE(Fond(8, Col("Nom")), Selection());
}

TEST_F(SelectionLignes, LignesDisparuesEtLigneCouranteSansSelection) {
    Lie();
    Choisit(2, "CLICK");
    Choisit(7, "CTRL");
    Choisit(8, "CTRL");
    // Rows 7 and 8 no longer exist but are still in the list. Unselecting has to pass over them
    // and still repaint row 2.
    G().SetRows(5);
    grille.DeselectTout();
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    EXPECT_EQ(Fond(2, Col("Nom")), 0xFFFFFFu);

    // Unlike a click, this changes the current row without selecting or painting it.
    grille.SetLigneCourante(3);
    EXPECT_EQ(G().Row(), 3);
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    EXPECT_NE(Fond(3, Col("Nom")), Selection());
}

} // namespace
