/*
 * Drives a captioned button through its own calls and through mouse events, and checks which of
 * its two child widgets shows and which picture is painted. The caption is the pivot: until one is
 * set nothing is sized or painted, and setting it is what reads the current look. A look with
 * pictures shows PictureBouton, another look the standard bouton. Tests therefore put a
 * LookTemporaire in place first, then set kind, caption and enabled state, in an order that
 * matters.
 */
#include "controls/ControlBouton.h"

#include "controls/ImagesControles.h"
#include "tests/controls/LookEssai.h"
#include "tests/support/Ecran.h"

#include <QSignalSpy>
#include <algorithm>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using EssaiControles::LookTemporaire;

namespace {

// The window owns the button and deletes it. No caption is set here, so each test starts from the
// unpainted state and can choose its look first.
struct Bouton : ::testing::Test {
    Bouton() {
        fenetre.resize(300, 100);
        b = new ControlBouton(&fenetre);
        b->setGeometry(10, 10, 84, 25);
        fenetre.show();
    }
    QWidget fenetre;
    ControlBouton* b;
};

} // namespace

TEST_F(Bouton, NothingIsSizedOrPaintedBeforeTheFirstCaption) {
    LookTemporaire look("2013");
    // Taken before the resize, to show that the inner button ignores the new 200 x 40 size as long
    // as no caption has been set.
    const QRect avant = b->bouton->geometry();
    b->resize(200, 40);
    b->TypeBouton("OK");
    b->Enabled(false);
    EXPECT_EQ(b->NbPeintures(), 0);
    EXPECT_EQ(b->EtatImage(), "");
    EXPECT_EQ(b->LookCapture(), "");
    EXPECT_EQ(b->bouton->geometry(), avant);
}

TEST_F(Bouton, StandardButtonUnderLooksWithoutPictures) {
    // Names are matched whole: " 2013" with its leading space gets the standard button, while
    // "2013" is a picture look.
    for (const char* nom : {"2009", "", "2015", " 2013"}) {
        LookTemporaire look(nom);
        // Created after its parent was shown, so it stays hidden until c.show(). isVisibleTo tells
        // what would show inside it, which lets the checks run earlier; the click needs it shown.
        ControlBouton c(&fenetre);
        c.setGeometry(150, 50, 120, 30);
        c.TypeBouton("OK");
        c.Caption("Valider");
        EXPECT_TRUE(c.bouton->isVisibleTo(&c)) << nom;
        EXPECT_FALSE(c.PictureBouton->isVisibleTo(&c)) << nom;
        EXPECT_EQ(c.bouton->geometry(), QRect(0, 0, 120, 30)) << nom;
        EXPECT_EQ(c.NbPeintures(), 0) << nom;
        QSignalSpy clics(&c, &ControlBouton::Click);
        c.show();
        Ecran::Clique(c.bouton);
        EXPECT_EQ(clics.count(), 1) << nom;
    }
}

TEST_F(Bouton, FaceChosenByExactKindUnderEveryPictureLook) {
    struct Cas {
        const char* type;
        const char* image;
    };
    // Kinds are case-sensitive: "OK" gets the validate face, but "ok" falls back to the plain one,
    // like an empty or unknown kind.
    const Cas cas[] = {{"OK", "ImageValider_2010"}, {"CANCEL", "ImageAnnuler_2010"}, {"ok", "ImageBouton_2010"},
                       {"Cancel", "ImageBouton_2010"}, {"", "ImageBouton_2010"},     {"AUTRE", "ImageBouton_2010"}};
    for (const char* nom : {"2010", "2011", "2012", "2013", "2014", "2016"}) {
        LookTemporaire look(nom);
        for (const Cas& c : cas) {
            ControlBouton bt(&fenetre);
            bt.resize(84, 25);
            bt.TypeBouton(c.type);
            bt.Caption("Texte");
            EXPECT_TRUE(bt.PictureBouton->isVisibleTo(&bt)) << nom;
            EXPECT_FALSE(bt.bouton->isVisibleTo(&bt)) << nom;
            EXPECT_EQ(bt.ImagePeinte(), c.image) << nom << " " << c.type;
            EXPECT_EQ(bt.EtatImage(), "OFF");
            EXPECT_EQ(bt.PictureBouton->geometry(), QRect(0, 0, 84, 25));
        }
    }
}

