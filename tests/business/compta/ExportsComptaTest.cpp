// The three exports on small tables of their own: the layouts of every format, the files
// read back by Python's csv module, the errors that leave no file.
#include "business/compta/ExportCompta.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "tests/business/compta/RelectureCompta.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Writes six small tables to a temporary folder, runs the exports of entries, tiers and general
// accounts on them, and reads the resulting files back. The fixture's SetUp() puts the tables, the
// default settings and a first quarter 2025 period in place; a test then changes settings or
// rewrites a table before it exports. Results are judged by the returned IssueCompta, by Erreurs
// and by the text on disk, "<absent>" standing for a file that was not written.
const QString CRLF = "\r\n";

QString Table(const QStringList& lignes) { return lignes.join(CRLF); }

// The first invoice balances as 100 + 20 = 120 and has two payments inside the period. The second
// has a space in its total, no payment, and an article table without a Compte column, so its
// product account has to come from PF.
const QString Factures = Table({
    QString::fromUtf8("EnTeTe:ClE_InTeRnE\tNoDocument\tDate\tNomPrenom\tNoClient\tTotalTTC\tRemise\tTVA196\tTVA20\tTVA55\t"
                      "Echeance\tArticles\tListePaiements"),
    QString::fromUtf8("0000001\t101\t05/01/25\tDupré\tDUPRE\t120,00\t0\t0\t20,00\t0\t05/02/25\tEnTeTe:ClE_InTeRnE¤"
                      "MontantHT¤PF¤Compte¤TxTVA¤MontantTVA|0000002¤100,00¤0¤706-Prestations de services¤20¤20"
                      "\t10/01/25:70,00:CHEQUE;15/03/25:50,00:VIREMENT"),
    QString::fromUtf8("0000003\t102\t06/02/25\tMartin\tMARTIN\t1 234,50\t0\t0\t0\t0\t\tEnTeTe:ClE_InTeRnE¤MontantHT¤PF¤"
                      "TxTVA¤MontantTVA|0000004¤1234,5¤3¤0¤0\t"),
});
// The first client has an allocated account in ComptA, which wins over Compte and gives 411DUP;
// the second has none and gives 411MARTIN. Their creation dates lie on either side of the period
// start, for the export limited to new tiers.
const QString Clients = Table({
    "EnTeTe:ClE_InTeRnE\tNomPrenom\tCompte\tComptA\tDateCreation\tPrefixe\tAdresse1\tAdresse2\tCP\tVille\tTel\tFax",
    QString::fromUtf8("0000010\tDupré\tDUPRE\tDUP\t01/01/24\tM.\t1 rue\t\t69003\tLyon\t04\t"),
    "0000011\tMartin\tMARTIN\t\t10/01/25\tMme\t2 rue\tBat B\t75001\tParis\t01\t",
});
// The second expense has no CpteImputation, so its 60 - 10 = 50 goes to the default account
// CpteImput. It has no payment either, hence no bank entry.
const QString Depenses = Table({
    "EnTeTe:ClE_InTeRnE\tDateF\tLibPiece\tMontTTC\tMontDTVA\tCpteFournisseur\tCpteImputation\tListePaiements\tNoPiece\t"
    "Echeance",
    "0000020\t10/01/25\tLoyer\t900,00\t150,00\tLOY\t613200\t10/01/25:900,00:VIREMENT\t7\t10/01/25",
    "0000021\t12/01/25\tFournitures\t60,00\t10,00\t606\t\t\t8\t",
});
// The account LOY becomes the tiers 401LOY, while the numeric 606 is exported as a general
// account.
const QString Fournisseurs = Table({
    "EnTeTe:ClE_InTeRnE\tNomPrenom\tCompte\tComptA\tDateCreation\tPrefixe\tAdresse1\tAdresse2\tCP\tVille\tTel\tFax",
    "0000030\tLoyers SA\tLOY\t\t01/01/20\t\t\t\t\t\t\t",
    "0000031\tAchats divers\t606\t\t01/01/20\t\t\t\t\t\t\t",
});
const QString Imputations = Table({"EnTeTe:ClE_InTeRnE\tNoCpte\tLibelle\tDateCreation",
                                   "0000040\t613200\tLocations\t01/01/20", "0000041\t\tDivers\t01/01/20"});
