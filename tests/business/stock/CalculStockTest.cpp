// The stock computed from table files written for each case: the inventory of the stock
// table, then the article lines of the document tables, with their dates, filters, stock
// numbers and sub-quantities.
#include "business/ClassStock.h"
#include "tests/business/stock/AvecStock.h"
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString S = QString(QChar(0x00A4));

// The stock is computed from files these helpers write under Donnees, for tables registered in
// e.G_ListeTables. A test sets up files and descriptions, calls Initialisation, then reads the
// articles back; desc is shared with stock, so later changes to it count at the next
// Initialisation.
class CalculStock : public AvecStock {
protected:
    void SetUp() override {
        AvecStock::SetUp();
        desc->AttrDateInvS1 = "DateInv";
        // The first four names are the columns of stock 1 and the last four those of stock 2, left
        // empty until a test needs them.
        desc->InitDesQtes("QteInv", "Stock", "Cmde", "Dispo", "", "", "", "");
        desc->Gestion_2_stocks = false;
        stock.DescStock = desc;
        Table("Articles", {"Ref", "RefF", "DateInv", "QteInv", "Famille"});
        Articles({"A1\tF1\t10/01/25\t10\tx"});
    }
    void TearDown() override {
        for (const QString& n : noms) e.G_ListeTables.Remove(n);
        AvecStock::TearDown();
    }
    void Table(const QString& nom, const QStringList& champs) {
        auto t = TableEssai(nom, champs);
        t->NomFichier = "Donnees\\" + nom;
        e.G_ListeTables.Add(t, nom);
        noms << nom;
    }
    // The first header cell stands for the internal key, so each line given must begin with its
    // key and a tab. The file is rewritten whole, with CRLF between lines.
    void Ecrit(const QString& nom, const QStringList& entete, const QStringList& lignes) {
        dossier.Ecrit("Donnees/" + nom,
                      Codec::VersAnsi((QStringList{"EnTeTe:ClE_InTeRnE\t" + entete.join('\t')} + lignes).join("\r\n")));
    }
    // Adds the key, the line's rank on seven digits: the first line becomes 0000001, a tab, then
    // A1 and the rest.
    void Articles(const QStringList& lignes, const QStringList& entete = {"Ref", "RefF", "DateInv", "QteInv", "Famille"}) {
        QStringList l;
        for (int i = 0; i < lignes.size(); ++i) l << QString("%1\t").arg(i + 1, 7, 10, QChar('0')) + lignes.at(i);
        Ecrit("Articles", entete, l);
    }
    // A document table "Date, Etat, Lignes" with one document per entry: date, state, lines.
    std::shared_ptr<ClassTableImputStock> Documents(const QString& nom, const QList<QStringList>& docs,
                                                    const QString& entete_lignes = "EnTeTe:ClE_InTeRnE¤Ref¤Qte¤Stock") {
        if (!e.G_ListeTables.Contains(nom)) Table(nom, {"Date", "Etat", "Lignes", "Piece"});
        QStringList l;
        int k = 0;
        for (const QStringList& d : docs) {
            ++k;
            l << QString::number(k) + "\t" + d.at(0) + "\t" + d.at(1) + "\t" + QString(entete_lignes).replace("¤", S) +
                     "|" + d.mid(2).join("|").replace("¤", S) + "\tP" + QString::number(k);
        }
        Ecrit(nom, {"Date", "Etat", "Lignes", "Piece"}, l);
        auto t = std::make_shared<ClassTableImputStock>();
        t->table = nom;
        t->AttrDate = "Date";
        t->AttrArticles = "Lignes";
        t->AttrRef = "Ref";
        t->InitDesQtes("Qte");
        t->AttrIdStock = "Stock";
        t->AttrNoPiece = "Piece";
        return t;
    }
    const ClassArticleStock& Article(const QString& ref = "A1") {
        const ClassArticleStock* a = stock.Article(ref);
        if (!a) throw std::runtime_error("article absent: " + ref.toStdString());
        return *a;
    }

    QStringList noms;
    ClassStock stock;
};

