// Rows of a MySQL table (their Ids, the list of changed rows, the bulk creation and
// deletion of their records), the stock table's computed quantity columns, the article
// chosen in a stock-reference cell, and the dictionary list that takes only its values.
#include "tests/engine/HoteBDEssai.h"
#include "tests/grid/HoteTableurEssai.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Builds a table that starts with its key column, then adds one column per entry of champs. An
// entry is "name" or "name:type", and the type is whatever follows the first colon:
// "Choix:DICO:Un;Deux;Trois" gives the type "DICO:Un;Deux;Trois", while a bare "Nom" becomes a
// CHAINE.
std::shared_ptr<ClassTable> Table(const QString& nom, const QStringList& champs) {
    auto t = TableAvecCle(nom);
    t->dossier = "Donnees";
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    for (const QString& c : champs) {
        auto a = AjouteColonne(*t, c.section(':', 0, 0), c.contains(':') ? c.section(':', 1) : QStringLiteral("CHAINE"),
                               900);
        a->Modifiable = true;
        a->Longueur = 10;
    }
    return t;
}

class Grille : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        FenetresEssai() = EntreesTableurEssai();
        FenetresEssai() = EntreesTableurEssai();
        Repondeur().Vide();
    }
    // The tests install lambdas that capture their own locals by reference, and some point
    // ControlBD at an object local to the test body. Those locals are gone when this runs, so the
    // hooks and the pointer must be dropped before the next test.
    void TearDown() override {
        FenetresEssai() = EntreesTableurEssai();
        FenetresEssai() = EntreesTableurEssai();
        G_frmMain().ControlBD = nullptr;
    }
    // A line holds its fields in column order with the key first, so a line that starts with a tab
    // has an empty key. Binding comes before the rows are added, and a test may call this again to
    // rebind the same grid.
    void Lie(const std::shared_ptr<ClassTable>& t, const QStringList& lignes, const QString& mode = "NORMAL",
             std::shared_ptr<ClassTable> pere = nullptr, const QString& valeurs_pere = QString()) {
        grille.Initialisation(BdEssai(), t, "", false, false, mode, std::move(pere), valeurs_pere, -1);
        grille.AddLignes(lignes.join("\r\n"), false, false, true, true);
    }
    GrilleFlex& G() { return *grille.FlexGrid; }

    // Declared before the grid so that the temporary folder is destroyed after it.
    DossierTemporaire dossier;
    ControlTableur grille;
};

// ---- Row Ids ----

class IdsMySql : public Grille {
protected:
    void SetUp() override {
        Grille::SetUp();
        table = Table("Lignes", {"Nom", "Id:NUMERIQUE"});
        table->TableDansBaseMySql = true;
    }
    // Rows "\tN<i>\t<id>".
    void LieIds(const QStringList& ids) {
        QStringList l;
        // The key is left empty: the id "5" in first place gives "\tN1\t5".
        for (qsizetype i = 0; i < ids.size(); ++i) l << "\tN" + QString::number(i + 1) + "\t" + ids.at(i);
        Lie(table, l);
    }
    // The key sits in column 1, Nom in column 2 and Id in column 3. Row 0 is skipped since the
    // data rows start at 1.
    QStringList Ids() {
        QStringList r;
        for (int i = 1; i < G().Rows(); ++i) r << G().TextMatrix(i, 3);
        return r;
    }
    std::shared_ptr<ClassTable> table;
};

