/*
 * Types into a three-field point entry inside a shown dialog and checks its text, its focus and
 * its signals, then checks how a subtitle panel takes its colours and shape. The entry is filled
 * and read as one string such as "x=1;y=2;z=3", with a field for each number. Key presses need the
 * dialog to be active, so the fixture waits for that before a test starts.
 */
#include "controls/ChampSaisie.h"
#include "controls/ControlPoint.h"
#include "controls/ControlSousTitre.h"
#include "tests/controls/LookEssai.h"
#include "tests/support/Ecran.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Point : public ::testing::Test {
protected:
    void SetUp() override {
        hote.setWindowTitle(QStringLiteral("Essai"));
        hote.resize(300, 80);
        // The dialog owns both widgets as their parent, so the raw pointers are never deleted
        // here. The spy is declared after the dialog and goes first.
        point = new ControlPoint(&hote);
        apres = new QPushButton(QStringLiteral("après"), &hote);
        apres->move(0, 40);
        hote.show();
        hote.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&hote, DelaiAttente));
        change = std::make_unique<QSignalSpy>(point, &ControlPoint::Change);
    }
    QDialog hote;
    ControlPoint* point = nullptr;
    QPushButton* apres = nullptr;
    std::unique_ptr<QSignalSpy> change;
};

TEST_F(Point, InitXYZReadsThreePrefixedNumbers) {
    struct Cas { const char* valeur; const char* x; const char* y; const char* z; };
    // The string must split into exactly three parts, or every field becomes 0; a closing ";"
    // makes a fourth. The first two characters of a part are dropped whatever they are: "ab7"
    // gives 7 and "1" gives 0. A part that is no number becomes 0 alone.
    const Cas cas[] = {
        {"x=1,5;y=2;z=-3", "1,5", "2", "-3"}, {"", "0", "0", "0"},       {"x=1;y=2", "0", "0", "0"},
        {"x=a;y=2;z=3", "0", "2", "3"},       {"1;2;3", "0", "0", "0"},  {"ab7;cd8;ef9", "7", "8", "9"},
        {"x=;y=2;z=3", "0", "2", "3"},        {"x=1;y=2;z=3;", "0", "0", "0"},
    };
    for (const Cas& c : cas) {
        point->InitXYZ(c.valeur);
        EXPECT_EQ(point->XX->text(), c.x) << c.valeur;
        EXPECT_EQ(point->YY->text(), c.y) << c.valeur;
        EXPECT_EQ(point->ZZ->text(), c.z) << c.valeur;
    }
    point->InitXYZ("x=1,5;y=2;z=-3");
    EXPECT_EQ(point->GetXYZ(), "x=1,5;y=2;z=-3");
    point->InitXYZ("x=1;y=2");
    EXPECT_EQ(point->GetXYZ(), "x=0;y=0;z=0");
    EXPECT_EQ(change->count(), 0);
}

TEST_F(Point, TypingIsCheckedKeyByKey) {
    point->InitXYZ("");
    point->DebutSaisie();
    ASSERT_TRUE(point->XX->hasFocus());
    QTest::keyClick(point->XX, Qt::Key_Delete);
    EXPECT_EQ(point->XX->text(), "");
    EXPECT_EQ(point->XX->Fond(), QColor(255, 0, 0));
    EXPECT_EQ(change->count(), 0);
    // An empty field holds the focus against both Tab and a click on the other button.
    QTest::keyClick(point->XX, Qt::Key_Tab);
    EXPECT_TRUE(point->XX->hasFocus());
    Ecran::Clique(apres);
    EXPECT_TRUE(point->XX->hasFocus());

    // "." becomes the decimal comma; no range test, no moving on by itself.
    QTest::keyClicks(point->XX, "12.5");
    EXPECT_EQ(point->XX->text(), "12,5");
    EXPECT_EQ(point->XX->Fond(), QColor(255, 255, 255));
    // One Change for each key: "1", "2", the comma and "5".
    EXPECT_EQ(change->count(), 4);
    EXPECT_TRUE(point->XX->hasFocus());
    QTest::keyClick(point->XX, Qt::Key_Minus);
    EXPECT_EQ(point->XX->Fond(), QColor(255, 0, 0));
    // GetXYZ returns the text as it stands, even while the field is marked red.
    EXPECT_EQ(point->GetXYZ(), "x=12,5-;y=0;z=0");
}

TEST_F(Point, EscapeMovesOnAndRaisesChampSuivantFromZ) {
    QSignalSpy suivant(point, &ControlPoint::ChampSuivant);
    point->DebutSaisie();
    QTest::keyClick(point->XX, Qt::Key_Escape);
    EXPECT_TRUE(point->YY->hasFocus());
    QTest::keyClick(point->YY, Qt::Key_Escape);
    EXPECT_TRUE(point->ZZ->hasFocus());
    QTest::keyClick(point->ZZ, Qt::Key_Escape);
    EXPECT_EQ(suivant.count(), 1);
    // Escape closes a QDialog by default; the fields must use the key up themselves.
    EXPECT_TRUE(hote.isVisible());
    point->Verrouillage(true);
    EXPECT_FALSE(point->YY->isEnabled());
}

TEST(SousTitre, ShapeFollowsTheLook) {
    struct Cas { const char* look; bool arrondi; };
    for (const Cas c : {Cas{"2011", true}, Cas{"", true}, Cas{"2014", false}, Cas{"2016", false},
                        Cas{"2012", false}, Cas{"2015", true}}) {
        EssaiControles::LookTemporaire look(c.look);
        ControlSousTitre s;
        s.Initialisation(QStringLiteral("Adresse"), 0x0000FF, 0xC0FFFF);
        EXPECT_EQ(s.SousTitre->text(), "Adresse");
        // Colours carry red in the low byte: 0x0000FF is pure red, and 0xC0FFFF below gives 255,
        // 255, 192.
        EXPECT_EQ(s.SousTitre->palette().color(QPalette::WindowText), QColor(255, 0, 0)) << c.look;
        EXPECT_EQ(s.CouleurPanneau(), QColor(255, 255, 192)) << c.look;
        EXPECT_EQ(s.OmbreVisible(), c.arrondi) << c.look;
        EXPECT_EQ(s.PanneauArrondi(), c.arrondi) << c.look;
        if (!c.arrondi) {
            EXPECT_EQ(s.CouleurBordure(), QColor(153, 153, 153)) << c.look;
        }
        EXPECT_TRUE(s.SousTitre->font().bold());
        EssaiControles::Rend(s, QStringLiteral("ControlSousTitre"), c.look);
    }
}

} // namespace
