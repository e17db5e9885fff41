// The MySQL dumps of a backup, against a real MariaDB behind PHP's built-in server: the
// demo's catalogue kept in MySQL goes into the archive of "Sauvegarder" and comes back with
// "Restaurer"; failures keep the previous dump and record no date.
#include "app/frmMain.h"
#include "backup/DumpsMySql.h"
#include "backup/frmRestauration.h"
#include "backup/frmSauvegarde.h"
#include "core/Collection.h"
#include "core/Disque.h"
#include "core/cabinet/ControlCAB.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "platform/FinProgramme.h"
#include "tests/app/EssaiAppli.h"
#include "tests/backup/PiloteRestauration.h"
#include "tests/web/PairFTP.h"
#include "tests/web/mysql/PairMySql.h"
#include "web/frmMySql.h"
#include "web/frmParamInternet.h"
#include "web/frmParamMySql.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each case expects a database only when at least one table lives in it and both its name and its
// dump page are set. With "212" the tables name base 2, then 1, then 2 again, yet the answer is
// dump_base_1 before dump_base_2: repeats collapse and the order does not follow the tables.
TEST(DumpsMySql, BasesDumpedFollowTheTablesAndTheSettings) {
    struct Cas {
        const char* bases;  // per table: "1" INTRANET in MySQL, "2" INTERNET, "-" a local table
        bool base_1, page_1, base_2, page_2;
        // Dump names in the order expected; an empty list means that no page would be called.
        QStringList attendu;
    };
    const QList<Cas> cas = {
        {"--", true, true, true, true, {}},
        {"1-", true, true, true, true, {"dump_base_1"}},
        {"1", false, true, true, true, {}},
        {"1", true, false, true, true, {}},
        {"2", true, true, true, true, {"dump_base_2"}},
        {"2", true, true, true, false, {}},
        {"212", true, true, true, true, {"dump_base_1", "dump_base_2"}},
    };
    for (const Cas& c : cas) {
        Collection<std::shared_ptr<ClassTable>> tables;
        int n = 0;
        for (const char* b = c.bases; *b; ++b) {
            auto t = std::make_shared<ClassTable>();
            t->TableDansBaseMySql = *b != '-';
            // A local table still gets INTRANET here, so the case "--" shows that the flag alone
            // keeps it out, whatever base it names.
            t->Base_INTRANET_ou_INTERNET = *b == '2' ? "INTERNET" : "INTRANET";
            // Numbered keys t0, t1, t2 keep tables of the same base apart in the collection.
            tables.Add(t, "t" + QString::number(n++));
        }
        ClassApplication a;
        // An empty string stands for a setting left blank. The INTRANET database uses the plain
        // field names, the INTERNET one those ending in Int.
        a.BaseSql = c.base_1 ? "b1" : "";
        a.PhpDump = c.page_1 ? "http://127.0.0.1/dump.php" : "";
        a.BaseSqlInt = c.base_2 ? "b2" : "";
        a.PhpDumpInt = c.page_2 ? "http://127.0.0.1/dump.php" : "";
        QStringList noms;
        for (const auto& b : DumpsMySql::BasesADumper(tables, a)) noms << b.dump;
        EXPECT_EQ(noms, c.attendu) << c.bases << c.base_1 << c.page_1 << c.base_2 << c.page_2;
    }
}

// Compares the whole text of a request, so the order of the keys counts as much as their values.
// Escaping is by percent codes: ':' gives %3A, a space %20, and the accented letter the single
// Latin-1 byte %E9, not the two bytes of UTF-8.
TEST(DumpsMySql, RequestKeysInOrderWithEncodedValues) {
    ClassApplication a;
    a.PhpDumpInt = "http://127.0.0.1:8/dump.php";
    a.TypeServeurInt = "DISTANT";
    a.ServeurSqlInt = "127.0.0.1:33";
    a.BaseSqlInt = "b";
    a.LoginSqlInt = "jean luc";
    // Holds the characters that have a meaning in a form body. Sent raw, '&' would end the value
    // and start another key; they must travel as %26, %3D and %23.
    a.PasswordSqlInt = "a&b=c#d";
    // The user name is used twice: joined to the dump's name by an underscore to make nom_fichier,
    // and alone as utilisateur.
    const RequetesMySql::Requete r = DumpsMySql::Requete(a, {"INTERNET", "dump_base_2"}, QString::fromUtf8("rené"), "poste 1");
    EXPECT_EQ(r.adresse, "http://127.0.0.1:8/dump.php?TYPE_SERVEUR=DISTANT&SERVEUR_SQL=127.0.0.1%3A33&BASE_SQL=b"
                         "&nom_fichier=dump_base_2_ren%E9&utilisateur=ren%E9&ordi=poste%201");
    // The login and password in the body only.
    EXPECT_EQ(r.corps, "LOGIN_SQL=jean%20luc&PASSWORD_SQL=a%26b%3Dc%23d");
}

