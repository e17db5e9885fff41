/*
 * Drives the month chooser, the week chooser and the dialog that holds both, by acting on their
 * lists, buttons and boxes and comparing the stored G_ values with what the widgets show. Today is
 * pinned through the global Aujourdhui::Fixe, because the year lists, the ready-made periods and
 * the default week period depend on it, and it is released when a fixture ends. The dialog tests
 * follow a period from the shared G_frmMain() state into the dialog, back into that state on OK,
 * or into the parameter files and back through ChargePeriodes. They change global state, so the
 * fixture saves it first and puts it back afterwards.
 */
#include "controls/Aujourdhui.h"
#include "controls/ControlBouton.h"
#include "controls/ControlDate.h"
#include "controls/ControlPeriodSemaine.h"
#include "controls/ControlPeriode.h"
#include "controls/ChampSaisie.h"
#include "controls/frmChoixPeriode.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "platform/Twips.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Ecran.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Periode {
    short mois, annee, amplitude;
    QString echelle;
};

// Today for the lifetime of a fixture, fixed before its controls are built.
struct JourFixe {
    // The destructor passes a null date to end the pinning, which also drops a date that a test
    // body has set with Fixe in the meantime.
    explicit JourFixe(const QDate& d) { Aujourdhui::Fixe(d); }
    ~JourFixe() { Aujourdhui::Fixe(QDate()); }
};

class ChoixPeriode : public ::testing::Test {
protected:
    void SetUp() override {
        // Called before the spy exists, so a test's signal count starts at zero from a known
        // period: March 24, six months.
        p.Initialisation(3, 24, 6, QStringLiteral("Mois"), true);
        // On screen, where the user clicks its arrows.
        p.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p, DelaiAttente));
        spy = std::make_unique<QSignalSpy>(&p, &ControlPeriode::PeriodeModifie);
    }
    Periode Variables() const { return {p.G_MoisCourant, p.G_AnneeCourante, p.G_AmplitudeCourante, p.G_EchelleCourante}; }
    // Acts like a user choice, by text. A missing text gives -1, and the assertion then leaves
    // this helper before the list is emptied; the calling test itself goes on. Choosing the entry
    // already shown changes no index, so Qt raises no change signal for it.
    static void Choisit(QComboBox* liste, const QString& texte) {
        const int i = liste->findText(texte);
        ASSERT_GE(i, 0) << texte.toStdString();
        liste->setCurrentIndex(i);
    }
    // Compares the stored variables, not the lists, so a list that cannot show a value does not
    // hide a wrong one. The scale goes through fromUtf8 because "Année" is not plain ASCII.
    void Attend(short mois, short annee, short amplitude, const char* echelle) const {
        EXPECT_EQ(p.G_MoisCourant, mois);
        EXPECT_EQ(p.G_AnneeCourante, annee);
        EXPECT_EQ(p.G_AmplitudeCourante, amplitude);
        EXPECT_EQ(p.G_EchelleCourante, QString::fromUtf8(echelle));
    }
    // Must stay declared before the control: members are built in order, and the control fills its
    // year lists from today while it is being built.
    JourFixe jour{QDate(2025, 3, 12)};
    ControlPeriode p;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(ChoixPeriode, InitialisationShowsThePeriodSilently) {
    // A separate control, spied on from before its first Initialisation, which the fixture's own
    // spy comes too late for.
    ControlPeriode f;
    QSignalSpy s(&f, &ControlPeriode::PeriodeModifie);
    f.Initialisation(3, 24, 6, QStringLiteral("Mois"), false);
    EXPECT_EQ(f.mois->currentText(), "03");
    EXPECT_EQ(f.annee->currentText(), "24");
    EXPECT_EQ(f.Amplitude->currentText(), "6");
    // isHidden is used rather than isVisible because this window is never shown: isVisible would
    // be false for the scale list whichever flag was passed.
    EXPECT_TRUE(f.Echelle->isHidden());
    EXPECT_TRUE(f.LibEchelle->isHidden());
    EXPECT_EQ(f.PeriodeAAfficher->currentIndex(), 0);
    EXPECT_EQ(f.AnneeAAfficher->currentIndex(), 0);
    f.Initialisation(3, 24, 12, QStringLiteral("Mois"), true);
    EXPECT_EQ(f.Amplitude->currentText(), "12");
    EXPECT_FALSE(f.Echelle->isHidden());
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(f.Titre->text(), QStringLiteral("Choix de la période en mois"));
}

