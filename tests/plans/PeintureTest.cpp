// Drawings painted on the display surface, checked by their pixels and their regions.
#include "plans/ModuleDessin.h"
#include "plans/SurfacePlan.h"

#include <gtest/gtest.h>

namespace {

// Fixture that paints one drawing on a 200 x 200 pixel surface and keeps the regions it yields.
// The plan, the view and the surface all measure 3000, so one plan unit is one twip and 15 make a
// pixel; with 30 m across, a metre is 100 twips, about 6.7 pixels.
class Peinture : public ::testing::Test {
protected:
    void SetUp() override {
        s.Dimensionne(200, 200);
        carte.LargeurPixels = carte.HauteurPixels = 3000;
        carte.LargeurMetres = carte.HauteurMetres = 30;
        ecran = {0, 0, 3000, 3000};
        type.Forme = "Carre";
        // Without an outline the black pixels come from the fill alone, which lets the tests
        // expect exact counts.
        type.StyleContour = "Transparent";
        type.ModeRempl = "Plein";
        dessin.Id = "D1";
        dessin.UnitEpaisDessin = "m";
    }
    // A point given in screen pixels.
    static PointPlan Px(double x, double y) {
        // Only the display coordinates are set, so these points suit the painting calls but carry
        // no plan position.
        auto p = std::make_shared<ClassPointCarte>();
        p->X_ecran_pixels = x * 15;
        p->Y_ecran_pixels = y * 15;
        return p;
    }
    static PointPlan Sep() {
        auto p = std::make_shared<ClassPointCarte>();
        p->X_carte_pixels = p->Y_carte_pixels = Plan::Separateur;
        return p;
    }
    // Counts the pixels that are exactly black; a blended grey does not count. QRect's right and
    // bottom are inclusive, hence the <=, and the zone must lie inside the 200 x 200 picture.
    int Noirs(const QRect& zone) const {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) n += s.Image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    }
    // Nothing here empties regions, so a test that traces a second time clears the list first.
    void Trace(const QString& mode) {
        type.ModeSaisie = mode;
        ModuleDessin::TraceDessin(s, carte, ecran, dessin, type, regions);
    }
    SurfacePlan s;
    ClassCarte carte;
    ClassEcran ecran;
    ClassTypeDessin type;
    ClassUnDessin dessin;
    QList<ClassRegionEcran> regions;
};

TEST_F(Peinture, AMarkerIsAtLeastFivePixelsInHalfSize) {
    dessin.ListePoints = {Px(50, 50), Px(150, 150)};
    Trace("Points");
    ASSERT_EQ(regions.size(), 2);
    // A half-size of 5 around pixel 50 gives a square from 45 to 54, that is 10 x 10 = 100 black
    // pixels.
    EXPECT_EQ(regions[0].cadre.toAlignedRect(), QRect(45, 45, 10, 10));
    EXPECT_EQ(Noirs(QRect(45, 45, 10, 10)), 100);
    EXPECT_EQ(Noirs(QRect(30, 30, 10, 10)), 0);
    EXPECT_TRUE(ModuleDessin::RegionContient(regions[1], QPoint(152, 148)));
    EXPECT_FALSE(ModuleDessin::RegionContient(regions[1], QPoint(50, 50)));
}

TEST_F(Peinture, AThinLineIsABandOfOnePixelEachSide) {
    dessin.ListePoints = {Px(20, 100), Px(180, 100), Sep(), Px(20, 20)};
    Trace("Lignes");
    // The one-point piece is passed over; the other has its band and its centre line.
    ASSERT_EQ(regions.size(), 1);
    // Reads one column of 7 pixels across the line, from y = 97 to 103. The band gives 2 or 3
    // black pixels depending on how its edges fall on the grid, so the test accepts both.
    const int epaisseur = Noirs(QRect(100, 97, 1, 7));
    EXPECT_GE(epaisseur, 2);
    EXPECT_LE(epaisseur, 3);
    EXPECT_TRUE(ModuleDessin::RegionContient(regions[0], QPoint(100, 100)));
    EXPECT_FALSE(ModuleDessin::RegionContient(regions[0], QPoint(100, 103)));
}

