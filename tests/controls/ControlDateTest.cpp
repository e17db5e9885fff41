#include "tests/support/Modales.h"
#include "controls/Aujourdhui.h"
#include "controls/ChampSaisie.h"
#include "controls/ControlDate.h"
#include "controls/frmChoixDate2.h"
#include "core/EtatApplication.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Ecran.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QColor Blanc(255, 255, 255);
const QColor Rouge(255, 0, 0);

// A date field in a shown, active dialog, with a spy on each event.
class ChampDate : public ::testing::Test {
protected:
    void SetUp() override {
        hote.setWindowTitle(QStringLiteral("Essai"));
        hote.resize(300, 80);
        date = new ControlDate(&hote);
        apres = new QPushButton(QStringLiteral("après"), &hote);
        apres->move(0, 40);
        hote.show();
        hote.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&hote, DelaiAttente));
        change = std::make_unique<QSignalSpy>(date, &ControlDate::Change);
        suivant = std::make_unique<QSignalSpy>(date, &ControlDate::ChampSuivant);
    }
    void TearDown() override { Aujourdhui::Fixe(QDate()); }

    ChampSaisie* Boite(int i) const { return i == 0 ? date->JJour : i == 1 ? date->MMois : date->AAnnee; }
    void Tape(ChampSaisie* b, const QString& texte) {
        b->setFocus(Qt::OtherFocusReason);
        for (const QChar c : texte) QTest::keyClick(b, c.toLatin1());
    }

    QDialog hote;
    ControlDate* date = nullptr;
    QPushButton* apres = nullptr;
    std::unique_ptr<QSignalSpy> change;
    std::unique_ptr<QSignalSpy> suivant;
};

// A real date of any form the files hold shows its day, month and year padded; any other
// text shows the parts a D/M/Y text has in range, as they are.
TEST_F(ChampDate, InitDateShowsARealDateOfAnyFormAndOnlyTheAcceptablePartsOfAnother) {
    struct Cas { const char* valeur; const char* jour; const char* mois; const char* annee; const char* lue; };
    const Cas cas[] = {
        {"", "", "", "", ""},
        {"12/05", "", "", "", ""},
        {"12/05/2024", "12", "05", "24", "12/05/24"},
        {"1/3/2025", "01", "03", "25", "01/03/25"},
        {"2025-03-01", "01", "03", "25", "01/03/25"},
        {"01.03.49", "01", "03", "49", "01/03/49"},
        {"01/03/1925", "01", "03", "", "01/03/"},
        {"31/02/24", "31", "02", "24", "31/02/24"},
        {"5/2/24", "05", "02", "24", "05/02/24"},
        {"0/13/100", "", "", "", ""},
        {"x/2/3", "", "2", "3", "/2/3"},
        {"1/2/3/4", "", "", "", ""},
        {"32/0/-1", "", "", "", ""},
    };
    for (const Cas& c : cas) {
        date->InitDate(c.valeur);
        EXPECT_EQ(date->JJour->text(), c.jour) << c.valeur;
        EXPECT_EQ(date->MMois->text(), c.mois) << c.valeur;
        EXPECT_EQ(date->AAnnee->text(), c.annee) << c.valeur;
        EXPECT_EQ(date->GetDate(), c.lue) << c.valeur;
    }
    EXPECT_EQ(change->count(), 0);
}

// Keys typed one by one into one box of a new widget: one or two plain digits are all a box
// takes, and a box alone makes no date to hand on.
TEST_F(ChampDate, TypedKeysAreCheckedAtEveryStroke) {
    struct Cas {
        int boite;           // 0 day, 1 month, 2 year
        const char* touches;
        const char* texte;   // what the box holds
        bool accepte;        // white at the end
        int focus;           // box holding the focus at the end
    };
    const Cas cas[] = {
        {0, "31", "31", true, 1},  {0, "05", "05", true, 1}, {0, "45", "45", false, 0}, {0, "0", "0", false, 0},
        {0, "32", "32", false, 0}, {0, "a", "", true, 0},    {0, "7", "7", true, 0},    {0, "1e1", "11", true, 1},
        {0, " 7", "7", true, 0},   {0, "-3", "3", true, 0},  {1, "12", "12", true, 2},  {1, "13", "13", false, 1},
        {1, "09", "09", true, 2},  {1, "00", "00", false, 1}, {2, "99", "99", true, 2}, {2, "0", "0", true, 2},
        {2, "100", "10", true, 2}, {2, "026", "02", true, 2}, {2, "-", "", true, 2},    {2, "2,5", "25", true, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string("boîte ") + std::to_string(c.boite) + " : " + c.touches);
        delete date;
        date = new ControlDate(&hote);
        date->show();
        QSignalSpy spy(date, &ControlDate::Change);
        ChampSaisie* b = Boite(c.boite);
        Tape(b, QString::fromLatin1(c.touches));
        EXPECT_EQ(b->text(), QString::fromLatin1(c.texte));
        EXPECT_EQ(b->Fond(), c.accepte ? Blanc : Rouge);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_TRUE(Boite(c.focus)->hasFocus());
    }
}