TEST_F(ChoixPeriode, YearListsHoldThisYearAndTheNext) {
    ControlPeriode f;
    // Years are two-digit texts starting at 1996. With today in 2025 next year is 26, yet the
    // start year list still runs to 30; the whole-year list stops at 26. Its entry 0 is the title,
    // so its years begin at index 1.
    EXPECT_EQ(f.annee->itemText(0), "96");
    EXPECT_EQ(f.annee->itemText(f.annee->count() - 1), "30");
    EXPECT_EQ(f.AnneeAAfficher->itemText(1), "96");
    EXPECT_EQ(f.AnneeAAfficher->itemText(f.AnneeAAfficher->count() - 1), "26");
    // The date moves before a new control is built, since the lists come from the date at
    // construction. In 2031 next year is 32, past 30, so the start year list grows to 32.
    Aujourdhui::Fixe(QDate(2031, 1, 1));
    ControlPeriode tard;
    EXPECT_EQ(tard.annee->itemText(tard.annee->count() - 1), "32");
    EXPECT_GE(tard.AnneeAAfficher->findText("31"), 0);
}

TEST_F(ChoixPeriode, ListChoicesStoreTheirValue) {
    Choisit(p.mois, "07");
    Attend(7, 24, 6, "Mois");
    Choisit(p.annee, "98");
    Choisit(p.Amplitude, "9");
    Attend(7, 98, 9, "Mois");
    // One signal for each of the three choices. The length is the third argument of
    // PeriodeModifie, at index 2.
    ASSERT_EQ(spy->count(), 3);
    EXPECT_EQ(spy->at(2).at(2).value<short>(), 9);
}

TEST_F(ChoixPeriode, ScaleChangesAlignThePeriod) {
    // Five months from May fit no quarter. Going to quarters pulls the start back to April, the
    // first month of the quarter, and rounds the length 5 up to 6. Half-years then pull April back
    // to January and keep 6; years round 6 up to 12.
    p.Initialisation(5, 24, 5, QStringLiteral("Mois"), true);
    Choisit(p.Echelle, "Trimestre");
    Attend(4, 24, 6, "Trimestre");
    EXPECT_EQ(p.Amplitude->itemText(0), "3");
    EXPECT_EQ(p.Amplitude->itemText(p.Amplitude->count() - 1), "60");
    EXPECT_EQ(p.mois->currentText(), "04");
    Choisit(p.Echelle, "Semestre");
    Attend(1, 24, 6, "Semestre");
    Choisit(p.Echelle, QStringLiteral("Année"));
    Attend(1, 24, 12, "Année");
    // The start month and length lists are refilled or moved during a scale change, yet the
    // listener hears one signal per change, not one per list.
    EXPECT_EQ(spy->count(), 3);

    // Going back to a finer scale does not keep a long period: 120 months by years becomes 1
    // month.
    p.Initialisation(1, 24, 120, QStringLiteral("Année"), true);
    Choisit(p.Echelle, "Mois");
    Attend(1, 24, 1, "Mois");
    EXPECT_EQ(p.Amplitude->currentText(), "1");
}

TEST_F(ChoixPeriode, ShiftButtonsMoveByTheScaleStep) {
    // The step is the scale, not the length: 11/24 plus one quarter is month 14, so February 25,
    // though the period covers 6 months. Initialisation leaves November as it is; only a scale
    // change aligns the start.
    p.Initialisation(11, 24, 6, QStringLiteral("Trimestre"), true);
    Ecran::Clique(p.MoisSuivant);
    Attend(2, 25, 6, "Trimestre");
    EXPECT_EQ(p.mois->currentText(), "02");
    EXPECT_EQ(p.annee->currentText(), "25");
    // Two-digit years wrap: one month before January 00 is December 99, not a negative year.
    p.Initialisation(1, 0, 6, QStringLiteral("Mois"), true);
    Ecran::Clique(p.MoisPrecedent);
    Attend(12, 99, 6, "Mois");
    EXPECT_EQ(spy->count(), 2);
}