TEST_F(Bouton, KindSetAfterCaptionRepaintsAtOnce) {
    LookTemporaire look("2012");
    b->Caption("Fermer");
    EXPECT_EQ(b->ImagePeinte(), "ImageBouton_2010");
    // Once a caption has been painted, a new kind repaints by itself; before that it is only
    // remembered.
    b->TypeBouton("CANCEL");
    EXPECT_EQ(b->ImagePeinte(), "ImageAnnuler_2010");
}

TEST_F(Bouton, LookIsReadAgainOnlyWhenTheCaptionIsSet) {
    // The optional lets the first look end before the second is built, so their lifetimes never
    // overlap.
    std::optional<LookTemporaire> look(std::in_place, "2013");
    b->Caption("Ok");
    look.reset();
    LookTemporaire autre("2009");
    // The look in force is already "2009", yet the button goes on with the "2013" it captured.
    // Only the next Caption call, even with the same text, switches it over.
    b->TypeBouton("OK");
    EXPECT_TRUE(b->PictureBouton->isVisibleTo(b));
    EXPECT_EQ(b->LookCapture(), "2013");
    b->Caption("Ok");
    EXPECT_EQ(b->LookCapture(), "2009");
    EXPECT_TRUE(b->bouton->isVisibleTo(b));
    EXPECT_FALSE(b->PictureBouton->isVisibleTo(b));
}

TEST_F(Bouton, PressedFaceWhileHeldAndClickOnlyWhenEnabled) {
    LookTemporaire look("2016");
    b->TypeBouton("OK");
    b->Caption("Valider");
    QSignalSpy clics(b, &ControlBouton::Click);

    Ecran::Appuie(b->PictureBouton);
    EXPECT_EQ(b->EtatImage(), "CLK");
    EXPECT_EQ(b->ImagePeinte(), "ImageValiderCLK_2010");
    Ecran::Relache(b->PictureBouton);
    EXPECT_EQ(b->EtatImage(), "OFF");
    EXPECT_EQ(clics.count(), 1);

    b->Enabled(false);
    // Disabling stops the Click signal, not the pressed face: a right press still shows CLK, and
    // the count stays at the 1 reached earlier.
    Ecran::Appuie(b->PictureBouton, Qt::RightButton);
    EXPECT_EQ(b->EtatImage(), "CLK");
    Ecran::Relache(b->PictureBouton, Qt::RightButton);
    Ecran::Clique(b->PictureBouton);
    EXPECT_EQ(b->EtatImage(), "OFF");
    EXPECT_EQ(clics.count(), 1);
    EXPECT_FALSE(b->Enabled());
}

TEST_F(Bouton, RepeatedStatesPaintOnceButTheNormalFaceEveryTime) {
    LookTemporaire look("2011");
    b->Caption("A");
    // Counted from here because the caption has already painted. Two CLK calls add 1 and two ON
    // calls add 1, but two calls for the normal face add 2, giving depart + 4.
    const int depart = b->NbPeintures();
    b->AfficheImageBoutonCLK();
    b->AfficheImageBoutonCLK();
    EXPECT_EQ(b->NbPeintures(), depart + 1);
    b->AfficheImageBoutonON();
    b->AfficheImageBoutonON();
    EXPECT_EQ(b->NbPeintures(), depart + 2);
    EXPECT_EQ(b->ImagePeinte(), "ImageBoutonON_2010");
    b->AfficheImageBouton();
    b->AfficheImageBouton();
    EXPECT_EQ(b->NbPeintures(), depart + 4);
}

TEST_F(Bouton, KindOrEnabledChangeReturnsToTheNormalFace) {
    LookTemporaire look("2013");
    b->Caption("A");
    b->AfficheImageBoutonCLK();
    b->Enabled(false);
    EXPECT_EQ(b->EtatImage(), "OFF");
    b->AfficheImageBoutonON();
    b->TypeBouton("OK");
    EXPECT_EQ(b->EtatImage(), "OFF");
    EXPECT_EQ(b->ImagePeinte(), "ImageValider_2010");
}