// The user name becomes part of a dump's file name. Spaces, hyphens and accented letters pass; an
// empty name, a leading dot, either kind of slash, a tab, ':' and '|' do not.
TEST(DumpsMySql, OnlyPlainUserNamesNameAFile) {
    for (const char* nom : {"DEFAUT", "alice", "jean-luc 2", "ren\xc3\xa9"})
        EXPECT_TRUE(DumpsMySql::NomSimple(QString::fromUtf8(nom))) << nom;
    for (const char* nom : {"", ".", "..", "../x", "a/b", "a\\b", ".cache", "a\tb", "c:x", "a|b"})
        EXPECT_FALSE(DumpsMySql::NomSimple(QString::fromUtf8(nom))) << nom;
}

// Fixture with a copy of the demo and a running database and page server. A test types the peer's
// settings with Reglages, then either runs the backup window through Sauvegarde or calls the dump
// step directly, and judges the result by Dump() and by the requests the peer logged. Both
// databases of the settings point to the same base "essai", so either dump holds the catalogue.
class DumpsDemo : public EssaiAppli::DossierAppli {
protected:
    // A fatal failure here makes GoogleTest skip the test body but still run TearDown, so pair may
    // be null there; reset() accepts that.
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        // The edition that offers the online service: its backup window makes the dumps.
        Parametres(Lit("BD2.bd2").replace("ARCHIVAGE\tOUI\r\n",
                                          "ARCHIVAGE\tOUI\tEN_LIGNE\thttp://127.0.0.1:9/autorisation.php\r\n"));
        // An earlier backup, so that the date of this one shows; no reminder at closing.
        appli.Ecrit("ParamAppli", "DATE_LAST_SAVE\t01/01/20\r\nAVERTIR_ARCHIVAGE\tNON");
        // The folder is made before the peer is given it. DossierInterface() is virtual, so a
        // derived fixture's folder is the one created and handed over.
        QDir().mkpath(DossierInterface());
        pair = std::make_unique<PairMySql>(DossierInterface());
        ASSERT_TRUE(pair->Erreur().isEmpty()) << pair->Erreur().toStdString();
        // "Chaise longue" is the marker searched for in the dumps: it tells one really taken from
        // the database from the placeholder texts the tests write beforehand.
        pair->Sql("CREATE TABLE essai.catalogue (Id INT AUTO_INCREMENT PRIMARY KEY, Article VARCHAR(255)) "
                  "CHARACTER SET latin1; INSERT INTO essai.catalogue (Article) VALUES ('Chaise longue')");
    }
    void TearDown() override {
        // Releases the peer before the base fixture's teardown; left to the member's destructor,
        // it would outlive that step.
        pair.reset();
        DossierAppli::TearDown();
    }
    // The folder the pages write the dumps into, local path.
    virtual QString DossierInterface() const { return appli.Local() + "/Interface"; }
    // The peers' settings typed into "Paramètres MySql" for both databases, with their dump pages.
    void Reglages(frmMain& f, const QString& page_1, const QString& page_2 = "dump.php", const QString& type = "LOCAL",
                  const QString& interface = {}) {
        // The handler is registered before the menu click below: the dialog is modal and would
        // hold that click with nothing to fill it in. The other helpers keep the same order.
        QuandModale<frmParamMySql>(&f, [&](frmParamMySql& d) {
            // Index 0 is the INTRANET database, 1 the INTERNET one. They differ only in the dump
            // page, which lets a test make one fail or wait while the other would answer normally.
            for (int i = 0; i < 2; ++i) {
                auto& c = d.bd[i];
                c.Serveur->setText(pair->Serveur());
                c.Type->setCurrentText(type);
                // Without an argument the peer's folder is given as a full path in the program's
                // own form. The distant case passes a path relative to the FTP directory instead.
                c.PathInterface->setText(interface.isEmpty() ? Disque::Programme(pair->Interface()) : interface);
                c.Base->setText("essai");
                c.Login->setText(PairMySql::Login());
                c.MotDePasse->setText(PairMySql::MotDePasse());
                c.PhpDump->setText(pair->Pages() + (i == 0 ? page_1 : page_2));
            }
            Ecran::Clique(d.Valider);
        });
        EssaiAppli::CliqueMenu(f, "mnuMySql");
    }
    // "Sauvegarder" of the main window into the backup folder, every message answered by
    // its first button.
    void Sauvegarde(frmMain& f) {
        QuandModale<frmSauvegarde>(&f, [&](frmSauvegarde& s) {
            s.PathDossierArchive->setText(sauvegardes.Programme());
            Ecran::Clique(s.Archiver);
            // The window may still be open after Archiver; it must be closed for the menu click
            // that opened it to return.
            if (s.isVisible()) s.reject();
        });
        EssaiAppli::CliqueMenu(f, "mnuArchiver");
    }
    // A missing file gives "<absent>" rather than empty bytes, so that it cannot be confused with
    // an empty dump in a comparison.
    QByteArray Dump(const QString& nom = "dump_base_1.sql") const {
        QFile f(appli.Local() + "/Dumps/" + nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    QString Archive() const {
        return sauvegardes.Local() + "/Sorvadelline " + QDate::currentDate().toString("dd-MM-yy") + ".cab";
    }
    // Searches the messages shown and the copied requests. In a URL the password would appear
    // percent-encoded, hence the second pattern. The test must have filled journal from the peer
    // first: while it is empty, only the messages are searched.
    bool MotDePasseVu() const {
        for (const QString& t : Repondeur().Textes())
            if (t.contains(PairMySql::MotDePasse())) return true;
        for (const QString& l : journal)
            if (l.contains("s%26cr") || l.contains(PairMySql::MotDePasse())) return true;
        return false;
    }
    std::unique_ptr<PairMySql> pair;
    DossierTemporaire sauvegardes;
    QStringList journal;
};

// Follows one dump from the page to the Dumps folder, into the cabinet and back. The backup has to
// replace "ancien" and the restore has to replace "abimé", so a final Dump() equal to the archived
// bytes vouches for both copies.
TEST_F(DumpsDemo, TheCatalogueKeptInMySqlIsBackedUpAndRestored) {
    DossierTemporaire extrait;
    QByteArray dans_archive;
    bool fin = false, date = false;
    LanceSansConnexion([&](frmMain& f) {
        Reglages(f, "dump.php");
        appli.Ecrit("Dumps/dump_base_1.sql", "ancien");
        Sauvegarde(f);
        // Copied before the restore, so the single request expected below is the backup's own.
        journal = pair->Journal();
        date = Lit("ParamAppli").contains("DATE_LAST_SAVE\t" + QDate::currentDate().toString("dd/MM/yy"));
        // A failing ASSERT leaves only this lambda. The checks after the launch still run, on the
        // initial values of fin, date and dans_archive, and fail as well.
        ASSERT_TRUE(QFile::exists(Archive())) << Repondeur().Textes().join("\n").toStdString();
        // The dump travels as the inner cabinet "Dumps.cab".
        ASSERT_TRUE(G_ControlCAB().ExtractCAB(Archive(), extrait.Programme() + "\\a"));
        ASSERT_TRUE(G_ControlCAB().ExtractCAB(extrait.Programme() + "\\a\\Dumps.cab", extrait.Programme() + "\\d"));
        // The folders inside the cabinet are not taken for granted: the dump is searched for at
        // any depth.
        QDirIterator it(extrait.Local() + "/d", {"dump_base_1.sql"}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(it.hasNext());
        QFile d(it.next());
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        dans_archive = d.readAll();
        // The restore brings the dump of the day back.
        appli.Ecrit("Dumps/dump_base_1.sql", "abimé");
        // Drops the backup's messages, so that those printed if the restore does not finish are
        // the restore's.
        Repondeur().Vide();
        fin = RestaureParMenu<frmRestauration>(f, Archive());
    });
    EXPECT_TRUE(dans_archive.contains("Chaise longue")) << dans_archive.left(400).toStdString();
    EXPECT_TRUE(dans_archive.contains("CREATE TABLE `catalogue`"));
    EXPECT_TRUE(fin) << Repondeur().Textes().join("\n").toStdString();
    EXPECT_EQ(Dump(), dans_archive);
    // One request although both dump pages are set: in the demo only the INTRANET base has a table
    // kept in MySQL.
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal[0].startsWith("dump.php?TYPE_SERVEUR=LOCAL&SERVEUR_SQL=")) << journal[0].toStdString();
    EXPECT_TRUE(journal[0].contains("&nom_fichier=dump_base_1_" + MultiUser::G_Utilisateur + "&utilisateur="))
        << journal[0].toStdString();
    EXPECT_FALSE(MotDePasseVu());
    EXPECT_TRUE(date);
    // An outside tool lists the archive, so the cabinet format is not judged by ControlCAB alone,
    // which both wrote and read it above.
    QProcess liste;
    liste.start("cabextract", {"-l", Archive()});
    ASSERT_TRUE(liste.waitForFinished(30000)) << "cabextract est nécessaire";
    EXPECT_TRUE(liste.readAllStandardOutput().contains("Dumps.cab"));
}

// A dump the server could not write: the backup says so, the previous dump and the day's
// earlier archive stay, no date is recorded and the password is shown nowhere.
TEST_F(DumpsDemo, AFailedDumpKeepsThePreviousOneAndRecordsNoDate) {
    // The old archive bears the very name today's backup would use, so an overwrite would show.
    sauvegardes.Ecrit(QFileInfo(Archive()).fileName(), "ancienne");
    LanceSansConnexion([&](frmMain& f) {
        Reglages(f, "dump.php");
        appli.Ecrit("Dumps/dump_base_1.sql", "ancien");
        // The account goes after the settings are typed: the page is still reached, as the one
        // logged request shows, but the database refuses the login and no dump can be made.
        pair->Sql("DROP USER 'qv'@'127.0.0.1'");
        Sauvegarde(f);
        journal = pair->Journal();
    });
    EXPECT_EQ(Dump(), "ancien");
    QFile a(Archive());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "ancienne");
    const QStringList textes = Repondeur().Textes();
    EXPECT_FALSE(textes.contains(QString::fromUtf8("Sauvegarde terminée !")));
    EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const QString& t) {
        return t.startsWith("ERREUR lors de la sauvegarde:") && t.contains("sauvegarde de la base MySql INTRANET");
    })) << textes.join("\n").toStdString();
    EXPECT_TRUE(Lit("ParamAppli").contains("DATE_LAST_SAVE\t01/01/20")) << Lit("ParamAppli").toStdString();
    EXPECT_EQ(journal.size(), 1);
    EXPECT_FALSE(MotDePasseVu());
    // The exact listing also rules out a leftover under the user-suffixed name or a half-written
    // file.
    EXPECT_EQ(QDir(appli.Local() + "/Dumps").entryList(QDir::Files), QStringList{"dump_base_1.sql"});
}

