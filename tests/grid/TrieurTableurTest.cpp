#include "grid/TrieurTableur.h"

#include <gtest/gtest.h>

namespace {

// The sort state alone, sort after sort: direction, tie-break and the column to reverse.
TEST(TrieurTableur, EachSortMovesTheStateOn) {
    const struct {
        int colonne;
        bool ascendant;
        int nb_colonnes;
        int sens, departage, inverse;
    } tris[] = {
        {2, true, 5, 1, 0, 2},   // first sort: no tie-break
        {2, true, 5, -1, 0, 0},  // same column: reversed
        {3, true, 5, 1, 2, 3},   // the column before breaks ties
        {3, false, 5, -1, 2, 0}, // reversed, same tie-break
        {4, false, 5, -1, 3, 4}, // asked descending
        {2, true, 3, 1, 0, 2},   // a tie-break beyond the grid's columns is none
    };
    TrieurTableur t;
    int n = 0;
    for (const auto& c : tris) {
        ++n;
        const TrieurTableur::Passe p = t.Prepare(c.colonne, c.ascendant, c.nb_colonnes);
        EXPECT_EQ(p.sens, c.sens) << "tri " << n;
        EXPECT_EQ(p.departage, c.departage) << "tri " << n;
        EXPECT_EQ(t.ColonneInverse(), c.inverse) << "tri " << n;
        EXPECT_EQ(t.Ascendant(), c.sens == 1) << "tri " << n;
    }
}

TEST(TrieurTableur, ForgettingKeepsTheColumnToReverseABindingDoesNot) {
    TrieurTableur t;
    t.Prepare(2, true, 5);
    t.Prepare(3, true, 5);
    t.Oublie();
    EXPECT_EQ(t.ColonneInverse(), 3);
    EXPECT_EQ(t.Prepare(3, true, 5).departage, 0);
    EXPECT_EQ(t.ColonneInverse(), 0) << "still reversed";
    t.Prepare(4, true, 5);
    t.Reinitialise();
    EXPECT_EQ(t.ColonneInverse(), 0);
    EXPECT_EQ(t.Prepare(4, true, 5).sens, 1) << "not reversed after a new binding";
}

} // namespace