TEST_F(ChoixPeriode, ReadyMadePeriods) {
    struct Cas { const char* entree; QDate jour; short mois, annee, amplitude; };
    // The sliding periods end with the current month. In March 25, six months start at 10/24
    // (October to March), one year at 4/24 and two years at 4/23. The current quarter starts at
    // its first month, so August gives 7.
    const Cas cas[] = {
        {"Le mois courant", QDate(2025, 3, 12), 3, 25, 1},
        {"Le trimestre courant", QDate(2024, 8, 1), 7, 24, 3},
        {"L'année courante", QDate(2025, 3, 12), 1, 25, 12},
        {"Les 6 derniers mois", QDate(2025, 3, 12), 10, 24, 6},
        {"Depuis 1 an", QDate(2025, 3, 12), 4, 24, 12},
        {"Depuis 2 ans", QDate(2025, 3, 12), 4, 23, 24},
    };
    for (const Cas& c : cas) {
        // Today changes while the control stays the same, which shows that an entry is worked out
        // when it is chosen, not when the list is filled.
        Aujourdhui::Fixe(c.jour);
        // Starts from a period that none of the cases gives, so a choice that did nothing would be
        // noticed. The spy is cleared next, to check that setting month, year and length together
        // raises a single signal.
        p.Initialisation(6, 20, 2, QStringLiteral("Mois"), true);
        spy->clear();
        Choisit(p.PeriodeAAfficher, QString::fromUtf8(c.entree));
        EXPECT_EQ(p.G_MoisCourant, c.mois) << c.entree;
        EXPECT_EQ(p.G_AnneeCourante, c.annee) << c.entree;
        EXPECT_EQ(p.G_AmplitudeCourante, c.amplitude) << c.entree;
        EXPECT_EQ(spy->count(), 1) << c.entree;
    }
}

TEST_F(ChoixPeriode, ReadyMadeLengthTheScaleLacksKeepsWhatIsShown) {
    // The current month has length 1, but the quarter list starts at 3. The start still moves to
    // March, unaligned, while the length stays at 6.
    p.Initialisation(1, 25, 6, QStringLiteral("Trimestre"), true);
    Choisit(p.PeriodeAAfficher, "Le mois courant");
    Attend(3, 25, 6, "Trimestre");
}

TEST_F(ChoixPeriode, WholeYearsAndTitleEntries) {
    // Leaves the ready-made list away from its title, so that the check below can see the year
    // choice put it back to 0. A whole year always means January and 12 months.
    Choisit(p.PeriodeAAfficher, "Depuis 1 an");
    spy->clear();
    Choisit(p.AnneeAAfficher, "98");
    Attend(1, 98, 12, "Mois");
    EXPECT_EQ(p.PeriodeAAfficher->currentIndex(), 0);
    EXPECT_EQ(p.annee->currentText(), "98");
    EXPECT_EQ(spy->count(), 1);
    // Index 0 is a title, not a period: going back to it neither changes the stored period nor
    // raises a signal.
    p.AnneeAAfficher->setCurrentIndex(0);
    p.PeriodeAAfficher->setCurrentIndex(0);
    EXPECT_EQ(spy->count(), 1);
    Attend(1, 98, 12, "Mois");
    // A whole year chosen in the lists shows in the year list.
    p.Initialisation(1, 5, 6, QStringLiteral("Mois"), true);
    Choisit(p.Amplitude, "12");
    p.Initialisation(1, 5, 12, QStringLiteral("Mois"), true);
    EXPECT_EQ(p.AnneeAAfficher->currentIndex(), 0);
}

