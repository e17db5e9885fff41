/*
 * Tests the euro and franc converter, first through its window and then through its two conversion
 * functions, and the helper that puts a window in front. A box of the window rewrites its partner
 * on the same row at each change that gives a number; otherwise the partner keeps its text. The
 * window tests share a fixture that runs Form_Load before each test.
 */
#include "tools/calculs_communs/CalculsCommuns.h"
#include "tools/monnexa/Conversion.h"
#include "tools/monnexa/frmMain.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Amounts are grouped with no-break spaces, so a plain space in an expected text would not match.
QString N(const char* texte) { return QString::fromUtf8(texte).replace(' ', QChar(0x00A0)); }

struct Monnexa_ : ::testing::Test {
    Monnexa::frmMain f;
    void SetUp() override { f.Form_Load(); }
    // Real key events are sent, so the conversion runs after each key: typing 10 converts 1 and
    // then 10, and the last one stays.
    static void Tape(QLineEdit* b, const char* texte) {
        b->clear();
        QTest::keyClicks(b, texte);
    }
};

} // namespace

TEST_F(Monnexa_, OpensWithZerosAtTheTopLeftCorner) {
    EXPECT_EQ(f.windowTitle(), "Convertisseur Euro");
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (int i = 0; i < Monnexa::frmMain::NbLignes; ++i) {
        EXPECT_EQ(f.Euros[i]->text(), "0");
        EXPECT_EQ(f.Francs[i]->text(), "0");
    }
}

TEST_F(Monnexa_, TypingInEitherBoxFillsTheOtherOfItsRowOnly) {
    Tape(f.Euros[0], "10");
    // 10 x 6,55957 = 65,5957, shown as 65,60.
    EXPECT_EQ(f.Francs[0]->text(), "65,60");
    EXPECT_EQ(f.Euros[0]->text(), "10");

    // The result is not converted back over what was typed.
    Tape(f.Francs[2], "100");
    EXPECT_EQ(f.Euros[2]->text(), "15,24");
    EXPECT_EQ(f.Francs[2]->text(), "100");
    for (int i : {1, 3, 4}) {
        EXPECT_EQ(f.Euros[i]->text(), "0");
        EXPECT_EQ(f.Francs[i]->text(), "0");
    }
    EXPECT_EQ(f.Francs[0]->text(), "65,60");

    // Emptying a box leaves the other one as it was.
    f.Euros[0]->clear();
    EXPECT_EQ(f.Francs[0]->text(), "65,60");
    Tape(f.Euros[4], "abc");
    EXPECT_EQ(f.Francs[4]->text(), "0");

    Tape(f.Euros[1], "1000000");
    EXPECT_EQ(f.Francs[1]->text(), N("6 559 570,00"));
}

TEST(MonnexaConversion, BothWays) {
    // Both directions are tried on the same entry: 1,5 gives 9,84 francs (9,839) and 0,23 euro
    // (0,2287). A text that is no number gives no value rather than a zero.
    struct Cas { QString entree; std::optional<QString> francs, euros; } cas[] = {
        {"10", "65,60", "1,52"},
        {"100", N("655,96"), "15,24"},
        {"1,5", "9,84", "0,23"},
        {"-2", "-13,12", "-0,30"},
        {"", std::nullopt, std::nullopt},
        {"x", std::nullopt, std::nullopt},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Monnexa::EnFrancs(c.entree), c.francs) << c.entree.toStdString();
        EXPECT_EQ(Monnexa::EnEuros(c.entree), c.euros) << c.entree.toStdString();
    }
    // Out of a double's range: the other box stays as it was.
    EXPECT_FALSE(Monnexa::EnFrancs("1e308").has_value());
}

TEST(PremierPlan, TopLeftAboveTheOthersWithoutActivation) {
    QWidget fixe;
    fixe.setFixedSize(200, 100);
    Divers::MetFenetreAuPremierPlan(&fixe, 300, 300);
    EXPECT_TRUE(fixe.isVisible());
    EXPECT_EQ(fixe.pos(), QPoint(0, 0));
    EXPECT_TRUE(fixe.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(fixe.testAttribute(Qt::WA_ShowWithoutActivating));
    // The fixed size wins over the 300 by 300 asked for.
    EXPECT_EQ(fixe.size(), QSize(200, 100));

    // The outer size, halves rounded to even.
    QWidget libre;
    Divers::MetFenetreAuPremierPlan(&libre, 300.5, 131.5);
    // 300,5 goes down to 300 and 131,5 goes up to 132; rounding halves upwards would give a width
    // of 301.
    EXPECT_EQ(libre.frameGeometry().size(), QSize(300, 132));
}
