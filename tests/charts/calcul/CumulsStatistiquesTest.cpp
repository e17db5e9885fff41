// The statistics figures: reading the table files, buckets, filters, colours, the page.
#include "charts/calcul/CumulsStatistiques.h"

#include "core/modele/ClassStatistique.h"

#include <gtest/gtest.h>

namespace {

ClassStatistique Stat(const QString& desc) {
    ClassStatistique s;
    s.Titre = "Ventes";
    s.Initialisation(desc);
    return s;
}

// Each row carries one case: two spellings of a client, a non-numeric amount with no client, the
// year 99, a month 00, a sub-table in the last cell and a year with its century. In the sub-table
// "|" separates rows and "¤" separates cells.
const QString Fichier = QString::fromUtf8(
    "EnTeTe:ClE_InTeRnE\tDATE\tMONTANT\tCLIENT\tLIGNES\r\n"
    "0000001\t15/03/24\t10\tDupont\t\r\n"
    "0000002\t5/3/24\t5\tdupont\t\r\n"
    "0000003\t01/04/26\tabc\t\t\r\n"
    "0000004\t31/12/99\t7\tMartin\t\r\n"
    "0000005\t01/00/24\t7\tMartin\t\r\n"
    "0000006\t02/02/25\t1\tMartin\tEnTeTe:Date¤Qte|03/05/25¤2|04/06/25¤3\r\n"
    "0000007\t15/03/2024\t100\tDupont\t\r\n");

TEST(CumulsStatistiques, RowsFallInTheirMonthUnlessTheirDateNamesNone) {
    const auto s = Stat("COMPARE_ANNEES:3:CLIENT::Factures;DATE;MONTANT");
    CumulsStatistiques c;
    ASSERT_TRUE(ChargeUneTable(c, s, *s.ListeTables.at(0), Fichier, false));
    // Rows 1 and 2 give 10 + 5. The 100 dated 15/03/2024 is absent from the sum, though it names
    // the same month.
    EXPECT_DOUBLE_EQ(c.Somme(2024, 3, 1, false, FiltreTous, FiltreTous), 15);
    // Values differing by case share the first one's cell.
    EXPECT_DOUBLE_EQ(c.Somme(2024, 3, 1, false, "Dupont", FiltreTous), 15);
    // Rows are grouped without regard to case, but Somme looks a value up by its exact text: the
    // cell is stored as "Dupont", so "dupont" finds nothing.
    EXPECT_DOUBLE_EQ(c.Somme(2024, 3, 1, false, "dupont", FiltreTous), 0);
    // A non-numeric quantity counts 0, an empty filter value "Vide"; 2026 is kept.
    EXPECT_DOUBLE_EQ(c.Somme(2026, 4, 1, false, FiltreVide, FiltreTous), 0);
    // The row dated 31/12/99 is not counted as without period, and yet the last year stays 2026,
    // so 99 is not read as 2099.
    EXPECT_EQ(c.DerniereAnnee(), 2026);
    // The list does not follow the rows: the empty client comes before the first Martin in the
    // file, but "Vide" is last here.
    EXPECT_EQ(c.ValeursFiltre(false), QStringList({"Dupont", "Martin", "Vide"}));
    // The description names no second filter column, so its rows share the single value "Vide".
    EXPECT_EQ(c.ValeursFiltre(true), QStringList({"Vide"}));
    // The third argument is a number of months ending at the given one: 12 months up to December
    // cover the whole of 2024.
    EXPECT_DOUBLE_EQ(c.Somme(2024, 12, 12, false, FiltreTous, FiltreTous), 15);
    // The base year is 2025, but the list goes on to 2026 because the data does.
    EXPECT_EQ(AnneesStatistiques(2025, c).last(), "2026");
    EXPECT_EQ(AnneesStatistiques(2030, c).size(), 31);
    // A month 00 and a year written with its century (15/03/2024) name no period.
    EXPECT_EQ(c.NbSansPeriode, 2);
}

TEST(CumulsStatistiques, SubTableColumnsAndMissingColumns) {
    const struct {
        const char* desc;
        bool lue;
        int annee, mois, k;
        double somme;
    } cas[] = {
        {"COMPARE_ANNEES:1:::F;LIGNES.Date;LIGNES.Qte", true, 2025, 6, 6, 5},
        {"COMPARE_ANNEES:1:::F;LIGNES.Date;MONTANT", true, 2025, 6, 6, 2},
        {"COMPARE_ANNEES:1:::F;LIGNES.Date;", true, 2025, 6, 6, 2},
        {"COMPARE_ANNEES:1:::F;DATE;LIGNES.Qte", true, 2025, 2, 1, 2},
        {"COMPARE_ANNEES:1:::F;JOUR;", false, 2025, 2, 1, 0},
        {"COMPARE_ANNEES:1:PAYS::F;DATE;", false, 2025, 2, 1, 0},
    };
    // Row 6 is the one that matters here. Sub-table dates with sub-table quantities give 2 + 3 =
    // 5; with the row's own MONTANT of 1, or with no quantity, each of the two dates counts 1. A
    // single main date takes only the first sub-table quantity, 2. A missing date or filter column
    // makes the load return false and leaves the sums at 0.
    for (const auto& k : cas) {
        const auto s = Stat(k.desc);
        CumulsStatistiques c;
        EXPECT_EQ(ChargeUneTable(c, s, *s.ListeTables.at(0), Fichier, false), k.lue) << k.desc;
        EXPECT_DOUBLE_EQ(c.Somme(k.annee, k.mois, k.k, false, FiltreTous, FiltreTous), k.somme) << k.desc;
    }
}

TEST(CumulsStatistiques, ScalesColoursAndLabels) {
    // The step is not a plain division of 254: two series give 126 and not 127, while three give
    // 84 and four give 63.
    const struct {
        int n, pas;
    } couleurs[] = {{1, 254}, {2, 126}, {4, 63}, {3, 84}};
    for (const auto& c : couleurs) EXPECT_EQ(PasCouleurStat(c.n), c.pas) << c.n;
    EXPECT_EQ(EtiquetteBucket("Mois", 12), QString::fromUtf8("Déc"));
    EXPECT_EQ(EtiquetteBucket("Trimestre", 2), "T2");
    EXPECT_EQ(EtiquetteBucket("Semestre", 2), "S2");
    // The yearly scale has a label made of one space, not an empty text.
    EXPECT_EQ(EtiquetteBucket(QString::fromUtf8("Année"), 1), " ");
    // An unknown scale counts one month per bucket.
    EXPECT_EQ(MoisParBucket("autre"), 1);
}

TEST(CumulsStatistiques, ThePageColoursAYearAgainstTheRowAboveAndItsProgressionAgainstItsOwnYearBefore) {
    const auto s = Stat("COMPARE_TABLES:2:::F;DATE;MONTANT:D;DATE;MONTANT:Devis <b>");
    CumulsStatistiques c;
    // The first argument tells the table's own values (false) from those of the compared table
    // (true).
    c.AjouteValeur(false, 2024, 1, 100, FiltreVide, FiltreVide);
    c.AjouteValeur(false, 2025, 1, 150, FiltreVide, FiltreVide);
    c.AjouteValeur(true, 2024, 1, 500, FiltreVide, FiltreVide);
    c.AjouteValeur(true, 2025, 1, 50, FiltreVide, FiltreVide);
    ChoixStatistiques choix;
    choix.debut = 2024;
    choix.fin = 2025;
    choix.echelle = QString::fromUtf8("Année");
    const QString page = PageStatistiques(c, s, choix, "27/12/26");
    // 2025's own cell comes under the compared 500 of 2024: below it (red), though it rises
    // from its own 100; its progression follows the own 100 (+50 %, green).
    EXPECT_TRUE(page.contains("<span style='color:#DD0000;'>150,00</span>")) << page.toStdString();
    EXPECT_FALSE(page.contains("<span style='color:#00BB00;'>150,00</span>"));
    EXPECT_TRUE(page.contains("<b>Progression</b>"));
    // The progression is (150 - 100) / 100, written 50,0.
    EXPECT_TRUE(page.contains("<span style='color:#00BB00;'>\r\n50,0\r\n</span>"));
    // The label of the compared table contains markup and must come out escaped, or it would
    // change the page's layout.
    EXPECT_TRUE(page.contains("Devis &lt;b&gt;"));
    EXPECT_TRUE(page.contains("width='25%'"));
    EXPECT_EQ(page.count("</tr><tr>"), 4);

    choix.echelle = "Mois";
    choix.fin = 2024;
    choix.filtre = "Dupont";
    choix.lib_zoom = "Client";
    const QString un = PageStatistiques(c, s, choix, "d");
    EXPECT_TRUE(un.contains(" - Client : Dupont"));
    EXPECT_TRUE(un.contains("width='7%'"));
    // The values were added under the empty filter value, so with the filter "Dupont" the 100 of
    // 2024 must not show.
    EXPECT_FALSE(un.contains("100,00</font>"));
}

} // namespace

