/*
 * Checks the selection rules without a grid, by comparing the ordered list of selected rows and
 * the calls made to a recording view. A test places the current row and the row count, fills the
 * list, then clicks or moves. Order matters in both results: the view's calls decide what is
 * repainted and when, and the last row of the list is where the next range starts.
 */
#include "grid/SelectionTableur.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Mode = SelectionTableur::Mode;

// What the view was told, in order: "-r" a row left the selection, "+r" a row joined it.
class VueNotee : public SelectionTableur::Vue {
public:
    void LigneRetiree(long ligne) override { notes << "-" + QString::number(ligne); }
    void LigneAjoutee(long ligne) override { notes << "+" + QString::number(ligne); }
    QStringList notes;
};

struct CasClic {
    // Becomes the end of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* nom;
    QList<long> avant;
    long ligne;
    Mode mode;
    QStringList notes;
    QList<long> apres;
};

class ClicSelection : public ::testing::TestWithParam<CasClic> {};

TEST_P(ClicSelection, RowsLeaveAndJoinInTheOrderOfTheRules) {
    const CasClic& c = GetParam();
    SelectionTableur s;
    s.Place(c.ligne, 5);
    // Remplace receives no view, so the notes hold only what the click causes. With five rows
    // placed, a 9 in the list stands for a row that has gone.
    s.Remplace(c.avant);
    VueNotee vue;
    s.Clique(c.mode, vue);
    EXPECT_EQ(vue.notes, c.notes);
    EXPECT_EQ(s.Liste(), c.apres);
    EXPECT_FALSE(s.LigneChoisie()) << "a click is no choice";
}

// A range tells the view about rows already selected but does not list them twice: from {4, 2} to
// 5 it notes 2, 3, 4, 5 and the list becomes {4, 2, 3, 5}. From the vanished row 9 it starts at
// the last row, 5, and 9 stays listed. A single selection drops 9 without telling the view.
INSTANTIATE_TEST_SUITE_P(
    Cas, ClicSelection,
    ::testing::Values(
        CasClic{"AloneClearsTheOthersLastFirst", {1, 4}, 3, Mode::Seule, {"-4", "-1", "+3"}, {3}},
        CasClic{"AloneSkipsRowsNoLongerThere", {9, 2}, 3, Mode::Seule, {"-2", "+3"}, {3}},
        CasClic{"AddAppends", {1}, 2, Mode::Ajout, {"+2"}, {1, 2}},
        CasClic{"AddOfASelectedRowKeepsItsPlace", {1, 2}, 1, Mode::Ajout, {"+1"}, {1, 2}},
        CasClic{"RangeDownFromTheLastSelected", {4, 2}, 5, Mode::Plage, {"+2", "+3", "+4", "+5"}, {4, 2, 3, 5}},
        CasClic{"RangeUpFromTheLastSelected", {5}, 3, Mode::Plage, {"+5", "+4", "+3"}, {5, 4, 3}},
        CasClic{"RangeFromARowNoLongerThere", {9}, 4, Mode::Plage, {"+5", "+4"}, {9, 5, 4}},
        CasClic{"RangeWithoutSelectionIsAlone", {}, 3, Mode::Plage, {"+3"}, {3}},
        CasClic{"NoCurrentRowChangesNothing", {2}, 0, Mode::Seule, {}, {2}}),
    [](const ::testing::TestParamInfo<CasClic>& i) { return std::string(i.param.nom); });

TEST(SelectionTableur, ModeWords) {
    EXPECT_EQ(SelectionTableur::ModeDuTexte("SHIFT"), Mode::Plage);
    EXPECT_EQ(SelectionTableur::ModeDuTexte("CTRL"), Mode::Ajout);
    // Case matters: "shift" selects one row alone, like any unknown word.
    for (const char* autre : {"CLICK", "NORMAL", "shift", ""})
        EXPECT_EQ(SelectionTableur::ModeDuTexte(autre), Mode::Seule) << autre;
}

TEST(SelectionTableur, NeighboursAtTheEndsAndWithoutACurrentRow) {
    struct Cas {
        long ligne, nb;
        std::optional<long> precedente, suivante;
    };
    // Row 7 of 3 is treated like row 0, as no current row: nothing precedes it and the next is row
    // 1.
    for (const Cas& c : {Cas{0, 3, std::nullopt, 1}, Cas{1, 3, std::nullopt, 2}, Cas{2, 3, 1, 3},
                         Cas{3, 3, 2, std::nullopt}, Cas{0, 0, std::nullopt, std::nullopt},
                         Cas{7, 3, std::nullopt, 1}}) {
        SelectionTableur s;
        s.Place(c.ligne, c.nb);
        EXPECT_EQ(s.Precedente(), c.precedente) << c.ligne << "/" << c.nb;
        EXPECT_EQ(s.Suivante(), c.suivante) << c.ligne << "/" << c.nb;
    }
}

// The record form's use: moving row by row selects each row alone and counts as a choice.
TEST(SelectionTableur, MovingRowByRowSelectsEachAlone) {
    SelectionTableur s;
    s.Place(1, 3);
    s.Remplace({1, 2});
    VueNotee vue;
    // Row 2 is already selected, yet it is removed with the others and then added again, hence
    // "-2", "-1", "+2".
    s.VaA(*s.Suivante(), vue);
    EXPECT_EQ(s.Ligne(), 2);
    EXPECT_EQ(vue.notes, (QStringList{"-2", "-1", "+2"}));
    EXPECT_TRUE(s.SeuleCourante(2));
    EXPECT_TRUE(s.LigneChoisie());
    s.VaA(*s.Suivante(), vue);
    EXPECT_FALSE(s.Suivante());
    EXPECT_EQ(s.Liste(), QList<long>{3});
    // A row outside the table is no move.
    vue.notes.clear();
    s.VaA(4, vue);
    EXPECT_EQ(s.Ligne(), 3);
    EXPECT_TRUE(vue.notes.isEmpty());
}

TEST(SelectionTableur, InsertedRowPushesTheSelectedRowsBelowIt) {
    SelectionTableur s;
    s.Remplace({2, 5, 1});
    // Rows from the insertion point on move down by one: 2 becomes 3, 5 becomes 6 and 1 stays.
    // Retire then takes a row number, not a position in the list.
    s.InsereLigne(2);
    EXPECT_EQ(s.Liste(), (QList<long>{3, 6, 1}));
    s.Retire(6);
    EXPECT_EQ(s.Liste(), (QList<long>{3, 1}));
}

} // namespace
