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
#include "tests/support/ServeurTemoin.h"
#include "tests/support/TestSupport.h"
#include "tests/web/mysql/PairMySql.h"
#include "web/ControlBD_MySql.h"
#include "web/RequetesMySql.h"
#include "web/frmMySql.h"
#include "web/frmSchemaMySql.h"

#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextBrowser>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives ControlBD_MySql from the call to the stored row: requests go over HTTP to the PHP pages,
// which work on MariaDB. SetUp puts the settings, the ControlBD and the Produits description into
// G_frmMain(), and tests that need the table on the server then call CreeTable. Results are
// checked from the side, with pair->Sql for the rows, pair->Journal for the requests received and
// Repondeur for the messages shown. The last tests on the interface folder start servers of their
// own instead of sharing the suite's pair.
class MySql : public ::testing::Test {
protected:
    // One pair serves the whole suite, so the server and its database outlive each test, while the
    // settings, the local folder and the table description are rebuilt every time.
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
        // The global keeps a bare pointer to a member of this fixture, which is why TearDown sets
        // it back to null before the fixture goes. Tests read the new Id from bd.G_NewIdSql.
        e.ControlBD = &bd;
        appli = std::make_shared<ClassApplication>();
        pair->Regle(*appli);
        e.G_Application = appli;
        MultiUser::G_Utilisateur = "ESSAI";
        table = TableEssai("Produits", {"Id", "IdPere", "Nom", "Prix", "Date"}, [](const QString& c) {
            return c == "Nom" ? QString("CHAINE") : c == "Date" ? QString("DATE") : QString("NUMERIQUE");
        });
        // All five attributes are marked as kept in MySQL, which is what gives the created table
        // its five columns.
        for (const auto& a : *table->ListeAttribut) {
            a->DescInternet->DansBDMySql = true;
            a->Modifiable = true;
        }
        table->TableDansBaseMySql = true;
        // The same word goes to the schema window and to ConnexionDe, so the table and the
        // requests built by hand use one connection.
        table->Base_INTRANET_ou_INTERNET = "INTRANET";
        table->NomTableMySql = "produits";
        table->dossier = "Donnees";
        table->BasenameFichier = "Produits";
        table->NomFichier = "Donnees\\Produits";
        table->Libelle = "Produits";
        e.G_ListeTables.Clear();
        e.G_ListeTables.Add(table, "Produits");
        // Read for its effect: a reading starts the journal afresh, so a test counts only the
        // requests made after this point.
        pair->Journal();
    }
    void TearDown() override {
        G_frmMain().G_ListeTables.Clear();
        G_frmMain().G_Application = ancienne;
        G_frmMain().ControlBD = nullptr;
    }
    // Creates the table the way a user does, by a click in the schema window. A fatal ASSERT here
    // ends this function only, not the test that called it.
    void CreeTable() {
        frmSchemaMySql s;
        s.Initialisation("INTRANET");
        s.show();
        ASSERT_TRUE(s.MajSchema->isEnabled());
        Ecran::Clique(s.MajSchema);
        // The answer arrives through the event loop, so the wait has to process events rather than
        // sleep. The time limit ends the loop if no answer comes, and the check on EnCours() then
        // reports it.
        QElapsedTimer t;
        t.start();
        while (s.EnCours() > 0 && t.elapsed() < DelaiAttente) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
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
    // DelaiMs() gives a reference to a shared setting. It is shortened so that lent.php runs out
    // of time quickly, and set back after the loop because later tests use the same value.
    frmMySql::DelaiMs() = 1500;
    const struct {
        QString page;
        bool ok;
        // Expected G_NewIdSql. It is preset to "-" before each request, so "-" here means that the
        // answer left it alone, while an empty text means that it was set to nothing.
        const char* id;
    } cas[] = {
        {"reponse.php?R=ID%3D4711", true, "4711"}, {"reponse.php?R=ID%3D", true, ""},
        {"reponse.php?R=ID%3D12%3D3", true, "12"}, {"reponse.php?R=RES%3DKOX", false, "-"},
        {"reponse.php?R=id%3D5", false, "-"},      {"reponse.php?R=%20RES%3DOK", false, "-"},
        {"reponse.php?R=", false, "-"},            {"reponse.php?R=RES%3DOK", true, "-"},
        {"erreur.php?a=1", false, "-"},            {"lent.php?a=1", false, "-"},
    };
    // R holds the answer in encoded form: "ID%3D12%3D3" is "ID=12=3", and the Id stops at the
    // second equals sign, giving 12. "ID=" succeeds with an empty Id and "RES=OK" succeeds without
    // touching it. Lower-case "id=5" and "RES=OK" after a blank are not recognised and count as
    // failures.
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

// A page that answers in its status text by script: the answer is read from the text
// received, and nothing of its script runs (its call to another host never leaves).
TEST_F(MySql, APageThatAnswersByScriptIsReadFromTheTextReceivedAndRunsNothing) {
    ServeurTemoin temoin;
    ASSERT_TRUE(temoin.Erreur().isEmpty()) << temoin.Erreur().toStdString();
    // The second page is given the address of temoin to call from its script. The address is
    // encoded because it travels as one value inside another address.
    for (const QString& page : {QString("script.php?a=1"),
                                "script.php?temoin=" + RequetesMySql::EncodeUrl(temoin.Adresse() + "fuite")}) {
        bd.G_NewIdSql.clear();
        EXPECT_TRUE(ControlBD_MySql::EnvoieRequete(pair->Pages() + page, true)) << page.toStdString();
        EXPECT_EQ(bd.G_NewIdSql, "321") << page.toStdString();
    }
    // Both pages gave the Id 321, yet temoin received nothing: the text was read, not executed.
    EXPECT_EQ(temoin.Requetes(), QStringList());
    // Assignments count with window, with self or with no prefix, to status or defaultStatus, in
    // either kind of quotes, and come out in the order of the text. The last row gives none: it
    // holds a comparison, a longer name that ends in status, a status on another object and a text
    // joined to another.
    const struct {
        const char* page;
        QStringList statuts;
    } textes[] = {
        {"<script>window.status = \"ID=321\";</script>", {"ID=321"}},
        {"<body onload=\"window.defaultStatus='RES=OK'\">", {"RES=OK"}},
        {"<script>self.status='RES=KO'; status = \"x\"</script>", {"RES=KO", "x"}},
        {"<script>if (status == 'RES=OK') mystatus = 'ID=1'; s.x = w.status+'ID=2'</script>", {}},
    };
    for (const auto& t : textes) EXPECT_EQ(RequetesMySql::StatutsEcrits(t.page), t.statuts) << t.page;
}

TEST_F(MySql, RowsAreCreatedUpdatedReadAndDeletedOnTheServer) {
    CreeTable();
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema='essai' AND "
                        "table_name='produits'"),
              "5");
    // The second argument is the Id of the parent row; left empty, the new row has no parent, and
    // IdPere comes back empty in the file read further down.
    const QString id = ControlBD_MySql::CreerInstanceDansTableMySql(*table, QString());
    ASSERT_TRUE(RequetesMySql::IdValide(id)) << id.toStdString();
    // Quotes, "&", "#" and the euro sign each have a meaning in SQL or in an address, or lie
    // outside ASCII, so this name tests the whole way there and back.
    const QString nom = QString::fromUtf8("L'\"outil\" & co #2 €");
    // The fields are the internal key, then Id, IdPere, Nom, Prix and Date. The price "1 234,50"
    // leaves as 1234.50 and the date 12/03/2024 as 2024-03-12.
    ASSERT_TRUE(ControlBD_MySql::MajTableMySqlWithValeurs(*table, id, "0000001\t\t\t" + nom + "\t1 234,50\t12/03/2024"));
    EXPECT_EQ(pair->Sql("SELECT Nom, Prix, Date FROM essai.produits WHERE Id=" + id),
              QString::fromUtf8("L'\"outil\" & co #2 €\t1234.5\t2024-03-12"));
    const QStringList journal = pair->Journal();
    // The schema, the ADD and the update, in that order. The size is checked first because the
    // entries are read by index.
    ASSERT_EQ(journal.size(), 3);
    EXPECT_TRUE(journal[1].startsWith("maj.php?SERVEUR_SQL=127.0.0.1%3A")) << journal[1].toStdString();
    EXPECT_TRUE(journal[1].contains("&BASE_SQL=essai&operation=ADD&utilisateur=ESSAI&ordi=")) << journal[1].toStdString();
    // Special characters travel as words: the single quote as CoTe, the double quote as DbCoTe,
    // "&" as EtCoM and "#" as DiEsE, so L'"outil" becomes LCoTeDbCoTeoutilDbCoTe. The euro sign
    // goes as the single byte %80. Id and IdPere, empty in the record, are not in the list.
    EXPECT_TRUE(journal[2].contains("&nom_table=produits&id_instance=" + id +
                                    "&liste_maj=Nom%3D%27LCoTeDbCoTeoutilDbCoTe%20EtCoM%20co%20DiEsE2%20%80%27%2C"
                                    "Prix%3D%271234.50%27%2CDate%3D%272024-03-12%27&HR="))
        << journal[2].toStdString();
    for (const QString& l : journal) EXPECT_FALSE(l.contains("s%26cr")) << l.toStdString();

    ControlBD_MySql::GetTableMySql(*table, QString(), "Id=" + id, false, QString());
    const auto fichier = Disque::LitTexte(app.Programme() + "\\Donnees\\Produits");
    ASSERT_TRUE(fichier.has_value());
    // The internal key is numbered within the file and is separate from the MySQL Id, which has
    // its own column. Price and date return in local form, 1234.5 as "1234,5" and the year on two
    // digits.
    EXPECT_EQ(*fichier, "EnTeTe:ClE_InTeRnE\tId\tIdPere\tNom\tPrix\tDate\r\n0000001\t" + id + "\t\t" + nom +
                            "\t1234,5\t12/03/24");
    // A year two digits would not bring back keeps its four.
    pair->Sql("UPDATE essai.produits SET Date='1900-05-06' WHERE Id=" + id);
    ControlBD_MySql::GetTableMySql(*table, QString(), "Id=" + id, false, QString());
    EXPECT_TRUE(Disque::LitTexte(app.Programme() + "\\Donnees\\Produits").value_or("").endsWith("\t06/05/1900"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // The second entry is not a number and is dropped before anything is sent, which is why the
    // journal below counts a single request for the deletion.
    ControlBD_MySql::SupprInstanceDansTableMySql(*table, {id, "1 OR 1=1"});
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.produits"), "0");
    // The two readings and the deletion.
    EXPECT_EQ(pair->Journal().size(), 3);
}

// A hostile client's requests, built as the program builds them but with Ids that are not
// digits: each page refuses them (RES=KO) and changes nothing; the same with digits works.
TEST_F(MySql, EveryPageRefusesAnIdThatIsNotDigits) {
    CreeTable();
    QStringList ids;
    // Three rows under parent 1, each with its part: the first is named "avant" and must stay so,
    // the second is renamed at the end and the third deleted.
    for (int i = 0; i < 3; ++i) ids << ControlBD_MySql::CreerInstanceDansTableMySql(*table, "1");
    ASSERT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.produits WHERE IdPere=1"), "3");
    ASSERT_TRUE(ControlBD_MySql::MajTableMySqlWithValeurs(*table, ids[0], "0000001\t\t\tavant\t1\t"));
    const RequetesMySql::Connexion c = RequetesMySql::ConnexionDe(*appli, "INTRANET");
    // Sends the keys as they are, without the checks ControlBD_MySql makes on its own calls, so a
    // refusal comes from the page itself. The connection keys are the real ones, so it cannot come
    // from the login.
    const auto requete = [&](const QString& page, const RequetesMySql::Cles& cles) {
        RequetesMySql::Cles k = RequetesMySql::BlocConnexion(c);
        k << cles;
        return ControlBD_MySql::EnvoieRequete(RequetesMySql::Demande(page, k), true);
    };
    // A picture of the whole table as text, compared after each request. IFNULL makes an unset
    // field an empty text, and the order by Id keeps two readings comparable.
    const QString etat_initial = pair->Sql("SELECT Id, IFNULL(IdPere,''), IFNULL(Nom,'') FROM essai.produits ORDER BY Id");
    // Near misses stand beside the plain cases: a valid Id followed by a blank, "1e3", which PHP
    // would accept as a number, an empty parent, and an update whose Id is valid but whose list
    // changes the Id column.
    const struct {
        const char* page;
        RequetesMySql::Cles cles;
    } hostiles[] = {
        {"maj.php", {{"operation", "DEL"}, {"nom_table", "produits"}, {"id_instance", "1 OR 1=1"}}},
        {"maj.php", {{"operation", "DEL"}, {"nom_table", "produits"}, {"id_instance", ids[0] + " "}}},
        {"maj.php", {{"operation", "MAJ"}, {"nom_table", "produits"}, {"id_instance", "0 OR 1=1"}, {"liste_maj", "Nom='x'"}}},
        {"maj.php", {{"operation", "MAJ"}, {"nom_table", "produits"}, {"id_instance", ids[0]}, {"liste_maj", "Id='99'"}}},
        {"maj.php", {{"operation", "DEL_FILS"}, {"nom_table_fils", "produits"}, {"id_pere", "1 OR 1=1"}}},
        {"maj.php", {{"operation", "DEL_PFILS"}, {"nom_table_fils", "produits"}, {"nom_table_pfils", "produits"}, {"id_pere", "-1 OR 1"}}},
        {"maj.php", {{"operation", "ADD"}, {"nom_table", "produits"}, {"id_pere", "1e3"}}},
        {"maj.php", {{"operation", "ADD_SI_ABSENT"}, {"nom_table", "produits"}, {"id_pere", ""}}},
        {"extraction.php", {{"nom_table", "produits"}, {"nom_fichier", "x_ESSAI"}, {"nom_fic_attrs", "Produits_attrs_ESSAI"},
                            {"liste_filtre", "Id='1 OR 1=1'"}, {"liste_type", "N;N;C;N;D"}}},
        {"extraction.php", {{"nom_table", "produits"}, {"nom_fichier", "x_ESSAI"}, {"nom_fic_attrs", "Produits_attrs_ESSAI"},
                            {"liste_filtre", "IdPere = '1x'"}, {"liste_type", "N;N;C;N;D"}}},
    };
    for (const auto& h : hostiles) {
        Repondeur().Vide();
        EXPECT_FALSE(requete(pair->Pages() + h.page, h.cles)) << h.page << " " << h.cles.last().second.toStdString();
        EXPECT_EQ(pair->Sql("SELECT Id, IFNULL(IdPere,''), IFNULL(Nom,'') FROM essai.produits ORDER BY Id"), etat_initial)
            << h.cles.last().second.toStdString();
    }
    // Both extractions were to write this file, so its absence shows that they were refused before
    // any output was made.
    EXPECT_FALSE(QFile::exists(pair->Interface() + "/x_ESSAI"));
    // The same requests with digits do their work.
    EXPECT_TRUE(requete(pair->Pages() + "maj.php", {{"operation", "MAJ"}, {"nom_table", "produits"}, {"id_instance", ids[1]},
                                                    {"liste_maj", "Nom='apres'"}}));
    EXPECT_TRUE(requete(pair->Pages() + "maj.php", {{"operation", "DEL"}, {"nom_table", "produits"}, {"id_instance", ids[2]}}));
    EXPECT_EQ(pair->Sql("SELECT Id, Nom FROM essai.produits ORDER BY Id"),
              ids[0] + "\tavant\n" + ids[1] + "\tapres");
}

// Requests a hostile client sends the pages: a server or base the settings never named (an
// attacker's base, a silent listener), a data file missing, a result that cannot be written,
// an Id ending in a line feed. Each is answered RES=KO before it changes anything, and no
// connection goes to a server the settings did not name.
TEST_F(MySql, ThePagesReachOnlyTheirOwnBaseAndSayKoOnEveryFailure) {
    // Accepts connections at the system level but never speaks, so a page that tried it as a
    // database would sit waiting. Port 0 lets the system pick a free one.
    QTcpServer muet;
    ASSERT_TRUE(muet.listen(QHostAddress::LocalHost, 0));
    const QString port_sql = pair->Serveur().section(':', 1);
    // The second base has a working login of its own, so a refusal cannot be put down to a failed
    // connection. Replacing the table starts its Ids at 1: row 1 is 42a, row 2 is 42b and row 3 is
    // 7c. The closing SELECT gives a result that shows the batch ran to its end.
    ASSERT_EQ(pair->Sql("CREATE DATABASE IF NOT EXISTS pirate; CREATE OR REPLACE TABLE pirate.t (Id INT, Nom VARCHAR(20));"
                        "INSERT INTO pirate.t VALUES (1, 'pirate'); CREATE USER IF NOT EXISTS 'pirate'@'127.0.0.1' "
                        "IDENTIFIED BY 'p'; GRANT ALL ON pirate.* TO 'pirate'@'127.0.0.1';"
                        "CREATE OR REPLACE TABLE essai.lignes (Id INT AUTO_INCREMENT PRIMARY KEY, IdPere INT NULL, "
                        "Nom VARCHAR(255) NULL); INSERT INTO essai.lignes (IdPere, Nom) VALUES (42, 'a'), (42, 'b'), (7, 'c');"
                        "SELECT 'pret';"),
              "pret");
    const auto ecrit = [&](const QString& nom, const QByteArray& octets) {
        QFile f(pair->Interface() + '/' + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    };
    // These two are named as results by requests that must fail. Their text shows later whether
    // they were emptied or overwritten on the way.
    ecrit("catalogue.txt", "avant");
    ecrit("sauvegarde.sql", "avant");
    ecrit("attrs_ESSAI", "Nom");
    ecrit("t_attrs", "Id;Nom");
    // A folder bearing the name of a result file, so that writing the result is bound to fail.
    ASSERT_TRUE(QDir().mkpath(pair->Interface() + "/dossier_ESSAI"));
    const RequetesMySql::Connexion c = RequetesMySql::ConnexionDe(*appli, "INTRANET");
    // The server is the right one; only the base and its login differ from the settings.
    const RequetesMySql::Cles pirate{{"SERVEUR_SQL", c.serveur}, {"BASE_SQL", "pirate"}, {"LOGIN_SQL", "pirate"},
                                     {"PASSWORD_SQL", "p"}};
    const RequetesMySql::Cles nous = RequetesMySql::BlocConnexion(c);
    // Takes the first list by value, so that pirate and nous stay unchanged from one row to the
    // next.
    const auto avec = [](RequetesMySql::Cles k, const RequetesMySql::Cles& plus) { return k << plus; };
    const RequetesMySql::Cles extraction{{"nom_table", "t"}, {"nom_fichier", "catalogue.txt"}, {"nom_fic_attrs", "t_attrs"},
                                         {"liste_filtre", ""}, {"liste_type", "N;C"}};
    // Sums up the table in one line, "42a,42b,7c" at the start, so any row added, changed or
    // removed shows in the comparison.
    const QString lignes = "SELECT GROUP_CONCAT(CONCAT(IdPere, Nom) ORDER BY Id) FROM essai.lignes";
    const QString avant = pair->Sql(lignes);
    // The row with localhost reaches the right server under a name the settings do not use, and is
    // refused all the same. The Id "2\n" differs from a valid one by its line feed only. The last
    // row names bases_sql.txt as its result, which would write over a file of the pages.
    const struct {
        const char* quoi;
        const char* page;
        RequetesMySql::Cles cles;
    } cas[] = {
        {"un serveur muet", "maj.php",
         avec({{"SERVEUR_SQL", "127.0.0.1:" + QString::number(muet.serverPort())}, {"BASE_SQL", "essai"},
               {"LOGIN_SQL", PairMySql::Login()}, {"PASSWORD_SQL", PairMySql::MotDePasse()}},
              {{"operation", "ADD"}, {"nom_table", "lignes"}, {"id_pere", "42"}})},
        {"le même serveur sous un autre nom", "maj.php",
         avec({{"SERVEUR_SQL", "localhost:" + port_sql}, {"BASE_SQL", "essai"}, {"LOGIN_SQL", PairMySql::Login()},
               {"PASSWORD_SQL", PairMySql::MotDePasse()}},
              {{"operation", "DEL"}, {"nom_table", "lignes"}, {"id_instance", "1"}})},
        {"la base d'un autre", "extraction.php", avec(pirate, extraction)},
        {"le dump de la base d'un autre", "dump.php", avec(pirate, {{"nom_fichier", "sauvegarde.sql"}})},
        {"un fichier de données absent", "export.php",
         avec(nous, {{"nom_table", "lignes"}, {"cle_pere", "42"}, {"nom_fichier", "absent_ESSAI"},
                     {"nom_fic_attrs", "attrs_ESSAI"}, {"liste_type", "C"}})},
        {"un résultat qui ne peut pas s'écrire", "extraction.php",
         avec(nous, {{"nom_table", "lignes"}, {"nom_fichier", "dossier_ESSAI"}, {"nom_fic_attrs", "attrs_ESSAI"},
                     {"liste_filtre", ""}, {"liste_type", "C"}})},
        {"un Id suivi d'un saut de ligne", "maj.php",
         avec(nous, {{"operation", "DEL"}, {"nom_table", "lignes"}, {"id_instance", "2\n"}})},
        {"la liste des bases comme fichier", "extraction.php",
         avec(nous, {{"nom_table", "lignes"}, {"nom_fichier", "bases_sql.txt"}, {"nom_fic_attrs", "attrs_ESSAI"},
                     {"liste_filtre", ""}, {"liste_type", "C"}})},
    };
    QElapsedTimer t;
    for (const auto& k : cas) {
        Repondeur().Vide();
        t.start();
        EXPECT_FALSE(ControlBD_MySql::EnvoieRequete(RequetesMySql::Demande(pair->Pages() + k.page, k.cles), true)) << k.quoi;
        // A page that waited on the silent listener would take longer; a refusal made before
        // connecting comes back at once.
        EXPECT_LT(t.elapsed(), 10000) << k.quoi;
        EXPECT_EQ(pair->Sql(lignes), avant) << k.quoi;
    }
    EXPECT_FALSE(muet.hasPendingConnections());
    for (const char* nom : {"catalogue.txt", "sauvegarde.sql"}) {
        QFile f(pair->Interface() + '/' + nom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "avant") << nom;
    }
    // Hidden files are included, so a work file left behind by a failed request is found even if
    // its name starts with a dot.
    EXPECT_EQ(QDir(pair->Interface()).entryList({"*en_cours*", "*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
    // The answers say why, and never where.
    const QString serveur = pair->JournalServeur();
    EXPECT_FALSE(serveur.contains(pair->Interface())) << serveur.toStdString();
    // The same requests on the settings' own base do their work.
    EXPECT_TRUE(ControlBD_MySql::EnvoieRequete(
        RequetesMySql::Demande(pair->Pages() + "maj.php",
                               avec(nous, {{"operation", "DEL"}, {"nom_table", "lignes"}, {"id_instance", "2"}})),
        true));
    ecrit("present_ESSAI", "EnTeTe:ClE_InTeRnE\tNom\r\n0000001\tz\r\n");
    EXPECT_TRUE(ControlBD_MySql::EnvoieRequete(
        RequetesMySql::Demande(pair->Pages() + "export.php",
                               avec(nous, {{"nom_table", "lignes"}, {"cle_pere", "42"}, {"nom_fichier", "present_ESSAI"},
                                           {"nom_fic_attrs", "attrs_ESSAI"}, {"liste_type", "C"}})),
        true));
    // The DELETE removed 42b. The export then replaced the rows of parent 42 with those of its
    // file, so 42a went and 42z came in with a higher Id, after 7c of the other parent.
    EXPECT_EQ(pair->Sql(lignes), "7c,42z");
}

// The login and password go in the body of each request: neither the web server's own log
// nor the pages' log keep them, and a page given them in its address only does not connect.
TEST_F(MySql, TheLoginAndPasswordStayOutOfEveryLog) {
    CreeTable();
    const QString id = ControlBD_MySql::CreerInstanceDansTableMySql(*table, QString());
    ASSERT_TRUE(ControlBD_MySql::MajTableMySqlWithValeurs(*table, id, "0000001\t\t\tnom\t2\t"));
    ControlBD_MySql::GetTableMySql(*table, QString(), "Id=" + id, false, QString());
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
    const QString serveur = pair->JournalServeur();
    EXPECT_TRUE(serveur.contains("/maj.php?SERVEUR_SQL=127.0.0.1%3A")) << serveur.toStdString();
    EXPECT_TRUE(serveur.contains("/extraction.php?TYPE_SERVEUR=LOCAL&SERVEUR_SQL=")) << serveur.toStdString();
    const QString pages = pair->Journal().join('\n');
    // Both logs are searched for the names of the keys as well as for a value, so an empty login
    // or password in an address would show too.
    for (const QString& journal : {serveur, pages}) {
        EXPECT_FALSE(journal.contains("LOGIN_SQL")) << journal.toStdString();
        EXPECT_FALSE(journal.contains("PASSWORD_SQL")) << journal.toStdString();
        EXPECT_FALSE(journal.contains("s%26cr")) << journal.toStdString();
    }
    // Old-style: everything in the address.
    const QString avant = pair->Sql("SELECT COUNT(*) FROM essai.produits");
    // The keys are complete and correct, and the row exists. Only the place they travel in differs
    // from a request that works.
    RequetesMySql::Cles k = RequetesMySql::BlocConnexion(RequetesMySql::ConnexionDe(*appli, "INTRANET"));
    k << qMakePair(QString("operation"), QString("DEL")) << qMakePair(QString("nom_table"), QString("produits"))
      << qMakePair(QString("id_instance"), id);
    // Adresse puts every key in the address, whereas the requests built with Demande keep the
    // login and password for the body.
    EXPECT_FALSE(ControlBD_MySql::EnvoieRequete(RequetesMySql::Adresse(pair->Pages() + "maj.php", k), true));
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.produits"), avant);
    // The total alone could hide a deletion made up for by an insertion, so the row itself is
    // looked for.
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.produits WHERE Id=" + id), "1");
}

// The pages' interface folder holds rows and dumps: by default it lies beside the served
// folder, where the web server serves nothing of it; one inside the served folder is refused.
TEST(MySqlInterface, ADumpNeverLandsWhereTheWebServerServesIt) {
    // Asks dump.php for a dump under a fixed name and returns whether the page reported success.
    // It fills settings of its own, because these tests run without the MySql fixture.
    const auto dump = [](PairMySql& p) {
        ClassApplication a;
        p.Regle(a);
        RequetesMySql::Cles k{{"TYPE_SERVEUR", "LOCAL"}};
        k << RequetesMySql::BlocConnexion(RequetesMySql::ConnexionDe(a, "INTRANET"))
          << qMakePair(QString("nom_fichier"), QString("dump_base_1_ESSAI"));
        return ControlBD_MySql::EnvoieRequete(RequetesMySql::Demande(p.Pages() + "dump.php", k), true);
    };
    // Gives "servi" only for status 200 with a body that contains CREATE, and the status as text
    // otherwise. A page that answers 200 with something other than a dump therefore does not count
    // as one.
    const auto telecharge = [](PairMySql& p, const QString& chemin) {
        QNetworkAccessManager reseau;
        QNetworkReply* r = reseau.get(QNetworkRequest(QUrl(p.Pages() + chemin)));
        QEventLoop boucle;
        QObject::connect(r, &QNetworkReply::finished, &boucle, &QEventLoop::quit);
        // The reply comes in through events, so a local loop runs until the request has finished,
        // whether it succeeded or not.
        boucle.exec();
        const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray corps = r->readAll();
        delete r;
        return statut == 200 && corps.contains("CREATE") ? QString("servi") : QString::number(statut);
    };
    {
        PairMySql defaut;
        ASSERT_TRUE(defaut.Erreur().isEmpty()) << defaut.Erreur().toStdString();
        EXPECT_TRUE(dump(defaut)) << Repondeur().Textes().join('|').toStdString();
        // The dump must really be there, or the downloads below would fail for want of a file and
        // prove nothing.
        EXPECT_GT(QFileInfo(defaut.Interface() + "/dump_base_1_ESSAI").size(), 0);
        // The slash at the end keeps a neighbouring folder whose name merely begins like the
        // served one from being taken for a folder inside it.
        EXPECT_FALSE(QFileInfo(defaut.Interface()).absoluteFilePath().startsWith(defaut.DossierPages() + "/"));
        // The same file is asked for as if it lay inside the served folder, then by climbing out
        // of it, then with the dots encoded.
        for (const char* chemin : {"interface/dump_base_1_ESSAI", "../interface/dump_base_1_ESSAI",
                                   "%2E%2E/interface/dump_base_1_ESSAI"})
            EXPECT_NE(telecharge(defaut, chemin), "servi") << chemin;
    }
    {
        // Places the interface folder inside the served one, the layout in which the page must
        // refuse to write at all.
        PairMySql servie("pages/interface");
        ASSERT_TRUE(servie.Erreur().isEmpty()) << servie.Erreur().toStdString();
        Repondeur().Vide();
        EXPECT_FALSE(dump(servie));
        // The refusal has to come before the file is created, since anything written here could be
        // fetched by its address.
        EXPECT_FALSE(QFile::exists(servie.Interface() + "/dump_base_1_ESSAI"));
        EXPECT_NE(telecharge(servie, "interface/dump_base_1_ESSAI"), "servi");
    }
}

TEST_F(MySql, AServerDownKeepsTheLocalFileAndSaysSo) {
    Disque::CreeDossier(app.Programme() + "\\Donnees");
    // The former content differs from anything a reading would bring, so the comparison at the end
    // shows whether the file was touched.
    ASSERT_TRUE(Disque::EcritTexte(app.Programme() + "\\Donnees\\Produits", "EnTeTe:ClE_InTeRnE\tId\r\n0000001\t7"));
    // Only the extraction address is changed, to a local port where no page answers, so the
    // reading fails on the connection.
    appli->PhpExtraction = "http://127.0.0.1:1/extraction.php";
    ControlBD_MySql::GetTableMySql(*table, QString(), QString(), false, QString());
    // The user gets exactly one message, and the local copy stays usable while the server is down.
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Echec lors de la connexion MySql"});
    EXPECT_EQ(Disque::LitTexte(app.Programme() + "\\Donnees\\Produits").value_or(""),
              "EnTeTe:ClE_InTeRnE\tId\r\n0000001\t7");
}

} // namespace