TEST_F(IdsMySql, OnlyNumericIdsEnterTheListOnceInTheirFirstOrder) {
    LieIds({"5"});
    // The empty text and "abc" are refused, and the second "12" is dropped as already listed. " 9
    // " and "1,5" pass as numbers and are kept exactly as given, spaces and decimal comma
    // included.
    for (const char* id : {"12", "", "abc", "7", "12", " 9 ", "1,5"}) grille.AddIdLigneMaj(id);
    EXPECT_EQ(grille.G_ListeIdLigneMaj, (QStringList{"12", "7", " 9 ", "1,5"}));
    // The current row is the single row bound above, whose Id is 5, so its Id goes to the end of
    // the list.
    grille.AddIdLigneCouranteMaj();
    EXPECT_EQ(grille.G_ListeIdLigneMaj.last(), "5");
    grille.clear_ligne_maj();
    EXPECT_TRUE(grille.G_ListeIdLigneMaj.isEmpty());

    grille.AddIdLigneMaj("3");
    LieIds({"5"});
    EXPECT_TRUE(grille.G_ListeIdLigneMaj.isEmpty()) << "each binding empties the list";

    // A table without an "Id" field: nothing, and no error.
    Lie(Table("Sans", {"Nom"}), {"\tA"});
    grille.AddIdLigneCouranteMaj();
    // With no Id column there is nowhere to write the "4"; the check on column 2 below makes sure
    // it did not land in Nom instead.
    grille.PutIdLigneCourante("4");
    EXPECT_TRUE(grille.G_ListeIdLigneMaj.isEmpty());
    EXPECT_EQ(G().TextMatrix(1, 2), "A");
}

TEST_F(IdsMySql, ParentIdOnlyFromAParentKeptInMySql) {
    auto pere = Table("Devis", {"Numero", "Id:NUMERIQUE"});
    // The last argument holds the parent's row in its own column order: key, Numero, Id. The
    // expected "42" is therefore its third field, and it is given out once the parent table is
    // marked as kept in MySQL.
    Lie(table, {"\tN1\t1"}, "NORMAL", pere, "0000001\tD-1\t42");
    EXPECT_EQ(grille.GetIdPereMySql(), "");
    pere->TableDansBaseMySql = true;
    // Bound again after the flag changes, so the test does not depend on whether the flag is read
    // at binding or at the call.
    Lie(table, {"\tN1\t1"}, "NORMAL", pere, "0000001\tD-1\t42");
    EXPECT_EQ(grille.GetIdPereMySql(), "42");
    ControlTableur sans_pere;
    sans_pere.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
    EXPECT_EQ(sans_pere.GetIdPereMySql(), "");
}

TEST_F(IdsMySql, CreationGivesEveryRowUpToTheCurrentOneANewId) {
    ControlBD bd;
    QStringList peres;
    // Incremented before use, so the three creations draw 101, 102 and 103. The second returns an
    // empty string, which stands for a creation that failed.
    int suivant = 100;
    HoteBDEssai::Unique().creation = [&](ClassTable& t, const QString& id_pere) {
        EXPECT_EQ(t.NomTable, "Lignes");
        peres << id_pere;
        ++suivant;
        return suivant == 102 ? QString() : QString::number(suivant);
    };
    G_frmMain().ControlBD = &bd;
    auto pere = Table("Devis", {"Numero", "Id:NUMERIQUE"});
    pere->TableDansBaseMySql = true;
    Lie(table, {"\tN1\t1", "\tN2\t2", "\tN3\t3", "\tN4\t4"}, "NORMAL", pere, "0000001\tD-1\t42");
    // Row 3 is the upper bound of the creation: rows 1 to 3 get a new Id in that order, and row 4
    // keeps its "4".
    G().SetRow(3);
    grille.CreerTousLesObjetsSql();
    EXPECT_EQ(Ids(), (QStringList{"101", "", "103", "4"})) << "a failed creation leaves the Id empty";
    EXPECT_EQ(peres, (QStringList{"42", "42", "42"}));
    // The failed row 2 adds nothing to the list of changed rows, and its failure gives a single
    // message without stopping row 3.
    EXPECT_EQ(grille.G_ListeIdLigneMaj, (QStringList{"101", "103"}));
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Echec lors de la connexion MySql"});
    EXPECT_EQ(G().Row(), 3);
    EXPECT_EQ(grille.ListeSelection(), QList<long>{3});

    // No current row: nothing is created.
    peres.clear();
    // Row 0 means that no data row is current. The parents list was emptied just before, so one
    // call to the creation hook would show in it.
    G().SetRow(0);
    grille.CreerTousLesObjetsSql();
    EXPECT_TRUE(peres.isEmpty());
}

