// The two HTML tables, and the demo's treasury read from its own files.
#include "business/tresorerie/PagesTresorerie.h"

#include "business/tresorerie/ChiffresTresorerie.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "tests/support/DemoChargee.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The width is 100 / (months + 2) as a whole percentage, never below 5: 3 months give 100 / 5 = 20
// and 4 give 16.7, hence 17. The exact half at 6 months, 12.5, goes down to 12. At 48 months the
// quotient would be 2, so the lower limit applies.
TEST(PagesTresorerie, ColumnWidthsAndMonthLabels) {
    const std::pair<int, int> largeurs[] = {{1, 33}, {2, 25}, {3, 20}, {4, 17}, {5, 14}, {6, 12}, {7, 11}, {8, 10},
                                            {9, 9},  {10, 8}, {11, 8}, {12, 7}, {13, 7}, {14, 6}, {16, 6}, {17, 5},
                                            {48, 5}, {120, 5}};
    for (const auto& [mois, largeur] : largeurs) EXPECT_EQ(PagesTresorerie::LargeurColonne(mois), largeur) << mois;
    const PeriodeTresorerie p{11, 24, 3};
    // Months are numbered from 1 here, unlike the 0-based month places of the figures. The third
    // month after a November start is in the next year, and year 99 is followed by 00.
    EXPECT_EQ(PagesTresorerie::LibelleMois(p, 1), "Nov24");
    EXPECT_EQ(PagesTresorerie::LibelleMois(p, 2), QString::fromUtf8("Déc24"));
    EXPECT_EQ(PagesTresorerie::LibelleMois(p, 3), "Jan25");
    EXPECT_EQ(PagesTresorerie::LibelleMois({12, 99, 2}, 2), "Jan00");
    EXPECT_EQ(PagesTresorerie::TextePeriode(p), QString::fromUtf8("de 11/24 à 01/25"));
}

TEST(PagesTresorerie, TwelveMonthsAndThreeDecimals) {
    ChiffresTresorerie c;
    c.Recettes.Dates = {"10/02/24"};
    c.Recettes.Montants = {"1234,5"};
    c.Recettes.Libelles = c.Recettes.Pieces = {""};
    c.Calcule({1, 24, 12}, 3, false);
    const QStringList lignes = PagesTresorerie::Texte(c, PagesTresorerie::Page::Balance).split("\r\n");
    // Twelve months and two further columns make 14 cells at 100 / 14, about 7%.
    EXPECT_EQ(lignes.filter("<td width='7%'").size(), 14);
    // The thousands separator is a non-breaking space, so an amount cannot be split over two lines
    // in its cell.
    EXPECT_TRUE(lignes.contains("<td align=right><font face='Times New Roman' size='2'>1\u00a0234,500</font></td>"));
    EXPECT_EQ(lignes.last(), "");
}

