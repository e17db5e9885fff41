// The online backup and restore as a user of an edition set to "EN_LIGNE" reaches them:
// "Sauvegarder" and "Restaurer" of the running main window, against the real stand-in
// authorisation page (php -S) and the real FTP peer (pyftpdlib).
#include "app/frmMain.h"
#include "backup/frmRestauration.h"
#include "backup/frmRestaureInternet.h"
#include "backup/frmSauveAutorisation.h"
#include "backup/frmSauvegarde.h"
#include "core/Collection.h"
#include "core/modele/ClassApplication.h"
#include "web/transfert/frmTransfertInternet.h"
#include "grid/ControlTableur.h"
#include "tests/app/EssaiAppli.h"
#include "tests/backup/Guetteur.h"
#include "tests/essais/Enfants.h"
#include "tests/web/PairFTP.h"
#include "tests/support/MasqueFichiers.h"
#include "tests/support/TestEnfant.h"
#include "tests/support/Ecoute.h"

#include <QAction>
#include <QDate>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <sys/stat.h>

namespace {

// The stand-in authorisation page, granting every request with the given FTP access.
class PairAutorisation {
public:
    PairAutorisation(const QString& acces, const QString& dossier) {
        QTcpServer libre;
        libre.listen(QHostAddress::LocalHost, 0);
        m_port = QString::number(libre.serverPort());
        libre.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QV_ACCES_FTP", acces);
        env.insert("QV_DOSSIER_SAUVEGARDE", dossier);
        m_php.setProcessEnvironment(env);
        m_php.start("php", {"-S", "127.0.0.1:" + m_port, "-t", m_racine.path(),
                            QStringLiteral(QV_SOURCE_DIR "/scripts/autorisation_sauvegarde.php")});
        if (!m_php.waitForStarted(10000)) {
            m_erreur = "php did not start (package php-cli)";
            return;
        }
        if (AttendEcoute(quint16(m_port.toInt()))) return;
        m_erreur = "php -S did not listen (package php-cli)";
    }
    ~PairAutorisation() {
        m_php.kill();
        m_php.waitForFinished(5000);
    }
    QString Erreur() const { return m_erreur; }
    QString Adresse() const { return "http://127.0.0.1:" + m_port + "/autorise.php"; }
    void Date(const QByteArray& yymmdd) { FichiersFTP::Ecrit(m_racine.path() + "/date.txt", yymmdd); }
    QString Requetes() const { return QString::fromUtf8(FichiersFTP::Lit(m_racine.path() + "/requetes.txt")); }

private:
    QTemporaryDir m_racine;
    QProcess m_php;
    QString m_port, m_erreur;
};

class SauvegardeEnLigneDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(ftp.Erreur().isEmpty()) << ftp.Erreur().toStdString();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The demo set to the online service of this page.
    void EnLigne(const PairAutorisation& page) {
        QFile f(appli.Local() + "/BD2.bd2");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bd2 = f.readAll();
        f.close();
        ASSERT_TRUE(bd2.contains("ARCHIVAGE\tOUI\r\n"));
        bd2.replace("ARCHIVAGE\tOUI\r\n", "ARCHIVAGE\tOUI\tEN_LIGNE\t" + page.Adresse().toLatin1() + "\r\n");
        appli.Ecrit("BD2.bd2", bd2);
    }
    QByteArray Octets(const QString& relatif) const { return FichiersFTP::Lit(appli.Local() + '/' + relatif); }
    // "Sauvegarder", then the online backup button, every question answered by its first button.
    void Sauvegarde(frmMain& f, const QString& email = QString()) {
        QuandModale<frmSauvegarde>(&f, [&](frmSauvegarde& s) {
            if (!email.isEmpty()) {
                // Typed over what the box holds, then Tab to leave it.
                Ecran::Clique(s.EmailSauvegarde);
                QTest::keyClick(s.EmailSauvegarde, Qt::Key_A, Qt::ControlModifier);
                Ecran::Tape(s.EmailSauvegarde, email);
                QTest::keyClick(s.EmailSauvegarde, Qt::Key_Tab);
            }
            Ecran::Clique(s.SaveVellacorde);
            if (s.isVisible()) s.reject();
        });
        EssaiAppli::CliqueMenu(f, "mnuArchiver");
    }
    // Once the list shows (looked at from the event loop, never waiting inside it, as the
    // listing runs in nested loops of its own), the rows are read and the date chosen.
    static void Choisit(frmSauveAutorisation& a, const QString& date, const std::function<void()>& avant_choix,
                        QStringList& lignes, QDeadlineTimer fin) {
        if (!a.isVisible()) return;
        if (!a.Restaurer->isVisible() && !fin.hasExpired()) {
            QTimer::singleShot(50, &a, [&a, date, avant_choix, &lignes, fin] { Choisit(a, date, avant_choix, lignes, fin); });
            return;
        }
        for (const QString& l : a.ListeSauvegardes->GetTabValeurs(false).split("\r\n", Qt::SkipEmptyParts))
            lignes << l.section('\t', 1, 1);
        if (date.isEmpty() || !a.Restaurer->isVisible()) return a.reject();
        a.ListeSauvegardes->SelectLigneAttrValeur("Date", date, true);
        if (avant_choix) avant_choix();
        Ecran::Clique(a.Restaurer);
    }
    // "Restaurer", the online restore, then the row of this date once listed ("" picks none);
    // avant_choix runs between the listing and the choice.
    QStringList Restaure(frmMain& f, const QString& date, const std::function<void()>& avant_choix = {}) {
        QStringList lignes;
        QuandModale<frmRestauration>(&f, [&](frmRestauration& r) {
            QuandModale<frmSauveAutorisation>(&r, [&](frmSauveAutorisation& a) { Choisit(a, date, avant_choix, lignes, QDeadlineTimer(DelaiAttente)); });
            Ecran::Clique(r.RetaureVellacorde);
            if (r.isVisible()) r.reject();
        });
        EssaiAppli::CliqueMenu(f, "mnuRestaurer");
        return lignes;
    }
    QStringList Distants() const {
        QStringList l;
        QDirIterator it(ftp.Racine(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) l << it.next().mid(ftp.Racine().size() + 1);
        l.sort();
        return l;
    }
    QString Textes() const { return Repondeur().Textes().join("\n"); }

    PairFTP ftp;
};

TEST_F(SauvegardeEnLigneDemo, BacksUpOnlineAndRestoresAListedDate) {
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    const QByteArray janvier = Octets("Donnees/Clients.txt");
    QStringList lignes;
    LanceSansConnexion([&](frmMain& f) {
        page.Date("240105");
        Sauvegarde(f, "client&co@exemple.fr");
        ASSERT_TRUE(Distants().contains("client42/Donnees/Clients.txt.240105")) << Distants().join("\n").toStdString();
        EXPECT_TRUE(Textes().contains(QString::fromUtf8("La sauvegarde s'est terminée avec succès !!"))) << Textes().toStdString();
        appli.Ecrit("Donnees/Clients.txt", "version de février");
        page.Date("240212");
        Sauvegarde(f);
        ASSERT_TRUE(Distants().contains("client42/Donnees/Clients.txt.240212"));
        appli.Ecrit("Donnees/Clients.txt", "abîmé");
        Repondeur().Vide();
        lignes = Restaure(f, "05/01/24");
    });
    // The service was asked with the account's address encoded, the date recorded.
    EXPECT_TRUE(page.Requetes().contains("email=client%26co%40exemple.fr&mode=Sauvegarde&ordi=")) << page.Requetes().toStdString();
    EXPECT_TRUE(page.Requetes().contains("mode=Restauration"));
    EXPECT_TRUE(Lit("ParamAppli").contains("EMAIL_SAUVEGARDE\tclient&co@exemple.fr"));
    EXPECT_TRUE(Lit("ParamAppli").contains("DATE_LAST_SAVE\t" + QDate::currentDate().toString("dd/MM/yy")));
    EXPECT_EQ(lignes, QStringList({"12/02/24", "05/01/24"}));
    EXPECT_TRUE(Textes().contains(QString::fromUtf8("Restauration terminée !"))) << Textes().toStdString();
    EXPECT_EQ(Octets("Donnees/Clients.txt"), janvier);
    EXPECT_TRUE(QFile::exists(appli.Local() + "/RESTORE_240105"));
}

// Started by the next test: the online restore of a date of the parent's folder, until the
// test kills it.
TEST_F_ENFANT(SauvegardeEnLigneDemo, EnfantRestaureEnLigne, "QV_ESSAI_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_ESSAI_DOSSIER");
    QDir::setCurrent(dossier);
    ModuleMain::AuDemarrage = [this](frmMain& f) {
        QTimer::singleShot(0, &f, [this, &f] {
            Restaure(f, "05/01/24");
            f.close();
        });
    };
    ModuleMain::Main({dossier + "/quorvantalis"});
}

