// One chart computation: the grid of values, the ranking, the labels and figures, and the
// rows behind a point.
#include "charts/calcul/CalculGraphique.h"

#include "tests/charts/calcul/ReglagesEssai.h"

#include <gtest/gtest.h>

namespace {


// Builds a period of twelve months from January 2024; only the scale varies between tests. The
// scale goes through fromUtf8 because "Année" has an accent.
PeriodeGraphique Annee24(const char* echelle = "Mois") {
    PeriodeGraphique p;
    p.mois = 1;
    p.annee = 24;
    p.amplitude = 12;
    p.echelle = QString::fromUtf8(echelle);
    return p;
}

// Cells are date, amount and category. The position of each row matters, since the double-click
// test expects the text of a given row back.
const QStringList Lignes = {
    "10/01/24\t100\tA", "10/02/24\t-30\tB", "10/02/24\t50\tD", "10/04/24\t50\tD", "10/05/24\t7\tA",
};

TEST(CalculGraphique, CategoriesRankByTotalWithZeroTotalsLeftOutOfTheSeries) {
    // A 107, D 100, C nothing, B -30.
    const QStringList categories = {"C", "A", "B", "D"};
    const auto c = Calcule(RemplitPeriodes(Lignes, Reglages()), categories, Annee24());
    // The values are positions in the categories list: A is 1, D is 3, C is 0 and B is 2. C's zero
    // total ranks above B's -30, and only then is it dropped from Series.
    EXPECT_EQ(c.OrdreCateg, QList<int>({1, 3, 0, 2}));
    EXPECT_EQ(c.Series, QList<int>({1, 3, 2}));
    EXPECT_EQ(c.nb_categ_non_nulles, 3);
    // 107 + 100 - 30: negative amounts lower the total.
    EXPECT_DOUBLE_EQ(c.total, 177);
    EXPECT_EQ(c.nb_valeurs, 5);
    EXPECT_DOUBLE_EQ(c.ValeurLigne(1, 3), 50);
    // Category -1 means the whole row: February holds D's 50 and B's -30, hence 20. The line above
    // reads D alone.
    EXPECT_DOUBLE_EQ(c.ValeurLigne(1, -1), 20);
    EXPECT_EQ(c.EtiquetteSerie(2), "B: -30");

    const auto egaux = Calcule(RemplitPeriodes({"01/01/24\t5\tX", "01/01/24\t5\tY"}, Reglages()), {"Y", "X"}, Annee24());
    // With equal totals the order of the categories list is kept, Y before X, although X comes
    // first in the rows.
    EXPECT_EQ(egaux.OrdreCateg, QList<int>({0, 1}));
}

TEST(CalculGraphique, ADoubleClickListsTheRowsOfTheClickedSeries) {
    const QStringList categories = {"C", "A", "B", "D"};
    const auto c = Calcule(RemplitPeriodes(Lignes, Reglages()), categories, Annee24());
    // Series 2 is B (negative total), although C, with a zero total, ranks before it.
    EXPECT_EQ(c.LignesDuPoint(2, 1, Lignes), Lignes.at(1) + "\r\n");
    EXPECT_EQ(c.LignesDuPoint(0, 0, Lignes), Lignes.at(0) + "\r\n");
    // There are three series, 0 to 2, so series 3 has no rows and gives an empty text.
    EXPECT_EQ(c.LignesDuPoint(3, 0, Lignes), "");
    // A quarter lists its three months in order.
    const auto t = Calcule(RemplitPeriodes(Lignes, Reglages()), categories, Annee24("Trimestre"));
    // Series 1 is D. Its February row belongs to the first quarter and its April row to the
    // second, so each point lists only its own row.
    EXPECT_EQ(t.LignesDuPoint(1, 0, Lignes), Lignes.at(2) + "\r\n");
    EXPECT_EQ(t.LignesDuPoint(1, 1, Lignes), Lignes.at(3) + "\r\n");
}

TEST(CalculGraphique, RowLabelsFollowTheScale) {
    const struct {
        const char* echelle;
        int lignes;
        const char* premiere;
        const char* derniere;
        const char* moyenne;
    } cas[] = {
        {"Mois", 12, "Jan24", "Déc24", "Moy.mensuelle:"},
        {"Trimestre", 4, "T1-24", "T4-24", "Moy.trimestrielle:"},
        {"Semestre", 2, "B1-24", "B2-24", "Moy.semestrielle:"},
        {"Année", 1, "24", "24", "Moy.annuelle:"},
    };
    for (const auto& k : cas) {
        const auto p = Annee24(k.echelle);
        // No month and no category are given: the labels and the number of rows come from the
        // period alone, 12 months making 12, 4, 2 or 1 rows.
        const auto c = Calcule(ListeMoisGraphique(), {}, p);
        ASSERT_EQ(c.NbLignes(), k.lignes) << k.echelle;
        EXPECT_EQ(c.EtiquetteLigne(0, p), QString::fromUtf8(k.premiere)) << k.echelle;
        EXPECT_EQ(c.EtiquetteLigne(k.lignes - 1, p), QString::fromUtf8(k.derniere)) << k.echelle;
        EXPECT_EQ(LibelleMoyenneEchelle(p), QString::fromUtf8(k.moyenne)) << k.echelle;
        EXPECT_EQ(c.PeriodeAffichee(p), QString::fromUtf8("de 01/24 à 12/24"));
    }
    PeriodeGraphique s;
    s.par_mois = false;
    s.semaine = 52;
    s.an_semaine = 24;
    // A number of weeks of 0 still gives one row, and the period text says 1 week.
    s.nb_semaines = 0;
    const auto c = Calcule(ListeMoisGraphique(), {}, s);
    EXPECT_EQ(c.N, 1);
    EXPECT_EQ(c.EtiquetteLigne(0, s), "52");
    EXPECT_EQ(c.PeriodeAffichee(s), QString::fromUtf8("Semaine 52 année 24 sur 1 semaine(s)"));
}

TEST(CalculGraphique, FiguresDropDecimalsThatAreAllZero) {
    // The figure groups thousands with a no-break space, while the point text has no separator at
    // all.
    const QChar nb(0x00A0);
    const struct {
        double v;
        bool trois;
        QString figure;
        QString point;
    } cas[] = {
        {1250, false, "1" + QString(nb) + "250", "1250"},
        {1250.5, false, "1" + QString(nb) + "250,50", "1250,50"},
        {1250.5, true, "1" + QString(nb) + "250,500", "1250,500"},
        {0, false, "0", "0"},
        {-3.25, false, "-3,25", "-3,25"},
    };
    // Decimals go only when they are all zeros: 1250 stays bare, but 1250.5 is padded to "50", or
    // to "500" when three decimals are asked for.
    for (const auto& c : cas) {
        EXPECT_EQ(FormateFigure(c.v, c.trois), c.figure) << c.v;
        EXPECT_EQ(FormatePoint(c.v, c.trois), c.point) << c.v;
    }
}

} // namespace
