/*
 * Exercises a date picker made of a text field, a drop button and a calendar panel, first alone in
 * a dialog, then inside the calendar dialog that hands its result back through G_Date_tmp. Three
 * dates are kept apart: the stored DateSelected, the CursorDate marked in the grid, and the
 * DisplayDate whose month is shown. Browsing changes only the last, day clicks and arrow keys move
 * the mark, and OK, Enter or a double-click stores it. A spy on DateChanged shows which gestures
 * commit. Both fixtures fix today's date and the short date format before a picker is built, so
 * the expected values do not depend on the machine.
 */
#include "controls/Aujourdhui.h"
#include "controls/ControlChoixDate.h"
#include "controls/frmChoixDate.h"
#include "core/EtatApplication.h"
#include "platform/Reglages.h"
#include "tests/support/Ecran.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {


// A picker in a shown, active dialog; today is Friday 15 March 2024.
class Selecteur : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to precede the construction of the picker, which starts on today's date.
        Aujourdhui::Fixe(QDate(2024, 3, 15));
        Plateforme::Reglages::Ecrit(QString(), QStringLiteral("Regional"), QStringLiteral("FormatDateCourte"),
                                    QStringLiteral("dd/MM/yyyy"));
        hote.setWindowTitle(QStringLiteral("Essai"));
        hote.resize(300, 200);
        choix = new ControlChoixDate(&hote);
        choix->move(10, 10);
        autre = new QPushButton(QStringLiteral("autre"), &hote);
        autre->move(10, 150);
        hote.show();
        hote.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&hote, DelaiAttente));
        // A double-click of QTest leaves its button down; the drop button reads it.
        QTest::mouseRelease(&hote, Qt::LeftButton);
        // Created last, so that the counts in the tests leave out anything raised while the picker
        // was being set up.
        spy = std::make_unique<QSignalSpy>(choix, &ControlChoixDate::DateChanged);
    }
    // The fixed day is set through a static call and would outlast the fixture; the null date
    // replaces it.
    void TearDown() override { Aujourdhui::Fixe(QDate()); }

    // Second argument of DateChanged, the date being written. De reads the first, which equals it
    // when the stored date is written again.
    QDate Vers(int i) const { return spy->at(i).at(1).toDate(); }
    QDate De(int i) const { return spy->at(i).at(0).toDate(); }
    void Touche(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }
    // Searches the six weeks of seven cells. The result is -1 when the grid does not show the
    // date, and such an index cast to size_t would fall far outside lblDay. Blank cells hold an
    // invalid date, so they never match a real one.
    int CaseDe(const QDate& d) const {
        for (int i = 0; i < 42; ++i)
            if (choix->DateDeCase(i) == d) return i;
        return -1;
    }
    QColor FondCase(int i) const { return choix->lblDay[static_cast<size_t>(i)]->palette().color(QPalette::Window); }
    // A mouse move with the left button held, at a screen point.
    static void Glisse(QWidget* w, const QPoint& global) {
        // A move has no button of its own, hence NoButton; the held-buttons argument is what makes
        // it a drag. The event is sent straight to w because the widget that was pressed goes on
        // receiving moves beyond its own edges.
        QMouseEvent e(QEvent::MouseMove, QPointF(w->mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Members are destroyed in reverse order: the spy goes first, then hote deletes the picker and
    // the push button, which are its children.
    QDialog hote;
    ControlChoixDate* choix = nullptr;
    QPushButton* autre = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(Selecteur, NewControlShowsToday) {
    EXPECT_EQ(choix->DateSelected(), QDate(2024, 3, 15));
    EXPECT_EQ(choix->Text1->text(), QStringLiteral("15 mars 2024"));
    EXPECT_EQ(choix->FirstDayOfWeek(), 1);
    EXPECT_TRUE(choix->ShowNonMonthDays());
    EXPECT_EQ(choix->height(), 20);
    // The width is accepted but the height returns to 20. The drop button follows the right edge:
    // 200 - 18 puts it at x = 182.
    choix->resize(200, 45);
    EXPECT_EQ(choix->height(), 20);
    EXPECT_EQ(choix->picDrop->geometry(), QRect(200 - 18, 2, 16, 16));
}

TEST_F(Selecteur, EveryWriteOfDateSelectedRaisesDateChangedBeforeTheStore) {
    QDate luPendant;
    // Reads the picker from inside the signal, to show that a listener still finds the old date
    // there.
    QObject::connect(choix, &ControlChoixDate::DateChanged, choix, [&] { luPendant = choix->DateSelected(); });
    // Writing the date already held is not filtered out: it raises the signal too.
    choix->SetDateSelected(QDate(2024, 3, 15));
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(De(0), Vers(0));
    choix->SetDateSelected(QDate(2021, 3, 15));
    EXPECT_EQ(luPendant, QDate(2024, 3, 15));
    EXPECT_EQ(choix->DateSelected(), QDate(2021, 3, 15));
    EXPECT_EQ(choix->Text1->text(), QStringLiteral("15 mars 2021"));
    // A null date is replaced by today, both in the signal and in the stored value.
    choix->SetDateSelected(QDate());
    EXPECT_EQ(Vers(2), QDate(2024, 3, 15));
    EXPECT_EQ(choix->DateSelected(), QDate(2024, 3, 15));
}

TEST_F(Selecteur, FirstDayOfWeekIsReducedModuloSeven) {
    struct Cas { int ecrit, lu; };
    // 8 becomes 1 and 14 becomes 0, while 7 stays 7 and -3 becomes 7. The case 2 must stay last,
    // because the headings checked after the loop rely on a week starting on Monday.
    for (const Cas c : {Cas{8, 1}, Cas{14, 0}, Cas{7, 7}, Cas{-3, 7}, Cas{2, 2}}) {
        choix->SetFirstDayOfWeek(c.ecrit);
        EXPECT_EQ(choix->FirstDayOfWeek(), c.lu) << c.ecrit;
    }
    // From Monday the headings start with Monday.
    EXPECT_EQ(choix->lblDOW[0]->text(), QStringLiteral("lun."));
    choix->SetShortDayNames(true);
    EXPECT_EQ(choix->lblDOW[0]->text(), "l");
    EXPECT_EQ(choix->lblDOW[6]->text(), "d");
}

TEST_F(Selecteur, GridOfAMonthBeginningOnTheFirstDayOfTheWeek) {
    choix->SetDateSelected(QDate(2015, 2, 10));  // 1 February 2015 is a Sunday
    EXPECT_EQ(choix->lblDay[0]->text(), "1");
    EXPECT_EQ(choix->DateDeCase(0), QDate(2015, 2, 1));
    EXPECT_EQ(choix->DateDeCase(27), QDate(2015, 2, 28));
    // The 28 days of February fill cells 0 to 27, so the rest show March: cell 28 is 1 March and
    // cell 41 is 14 March. Their text is not black, which sets them apart from the shown month.
    for (int i = 28; i < 42; ++i) {
        EXPECT_EQ(choix->DateDeCase(i), QDate(2015, 3, i - 27)) << i;
        EXPECT_NE(choix->lblDay[static_cast<size_t>(i)]->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    EXPECT_EQ(choix->lblDay[27]->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(choix->lblDay[5]->toolTip(), "06/02/2015");

    choix->SetShowNonMonthDays(false);
    for (int i = 28; i < 42; ++i) {
        EXPECT_FALSE(choix->DateDeCase(i).isValid()) << i;
        EXPECT_EQ(choix->lblDay[static_cast<size_t>(i)]->text(), "") << i;
        EXPECT_EQ(choix->lblDay[static_cast<size_t>(i)]->toolTip(), "") << i;
    }
}

TEST_F(Selecteur, TodayAndTheMarkedDay) {
    choix->SetDateSelected(QDate(2024, 3, 4));
    // Both indices are looked up once the grid shows March 2024, and they stay valid below because
    // the second date is in the same month.
    const int aujourdhui = CaseDe(QDate(2024, 3, 15)), marque = CaseDe(QDate(2024, 3, 4));
    EXPECT_EQ(FondCase(marque), choix->CouleurSelection());
    EXPECT_EQ(FondCase(aujourdhui), choix->CouleurBande());
    EXPECT_EQ(choix->ShapeSelection->pos(), choix->lblDay[static_cast<size_t>(marque)]->pos());

    // When today is also the marked day, the selection colour wins over the one for today, and the
    // cell marked before goes back to the plain canvas colour.
    choix->SetDateSelected(QDate(2024, 3, 15));
    EXPECT_EQ(FondCase(aujourdhui), choix->CouleurSelection());
    EXPECT_EQ(FondCase(marque), choix->picCanvas->palette().color(QPalette::Base));
}

TEST_F(Selecteur, TodayButtonOnlyShowsTodaysMonth) {
    choix->SetDateSelected(QDate(2021, 3, 15));
    Ecran::Clique(choix->picDrop);
    ASSERT_TRUE(choix->PanneauOuvert());
    // Brings the grid to March 2024 but leaves the mark on 15 March 2021. That day is then in no
    // cell, so no cell is coloured as selected and the selection frame is parked at a negative x.
    Ecran::Clique(choix->picToday);
    EXPECT_EQ(choix->DisplayDate().month(), 3);
    EXPECT_EQ(choix->DisplayDate().year(), 2024);
    EXPECT_EQ(choix->CursorDate(), QDate(2021, 3, 15));
    EXPECT_EQ(choix->DateSelected(), QDate(2021, 3, 15));
    EXPECT_EQ(CaseDe(QDate(2021, 3, 15)), -1);
    EXPECT_LT(choix->ShapeSelection->x(), 0);
    for (int i = 0; i < 42; ++i) EXPECT_NE(FondCase(i), choix->CouleurSelection()) << i;
}

TEST_F(Selecteur, DescriptionFormat) {
    // An empty format brings back the default one.
    choix->SetDescriptionFormat(QString());
    EXPECT_EQ(choix->DescriptionFormat(), "d mmm yyyy");
    // Lower-case mm means the month here, whereas in Qt's own formats it means minutes. mmm gives
    // the short month name and mmmm the full one.
    choix->SetDescriptionFormat("dd/mm/yy");
    EXPECT_EQ(choix->Text1->text(), "15/03/24");
    EXPECT_EQ(choix->lblDateDescription->text(), "15/03/24");
    EXPECT_EQ(ControlChoixDate::FormateDate(QDate(2024, 8, 5), "mmmm yyyy"), QStringLiteral("août 2024"));
    EXPECT_EQ(ControlChoixDate::FormateDate(QDate(2024, 8, 5), "d mmm yyyy"), QStringLiteral("5 août 2024"));
}

TEST_F(Selecteur, TypedDatesAreReadDayFirst) {
    struct Cas { const char* texte; QDate attendue; };
    const Cas cas[] = {
        {"5/6/24", QDate(2024, 6, 5)},   {"05.06.2024", QDate(2024, 6, 5)}, {"5-6-99", QDate(1999, 6, 5)},
        {"31/02/24", QDate()},           {"demain", QDate()},               {"", QDate()},
    };
    // An empty result is turned into an invalid date so that one comparison serves every row.
    // 31/02/24 is refused, not carried over into March, and two-digit years land in either
    // century: 24 is 2024, 99 is 1999.
    for (const Cas& c : cas) EXPECT_EQ(choix->LitDate(c.texte).value_or(QDate()), c.attendue) << c.texte;
    // The form with a short month name, which the field itself displays, can be read back as well.
    EXPECT_EQ(choix->LitDate(QStringLiteral("7 juil. 2023")).value_or(QDate()), QDate(2023, 7, 7));
}

TEST_F(Selecteur, CommitTakesTheTextOrElseTheMarkedDate) {
    choix->Text1->setText("1/2/23");
    choix->CommitText();
    EXPECT_EQ(choix->DateSelected(), QDate(2023, 2, 1));
    EXPECT_EQ(choix->Text1->text(), QStringLiteral("1 févr. 2023"));
    // Unreadable text is no error: the commit falls back on the marked date, raises DateChanged a
    // second time and rewrites the field.
    choix->Text1->setText("n'importe quoi");
    choix->CommitText();
    EXPECT_EQ(spy->count(), 2);
    EXPECT_EQ(choix->DateSelected(), QDate(2023, 2, 1));
    EXPECT_EQ(choix->Text1->text(), QStringLiteral("1 févr. 2023"));
}

TEST_F(Selecteur, BrowsedMonthStaysForTheNextOpening) {
    Ecran::Clique(choix->picDrop);
    ASSERT_TRUE(choix->PanneauOuvert());
    EXPECT_TRUE(choix->picCanvas->isVisible());
    // The canvas is placed in screen coordinates, one pixel above the control's lower edge, so
    // that the two overlap by a line.
    EXPECT_EQ(choix->picCanvas->pos(), choix->mapToGlobal(QPoint(0, choix->height())) - QPoint(0, 1));
    EXPECT_TRUE(choix->picDrop->hasFocus());
    // Two months back, each a press and release of the arrow.
    for (int i = 0; i < 2; ++i) {
        Ecran::Appuie(choix->imgLeft);
        Ecran::Relache(choix->imgLeft);
    }
    EXPECT_EQ(choix->lblDateTitle->text(), QStringLiteral("janvier 2024"));
    // Escape closes only the panel. The key must not reach the dialog, which would close on it.
    Touche(choix->picDrop, Qt::Key_Escape);
    EXPECT_FALSE(choix->PanneauOuvert());
    EXPECT_TRUE(choix->Text1->hasFocus());
    EXPECT_TRUE(hote.isVisible());
    // Reopening shows January again, not the month of the stored date, and all this browsing has
    // raised no DateChanged.
    Ecran::Clique(choix->picDrop);
    EXPECT_EQ(choix->lblDateTitle->text(), QStringLiteral("janvier 2024"));
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(Selecteur, KeysOnTheDropButton) {
    choix->SetDateSelected(QDate(2024, 3, 31));
    // Drops the signal raised by the line above, so that only what the keys cause is counted.
    spy->clear();
    // Even Shift pressed alone is enough to open the panel.
    Touche(choix->picDrop, Qt::Key_Shift);
    ASSERT_TRUE(choix->PanneauOuvert());
    struct Cas { Qt::Key touche; QDate marque; };
    // Each row starts from the date the previous one left. Page Up from 31 March stops at 29
    // February, the last day of that month in 2024; Page Down then gives 29 March, as the 31 is
    // not remembered. Home goes to today and a letter changes nothing.
    const Cas cas[] = {
        {Qt::Key_PageUp, QDate(2024, 2, 29)}, {Qt::Key_PageDown, QDate(2024, 3, 29)},
        {Qt::Key_Left, QDate(2024, 3, 28)},   {Qt::Key_Right, QDate(2024, 3, 29)},
        {Qt::Key_Up, QDate(2024, 3, 22)},     {Qt::Key_Down, QDate(2024, 3, 29)},
        {Qt::Key_Home, QDate(2024, 3, 15)},   {Qt::Key_A, QDate(2024, 3, 15)},
    };
    for (const Cas& c : cas) {
        Touche(choix->picDrop, c.touche);
        EXPECT_EQ(choix->CursorDate(), c.marque) << c.touche;
    }
    EXPECT_EQ(spy->count(), 0);
    Touche(choix->picDrop, Qt::Key_Return);
    EXPECT_FALSE(choix->PanneauOuvert());
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(Vers(0), QDate(2024, 3, 15));
}

TEST_F(Selecteur, KeysInTheTextField) {
    Touche(choix->Text1, Qt::Key_Down);
    ASSERT_TRUE(choix->PanneauOuvert());
    choix->Text1->setFocus();
    choix->Text1->setText("10/3/24");
    // With the panel open, the first Enter only moves the mark to the typed date. The second one
    // stores it and closes the panel.
    Touche(choix->Text1, Qt::Key_Return);
    EXPECT_TRUE(choix->PanneauOuvert());
    EXPECT_EQ(choix->CursorDate(), QDate(2024, 3, 10));
    EXPECT_EQ(spy->count(), 0);
    Touche(choix->Text1, Qt::Key_Return);
    EXPECT_FALSE(choix->PanneauOuvert());
    EXPECT_EQ(choix->DateSelected(), QDate(2024, 3, 10));

    // Up closes and never reaches the field; with the panel closed Enter commits at once.
    choix->OpenDropDown();
    choix->Text1->setFocus();
    Touche(choix->Text1, Qt::Key_Up);
    EXPECT_FALSE(choix->PanneauOuvert());
    choix->Text1->setText("2/1/22");
    Touche(choix->Text1, Qt::Key_Enter);
    EXPECT_EQ(choix->DateSelected(), QDate(2022, 1, 2));
}

TEST_F(Selecteur, ClicksOnTheDays) {
    choix->OpenDropDown();
    // A grey day of the next month: marked, and the grid turns to its month.
    const int avril = CaseDe(QDate(2024, 4, 2));
    ASSERT_GE(avril, 0);
    Ecran::Clique(choix->lblDay[static_cast<size_t>(avril)]);
    EXPECT_EQ(choix->CursorDate(), QDate(2024, 4, 2));
    EXPECT_EQ(choix->lblDateTitle->text(), QStringLiteral("avril 2024"));
    EXPECT_TRUE(choix->PanneauOuvert());
    EXPECT_EQ(spy->count(), 0);

    // Blank cells ignore clicks.
    choix->SetShowNonMonthDays(false);
    // April 2024 starts on a Monday and the grid on a Sunday, so cell 0 belongs to March and is
    // now blank.
    ASSERT_FALSE(choix->DateDeCase(0).isValid());
    Ecran::Clique(choix->lblDay[0]);
    Ecran::DoubleClique(choix->lblDay[0]);
    EXPECT_EQ(choix->CursorDate(), QDate(2024, 4, 2));
    EXPECT_TRUE(choix->PanneauOuvert());

    // A double-click comes after a click, which marks the day.
    const int douze = CaseDe(QDate(2024, 4, 12));
    Ecran::Clique(choix->lblDay[static_cast<size_t>(douze)]);
    Ecran::DoubleClique(choix->lblDay[static_cast<size_t>(douze)]);
    EXPECT_FALSE(choix->PanneauOuvert());
    EXPECT_EQ(choix->DateSelected(), QDate(2024, 4, 12));
}

TEST_F(Selecteur, OkAndDescriptionLine) {
    choix->OpenDropDown();
    // The press alone turns the month, without waiting for the release.
    Ecran::Appuie(choix->imgRight);
    EXPECT_EQ(choix->lblDateTitle->text(), QStringLiteral("avril 2024"));
    // A click on the description line brings the grid back to the month of the marked day.
    Ecran::Clique(choix->lblDateDescription);
    EXPECT_EQ(choix->lblDateTitle->text(), QStringLiteral("mars 2024"));
    // Browsing to April did not move the mark, so OK stores 15 March.
    Ecran::Clique(choix->picOK);
    EXPECT_FALSE(choix->PanneauOuvert());
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(Vers(0), QDate(2024, 3, 15));
}

TEST_F(Selecteur, MonthListFollowsTheDragAndTicks) {
    choix->OpenDropDown();
    Ecran::Appuie(choix->lblDateTitle);
    ASSERT_TRUE(choix->ListeMoisOuverte());
    // The list opens with the shown month in row 3 and three earlier months above it, which puts
    // December 2023 in row 0.
    EXPECT_EQ(choix->lblSelDate[3]->text(), QStringLiteral("mars 2024"));
    EXPECT_EQ(choix->lblSelDate[0]->text(), QStringLiteral("décembre 2023"));
    const QRect r = choix->picListBox->frameGeometry();

    // Rows are 16 pixels high, so 5 * 16 + 8 = 88 below the top is the middle of row 5, which
    // spans 80 to 95.
    Glisse(choix->lblDateTitle, QPoint(r.center().x(), r.top() + 5 * 16 + 8));
    EXPECT_EQ(choix->LigneSurlignee(), 5);
    EXPECT_EQ(choix->lblSelDate[5]->palette().color(QPalette::Window), QColor(Qt::black));

    // Above the list the ticker runs towards earlier months, beside it not at all.
    choix->TimerMonthTicker.setInterval(1);
    Glisse(choix->lblDateTitle, QPoint(r.center().x(), r.top() - 10));
    EXPECT_TRUE(choix->TimerMonthTicker.isActive());
    // Row 3 held March 2024, so an earlier date there proves that the list has scrolled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return choix->DateDeLigne(3) < QDate(2024, 3, 1); }, DelaiAttente));
    Glisse(choix->lblDateTitle, QPoint(r.right() + 20, r.top() - 10));
    EXPECT_FALSE(choix->TimerMonthTicker.isActive());
    EXPECT_LT(choix->DateDeLigne(3), QDate(2024, 3, 1));
    // Read only after the ticker has stopped; while it runs, the rows could still shift before the
    // release.
    const QDate prise = choix->DateDeLigne(5);

    // The release takes the month in row 5, the last row highlighted, although the drag ended
    // beside the list.
    Ecran::Relache(choix->lblDateTitle);
    EXPECT_FALSE(choix->ListeMoisOuverte());
    EXPECT_FALSE(choix->picListBox->isVisible());
    EXPECT_EQ(choix->DisplayDate(), prise);

    // A press and release without moving keeps the shown month.
    Ecran::Appuie(choix->lblDateTitle);
    Ecran::Relache(choix->lblDateTitle);
    EXPECT_EQ(choix->DisplayDate(), prise);
}

TEST_F(Selecteur, PanelClosesWhenTheHostOrTheFocusMoveAway) {
    choix->OpenDropDown();
    Ecran::Appuie(&hote, Qt::LeftButton, QPoint(250, 100));
    EXPECT_FALSE(choix->PanneauOuvert());

    choix->OpenDropDown();
    autre->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(choix->PanneauOuvert());

    choix->OpenDropDown();
    choix->hide();
    EXPECT_FALSE(choix->PanneauOuvert());
    // Shown again because the next step needs a visible picker to open its panel.
    choix->show();

    choix->OpenDropDown();
    hote.resize(320, 220);
    // The window system may deliver the resize through the event loop, so pending events are
    // handled before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(choix->PanneauOuvert());
}

TEST_F(Selecteur, TabbingOntoTheDropButtonMovesOn) {
    choix->Text1->setFocus(Qt::TabFocusReason);
    // Tab passes over the drop button to the next field and leaves the panel closed; the button
    // still answers a mouse click.
    Touche(choix->Text1, Qt::Key_Tab);
    EXPECT_FALSE(choix->picDrop->hasFocus());
    EXPECT_TRUE(autre->hasFocus());
    EXPECT_FALSE(choix->PanneauOuvert());
    Ecran::Clique(choix->picDrop);
    EXPECT_TRUE(choix->PanneauOuvert());
}

TEST_F(Selecteur, DisabledControl) {
    choix->OpenDropDown();
    // Disabling the control closes an open panel, and afterwards neither a click nor a key on the
    // drop button opens it.
    choix->SetEnabled(false);
    EXPECT_FALSE(choix->PanneauOuvert());
    EXPECT_EQ(choix->picDrop->Etat, 4);
    EXPECT_FALSE(choix->Text1->isEnabled());
    Ecran::Clique(choix->picDrop);
    Touche(choix->picDrop, Qt::Key_Down);
    EXPECT_FALSE(choix->PanneauOuvert());
    choix->SetEnabled(true);
    EXPECT_EQ(choix->picDrop->Etat, 1);
}

// The calendar dialog, shown and activated as a caller's exec() would.
class DialogueCalendrier : public ::testing::Test {
protected:
    void SetUp() override {
        Aujourdhui::Fixe(QDate(2024, 9, 20));
        Plateforme::Reglages::Ecrit(QString(), QStringLiteral("Regional"), QStringLiteral("FormatDateCourte"),
                                    QStringLiteral("dd/MM/yyyy"));
    }
    void TearDown() override { Aujourdhui::Fixe(QDate()); }
    // G_Date_tmp must hold the start date before this is called. Initialisation runs before the
    // window is shown, as it would before exec(). A failed ASSERT leaves only this helper, not the
    // test that called it.
    void Ouvre(frmChoixDate& f) {
        f.Initialisation();
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, DelaiAttente));
    }
};

TEST_F(DialogueCalendrier, StartDateComesBackUnchangedThroughOk) {
    G_frmMain().G_Date_tmp = "15/03/21";
    frmChoixDate f;
    Ouvre(f);
    ControlChoixDate* c = f.ControlChoixDate1;
    ASSERT_TRUE(c->PanneauOuvert());
    // The grid opens on today's month although the start date is in March 2021, which is why no
    // cell below carries the selection colour.
    EXPECT_EQ(c->lblDateTitle->text(), QStringLiteral("septembre 2024"));
    for (int i = 0; i < 42; ++i)
        EXPECT_NE(c->lblDay[static_cast<size_t>(i)]->palette().color(QPalette::Window), c->CouleurSelection());
    EXPECT_EQ(c->FirstDayOfWeek(), 2);
    EXPECT_EQ(c->Text1->text(), "15/03/21");
    EXPECT_TRUE(f.isVisible());
    Ecran::Clique(c->picOK);
    EXPECT_EQ(G_frmMain().G_Date_tmp, "15/03/21");
    EXPECT_FALSE(f.isVisible());
}

TEST_F(DialogueCalendrier, EmptyOrUnreadableStartGivesToday) {
    for (const char* depart : {"", "pas une date"}) {
        G_frmMain().G_Date_tmp = depart;
        frmChoixDate f;
        Ouvre(f);
        EXPECT_TRUE(f.isVisible()) << depart;
        // Enter without touching the calendar returns today, 20 September 2024, for an empty start
        // as well as for unreadable text.
        QTest::keyClick(f.ControlChoixDate1->picDrop, Qt::Key_Return);
        EXPECT_EQ(G_frmMain().G_Date_tmp, "20/09/24") << depart;
        EXPECT_FALSE(f.isVisible()) << depart;
    }
}

TEST_F(DialogueCalendrier, DoubleClickedDayIsReturned) {
    G_frmMain().G_Date_tmp = "";
    frmChoixDate f;
    Ouvre(f);
    ControlChoixDate* c = f.ControlChoixDate1;
    // The click marks the day and the double-click returns it, so both are sent. Were the day not
    // found, G_Date_tmp would stay empty and the final check would fail.
    for (int i = 0; i < 42; ++i)
        if (c->DateDeCase(i) == QDate(2024, 9, 3)) {
            Ecran::Clique(c->lblDay[static_cast<size_t>(i)]);
            Ecran::DoubleClique(c->lblDay[static_cast<size_t>(i)]);
            break;
        }
    EXPECT_EQ(G_frmMain().G_Date_tmp, "03/09/24");
}

TEST_F(DialogueCalendrier, TypedDateWithThePanelClosedIsReturnedAtOnce) {
    G_frmMain().G_Date_tmp = "";
    frmChoixDate f;
    Ouvre(f);
    ControlChoixDate* c = f.ControlChoixDate1;
    // The dialog opens with its panel down, so this click closes it. Enter in the field then
    // commits at once instead of only moving the mark.
    Ecran::Clique(c->picDrop);
    ASSERT_FALSE(c->PanneauOuvert());
    c->Text1->setText("1/12/2023");
    QTest::keyClick(c->Text1, Qt::Key_Return);
    // The year was typed with four digits but comes back with two, and the day is padded.
    EXPECT_EQ(G_frmMain().G_Date_tmp, "01/12/23");
}

TEST_F(DialogueCalendrier, ClosingLeavesTheCallersValue) {
    G_frmMain().G_Date_tmp = "02/02/22";
    frmChoixDate f;
    Ouvre(f);
    // Closing the window is not a choice: nothing is written back.
    f.close();
    EXPECT_EQ(G_frmMain().G_Date_tmp, "02/02/22");
}

} // namespace
