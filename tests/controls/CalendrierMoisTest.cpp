/*
 * Drives the date picker through its lists, scroll bars and day cells, and checks the month shown
 * and the date handed back. Today is pinned to 10 February 2024 before each test, because the
 * title, the marked day and the fallback month depend on it. The caller's date travels through the
 * shared G_Date_tmp: Initialisation reads it, so it must be set first, and a double-click on a day
 * overwrites it. The month and year lists and their scroll bars act on the same choice, and a step
 * past either end of the month bar changes the year.
 */
#include "controls/Aujourdhui.h"
#include "controls/frmChoixDate2.h"
#include "core/EtatApplication.h"
#include "tests/support/Ecran.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CalendrierMois : public ::testing::Test {
protected:
    void SetUp() override {
        Aujourdhui::Fixe(QDate(2024, 2, 10));
        // This value belongs to the application state and outlives a test, so a date left by an
        // earlier one would change the month that opens.
        G_frmMain().G_Date_tmp.clear();
    }
    void TearDown() override { Aujourdhui::Fixe(QDate()); }

    // The test is isHidden and not isVisible because most of these forms are never shown, and a
    // child of an unshown window is not visible even when it is in use.
    static QStringList Captions(const frmChoixDate2& f) {
        QStringList l;
        for (QLabel* c : f.Calendar)
            if (!c->isHidden()) l << c->text();
        return l;
    }
    // The year's index is its distance from the first year listed; the month's is zero-based, so
    // February is 1.
    static void Choisit(frmChoixDate2& f, int mois, int annee) {
        f.cmbAnnee->setCurrentIndex(annee - f.PremiereAnnee());
        f.cmbMois->setCurrentIndex(mois - 1);
    }
};

TEST_F(CalendrierMois, OpensOnTodaysMonthWithTodayMarked) {
    frmChoixDate2 f;
    f.Initialisation();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Samedi 10 Février 2024"));
    EXPECT_EQ(f.cmbMois->currentText(), QStringLiteral("Février"));
    EXPECT_EQ(f.cmbAnnee->currentText(), "2024");
    // The month bar counts from 1 and the year bar from 2000, so February 2024 gives 2 and 24.
    EXPECT_EQ(f.HScrollMois->value(), 2);
    EXPECT_EQ(f.HScrollAnnee->value(), 24);
    EXPECT_EQ(f.cmbAnnee->itemText(0), "2000");
    EXPECT_EQ(f.cmbAnnee->itemText(f.cmbAnnee->count() - 1), "2040");
    // 1 February 2024 is a Thursday: cell w + d - 1 with w = 5.
    QLabel* premier = f.Calendar[5];
    EXPECT_EQ(premier->text(), "01");
    EXPECT_EQ(premier->property("tag").toString(), "01/02/24");
    EXPECT_EQ(f.Calendar[14]->text(), "10");
    EXPECT_EQ(f.Calendar[14]->palette().color(QPalette::Window), QColor(170, 255, 170));
    EXPECT_EQ(f.Calendar[13]->palette().color(QPalette::Window), QColor(255, 255, 255));
    // The weekday number is at least 1, so by the formula above no day can fall in cell 0.
    EXPECT_TRUE(f.Calendar[0]->isHidden());
}

TEST_F(CalendrierMois, MonthLengthsAndFirstCells) {
    frmChoixDate2 f;
    f.Initialisation();
    struct Cas { int mois, annee, jours, premiereCase; };
    // The first cell is the weekday of the 1st, counting Sunday as 1 and Saturday as 7. The cases
    // cover a leap and a common February and both extremes: 31 days from cell 7 end in cell 37,
    // the highest a month can reach.
    const Cas cas[] = {
        {2, 2024, 29, 5}, {2, 2023, 28, 4}, {9, 2024, 30, 1}, {1, 2024, 31, 2}, {12, 2040, 31, 7},
    };
    for (const Cas& c : cas) {
        Choisit(f, c.mois, c.annee);
        const QStringList l = Captions(f);
        EXPECT_EQ(l.size(), c.jours) << c.mois << "/" << c.annee;
        EXPECT_EQ(l.last(), QString::number(c.jours)) << c.mois << "/" << c.annee;
        EXPECT_EQ(f.Calendar[static_cast<size_t>(c.premiereCase)]->text(), "01") << c.mois << "/" << c.annee;
    }
}

TEST_F(CalendrierMois, MonthStartingOnSundayShowsItsFirstInTheHeaderRow) {
    frmChoixDate2 f;
    f.Initialisation();
    Choisit(f, 9, 2024);  // 1 September 2024 is a Sunday
    // Weeks run from Monday to Sunday on screen. Cell 1 is therefore the last column of the top
    // row, and the Monday in cell 2 starts the row below. At 15 twips to the pixel, 400 gives
    // 26.67, so 27.
    QLabel* un = f.Calendar[1];
    QLabel* deux = f.Calendar[2];
    EXPECT_EQ(un->text(), "01");
    EXPECT_EQ(un->pos(), QPoint(150, 27));    // 2250, 400 twips
    EXPECT_EQ(deux->text(), "02");
    EXPECT_EQ(deux->pos(), QPoint(0, 52));    // 0, 775 twips
}

