// Plan units, conversions, pieces, quantities, the band of a line drawing and the points
// text, without a window.
#include "plans/ClassesPlan.h"
#include "plans/DessinsZoneCarto.h"
#include "plans/ModuleDessin.h"
#include "plans/ControlZoneCarto.h"

#include <QImage>
#include <gtest/gtest.h>
#include <numbers>

namespace {

PointPlan Pt(double x, double y) {
    auto p = std::make_shared<ClassPointCarte>();
    p->X_carte_pixels = x;
    p->Y_carte_pixels = y;
    return p;
}

// Points given in metres (one plan unit a metre) and on the display (one twip a unit).
PointPlan Metres(double x, double y) {
    // Goes through Pt, so the plan, metre and display coordinates all hold the same numbers, and a
    // test can read its expected lengths and areas straight off the arguments.
    PointPlan p = Pt(x, y);
    p->X_carte_metres = p->X_ecran_pixels = x;
    p->Y_carte_metres = p->Y_ecran_pixels = y;
    return p;
}

// A separator is an ordinary entry of the list, marked by its plan coordinates alone; its metre
// and display coordinates stay at their defaults.
PointPlan Sep() { return Pt(Plan::Separateur, Plan::Separateur); }

TEST(UnitesPlan, PictureSizeFollowsItsDensity) {
    struct Cas {
        int dpi;
        QSize attendue;
    };
    // A side comes out as pixels x 1440 / dpi: 100 pixels give 1500 at 96 dpi, 720 at 200 and 1000
    // at 144. The 0 case leaves the density the picture was created with, and expects the same
    // size as 96 dpi.
    for (const Cas& c : {Cas{96, {1500, 750}}, Cas{200, {720, 360}}, Cas{144, {1000, 500}}, Cas{0, {1500, 750}}}) {
        QImage image(100, 50, QImage::Format_RGB32);
        if (c.dpi > 0) {
            // Qt keeps the density in whole dots per metre, so 96 dpi is stored as 3780 and reads
            // back slightly off; the expected sizes are still round numbers.
            image.setDotsPerMeterX(qRound(c.dpi / 0.0254));
            image.setDotsPerMeterY(qRound(c.dpi / 0.0254));
        }
        EXPECT_EQ(TaillePlan(image), c.attendue) << c.dpi;
    }
}

TEST(Conversions, MetresAndDisplayFromPlanUnits) {
    ClassCarte carte;
    carte.LargeurPixels = 1000;
    carte.HauteurPixels = 500;
    carte.LargeurMetres = 20;
    carte.HauteurMetres = 10;
    // The window starts at plan point (100, 50) and spans 400 x 200 units. On a surface of 6000 x
    // 3000 twips a unit is then 15 twips, so x = 500 lands at (500 - 100) x 15 = 6000.
    ClassEcran ecran{100, 50, 400, 200};
    struct Cas {
        double x, y, mx, my, ex, ey;
    };
    // Only both coordinates at -1 is unset; the window's corners are the surface's.
    for (const Cas& c : {Cas{-1, -1, 7, 7, 7, 7}, Cas{-1, 5, -0.02, 0.1, -1515, -675}, Cas{100, 50, 2, 1, 0, 0},
                         Cas{500, 250, 10, 5, 6000, 3000}}) {
        ClassPointCarte p;
        p.X_carte_pixels = c.x;
        p.Y_carte_pixels = c.y;
        // The 7 shows which fields were left unwritten: a point at -1, -1 keeps it in all four. At
        // -1, 5 the x is converted like any other, to -1 x 20 / 1000 = -0.02 m and (-1 - 100) x 15
        // = -1515 twips.
        p.X_carte_metres = p.Y_carte_metres = p.X_ecran_pixels = p.Y_ecran_pixels = 7;
        p.Pixels_to_Metres(carte);
        p.Pixels_to_Ecran(6000, 3000, ecran);
        EXPECT_DOUBLE_EQ(p.X_carte_metres, c.mx) << c.x;
        EXPECT_DOUBLE_EQ(p.Y_carte_metres, c.my) << c.y;
        EXPECT_DOUBLE_EQ(p.X_ecran_pixels, c.ex) << c.x;
        EXPECT_DOUBLE_EQ(p.Y_ecran_pixels, c.ey) << c.y;
    }
    // No picture: nothing; no scale: 0 m.
    ClassPointCarte p;
    p.X_carte_pixels = 10;
    p.X_carte_metres = 3;
    p.Pixels_to_Metres(ClassCarte());
    EXPECT_EQ(p.X_carte_metres, 3);
    // With a picture but no width in metres the field is written, so the 3 that survived the call
    // above becomes 0.
    carte.LargeurMetres = 0;
    p.Pixels_to_Metres(carte);
    EXPECT_EQ(p.X_carte_metres, 0);
}

TEST(Pieces, SeparatorsSplitTheList) {
    const ListePointsCarte l = {Metres(0, 0), Metres(1, 0), Sep(), Metres(5, 0), Metres(6, 0), Metres(7, 0)};
    // Pieces are numbered from 1 and come back without their separator; a number past the last
    // piece gives an empty list.
    EXPECT_EQ(ModuleDessin::CompteSousListes(l), 2);
    EXPECT_EQ(ModuleDessin::ExtraitSousListe(l, 1).size(), 2);
    EXPECT_EQ(ModuleDessin::ExtraitSousListe(l, 2).size(), 3);
    EXPECT_TRUE(ModuleDessin::ExtraitSousListe(l, 3).isEmpty());
    // A separator at the end opens one more piece even though nothing follows it: the count is the
    // separators plus one.
    EXPECT_EQ(ModuleDessin::CompteSousListes(l + ListePointsCarte{Sep()}), 3);
}

TEST(Quantites, ByModeAndFlags) {
    // Two line pieces of 3 m and 4 m, 10 m apart.
    const ListePointsCarte lignes = {Metres(0, 0), Metres(3, 0), Sep(), Metres(13, 0), Metres(13, 4)};
    // A 10 x 10 square clockwise, a two-point piece, and a 2 x 2 square anticlockwise.
    const ListePointsCarte surfaces = {Metres(0, 0), Metres(10, 0), Metres(10, 10), Metres(0, 10), Sep(),
                                       Metres(0, 0), Metres(1, 1), Sep(), Metres(0, 0), Metres(0, 2),
                                       Metres(2, 2), Metres(2, 0)};
    const ListePointsCarte points = {Metres(1, 1), Metres(2, 2), Metres(3, 3)};
    // h switches on the factor 2.5 and l the factor 3; attendue is the quantity with the factors
    // that the mode takes into account.
    struct Cas {
        const char* mode;
        bool h;
        bool l;
        const ListePointsCarte* liste;
        double attendue;
    };
    // Points ignores l and multiplies the count by 2.5 with h; it counts list entries, so lignes
    // with its separator gives 5. Lignes takes both factors: 7 x 2.5 x 3 = 52.5, without the gap
    // between pieces. Surfaces ignores l and adds areas whatever their winding, 100 + 0 + 4 = 104.
    // Mode names are case-sensitive, so "lignes" gives 0.
    for (const Cas& c : {Cas{"Points", false, true, &points, 3}, Cas{"Points", true, false, &points, 7.5},
                         Cas{"Lignes", false, false, &lignes, 7}, Cas{"Lignes", false, true, &lignes, 21},
                         Cas{"Lignes", true, false, &lignes, 17.5}, Cas{"Lignes", true, true, &lignes, 52.5},
                         Cas{"Surfaces", false, true, &surfaces, 104}, Cas{"Surfaces", true, true, &surfaces, 260},
                         Cas{"lignes", false, false, &lignes, 0}, Cas{"Points", false, false, &lignes, 5}})
        EXPECT_DOUBLE_EQ(ModuleDessin::CalculeQuantite(c.mode, c.h, 2.5, c.l, 3, *c.liste), c.attendue)
            << c.mode << c.h << c.l;
}

TEST(Geometrie, ArcCosAtItsLimits) {
    EXPECT_EQ(ModuleDessin::ArcCos(1), 0);
    // The comparison is exact and against 15 digits: std::numbers::pi differs from this literal in
    // its last bits and would fail here, while the values between the limits only need to be
    // close.
    EXPECT_EQ(ModuleDessin::ArcCos(-1), 3.14159265358979);
    EXPECT_NEAR(ModuleDessin::ArcCos(0), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(ModuleDessin::ArcCos(0.5), std::numbers::pi / 3, 1e-12);
}

TEST(Bande, OffsetsAndMitres) {
    // Display twips, 15 a pixel; half-width 150 twips = 10 pixels.
    auto e = [](double x, double y) {
        auto p = std::make_shared<ClassPointCarte>();
        p->X_ecran_pixels = x;
        p->Y_ecran_pixels = y;
        return p;
    };
    bool ok = false;
    // Straight: the plain offset, below a line going right.
    auto a = e(0, 0), b = e(1500, 0), c = e(3000, 0);
    // The corner b is at pixel (100, 0). Inputs are in twips but the result is in whole pixels,
    // moved 10 down from the corner.
    EXPECT_EQ(ModuleDessin::CalculePointBande(a.get(), b.get(), c.get(), 150, ok), QPoint(100, 10));
    EXPECT_TRUE(ok);
    // A right-angle bend: on the bisector, 10 x sqrt 2 from the corner.
    auto d = e(1500, 1500);
    const QPoint mitre = ModuleDessin::CalculePointBande(a.get(), b.get(), d.get(), 150, ok);
    EXPECT_EQ(mitre, QPoint(90, 10));
    // The result is rounded to whole pixels, hence the tolerance of half a pixel around 14.14.
    EXPECT_NEAR(ModuleDessin::NormeVecteur(mitre - QPoint(100, 0)), 10 * std::sqrt(2.0), 0.5);
    // Going down the screen, side +1 lies to the left.
    EXPECT_EQ(ModuleDessin::DecalePoint(150, *a, *e(0, 1500), 1), QPoint(-10, 0));
    // With a neighbour on neither side there is no direction to offset from, so the call reports
    // failure through ok; one true from the earlier calls must be overwritten.
    ModuleDessin::CalculePointBande(nullptr, b.get(), nullptr, 150, ok);
    EXPECT_FALSE(ok);
    // A piece of 300 points has its whole band.
    ListePointsCarte longue;
    // Steps of 150 twips alternately down and up make each inner point a right-angle bend, so the
    // mitre is exercised all along. Each point gives one contour point per side, 300 x 2 = 600.
    for (int i = 0; i < 300; ++i) longue.append(e(i * 150.0, (i % 2) * 150.0));
    EXPECT_EQ(ModuleDessin::ContourBande(longue, 150).size(), 600);
}

TEST(Pieces, ACopyOfThePointsSharesNothing) {
    const ListePointsCarte source = {Metres(1, 2), Sep()};
    ListePointsCarte copie = ControlZoneCarto::CopieListePoints(source);
    ASSERT_EQ(copie.size(), 2);
    EXPECT_EQ(copie[0]->Y_ecran_pixels, 2);
    EXPECT_TRUE(copie[1]->EstSeparateur());
    // The list holds shared pointers, so copying the list alone would let this write reach the
    // source; the points themselves have to be duplicated, with their display coordinates and
    // separators.
    copie[0]->X_carte_pixels = 99;
    EXPECT_EQ(source[0]->X_carte_pixels, 1);
    EXPECT_TRUE(ControlZoneCarto::CopieListePoints({}).isEmpty());
}

TEST(TextePoints, WholePlanUnitsJoinedBySemicolons) {
    const ListePointsCarte l = {Pt(12.5, 13.5), Pt(12.6, 0), Sep()};
    // Halves round to the even number: 12.5 gives 12 and 13.5 gives 14, while 12.6 gives 13.
    // Separators are written like any other point.
    EXPECT_EQ(DessinsZoneCarto::GetTextePoints(l), "12-14;13-0;9999999-9999999");
    EXPECT_EQ(DessinsZoneCarto::GetTextePoints({}), "");
    // Reading passes over the empty entry and the one that starts with the dash used between
    // coordinates, leaving two points. Text that is not a number throws instead.
    const ListePointsCarte lu = DessinsZoneCarto::GetListePoints("10-20;;30-40;-5-6");
    ASSERT_EQ(lu.size(), 2);
    EXPECT_EQ(lu[1]->X_carte_pixels, 30);
    EXPECT_EQ(lu[1]->Y_carte_pixels, 40);
    EXPECT_TRUE(DessinsZoneCarto::GetListePoints("").isEmpty());
    EXPECT_THROW(DessinsZoneCarto::GetListePoints("1-x"), std::exception);
}

} // namespace
