// The treasury figures: where an amount lands, how payment lists are read, what is left
// unreconciled, and the running balances.
#include "business/tresorerie/ChiffresTresorerie.h"

#include "core/Nombres.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Separates the cells of a detail row, while "|" starts each row.
const QString S = QString::fromUtf8("¤");
// First month, two-digit year, number of months: January to December 2024.
const PeriodeTresorerie Annee24{1, 24, 12};

// Gives figures reset for a period but holding no rows, so that a test fills in just what it needs
// before distributing the amounts.
ChiffresTresorerie Vide(const PeriodeTresorerie& p = Annee24, int nb_dec = 2) {
    ChiffresTresorerie c;
    c.Reinitialise(p, nb_dec);
    return c;
}

// Months are counted from the start of the period, beginning at 0: December 2023 is -1 and January
// 2025 is 12. A day must exist in its month, so 29/02/24 passes and 31/04/24 does not. The month
// may run past 12: 15/13/23 is the month after December 2023, hence January 2024, place 0. A
// four-digit year is accepted; other separators or a missing year are not.
TEST(ChiffresTresorerie, WhereADateFalls) {
    struct Cas {
        const char* date;
        PlaceDate::Genre genre;
        int mois, jour;
    } cas[] = {
        {"31/01/24", PlaceDate::Dans, 0, 31},    {"01/02/24", PlaceDate::Dans, 1, 1},
        {"15/12/23", PlaceDate::Avant, -1, 15},  {"01/01/25", PlaceDate::Apres, 12, 1},
        {"29/02/24", PlaceDate::Dans, 1, 29},    {"30/02/24", PlaceDate::PasUneDate, 0, 0},
        {"00/03/24", PlaceDate::PasUneDate, 0, 0}, {"32/01/24", PlaceDate::PasUneDate, 0, 0},
        {"15/03/2024", PlaceDate::Dans, 2, 15},  {"15/03", PlaceDate::PasUneDate, 0, 0},
        {"15-03-24", PlaceDate::PasUneDate, 0, 0}, {"", PlaceDate::PasUneDate, 0, 0},
        {"31/04/24", PlaceDate::PasUneDate, 0, 0}, {"15/13/23", PlaceDate::Dans, 0, 15},
    };
    for (const Cas& c : cas) {
        const PlaceDate p = PlaceDansPeriode(c.date, Annee24);
        EXPECT_EQ(p.genre, c.genre) << c.date;
        // The place is not compared for a text that is no date, because the genre alone decides
        // there.
        if (c.genre != PlaceDate::PasUneDate) {
            EXPECT_EQ(p.mois, c.mois) << c.date;
            EXPECT_EQ(p.jour, c.jour) << c.date;
        }
    }
}

// Each month takes 31 day slots, whatever its length, and a day falls in slot 31 * month + day.
// Slot 0 is left for what comes before the period: 31/01 is slot 31, 01/02 is slot 32 and 05/04 is
// 31 * 3 + 5 = 98.
TEST(ChiffresTresorerie, InvoicedAmountsGoToTheirSlotMonthOrBefore) {
    ChiffresTresorerie c = Vide();
    // The four lists are parallel: position i of each describes the same row, so they must keep
    // equal lengths.
    c.Recettes.Dates = {"31/01/24", "01/02/24", "15/12/23", "01/01/25", "titre", "10/03/24"};
    c.Recettes.Montants = {"100", "200", "50", "999", "7", "abc"};
    c.Recettes.Libelles = {"a", "b", "c", "d", "e", "f"};
    c.Recettes.Pieces = {"1", "2", "3", "4", "5", "6"};
    c.Depenses.Dates = {"05/04/24"};
    c.Depenses.Montants = {"-30,5"};
    c.Depenses.Libelles = {"g"};
    c.Depenses.Pieces = {""};
    // Distribution fills the day slots and month totals that the running balances are then summed
    // from, so the order cannot be reversed.
    c.VentileTresorerie();
    c.CalculeCumuls(false);
    EXPECT_EQ(c.JourFact[31], 100);
    EXPECT_EQ(c.JourFact[32], 200);
    // The row of 15/12/23 precedes the period. It enters the opening balance and no month.
    EXPECT_EQ(c.AvantRecFact, 50);
    EXPECT_EQ(c.MoisRecFact[0], 100);
    EXPECT_EQ(c.MoisRecFact[1], 200);
    // A negative expense keeps its sign in its own cell.
    EXPECT_EQ(c.MoisDepFact[3], -30.5);
    // An expense is subtracted in the day slot, so -30,5 raises the balance there by 30.5.
    EXPECT_EQ(c.JourFact[31 * 3 + 5], 30.5);
    EXPECT_EQ(c.CumulFact[0], 50);
    EXPECT_EQ(c.CumulFact[31 * 12], 50 + 100 + 200 + 30.5);
    // 100 + 200 + 0: the total leaves out the 50 from before the period, the 999 from after it and
    // the row whose date is "titre".
    EXPECT_EQ(c.TotalRecFact, 300);
    // An amount that is no number counts 0 but stands in the month's details.
    EXPECT_EQ(c.DetailFact[2], ChiffresTresorerie::EnTeteDetail + "|10/03/24" + S + "6" + S + "f" + S + S + "0,00");
    // Cells run date, document, label, expense, receipt. An expense fills the fourth and leaves
    // the last empty; a receipt does the opposite, as in the March row above.
    EXPECT_EQ(c.DetailFact[3], ChiffresTresorerie::EnTeteDetail + "|05/04/24" + S + S + "g" + S + "-30,50" + S);
    // A 30-day month leaves its 31st slot empty.
    EXPECT_EQ(c.CumulFact[31 * 3 + 31], c.CumulFact[31 * 3 + 30]);
    // Each month's closing balance is the previous one plus its receipts less its expenses.
    for (int k = 1; k <= 12; ++k)
        EXPECT_DOUBLE_EQ(c.CumulFact[31 * k], c.CumulFact[31 * (k - 1)] + c.MoisRecFact[k - 1] - c.MoisDepFact[k - 1]);
}