// The negative amount swaps the two sides: 606 is credited and 512 debited, both for 50.
const QString OpCompta = Table({"EnTeTe:ClE_InTeRnE\tDateF\tMontant\tLibPiece\tCpteDebit\tCpteCredit",
                                "0000050\t20/01/25\t-50\tFrais\t606\t512"});

// Fixture shared by the export tests. The exporter finds its tables through the FichierTable
// callback, which captures the fixture; both live equally long because e is a member of it.
class ExportsCompta : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [nom, texte] : {std::pair{"Factures", Factures}, std::pair{"Clients", Clients},
                                         std::pair{"Depenses", Depenses}, std::pair{"Fournisseurs", Fournisseurs},
                                         std::pair{"Imputations", Imputations}, std::pair{"OpCompta", OpCompta}})
            Ecrit(nom, texte);
        e.FichierTable = [this](const QString& nom) { return Chemin(nom + ".txt"); };
        e.DossierAppli = dossier.Programme();
        ParamsComptaFichier::AppliqueDefauts(e.r.params);
        e.r.debut = "01/01/25";
        e.r.fin = "31/03/25";
    }
    // An ASSERT returns from the function that holds it, so a failed write marks the test as
    // failed but does not stop SetUp() from going on.
    void Ecrit(const QString& nom, const QString& texte) const {
        ASSERT_TRUE(Disque::EcritTexte(Chemin(nom + ".txt"), texte));
    }
    QString Chemin(const QString& nom) const { return dossier.Programme() + '\\' + nom; }
    // The marker tells a missing file from an empty one.
    QString Lit(const QString& nom) const { return Disque::LitTexte(Chemin(nom)).value_or("<absent>"); }

    DossierTemporaire dossier;
    ExportCompta e;
    // The lists are given by position: sales, expenses, operations, clients, suppliers,
    // imputations. A swap would still compile.
    TablesCompta tables{{"Factures"}, {"Depenses"}, {"OpCompta"}, {"Clients"}, {"Fournisseurs"}, {"Imputations"}};
};

