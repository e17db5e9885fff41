// "ParamsCompta.dat": what is read from it, the defaults, and the ten lines written.
#include "business/compta/ParamsCompta.h"
#include "core/Disque.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Reads and writes the accounting settings file in a temporary folder and compares the fields of
// ParamsCompta with what the file holds. LitTexte() writes a given text to the settings path,
// loads it into a new ParamsCompta and returns that, the folder being needed for the length of the
// call alone. The round trip test goes the other way, from a filled structure to the exact text
// and back.
ParamsCompta LitTexte(const QString& texte) {
    DossierTemporaire d;
    const QString chemin = ParamsComptaFichier::Chemin(d.Programme());
    EXPECT_TRUE(Disque::EcritTexte(chemin, texte));
    ParamsCompta p;
    ParamsComptaFichier::Lit(chemin, p);
    return p;
}

TEST(ParamsCompta, NoFileGivesTheDefaults) {
    DossierTemporaire d;
    ParamsCompta p;
    // Nothing has been written at this path, so the values must come from the defaults and not
    // from the file.
    ParamsComptaFichier::Lit(ParamsComptaFichier::Chemin(d.Programme()), p);
    EXPECT_EQ(p.FormatExport, "EBP");
    EXPECT_EQ(QStringList({p.CodeVentes, p.CodeAchats, p.CodeBanque}), QStringList({"VE", "AC", "BA"}));
    EXPECT_EQ(QStringList({p.LgCptesPrinc, p.LgCptesTiers, p.Cpte512}), QStringList({"7", "10", ""}));
    EXPECT_EQ(QStringList({p.CpteTVA196C, p.CpteTVA55C, p.CpteTVA70C, p.CpteTVAD, p.CpteProduit0, p.CpteProduit1,
                           p.CpteImput}),
              QStringList({"4457100", "4457100", "4457100", "4456600", "7060000", "7070000", "4710000"}));
    EXPECT_TRUE(p.ExportVentes && p.ExportAchats && p.ExportBanque);
    EXPECT_FALSE(p.Export1FichierParJournal || p.ExportOpComptables);
}

TEST(ParamsCompta, ReadsShortAndOddLines) {
    // An empty journal code keeps its default, and so does a third VAT account that is not given.
    // A key in lower case is ignored, a repeated key takes its last value, and flags missing at
    // the end of EXPORT_DEFAUT are off.
    const ParamsCompta p = LitTexte("CODES_JOURNAUX\t\tAC2\tBA2\r\nCPTES_TVA_C\t445711\t445712\r\n"
                                    "codes_journaux\tX\tY\tZ\r\nCPTE_512\r\nEXPORT_DEFAUT\t0\t1\t1\r\n"
                                    "FORMAT_EXPORT\t\r\nLG_CPTES_TIERS\t9\r\nLG_CPTES_TIERS\t12");
    EXPECT_EQ(QStringList({p.CodeVentes, p.CodeAchats, p.CodeBanque}), QStringList({"VE", "AC2", "BA2"}));
    EXPECT_EQ(QStringList({p.CpteTVA196C, p.CpteTVA55C, p.CpteTVA70C}), QStringList({"445711", "445712", "4457100"}));
    // Unlike an empty journal code, an empty format is kept as read and does not return to EBP.
    EXPECT_EQ(p.FormatExport, "");
    EXPECT_EQ(p.LgCptesTiers, "12");
    EXPECT_FALSE(p.ExportVentes);
    EXPECT_TRUE(p.ExportAchats && p.ExportBanque);
    EXPECT_FALSE(p.Export1FichierParJournal || p.ExportOpComptables);
}

TEST(ParamsCompta, WritesTenLinesInTheirOrderAndReadsThemBack) {
    ParamsCompta p;
    ParamsComptaFichier::AppliqueDefauts(p);
    p.FormatExport = "CEGID";
    p.Cpte512 = "01";
    // Differs from its default so that the fourth flag of EXPORT_DEFAUT is seen to be written and
    // read; the fifth is ExportOpComptables.
    p.Export1FichierParJournal = true;
    DossierTemporaire d;
    const QString chemin = ParamsComptaFichier::Chemin(d.Programme());
    ASSERT_TRUE(ParamsComptaFichier::Ecrit(chemin, p));
    const QString texte = Disque::LitTexte(chemin).value_or(QString());
    EXPECT_EQ(texte, "CODES_JOURNAUX\tVE\tAC\tBA\r\nCPTES_TVA_C\t4457100\t4457100\t4457100\r\nCPTES_TVA_D\t4456600\r\n"
                     "CPTE_512\t01\r\nCPTES_PRODUITS\t7060000\t7070000\r\nCPTES_IMPUT\t4710000\r\n"
                     "LG_CPTES_PRINCIPAUX\t7\r\nLG_CPTES_TIERS\t10\r\nFORMAT_EXPORT\tCEGID\r\n"
                     "EXPORT_DEFAUT\t1\t1\t1\t1\t0\r\n");
    ParamsCompta relu;
    ParamsComptaFichier::Lit(chemin, relu);
    EXPECT_EQ(relu, p);
    EXPECT_TRUE(ParamsComptaFichier::ChampInvalide(p).isEmpty());
    // TAB parts the values of a line, so this account would be read back as 47. ChampInvalide()
    // returns the label of the field at fault, and an empty text when the settings can be saved.
    p.CpteImput = "47\t10";
    EXPECT_EQ(ParamsComptaFichier::ChampInvalide(p), QString::fromUtf8("Achats: Compte imputation par défaut"));
}

} // namespace