class SemainePeriode : public ::testing::Test {
protected:
    void SetUp() override {
        s.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s, DelaiAttente));
    }
    // Checks the stored numbers apart from the lists, because week 53 can be stored but not shown.
    void Attend(short no, short an, short nb) const {
        EXPECT_EQ(s.G_NoSemaineCourant, no);
        EXPECT_EQ(s.G_AnSemaineCourant, an);
        EXPECT_EQ(s.G_NbSemainesCourant, nb);
    }
    JourFixe jour{QDate(2025, 3, 12)};
    ControlPeriodSemaine s;
};

TEST_F(SemainePeriode, DefaultPeriodHoldsThisWeekAndTheThreeBefore) {
    Aujourdhui::Fixe(QDate(2025, 3, 12));
    // A zero week or a zero count asks for the default and discards the other arguments: the 6
    // here becomes 4, and the week 10 given below becomes 8. 12 March 2025 is in week 11, and 11 -
    // 3 = 8, so weeks 8 to 11 are covered.
    s.Initialisation(0, 25, 6);
    Attend(8, 25, 4);
    EXPECT_EQ(s.NoSemaine->currentText(), "8");
    EXPECT_EQ(s.AnSemaine->currentText(), "25");
    EXPECT_EQ(s.NbSemaines->currentText(), "4");
    s.Initialisation(10, 25, 0);
    Attend(8, 25, 4);

    // 15 January 2025 is in week 3, and 3 - 3 = 0 becomes week 53 of the year before. The week
    // list then keeps the 8 it showed, while the year list does follow to 24.
    Aujourdhui::Fixe(QDate(2025, 1, 15));
    s.Initialisation(0, 0, 0);
    Attend(53, 24, 4);
    EXPECT_EQ(s.NoSemaine->currentText(), "8");  // 53 is not in the list
    EXPECT_EQ(s.AnSemaine->currentText(), "24");
}

TEST_F(SemainePeriode, StartDateSetsWeekAndYear) {
    s.Initialisation(20, 10, 6);
    struct Cas { const char* date; short no, an; };
    // Week 1 holds 1 January and a new week starts on Monday. In 2005 that day was a Saturday, so
    // the 2nd is still week 1 and Monday the 3rd is week 2. 2024 began on a Monday and had 366
    // days, so its last day falls in week 53.
    for (const Cas c : {Cas{"02/01/05", 1, 5}, Cas{"03/01/05", 2, 5}, Cas{"31/12/24", 53, 24}}) {
        s.DateSemaineDebut->InitDate(c.date);
        // A typed change of a box raises the date field's change.
        const QString jour = s.DateSemaineDebut->JJour->text();
        // The box is emptied first because setting the text it already has raises no change. While
        // it is empty the date is invalid and ignored; putting the day back completes the date.
        // The count of 6 weeks is untouched.
        s.DateSemaineDebut->JJour->setText(QString());
        s.DateSemaineDebut->JJour->setText(jour);
        Attend(c.no, c.an, 6);
    }
    EXPECT_EQ(s.NoSemaine->currentText(), "2");  // 53 is not in the list
    EXPECT_EQ(s.AnSemaine->currentText(), "24");
    // An invalid date is ignored.
    s.DateSemaineDebut->InitDate("31/02/24");
    // Retyping the month raises the change again, with a day that February does not have, so the
    // 53/24 of the last valid date must survive.
    s.DateSemaineDebut->MMois->setText("");
    s.DateSemaineDebut->MMois->setText("02");
    Attend(53, 24, 6);
}