TEST_F(IdsMySql, DeletionGoesFromTheCurrentRowBackToTheFirst) {
    QList<long long> supprimes;
    FenetresEssai().SupprInstanceDansTableMySql = [&](ClassTable& t, const QList<long long>& ids) {
        EXPECT_EQ(t.NomTable, "Lignes");
        // An ASSERT inside a lambda leaves the lambda and not the test; here it protects ids.at(0)
        // from an empty list.
        ASSERT_EQ(ids.size(), 1);
        supprimes << ids.at(0);
    };
    LieIds({"11", "abc", "13", "7,5", "15", "16"});
    grille.AddIdLigneMaj("16");
    G().SetRow(5);
    grille.DetruireTousLesObjetsSql();
    // Starting from row 5, the Ids met are 15, "7,5", 13, "abc" and 11. The two that are not whole
    // numbers are passed over, and row 6 lies below the current row, so 16 is not deleted.
    EXPECT_EQ(supprimes, (QList<long long>{15, 13, 11})) << "no record is named by a text or a fraction";
    EXPECT_EQ(Ids(), (QStringList{"11", "abc", "13", "7,5", "15", "16"}));
    // Deleting the records changes neither the Id cells nor the list of changed rows; the current
    // row, however, ends on row 1.
    EXPECT_EQ(grille.G_ListeIdLigneMaj, QStringList{"16"});
    EXPECT_EQ(G().Row(), 1);
    EXPECT_EQ(grille.ListeSelection(), QList<long>{1});
}

TEST_F(IdsMySql, AnEditedCellListsItsRow) {
    LieIds({"21", "22"});
    grille.resize(1200, 400);
    grille.BrancheEvenements();
    grille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    ClicCellule(grille, 2, 2);
    ASSERT_FALSE(grille.ZoneChaine->isHidden());
    grille.ZoneChaine->setText("Neuf");
    // A second change in the same cell must not list the row's Id twice.
    grille.ZoneChaine->setText("Neuf2");
    EXPECT_EQ(grille.G_ListeIdLigneMaj, QStringList{"22"});
}

// ---- Stock columns ----

class ColonnesStock : public Grille {
protected:
    void SetUp() override {
        Grille::SetUp();
        // The application object is shared by the whole program, so the former one is kept here
        // and put back in TearDown.
        appli_avant = G_frmMain().G_Application;
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
        G_frmMain().G_Application->GestionStock = true;
        desc = std::make_shared<ClassDescStock>();
        desc->TableStock = "Stock";
        desc->AttrRefStock = "Ref";
        desc->AttrQteS1 = "Qte1";
        desc->AttrQteCmdeS1 = "Cmde1";
        desc->AttrQteDispoS1 = "Dispo1";
        desc->AttrQteS2 = "Qte2";
        // The table built below has no column of this name, so managing two stocks also covers a
        // described quantity that has no column to go to.
        desc->AttrQteCmdeS2 = "Absent";
        // Eleven names for an article that holds ten sub-quantities: the last one tests the bound.
        for (int k = 1; k <= 11; ++k) desc->AttrSsQteS1.Add("Ss" + QString::number(k));
        G_frmMain().G_Application->DescStock = desc;
        QStringList champs{"Ref", "Qte1", "Cmde1", "Dispo1", "Qte2"};
        for (int k = 1; k <= 11; ++k) champs << "Ss" + QString::number(k);
        table = Table("Stock", champs);
    }
    void TearDown() override {
        G_frmMain().G_Application = appli_avant;
        Grille::TearDown();
    }
    // Installs the stock computation that the grid calls. A test that leaves this out runs without
    // any computation, and the stored values must then stay.
    void Calcul() {
        auto& s = FenetresEssai();
        s.ArticleExiste = [](const QString& ref) { return ref.compare("MAR", Qt::CaseInsensitive) == 0; };
        // n is the stock number and k the sub-quantity, 0 meaning the stock's own quantity. Stock
        // 1 gives 2.5 and stock 2 gives 5; sub-quantity 1 of stock 1 gives 1 * 100 + 1 = 101. A k
        // above 10 throws before anything else is looked at.
        s.Quantite = [](const QString&, ControlTableur::QuantiteStock quoi, int n, int k) -> double {
            if (k > 10) throw std::out_of_range("sous-quantité");
            if (quoi == ControlTableur::QuantiteStock::Commandee) return 0;
            if (quoi == ControlTableur::QuantiteStock::Disponible) return -3;
            return k ? n * 100 + k : 2.5 * n;
        };
    }
    // Ref, then stored values "s" in every quantity column.
    static QString Ligne(const QString& ref) { return "\t" + ref + QString("\ts").repeated(15); }
    QString Cel(int r, const char* nom) { return G().TextMatrix(r, table->ListeAttribut.Item(nom)->indice); }