// An online restore killed once it has begun replacing files: the next start finishes it
// and says so, and the file is the chosen date's.
TEST_F(SauvegardeEnLigneDemo, AnOnlineRestoreKilledDuringItsReplacementIsFinishedAtTheNextStart) {
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    const QByteArray janvier = Octets("Donnees/Clients.txt");
    LanceSansConnexion([&](frmMain& f) {
        page.Date("240105");
        Sauvegarde(f, "client@exemple.fr");
    });
    ASSERT_TRUE(Distants().contains("client42/Donnees/Clients.txt.240105")) << Textes().toStdString();
    appli.Ecrit("Donnees/Clients.txt", "abîmé");
    const QString journal = appli.Local() + "/restauration.journal";
    auto enfant = essais::LanceEnfant("SauvegardeEnLigneDemo.EnfantRestaureEnLigne", {{"QV_ESSAI_DOSSIER", appli.Local()}});
    QElapsedTimer attente;
    attente.start();
    const auto remplace = [&] {
        QFile j(journal);
        return j.open(QIODevice::ReadOnly) && j.readAll().contains("\r\nETAPE\t");
    };
    while (!remplace() && attente.elapsed() < 120000 && enfant->state() != QProcess::NotRunning) QThread::usleep(200);
    ASSERT_TRUE(remplace()) << "the restore never began replacing files";
    essais::Tue(*enfant);
    ASSERT_TRUE(enfant->waitForFinished(60000));

    NouveauProgramme();
    Repondeur().Vide();
    // The killed program is still listed as connected: the user goes on all the same.
    Repondeur().Repondra(Plateforme::Reponse::OK);
    Repondeur().Repondra(Plateforme::Reponse::OK);
    LanceSansConnexion([](frmMain&) {});
    EXPECT_EQ(Repondeur().Textes().value(2),
              QString::fromUtf8("La dernière restauration a été interrompue pendant le remplacement des fichiers ; elle "
                                "vient d'être terminée : les données sont celles de la sauvegarde restaurée."))
        << Textes().toStdString();
    EXPECT_EQ(Octets("Donnees/Clients.txt"), janvier);
    EXPECT_FALSE(QFile::exists(journal));
}