TEST_F(ExportsCompta, EveryFormatWritesBalancedEntries) {
    // Operations are off by default; without this the files would have 17 lines instead of 19.
    e.r.params.ExportOpComptables = true;
    // The same exporter serves the six formats in turn, so an unchanged count also shows that
    // entries do not pile up from one export to the next.
    for (const QString format : {"EBP", "CIEL", "CEGID", "COALA", "SAGE", ""}) {
        e.r.params.FormatExport = format;
        const QString nom = "ecritures_" + (format.isEmpty() ? QStringLiteral("vide") : format) + ".txt";
        const IssueCompta issue = e.ExporteEcritures(tables, Chemin(nom));
        ASSERT_TRUE(issue.ecrit) << format.toStdString() << issue.message.toStdString();
        EXPECT_EQ(issue.message, QString::fromUtf8("Export des écritures comptables terminé !!"));
        EXPECT_EQ(issue.titre, " ");
        // The 19 lines are 5 for sales, 6 for purchases, 6 for the bank (three payments) and 2 for
        // the operation. Without python3 the reader answers "no python3" and the check fails
        // instead of being skipped.
        EXPECT_TRUE(RelectureCompta::Verifie(Disque::Local(Chemin(nom)), format).startsWith("ok 19"))
            << format.toStdString() << RelectureCompta::Verifie(Disque::Local(Chemin(nom)), format).toStdString();
    }
    // The allocated account of a client is the one of its entries.
    const QStringList ebp = Lit("ecritures_EBP.txt").split(CRLF);
    EXPECT_EQ(ebp.value(0), "Journal\tCompte\tDate\tPiece\tLibelle\tDebit\tCredit\tDevise");
    EXPECT_EQ(ebp.value(1), QString::fromUtf8("VE\t411DUP\t050125\t101\t101 Dupré\t120\t0\tEUR"));
    // The space in "1 234,50" is dropped on reading, and EBP writes the amount without its
    // trailing zero, with a comma; CIEL takes a point.
    EXPECT_TRUE(ebp.contains(QString::fromUtf8("VE\t411MARTIN\t060225\t102\t102 Martin\t1234,5\t0\tEUR")));
    EXPECT_TRUE(Lit("ecritures_CIEL.txt").contains("\t1234.5\t0\tEUR"));
    const QStringList cegid = Lit("ecritures_CEGID.txt").split(CRLF);
    // CEGID keeps the general account and the tiers code in separate columns, the code without its
    // 411 prefix, and writes long dates and two decimals.
    EXPECT_EQ(cegid.value(1), QString::fromUtf8("VE\t4110000\tDUP\t05/01/2025\t05/02/2025\t101\t101 Dupré\t120,00\t0,00\tEUR"));
    EXPECT_TRUE(Lit("ecritures_COALA.txt").startsWith(QString::fromUtf8("05/01/2025\tVE\t411DUP\t101\t101 Dupré\t120,00\t0,00\tE\r\n")));
    EXPECT_TRUE(Lit("ecritures_SAGE.txt").startsWith(QString::fromUtf8("VE\t050125\t4110000\t411DUP\t101 Dupré\tD\t120\r\n")));
    // An empty format falls back on the SAGE layout.
    EXPECT_EQ(Lit("ecritures_vide.txt"), Lit("ecritures_SAGE.txt"));
    // Refunded amounts and the supplier account derived from a number: purchases, bank, operations.
    EXPECT_TRUE(Lit("ecritures_SAGE.txt").contains("AC\t120125\t606\t\tFournitures\tC\t60\r\n"));
    EXPECT_TRUE(Lit("ecritures_SAGE.txt").contains("AC\t120125\t4710000\t\tFournitures\tD\t50\r\n"));
    EXPECT_TRUE(Lit("ecritures_SAGE.txt").contains("BA\t200125\t6060000\t\tFrais\tC\t50\r\nBA\t200125\t5120000\t\tFrais\tD\t50\r\n"));
    // One file per journal, from a name with a journal suffix; no file is named after the journal.
    e.r.params.FormatExport = "EBP";
    e.r.params.Export1FichierParJournal = true;
    e.r.params.ExportAchats = false;
    // The journal suffix is taken off the chosen name first; otherwise the export would add a
    // second one to compta_AC.
    const QString base = ExportCompta::CheminBase(Chemin("compta_AC.txt"), true);
    EXPECT_EQ(base, Chemin("compta.txt"));
    ASSERT_TRUE(e.ExporteEcritures(tables, base).ecrit);
    // The purchases journal is switched off, yet its file is written with the header line alone.
    EXPECT_EQ(Lit("compta_AC.txt"), "Journal\tCompte\tDate\tPiece\tLibelle\tDebit\tCredit\tDevise\r\n");
    EXPECT_TRUE(Lit("compta_VE.txt").contains("\t101\t"));
    EXPECT_FALSE(Lit("compta_VE.txt").contains("\tBA\t"));
    // The piece 10110 is invoice 101 followed by 10 for its first payment.
    EXPECT_TRUE(Lit("compta_BA.txt").contains("BA\t5120000\t100125\t10110\t"));
    EXPECT_EQ(Lit("compta.txt"), "<absent>");
    // The suffix is matched with its case, so _ac is taken as part of the name.
    EXPECT_EQ(ExportCompta::CheminBase(Chemin("compta_ac.txt"), true), Chemin("compta_ac.txt"));
    EXPECT_EQ(ExportCompta::AvecTxt(Chemin("sortie")), Chemin("sortie.txt"));
}