TEST(ArticleStock, InventoryStartsAStockAndMovementsKeepTheBalances) {
    ClassArticleStock a;
    a.InitWithInventaire(1, "10/01/25", 10, {2, 3});
    EXPECT_EQ(a.GetQteStock(1), 10);
    EXPECT_EQ(a.GetQteDispo(1), 10);
    EXPECT_EQ(a.GetSsQteStock(1, 2), 3);
    EXPECT_EQ(a.GetSsQteStock(1, 3), 0);
    EXPECT_TRUE(a.GetListeEntrees(1).isEmpty());
    EXPECT_EQ(a.GetDateInvent(2), "");
    EXPECT_EQ(a.GetQteStock(2), 0);
    auto m = std::make_shared<ClassUneImputStock>();
    // Code E adds to the stock, 10 + 5 = 15. C is an order: it leaves the stock at 15 and takes 4
    // off what is available, 11. The unknown code X changes neither.
    a.AddQte(1, "11/01/25", "E", 5, {1}, m);
    a.AddQte(1, "11/01/25", "C", 4, {}, m);
    a.AddQte(1, "11/01/25", "X", 7, {}, m);
    EXPECT_EQ(a.GetQteStock(1), 15);
    EXPECT_EQ(a.GetQteDispo(1), 11);
    EXPECT_EQ(a.GetQteCmde(1), a.GetQteCommandes(1));
    EXPECT_EQ(a.GetSsQteStock(1, 1), 3);
    EXPECT_EQ(a.GetListeEntrees(1).size(), 1);
    // Stock numbers end at 5 and sub-quantity numbers at 10; beyond that the getters throw and do
    // not return 0.
    EXPECT_THROW(a.GetQteStock(6), std::out_of_range);
    EXPECT_THROW(a.GetSsQteStock(1, 11), std::out_of_range);
    // A second inventory clears the stock's movements.
    a.InitWithInventaire(1, "", 1, {});
    EXPECT_EQ(a.GetQteEntrees(1), 0);
    EXPECT_TRUE(a.GetListeEntrees(1).isEmpty());
    EXPECT_EQ(a.GetQteStock(1), 1);
}

TEST_F(CalculStock, MovementsBeforeTheInventoryDateDoNotCount) {
    // The second invoice falls on the day of the usual inventory, and a movement of that same day
    // counts. Its a1 also shows that references match in any case.
    desc->TablesFactures.Add(Documents("Factures", {{"09/01/25", "", "1¤A1¤3¤"}, {"10/01/25", "", "1¤a1¤2¤"}}));
    // A movement whose date cannot be read is not dropped, so its 1 is in each total below.
    desc->TablesEntrees.Add(Documents("Entrees", {{"15/01/25", "", "1¤A1¤5¤"}, {"pas une date", "", "1¤A1¤1¤"}}));
    struct Cas {
        const char* date_inv;
        double factures, entrees, en_stock;
    };
    // An inventory date of another form (an import, an older file) is read as NormaliseDate
    // reads it; one that is no date lets every movement count.
    for (const Cas& c : {Cas{"10/01/25", 2, 6, 14}, Cas{"", 5, 6, 11}, Cas{"32/13/25", 5, 6, 11},
                         Cas{"10/1/025", 2, 6, 14}, Cas{"10/01/2025", 2, 6, 14}, Cas{"2025-01-10", 2, 6, 14},
                         Cas{"16/1/25", 0, 1, 11}, Cas{"31/2/25", 5, 6, 11}}) {
        // For 10/01/25: 10 - 2 + 5 + 1 = 14. With no usable date: 10 - 5 + 6 = 11. For 16/1/25
        // only the undated entry is left: 10 + 1 = 11.
        Articles({QString("A1\tF1\t%1\t10\tx").arg(c.date_inv)});
        stock.Initialisation();
        const ClassArticleStock& a = Article();
        EXPECT_EQ(a.GetQteFactures(1), c.factures) << c.date_inv;
        EXPECT_EQ(a.GetQteEntrees(1), c.entrees) << c.date_inv;
        EXPECT_EQ(a.GetQteStock(1), c.en_stock) << c.date_inv;
        EXPECT_EQ(a.GetQteDispo(1), c.en_stock) << c.date_inv;
    }
    ASSERT_EQ(Article().GetListeFactures(1).size(), 2);
    Articles({"A1\tF1\t10/01/25\t10\tx"});
    stock.Initialisation();
    ASSERT_EQ(Article().GetListeFactures(1).size(), 1);
    const ClassUneImputStock& m = *Article().GetListeFactures(1).at(0);
    EXPECT_EQ(m.NomTable, "Factures");
    EXPECT_EQ(m.DateOp, "10/01/25");
    EXPECT_EQ(m.NoPiece, "P2");
    EXPECT_EQ(m.qte, 2);
    EXPECT_TRUE(Repondeur().Textes().isEmpty()) << Repondeur().Textes().join('|').toStdString();
}