// The folder "absent" does not exist, and Ecrit does not create it: it returns false and shows one
// message naming the full path.
TEST(PagesTresorerie, AFileThatCannotBeWrittenIsNamed) {
    DossierTemporaire d;
    const QString chemin = d.Programme() + "\\absent\\balance.htm";
    EXPECT_FALSE(PagesTresorerie::Ecrit(chemin, "x"));
    // Checked with ASSERT because Dernier() below needs at least one recorded call.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, QString::fromUtf8("Impossible d'écrire le fichier ") + chemin);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}

// Reads the treasury from the demo's tables into c. Charge is called by each test and not by the
// set-up, so that a test can alter tables and descriptions first.
class DemoTresorerie : public DemoChargee {
protected:
    void Charge() {
        // The callback notes the name of each table that is asked to be refreshed, and does
        // nothing else.
        c.ChargeTablesTresorerie(bd, tables, appli->DescTresRecette, appli->DescTresDepense, appli->DescDepots,
                                 appli->DescReleveBanque, [&](ClassTable& t) { rafraichies << t.NomTable; });
    }
    ChiffresTresorerie c;
    QStringList rafraichies;
};

// Returns the bytes of a stored page, opened without text translation so that line endings count
// in the comparison.
QByteArray Golden(const char* nom) {
    QFile f(QStringLiteral(QV_FIXTURES "/tresorerie/") + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Follows the demo from its tables to the two pages: load, compute January to March, check the
// figures, then write each page and compare its bytes with a stored one.
TEST_F(DemoTresorerie, FirstQuarterOf2025) {
    Charge();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
    c.Calcule({1, 25, 3}, 2, true);
    // Paid: 500 + 877,60 - 900 in January, 1000 + 724 in February, -1440 - 60 in March.
    EXPECT_DOUBLE_EQ(c.CumulPaye[31], 477.6);
    EXPECT_DOUBLE_EQ(c.CumulPaye[62], 2201.6);
    EXPECT_DOUBLE_EQ(c.CumulPaye[93], 701.6);
    EXPECT_DOUBLE_EQ(c.CumulRappr[93], 1477.6);
    EXPECT_EQ(c.TotalRecNonRappr, 0);
    EXPECT_EQ(c.TotalDepNonRappr, 1440);
    // The cash lists keep amounts as the text that was read, decimals included.
    EXPECT_EQ(c.PaieRecettes.EspMontants, QStringList{"724,00"});
    EXPECT_EQ(c.ListeReleveDates.size(), 3);
    EXPECT_EQ(c.ListeDepotMontants, QStringList{"500,00"});
    // No demo table is marked as kept in MySQL, so none had to be refreshed.
    EXPECT_TRUE(rafraichies.isEmpty());

    DossierTemporaire sortie;
    for (const auto& [page, nom] : {std::pair{PagesTresorerie::Page::Balance, "balance.htm"},
                                   std::pair{PagesTresorerie::Page::Encaissements, "encaissements.htm"}}) {
        const QString chemin = PagesTresorerie::Chemin(sortie.Programme(), "DEFAUT", page);
        // The folder must be there before Ecrit is called, as it will not make it.
        QDir(sortie.Local()).mkpath("DEFAUT");
        ASSERT_TRUE(PagesTresorerie::Ecrit(chemin, PagesTresorerie::Texte(c, page)));
        EXPECT_EQ(Disque::LitOctets(chemin).value_or(QByteArray()), Golden(nom)) << nom;
    }
}

TEST_F(DemoTresorerie, BadTablesContributeNothing) {
    // A table kept in MySQL is refreshed first; a missing file or field reads nothing; a
    // description naming no table is said once.
    tables.Item("Factures")->TableDansBaseMySql = true;
    // Set together with the flag above; with both, Factures is the one table passed to the refresh
    // callback.
    tables.Item("Factures")->GetMySqlQdAffTable = true;
    QFile::remove(dossier.Local() + "/Donnees/SoldesBanque.txt");
    // The invoiced amounts of the expenses are then not read, but their payments still are: three
    // remain below.
    appli->DescTresDepense->at(0)->AttrTTC = "Absent";
    // The same unknown table is put in two descriptions, deposits and bank statements, to show
    // that its message appears once for the load and not once per description.
    auto fantome = std::make_shared<ClassDescTresorerie>();
    fantome->NomTable = "Fantome";
    appli->DescDepots.Add(fantome);
    appli->DescReleveBanque.Add(fantome);
    // Has to follow all the changes above, since the files and descriptions are read here.
    Charge();
    EXPECT_EQ(rafraichies, QStringList{"Factures"});
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{QString::fromUtf8("La table \"Fantome\" décrite pour la trésorerie n'existe pas !")});
    EXPECT_TRUE(c.Depenses.Dates.isEmpty());
    EXPECT_EQ(c.PaieDepenses.PaieDates.size(), 3);
    EXPECT_TRUE(c.ListeReleveDates.isEmpty());
    // Every invoice of 2024 to 2026 is read.
    EXPECT_EQ(c.Recettes.Dates.size(), 7);
}

} // namespace