// What the host hears: "DD/MM/YY" each time the boxes make a real date, never a day the
// calendar lacks. 31/02 turns the box typed red; it keeps the focus from the rest of the
// window but lets the other boxes mend the date.
TEST_F(ChampDate, OnlyARealDateIsHandedOnAndPadded) {
    QStringList remis;
    QObject::connect(date, &ControlDate::Change, date, [&] { remis << date->GetDate(); });
    Tape(date->JJour, "5");
    QTest::keyClick(date->JJour, Qt::Key_Tab);
    Tape(date->MMois, "2");
    QTest::keyClick(date->MMois, Qt::Key_Tab);
    ASSERT_TRUE(date->AAnnee->hasFocus());
    QTest::keyClicks(date->AAnnee, "24");
    EXPECT_EQ(remis, QStringList({"05/02/02", "05/02/24"}));
    EXPECT_EQ(date->GetDate(), "05/02/24");

    remis.clear();
    date->InitDate("28/02/25");
    Tape(date->JJour, "");
    date->JJour->selectAll();
    QTest::keyClicks(date->JJour, "31");
    EXPECT_EQ(date->JJour->Fond(), Rouge);
    EXPECT_EQ(remis, QStringList({"03/02/25"}));
    Ecran::Clique(apres);
    EXPECT_TRUE(date->JJour->hasFocus());
    // The month box may mend it: March has a 31st.
    Ecran::Clique(date->MMois);
    ASSERT_TRUE(date->MMois->hasFocus());
    date->MMois->selectAll();
    QTest::keyClicks(date->MMois, "3");
    EXPECT_EQ(date->JJour->Fond(), Blanc);
    EXPECT_EQ(date->MMois->Fond(), Blanc);
    EXPECT_EQ(remis, QStringList({"03/02/25", "31/03/25"}));

    // 29/02 exists in 2024 only: the year box refuses 25.
    remis.clear();
    date->InitDate("29/02/24");
    Tape(date->AAnnee, "");
    date->AAnnee->selectAll();
    QTest::keyClicks(date->AAnnee, "25");
    EXPECT_EQ(date->AAnnee->Fond(), Rouge);
    EXPECT_TRUE(remis.isEmpty());  // "2" alone is 2002, which has no 29 February either
    EXPECT_EQ(date->GetDate(), "29/02/25");
}

// The count of keys starts again each time a box takes the focus and each time the editor
// opens: a lone digit left by an earlier edit never moves the next date's first digit on.
TEST_F(ChampDate, TheKeyCountStartsAgainOnFocusAndOnOpening) {
    date->InitDate("15/01/25");
    Tape(date->JJour, "");
    date->JJour->selectAll();
    QTest::keyClicks(date->JJour, "9");
    EXPECT_EQ(date->GetDate(), "09/01/25");
    date->InitDate("05/02/25");
    Tape(date->JJour, "");
    date->JJour->selectAll();
    QTest::keyClicks(date->JJour, "15");
    EXPECT_EQ(date->GetDate(), "15/02/25");
    EXPECT_TRUE(date->MMois->hasFocus());

    // The same after the focus left the box and came back.
    Tape(date->JJour, "");
    date->JJour->selectAll();
    QTest::keyClicks(date->JJour, "2");
    Ecran::Clique(apres);
    Ecran::Clique(date->JJour);
    date->JJour->selectAll();
    QTest::keyClicks(date->JJour, "17");
    EXPECT_EQ(date->GetDate(), "17/02/25");
}