TEST_F(SemainePeriode, ShiftButtonsCrossYearEnds) {
    struct Cas { short no, an; bool suivant; short no_attendu, an_attendu; };
    // Years are taken to end at week 53, so 52 goes to 53 and 53 to week 1 of the next year.
    // Backwards from week 1 of 00 gives 53/99, and forwards from there gives 1/00. The step is one
    // week, whatever the count of 4.
    const Cas cas[] = {
        {53, 24, true, 1, 25}, {52, 24, true, 53, 24}, {1, 0, false, 53, 99},
        {10, 25, false, 9, 25}, {53, 99, true, 1, 0},
    };
    for (const Cas& c : cas) {
        s.Initialisation(c.no, c.an, 4);
        Ecran::Clique(c.suivant ? s.MoisSuivant : s.MoisPrecedent);
        EXPECT_EQ(s.G_NoSemaineCourant, c.no_attendu) << c.no << "/" << c.an;
        EXPECT_EQ(s.G_AnSemaineCourant, c.an_attendu) << c.no << "/" << c.an;
    }
    s.Initialisation(52, 24, 4);
    Ecran::Clique(s.MoisSuivant);
    // The stored week is now 53, which the list lacks, so the list still shows 52. No start date
    // was typed, and the shift does not write one either.
    EXPECT_EQ(s.NoSemaine->currentText(), "52");
    EXPECT_TRUE(s.DateSemaineDebut->GetDate().isEmpty());
}

TEST_F(SemainePeriode, ListChoicesStoreTheirNumber) {
    s.Initialisation(5, 10, 4);
    // The three values differ from those of Initialisation; choosing a value already shown would
    // change no index and prove nothing.
    s.NoSemaine->setCurrentIndex(s.NoSemaine->findText("12"));
    s.AnSemaine->setCurrentIndex(s.AnSemaine->findText("30"));
    s.NbSemaines->setCurrentIndex(s.NbSemaines->findText("9"));
    Attend(12, 30, 9);
    EXPECT_EQ(s.AnSemaine->itemText(0), "05");
    EXPECT_EQ(s.AnSemaine->itemText(s.AnSemaine->count() - 1), "40");
}

// The dialog over G_frmMain()'s period, with the settings files in a temporary folder.
class DialoguePeriode : public ::testing::Test {
protected:
    void SetUp() override {
        Aujourdhui::Fixe(QDate(2025, 3, 12));
        // A copy of the whole state, taken before the first change, so TearDown can restore it
        // without listing the fields.
        ancien = G_frmMain();
        EtatApplication& e = G_frmMain();
        // Set before parameters are read or written, so that they land in the temporary folder.
        e.G_AppPath = dossier.Programme();
        e.G_MoisDebCourant = 5;
        e.G_AnneeDebCourante = 24;
        e.G_AmplitudeCourante = 6;
        e.G_EchelleCourante = QStringLiteral("Mois");
        e.G_NoSemaine = 10;
        e.G_AnSemaine = 24;
        e.G_NbSemaines = 4;
        e.G_Mode_MOIS_ou_SEMAINE = QStringLiteral("SEMAINE");
        ancienUtilisateur = MultiUser::G_Utilisateur;
        // The user name ends the parameter keys, so saved periods are per user.
        MultiUser::G_Utilisateur = QStringLiteral("DUPONT");
    }
    // Runs before the members are destroyed, so the state no longer points into the temporary
    // folder when that folder goes.
    void TearDown() override {
        MultiUser::G_Utilisateur = ancienUtilisateur;
        G_frmMain() = ancien;
        Aujourdhui::Fixe(QDate());
    }
    static QString Fichier(const QString& cle) { return Divers::LitParametre(cle); }
    // Focus changes reach widgets only in the active window, so showing the dialog is not enough.
    // A failed wait ends this helper, not the test that called it.
    static void Montre(frmChoixPeriode& f) {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f, DelaiAttente));
    }

    DossierTemporaire dossier;
    EtatApplication ancien;
    QString ancienUtilisateur;
};