TEST_F(ExportsCompta, AnyErrorLeavesNoFileAndListsThemAll) {
    e.r.params.FormatExport = "CEGID";
    // Without a default account, an expense that has no CpteImputation has nowhere to go and must
    // be refused.
    e.r.params.CpteImput.clear();
    Ecrit("Depenses", Depenses + CRLF + "0000022\t13/01/25\tSans pièce\t10\t0\t606\t\t\tF9\t");
    // This invoice has two faults: a piece that is not a number, and 20 of articles for a total of
    // 10. Under CEGID the piece is reported and the balance is not; the EBP run further down
    // reports the balance.
    Ecrit("Factures", Factures + CRLF +
                          QString::fromUtf8("0000005\tF12\t07/02/25\tX\tX\t10\t0\t0\t0\t0\t\tEnTeTe:ClE_InTeRnE¤MontantHT¤PF¤"
                                            "TxTVA¤MontantTVA|1¤20¤0¤0¤0\t"));
    const IssueCompta issue = e.ExporteEcritures(tables, Chemin("refus.txt"));
    EXPECT_FALSE(issue.ecrit);
    EXPECT_EQ(issue.titre, "Attention");
    EXPECT_EQ(Lit("refus.txt"), "<absent>");
    // Errors come in export order, sales before purchases, and the export goes on after the first
    // one so that the user sees them together.
    EXPECT_EQ(e.Erreurs, (QStringList{
                             QString::fromUtf8("Recette <F12 X> du 07/02/25: ERREUR export CEGID: Le n° de pièce est "
                                               "obligatoire et doit être numérique!!"),
                             QString::fromUtf8("Dépense <Fournitures> du 12/01/25: ERREUR export: Compte imputation absent !"),
                             QString::fromUtf8("Dépense <Sans pièce> du 13/01/25: ERREUR export: Compte imputation absent !"),
                         }));
    EXPECT_TRUE(issue.message.contains(e.Erreurs.join(CRLF)));

    // An unbalanced invoice and a missing column are refused alike.
    e.r.params.FormatExport = "EBP";
    // Gives CpteImput its default back, so that the missing account errors do not return in the
    // second run.
    ParamsComptaFichier::AppliqueDefauts(e.r.params);
    // The header has no piece column and no row follows it: a missing column is refused even when
    // the table is empty.
    Ecrit("Depenses", "EnTeTe:ClE_InTeRnE\tDateF\tLibPiece\tMontTTC\tMontDTVA\tCpteFournisseur\tCpteImputation\tListePaiements");
    EXPECT_FALSE(e.ExporteEcritures(tables, Chemin("refus.txt")).ecrit);
    // The errors of the CEGID run are gone, so the list starts afresh with each export.
    EXPECT_EQ(e.Erreurs, (QStringList{QString::fromUtf8("Recette <F12 X> du 07/02/25: ERREUR: Ecriture non equilibrée !!"),
                                      "Table <Depenses>: ERREUR: Attribut Piece INEXISTANT !!"}));
    EXPECT_EQ(Lit("refus.txt"), "<absent>");
}

TEST_F(ExportsCompta, EntriesThatWouldNotBalanceAsWrittenAreRefused) {
    e.r.params.FormatExport = "CEGID";
    ClassEcritureCompta d, c;
    d.VE_AC_ou_BA = c.VE_AC_ou_BA = "VE";
    d.Piece = c.Piece = "1";
    d.Debit = 10.004;
    c.Credit = 10.006;
    e.ListeEcritures = {d, c};
    // CEGID writes two decimals, so 10.004 becomes 10,00 and 10.006 becomes 10,01. The gap is
    // reported twice, for the piece and for the whole file. The same two entries pass under EBP,
    // so the test depends on the layout.
    EXPECT_EQ(e.VerifieEquilibre("*"), (QStringList{QString::fromUtf8("Pièce <1> du journal VE: débits 10,00, crédits 10,01 !"),
                                                    QString::fromUtf8("Total du fichier: débits 10,00, crédits 10,01 !")}));
    e.r.params.FormatExport = "EBP";
    EXPECT_TRUE(e.VerifieEquilibre("*").isEmpty());
}