TEST_F(SauvegardeEnLigneDemo, AFetchFailingMidwayLosesNoFile) {
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    const QByteArray clients = Octets("Donnees/Clients.txt"), compteur = Octets("nofileinstance");
    LanceSansConnexion([&](frmMain& f) {
        page.Date("240105");
        Sauvegarde(f);
        appli.Ecrit("Donnees/Clients.txt", "modifié");
        appli.Ecrit("nofileinstance", "NO_INSTANCE\t9");
        Repondeur().Vide();
        // One listed file is gone from the server by the time it is fetched.
        Restaure(f, "05/01/24", [&] { ASSERT_TRUE(QFile::remove(ftp.Racine() + "/client42/Donnees/Clients.txt.240105")); });
    });
    EXPECT_EQ(Octets("Donnees/Clients.txt"), "modifié");
    EXPECT_EQ(Octets("nofileinstance"), compteur);
    EXPECT_TRUE(Textes().contains(QString::fromUtf8("Restauration incomplète : 1 fichier(s) n'ont pas pu être récupérés")))
        << Textes().toStdString();
    // The server's refusal in French, its own words after.
    EXPECT_TRUE(Textes().contains(QString::fromUtf8(
        "\r\nDonnees/Clients.txt : Fichier ou dossier distant introuvable, ou accès refusé par le serveur FTP (réponse "
        "du serveur : /client42/Donnees/Clients.txt.240105 is not retrievable.)")))
        << Textes().toStdString();
    EXPECT_FALSE(Textes().contains(QString::fromUtf8("Restauration terminée !")));
    EXPECT_NE(clients, "modifié");
}