// A page that says it wrote the dump but did not: the previous dump stays, the copy's message
// names the missing file.
TEST_F(DumpsDemo, AnAnswerWithoutADumpKeepsThePreviousOne) {
    DumpsMySql::Bilan bilan;
    LanceSansConnexion([&](frmMain& f) {
        Reglages(f, "muet.php");
        appli.Ecrit("Dumps/dump_base_1.sql", "ancien");
        bilan = DumpsMySql::SauveBasesMySql();
    });
    EXPECT_EQ(bilan.echecs.size(), 1);
    // A missing file counts as a failure of that base, not as a break by the user.
    EXPECT_FALSE(bilan.interrompu);
    EXPECT_EQ(Dump(), "ancien");
    EXPECT_EQ(QDir(appli.Local() + "/Dumps").entryList(QDir::Files), QStringList{"dump_base_1.sql"});
    const QStringList textes = Repondeur().Textes();
    // The name carries the underscore that precedes the user, so it is the file the page should
    // have written, not the dump_base_1.sql it was to replace.
    EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const QString& t) {
        return t.startsWith("Erreur copie fichier:") && t.contains("dump_base_1_");
    }))
        << textes.join("\n").toStdString();
}

// The dump step itself on the running demo, with a second table kept in the INTERNET base.
TEST_F(DumpsDemo, BothBasesInOrderAndABreakSkipsTheSecond) {
    DumpsMySql::Bilan sans_page, tout, coupe, internet_seule, nom_hostile;
    QStringList j_sans_page, j_tout, j_coupe, j_internet, j_hostile;
    // Starts as true, the value the check refuses, so the test cannot pass if the lambda stops
    // before reading the folder.
    bool dossier_sans_page = true;
    QByteArray dump_2;
    LanceSansConnexion([&](frmMain& f) {
        auto& tables = G_frmMain().G_ListeTables;
        // References to the running program's own tables: a flag changed through them counts at
        // the next SauveBasesMySql.
        ClassTable& clients = **tables.Find("Clients");
        ClassTable& catalogue = **tables.Find("CatalogueWeb");
        clients.TableDansBaseMySql = true;
        clients.Base_INTRANET_ou_INTERNET = "INTERNET";
        // The demo names no dump page: no request, no folder.
        sans_page = DumpsMySql::SauveBasesMySql();
        dossier_sans_page = QDir(appli.Local() + "/Dumps").exists();
        // The checks below rely on Journal() giving only what came since its previous call: two
        // requests in j_tout, then one in j_internet. It must therefore be read after each run,
        // even when little is expected.
        j_sans_page = pair->Journal();
        Reglages(f, "dump.php");
        tout = DumpsMySql::SauveBasesMySql();
        j_tout = pair->Journal();
        dump_2 = Dump("dump_base_2.sql");

        // The first request broken off by the user: the second base is not asked for.
        Reglages(f, "lent.php");
        // Replaces the dump just made by a known text, which shows whether the second base was
        // touched after the break.
        appli.Ecrit("Dumps/dump_base_2.sql", "ancien 2");
        // Broken off once the server has taken the request.
        const qsizetype acceptees = pair->JournalServeur().count("Accepted");
        // The server's log already counts earlier connections, so the wait is for more than the
        // number noted before. A click made sooner could cancel a request the server had never
        // received.
        QuandModale<frmMySql>(&f, [&](frmMySql& m) {
            (void)QTest::qWaitFor([&] { return pair->JournalServeur().count("Accepted") > acceptees; }, DelaiAttente);
            Ecran::Clique(m.Annuler);
        });
        coupe = DumpsMySql::SauveBasesMySql();
        j_coupe = pair->Journal();
        EXPECT_EQ(Dump("dump_base_2.sql"), "ancien 2");

        // Only the INTERNET base in MySQL: one request, one file.
        Reglages(f, "dump.php");
        catalogue.TableDansBaseMySql = false;
        // With the placeholder gone, the file checked at the end can only come from this run.
        QFile::remove(appli.Local() + "/Dumps/dump_base_2.sql");
        internet_seule = DumpsMySql::SauveBasesMySql();
        j_internet = pair->Journal();

        // A user name with a folder part reaches no page.
        const QString ancien = MultiUser::G_Utilisateur;
        MultiUser::G_Utilisateur = "../../x";
        nom_hostile = DumpsMySql::SauveBasesMySql();
        // The name is global and the expectations below build file names from it, so it is put
        // back straight after the call.
        MultiUser::G_Utilisateur = ancien;
        j_hostile = pair->Journal();
    });
    EXPECT_TRUE(sans_page.echecs.isEmpty());
    EXPECT_FALSE(dossier_sans_page);
    EXPECT_TRUE(j_sans_page.isEmpty());
    EXPECT_TRUE(tout.echecs.isEmpty()) << tout.echecs.join("\n").toStdString();
    ASSERT_EQ(j_tout.size(), 2);
    EXPECT_TRUE(j_tout[0].contains("nom_fichier=dump_base_1_"));
    EXPECT_TRUE(j_tout[1].contains("nom_fichier=dump_base_2_"));
    EXPECT_TRUE(dump_2.contains("Chaise longue"));

    EXPECT_TRUE(coupe.interrompu);
    // One failure, not two: the base that was never asked for is not reported.
    EXPECT_EQ(coupe.echecs.size(), 1);
    // The second base kept the default page dump.php, so a line with that name would be its
    // request. Nothing is required of lent.php, whose own line may or may not be there.
    EXPECT_TRUE(std::none_of(j_coupe.begin(), j_coupe.end(), [](const QString& l) { return l.startsWith("dump.php"); }))
        << j_coupe.join("\n").toStdString();

    EXPECT_TRUE(internet_seule.echecs.isEmpty()) << internet_seule.echecs.join("\n").toStdString();
    ASSERT_EQ(j_internet.size(), 1);
    EXPECT_TRUE(j_internet[0].contains("&nom_fichier=dump_base_2_" + MultiUser::G_Utilisateur + "&"));
    EXPECT_TRUE(Dump("dump_base_2.sql").contains("Chaise longue"));

    EXPECT_EQ(nom_hostile.echecs.size(), 1);
    EXPECT_TRUE(j_hostile.isEmpty()) << j_hostile.join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(pair->Interface() + "/../../x"));
}