TEST_F(Peinture, AShortSurfacePieceIsPassedOverAlone) {
    dessin.EpaisseurDessin = 1;
    dessin.ListePoints = {Px(10, 10), Px(60, 10), Px(60, 60), Sep(), Px(100, 100), Px(120, 120), Sep(),
                          Px(140, 140), Px(190, 140), Px(190, 190)};
    Trace("Surfaces");
    ASSERT_EQ(regions.size(), 2);
    // The zone lies within the third piece, the triangle on the right of the diagonal from (140,
    // 140) to (190, 190). It shows that a piece after the skipped one is still painted.
    EXPECT_GT(Noirs(QRect(170, 150, 10, 10)), 90);
    EXPECT_EQ(Noirs(QRect(100, 100, 20, 20)), 0);
    // An unknown mode paints nothing.
    regions.clear();
    // Mode names are matched with their capitals, so this spelling is the unknown mode.
    Trace("surfaces");
    EXPECT_TRUE(regions.isEmpty());
}

TEST_F(Peinture, HatchesRunTheirWay) {
    struct Cas {
        const char* mode;
        int pente;  // +1: falls from left to right, -1: rises
    };
    // The mode names do not describe the slope: Lignes_horizontales is expected to fall from left
    // to right and Lignes_diagonales to rise.
    for (const Cas& c : {Cas{"Lignes_horizontales", 1}, Cas{"Lignes_diagonales", -1}}) {
        s.Efface();
        regions.clear();
        type.ModeRempl = c.mode;
        dessin.ListePoints = {Px(10, 10), Px(190, 10), Px(190, 190), Px(10, 190)};
        Trace("Surfaces");
        int suivent = 0, croisent = 0;
        // The scan stays well inside the square, whose sides run from 10 to 190, so the neighbours
        // read at x + 1 and y + 1 or y - 1 are hatch pixels and never its edge.
        for (int y = 50; y < 150; ++y)
            for (int x = 50; x < 150; ++x) {
                if (s.Image.pixel(x, y) != qRgb(0, 0, 0)) continue;
                suivent += s.Image.pixel(x + 1, y + c.pente) == qRgb(0, 0, 0);
                // A black neighbour on the opposite diagonal would mean crossed hatches or lines
                // too thick, so not one is allowed.
                croisent += s.Image.pixel(x + 1, y - c.pente) == qRgb(0, 0, 0);
            }
        EXPECT_GT(suivent, 500) << c.mode;
        EXPECT_EQ(croisent, 0) << c.mode;
        // The plan shows between the lines.
        EXPECT_LT(Noirs(QRect(50, 50, 100, 100)), 5000) << c.mode;
    }
}

TEST_F(Peinture, CrossesAndTheRubberBandGoAsTheyCame) {
    ModuleDessin::MarquePoint(s, 300, 300);
    EXPECT_EQ(s.Marques.size(), 2);
    // A cross is two lines, and marking the same place again removes them, so a caller erases a
    // cross by repeating the call with the same coordinates. A coordinate of -1 marks nothing.
    ModuleDessin::MarquePoint(s, 300, 300);
    EXPECT_TRUE(s.Marques.isEmpty());
    ModuleDessin::MarquePoint(s, -1, 300);
    EXPECT_TRUE(s.Marques.isEmpty());
    ClassPointCarte ancre;
    ancre.X_ecran_pixels = ancre.Y_ecran_pixels = 150;
    ModuleDessin::TraceLigneElastique(&s, &ancre, 600, 600, true);
    ASSERT_EQ(s.Marques.size(), 1);
    // With true the line is simply added; with false the previous one is taken away first, so a
    // single line follows the mouse. An end at -1, -1 only removes it.
    ModuleDessin::TraceLigneElastique(&s, &ancre, 900, 300, false);
    ASSERT_EQ(s.Marques.size(), 1);
    EXPECT_EQ(s.Marques[0], QLineF(150, 150, 900, 300));
    ModuleDessin::TraceLigneElastique(&s, &ancre, -1, -1, false);
    EXPECT_TRUE(s.Marques.isEmpty());
    // The picture under the marks is never touched.
    EXPECT_EQ(Noirs(QRect(0, 0, 200, 200)), 0);
}

TEST_F(Peinture, RulersNeedAWidthOnTheGround) {
    ModuleDessin::TraceEchelle(s, 1, true);
    // Widths of 1 m and 1500 m both leave the surface blank, so a ruler is drawn only between
    // limits.
    ModuleDessin::TraceEchelle(s, 1500, true);
    EXPECT_EQ(Noirs(QRect(0, 0, 200, 200)), 0);
    ModuleDessin::TraceEchelle(s, 30, false);
    // A tick every metre along the top: 200 pixels for 30 m.
    int ticks = 0;
    // Counting black pixels along one row counts ticks because each is one pixel wide there; 200 /
    // 30 leaves about 6.7 pixels between them.
    for (int x = 0; x < 200; ++x) ticks += s.Image.pixel(x, 2) == qRgb(0, 0, 0);
    EXPECT_EQ(ticks, 30);
}

} // namespace