TEST_F(ExportsCompta, TiersAndGeneralAccountsInEachLayout) {
    Disque::CreeDossier(Chemin("Formats Export Compta"));
    // The two model files have different contents, which lets the test see which one ends up
    // beside an export.
    ASSERT_TRUE(Disque::EcritTexte(Chemin("Formats Export Compta\\format_tiers_sage.ema"), "sage"));
    ASSERT_TRUE(Disque::EcritTexte(Chemin("Formats Export Compta\\format_cptes_gene_sage.ema"), "gene"));
    e.r.params.FormatExport = "CEGID";
    ASSERT_TRUE(e.ExporteTiers(tables, Chemin("tiers.txt")).ecrit);
    EXPECT_EQ(Lit("tiers.txt").split(CRLF).value(1),
              QString::fromUtf8("4110000\tDUP\tCLI\tDupré\t1 rue\t\t69003\tLyon\t04\tDivers"));
    EXPECT_EQ(Lit("tiers.FAS"), "<absent>");
    e.r.params.FormatExport = "COALA";
    // Tiers are now limited to those created between debut and fin. The first client dates from
    // 2024 and the suppliers from 2020, so one client is left.
    e.r.tous_tiers = false;
    ASSERT_TRUE(e.ExporteTiers(tables, Chemin("tiers.txt")).ecrit);
    // Only the client created in the period; its TAB-free fields keep their place.
    EXPECT_EQ(Lit("tiers.txt"), "411MARTIN\tMartin\t0\t4110000\tMme\t2 rue\tBat B\t75001\tParis\t01\t\r\n");
    // The COALA export leaves the tiers model beside its file, under the same base name with the
    // extension .ema. EBP does so for general accounts but not for tiers.
    EXPECT_EQ(Lit("tiers.ema"), "sage");
    e.r.params.FormatExport = "EBP";
    e.r.tous_tiers = true;
    ASSERT_TRUE(e.ExporteTiers(tables, Chemin("tiers_ebp.txt")).ecrit);
    EXPECT_TRUE(Lit("tiers_ebp.txt").startsWith(QString::fromUtf8("N° Compte\tIntitule\tCivilité\tRaison sociale\tAdresse\t"
                                                                  "Code Postal\tVille\tN° Tél\tN° Fax\r\n411DUP\tDupré\tM.\tDupré\t")));
    EXPECT_TRUE(Lit("tiers_ebp.txt").contains("401LOY\tLoyers SA\t"));
    EXPECT_EQ(Lit("tiers_ebp.ema"), "<absent>");

    ASSERT_TRUE(e.ExporteCptesGene(tables, Chemin("gene.txt")).ecrit);
    // The lines are the supplier whose account is a number, then the imputations. The imputation
    // without a number gets an account built from its label.
    EXPECT_EQ(Lit("gene.txt"), "606\tAchats divers\r\n613200\tLocations\r\n401FDIVERS\tDivers\r\n");
    EXPECT_EQ(Lit("gene.ema"), "gene");
}

TEST_F(ExportsCompta, TwoClientsShortenedToOneAccountStopTheExport) {
    // The tiers account keeps 411 and the end of the code. At 8 characters five are left for the
    // code, so MARTIN and XMARTIN both shrink to ARTIN.
    Ecrit("Clients", Clients + CRLF + "0000012\tMartine\tXMARTIN\t\t10/01/25\t\t\t\t\t\t\t" + CRLF +
                         "0000013\tTab\tTAB\t\t10/01/25\t\tUne\tadresse\t\t\t\t");
    e.r.params.LgCptesTiers = "8";
    EXPECT_FALSE(e.ExporteTiers(tables, Chemin("tiers.txt")).ecrit);
    EXPECT_EQ(e.Erreurs, QStringList{QString::fromUtf8("<Martin> et <Martine> auraient le même compte 411ARTIN : allouez un "
                                                       "compte comptable à l'un d'eux !")});
    EXPECT_EQ(Lit("tiers.txt"), "<absent>");
}