    std::shared_ptr<ClassApplication> appli_avant;
    std::shared_ptr<ClassDescStock> desc;
    std::shared_ptr<ClassTable> table;
};

TEST_F(ColonnesStock, FoundArticlesShowTheirQuantitiesAndOthersAreEmptied) {
    Calcul();
    // The reference "mar" is found because the article test ignores case. "INCONNU" and the empty
    // reference are not found, which empties their stock 1 columns, Ss11 included.
    Lie(table, {Ligne("mar"), Ligne("INCONNU"), Ligne("")});
    EXPECT_EQ(Cel(1, "Qte1"), "2,5");
    EXPECT_EQ(Cel(1, "Cmde1"), "0");
    EXPECT_EQ(Cel(1, "Dispo1"), "-3");
    EXPECT_EQ(Cel(1, "Ss1"), "101");
    EXPECT_EQ(Cel(1, "Ss10"), "110");
    EXPECT_EQ(Cel(1, "Ss11"), "s") << "an article holds ten sub-quantities";
    EXPECT_EQ(Cel(1, "Qte2"), "s") << "one stock managed";
    for (int r : {2, 3})
        for (const char* c : {"Qte1", "Cmde1", "Dispo1", "Ss1", "Ss11"}) EXPECT_EQ(Cel(r, c), "") << r << c;
    EXPECT_EQ(Cel(2, "Qte2"), "s");
    // Filling computed columns at binding is no change made by the user, so the grid must not
    // report modified data.
    EXPECT_FALSE(grille.G_DonneesModifies);

    desc->Gestion_2_stocks = true;
    Lie(table, {Ligne("MAR"), Ligne("x")});
    EXPECT_EQ(Cel(1, "Qte2"), "5");
    EXPECT_EQ(Cel(2, "Qte2"), "");
}

TEST_F(ColonnesStock, StoredValuesStayWithoutTheComputationOrOutsideTheStockTable) {
    Lie(table, {Ligne("MAR")});
    EXPECT_EQ(Cel(1, "Qte1"), "s") << "no stock computation yet";
    Calcul();
    Lie(table, {Ligne("MAR")}, "ARCHIVE");
    EXPECT_EQ(Cel(1, "Qte1"), "s");
    G_frmMain().G_Application->GestionStock = false;
    Lie(table, {Ligne("MAR")});
    EXPECT_EQ(Cel(1, "Qte1"), "s");
    // Switched back on so that the table's name is the one condition that fails in the last case.
    G_frmMain().G_Application->GestionStock = true;
    table->NomTable = "Autre";
    Lie(table, {Ligne("MAR")});
    EXPECT_EQ(Cel(1, "Qte1"), "s");
}

