// The stock description: stock table with its quantity fields, the document tables that
// move quantities, and the messages that end the program when the description is wrong.
#include "tests/engine/ChargeAppliFixture.h"
#include "core/modele/ClassDescStock.h"
#include "tests/support/TestSupport.h"

namespace {

using appli_test::ChargeAppli;
using Stock = ChargeAppli;

// Stock table, filter, reference, supplier reference, inventory date 1, four quantities of
// stock 1, inventory date 2, four quantities of stock 2.
const QString DescStock =
    "ARTICLES:Actif=OUI:Ref:RefFourn:DateInv1:QteInv1;Lot,Vrac:Qte1:Cmde1:Dispo1:DateInv2:QteInv2:Qte2:Cmde2;a,,b:Dispo2";

// table:filter:date:article lines:reference:quantities:stock number[:number[:label]]
const QString Facture = "FACTURES:Etat=Validée:DateFact:Lignes:Ref:Qte;Colis:Stock:NoFact:Objet";

// Copies the shared list into a QStringList, so that a check compares order, count and empty
// entries in one go.
QStringList Textes(const ListePartagee<QString>& l) {
    QStringList t;
    for (const QString& s : l) t << s;
    return t;
}

// Builds the nine fields the loader needs, to be joined by TAB: keyword, an ignored field, the
// stock table, then the lists for cash, invoices, quotes, delivery notes, entries and exits. Here
// "|" is a real character that separates descriptions within a list. The uneven filters, empty
// pieces and missing ends are deliberate, as the first test checks the result of each.
QStringList LigneStock(const QString& desc = DescStock) {
    return {"GESTION_STOCK", "ignoré", desc, "CAISSE::Date:Lignes:Ref:Qte:Stock", Facture + "|" + Facture + "|", "",
            "|BL:Type:Date:Lignes:Ref:Qte:Stock:NoBL||", "ENTREES:Sens=E=X:Date:Lignes:Ref::Stock:No",
            "SORTIES:Sens:Date:Lignes:Ref:Qte;:Stock"};
}

const char* const Incompatible = "Erreur GESTION_STOCK incompatible: (Il manque des paramètres à TableStock) !!";

} // namespace