TEST_F(ExportsCompta, AFieldHoldingATabOrALineEndIsWrittenAsABlank) {
    ClassTiers t;
    t.NoCompteCompta = "411A";
    t.Intitule = "Nom\ten\r\ndeux";
    e.ListeTiers = {t};
    e.r.params.FormatExport = "SAGE";
    // Each forbidden character becomes one blank, so the CR LF pair gives two.
    EXPECT_EQ(e.TexteTiers(), "411A\tNom en  deux\t\t\t\t\t\t\t\t\t\r\n");
}

} // namespace

namespace {

TEST_F(ExportsCompta, AFileThatCannotBeWrittenIsNamedInTheMessage) {
    // The folder "absent" does not exist and the export does not create it, which makes the write
    // fail.
    const QString chemin = Chemin("absent\\gene.txt");
    const IssueCompta issue = e.ExporteCptesGene(tables, chemin);
    EXPECT_FALSE(issue.ecrit);
    EXPECT_EQ(issue.message, QString::fromUtf8("Impossible d'écrire le fichier ") + chemin + " !");
    EXPECT_TRUE(issue.fichiers.isEmpty());
}

} // namespace

namespace {

// A row whose date cannot be read (an older file, an import) is named in the end message,
// never left out in silence; a date of another form is read and written as the others. When
// the file cannot be written, the message says so and claims no export.
TEST_F(ExportsCompta, RowsWhoseDateCannotBeReadAreNamedAtTheEnd) {
    const QString article = QString::fromUtf8("\tEnTeTe:ClE_InTeRnE¤MontantHT¤PF¤TxTVA¤MontantTVA|1¤20¤0¤0¤0\t");
    // There is no 31 February, so the first row is set aside. 1/3/2025 is read as 010325, and 1e1
    // counts as the number 10, which gives 100325.
    Ecrit("Factures", Factures + CRLF + "0000005\t103\t31/2/25\tBernard\tMARTIN\t20\t0\t0\t0\t0\t" + article + CRLF +
                          "0000006\t104\t1/3/2025\tLeroy\tMARTIN\t20\t0\t0\t0\t0\t" + article + CRLF +
                          "0000007\t105\t1e1/3/25\tPetit\tMARTIN\t20\t0\t0\t0\t0\t" + article);
    // Rows are counted from the first one after the header: two come from Factures, so this one is
    // the third.
    const QString ecartee =
        QString::fromUtf8("Table <Factures> ligne 3 : Facture <103 Bernard>, date « 31/2/25 »");

    const QString absent = Chemin("absent\\ecritures.txt");
    const IssueCompta echec = e.ExporteEcritures(tables, absent);
    EXPECT_FALSE(echec.ecrit);
    // The message is compared whole, so the list of rows set aside must not follow a failed write.
    EXPECT_EQ(echec.message, QString::fromUtf8("Impossible d'écrire le fichier ") + absent + " !");

    const IssueCompta issue = e.ExporteEcritures(tables, Chemin("ecritures.txt"));
    ASSERT_TRUE(issue.ecrit) << issue.message.toStdString();
    // A single name after two exports shows that Ecartees is renewed by each run.
    EXPECT_EQ(e.Ecartees, QStringList{ecartee});
    EXPECT_EQ(issue.message, QString::fromUtf8("Export des écritures comptables terminé !!\r\n\r\n"
                                               "Laissées hors de l'export, leur date ne se lit pas :\r\n") +
                                 ecartee);
    const QString fichier = Lit("ecritures.txt");
    EXPECT_FALSE(fichier.contains("\t103\t")) << fichier.toStdString();
    EXPECT_TRUE(fichier.contains("010325")) << fichier.toStdString();
    EXPECT_TRUE(fichier.contains("100325")) << fichier.toStdString();
    // EBP dates have two-digit years, so a 2025 in the file would mean that a date was copied as
    // typed.
    EXPECT_FALSE(fichier.contains("2025")) << fichier.toStdString();
}

} // namespace