TEST_F(CalculStock, OnlyQuotesThatPassTheirFilterAreOrdered) {
    auto devis = Documents("Devis", {{"11/01/25", "CMD", "1¤A1¤4¤"}, {"11/01/25", "ATT", "1¤A1¤3¤"}});
    devis->AttrFiltre = "Etat";
    struct Cas {
        const char* valeurs;
        double commande;
    };
    desc->TablesDevis.Add(devis);
    // The accepted values are separated by semicolons, and an empty list accepts no quote. An
    // order lowers what is available, not the stock: CMD gives 10 - 4 = 6, both states give 10 - 7
    // = 3.
    for (const Cas& c : {Cas{"CMD", 4}, Cas{"CMD;ATT", 7}, Cas{"", 0}}) {
        devis->ValAttrFiltre = c.valeurs;
        stock.Initialisation();
        EXPECT_EQ(Article().GetQteCmde(1), c.commande) << c.valeurs;
        EXPECT_EQ(Article().GetQteStock(1), 10) << c.valeurs;
        EXPECT_EQ(Article().GetQteDispo(1), 10 - c.commande) << c.valeurs;
    }
}

TEST_F(CalculStock, StockNumbersQuantitiesReferencesAndCase) {
    // The quantities 1, 2, 4, 8, 16, 32 and 64 are powers of two, so a wrong total tells which
    // line was counted. Left out are stocks 6, 0 and x, an empty reference, an unknown article and
    // quantities that are 0 or no number.
    desc->TablesSorties.Add(Documents("Sorties", {{"11/01/25", "", "1¤A1¤1¤", "2¤A1¤2¤3", "3¤a1¤4¤6", "4¤A1¤8¤0",
                                                   "5¤A1¤16¤x", "6¤A1¤0¤", "7¤<B>a1</B>¤-32¤", "8¤¤64¤", "9¤A1¤y¤",
                                                   "10¤Inconnu¤5¤"}}));
    stock.Initialisation();
    const ClassArticleStock& a = Article();
    // "", then the tagged reference in another case: stock 1; "3": stock 3, without inventory.
    EXPECT_EQ(a.GetQteSorties(1), 1 - 32);
    EXPECT_EQ(a.GetQteStock(1), 10 - 1 + 32);
    EXPECT_EQ(a.GetQteSorties(3), 2);
    EXPECT_EQ(a.GetQteStock(3), -2);
    for (int n : {2, 4, 5}) EXPECT_EQ(a.GetQteSorties(n), 0) << n;
    EXPECT_EQ(a.GetListeSorties(1).size(), 2);
}

TEST_F(CalculStock, StarNamesReadEveryTableOfThePrefixOnceEach) {
    for (const char* nom : {"Vente", "VenteA", "VenteB*", "Autre"})
        Documents(nom, {{"11/01/25", "", "1¤A1¤1¤"}});
    // VenteA is rewritten with 2 where Vente has 1, so the total of 3 shows each was read once.
    // The description is a copy, whose table name can then become the pattern.
    auto t = std::make_shared<ClassTableImputStock>(*Documents("VenteA", {{"11/01/25", "", "1¤A1¤2¤"}}));
    t->table = "Vente*";
    desc->TablesCaisse.Add(t);
    stock.Initialisation();
    QStringList tables;
    for (const auto& m : Article().GetListeCaisse(1)) tables << m->NomTable;
    // A table whose own name ends in a star is not taken by the pattern, and Autre lacks the
    // prefix.
    EXPECT_EQ(tables, QStringList({"Vente", "VenteA"}));
    EXPECT_EQ(Article().GetQteCaisse(1), 3);
}