// Files the server holds that cannot be written here: each is named with the system's cause,
// nothing of it is left, and the rest is restored.
TEST_F(SauvegardeEnLigneDemo, AFileThatCannotBeWrittenHereIsNamedWithItsCause) {
    // The backup folder "c" is shorter than the restore folder: a path the server holds whole
    // is too long here.
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "c");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    const QString serveur = ftp.Racine() + "/c/", ici = appli.Local() + "/RESTORE_240105/";
    const QString nom_long = QString(200, 'f') + ".txt";
    QString profond = "Donnees";
    while ((serveur + profond + '/' + QString(200, 'd') + '/' + nom_long + ".240105").size() < PATH_MAX - 1)
        profond += '/' + QString(200, 'd');
    profond += '/' + QString(PATH_MAX - 2 - (serveur + profond + '/' + nom_long + ".240105").size(), 'e');
    profond += '/' + nom_long;
    ASSERT_EQ((serveur + profond + ".240105").size(), PATH_MAX - 1);
    ASSERT_GE((ici + profond).size(), PATH_MAX);
    struct Cas {
        QString chemin;
        QByteArray octets;
        QString cause;
    };
    const Cas cas[] = {
        {profond, "x", "Nom de fichier trop long"},
        // Bigger than the files this process may write.
        {"Donnees/Gros.txt", QByteArray(5000, 'g'), "Fichier trop volumineux"},
    };
    for (const Cas& c : cas) FichiersFTP::Ecrit(serveur + c.chemin + ".240105", c.octets);
    FichiersFTP::Ecrit(serveur + "nofileinstance.240105", "NO_INSTANCE\t7");
    LanceSansConnexion([&](frmMain& f) {
        Repondeur().Vide();
        LimiteTailleFichiers limite(3000);
        Restaure(f, "05/01/24");
    });
    const QString fin =
        Repondeur().Textes().filter(QString::fromUtf8("Restauration incomplète : 2 fichier(s)")).value(0);
    ASSERT_FALSE(fin.isEmpty()) << Textes().toStdString();
    for (const Cas& c : cas) {
        const QString local = QString(ici + c.chemin).replace('/', '\\');
        EXPECT_TRUE(fin.contains("\r\n" + c.chemin + QString::fromUtf8(" : Ecriture du fichier local impossible : ") +
                                 local + " (" + c.cause + ')'))
            << c.cause.toStdString() << "\n" << fin.right(300).toStdString();
    }
    EXPECT_EQ(QDir(ici + "Donnees").entryList({"Gros*", ".Gros*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFile::exists(appli.Local() + "/Donnees/Gros.txt"));
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t7");
}

// Names the server gives that would leave the restore folder are refused before any use,
// and a listing that fails leaves no former list to restore from.
TEST_F(SauvegardeEnLigneDemo, HostileNamesAndAFailedListing) {
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    FichiersFTP::Ecrit(ftp.Racine() + "/client42/nofileinstance.240105", "NO_INSTANCE\t7");
    FichiersFTP::Ecrit(ftp.Racine() + "/client42/..\\..\\evil.txt.240105", "x");
    FichiersFTP::Ecrit(ftp.Racine() + "/client42/a\"b.txt.240105", "x");
    FichiersFTP::Ecrit(ftp.Racine() + "/client42/ligne\rDELE nofileinstance.240105", "x");
    // Safe as listed, ".." once its date is dropped.
    FichiersFTP::Ecrit(ftp.Racine() + "/client42/...240105", "x");
    FichiersFTP::Ecrit(ftp.Racine() + "/client42/Donnees/...240105", "x");
    QStringList avant, apres;
    std::shared_ptr<Collection<QString>> liste;
    LanceSansConnexion([&](frmMain& f) {
        Repondeur().Vide();
        avant = Restaure(f, "05/01/24");
        QDir(ftp.Racine()).rename("client42", "ailleurs");
        apres = Restaure(f, "");
        liste = G_frmMain().G_Application->Archivage_Liste_fichiers_FTP;
    });
    EXPECT_EQ(avant, QStringList{"05/01/24"});
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t7");
    EXPECT_TRUE(Textes().contains(QString::fromUtf8("Noms refusés sur le serveur de sauvegarde (ignorés) :"))) << Textes().toStdString();
    EXPECT_TRUE(Textes().contains("..\\..\\evil.txt.240105"));
    EXPECT_TRUE(Textes().contains("\n...240105")) << Textes().toStdString();
    EXPECT_TRUE(Textes().contains("Donnees/...240105")) << Textes().toStdString();
    EXPECT_EQ(QDir(appli.Local()).entryList({"*evil*", "a*b.txt", "ligne*"}, QDir::AllEntries), QStringList());
    EXPECT_FALSE(QFile::exists(QFileInfo(appli.Local()).path() + "/evil.txt"));
    EXPECT_TRUE(apres.isEmpty());
    ASSERT_TRUE(liste);
    EXPECT_TRUE(liste->isEmpty());
    EXPECT_TRUE(Textes().contains("Erreur connexion FTP (serveur 127.0.0.1:" + ftp.Port() + ")")) << Textes().toStdString();
}

// A backup server listing the program, its parameter file and files of no backup beside the
// backup's own: only the backup's own names are restored, its secrets readable by their owner
// only; the others are named and nothing is written for them.
TEST_F(SauvegardeEnLigneDemo, AListingOfOtherNamesRestoresOnlyTheBackupsOwn) {
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    appli.Ecrit("quorvantalis", "#!/bin/sh\n# le programme\n");
    QFile::setPermissions(appli.Local() + "/quorvantalis", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const mode_t masque = ::umask(022);
    struct Cas {
        QString distant;
        bool restaure;
    };
    const Cas cas[] = {
        {"quorvantalis", false},        {"BD2.bd2", false},          {"planted.sh", false},
        {"Autre/x.txt", false},         {"SiteInternet/accueil.htm", false},
        {"password.dat", true},         {"Donnees/Clients.txt", true}, {"nofileinstance", true},
        {"Params/Preferences.txt", true},
    };
    QMap<QString, QByteArray> avant;
    for (const Cas& c : cas) {
        avant.insert(c.distant, Octets(c.distant));
        FichiersFTP::Ecrit(ftp.Racine() + "/client42/" + c.distant + ".240105", "du serveur " + c.distant.toUtf8());
    }
    LanceSansConnexion([&](frmMain& f) {
        Repondeur().Vide();
        Restaure(f, "05/01/24");
    });
    ::umask(masque);
    const QString fin = Repondeur().Textes().filter(QString::fromUtf8("Restauration terminée !")).value(0);
    EXPECT_TRUE(fin.contains(QString::fromUtf8("Non restaurés (ils ne font partie d'aucune sauvegarde de ce logiciel) :")))
        << Textes().toStdString();
    for (const Cas& c : cas) {
        const QString nom = c.distant + ".240105";
        if (c.restaure) {
            EXPECT_EQ(Octets(c.distant), "du serveur " + c.distant.toUtf8()) << nom.toStdString();
            EXPECT_FALSE(fin.contains("\n" + nom)) << nom.toStdString();
        } else {
            EXPECT_EQ(Octets(c.distant), avant.value(c.distant)) << nom.toStdString();
            EXPECT_TRUE(fin.contains("\n" + nom)) << nom.toStdString() << "\n" << fin.toStdString();
            EXPECT_FALSE(QFile::exists(appli.Local() + "/RESTORE_240105/" + c.distant)) << nom.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(appli.Local() + "/planted.sh"));
    EXPECT_FALSE(QFile::exists(appli.Local() + "/Autre"));
    for (const QString& secret : {appli.Local() + "/password.dat", appli.Local() + "/RESTORE_240105/password.dat"})
        EXPECT_EQ(QFileInfo(secret).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                  QFile::Permissions()) << secret.toStdString();
    EXPECT_TRUE(QFileInfo(appli.Local() + "/quorvantalis").isExecutable());
}

// A server listing a table under two names that differ only by case, and another table under
// a name of another case only: each restores the table the application knows, the one of its
// own spelling first; the other name is said not restored, and no file of that name appears.
TEST_F(SauvegardeEnLigneDemo, NamesThatDifferOnlyByCaseRestoreTheApplicationsTable) {
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    const QString base = ftp.Racine() + "/client42/Donnees/";
    FichiersFTP::Ecrit(base + "CLIENTS.TXT.240105", "autre graphie");
    FichiersFTP::Ecrit(base + "Clients.txt.240105", "la table des clients");
    FichiersFTP::Ecrit(base + "PRODUITS.TXT.240105", "la table des produits");
    LanceSansConnexion([&](frmMain& f) {
        Repondeur().Vide();
        Restaure(f, "05/01/24");
    });
    const QString fin = Repondeur().Textes().filter(QString::fromUtf8("Restauration terminée !")).value(0);
    EXPECT_TRUE(fin.endsWith(QString::fromUtf8("\r\n\r\nNon restaurés (leur nom ne diffère que par la casse de celui d'un "
                                               "fichier restauré) :\r\nDonnees/CLIENTS.TXT.240105")))
        << Textes().toStdString();
    EXPECT_EQ(Octets("Donnees/Clients.txt"), "la table des clients");
    EXPECT_EQ(Octets("Donnees/Produits.txt"), "la table des produits");
    const QStringList noms = QDir(appli.Local() + "/Donnees").entryList(QDir::Files);
    for (const char* absent : {"CLIENTS.TXT", "PRODUITS.TXT"}) EXPECT_FALSE(noms.contains(absent)) << absent;
    EXPECT_FALSE(QFile::exists(appli.Local() + "/RESTORE_240105/Donnees/CLIENTS.TXT"));
}

// The log of the next window of type W, line by line as it is written.
template <typename W>
void NoteJournal(QObject* contexte, QStringList& lignes) {
    QuandModale<W>(contexte, [&lignes](W& w) {
        QListWidget* liste = w.ListCmdesExecute;
        for (int i = 0; i < liste->count(); ++i) lignes << liste->item(i)->text();
        QObject::connect(liste->model(), &QAbstractItemModel::rowsInserted, liste,
                         [liste, &lignes](const QModelIndex&, int debut, int) { lignes << liste->item(debut)->text(); });
    });
}

// The online backup and restore with a backup server that offers TLS: the login goes inside
// it, the server's certificate known to the system's authorities (SSL_CERT_FILE); with one
// that offers none, in plain text as such servers need, and the backup's transfer window and
// the restore window each say so once in their log and at the end of their last message,
// which the user reads as they close. Both work either way.
TEST_F(SauvegardeEnLigneDemo, TheLoginGoesInPlainTextOnlyToAServerWithoutTls) {
    PairFTP chiffre(PairFTP::Tls::Propose);
    ASSERT_TRUE(chiffre.Erreur().isEmpty()) << chiffre.Erreur().toStdString();
    VariableEnvironnement autorites("SSL_CERT_FILE", QFile::encodeName(chiffre.Autorites()));
    for (const PairFTP* serveur : {&chiffre, &ftp}) {
        const bool propose = serveur == &chiffre;
        SCOPED_TRACE(propose ? "TLS proposé" : "sans TLS");
        NouveauProgramme();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        PairAutorisation page("127.0.0.1:" + serveur->Port() + ";essai;secret123;", "client42");
        ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
        EnLigne(page);
        const QByteArray janvier = Octets("Donnees/Clients.txt");
        QStringList envoi, restauration;
        QString fin_sauvegarde;
        LanceSansConnexion([&](frmMain& f) {
            page.Date("240105");
            Repondeur().Vide();
            NoteJournal<frmTransfertInternet>(&f, envoi);
            Sauvegarde(f, "client@exemple.fr");
            fin_sauvegarde = Repondeur().Textes().filter(QString::fromUtf8("La sauvegarde s'est terminée")).value(0);
            appli.Ecrit("Donnees/Clients.txt", "abîmé");
            Repondeur().Vide();
            Restaure(f, "05/01/24", [&] { NoteJournal<frmRestaureInternet>(&f, restauration); });
        });
        const QString fin_restauration = Repondeur().Textes().filter(QString::fromUtf8("Restauration terminée !")).value(0);
        EXPECT_EQ(Octets("Donnees/Clients.txt"), janvier);
        // Each of the three sessions (upload, listing, fetch) logged in once.
        const QStringList journal = serveur->Journal();
        EXPECT_EQ(journal.filter(" PASS "), QStringList(3, propose ? "TLS PASS secret123" : "CLAIR PASS secret123"))
            << journal.join('\n').toStdString();
        if (propose) {
            EXPECT_EQ(journal.filter(QRegularExpression("^CLAIR (?!AUTH )")), QStringList()) << journal.join('\n').toStdString();
        }
        const QString clair = "Le serveur FTP 127.0.0.1:" + serveur->Port() +
                              QString::fromUtf8(" ne propose pas de connexion chiffrée (TLS) : l'identifiant et le mot "
                                                "de passe ont été envoyés en clair.");
        EXPECT_EQ(envoi.filter("Le serveur FTP"), propose ? QStringList() : QStringList{clair}) << envoi.join('\n').toStdString();
        EXPECT_EQ(restauration.filter("Le serveur FTP"), propose ? QStringList() : QStringList{clair})
            << restauration.join('\n').toStdString();
        const QString avis = propose ? QString() : "\r\n\r\n" + clair;
        EXPECT_EQ(fin_sauvegarde, QString::fromUtf8("La sauvegarde s'est terminée avec succès !!") + avis);
        EXPECT_EQ(fin_restauration, QString::fromUtf8("Restauration terminée !") + avis);
    }
}

TEST_F(SauvegardeEnLigneDemo, APeerDownOrARefusedLoginIsNamed) {
    QTcpServer ferme;
    ferme.listen(QHostAddress::LocalHost, 0);
    const QString port_mort = QString::number(ferme.serverPort());
    ferme.close();
    struct Cas {
        QString acces;
        QString attendu;
    } cas[] = {
        {"127.0.0.1:" + ftp.Port() + ";essai;faux;",
         QString::fromUtf8("Erreur connexion FTP (serveur 127.0.0.1:") + ftp.Port() +
             QString::fromUtf8(") : Utilisateur ou mot de passe refusé par le serveur FTP")},
        {"127.0.0.1:" + port_mort + ";essai;secret123;",
         "Erreur connexion FTP (serveur 127.0.0.1:" + port_mort + ") : Connexion au serveur FTP impossible (code 7)"},
    };
    for (const Cas& c : cas) {
        PairAutorisation page(c.acces, "client42");
        ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
        EnLigne(page);
        QStringList lignes{"?"};
        NouveauProgramme();
        LanceSansConnexion([&](frmMain& f) {
            Repondeur().Vide();
            lignes = Restaure(f, "");
        });
        EXPECT_TRUE(Repondeur().Textes().contains(c.attendu)) << Textes().toStdString();
        EXPECT_TRUE(lignes.isEmpty());
        EXPECT_FALSE(Textes().contains("faux"));
        appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo"));
    }
    // The page itself unreachable.
    PairAutorisation page("x;y;z;", "client42");
    EnLigne(page);
    QFile f(appli.Local() + "/BD2.bd2");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bd2 = f.readAll();
    f.close();
    bd2.replace(page.Adresse().toLatin1(), "http://127.0.0.1:" + port_mort.toLatin1() + "/autorise.php");
    appli.Ecrit("BD2.bd2", bd2);
    NouveauProgramme();
    LanceSansConnexion([&](frmMain& fm) {
        Repondeur().Vide();
        QuandModale<frmRestauration>(&fm, [&](frmRestauration& r) {
            Ecran::Clique(r.RetaureVellacorde);
            if (r.isVisible()) r.reject();
        });
        EssaiAppli::CliqueMenu(fm, "mnuRestaurer");
    });
    EXPECT_TRUE(
        Textes().contains(QString::fromUtf8("Le service de sauvegarde ne répond pas (127.0.0.1) : Connexion refusée")))
        << Textes().toStdString();
}

} // namespace

// The upload sends the "Dumps" folder as it is: a MySQL dump that could not be fetched stops
// the online backup before anything goes to the server.
TEST_F(SauvegardeEnLigneDemo, AFailedDumpSendsNothing) {
    QTcpServer ferme;
    ferme.listen(QHostAddress::LocalHost, 0);
    const QByteArray port_mort = QByteArray::number(ferme.serverPort());
    ferme.close();
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    QByteArray param = Octets("ParamInt.dat");
    ASSERT_TRUE(param.contains("BASE_SQL\tdemo\r\n"));
    param.replace("BASE_SQL\tdemo\r\n", "BASE_SQL\tdemo\r\nPHP_DUMP\thttp://127.0.0.1:" + port_mort + "/dump.php\r\n");
    appli.Ecrit("ParamInt.dat", param);
    LanceSansConnexion([&](frmMain& f) {
        page.Date("240105");
        Sauvegarde(f);
    });
    EXPECT_TRUE(Textes().contains("ERREUR lors de la sauvegarde:")) << Textes().toStdString();
    EXPECT_TRUE(Textes().contains(QString::fromUtf8("Rien n'a été envoyé sur le serveur sécurisé."))) << Textes().toStdString();
    EXPECT_TRUE(Distants().isEmpty()) << Distants().join("\n").toStdString();
    EXPECT_FALSE(Textes().contains(QString::fromUtf8("La sauvegarde s'est terminée avec succès !!")));
}

// Under the usual umask of 022, the online backup's copies of the secrets in "IMAGE_SAVE" are
// their owner's alone from their creation, those of the demo as shipped (readable by all) as
// those of private originals; a copy an earlier version left readable by all is made again,
// private, and sent again. The data's copies keep their originals' mode.
TEST_F(SauvegardeEnLigneDemo, TheImagesCopiesOfTheSecretsAreTheirOwnersAloneFromTheirCreation) {
    MasqueFichiers umask_usuel;
    PairAutorisation page("127.0.0.1:" + ftp.Port() + ";essai;secret123;", "client42");
    ASSERT_TRUE(page.Erreur().isEmpty()) << page.Erreur().toStdString();
    EnLigne(page);
    const QString image = appli.Local() + "/IMAGE_SAVE/";
    const auto mode = [](const QString& chemin) {
        struct stat e {};
        return ::stat(QFile::encodeName(chemin).constData(), &e) == 0 ? int(e.st_mode & 0777) : -1;
    };
    const QStringList secrets{"ParamInt.dat", "password.dat"};
    const auto sauvegarde = [&](const QByteArray& date) {
        std::map<std::string, Guetteur::Vu> vus;
        LanceSansConnexion([&](frmMain& f) {
            page.Date(date);
            Guetteur guetteur(appli.Local(), {"IMAGE_SAVE"});
            Sauvegarde(f, "client@exemple.fr");
            vus = guetteur.Arrete();
        });
        EXPECT_TRUE(Textes().contains(QString::fromUtf8("La sauvegarde s'est terminée avec succès !!"))) << Textes().toStdString();
        return vus;
    };
    // Every file the watch saw for a secret, its temporary copy included, and never wider.
    int vues = 0;
    for (const auto& [chemin, vu] : sauvegarde("240105"))
        if (chemin.find("ParamInt.dat") != std::string::npos || chemin.find("password.dat") != std::string::npos) {
            ++vues;
            EXPECT_EQ(vu.mode & 077, 0) << chemin << " " << std::oct << vu.mode;
        }
    EXPECT_GE(vues, 2);
    for (const QString& s : secrets) EXPECT_EQ(mode(image + s), 0600) << s.toStdString();
    EXPECT_EQ(mode(image + "Donnees/Clients.txt"), mode(appli.Local() + "/Donnees/Clients.txt"));
    EXPECT_EQ(mode(image + "Donnees/Clients.txt"), 0644);

    // The originals made private as the program writes them, their copies left readable by all.
    for (const QString& s : secrets) {
        ASSERT_EQ(::chmod(QFile::encodeName(appli.Local() + '/' + s).constData(), 0600), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(image + s).constData(), 0644), 0);
    }
    Repondeur().Vide();
    NouveauProgramme();
    sauvegarde("240212");
    for (const QString& s : secrets) {
        EXPECT_EQ(mode(image + s), 0600) << s.toStdString();
        EXPECT_TRUE(Distants().contains("client42/" + s + ".240212")) << Distants().join("\n").toStdString();
    }
    EXPECT_FALSE(Distants().contains("client42/Donnees/Clients.txt.240212"));
}
