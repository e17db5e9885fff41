// The record curve's arithmetic: ranges, totals by runs of positions.
#include "charts/calcul/CalculCourbe.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace CalculCourbe;

namespace {

std::vector<Palier> Runs(const std::vector<ClassValeurCourbe>& points) {
    const Bornes b = GetBornesX(points);
    return Paliers(points, Entier(b.minimum), Entier(b.maximum));
}

} // namespace

TEST(CalculCourbe, OverlappingPointsAddUp) {
    const std::vector<ClassValeurCourbe> points{{1, 100, 12}, {7, 50, 12}};
    const Bornes b = GetBornesX(points);
    EXPECT_EQ(b.minimum, 1);
    EXPECT_EQ(b.maximum, 18);
    const std::vector<Palier> p = Runs(points);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ((std::tuple(p[0].debut, p[0].fin, p[0].total)), std::tuple(1LL, 6LL, 100.0));
    EXPECT_EQ((std::tuple(p[1].debut, p[1].fin, p[1].total)), std::tuple(7LL, 12LL, 150.0));
    EXPECT_EQ((std::tuple(p[2].debut, p[2].fin, p[2].total)), std::tuple(13LL, 18LL, 50.0));
    EXPECT_EQ(PlusHautTotal(p), 150);
    const std::pair<long long, double> totaux[] = {{0, 0}, {1, 100}, {6, 100}, {7, 150}, {12, 150}, {13, 50}, {17, 50},
                                                   {18, 50}, {19, 0}};
    for (const auto& [position, total] : totaux) EXPECT_EQ(SommeA(p, position), total) << position;
}

TEST(CalculCourbe, RangeStartsAtOneAndGapsTotalZero) {
    // A first point at 5: positions 1 to 4 are flat.
    const std::vector<Palier> p = Runs({{5, 10, 2}, {9, 3, 1}});
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ((std::tuple(p[0].debut, p[0].fin, p[0].total)), std::tuple(1LL, 4LL, 0.0));
    EXPECT_EQ((std::tuple(p[1].debut, p[1].fin, p[1].total)), std::tuple(5LL, 6LL, 10.0));
    EXPECT_EQ((std::tuple(p[2].debut, p[2].fin, p[2].total)), std::tuple(7LL, 8LL, 0.0));
    EXPECT_EQ((std::tuple(p[3].debut, p[3].fin, p[3].total)), std::tuple(9LL, 9LL, 3.0));
    // No point: the single position 0, total 0.
    const Bornes vide = GetBornesX({});
    EXPECT_EQ(vide.minimum, 0);
    EXPECT_EQ(vide.maximum, 0);
    const std::vector<Palier> rien = Paliers({}, 0, 0);
    ASSERT_EQ(rien.size(), 1u);
    EXPECT_EQ(rien[0].total, 0);
}

TEST(CalculCourbe, NearestGoesToTheEvenNeighbour) {
    const std::pair<double, double> cas[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
    for (const auto& [v, attendu] : cas) EXPECT_EQ(Proche(v), attendu) << v;
    // X 2.5 and amplitude 1: position 2 only.
    const std::vector<Palier> p = Runs({{2.5, 7, 1}});
    EXPECT_EQ(SommeA(p, 2), 7);
    EXPECT_EQ(SommeA(p, 3), 0);
}

TEST(CalculCourbe, AWideRangeCostsRunsNotPositions) {
    const std::vector<Palier> p = Runs({{1, 5, 1e9}, {500000000, 2, 1}});
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].fin, 1000000000LL);
    EXPECT_EQ(SommeA(p, 500000000), 7);
    EXPECT_EQ(PlusHautTotal(p), 7);
    // Beyond 32 bits the range cannot be taken.
    EXPECT_THROW(Entier(GetBornesX({{1, 1, 3e9}}).maximum), HorsLimites);
    EXPECT_THROW(Entier(std::nan("")), HorsLimites);
}

// A total is written at its point, moved only off the vertical axis, out of the axis title's
// band, above the base line and inside the picture (twips: axis at 100, title band down to
// 260, base at 2000, picture 3000 wide; text 450 by 210).
TEST(CalculCourbe, ATotalIsWrittenAtItsPointClearOfTheAxisAndTheTitle) {
    struct Cas {
        const char* nom;
        double x_point, y_point;
        double x, y;
    };
    const Cas cas[] = {
        {"point dégagé", 1500, 400, 1500, 400},
        {"point sur l'axe", 100, 400, 160, 400},
        {"point dans la bande du titre", 1500, 150, 1500, 260},
        {"point au-dessus de l'image", 1500, -900, 1500, 260},
        {"point au bord droit", 2900, 400, 2490, 400},
        {"point sous la base", 1500, 2100, 1500, 1790},
    };
    for (const Cas& c : cas) {
        const CalculCourbe::PlaceTexte p = CalculCourbe::PlaceValeur(c.x_point, c.y_point, 450, 210, 100, 260, 2000, 3000);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.nom;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.nom;
    }
}