TEST_F(CalculStock, EachDocumentHeaderIsReadForItsOwnLines) {
    // The second document has no quantity column: none of its columns is read as one.
    Table("Bons", {"Date", "Etat", "Lignes", "Piece"});
    // The third header has no key column and puts Qte first, so its line gives 4; with the 2 of
    // the first document that makes 6. The 7 under Autre must not be taken by position.
    Ecrit("Bons", {"Date", "Etat", "Lignes", "Piece"},
          {"1\t11/01/25\t\tEnTeTe:ClE_InTeRnE" + S + "Ref" + S + "Qte|1" + S + "A1" + S + "2\t",
           "2\t11/01/25\t\tEnTeTe:ClE_InTeRnE" + S + "Ref" + S + "Autre|1" + S + "A1" + S + "7\t",
           "3\t11/01/25\t\tEnTeTe:Qte" + S + "Ref|4" + S + "A1\t"});
    // AttrIdStock stays unset, and the movements go to stock 1.
    auto t = std::make_shared<ClassTableImputStock>();
    t->table = "Bons";
    t->AttrDate = "Date";
    t->AttrArticles = "Lignes";
    t->AttrRef = "Ref";
    t->InitDesQtes("Qte");
    desc->TablesBL.Add(t);
    stock.Initialisation();
    EXPECT_EQ(Article().GetQteBL(1), 6);
}

TEST_F(CalculStock, SubQuantitiesFollowTheOrderOfTheirNames) {
    // The quantity's name comes before the semicolon and its sub-quantities after it, in the order
    // that numbers them: S1 is 1 and S2 is 2, wherever the file has them.
    desc->InitDesQtes("QteInv;S1,S2", "Stock", "Cmde", "Dispo", "", "", "", "");
    // The file holds the columns in the other order; an older file may lack a trailing cell.
    Articles({"A1\tF1\t10/01/25\t10\t7\t5", "B1\tF2\t10/01/25\t1\t3"},
             {"Ref", "RefF", "DateInv", "QteInv", "S2", "S1"});
    auto t = Documents("Entrees", {{"11/01/25", "", "1¤A1¤3¤¤1¤2", "2¤B1¤1¤¤x¤4"}},
                       "EnTeTe:ClE_InTeRnE¤Ref¤Qte¤Stock¤L2¤L1");
    // The L2 and L1 cells of A1 are 1 and 2, so sub-quantity 1 becomes 5 + 2 = 7 and sub-quantity
    // 2 becomes 7 + 1 = 8. Ref, whose cell is text, reads as 0.
    t->InitDesQtes("Qte;L1,L2,Ref");
    desc->TablesEntrees.Add(t);
    stock.Initialisation();
    EXPECT_EQ(Article().GetSsQteInvent(1, 1), 5);
    EXPECT_EQ(Article().GetSsQteInvent(1, 2), 7);
    EXPECT_EQ(Article().GetSsQteStock(1, 1), 7);
    EXPECT_EQ(Article().GetSsQteStock(1, 2), 8);
    EXPECT_EQ(Article().GetSsQteEntrees(1, 3), 0);
    const auto& m = *Article().GetListeEntrees(1).at(0);
    EXPECT_EQ(m.liste_ss_qte, QList<double>({2, 1, 0}));
    // B1's line stops at S2, so its S1 reads as 0; its movement then adds 4 to the first and
    // nothing to the second for the x.
    EXPECT_EQ(Article("B1").GetSsQteInvent(1, 1), 0);
    EXPECT_EQ(Article("B1").GetSsQteStock(1, 1), 4);
    EXPECT_EQ(Article("B1").GetSsQteStock(1, 2), 3);
}

TEST_F(CalculStock, TheStockTableGivesTheArticles) {
    desc->FiltreStock = "Famille=x";
    desc->AttrFiltreStock = "Famille";
    desc->ValAttrFiltreStock = "x";
    // A line is kept if it has a reference and family x: B1 is in family y, one line has no
    // reference and C1 has no family cell. Of a repeated reference the first line stands, hence an
    // inventory of 10, and a1 counts as a repeat of A1.
    Articles({"A1\tF1\t\t10\tx", "a1\tF9\t\t3\tx", "B1\tF2\t\t4\ty", "\tF3\t\t1\tx", "C1", "A1\tF4\t\t1\tx"});
    desc->TablesEntrees.Add(Documents("Entrees", {{"11/01/25", "", "1¤B1¤3¤"}}));
    Repondeur().Repondra(Plateforme::Reponse::OK);
    stock.Initialisation();
    EXPECT_EQ(stock.ListeArticles->Keys(), QStringList({"A1"}));
    EXPECT_EQ(Article().GetQteInvent(1), 10);
    EXPECT_EQ(Repondeur().Textes(), QStringList({QString::fromUtf8("Attention: Erreur Chargement !!\r\nLa ou les références "
                                                                   "suivantes ne sont pas uniques...\r\na1, A1")}));
}

