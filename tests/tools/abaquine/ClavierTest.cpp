/*
 * Checks the keypad's picture table and its hover logic without opening the main window. The
 * picture tests go from the key list to the pixmaps and the clickable label that shows them; the
 * hover test records each base and key pair passed to its callback, so the order of picture
 * changes is checked too.
 */
#include "tools/abaquine/Clavier.h"
#include "tools/abaquine/Widgets.h"

#include "tests/tools/abaquine/Affichage.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Abaquine;

TEST(ImagesBoutons, TheImageListHoldsItsSixtyNinePictures) {
    const QStringList& cles = ImagesBoutons::Cles();
    // Thirty digit, twelve operator, fifteen other three-state pictures and twelve of mixed
    // states: 30 + 12 + 15 + 12 = 69.
    ASSERT_EQ(cles.size(), 69);
    // A set drops duplicates, so an equal size proves every key distinct.
    EXPECT_EQ(QSet<QString>(cles.begin(), cles.end()).size(), 69);
    EXPECT_EQ(cles.mid(0, 3), QStringList({"ch0", "ch0_on", "ch0_over"}));
    EXPECT_EQ(cles.mid(30, 3), QStringList({"op0", "op0_on", "op0_over"}));
    EXPECT_EQ(cles.mid(42, 15).join(','),
              "egale,egale_on,egale_over,point,point_on,point_over,c,c_on,c_over,aide,aide_on,aide_over,"
              "quitter,quitter_on,quitter_over");
    EXPECT_EQ(cles.mid(57).join(','),
              "francais,francais_on,anglais,anglais_on,iconifier,iconifier_on,monnaie0,monnaie0_over,"
              "monnaie0_on,monnaie1_on,monnaie1,monnaie1_over");
    for (const QString& cle : cles) {
        const QPixmap image = ImagesBoutons::Image(cle);
        ASSERT_FALSE(image.isNull()) << qPrintable(cle);
        const bool petite = cle.startsWith("quitter") || cle.startsWith("iconifier") || cle.startsWith("francais") ||
                            cle.startsWith("anglais");
        EXPECT_EQ(image.size(), petite ? QSize(18, 18) : QSize(30, 30)) << qPrintable(cle);
    }
    // Pressed and hovered pictures differ from the normal one.
    EXPECT_NE(ImagesBoutons::Image("ch5").toImage(), ImagesBoutons::Image("ch5_on").toImage());
    EXPECT_NE(ImagesBoutons::Image("ch5").toImage(), ImagesBoutons::Image("ch5_over").toImage());
}

TEST(ImagesBoutons, AMissingPictureShowsNothing) {
    EXPECT_TRUE(ImagesBoutons::Image("ch10").isNull());
    // The flags have only normal and pressed pictures.
    EXPECT_TRUE(ImagesBoutons::Image("francais_over").isNull());
    ImageCliquable image(nullptr);
    image.MontreCle("ch3");
    EXPECT_FALSE(image.pixmap().isNull());
    image.MontreCle("absente");
    // The label keeps the requested key even when no picture exists for it.
    EXPECT_EQ(image.Cle(), "absente");
    EXPECT_TRUE(image.pixmap().isNull());
}

TEST(Survol, OneKeyAtATimeIsHovered) {
    QStringList montres;
    Survol s([&](const QString& base, const QString& cle) { montres << base + ":" + cle; });
    s.Deplace("ch7", false);
    s.Deplace("ch7", false);  // the same key again shows nothing new
    s.Deplace("ch8", false);
    s.Deplace("op0", true);   // a button or Shift, Ctrl, Alt held: no hover
    s.Appui("ch8");
    s.Relache("ch8");
    s.RestaureImage();
    s.RestaureImage();        // nothing hovered any more
    // Entering ch8 restores ch7 first. The held move to op0 adds nothing and leaves ch8 hovered;
    // releasing ch8 keeps it hovered too, so the first restore reports ch8 a second time.
    EXPECT_EQ(montres, QStringList({"ch7:ch7_over", "ch7:ch7", "ch8:ch8_over", "ch8:ch8_on", "ch8:ch8", "ch8:ch8"}));
    EXPECT_TRUE(s.ImageSurvolee().isEmpty());
}
