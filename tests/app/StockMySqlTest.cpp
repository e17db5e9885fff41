// A document table kept in MySQL is brought from the server before its lines move the stock,
// against a real MariaDB behind PHP's built-in server; a server that does not answer is told
// and the local file is read as it is.
#include "app/Branchements.h"
#include "business/ClassStock.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassDescStock.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "tests/support/Ecran.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"
#include "tests/web/mysql/PairMySql.h"
#include "web/frmSchemaMySql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Separates the fields of a sub-table stored inside one field, whose records are separated by "|".
// Given by code point, it does not depend on the encoding of the source.
const QString S = QString(QChar(0x00A4));

// Sets the process-wide application state up by hand with two tables: articles, and sales that
// carry their article lines in a field.
class StockMySql : public ::testing::Test {
protected:
    void SetUp() override {
        // If PHP or MariaDB could not be started, the test stops here with the reason.
        ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
        // The answering object is shared between tests, so messages left by an earlier one are
        // cleared before the checks on Textes().
        Repondeur().Vide();
        ::Branchements::Installe();
        e.G_AppPath = app.Programme();
        e.ControlBD = &bd;
        pair.Regle(*appli);
        appli->GestionStock = true;
        appli->DescStock = desc;
        e.G_Application = appli;
        MultiUser::G_Utilisateur = "ESSAI";

        auto articles = TableEssai("Articles", {"Ref", "RefF", "DateInv", "QteInv"});
        articles->NomFichier = "Articles";
        ventes = TableEssai("Ventes", {"Id", "Date", "Lignes"});
        for (const auto& a : *ventes->ListeAttribut) a->DescInternet->DansBDMySql = true;
        // Typed as a date so that the server's 2025-01-11 and the local 11/01/25 can stand for the
        // same day.
        ventes->ListeAttribut.Item("Date")->TypeAttr = "DATE";
        ventes->TableDansBaseMySql = true;
        ventes->GetMySqlQdAffTable = true;
        ventes->Base_INTRANET_ou_INTERNET = "INTRANET";
        ventes->NomTableMySql = "ventes";
        ventes->NomFichier = "Ventes";
        ventes->BasenameFichier = "Ventes";
        e.G_ListeTables.Clear();
        e.G_ListeTables.Add(articles, "Articles");
        e.G_ListeTables.Add(ventes, "Ventes");
        // One article, A1, with an inventory of 10 and no inventory date.
        Disque::EcritTexte(app.Programme() + "\\Articles", "EnTeTe:ClE_InTeRnE\tRef\tRefF\tDateInv\tQteInv\r\n"
                                                            "0000001\tA1\tF1\t\t10");
        // The local copy is behind the server: one article sold, not three.
        Disque::EcritTexte(app.Programme() + "\\Ventes", "EnTeTe:ClE_InTeRnE\tId\tDate\tLignes\r\n0000001\t1\t11/01/25\t"
                                                          "EnTeTe:ClE_InTeRnE" + S + "Ref" + S + "Qte|1" + S + "A1" + S + "1");
        desc->TableStock = "Articles";
        desc->AttrRefStock = "Ref";
        desc->AttrRefFournStock = "RefF";
        desc->AttrDateInvS1 = "DateInv";
        desc->InitDesQtes("QteInv", "", "", "", "", "", "", "");
        auto t = std::make_shared<ClassTableImputStock>();
        t->table = "Ventes";
        t->AttrDate = "Date";
        t->AttrArticles = "Lignes";
        t->AttrRef = "Ref";
        t->InitDesQtes("Qte");
        // Placed among the till tables, so the sold quantities are read back through GetQteCaisse.
        desc->TablesCaisse.Add(t);
        stock.DescStock = desc;
    }
    // The state outlives the fixture, while bd and the tables do not: the previous application is
    // put back and the pointer to bd cleared before the members are destroyed.
    void TearDown() override {
        ::Branchements::Retire();
        e.G_ListeTables.Clear();
        e.G_Application = ancienne;
        e.ControlBD = nullptr;
    }
    void CreeTable() {
        frmSchemaMySql s;
        s.Initialisation("INTRANET");
        s.show();
        // The click starts requests that finish later. The loop below keeps handling events until
        // none is running, or for 30 seconds at most, so a stuck server cannot hang the test.
        Ecran::Clique(s.MajSchema);
        QElapsedTimer t;
        t.start();
        while (s.EnCours() > 0 && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        s.hide();
    }
    double Caisse() {
        const ClassArticleStock* a = stock.Article("A1");
        // An unknown article gives -1, which cannot be confused with a quantity of 0.
        return a ? a->GetQteCaisse(1) : -1;
    }

    EtatApplication& e = G_frmMain();
    // Read during construction, before SetUp replaces it. It uses e, which must therefore be
    // declared above it.
    const std::shared_ptr<ClassApplication> ancienne = e.G_Application;
    PairMySql pair;
    DossierTemporaire app;
    ControlBD bd;
    std::shared_ptr<ClassApplication> appli = std::make_shared<ClassApplication>();
    std::shared_ptr<ClassDescStock> desc = std::make_shared<ClassDescStock>();
    std::shared_ptr<ClassTable> ventes;
    ClassStock stock;
};

TEST_F(StockMySql, TheServersLinesMoveTheStock) {
    // The table has to exist on the server before the row is inserted.
    CreeTable();
    // SET NAMES announces the statement's encoding, as the separator is not an ASCII character and
    // would otherwise be stored wrongly.
    pair.Sql("SET NAMES utf8mb4; INSERT INTO essai.ventes (Date, Lignes) VALUES ('2025-01-11', 'EnTeTe:ClE_InTeRnE" + S + "Ref" + S +
             "Qte|1" + S + "A1" + S + "3')");
    stock.Initialisation();
    // 3 comes from the server and 1 from the local file, so the figure tells which was read. On
    // failure the local file is printed.
    EXPECT_EQ(Caisse(), 3) << Disque::LitTexte(app.Programme() + "\\Ventes").value_or("<absent>").toStdString();
    EXPECT_TRUE(Repondeur().Textes().isEmpty()) << Repondeur().Textes().join('|').toStdString();
}

TEST_F(StockMySql, AFailedRefreshIsToldAndTheLocalFileCounts) {
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails at
    // once.
    appli->PhpExtraction = "http://127.0.0.1:1/extraction.php";
    stock.Initialisation();
    // The local line still counts; -1 would mean that the article was not loaded.
    EXPECT_EQ(Caisse(), 1);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Echec lors de la connexion MySql"});
}

} // namespace