TEST_F(CalculStock, MissingFilesAndColumnsGiveNoQuantities) {
    desc->TablesEntrees.Add(Documents("Entrees", {{"11/01/25", "", "1¤A1¤3¤"}}));
    struct Cas {
        const char* quoi;
        std::function<void()> prepare;
        bool articles;
    };
    // The changes are not undone between cases and add up, so the order matters: the cases that
    // still expect the article come before those that empty the list.
    const Cas cas[] = {
        {"no date column", [&] { desc->TablesEntrees.at(0)->AttrDate = "Jour"; }, true},
        {"no document file", [&] { QFile::remove(dossier.Local() + "/Donnees/Entrees"); }, true},
        {"no supplier column", [&] { desc->AttrRefFournStock = "Fourn"; }, false},
        {"no stock file", [&] { QFile::remove(dossier.Local() + "/Donnees/Articles"); }, false},
    };
    for (const Cas& c : cas) {
        c.prepare();
        stock.Initialisation();
        ASSERT_TRUE(stock.ListeArticles) << c.quoi;
        EXPECT_EQ(stock.ListeArticles->Count(), c.articles ? 1 : 0) << c.quoi;
        if (c.articles) {
            EXPECT_EQ(Article().GetQteEntrees(1), 0) << c.quoi;
        }
    }
    EXPECT_TRUE(Repondeur().Textes().isEmpty()) << Repondeur().Textes().join('|').toStdString();
}

TEST_F(CalculStock, UnknownTablesAndLongListsAreToldOnceAtTheFirstComputation) {
    auto t = Documents("Entrees", {{"11/01/25", "", "1¤A1¤3¤"}});
    // Twelve names are given; the computation cuts the list to ten and still counts the quantity
    // of 3.
    for (int i = 1; i <= 12; ++i) t->ListeAttrSsQte.Add(QString("L%1").arg(i));
    desc->TablesEntrees.Add(t);
    auto absente = std::make_shared<ClassTableImputStock>(*t);
    absente->table = "Perdue";
    desc->TablesSorties.Add(absente);
    stock.Initialisation();
    // Run twice, so that two messages in all show that the second run repeats neither.
    stock.Initialisation();
    EXPECT_EQ(t->ListeAttrSsQte.Count(), 10);
    EXPECT_EQ(Article().GetQteEntrees(1), 3);
    ASSERT_EQ(Repondeur().Textes().size(), 2) << Repondeur().Textes().join('|').toStdString();
    EXPECT_TRUE(Repondeur().Textes().at(0).contains("Perdue"));
    EXPECT_TRUE(Repondeur().Textes().at(1).contains("Entrees.Qte"));
}

TEST_F(CalculStock, WithoutStockManagementNothingIsComputed) {
    appli->GestionStock = false;
    stock.Initialisation();
    // Here the list stays null, unlike the empty one that a missing stock file gives.
    EXPECT_FALSE(stock.ListeArticles);
}

TEST_F(CalculStock, TheSecondStockTakesMovementsEvenWhenOff) {
    desc->AttrDateInvS2 = "DateInv2";
    desc->InitDesQtes("QteInv", "Stock", "Cmde", "Dispo", "QteInv2", "", "", "");
    Articles({"A1\tF1\t\t10\t\t7"}, {"Ref", "RefF", "DateInv", "QteInv", "DateInv2", "QteInv2"});
    desc->TablesEntrees.Add(Documents("Entrees", {{"11/01/25", "", "1¤A1¤3¤2"}}));
    for (bool deux : {false, true}) {
        desc->Gestion_2_stocks = deux;
        stock.Initialisation();
        // The inventory of stock 2 is read only when the option is on, but the movement of 3
        // counts either way: 0 + 3 = 3, then 7 + 3 = 10.
        EXPECT_EQ(Article().GetQteInvent(2), deux ? 7 : 0);
        EXPECT_EQ(Article().GetQteStock(2), deux ? 10 : 3);
    }
}

} // namespace
