// Requests, reads and updates of a table kept in MySQL against a real MariaDB behind PHP's
// built-in server on the program's server pages.
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "tests/support/TableEssai.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"
#include "tests/web/mysql/PairMySql.h"
#include "web/ControlBD_MySql.h"
#include "web/RequetesMySql.h"
#include "web/frmMySql.h"
#include "web/frmSchemaMySql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class MySql : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pair = new PairMySql; }
    static void TearDownTestSuite() {
        delete pair;
        pair = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(pair->Erreur().isEmpty()) << pair->Erreur().toStdString();
        Repondeur().Vide();
        auto& e = G_frmMain();
        ancienne = e.G_Application;
        e.G_AppPath = app.Programme();
        e.ControlBD = &bd;
        appli = std::make_shared<ClassApplication>();
        pair->Regle(*appli);
        e.G_Application = appli;
        MultiUser::G_Utilisateur = "ESSAI";
        table = TableEssai("Produits", {"Id", "IdPere", "Nom", "Prix", "Date"}, [](const QString& c) {
            return c == "Nom" ? QString("CHAINE") : c == "Date" ? QString("DATE") : QString("NUMERIQUE");
        });
        for (const auto& a : *table->ListeAttribut) {
            a->DescInternet->DansBDMySql = true;
            a->Modifiable = true;
        }
        table->TableDansBaseMySql = true;
        table->Base_INTRANET_ou_INTERNET = "INTRANET";
        table->NomTableMySql = "produits";
        table->dossier = "Donnees";
        table->BasenameFichier = "Produits";
        table->NomFichier = "Donnees\\Produits";
        table->Libelle = "Produits";
        e.G_ListeTables.Clear();
        e.G_ListeTables.Add(table, "Produits");
        pair->Journal();
    }
    void TearDown() override {
        G_frmMain().G_ListeTables.Clear();
        G_frmMain().G_Application = ancienne;
        G_frmMain().ControlBD = nullptr;
    }
    void CreeTable() {
        frmSchemaMySql s;
        s.Initialisation("INTRANET");
        s.show();
        ASSERT_TRUE(s.MajSchema->isEnabled());
        Ecran::Clique(s.MajSchema);
        QElapsedTimer t;
        t.start();
        while (s.EnCours() > 0 && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_EQ(s.EnCours(), 0);
        ASSERT_EQ(s.Pages.size(), 1);
        // The server's answer is readable where it shows: some lines of some words.
        const QTextBrowser* page = s.Pages[0];
        EXPECT_GE(page->viewport()->width(), page->fontMetrics().averageCharWidth() * 60);
        EXPECT_GE(page->viewport()->height(), page->fontMetrics().height() * 10);
        s.hide();
    }

    static PairMySql* pair;
    DossierTemporaire app;
    ControlBD bd;
    std::shared_ptr<ClassApplication> appli, ancienne;
    std::shared_ptr<ClassTable> table;
};
PairMySql* MySql::pair = nullptr;

TEST_F(MySql, EachAnswerSetsTheResultFlagAndTheNewId) {
    frmMySql::DelaiMs() = 1500;
    const struct {
        QString page;
        bool ok;
        const char* id;
    } cas[] = {
        {"reponse.php?R=ID%3D4711", true, "4711"}, {"reponse.php?R=ID%3D", true, ""},
        {"reponse.php?R=ID%3D12%3D3", true, "12"}, {"reponse.php?R=RES%3DKOX", false, "-"},
        {"reponse.php?R=id%3D5", false, "-"},      {"reponse.php?R=%20RES%3DOK", false, "-"},
        {"reponse.php?R=", false, "-"},            {"reponse.php?R=RES%3DOK", true, "-"},
        {"erreur.php?a=1", false, "-"},            {"lent.php?a=1", false, "-"},
    };
    for (const auto& c : cas) {
        bd.G_NewIdSql = "-";
        EXPECT_EQ(ControlBD_MySql::EnvoieRequete(pair->Pages() + c.page, true), c.ok) << c.page.toStdString();
        EXPECT_EQ(bd.G_NewIdSql, QString(c.id)) << c.page.toStdString();
    }
    frmMySql::DelaiMs() = 60000;
    // "RES=KOX" told the user; nothing else did.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Erreur lors de la connexion avec la base"));
}