TEST_F(DialoguePeriode, BothChoosersAndTheModeFollowTheFocus) {
    frmChoixPeriode f;
    f.Initialisation(false);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Choix d'une période"));
    EXPECT_TRUE(f.OptionSEMAINE->isChecked());
    EXPECT_EQ(f.m_ControlPeriode->mois->currentText(), "05");
    EXPECT_EQ(f.m_ControlPeriodSemaine->G_NoSemaineCourant, 10);
    EXPECT_EQ(f.Valider->Caption(), "OK");
    EXPECT_EQ(f.Annuler->TypeBouton(), "CANCEL");
    EXPECT_EQ(f.SaveParDefaut->Caption(), QStringLiteral("Enregistrer par défaut"));
    EXPECT_EQ(f.Valider->y(), Twips::VersPixels(2760 + 1575 + 100));
    EXPECT_EQ(f.Annuler->y(), f.Valider->y());
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, DelaiAttente));
    // Focus entering a list inside a chooser is enough to switch the mode; no value needs to
    // change.
    f.m_ControlPeriode->Amplitude->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(f.OptionMOIS->isChecked());
    f.m_ControlPeriodSemaine->NbSemaines->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(f.OptionSEMAINE->isChecked());
    // The month chooser gets the focus last. The week count changed below does not move the focus,
    // so OK stores MOIS.
    f.m_ControlPeriode->annee->setFocus(Qt::MouseFocusReason);
    f.m_ControlPeriode->annee->setCurrentIndex(f.m_ControlPeriode->annee->findText("23"));
    f.m_ControlPeriodSemaine->NbSemaines->setCurrentIndex(f.m_ControlPeriodSemaine->NbSemaines->findText("8"));
    Ecran::Clique(f.Valider);
    const EtatApplication& e = G_frmMain();
    EXPECT_EQ(e.G_Mode_MOIS_ou_SEMAINE, "MOIS");
    EXPECT_EQ(e.G_AnneeDebCourante, 23);
    EXPECT_EQ(e.G_MoisDebCourant, 5);
    // OK stores both choosers, not just the one in use: the 8 weeks are kept although the mode is
    // MOIS.
    EXPECT_EQ(e.G_NbSemaines, 8);
    EXPECT_EQ(e.G_NoSemaine, 10);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(DialoguePeriode, MonthOnlyDialog) {
    frmChoixPeriode f;
    // Opens on MOIS although the state says SEMAINE, as the week half is hidden.
    f.Initialisation(true);
    EXPECT_TRUE(f.OptionMOIS->isChecked());
    EXPECT_TRUE(f.OptionSEMAINE->isHidden());
    EXPECT_TRUE(f.m_ControlPeriodSemaine->isHidden());
    // 2635 twips, against 4435 in the dialog with both choosers: the buttons move up into the room
    // left by the week half.
    EXPECT_EQ(f.Valider->y(), Twips::VersPixels(120 + 2415 + 100));
    Montre(f);
    Ecran::Clique(f.Valider);
    const EtatApplication& e = G_frmMain();
    EXPECT_EQ(e.G_Mode_MOIS_ou_SEMAINE, "MOIS");
    // OK in this form clears the week period, 10/24 for 4 weeks, instead of keeping it. A zero
    // week is what makes the week chooser go back to its default.
    EXPECT_EQ(e.G_NoSemaine, 0);
    EXPECT_EQ(e.G_AnSemaine, 0);
    EXPECT_EQ(e.G_NbSemaines, 0);
    EXPECT_EQ(e.G_AmplitudeCourante, 6);
}

TEST_F(DialoguePeriode, CancelChangesNothing) {
    frmChoixPeriode f;
    f.Initialisation(false);
    Montre(f);
    // The choice changes the chooser's own variables; the shared state still holds May because the
    // dialog copies them on OK.
    f.m_ControlPeriode->mois->setCurrentIndex(0);
    Ecran::Clique(f.Annuler);
    EXPECT_EQ(G_frmMain().G_MoisDebCourant, 5);
    EXPECT_EQ(G_frmMain().G_Mode_MOIS_ou_SEMAINE, "SEMAINE");
}

