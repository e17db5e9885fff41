// The ratio report: which follow-up rows count where, and the page's figures.
#include "charts/calcul/RatiosAnaCom.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"

#include <gtest/gtest.h>

namespace {

// The order of the names gives each column its index, and Ligne writes its cells in this same
// order. Adding or moving a column here means changing Ligne as well.
const char* const Colonnes[] = {"ClE_InTeRnE", "Utilisateur", "DateCreation", "DateR1",     "NoDossier",
                                "DatePreSigne", "DateVerifie", "DateSigne",   "DateConfirme", "DateAnnRen",
                                "DatePreAnnule", "DateAnnule", "TME",         "Origine",     "DateR2",
                                "DateRPlus",    "DateVisiteTerrain", "NomPrenom"};

// Builds the follow-up table, without the column named by the argument when one is given.
ClassTable Suivi(const char* sans = "") {
    ClassTable t;
    short i = 0;
    for (const char* nom : Colonnes) {
        // The skip comes before the index is incremented, so the columns after a missing one move
        // down by one and the indices stay contiguous.
        if (QString(nom) == sans) continue;
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = nom;
        a->indice = ++i;
        t.ListeAttribut.Add(a, nom);
    }
    return t;
}

// Salesman, creation, R1, dossier number, pre-signing, verified, signing, confirmed,
// renounced, pre-cancelled, cancelled, TME, origin; the dossier number is "1" unless given.
QString Ligne(QStringList v) {
    while (v.size() < 13) v << (v.size() == 3 ? "1" : "");
    // The internal key goes in front, and the three last dates and a name behind: 1 + 13 + 4 = 18
    // cells, as many as there are columns.
    return (QStringList({"0000001"}) + v + QStringList({"", "", "", "X"})).join('\t');
}

// First month, year of two digits and number of months.
const PeriodeMois Mars26{3, 26, 1};

TEST(RatiosAnaCom, DatesFallInThePeriodByMonthAndWidenedYear) {
    const struct {
        const char* date;
        PeriodeMois p;
        bool dedans;
    } cas[] = {
        {"15/03/2026", Mars26, true}, {"15/03/26", Mars26, true},  {"15/3/26", Mars26, true},
        {"2026-03-15", Mars26, false}, {"15/04/26", Mars26, false}, {"", Mars26, false},
        {"01/01/49", {1, 49, 1}, true}, {"01/01/50", {1, 50, 1}, true}, {"01/01/2050", {1, 50, 1}, false},
        {"01/11/25", {11, 25, 3}, true}, {"31/01/26", {11, 25, 3}, true}, {"01/02/26", {11, 25, 3}, false},
    };
    // A two-digit 50 in the date matches a period of year 50, but 2050 does not, so 50 is not
    // widened to 2050. A length of 3 from 11/25 crosses the new year and ends with January 26. A
    // date written year first is in no period.
    for (const auto& c : cas) EXPECT_EQ(DateDansPeriode(c.date, c.p), c.dedans) << c.date;
    EXPECT_EQ(LegendePeriode({11, 25, 3}), "de 11/25 à 01/26");
    // The last month is the first plus the length minus one: six months from 10/25 end in 03/26.
    EXPECT_EQ(LegendePeriode({10, 25, 6}), "de 10/25 à 03/26");
}

TEST(RatiosAnaCom, EachRowCountsInItsCounters) {
    const QString m = "15/03/26";
    const struct {
        const char* nom;
        QString ligne;
        // The expected values follow the order name, A, B, C, AA, CA, E, F; those left out are 0.
        CommercialRatios attendu;
    } cas[] = {
        {"created and proposed", Ligne({"Jean", m, m}), {"Jean", 1, 1}},
        {"dossier 01 counts nowhere", Ligne({"Jean", m, m, "01"}), {"Jean"}},
        {"dossier with a blank", Ligne({"Jean", m, m, " 1"}), {"Jean"}},
        {"verified pre-signing", Ligne({"Jean", "", "", "1", m, "x", "", "", "", "", "", "1000,5", "Parrainage"}),
         {"Jean", 0, 0, 1, 0, 1000, 1}},
        {"both signings count once", Ligne({"Jean", "", "", "1", m, "x", m, "x", "", "", "", "1001,5", "Foire de Lyon"}),
         {"Jean", 0, 0, 1, 0, 1002, 0, 1}},
        {"unverified pre-signing", Ligne({"Jean", "", "", "1", m, "", "", "", "", "", "", "5", ""}), {"Jean"}},
        {"cancelled", Ligne({"Jean", "", "", "1", "", "", m, "x", "", "", m, "5", ""}), {"Jean", 0, 0, 0, 1}},
        {"renounced", Ligne({"Jean", "", "", "1", "", "", m, "x", m, "", "", "5", ""}), {"Jean"}},
        {"lower-case referral is none", Ligne({"Jean", "", "", "1", "", "", m, "x", "", "", "", "abc", "parrainage"}),
         {"Jean", 0, 0, 1}},
        {"FOIREXPO", Ligne({"Jean", "", "", "1", "", "", m, "x", "", "", "", "", "FOIREXPO"}), {"Jean", 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const auto& c : cas) {
        bool ok = false;
        // Each row is computed alone. Amounts ending in one half go to the even neighbour: 1000,5
        // gives 1000 and 1001,5 gives 1002. A sale cancelled in the period counts in AA and no
        // longer in C or CA, and a renounced one counts in neither.
        const auto r = CalculeRatios(Suivi(), {c.ligne}, Mars26, ok);
        ASSERT_TRUE(ok) << c.nom;
        // The salesman is listed even when his row counts nowhere, which is why such cases still
        // expect one entry with zeros.
        ASSERT_EQ(r.size(), 1) << c.nom;
        const auto& a = r.at(0);
        const auto& e = c.attendu;
        EXPECT_EQ(QList<int>({a.A, a.B, a.C, a.AA, a.CA, a.E, a.F}), QList<int>({e.A, e.B, e.C, e.AA, e.CA, e.E, e.F}))
            << c.nom;
    }
}

TEST(RatiosAnaCom, SalesmenRankByNetSalesTiesInOrderOfAppearance) {
    const QString m = "15/03/26";
    const QStringList lignes = {Ligne({"Paul", m}), Ligne({"Anne", m}), Ligne({"Zoé", "", "", "1", "", "", m, "x"}),
                                Ligne({"Paul"})};
    bool ok = false;
    const auto r = CalculeRatios(Suivi(), lignes, Mars26, ok);
    ASSERT_TRUE(ok);
    QStringList noms;
    for (const auto& c : r) noms << c.nom;
    // Zoé has the only sale. Paul and Anne tie at 0 and keep the order of their first rows; Paul's
    // second row adds no second entry.
    EXPECT_EQ(noms, QStringList({"Zoé", "Paul", "Anne"}));

    // The comma operator runs the computation first and then yields ok. One missing column is
    // enough to fail it, and so is a row with too few cells, as below.
    EXPECT_FALSE((CalculeRatios(Suivi("TME"), lignes, Mars26, ok), ok));
    EXPECT_FALSE((CalculeRatios(Suivi(), {"0000001\tPaul"}, Mars26, ok), ok));
}

TEST(RatiosAnaCom, ThePageShowsCountsRatiosAndBlanks) {
    // Jean has 8 customers, 1 proposal and 2 cancellations; Luc has 8, 3 proposals and 1 sale of
    // 1500; Eve has proposals only.
    QList<CommercialRatios> c = {{"Jean", 8, 1, 0, 2}, {"Luc", 8, 3, 1, 0, 1500, 1}, {"Eve", 0, 5}};
    const QString full = PageRatios("Suivi <test>", "de 03/26 à 03/26", "27/12/26", c, true);
    // Eve has neither A nor C: no column, and her proposals are not in the total.
    EXPECT_FALSE(full.contains("<b>Eve</b>"));
    EXPECT_TRUE(full.contains("<b>Suivi &lt;test&gt;</b>"));
    // 1 of 8 is 12.5 %, shown as 12, and 3 of 8 is 37.5 %, shown as 38: halves go to the even
    // neighbour here too.
    EXPECT_TRUE(full.contains("<font size='1'>12 %</font>"));
    EXPECT_TRUE(full.contains("<font size='1'>38 %</font>"));
    EXPECT_TRUE(full.contains("<font size='1'><b>25 %</b></font>"));  // 4 of 16
    // Jean: C = 0, AA = 2 gives 100 %; the total divides 2 by 1 + 2.
    EXPECT_TRUE(full.contains("<font size='1'>100 %</font>"));
    EXPECT_TRUE(full.contains("<font size='1'><b>67 %</b></font>"));
    EXPECT_TRUE(full.contains("<font size='1'><b>1500</b></font>"));
    // Spacers span fifty columns, whatever the salesmen.
    EXPECT_EQ(full.count("<td align='center' colspan='50'><font size='1'>&nbsp;</font></td>"), 4);

    // The last argument chooses between the full page and the short one. The short one has two
    // spacers instead of four and no turnover lines, but it keeps the fairs.
    const QString court = PageRatios("T", "p", "d", c, false);
    EXPECT_EQ(court.count("colspan='50'"), 2);
    EXPECT_FALSE(court.contains("CA TTC"));
    EXPECT_TRUE(court.contains("Foires (F):"));

    // With no salesman the totals column stands alone. The turnover total is then a real 0, while
    // the average per sale is blank because there is no sale to divide by.
    const QString vide = PageRatios("T", "p", "d", {}, true);
    EXPECT_EQ(vide.count("colspan='50'"), 4);
    EXPECT_TRUE(vide.contains("<font size='1'>Commerciaux</font></td>\r\n<td width='5%' align='center'><font "
                              "size='1'><b>TOTAUX</b>"));
    EXPECT_TRUE(vide.contains("CA TTC:</font></td>\r\n<td align='center'><font size='1'><b>0</b>"));
    EXPECT_TRUE(vide.contains("CA TTC moyen par vente:</font></td>\r\n<td align='center'>&nbsp;</td>"));
}

TEST(RatiosAnaCom, TheCancellationTotalIsBlankOnlyWithoutAnyNetOrCancelledSale) {
    // ΣC = 0 and ΣAA = 2 shown through a salesman with created customers.
    const QString page = PageRatios("T", "p", "d", {{"Jean", 1, 0, 0, 2}}, true);
    const qsizetype i = page.indexOf("Taux d'annulation");
    ASSERT_GE(i, 0);
    // The text is cut at line ends from the label on: piece 1 is Jean's cell and piece 2 is the
    // total's.
    EXPECT_EQ(page.mid(i).section("\r\n", 1, 2),
              "<td align='center'><font size='1'>100 %</font></td>\r\n<td align='center'><font size='1'><b>100 %</b></font></td>");
}

} // namespace

#include "charts/calcul/TableauGraphique.h"
#include "tests/support/TestSupport.h"

#include <QFile>

namespace {

TEST(RatiosAnaCom, TheShortReportFileMatchesItsGoldenCopy) {
    DossierTemporaire dossier;
    const QString chemin = dossier.Local() + "/ratios.htm";
    // The accent in the name makes the encoding of the written file part of the comparison.
    CommercialRatios aurelie{QString::fromUtf8("Aurélie"), 8, 3, 1, 0, 900, 0, 1};
    // The period covers twelve months from 01/26, and the final false asks for the short page.
    ASSERT_TRUE(EcritTableau(chemin, PageRatios("Suivi commercial", LegendePeriode({1, 26, 12}), "27/12/26",
                                                {aurelie}, false)));
    QFile lu(chemin), attendu(QV_SOURCE_DIR "/tests/charts/calcul/ratios.htm");
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    // Raw bytes are compared, so a changed space or line end in the page fails the test until the
    // golden file follows.
    EXPECT_EQ(lu.readAll(), attendu.readAll());
}

} // namespace