TEST_F(MySql, APageThatAnswersByScriptIsReadFromTheTextReceived) {
    bd.G_NewIdSql.clear();
    EXPECT_TRUE(ControlBD_MySql::EnvoieRequete(pair->Pages() + "script.php?a=1", true));
    EXPECT_EQ(bd.G_NewIdSql, "321");
}

TEST_F(MySql, RowsAreCreatedUpdatedReadAndDeletedOnTheServer) {
    CreeTable();
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema='essai' AND "
                        "table_name='produits'"),
              "5");
    const QString id = ControlBD_MySql::CreerInstanceDansTableMySql(*table, QString());
    ASSERT_TRUE(RequetesMySql::IdValide(id)) << id.toStdString();
    const QString nom = QString::fromUtf8("L'\"outil\" & co #2 €");
    ASSERT_TRUE(ControlBD_MySql::MajTableMySqlWithValeurs(*table, id, "0000001\t\t\t" + nom + "\t1 234,50\t12/03/2024"));
    EXPECT_EQ(pair->Sql("SELECT Nom, Prix, Date FROM essai.produits WHERE Id=" + id),
              QString::fromUtf8("L'\"outil\" & co #2 €\t1234.5\t2024-03-12"));
    const QStringList journal = pair->Journal();
    ASSERT_EQ(journal.size(), 3);
    EXPECT_TRUE(journal[1].startsWith("maj.php?SERVEUR_SQL=127.0.0.1%3A")) << journal[1].toStdString();
    EXPECT_TRUE(journal[1].contains("&PASSWORD_SQL=*****&operation=ADD&utilisateur=ESSAI&ordi="));
    EXPECT_TRUE(journal[2].contains("&nom_table=produits&id_instance=" + id +
                                    "&liste_maj=Nom%3D%27LCoTeDbCoTeoutilDbCoTe%20EtCoM%20co%20DiEsE2%20%80%27%2C"
                                    "Prix%3D%271234.50%27%2CDate%3D%272024-03-12%27&HR="))
        << journal[2].toStdString();
    for (const QString& l : journal) EXPECT_FALSE(l.contains("s%26cr")) << l.toStdString();

    ControlBD_MySql::GetTableMySql(*table, QString(), "Id=" + id, false, QString());
    const auto fichier = Disque::LitTexte(app.Programme() + "\\Donnees\\Produits");
    ASSERT_TRUE(fichier.has_value());
    EXPECT_EQ(*fichier, "EnTeTe:ClE_InTeRnE\tId\tIdPere\tNom\tPrix\tDate\r\n0000001\t" + id + "\t\t" + nom +
                            "\t1234,5\t12/03/2024");
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    ControlBD_MySql::SupprInstanceDansTableMySql(*table, {id, "1 OR 1=1"});
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.produits"), "0");
    EXPECT_EQ(pair->Journal().size(), 2);
}

TEST_F(MySql, AServerDownKeepsTheLocalFileAndSaysSo) {
    Disque::CreeDossier(app.Programme() + "\\Donnees");
    ASSERT_TRUE(Disque::EcritTexte(app.Programme() + "\\Donnees\\Produits", "EnTeTe:ClE_InTeRnE\tId\r\n0000001\t7"));
    appli->PhpExtraction = "http://127.0.0.1:1/extraction.php";
    ControlBD_MySql::GetTableMySql(*table, QString(), QString(), false, QString());
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Echec lors de la connexion MySql"});
    EXPECT_EQ(Disque::LitTexte(app.Programme() + "\\Donnees\\Produits").value_or(""),
              "EnTeTe:ClE_InTeRnE\tId\r\n0000001\t7");
}

} // namespace