#include "charts/calcul/TableauGraphique.h"
#include "tests/support/TestSupport.h"

#include <QFile>

namespace {

TEST(CumulsStatistiques, TheReportFileMatchesItsGoldenCopy) {
    const auto s = Stat("COMPARE_ANNEES:2:CLIENT::Factures;DATE;MONTANT");
    // The title is changed on a copy because the first object is const.
    ClassStatistique stat = s;
    stat.Titre = "Ventes HT";
    CumulsStatistiques c;
    c.AjouteValeur(false, 2024, 5, 1000, QString::fromUtf8("Dupré"), FiltreVide);
    c.AjouteValeur(false, 2025, 6, 1250, QString::fromUtf8("Dupré"), FiltreVide);
    // Martin's 99 shares the month of Dupré's 1250; it would alter the file if the filter let it
    // through.
    c.AjouteValeur(false, 2025, 6, 99, "Martin", FiltreVide);
    ChoixStatistiques choix;
    choix.debut = 2024;
    choix.fin = 2025;
    choix.echelle = QString::fromUtf8("Année");
    choix.filtre = QString::fromUtf8("Dupré");
    choix.lib_zoom = "Client";
    DossierTemporaire dossier;
    const QString chemin = dossier.Local() + "/statistiques.htm";
    // The date is passed as text, so the page does not depend on the day of the run.
    ASSERT_TRUE(EcritTableau(chemin, PageStatistiques(c, stat, choix, "27/12/26")));
    QFile lu(chemin), attendu(QV_SOURCE_DIR "/tests/charts/calcul/statistiques.htm");
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    // The comparison is made on raw bytes, so encoding and line ends count too. A deliberate
    // change to the page needs the golden file updated with it.
    EXPECT_EQ(lu.readAll(), attendu.readAll());
}

} // namespace
