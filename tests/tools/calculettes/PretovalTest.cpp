/*
 * Tests the loan calculator, whose left panel finds the capital a monthly payment can repay and
 * whose right panel finds the payment for a capital. The window tests set the input boxes and read
 * the results straight after, since each change recomputes its panel. The last test calls the same
 * calculations without a window, from texts and from numbers. Expected amounts are rounded to
 * whole units and grouped with no-break spaces.
 */
#include "tools/calculs_communs/CalculsCommuns.h"
#include "tools/pretoval/CalculsEmprunt.h"
#include "tools/pretoval/frmMain.h"
#include "tests/support/Ecran.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Amounts are grouped with a no-break space.
QString N(const char* texte) { return QString::fromUtf8(texte).replace(' ', QChar(0x00A0)); }

struct Pretoval_ : ::testing::Test {
    Pretoval::frmMain f;
    void SetUp() override { f.Form_Load(); }
};

} // namespace

TEST_F(Pretoval_, FirstViewShowsBothPanelsComputed) {
    EXPECT_EQ(f.windowTitle(), "Calculatrice emprunt");
    EXPECT_EQ(f.MensFr1->text(), N("3 280"));
    EXPECT_EQ(f.CapitalEmprunt1->text(), N("75 763"));
    // From the capital as shown, not from 75 762,66.
    EXPECT_EQ(f.CapitalFr1->text(), N("496 973"));
    EXPECT_EQ(f.CapitalFr2->text(), N("655 957"));
    EXPECT_EQ(f.Mensualite2->text(), "660");
    EXPECT_EQ(f.MensFr2->text(), N("4 329"));
    EXPECT_TRUE(f.CapitalEmprunt1->isReadOnly());
    EXPECT_TRUE(f.Mensualite2->isReadOnly());
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Each panel has two independent parts: the result with its value in francs, and the entry's own
// value in francs. An entry that is no number empties the first pair and leaves the second as it
// was.
TEST_F(Pretoval_, NonNumericInputEmptiesTheResultOnly) {
    f.Mensualite1->setText("");
    EXPECT_EQ(f.CapitalEmprunt1->text(), "");
    EXPECT_EQ(f.CapitalFr1->text(), "");
    EXPECT_EQ(f.MensFr1->text(), N("3 280"));
    f.CapitalEmprunt2->setText("abc");
    EXPECT_EQ(f.Mensualite2->text(), "");
    EXPECT_EQ(f.MensFr2->text(), "");
    EXPECT_EQ(f.CapitalFr2->text(), N("655 957"));
}

TEST_F(Pretoval_, RatesAndDurations) {
    // Left panel: a duration of 0 repays nothing, a negative one a negative capital; right
    // panel: a duration that is not above 0 gives no payment. A rate not above 0 gives
    // nothing on either side. Durations need not be whole (2,5 years are 30 months).
    struct Cas { QString taux, annees, capital, mensualite; } cas[] = {
        {"0", "20", "", ""},          {"-1", "20", "", ""},
        {"5", "0", "0", ""},          {"5", "-1", N("-6 139"), ""},
        {"5", "2,5", N("14 073"), N("3 553")}, {"5,5", "20", N("72 686"), "688"},
    };
    for (const Cas& c : cas) {
        // All four boxes are set on each turn, so nothing carries over from the row before; the
        // results are read once the last one is in place.
        f.Taux1->setText(c.taux);
        f.NbAnnee1->setEditText(c.annees);
        f.Taux2->setText(c.taux);
        f.NbAnnee2->setEditText(c.annees);
        EXPECT_EQ(f.CapitalEmprunt1->text(), c.capital) << c.taux.toStdString() << " " << c.annees.toStdString();
        EXPECT_EQ(f.Mensualite2->text(), c.mensualite) << c.taux.toStdString() << " " << c.annees.toStdString();
        // The franc box must be empty exactly when the euro result is.
        EXPECT_EQ(f.CapitalFr1->text().isEmpty(), c.capital.isEmpty());
        EXPECT_EQ(f.MensFr2->text().isEmpty(), c.mensualite.isEmpty());
    }
}

TEST_F(Pretoval_, PickingADurationRecomputesAsTypingDoes) {
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    ASSERT_TRUE(Ecran::ChoisitDansListe(*f.NbAnnee2, "30"));
    const QString choisi = f.Mensualite2->text();
    // Going through 20 first makes the return to 30 a real change; setting the text already there
    // would signal nothing and recompute nothing.
    f.NbAnnee2->setEditText("20");
    f.NbAnnee2->setEditText("30");
    EXPECT_EQ(f.Mensualite2->text(), choisi);
    EXPECT_EQ(choisi, "537");
}

TEST_F(Pretoval_, TypedPointBecomesAComma) {
    // The point is expected to turn into a comma, so the test needs a system whose decimal
    // separator is the comma.
    ASSERT_TRUE(CalculsCommuns::VirguleDecimale());
    f.Taux1->clear();
    QTest::keyClicks(f.Taux1, "5.5");
    EXPECT_EQ(f.Taux1->text(), "5,5");
    EXPECT_EQ(f.CapitalEmprunt1->text(), N("72 686"));
    f.NbAnnee1->clearEditText();
    QTest::keyClicks(f.NbAnnee1->lineEdit(), "2.5");
    EXPECT_EQ(f.NbAnnee1->currentText(), "2,5");
    // A locked result takes no key.
    QTest::keyClicks(f.CapitalEmprunt1, "9");
    // 500 a month at 5,5 over 2,5 years; the typed 9 has left no trace in it.
    EXPECT_EQ(f.CapitalEmprunt1->text(), N("13 985"));
}

TEST(CalculsEmprunt, PanelsFromTexts) {
    const Pretoval::Panneau g = Pretoval::CalculeCapital("500", "5", "20");
    // The fallback "?" turns a missing value into a plain mismatch instead of an exception.
    EXPECT_EQ(g.francsEntree.value_or("?"), N("3 280"));
    EXPECT_EQ(g.resultat, N("75 763"));
    const Pretoval::Panneau vide = Pretoval::CalculeCapital("", "5", "20");
    EXPECT_FALSE(vide.francsEntree.has_value());
    EXPECT_TRUE(vide.resultat.isEmpty());
    // Out of a double's range there is nothing to show.
    EXPECT_TRUE(Pretoval::CalculeMensualite("1e308", "5", "20").resultat.isEmpty());
    // The functions on numbers do not round: 75762,66 here is the 75 763 of the panel.
    EXPECT_NEAR(Pretoval::Capital(500, 5, 20), 75762.66, 0.01);
    EXPECT_NEAR(Pretoval::Mensualite(100000, 5, 20), 659.96, 0.01);
}
