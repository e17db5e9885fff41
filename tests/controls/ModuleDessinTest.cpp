// The drawing primitives on a picture area: places in twips, 15 to the pixel.
#include "controls/ModuleDessin.h"
#include "core/services/DiversTextes.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

Divers::ZoneImage Zone() {
    Divers::ZoneImage z;
    z.image = QImage(40, 30, QImage::Format_RGB32);
    z.image.fill(Qt::white);
    return z;
}

constexpr int Rouge = 0x0000FF;

bool Encre(const Divers::ZoneImage& z, int x, int y) { return z.image.pixelColor(x, y) != QColor(Qt::white); }

} // namespace

TEST(ModuleDessin, ABoxIsFilledOrOutlinedCornersIncluded) {
    Divers::ZoneImage plein = Zone();
    ModuleDessin::TraceRectangle(plein, 15, 15, 150, 75, Rouge, 1, 1);
    EXPECT_EQ(plein.image.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(plein.image.pixelColor(10, 5), QColor(255, 0, 0));
    EXPECT_EQ(plein.image.pixelColor(5, 3), QColor(255, 0, 0));
    EXPECT_FALSE(Encre(plein, 11, 5));
    EXPECT_FALSE(Encre(plein, 10, 6));
    EXPECT_FALSE(Encre(plein, 0, 0));
    EXPECT_EQ(plein.DrawWidth, 1);

    Divers::ZoneImage creux = Zone();
    ModuleDessin::TraceRectangle(creux, 150, 75, 15, 15, Rouge, 1, 0);
    EXPECT_TRUE(Encre(creux, 1, 3));
    EXPECT_TRUE(Encre(creux, 10, 3));
    EXPECT_TRUE(Encre(creux, 5, 1));
    EXPECT_TRUE(Encre(creux, 5, 5));
    EXPECT_FALSE(Encre(creux, 5, 3));
}

TEST(ModuleDessin, AnArrowKeepsTheWidthAndOpensDownwards) {
    Divers::ZoneImage z = Zone();
    z.DrawWidth = 3;
    // A line upwards: the head still opens downwards from its tip at (20, 5) pixels.
    ModuleDessin::TraceFleche(z, 300, 375, 300, 75, 0);
    EXPECT_EQ(z.DrawWidth, 3);
    EXPECT_EQ(z.image.pixelColor(20, 15), QColor(Qt::black));
    EXPECT_TRUE(Encre(z, 21, 15)) << "the line keeps the area's width";
    EXPECT_TRUE(Encre(z, 17, 8));
    EXPECT_TRUE(Encre(z, 23, 8));
    EXPECT_FALSE(Encre(z, 23, 3));
    EXPECT_FALSE(Encre(z, 26, 8)) << "the head's strokes are one pixel wide";
}

TEST(ModuleDessin, TextGoesAtItsPlaceInItsColour) {
    Divers::ZoneImage z = Zone();
    z.image = QImage(200, 60, QImage::Format_RGB32);
    z.image.fill(Qt::white);
    ModuleDessin::EcritTexte(z, "MMM", 300, 150, Rouge);
    QRect encre;
    for (int y = 0; y < z.image.height(); ++y)
        for (int x = 0; x < z.image.width(); ++x)
            if (Encre(z, x, y)) encre |= QRect(x, y, 1, 1);
    ASSERT_FALSE(encre.isNull());
    EXPECT_GE(encre.left(), 20);
    EXPECT_GE(encre.top(), 10);
    EXPECT_LE(encre.left(), 24);
    EXPECT_EQ(z.couleur, QColor(255, 0, 0));
}