TEST_F(Stock, LineGivesANewDescriptionAndSwitchesStockOn) {
    // Kept to show that the line installs another description object instead of filling in the
    // existing one.
    const auto ancienne = appli.DescStock;
    EXPECT_TRUE(Charge(LigneStock().join('\t')));
    EXPECT_TRUE(appli.GestionStock);
    const auto desc = appli.DescStock;
    ASSERT_NE(desc, ancienne);
    const ClassDescStock& d = *desc;
    EXPECT_EQ(d.TableStock, "ARTICLES");
    EXPECT_EQ(d.FiltreStock, "Actif=OUI");
    EXPECT_EQ(d.AttrFiltreStock, "Actif");
    EXPECT_EQ(d.ValAttrFiltreStock, "OUI");
    EXPECT_EQ(d.AttrRefStock, "Ref");
    EXPECT_EQ(d.AttrRefFournStock, "RefFourn");
    EXPECT_EQ(d.AttrDateInvS1, "DateInv1");
    EXPECT_EQ(d.AttrDateInvS2, "DateInv2");
    EXPECT_EQ(d.AttrQteInvS1, "QteInv1");
    // A quantity is written as its field, then ";" and its sub-quantities separated by commas:
    // "QteInv1;Lot,Vrac" gives QteInv1 with Lot and Vrac.
    EXPECT_EQ(Textes(d.AttrSsQteInvS1), QStringList({"Lot", "Vrac"}));
    EXPECT_EQ(d.AttrQteS1, "Qte1");
    // Without a ";" there are no sub-quantities, and the list is empty rather than holding one
    // empty name.
    EXPECT_TRUE(d.AttrSsQteS1.isEmpty());
    EXPECT_EQ(d.AttrQteCmdeS1, "Cmde1");
    EXPECT_EQ(d.AttrQteDispoS1, "Dispo1");
    EXPECT_EQ(d.AttrQteInvS2, "QteInv2");
    EXPECT_EQ(d.AttrQteS2, "Qte2");
    EXPECT_EQ(d.AttrQteCmdeS2, "Cmde2");
    // An empty name between two commas is kept, so "a,,b" gives three entries and b keeps its
    // position.
    EXPECT_EQ(Textes(d.AttrSsQteCmdeS2), QStringList({"a", "", "b"}));
    EXPECT_EQ(d.AttrQteDispoS2, "Dispo2");
    // Nine fields: two stocks.
    EXPECT_TRUE(d.Gestion_2_stocks);

    ASSERT_EQ(d.TablesCaisse.Count(), 1);
    // This description stops at the stock number, its seventh part, which is the shortest form
    // accepted. The document number and the label are optional and stay empty.
    const ClassTableImputStock& caisse = *d.TablesCaisse.at(0);
    EXPECT_EQ(caisse.table, "CAISSE");
    EXPECT_EQ(caisse.Filtre, "");
    EXPECT_EQ(caisse.AttrFiltre, "");
    EXPECT_EQ(caisse.AttrNoPiece, "");
    EXPECT_EQ(caisse.AttrLibelle, "");

    // Empty pieces of a list make no entry.
    ASSERT_EQ(d.TablesFactures.Count(), 2);
    const ClassTableImputStock& f = *d.TablesFactures.at(0);
    EXPECT_EQ(f.table, "FACTURES");
    EXPECT_EQ(f.Filtre, "Etat=Validée");
    EXPECT_EQ(f.AttrFiltre, "Etat");
    EXPECT_EQ(f.ValAttrFiltre, "Validée");
    EXPECT_EQ(f.AttrDate, "DateFact");
    EXPECT_EQ(f.AttrArticles, "Lignes");
    EXPECT_EQ(f.AttrRef, "Ref");
    EXPECT_EQ(f.AttrQte, "Qte");
    EXPECT_EQ(Textes(f.ListeAttrSsQte), QStringList({"Colis"}));
    EXPECT_EQ(f.AttrIdStock, "Stock");
    EXPECT_EQ(f.AttrNoPiece, "NoFact");
    EXPECT_EQ(f.AttrLibelle, "Objet");
    // The same description written twice gives two separate objects; duplicates are not merged.
    EXPECT_NE(d.TablesFactures.at(0), d.TablesFactures.at(1));
    EXPECT_TRUE(d.TablesDevis.isEmpty());

    // The field is "|BL:...||", with one empty piece before the description and two after it, and
    // still gives a single entry.
    ASSERT_EQ(d.TablesBL.Count(), 1);
    // A filter without "=" is no filter.
    EXPECT_EQ(d.TablesBL.at(0)->Filtre, "");
    EXPECT_EQ(d.TablesBL.at(0)->AttrFiltre, "");
    EXPECT_EQ(d.TablesBL.at(0)->AttrNoPiece, "NoBL");
    EXPECT_EQ(d.TablesBL.at(0)->AttrLibelle, "");

    // A filter with two "=" keeps the text between them; an empty quantity description gives no field.
    const ClassTableImputStock& e = *d.TablesEntrees.at(0);
    EXPECT_EQ(e.Filtre, "Sens=E=X");
    EXPECT_EQ(e.AttrFiltre, "Sens");
    // "Sens=E=X" gives Sens and E: the X after the second "=" is found only in Filtre, which keeps
    // the whole text.
    EXPECT_EQ(e.ValAttrFiltre, "E");
    EXPECT_EQ(e.AttrQte, "");
    EXPECT_TRUE(e.ListeAttrSsQte.isEmpty());
    EXPECT_EQ(d.TablesSorties.at(0)->Filtre, "");
    EXPECT_EQ(d.TablesSorties.at(0)->AttrQte, "Qte");
    // "Qte;" has a separator with nothing after it, which gives no sub-quantity, unlike the empty
    // name inside "a,,b".
    EXPECT_TRUE(d.TablesSorties.at(0)->ListeAttrSsQte.isEmpty());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Stock, TenthFieldChoosesOneOrTwoStocks) {
    // Only the exact text OUI chooses two stocks. A tenth field that is present but empty gives
    // one stock, whereas leaving it out, as in the first test, gives two.
    const std::pair<const char*, bool> cas[] = {{"OUI", true}, {"NON", false}, {"oui", false}, {"", false}};
    for (const auto& [valeur, deux] : cas) {
        SCOPED_TRACE(valeur);
        EXPECT_TRUE(Charge((LigneStock() << valeur).join('\t')));
        EXPECT_EQ(appli.DescStock->Gestion_2_stocks, deux);
    }
}