// A "|" or "¤" inside a document number or label would be read as the start of a row or cell, so
// each becomes a blank when the detail text is built.
TEST(ChiffresTresorerie, SeparatorsInTextsBecomeBlanks) {
    ChiffresTresorerie c = Vide();
    c.VentileMontant("RECETTE", "F", "02/01/24", "P|1", QString::fromUtf8("a¤b|c"), 10);
    EXPECT_EQ(c.DetailFact[0], ChiffresTresorerie::EnTeteDetail + "|02/01/24" + S + "P 1" + S + "a b c" + S + S + "10,00");
}

// In the reconciled details a negative amount is moved to the opposite cell and written as
// positive: a receipt of -50 appears as an expense of 50,000. The paid details keep the sign in
// the receipt cell. The day slots are signed the same way in both, receipts added and expenses
// subtracted.
TEST(ChiffresTresorerie, NegativeReconciliationStandsInTheOtherCell) {
    ChiffresTresorerie c = Vide(Annee24, 3);
    c.VentileMontant("RECETTE", "R", "05/03/24", "1", "x", -50);
    c.VentileMontant("RECETTE", "P", "05/03/24", "1", "x", -50);
    c.VentileMontant("DEPENSE", "R", "06/03/24", "2", "y", -20);
    // "Z" is none of the kinds F, P or R, so these 1000 must not show in the checks below.
    c.VentileMontant("RECETTE", "Z", "06/03/24", "2", "y", 1000);
    EXPECT_EQ(c.JourRappr[31 * 2 + 5], -50);
    EXPECT_EQ(c.JourRappr[31 * 2 + 6], 20);
    const QString e = ChiffresTresorerie::EnTeteDetail;
    // Both rows fall in March and stand in the order of the calls. The last argument of Vide is
    // why the amounts have three decimals.
    EXPECT_EQ(c.DetailRappr[2], e + "|05/03/24" + S + "1" + S + "x" + S + "50,000" + S + "|06/03/24" + S + "2" + S + "y" +
                                    S + S + "20,000");
    EXPECT_EQ(c.DetailPaye[2], e + "|05/03/24" + S + "1" + S + "x" + S + S + "-50,000");
    EXPECT_EQ(c.MoisRecPaye[2], -50);
}

// Reads one payment text and keeps both results: the lists that were filled and the labels handed
// to the callback.
struct Lecture {
    PaiementsTresorerie p;
    QStringList anciens;
    void Lit(const QString& texte, const QString& libelle = "Facture 12") {
        p.AjouteReglements(texte, libelle, "F12", [&](const QString& l) { anciens << l; });
    }
};

