// The entry builders: sales, bank and purchase lines, accounting operations, and the
// balance test of a sales entry.
#include "business/compta/ExportCompta.h"

#include <gtest/gtest.h>

namespace {

// Feeds small article tables, payment strings and amounts to the entry builders of ExportCompta
// and compares the result as text. The tests start from Export(), call a builder, flatten
// ListeEcritures through Lignes() and look at Erreurs for refusals. In an article table | parts
// the rows and ¤ the fields, and the first row names the columns.
const QString Entete = QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Designation¤MontantHT¤PF¤Compte¤TxTVA¤MontantTVA");

QString Articles(const QStringList& lignes) {
    QString t = Entete;
    // The key and designation are filled in here, so a caller gives just the fields from MontantHT
    // on, in the order of Entete.
    for (const QString& l : lignes) t += '|' + QString::fromUtf8("0000001¤X¤") + l;
    return t;
}

// The accounts expected in the tests, such as 7060000 or 4456600, come from these defaults. The
// period is March 2009, which is what puts an April payment outside the export.
ExportCompta Export() {
    ExportCompta e;
    ParamsComptaFichier::AppliqueDefauts(e.r.params);
    e.r.debut = "01/03/09";
    e.r.fin = "31/03/09";
    return e;
}

// Journal, account, tiers, sense and amount of each line.
QStringList Lignes(const ExportCompta& e) {
    QStringList l;
    for (const ClassEcritureCompta& c : e.ListeEcritures) {
        EXPECT_EQ(c.Debit + c.Credit, c.Montant);
        // Compte holds the tiers account when there is one and the general account otherwise.
        EXPECT_EQ(c.Compte, c.CompteTiers.isEmpty() ? c.CompteGene : c.CompteTiers);
        EXPECT_EQ(c.Devise, "EUR");
        // An empty tiers account leaves two spaces in a row, as in "VE 7060000  C 100.000 F1", so
        // the expected strings must keep both.
        l << QString("%1 %2 %3 %4 %5 %6").arg(c.VE_AC_ou_BA, c.CompteGene, c.CompteTiers, c.D_ou_C)
                 .arg(c.Montant, 0, 'f', 3).arg(c.Piece);
    }
    return l;
}

TEST(EcrituresCompta, SalesEntriesFollowTheirInvoice) {
    const QString a706 = QString::fromUtf8("100,00¤0¤706-Prestations de services¤19,6¤19,60");
    struct Cas {
        const char* nom;
        QString articles;
        double ttc, remise, tva;
        QStringList attendu;
    };
    // A 10 % discount applies to the net amount and the VAT: 100 gives 90 and 19.60 gives 17.64,
    // hence 107.64 due. A negative invoice swaps debit and credit and keeps the amounts positive.
    // With default accounts, 10 + 30 + 5 meet on 7060000, 601 not being kept as a sales account,
    // while PF 5 sends 20 to 7070000. The zero, "abc" and SsToTaUx rows add nothing, which leaves
    // 105.
    const Cas cas[] = {
        {"one line", Articles({a706}), 119.6, 0, 19.6,
         {"VE 4110000 411C D 119.600 F1", "VE 7060000  C 100.000 F1", "VE 4457100  C 19.600 F1"}},
        {"discount", Articles({a706}), 107.64, 10, 17.64,
         {"VE 4110000 411C D 107.640 F1", "VE 7060000  C 90.000 F1", "VE 4457100  C 17.640 F1"}},
        {"credit note", Articles({QString::fromUtf8("-100¤0¤706-Prestations de services¤19,6¤-19,6")}), -119.6, 0, -19.6,
         {"VE 4110000 411C C 119.600 F1", "VE 7060000  D 100.000 F1", "VE 4457100  D 19.600 F1"}},
        {"default accounts", Articles({QString::fromUtf8("10¤0¤¤0¤0"), QString::fromUtf8("20¤5¤¤0¤0"),
                                       QString::fromUtf8("30¤¤601¤0¤0"), QString::fromUtf8("40¤0¤7011¤0¤0"),
                                       QString::fromUtf8("5¤0¤¤0¤0"), QString::fromUtf8("0¤0¤7099¤0¤0"),
                                       QString::fromUtf8("abc¤0¤7099¤0¤0")}) +
                                 QString::fromUtf8("|SsToTaUx:¤¤999¤0¤7099¤0¤0"),
         105, 0, 0,
         {"VE 4110000 411C D 105.000 F1", "VE 7060000  C 45.000 F1", "VE 7070000  C 20.000 F1",
          "VE 7011000  C 40.000 F1"}},
    };
    for (const Cas& c : cas) {
        ExportCompta e = Export();
        EXPECT_TRUE(e.GenereEcrituresVente(c.articles, "05/03/09", c.ttc, c.remise, c.tva, 0, 0, "F1 Client", "411C",
                                           "F1", "31/03/09"))
            << c.nom;
        EXPECT_EQ(Lignes(e), c.attendu) << c.nom;
        EXPECT_TRUE(e.Erreurs.isEmpty()) << c.nom;
        EXPECT_EQ(e.ListeEcritures.value(0).Echeance, "31/03/09");
        EXPECT_EQ(e.ListeEcritures.value(0).DateEcriture, "050309");
    }
}

TEST(EcrituresCompta, ABalanceIsTestedOnTwoDecimalTexts) {
    // The total due is 107.64. A net of 107,644 reads 107,64 at two decimals and balances; 107,646
    // reads 107,65 and is refused with one error.
    for (const auto& [ht, equilibre] : {std::pair{"107,644", true}, std::pair{"107,646", false}}) {
        ExportCompta e = Export();
        const QString articles = Articles({QString::fromUtf8(ht) + QString::fromUtf8("¤0¤706¤0¤0")});
        EXPECT_EQ(e.GenereEcrituresVente(articles, "05/03/09", 107.64, 0, 0, 0, 0, "F2 X", "411X", "F2", ""), equilibre);
        EXPECT_EQ(e.Erreurs.size(), equilibre ? 0 : 1) << e.Erreurs.join("\n").toStdString();
    }
    // A sub-table without its amount column gives no line and says so.
    ExportCompta e = Export();
    // The call returns true although it records an error, so the return value alone does not tell
    // that the entries are usable; Erreurs has to be looked at too.
    EXPECT_TRUE(e.GenereEcrituresVente(QString::fromUtf8("EnTeTe:ClE_InTeRnE¤PF¤TxTVA¤MontantTVA|1¤0¤0¤0"), "05/03/09",
                                       10, 0, 0, 0, 0, "F3 X", "411X", "F3", ""));
    EXPECT_TRUE(e.ListeEcritures.isEmpty());
    EXPECT_EQ(e.Erreurs, QStringList{"Recette <F3 X> du 05/03/09: ERREUR: Attribut MontantHT INEXISTANT !!"});
}

TEST(EcrituresCompta, EveryPaymentOfThePeriodGivesABankEntry) {
    ExportCompta e = Export();
    EXPECT_TRUE(e.GenereEcrituresBanque("RECETTE", "05/03/09:100:CHQ;12/04/09:50:CB", "01/03/09", "0042 X", "411X",
                                        "0042"));
    // The piece is the invoice number followed by 10 plus the rank of the payment, so 0042 becomes
    // 004210. The April payment lies after the end of the period.
    EXPECT_EQ(Lignes(e), (QStringList{"BA 5120000  D 100.000 004210", "BA 4110000 411X C 100.000 004210"}));
    e.r.fin = "30/04/09";
    e.ListeEcritures.clear();
    e.GenereEcrituresBanque("RECETTE", "05/03/09:100:CHQ;12/04/09:50:CB", "01/03/09", "0042 X", "411X", "0042");
    // With April included there are four lines, two per payment. Index 3 is the client side of the
    // second payment, whose piece ends in 11.
    EXPECT_EQ(Lignes(e).value(3), "BA 4110000 411X C 50.000 004211");

    // Skipped entries still count for the index; an expense pays out.
    e.ListeEcritures.clear();
    // The suffix follows 512 and zeros fill the account up to seven digits: 01 gives 5120100, and
    // an empty suffix gives 5120000.
    e.r.params.Cpte512 = "01";
    // Expenses count from 20, and the valid payment is fifth in the list, hence P24. Its negative
    // amount is a refund, so the bank is debited. A numeric supplier account such as 606 stands as
    // the general account, without tiers.
    e.GenereEcrituresBanque("DEPENSE", "05/03/09:0;05/03/09:abc;sans;31/05/09:5;06/03/09:-20", "01/03/09", "L", "606",
                            "P");
    EXPECT_EQ(Lignes(e), (QStringList{"BA 5120100  D 20.000 P24", "BA 606  C 20.000 P24"}));
    e.ListeEcritures.clear();
    e.GenereEcrituresBanque("DEPENSE", "06/03/09:20", "01/03/09", "L", "401LOY", "P");
    EXPECT_EQ(Lignes(e), (QStringList{"BA 5120100  C 20.000 P20", "BA 4010000 401LOY D 20.000 P20"}));
    EXPECT_TRUE(e.GenereEcrituresBanque("RECETTE", "", "01/03/09", "L", "411X", "P"));

    // A CEGID piece must be a number once a payment of the period is met.
    e.r.params.FormatExport = "CEGID";
    e.ListeEcritures.clear();
    // F12 is not a number, but the payment falls in May, so the piece is not looked at and the
    // call succeeds.
    EXPECT_TRUE(e.GenereEcrituresBanque("RECETTE", "05/05/09:10", "01/03/09", "L", "411X", "F12"));
    EXPECT_FALSE(e.GenereEcrituresBanque("RECETTE", "05/03/09:10", "01/03/09", "L", "411X", "F12"));
    EXPECT_TRUE(e.ListeEcritures.isEmpty());
    EXPECT_EQ(e.Erreurs.size(), 1);
}

TEST(EcrituresCompta, PurchasesBalanceByConstruction) {
    struct Cas {
        double total, tva;
        const char* fournisseur;
        QStringList attendu;
    };
    // The expense line is the total less the VAT, so 100 with a VAT of -10 gives 110. A zero VAT
    // gives no line, whereas a zero expense line is kept, on the credit side. The piece 12 gets
    // the suffix 00.
    const Cas cas[] = {
        {120, 20, "401LOY", {"AC 6132000  D 100.000 1200", "AC 4456600  D 20.000 1200", "AC 4010000 401LOY C 120.000 1200"}},
        {120, 0, "401LOY", {"AC 6132000  D 120.000 1200", "AC 4010000 401LOY C 120.000 1200"}},
        {20, 20, "401LOY", {"AC 6132000  C 0.000 1200", "AC 4456600  D 20.000 1200", "AC 4010000 401LOY C 20.000 1200"}},
        {-120, -20, "401LOY", {"AC 6132000  C 100.000 1200", "AC 4456600  C 20.000 1200", "AC 4010000 401LOY D 120.000 1200"}},
        {100, -10, "601", {"AC 6132000  D 110.000 1200", "AC 4456600  C 10.000 1200", "AC 601  C 100.000 1200"}},
    };
    for (const Cas& c : cas) {
        ExportCompta e = Export();
        e.GenereEcrituresAchat("05/03/09", "Loyer", c.total, c.tva, c.fournisseur, "6132", "12", "");
        EXPECT_EQ(Lignes(e), c.attendu) << c.total << " " << c.tva;
    }
}

} // namespace