TEST_F(ChampDate, TwoDigitsAfterAnotherBoxChangedMoveOn) {
    Tape(date->JJour, "1");
    // The month box changing clears the day counter: the next two digits move on again.
    Tape(date->MMois, "3");
    Tape(date->JJour, "");
    date->JJour->selectAll();
    QTest::keyClicks(date->JJour, "15");
    EXPECT_TRUE(date->MMois->hasFocus());
    EXPECT_EQ(date->GetDate(), "15/3/");
}

TEST_F(ChampDate, RefusedBoxKeepsTheFocus) {
    Tape(date->JJour, "45");
    ASSERT_EQ(date->JJour->Fond(), Rouge);
    QTest::keyClick(date->JJour, Qt::Key_Tab);
    EXPECT_TRUE(date->JJour->hasFocus());
    Ecran::Clique(date->MMois);
    EXPECT_TRUE(date->JJour->hasFocus());
    Ecran::Clique(apres);
    EXPECT_TRUE(date->JJour->hasFocus());
    apres->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(date->JJour->hasFocus());
    // Escape cannot leave a refused box either.
    QTest::keyClick(date->JJour, Qt::Key_Escape);
    EXPECT_TRUE(date->JJour->hasFocus());

    // Corrected to "4" (the second accepted text since the counter was cleared), it moves on.
    QTest::keyClick(date->JJour, Qt::Key_Backspace);
    EXPECT_EQ(date->JJour->Fond(), Blanc);
    EXPECT_TRUE(date->MMois->hasFocus());
    QTest::keyClick(date->MMois, Qt::Key_Backtab);
    EXPECT_TRUE(date->JJour->hasFocus());
}

TEST_F(ChampDate, EmptiedBoxTurnsRed) {
    date->InitDate("12/05/24");
    Tape(date->MMois, "");
    date->MMois->selectAll();
    QTest::keyClick(date->MMois, Qt::Key_Delete);
    EXPECT_EQ(date->MMois->text(), "");
    EXPECT_EQ(date->MMois->Fond(), Rouge);
    EXPECT_EQ(change->count(), 0);
}

TEST_F(ChampDate, ClearButtonEmptiesTheBoxesAndKeepsTheirColours) {
    Tape(date->JJour, "45");
    Ecran::Clique(date->ClearDate);
    EXPECT_EQ(date->GetDate(), "");
    EXPECT_EQ(date->JJour->Fond(), Rouge);
    EXPECT_EQ(date->MMois->Fond(), Blanc);
    EXPECT_EQ(change->count(), 1);  // the clear button: "4" alone made no date
}

TEST_F(ChampDate, EscapeMovesOnAndRaisesChampSuivantFromTheYear) {
    date->DebutSaisie();
    ASSERT_TRUE(date->JJour->hasFocus());
    QTest::keyClick(date->JJour, Qt::Key_Escape);
    EXPECT_TRUE(date->MMois->hasFocus());
    QTest::keyClick(date->MMois, Qt::Key_Escape);
    EXPECT_TRUE(date->AAnnee->hasFocus());
    QTest::keyClick(date->AAnnee, Qt::Key_Escape);
    EXPECT_EQ(suivant->count(), 1);
    EXPECT_TRUE(date->AAnnee->hasFocus());
    // The key was discarded: the dialog around is still open.
    EXPECT_TRUE(hote.isVisible());
    EXPECT_EQ(date->GetDate(), "");
}

TEST_F(ChampDate, LockingDisablesOnlyTheBoxes) {
    date->Verrouillage(true);
    EXPECT_FALSE(date->JJour->isEnabled());
    EXPECT_FALSE(date->AAnnee->isEnabled());
    EXPECT_TRUE(date->ClearDate->isEnabled());
    date->Verrouillage(false);
    EXPECT_TRUE(date->MMois->isEnabled());
}

TEST_F(ChampDate, BackColoursLastUntilTheNextTypedChange) {
    date->SetBackColor(0x00FFFF);  // yellow
    EXPECT_EQ(date->JJour->Fond(), QColor(255, 255, 0));
    Tape(date->JJour, "4");
    EXPECT_EQ(date->JJour->Fond(), Blanc);
    EXPECT_EQ(date->MMois->Fond(), QColor(255, 255, 0));
    date->PutBackColor(0xFF0000);
    EXPECT_EQ(date->palette().color(QPalette::Window), QColor(0, 0, 255));
}