// An entry reads date:amount:mode, then optionally a reconciliation date and a number. The number
// joins the mode in the label, and an empty mode adds no brackets. A cheque with just three fields
// is reported to the callback, while a trailing ":" is enough to avoid that. An entry without a
// valid amount or without a mode field adds nothing. Cash also goes to the Esp lists, and its
// reconciled label begins with the mode.
TEST(ChiffresTresorerie, PaymentListEntries) {
    struct Cas {
        const char* texte;
        int entrees;
        const char* libelle;
        const char* rappr_libelle;
        const char* rappr_date;
        bool espece;
        bool ancien;
    } cas[] = {
        {"05/03/24:100:ESPECE", 1, "Facture 12 (ESPECE)", "ESPECE Facture 12", "", true, false},
        {"05/03/24:100:espece:", 1, "Facture 12 (espece)", "Facture 12 (espece)", "", false, false},
        {"05/03/24:100:CHEQUE", 1, "Facture 12 (CHEQUE)", "Facture 12 (CHEQUE)", "", false, true},
        {"05/03/24:100:CHEQUE:20/03/24:777", 1, "Facture 12 (CHEQUE 777)", "Facture 12 (CHEQUE 777)", "20/03/24", false,
         false},
        {"05/03/24:100:CHEQUE::777", 1, "Facture 12 (CHEQUE 777)", "Facture 12 (CHEQUE 777)", "", false, false},
        {"05/03/24:100::20/03/24", 1, "Facture 12", "Facture 12", "20/03/24", false, false},
        {"05/03/24:100::20/03/24:", 1, "Facture 12", "Facture 12", "20/03/24", false, false},
        {"05/03/24:abc:CHEQUE:20/03/24", 0, "", "", "", false, false},
        {"05/03/24:100", 0, "", "", "", false, false},
        {"", 0, "", "", "", false, false},
    };
    for (const Cas& c : cas) {
        Lecture l;
        l.Lit(c.texte);
        // Stops the test on a wrong count, since the checks below read position 0.
        ASSERT_EQ(l.p.PaieDates.size(), c.entrees) << c.texte;
        EXPECT_EQ(l.anciens.size(), c.ancien ? 1 : 0) << c.texte;
        if (!c.entrees) continue;
        EXPECT_EQ(l.p.PaieLibelles[0], QString::fromUtf8(c.libelle)) << c.texte;
        EXPECT_EQ(l.p.RapprLibelles[0], QString::fromUtf8(c.rappr_libelle)) << c.texte;
        EXPECT_EQ(l.p.RapprDates[0], c.rappr_date) << c.texte;
        EXPECT_EQ(l.p.Espece[0], c.espece) << c.texte;
        EXPECT_EQ(l.p.EspDates.size(), c.espece ? 1 : 0) << c.texte;
        if (c.espece) {
            // The cash list keeps the row's bare label, without the mode in brackets.
            EXPECT_EQ(l.p.EspLibelles[0], "Facture 12");
        }
    }
}

// One receipt row's payments bucketed over 2024: what is paid, reconciled and left out.
struct CasPaiement {
    const char* reglements;
    const char* libelle;
    double paye;             // MoisRecPaye of March
    double rappr_mars;       // JourRappr of 20 March
    // Slot 31 * 2 + 20 = 82.
    double avant_rappr;
    // TotalRecNonRappr, for payments that belong to the period or precede it but are not
    // reconciled by its end.
    double non_rapproche;
};

// A cheque paid in the period counts as unreconciled when its reconciliation date is missing or
// falls after the period, as 20/01/25 does. Cash does not count, nor does a zero amount or a
// payment dated after the period. A cheque paid and reconciled in 2023 goes to the amount before
// the period. The date 99/12/24 has no slot for its day, yet its month lies within 2024, so the
// cheque is not listed as unreconciled.
TEST(ChiffresTresorerie, ReconciledByTheEndOfThePeriod) {
    const CasPaiement cas[] = {
        {"05/03/24:100:ESPECE", "Facture 12", 100, 0, 0, 0},
        {"05/03/24:100:CHEQUE:20/03/24", "Facture 12", 100, 100, 0, 0},
        {"05/03/24:100:CHEQUE", "Facture 12", 100, 0, 0, 100},
        {"05/03/24:100:CHEQUE:", "Facture 12", 100, 0, 0, 100},
        {"05/03/24:100:CHEQUE:20/01/25", "Facture 12", 100, 0, 0, 100},
        {"05/12/23:100:CHEQUE:20/12/23", "Facture 12", 0, 0, 100, 0},
        {"05/01/25:100:CHEQUE:", "Facture 12", 0, 0, 0, 0},
        {"05/03/24:0:CHEQUE:", "Facture 12", 0, 0, 0, 0},
        // The day of the reconciliation date does not count.
        {"05/03/24:100:CHEQUE:99/12/24", "Facture 12", 100, 0, 0, 0},
        // A row label beginning "ESPECE " does not make a cheque cash.
        {"05/03/24:100:CHEQUE:", "ESPECE Dupont", 100, 0, 0, 100},
    };
    for (const CasPaiement& c : cas) {
        ChiffresTresorerie f = Vide();
        // One of the cases is a three-field cheque, the form that is reported to the callback, so
        // an empty callback has to be accepted.
        f.PaieRecettes.AjouteReglements(c.reglements, c.libelle, "F12", {});
        f.VentileTresorerie();
        EXPECT_EQ(f.MoisRecPaye[2], c.paye) << c.reglements << " " << c.libelle;
        EXPECT_EQ(f.JourRappr[31 * 2 + 20], c.rappr_mars) << c.reglements;
        EXPECT_EQ(f.AvantRecRappr, c.avant_rappr) << c.reglements;
        EXPECT_EQ(f.TotalRecNonRappr, c.non_rapproche) << c.reglements << " " << c.libelle;
        // The text is the bare heading exactly when the total is zero, so the list and its sum
        // cannot disagree unnoticed.
        EXPECT_EQ(f.TexteRecNonRappr == ChiffresTresorerie::EnTeteNonRappr, c.non_rapproche == 0) << c.reglements;
    }
    ChiffresTresorerie f = Vide();
    // A number after an empty reconciliation date does not make the cheque reconciled. The list
    // shows 42,50 as positive, while the day slot holds -42.5 because it is an expense.
    f.PaieDepenses.AjouteReglements("05/03/24:42,5:CHEQUE::9", "Achat", "A1", {});
    f.VentileTresorerie();
    EXPECT_EQ(f.TexteDepNonRappr,
              ChiffresTresorerie::EnTeteNonRappr + "|05/03/24" + S + "A1" + S + "Achat (CHEQUE 9)" + S + "42,50");
    EXPECT_EQ(f.JourPaye[31 * 2 + 5], -42.5);
}