// A distant server: the page writes the dump on the FTP server's side, the backup fetches it
// by FTP; a refused fetch keeps the previous dump and leaves nothing half-fetched.
class DumpsDistants : public DumpsDemo {
protected:
    // The FTP peer is a member, hence already built when SetUp runs. It is checked first because
    // the parent's SetUp calls DossierInterface(), which needs its root.
    void SetUp() override {
        ASSERT_TRUE(ftp.Erreur().isEmpty()) << ftp.Erreur().toStdString();
        DumpsDemo::SetUp();
    }
    // Must agree with the settings typed: the FTP directory "www" followed by the interface path
    // "interface" leads to this same folder.
    QString DossierInterface() const override { return ftp.Racine() + "/www/interface"; }
    void ReglagesFtp(frmMain& f, const QString& mot_de_passe) {
        QuandModale<frmParamInternet>(&f, [&](frmParamInternet& d) {
            d.HostNameFTP->setText("127.0.0.1");
            d.PortFTP->setText(ftp.Port());
            d.UserIdFTP->setText("essai");
            d.PassWordFTP->setText(mot_de_passe);
            d.RepertoireFTP->setText("www");
            Ecran::Clique(d.Valider);
        });
        EssaiAppli::CliqueMenu(f, "mnuInternet");
    }
    PairFTP ftp;
};