// Runs f on the calendar window once it shows modal.
void SurCalendrier(std::function<void(frmChoixDate2*)> f) {
    QuandModale<frmChoixDate2>(nullptr, [f](frmChoixDate2& calendrier) {
        auto* cal = &calendrier;
        f(cal);
        if (cal->isVisible()) cal->close();
    });
}

QLabel* CaseDeTag(frmChoixDate2* cal, const QString& tag) {
    for (QLabel* c : cal->Calendar)
        if (!c->isHidden() && c->property("tag").toString() == tag) return c;
    return nullptr;
}

TEST_F(ChampDate, DayDoubleClickedInTheCalendarReplacesTheDate) {
    Aujourdhui::Fixe(QDate(2024, 2, 20));
    date->InitDate("5/2/24");
    bool enCours = false;
    SurCalendrier([&](frmChoixDate2* cal) {
        enCours = date->G_ChoixDateEnCours;
        EXPECT_EQ(G_frmMain().G_Date_tmp, "05/02/24");
        QLabel* c = CaseDeTag(cal, "12/02/24");
        ASSERT_NE(c, nullptr);
        Ecran::DoubleClique(c);
    });
    Ecran::Clique(date->DateCourante);
    EXPECT_TRUE(enCours);
    EXPECT_FALSE(date->G_ChoixDateEnCours);
    EXPECT_EQ(date->JJour->text(), "12");
    EXPECT_EQ(date->MMois->text(), "02");
    EXPECT_EQ(date->AAnnee->text(), "24");
    EXPECT_EQ(change->count(), 1);
}

TEST_F(ChampDate, CalendarClosedWithoutChoiceChangesNothing) {
    Aujourdhui::Fixe(QDate(2024, 2, 20));
    date->InitDate("12/05/24");
    SurCalendrier([](frmChoixDate2* cal) { QTest::keyClick(cal, Qt::Key_Escape); });
    Ecran::Clique(date->DateCourante);
    EXPECT_EQ(date->GetDate(), "12/05/24");
    EXPECT_EQ(change->count(), 0);
    EXPECT_EQ(G_frmMain().G_Date_tmp, "12/05/24");
}

// Enter in a box moves on to the host's next field, as in its other fields; it opens no
// calendar and empties nothing. A refused box keeps the focus.
TEST_F(ChampDate, EnterMovesOnAndNeverOpensTheCalendar) {
    bool calendrier = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&calendrier] {
        if (auto* c = qobject_cast<frmChoixDate2*>(QApplication::activeModalWidget())) {
            calendrier = true;
            c->close();
        }
    });
    guet.start(5);
    date->InitDate("12/05/24");
    for (ChampSaisie* b : {date->JJour, date->MMois, date->AAnnee}) {
        b->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
    }
    QTest::keyClick(date->AAnnee, Qt::Key_Enter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return suivant->count() == 4; }, DelaiAttente)) << suivant->count();
    EXPECT_FALSE(calendrier);
    EXPECT_EQ(date->GetDate(), "12/05/24");
    EXPECT_TRUE(hote.isVisible());

    Tape(date->JJour, "");
    date->JJour->selectAll();
    QTest::keyClicks(date->JJour, "45");
    ASSERT_EQ(date->JJour->Fond(), Rouge);
    QTest::keyClick(date->JJour, Qt::Key_Return);
    EXPECT_EQ(suivant->count(), 4);
    EXPECT_TRUE(date->JJour->hasFocus());
}

// With no host field to move to, Enter is the dialog's: its own default button answers,
// never the calendar button.
TEST(ChampDateDialogue, EnterPressesTheDialogsButtonNotTheCalendars) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Essai"));
    d.resize(300, 80);
    auto* date = new ControlDate(&d);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->move(0, 40);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d, DelaiAttente));
    bool calendrier = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&calendrier] {
        if (auto* c = qobject_cast<frmChoixDate2*>(QApplication::activeModalWidget())) {
            calendrier = true;
            c->close();
        }
    });
    guet.start(5);
    date->DebutSaisie();
    QTest::keyClick(date->JJour, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, DelaiAttente));
    EXPECT_FALSE(calendrier);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
}

} // namespace
