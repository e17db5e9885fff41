// The summary table page.
#include "charts/calcul/TableauGraphique.h"

#include "core/Disque.h"
#include "tests/charts/calcul/ReglagesEssai.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {


// The period starts in January 2024, with the year held in two digits like the dates of the rows.
PeriodeGraphique Mois(short amplitude) {
    PeriodeGraphique p;
    p.mois = 1;
    p.annee = 24;
    p.amplitude = amplitude;
    return p;
}

// Rows are first gathered into periods, then totalled by category, then turned into HTML. The same
// period goes to Calcule and TableauHtml so that the figures and the columns cover the same span;
// the last argument asks for three decimals.
QString Page(const QStringList& lignes, const QStringList& categories, short amplitude = 12, bool trois = false) {
    const auto p = Mois(amplitude);
    return TableauHtml(Calcule(RemplitPeriodes(lignes, Reglages()), categories, p), p, trois);
}

TEST(TableauGraphique, ColumnWidthCountsUnitPeriodsWithAFloorOfFive) {
    // The cases from 1 to 12 fit 100 / (amplitude + 3), rounded: 2 gives 20, 7 gives 10 and 12
    // gives 6.67, so 7. The case of 120 ends on the floor of 5.
    const struct {
        short amplitude;
        const char* largeur;
    } cas[] = {{12, "width='7%'"}, {120, "width='5%'"}, {2, "width='20%'"}, {1, "width='25%'"}, {7, "width='10%'"}};
    for (const auto& c : cas) EXPECT_TRUE(Page({}, {}, c.amplitude).contains(c.largeur)) << c.amplitude;
}

TEST(TableauGraphique, LinesSharesAndBlanks) {
    // The totals are 1 for A, 2 for the empty category and 0 for Z, so the shares of 3 are 33,3
    // and 66,7. Lines follow the totals, not the order of the category list, which has A before
    // the empty one.
    const QString page = Page({"01/01/24\t1\tA", "01/02/24\t2\t", "01/02/24\t0\tZ"}, {"Z", "A", ""});
    // Z has a zero total: no line. The empty category reads "&nbsp;" and ranks first.
    EXPECT_FALSE(page.contains("<b>Z</b>"));
    // The text after the first blank is part of the search so that it finds a category cell
    // followed by a right-aligned figure.
    EXPECT_LT(page.indexOf("<b>&nbsp;</b></font></td>\r\n<td align=right"), page.indexOf("<b>A</b>"));
    EXPECT_TRUE(page.contains("size='2'>33,3</font>"));
    EXPECT_TRUE(page.contains("size='2'>66,7</font>"));
    EXPECT_TRUE(page.contains("size='2'><b>3,00</b>"));
    EXPECT_TRUE(page.contains("size='2'><b>1,00</b>"));
    EXPECT_TRUE(Page({"01/01/24\t1,5\tA"}, {"A"}, 12, true).contains("size='2'><b>1,500</b>"));
    EXPECT_TRUE(page.endsWith("</tr></table>\r\n"));
}

TEST(TableauGraphique, WithoutAnyValueOnlyTheHeaderAndTotalsRemain) {
    const QString page = Page({}, {"A"});
    EXPECT_EQ(page.count("</tr><tr>"), 1);
    // A total without any value reads a bare "0", not "0,00".
    EXPECT_TRUE(page.contains("<b>0</b></font></td>\r\n<td align=right  style="));
    EXPECT_EQ(page.count("<b>&nbsp;</b>"), 13);
}

TEST(TableauGraphique, ANegativeGrandTotalBlanksTheShares) {
    // The grand total is -4 + 1 = -3. Both category lines stay, each with a blank share cell; the
    // long pattern matches that whole cell so that other blanks are not counted.
    const QString page = Page({"01/01/24\t-4\tA", "01/01/24\t1\tB"}, {"A", "B"});
    EXPECT_EQ(page.count("bgcolor=#EEEEEE  style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid "
                         "#C0C0C0'><font face='Times New Roman' size='2'>&nbsp;</font></td>"),
              2);
}

TEST(TableauGraphique, CategoryTextsAreEscaped) {
    // The raw text is used to match the row to its category; escaping applies to the page alone.
    const QString page = Page({"01/01/24\t1\t<script>&"}, {"<script>&"});
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_TRUE(page.contains("&lt;script&gt;&amp;"));
}

TEST(TableauGraphique, TheFileMatchesItsGoldenCopy) {
    DossierTemporaire dossier;
    const QString chemin = dossier.Local() + "/tableau.htm";
    // The file exists beforehand with other text, so the comparison below also fails if
    // EcritTableau appends to it.
    ASSERT_TRUE(Disque::EcritTexte(chemin, "ancien contenu plus long que la page"));
    const auto p = Mois(2);
    const QString page =
        TableauHtml(Calcule(RemplitPeriodes({"01/01/24\t10\tPayé", "01/02/24\t2,5\tImpayé"}, Reglages()),
                            {QString::fromUtf8("Payé"), QString::fromUtf8("Impayé")}, p),
                    p, false);
    ASSERT_TRUE(EcritTableau(chemin, page));
    QFile lu(chemin), attendu(QV_SOURCE_DIR "/tests/charts/calcul/tableau.htm");
    // Neither file is opened in text mode, so the comparison covers every byte, line endings
    // included.
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    EXPECT_EQ(lu.readAll(), attendu.readAll());
}

} // namespace