TEST_F(DialoguePeriode, DefaultPeriodsAreSavedAndReadBack) {
    frmChoixPeriode f;
    f.Initialisation(false);
    Montre(f);
    Ecran::Clique(f.SaveParDefaut);
    // Tab-separated fields: month, year, length and scale for one key; week, year and count for
    // the other. Both are written whatever the mode.
    EXPECT_EQ(Fichier("periode_DUPONT"), "5\t24\t6\tMois");
    EXPECT_EQ(Fichier("semaine_DUPONT"), "10\t24\t4");
    // One message answers for the two files. The assertion must stop the test here, because the
    // last call is read next.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, QStringLiteral("La période sélectionnée a été enregistrée par défaut."));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
    EXPECT_EQ(G_frmMain().G_Mode_MOIS_ou_SEMAINE, "SEMAINE");

    // A year from 2000 to 2009 is written without its leading zero.
    f.m_ControlPeriode->annee->setCurrentIndex(f.m_ControlPeriode->annee->findText("05"));
    // Choosing the quarter scale aligns the start before the save: May becomes April, and the
    // length 6 stays.
    f.m_ControlPeriode->Echelle->setCurrentIndex(f.m_ControlPeriode->Echelle->findText("Trimestre"));
    Ecran::Clique(f.SaveParDefaut);
    EXPECT_EQ(Fichier("periode_DUPONT"), "4\t5\t6\tTrimestre");

    EtatApplication& e = G_frmMain();
    // Spoils part of the state, so that values left over from before cannot pass for values read
    // back from the files.
    e.G_MoisDebCourant = 1;
    e.G_EchelleCourante = QStringLiteral("Mois");
    e.G_NoSemaine = 1;
    ChargePeriodes();
    EXPECT_EQ(e.G_MoisDebCourant, 4);
    EXPECT_EQ(e.G_AnneeDebCourante, 5);
    EXPECT_EQ(e.G_AmplitudeCourante, 6);
    EXPECT_EQ(e.G_EchelleCourante, "Trimestre");
    EXPECT_EQ(e.G_NoSemaine, 10);
    EXPECT_EQ(e.G_AnSemaine, 24);
    EXPECT_EQ(e.G_NbSemaines, 4);

    // The next dialog opens on the reloaded period.
    frmChoixPeriode g;
    g.Initialisation(false);
    EXPECT_EQ(g.m_ControlPeriode->Echelle->currentText(), "Trimestre");
    EXPECT_EQ(g.m_ControlPeriode->annee->currentText(), "05");
}

TEST_F(DialoguePeriode, MalformedSavedPeriodsAreIgnored) {
    struct Cas { const char* periode; const char* semaine; bool moisPris; bool semainePrise; };
    // A month period needs four fields with numbers in the first three, a week period exactly
    // three numbers. The two are judged separately: in the last row the month period is taken and
    // the week period is refused.
    const Cas cas[] = {
        {"5\t24\t6\tMois", "10\t24\t4", true, true},
        {"5\t24\t6", "10\t24", false, false},
        {"5\tx\t6\tMois", "10\t24\t4\t1", false, false},
        {"", "", false, false},
        {"7\t3\t12\tAnnée", "a\tb\tc", true, false},
    };
    for (const Cas& c : cas) {
        Divers::EcritParametre("periode_DUPONT", QString::fromUtf8(c.periode));
        Divers::EcritParametre("semaine_DUPONT", QString::fromUtf8(c.semaine));
        EtatApplication& e = G_frmMain();
        // No row contains 99, so a value still at 99 means the saved text was ignored.
        e.G_MoisDebCourant = 99;
        e.G_NoSemaine = 99;
        ChargePeriodes();
        EXPECT_EQ(e.G_MoisDebCourant != 99, c.moisPris) << c.periode;
        EXPECT_EQ(e.G_NoSemaine != 99, c.semainePrise) << c.semaine;
    }
}

TEST_F(DialoguePeriode, FailedSaveIsNotReportedAsDone) {
    // The settings folder cannot be made: a file stands in its place.
    dossier.Ecrit("Settings", "");
    frmChoixPeriode f;
    f.Initialisation(false);
    // Called directly, without showing the dialog. Both files fail to be written, yet a single
    // warning is expected.
    f.EnregistreParDefaut();
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_NE(Repondeur().Dernier().demande.texte, QStringLiteral("La période sélectionnée a été enregistrée par défaut."));
}

} // namespace