TEST_F(ColonnesStock, AChosenArticleFillsTheRowThenItsQuantity) {
    auto stock = Table("Stock", {"Ref", "Libelle", "Prix"});
    Collection<std::shared_ptr<ClassTable>> tables = G_frmMain().G_ListeTables;
    G_frmMain().G_ListeTables = {};
    G_frmMain().G_ListeTables.Add(stock, "Stock");
    // The columns are the key in 1, RefArt in 2, Designation in 3, PU in 4 and Qte in 5, which are
    // the numbers used in the checks below.
    auto lignes = Table("Lignes", {"RefArt:SAISIE_REF_STOCK:Libelle>Designation", "Designation", "PU:NUMERIQUE",
                                   "Qte:NUMERIQUE"});
    lignes->Creation = true;
    lignes->NomAttrSaisiNew = "RefArt";
    ControlBD bd;
    G_frmMain().ControlBD = &bd;
    Lie(lignes, {"\tR\tanc\t1\t1", "\tS\tanc\t1\t1"});
    grille.resize(1200, 400);
    grille.BrancheEvenements();
    grille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    G().SetRow(1);
    G().SetCol(2);

    grille.ChoixArticleStock("0000001\tMAR", "Libelle>Designation", false);
    EXPECT_EQ(G().TextMatrix(1, 3), "anc") << "a line of fewer than three fields";
    EXPECT_FALSE(grille.G_DonneesModifies);

    // The line follows the stock table: key, Ref, Libelle, Prix. "Libelle>Designation" and
    // "Prix>PU" copy a stock field into a column of the row; an unknown source, an unknown target
    // and an entry without ">" are passed over, so PU keeps 12,5.
    grille.ChoixArticleStock("0000001\tMAR\tMarteau\t12,5", "Libelle>Designation;Prix>PU;Absent>PU;Ref>Absent;Ref",
                             false);
    EXPECT_EQ(G().TextMatrix(1, 3), "Marteau");
    EXPECT_EQ(G().TextMatrix(1, 4), "12,5");
    EXPECT_EQ(G().TextMatrix(2, 3), "anc");
    EXPECT_TRUE(grille.G_DonneesModifies);
    EXPECT_EQ(grille.ColSaisie(), 5) << "the quantity cell opens";
    EXPECT_EQ(grille.GetNbLignes(), 2);

    // The new-row command, whether or not a tool bar shows: a row below, its first cell open.
    G().SetCol(2);
    // The last argument asks for a new row: it goes in at row 2, under the current one, and opens
    // on column 2, which is RefArt.
    grille.ChoixArticleStock("0000002\tPIN\tPince\t8", "Libelle>Designation", true);
    EXPECT_EQ(G().TextMatrix(1, 3), "Pince");
    EXPECT_EQ(grille.GetNbLignes(), 3);
    EXPECT_EQ(grille.LigneSaisie(), 2);
    EXPECT_EQ(grille.ColSaisie(), 2);
    G_frmMain().G_ListeTables = tables;
}

// ---- Dictionary list ----

TEST_F(Grille, DictionaryListTakesOnlyItsValues) {
    auto t = Table("Dico", {"Nom", "Choix:DICO:Un;Deux;Trois"});
    int formules = 0;
    QObject compteur;
    // The connection lives as long as compteur, which is destroyed before the counter the lambda
    // refers to. The grid belongs to the fixture and outlives both.
    QObject::connect(&grille, &ControlTableur::PasseFormulesLigne, &compteur, [&](bool) { ++formules; });
    Lie(t, {"\ta\tDeux", "\tb\tAutre"});
    grille.resize(1200, 400);
    grille.BrancheEvenements();
    grille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    const auto clic = [&](int r) { ClicCellule(grille, r, 3); };
    clic(1);
    ASSERT_FALSE(grille.ZoneDico->isHidden());
    EXPECT_FALSE(grille.ZoneDico->isEditable());
    EXPECT_EQ(grille.ZoneDico->lineEdit(), nullptr);
    EXPECT_EQ(grille.ZoneDico->currentText(), "Deux");
    EXPECT_FALSE(grille.G_DonneesModifies) << "loading the list writes nothing";

    clic(2);
    // Showing no item must not write back: the cell still holds "Autre" until the user chooses
    // something.
    EXPECT_EQ(grille.ZoneDico->currentIndex(), -1) << "a value outside the list shows no item";
    EXPECT_EQ(G().TextMatrix(2, 3), "Autre");
    // The binding and the clicks may have sent the signal already, so the count starts again just
    // before the choice.
    formules = 0;
    grille.ZoneDico->setCurrentIndex(2);
    EXPECT_EQ(G().TextMatrix(2, 3), "Trois");
    EXPECT_EQ(formules, 1) << "a choice recomputes the row";
    EXPECT_TRUE(grille.G_DonneesModifies);
}

} // namespace