TEST_F(CalendrierMois, MonthScrollBarStepsAcrossYears) {
    frmChoixDate2 f;
    f.Initialisation();
    Choisit(f, 1, 2000);
    f.HScrollAnnee->setValue(0);
    // The value 0 means one month before January. In the first listed year there is nothing to go
    // back to, so the month stays and the bar returns to 1.
    f.HScrollMois->setValue(1);
    f.HScrollMois->setValue(0);
    EXPECT_EQ(f.cmbMois->currentIndex(), 0);
    EXPECT_EQ(f.cmbAnnee->currentText(), "2000");
    EXPECT_EQ(f.HScrollMois->value(), 1);

    f.HScrollAnnee->setValue(10);
    f.HScrollMois->setValue(12);
    // The value 13 means one month after December: 2010 becomes January 2011, and 0 then leads
    // back to December 2010.
    f.HScrollMois->setValue(13);
    EXPECT_EQ(f.cmbAnnee->currentText(), "2011");
    EXPECT_EQ(f.cmbMois->currentIndex(), 0);
    f.HScrollMois->setValue(0);
    EXPECT_EQ(f.cmbAnnee->currentText(), "2010");
    EXPECT_EQ(f.cmbMois->currentIndex(), 11);

    f.HScrollAnnee->setValue(f.HScrollAnnee->maximum());
    // December of the last listed year is the upper stop, so the step to 13 changes neither list.
    f.HScrollMois->setValue(13);
    EXPECT_EQ(f.cmbAnnee->currentText(), "2040");
    EXPECT_EQ(f.cmbMois->currentIndex(), 11);
}

TEST_F(CalendrierMois, YearListAlwaysHoldsThisYearAndTheNext) {
    // The pin must move before the form is built. With 2045 as this year the list grows from 2040
    // to 2046, and the bar's maximum is 2046 - 2000 = 46.
    Aujourdhui::Fixe(QDate(2045, 6, 1));
    frmChoixDate2 f;
    f.Initialisation();
    EXPECT_EQ(f.cmbAnnee->currentText(), "2045");
    EXPECT_EQ(f.cmbAnnee->itemText(f.cmbAnnee->count() - 1), "2046");
    EXPECT_EQ(f.HScrollAnnee->maximum(), 46);
    EXPECT_EQ(f.cmbMois->currentText(), "Juin");
}

// The field's own date picks the month shown; a date that is none, or a year the list
// lacks, shows this month.
TEST_F(CalendrierMois, OpensOnTheFieldsOwnMonth) {
    struct Cas { const char* date; const char* mois; const char* annee; };
    // Single digits are accepted, so "3/4/5" is 3 April 2005. The others fall back to this month:
    // 31 February does not exist, "12/05" has no year, and 99 lies outside the list in either
    // century.
    const Cas cas[] = {
        {"", "Février", "2024"},       {"3/4/5", "Avril", "2005"},   {"25/12/29", "Décembre", "2029"},
        {"31/02/24", "Février", "2024"}, {"12/05", "Février", "2024"}, {"1/1/99", "Février", "2024"},
    };
    for (const Cas& c : cas) {
        G_frmMain().G_Date_tmp = c.date;
        frmChoixDate2 f;
        f.Initialisation();
        EXPECT_EQ(f.cmbMois->currentText(), QString::fromUtf8(c.mois)) << c.date;
        EXPECT_EQ(f.cmbAnnee->currentText(), c.annee) << c.date;
        EXPECT_EQ(f.HScrollAnnee->value(), QString(c.annee).toInt() - 2000) << c.date;
        // The title stays today's.
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Samedi 10 Février 2024")) << c.date;
    }
}

TEST_F(CalendrierMois, DoubleClickHandsTheDayBackAndClickDoesNothing) {
    G_frmMain().G_Date_tmp = "3/4/5";
    frmChoixDate2 f;
    f.Initialisation();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    // 1 April 2005 is a Friday: cell 20 is the 15th.
    Ecran::Clique(f.Calendar[20]);
    // A single click leaves both the shared date and the window as they were; the double-click
    // writes the day with two digits for each part and closes the form.
    EXPECT_EQ(G_frmMain().G_Date_tmp, "3/4/5");
    EXPECT_TRUE(f.isVisible());
    Ecran::DoubleClique(f.Calendar[20]);
    EXPECT_EQ(G_frmMain().G_Date_tmp, "15/04/05");
    EXPECT_FALSE(f.isVisible());
}

} // namespace