TEST_F(DumpsDistants, TheDumpIsFetchedByFtpAndARefusedFetchKeepsTheOldOne) {
    DumpsMySql::Bilan bon, refuse;
    QByteArray apres_bon;
    LanceSansConnexion([&](frmMain& f) {
        ReglagesFtp(f, "secret123");
        Reglages(f, "dump.php", "dump.php", "DISTANT", "interface");
        bon = DumpsMySql::SauveBasesMySql();
        apres_bon = Dump();
        // Only the FTP password changes, so the page still writes its dump and just the fetch is
        // refused.
        ReglagesFtp(f, "faux");
        refuse = DumpsMySql::SauveBasesMySql();
        // Read once for both runs: two requests show that the page was asked again before the
        // refused fetch.
        journal = pair->Journal();
    });
    EXPECT_TRUE(bon.echecs.isEmpty()) << bon.echecs.join("\n").toStdString();
    EXPECT_TRUE(apres_bon.contains("Chaise longue"));
    EXPECT_EQ(refuse.echecs.size(), 1);
    EXPECT_EQ(Dump(), apres_bon);
    EXPECT_EQ(QDir(appli.Local() + "/Dumps").entryList(QDir::Files), QStringList{"dump_base_1.sql"});
    ASSERT_EQ(journal.size(), 2);
    EXPECT_TRUE(journal[0].contains("TYPE_SERVEUR=DISTANT&"));
    EXPECT_FALSE(MotDePasseVu());
}

} // namespace
