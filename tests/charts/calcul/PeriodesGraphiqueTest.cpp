// Period buckets: which values land in which month or week and category.
#include "charts/calcul/PeriodesGraphique.h"

#include <gtest/gtest.h>

namespace {

// Cells: 1 date, 2 amount, 3 category, 4 zoom, 5 sub-table.
ReglagesPeriodes Reglages(bool montant = true, bool categ = true) {
    // Column indices count from 1. The zoom column is set here, but the tests that filter also
    // give AttrZoom and Zoom.
    ReglagesPeriodes r;
    r.date.indice = 1;
    r.avec_montant = montant;
    r.montant.indice = 2;
    r.avec_categ = categ;
    r.categ.indice = 3;
    r.indice_zoom = 4;
    return r;
}

struct Figure {
    int nb;
    QString lignes;
    double montant;
};

// Gathers the three output arguments of GetValeurPeriode in one value. The number p is a month or
// a week depending on how the periods were filled, and a is a year of two digits.
Figure Lit(const ListeMoisGraphique& m, short p, short a, const QString& categ) {
    Figure f{};
    GetValeurPeriode(m, p, a, categ, f.nb, f.lignes, f.montant);
    return f;
}

TEST(PeriodesGraphique, ValuesLandInTheirMonthAndCategory) {
    // The category "TOUTES" asks for the total over the categories. The expected ranks are row
    // numbers from 1 joined by ":", and a row with two values in the period appears twice, as
    // "1:1".
    const struct {
        const char* nom;
        QStringList lignes;
        bool montant;
        short mois, annee;
        const char* categ;
        int nb;
        const char* rangs;
        double total;
    } cas[] = {
        {"counted without amount", {"12/01/24\t\tA", "13/01/24\t\tA"}, false, 1, 24, "TOUTES", 2, "1:2", 2},
        {"list of dates and amounts", {"12/01/24;15/02/24\t10;20\tA"}, true, 2, 24, "A", 1, "1", 20},
        {"four-digit year falls in no period", {"15/03/2024\t7\tA", "16/03/24\t2\tA"}, true, 3, 24, "TOUTES", 1, "2", 2},
        {"short form", {"5/3/24\t7\tA"}, true, 3, 24, "A", 1, "1", 7},
        {"invalid date counts nowhere", {"31/02/24\t7\tA", "x\t1\tA"}, true, 2, 24, "TOUTES", 0, "", 0},
        {"empty category under ViDe", {"01/04/24\t3\t"}, true, 4, 24, "", 1, "1", 3},
        {"case-blind categories", {"01/04/24\t3\tVente", "02/04/24\t4\tVENTE"}, true, 4, 24, "vente", 2, "1:2", 7},
        {"non-numeric amount counts 0", {"01/05/24\tabc\tA"}, true, 5, 24, "A", 1, "1", 0},
        {"French decimal amount", {"01/05/24\t1,5\tA"}, true, 5, 24, "A", 1, "1", 1.5},
        {"missing category", {"01/05/24\t1\tA"}, true, 5, 24, "B", 0, "", 0},
        {"empty month", {"01/05/24\t1\tA"}, true, 6, 24, "TOUTES", 0, "", 0},
        {"one category serves every date", {"01/07/24;02/07/24\t1;2\tA"}, true, 7, 24, "A", 2, "1:1", 3},
    };
    for (const auto& c : cas) {
        // Without an amount column each date counts 1, so two rows total 2. In a list the dates
        // and amounts pair by position: 15/02/24 takes the 20 of "10;20".
        const auto m = RemplitPeriodes(c.lignes, Reglages(c.montant));
        const Figure f = Lit(m, c.mois, c.annee, c.categ);
        EXPECT_EQ(f.nb, c.nb) << c.nom;
        EXPECT_EQ(f.lignes, c.rangs) << c.nom;
        EXPECT_DOUBLE_EQ(f.montant, c.total) << c.nom;
    }
}

TEST(PeriodesGraphique, RowsWhoseDateFallsInNoPeriodAreCounted) {
    const struct {
        const char* nom;
        QStringList lignes;
        int sans_periode;
    } cas[] = {
        {"two-digit years", {"12/01/24\t1\tA", "5/3/24\t1\tA"}, 0},
        {"four-digit year", {"15/03/2024\t1\tA", "12/01/24\t1\tA"}, 1},
        {"empty and invalid dates", {"\t1\tA", "31/02/24\t1\tA", "x\t1\tA"}, 3},
        {"one bad date of a list counts its row once", {"12/01/24;15/02/2024;x\t1;2;3\tA"}, 1},
        {"a row the zoom leaves out is not counted", {"15/03/2024\t1\tA\tautre"}, 0},
    };
    for (const auto& c : cas) {
        // The zoom is active in each case, but only the last one asks for a precise value. Its row
        // holds "autre", so it is left out before its date can be counted as bad.
        ReglagesPeriodes r = Reglages();
        r.AttrZoom = "Zoom";
        r.Zoom = c.nom == QString("a row the zoom leaves out is not counted") ? "choisi" : ZoomTous;
        // Starting from -1 shows that the function writes the count itself, even when it is 0.
        int n = -1;
        RemplitPeriodes(c.lignes, r, &n);
        EXPECT_EQ(n, c.sans_periode) << c.nom;
    }
    // With nothing left out the text is empty, so there is nothing to display.
    EXPECT_EQ(TexteSansPeriode(0), "");
    EXPECT_EQ(TexteSansPeriode(1), QString::fromUtf8("1 ligne sans période"));
    EXPECT_EQ(TexteSansPeriode(3), QString::fromUtf8("3 lignes sans période"));
}

TEST(PeriodesGraphique, WeeksStartOnMondayWithWeekOneHoldingTheFirstOfJanuary) {
    auto r = Reglages();
    // From here the first number given to Lit is a week and not a month.
    r.par_mois = false;
    // 2024-01-01 is a Monday, so 30 and 31 December 2024 fall in week 53.
    const auto m = RemplitPeriodes({"01/01/24\t1\tA", "07/01/24\t2\tA", "08/01/24\t4\tA", "31/12/24\t8\tA"}, r);
    // 1 January is the Monday and 7 January the Sunday of week 1, so 1 + 2 = 3; the 8th opens week
    // 2.
    EXPECT_DOUBLE_EQ(Lit(m, 1, 24, "TOUTES").montant, 3);
    EXPECT_DOUBLE_EQ(Lit(m, 2, 24, "TOUTES").montant, 4);
    // This differs from ISO 8601 numbering, where 31 December 2024 belongs to week 1 of 2025.
    EXPECT_DOUBLE_EQ(Lit(m, 53, 24, "TOUTES").montant, 8);
}

TEST(PeriodesGraphique, TheZoomKeepsOnlyRowsOfTheExactValue) {
    auto r = Reglages();
    r.AttrZoom = "CLIENT";
    const QStringList lignes = {"01/01/24\t1\tA\tDupont", "02/01/24\t2\tA\tdupont", "03/01/24\t4\tA\tMartin"};
    r.Zoom = "Dupont";
    // Unlike categories, the zoom value is compared with its case: "dupont" is another client, so
    // only the first row's 1 remains.
    EXPECT_DOUBLE_EQ(Lit(RemplitPeriodes(lignes, r), 1, 24, "TOUTES").montant, 1);
    r.Zoom = ZoomTous;
    EXPECT_DOUBLE_EQ(Lit(RemplitPeriodes(lignes, r), 1, 24, "TOUTES").montant, 7);
}

TEST(PeriodesGraphique, SubTableColumnsGiveOneValuePerSubRow) {
    const QChar s(0x00A4);
    // Each "~" is replaced by the cell separator, and "|" separates the rows. The row marked
    // SsToTaUx is a sub-total; counting it would add a value that belongs to no detail row.
    const QString tablo = QString("Date~Montant~Type|SsToTaUx~~|01/02/24~5~X|03/03/24~<B>6</B>~Y").replace('~', s);
    const struct {
        const char* nom;
        QString texte;
        const char* colonne;
        const char* attendu;
    } cas[] = {
        {"sub-total row skipped, style removed", tablo, "Montant", "5|6"},
        {"missing column", tablo, "Prix", ""},
        {"column name is case-sensitive", tablo, "montant", ""},
        {"header only", "Date", "Date", ""},
        {"empty", "", "Date", ""},
    };
    // The values of the column come back joined by "|". An unknown column, a header alone and an
    // empty text all give an empty result.
    for (const auto& c : cas) EXPECT_EQ(GetValeursTablo(c.texte, c.colonne), c.attendu) << c.nom;

    // Dates and amounts both in the sub-table; one date for several amounts is repeated.
    ReglagesPeriodes r = Reglages(true, true);
    // The three settings are the cell's index, whether it holds a sub-table, and the column to
    // read in it.
    r.date = {5, true, "Date"};
    r.montant = {5, true, "Montant"};
    r.categ = {5, true, "Type"};
    // Four tabs leave cells 1 to 4 empty and put the sub-table in cell 5.
    const auto m = RemplitPeriodes({"\t\t\t\t" + tablo}, r);
    EXPECT_DOUBLE_EQ(Lit(m, 2, 24, "X").montant, 5);
    EXPECT_DOUBLE_EQ(Lit(m, 3, 24, "Y").montant, 6);
    // The date now comes from plain cell 1 while amounts and categories stay in the sub-table. The
    // single date serves both amounts, 5 + 6 = 11, and the row is noted once per amount.
    r.date = {1, false, ""};
    const auto un = RemplitPeriodes({"10/04/24\t\t\t\t" + tablo}, r);
    EXPECT_DOUBLE_EQ(Lit(un, 4, 24, "TOUTES").montant, 11);
    EXPECT_EQ(Lit(un, 4, 24, "TOUTES").lignes, "1:1");
}

TEST(PeriodesGraphique, DistinctCategoriesKeepTheFirstTextSeen) {
    // A cell may list several categories separated by ";". VENTE repeats Vente in another case,
    // the empty category is kept once, and the row without a third cell adds nothing new.
    const auto trouvees =
        GetListeCategories({"\t\tVente", "\t\tVENTE;Achat", "\t\t", "\t\t", "court"}, Reglages());
    EXPECT_EQ(trouvees, QStringList({"Vente", "Achat", ""}));
    QStringList liste = {"Achat", "Autre"};
    AjouteCategoriesManquantes(liste, trouvees);
    // Missing categories are added at the end in the order found; the existing ones keep their
    // places and the list is not sorted again.
    EXPECT_EQ(liste, QStringList({"Achat", "Autre", "Vente", ""}));
}

} // namespace