TEST_F(Stock, ShortLineIsIgnoredAndSecondLineReplacesTheFirst) {
    const auto ancienne = appli.DescStock;
    QStringList courte = LigneStock();
    // Eight fields are one too few. The line is refused by the return value alone, and both the
    // switch and the description stay as they were.
    courte.removeLast();
    EXPECT_FALSE(Charge(courte.join('\t')));
    EXPECT_FALSE(appli.GestionStock);
    EXPECT_EQ(appli.DescStock, ancienne);

    EXPECT_TRUE(Charge(LigneStock().join('\t')));
    // "PRODUITS::R" holds three parts and the eleven colons add eleven empty ones, which makes
    // exactly the fourteen required.
    QStringList seconde = {"GESTION_STOCK", "", "PRODUITS::R" + QString(11, ':'), "", "", "", "", "", ""};
    EXPECT_TRUE(Charge(seconde.join('\t')));
    const ClassDescStock& d = *appli.DescStock;
    EXPECT_EQ(d.TableStock, "PRODUITS");
    EXPECT_EQ(d.AttrRefStock, "R");
    EXPECT_EQ(d.FiltreStock, "");
    EXPECT_EQ(d.AttrQteInvS1, "");
    // The invoice tables of the first line are gone: the second description starts from nothing
    // and is not merged with the first.
    EXPECT_TRUE(d.TablesFactures.isEmpty());
}

TEST_F(Stock, FourteenPartsAtLeastThenTheRestIsIgnored) {
    EXPECT_TRUE(Charge(LigneStock(DescStock + ":en trop").join('\t')));
    // The fifteenth part is dropped and not joined to the fourteenth, which would have given
    // "Dispo2:en trop".
    EXPECT_EQ(appli.DescStock->AttrQteDispoS2, "Dispo2");
}

TEST_F(Stock, WrongDescriptionsEndTheProgramOnEveryPass) {
    struct Cas {
        QStringList ligne;
        const char* texte;
        const char* titre;
    };
    QStringList entree_courte = LigneStock();
    // Field 4 is the invoice list. Six parts stop before the stock number, one short of the
    // minimum that the CAISSE description just meets.
    entree_courte[4] = "FACTURES:Etat=V:Date:Lignes:Ref:Qte";
    // section() counts from 0 and includes both ends, so 0 to 12 keeps thirteen parts and loses
    // only Dispo2.
    QStringList treize = LigneStock(DescStock.section(':', 0, 12));
    const Cas cas[] = {
        {treize, Incompatible, ""},
        {LigneStock(""), Incompatible, ""},
        {entree_courte, "Erreur GetInfosGestionStock", "Attention"},
    };
    // Table and field lines that fail on a later pass are skipped, but a wrong stock description
    // must end the program on pass 2 just as on pass 1.
    for (int passe : {1, 2}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.texte) + " passe " + std::to_string(passe));
            etat.Passe = passe;
            Repondeur().Vide();
            EXPECT_THROW(Charge(c.ligne.join('\t')), Plateforme::FinProgrammeDemandee);
            // An assertion, because the checks below read the last message and need one to exist.
            ASSERT_EQ(Repondeur().appels.size(), 1);
            EXPECT_EQ(Repondeur().Dernier().demande.texte, c.texte);
            EXPECT_EQ(Repondeur().Dernier().demande.titre, c.titre);
            EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
        }
    }
}