// Ten years from January 2020: December 2029 is month 9 * 12 + 11 = 119, June 2029 is 113, and the
// last day slot is 31 * 120 = 3720.
TEST(ChiffresTresorerie, FiguresAreSizedToThePeriod) {
    ChiffresTresorerie c = Vide({1, 20, 120});
    c.Recettes.Dates = {"31/12/29", "15/06/29"};
    c.Recettes.Montants = {"10", "5"};
    c.Recettes.Libelles = {"a", "b"};
    c.Recettes.Pieces = {"", ""};
    c.VentileTresorerie();
    c.CalculeCumuls(true);
    ASSERT_EQ(c.MoisRecFact.size(), 120);
    EXPECT_EQ(c.MoisRecFact[119], 10);
    EXPECT_EQ(c.MoisRecFact[113], 5);
    EXPECT_EQ(c.CumulFact[3720], 15);
    EXPECT_EQ(c.DetailFact.size(), 120);
}

// The first object is computed for the whole year and then for April to June without filling its
// rows again. It must equal an object computed once, so Calcule has to clear the earlier results
// while keeping the rows it read.
TEST(ChiffresTresorerie, AnotherPeriodWithoutReadingEqualsAFreshOne) {
    const auto remplit = [](ChiffresTresorerie& c) {
        c.Recettes.Dates = {"10/01/24", "10/05/24", "10/11/23"};
        c.Recettes.Montants = {"1", "2", "3"};
        c.Recettes.Libelles = c.Recettes.Pieces = {"", "", ""};
        // One text can hold several payments, separated by ";".
        c.PaieRecettes.AjouteReglements("11/05/24:2:CHEQUE:12/06/24;01/01/24:5:ESPECE", "x", "", {});
        c.PaieDepenses.AjouteReglements("11/02/24:7:VIREMENT:", "y", "", {});
    };
    ChiffresTresorerie a;
    remplit(a);
    a.Calcule(Annee24, 2, true);
    a.Calcule({4, 24, 3}, 2, true);
    ChiffresTresorerie b;
    remplit(b);
    b.Calcule({4, 24, 3}, 2, true);
    EXPECT_EQ(a.CumulFact, b.CumulFact);
    EXPECT_EQ(a.CumulPaye, b.CumulPaye);
    EXPECT_EQ(a.CumulRappr, b.CumulRappr);
    EXPECT_EQ(a.DetailPaye, b.DetailPaye);
    EXPECT_EQ(a.TexteDepNonRappr, b.TexteDepNonRappr);
    EXPECT_EQ(a.TotalRecFact, b.TotalRecFact);
    // Before April stand invoices of 1 and 3, hence 4. Payments give 5 received in January less 7
    // spent in February, hence -2. These fixed values keep the comparisons above from passing on
    // two equally empty results.
    EXPECT_EQ(b.CumulFact[0], 4);
    EXPECT_EQ(b.CumulPaye[0], -2);
}

} // namespace