TEST_F(Bouton, EmptyCaptionPaintsTheBareFace) {
    LookTemporaire look("2014");
    b->TypeBouton("CANCEL");
    b->Caption("");
    // Fetched after the empty caption has laid out PictureBouton, since images of different sizes
    // never compare equal.
    const QImage nu = ImagesControles::Image("ImageAnnuler_2010", b->PictureBouton->size()).toImage();
    EXPECT_EQ(b->PictureBouton->Image().toImage(), nu);
    b->Caption("Annuler");
    EXPECT_NE(b->PictureBouton->Image().toImage(), nu);
}

TEST_F(Bouton, ResizeRepaintsTheFaceAtTheNewSize) {
    LookTemporaire look("2010");
    b->Caption("Ok");
    b->resize(150, 40);
    EXPECT_EQ(b->PictureBouton->geometry(), QRect(0, 0, 150, 40));
    EXPECT_EQ(b->PictureBouton->Image().size(), QSize(150, 40));
    EXPECT_EQ(b->bouton->geometry(), QRect(0, 0, 150, 40));
}

TEST_F(Bouton, MousePointerAndTooltip) {
    b->SetMousePointer(11);
    EXPECT_EQ(b->cursor().shape(), Qt::WaitCursor);
    b->SetMousePointer(0);
    EXPECT_FALSE(b->testAttribute(Qt::WA_SetCursor));
    // 40000 and -40000 both lie outside the signed 16-bit range, -32768 to 32767; the call throws
    // instead of wrapping them.
    EXPECT_THROW(b->SetMousePointer(40000), std::overflow_error);
    EXPECT_THROW(b->SetMousePointer(-40000), std::overflow_error);
    b->AideEnLigne("Aide");
    EXPECT_EQ(b->bouton->toolTip(), "Aide");
    EXPECT_EQ(b->PictureBouton->toolTip(), "Aide");
}

// A disabled button must not look like one that answers: the green validate face and the
// red cancel face go grey, and come back once the button is enabled again.
TEST_F(Bouton, ADisabledFaceIsGreyAndAnEnabledOneKeepsItsColour) {
    LookTemporaire look("2013");
    const auto couleur_moyenne = [](const QImage& image) {
        long r = 0, g = 0, bl = 0, n = 0;
        // Keeps to the middle of the face, away from its edges: in an image 84 x 25, rows 6 to 17
        // and columns 2 to 81.
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
            for (int x = 2; x < image.width() - 2; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() < 200) continue;
                r += c.red();
                g += c.green();
                bl += c.blue();
                ++n;
            }
        // With no opaque pixel this avoids a division by zero. The invalid colour counts as black,
        // so the spread check on the enabled face would fail.
        return n ? QColor(int(r / n), int(g / n), int(bl / n)) : QColor();
    };
    for (const char* genre : {"OK", "CANCEL"}) {
        SCOPED_TRACE(genre);
        b->TypeBouton(genre);
        b->Caption("Valider");
        const QColor actif = couleur_moyenne(b->grab().toImage());
        // Spread between the strongest and weakest channel, 0 for a pure grey. An average of (60,
        // 140, 70) gives 80 and counts as coloured; (150, 152, 149) gives 3 and counts as grey.
        const int teinte_actif = std::max({actif.red(), actif.green(), actif.blue()}) -
                                 std::min({actif.red(), actif.green(), actif.blue()});
        EXPECT_GT(teinte_actif, 30) << actif.name().toStdString();
        b->Enabled(false);
        const QColor gris = couleur_moyenne(b->grab().toImage());
        const int teinte_gris = std::max({gris.red(), gris.green(), gris.blue()}) -
                                std::min({gris.red(), gris.green(), gris.blue()});
        EXPECT_LT(teinte_gris, 8) << gris.name().toStdString();
        EXPECT_GT(gris.lightness(), actif.lightness());
        // Also needed by the next kind in the loop, which must start from an enabled button.
        b->Enabled(true);
        EXPECT_EQ(couleur_moyenne(b->grab().toImage()), actif);
    }
}
