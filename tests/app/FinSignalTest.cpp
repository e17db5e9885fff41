// Ends of a run other than "Quitter": a parameter file that cannot be loaded after the login,
// and the signals of the desktop sent to the program in a process of its own, on a copy of
// the demo edition, one of two copies of the program on that folder included.
#include "app/Recuperation.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/fenetres/ServiceMessagesQt.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/TestEnfant.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Demo = QStringLiteral(QV_SOURCE_DIR "/demo");

class FinParSignal : public EssaiAppli::DossierAppli {
protected:
    // The files whose name ends with ".lck" anywhere in the folder.
    static QStringList Verrous(const QString& dossier) {
        QStringList verrous;
        QDirIterator it(dossier, {"*.lck"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) verrous << QDir(dossier).relativeFilePath(it.next());
        return verrous;
    }
    static QByteArray Octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    struct Deroule {
        QByteArray sortie;
        int code = -1;
        bool prete = false;
    };
    // Runs the demo copied into dossier in a child process, sends it the signal once its
    // edit is typed, and waits for its end.
    static Deroule LanceEnfant(const QString& dossier, int signal, qint64 limite_octets = 0) {
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QV_FIN_SIGNAL_DOSSIER", dossier);
        if (limite_octets > 0) env.insert("QV_FIN_SIGNAL_LIMITE", QString::number(limite_octets));
        enfant.setProcessEnvironment(env);
        enfant.setProcessChannelMode(QProcess::MergedChannels);
        // Whoever started the tests may have the signals ignored; the program must see them.
        enfant.setChildProcessModifier([] {
            for (const int s : {SIGTERM, SIGHUP, SIGINT}) ::signal(s, SIG_DFL);
        });
        enfant.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FinParSignal.Enfant"});
        Deroule deroule;
        if (!enfant.waitForStarted()) return deroule;
        QElapsedTimer attente;
        attente.start();
        while (!deroule.sortie.contains("QV-PRET\n") && attente.elapsed() < 60000 &&
               enfant.state() == QProcess::Running) {
            enfant.waitForReadyRead(1000);
            deroule.sortie += enfant.readAll();
        }
        deroule.prete = deroule.sortie.contains("QV-PRET\n");
        if (deroule.prete) ::kill(static_cast<pid_t>(enfant.processId()), signal);
        if (!enfant.waitForFinished(60000)) enfant.kill();
        enfant.waitForFinished();
        deroule.sortie += enfant.readAll();
        deroule.code = enfant.exitStatus() == QProcess::NormalExit ? enfant.exitCode() : -1;
        return deroule;
    }
};

} // namespace

// Run by the tests below in a process of its own: the demo's only user logs in, the
// clients table shows, "Brest" is typed over the first client's town; then the program
// waits for the signal.
TEST_F_ENFANT(FinParSignal, Enfant, "QV_FIN_SIGNAL_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_FIN_SIGNAL_DOSSIER");
    const qint64 limite = qEnvironmentVariableIntValue("QV_FIN_SIGNAL_LIMITE");
    QDir::setCurrent(dossier);
    std::unique_ptr<LimiteTailleFichiers> limitation;
    ModuleMain::AuDemarrage = [&limitation, limite](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, &limitation, limite] {
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
            GrilleFlex& g = *f.ControlTableur1->FlexGrid;
            const int ville = f.ControlTableur1->G_Table->ListeAttribut.Item("Ville")->indice;
            Ecran::CliqueCellule(g, 1, ville);
            QLineEdit* zone = f.ControlTableur1->ZoneChaine;
            ASSERT_TRUE(zone->isVisible());
            zone->selectAll();
            QTest::keyClicks(zone, "Brest");
            ASSERT_TRUE(f.ControlTableur1->G_DonneesModifies);
            // From here a file longer than the limit cannot be written.
            if (limite > 0) limitation = std::make_unique<LimiteTailleFichiers>(limite);
            std::fputs("QV-PRET\n", stdout);
            std::fflush(stdout);
        });
    };
    EXPECT_EQ(ModuleMain::Main({dossier + "/quorvantalis"}), 0);
}

TEST_F(FinParSignal, EachSignalSavesTheEditReleasesTheLocksAndDisconnects) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        DossierTemporaire dossier;
        ASSERT_TRUE(dossier.CopieDossier(Demo));
        const Deroule deroule = LanceEnfant(dossier.Local(), signal);
        ASSERT_TRUE(deroule.prete) << signal << deroule.sortie.toStdString();
        EXPECT_EQ(deroule.code, 0) << signal << deroule.sortie.toStdString();
        const QByteArray clients = Octets(dossier.Local() + "/Donnees/Clients.txt");
        EXPECT_TRUE(clients.contains("0000001\tBoulangerie Lemaire\t12 rue des Lilas\t69003\tBrest\t"))
            << signal << clients.toStdString();
        EXPECT_EQ(Verrous(dossier.Local()), QStringList{}) << signal;
        const QByteArray connexions = Octets(dossier.Local() + "/quorvantalis.cnx");
        EXPECT_FALSE(connexions.contains("DEFAUT")) << signal << connexions.toStdString();
    }
}

TEST_F(FinParSignal, SaveThatFailsKeepsTheOldFileAndSaysSoOnTheStandardError) {
    DossierTemporaire dossier;
    ASSERT_TRUE(dossier.CopieDossier(Demo));
    const QByteArray avant = Octets(dossier.Local() + "/Donnees/Clients.txt");
    // The clients file no longer fits; a lock file and the emptied connections file do.
    const Deroule deroule = LanceEnfant(dossier.Local(), SIGTERM, 64);
    ASSERT_TRUE(deroule.prete) << deroule.sortie.toStdString();
    EXPECT_EQ(deroule.code, 0) << deroule.sortie.toStdString();
    EXPECT_EQ(Octets(dossier.Local() + "/Donnees/Clients.txt"), avant);
    const QString sortie = QString::fromUtf8(deroule.sortie);
    EXPECT_TRUE(sortie.contains(QString::fromUtf8("Attention: Enregistrement abandonné : le fichier ci-dessous "
                                                  "n'a pas été modifié.")))
        << deroule.sortie.toStdString();
    EXPECT_EQ(Verrous(dossier.Local()), QStringList{});
    EXPECT_FALSE(Octets(dossier.Local() + "/quorvantalis.cnx").contains("DEFAUT"));
}

// Run by the test below in a process of its own, as one of two copies of the program of the
// same user on one folder. "A" changes the first product and saves. "B" has read the products
// before; once told, it changes the second one and saves, which asks on screen whether to
// replace the file A changed; then it waits for the signal.
TEST_F_ENFANT(FinParSignal, Copie, "QV_FIN_COPIE_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_FIN_COPIE_DOSSIER");
    const QString role = qEnvironmentVariable("QV_FIN_COPIE_ROLE");
    QDir::setCurrent(dossier);
    const auto dit = [](const char* texte) {
        std::fputs(texte, stdout);
        std::fflush(stdout);
    };
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&] {
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
            ControlTableur& t = *f.ControlTableur1;
            const int designation = t.G_Table->ListeAttribut.Item("Designation")->indice;
            if (role == "A") {
                ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, designation, "Pain de A"));
                Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                ASSERT_FALSE(t.G_DonneesModifies);
                dit("QV-A-ENREGISTRE\n");
                f.close();
                return;
            }
            dit("QV-B-OUVERT\n");
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dossier + "/a_enregistre"); }, 120000));
            ASSERT_TRUE(EssaiAppli::TapeCellule(t, 2, designation, "Farine de B"));
            // Someone at the screen: the question is a box of its own, open until answered.
            Plateforme::InstalleServiceMessagesQt();
            auto* temoin = new QTimer(&f);
            QObject::connect(temoin, &QTimer::timeout, temoin, [temoin, dit] {
                const auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!boite || !boite->isVisible() ||
                    !boite->text().startsWith(QString::fromUtf8("Le fichier ci-dessous a été modifié par ailleurs")))
                    return;
                temoin->stop();
                dit("QV-B-QUESTION\n");
            });
            temoin->start(20);
            Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
        });
    };
    EXPECT_EQ(ModuleMain::Main({dossier + "/quorvantalis"}), 0);
}

// B is ended by the desktop while its question is on screen: the question is closed as Non,
// nothing is written over A's change, and B's edit goes to a copy beside the table named
// after it, the user and the time. The next start names that copy, once.
TEST_F(FinParSignal, ASignalDuringTheQuestionKeepsTheEditInACopyTheNextStartNames) {
    ASSERT_TRUE(appli.CopieDossier(Demo));
    const QString produits = appli.Local() + "/Donnees/Produits.txt";
    const QByteArray avant = Octets(produits);
    const auto lance = [&](QProcess& p, const char* role) {
        return EssaiEnfant::DemarreEnfant(p, "FinParSignal.Copie",
                                          {{"QV_FIN_COPIE_DOSSIER", appli.Local()}, {"QV_FIN_COPIE_ROLE", role}}, [] {
                                              for (const int s : {SIGTERM, SIGHUP, SIGINT}) ::signal(s, SIG_DFL);
                                          });
    };
    QByteArray sortie_b;
    // Reads B's output until it says marque.
    const auto attend_b = [&sortie_b](QProcess& b, const char* marque) {
        QElapsedTimer attente;
        attente.start();
        while (!sortie_b.contains(marque) && attente.elapsed() < 120000 && b.state() == QProcess::Running) {
            b.waitForReadyRead(1000);
            sortie_b += b.readAll();
        }
        return sortie_b.contains(marque);
    };
    QProcess b, a;
    ASSERT_TRUE(lance(b, "B"));
    ASSERT_TRUE(attend_b(b, "QV-B-OUVERT\n")) << sortie_b.toStdString();
    ASSERT_TRUE(lance(a, "A"));
    ASSERT_TRUE(a.waitForFinished(120000));
    const QByteArray sortie_a = a.readAll();
    ASSERT_EQ(a.exitCode(), 0) << sortie_a.toStdString();
    ASSERT_TRUE(sortie_a.contains("QV-A-ENREGISTRE")) << sortie_a.toStdString();
    const QByteArray de_a = Octets(produits);
    ASSERT_TRUE(de_a.contains("\tPain de A\t")) << de_a.toStdString();
    appli.Ecrit("a_enregistre", "");
    ASSERT_TRUE(attend_b(b, "QV-B-QUESTION\n")) << sortie_b.toStdString();
    ::kill(static_cast<pid_t>(b.processId()), SIGTERM);
    ASSERT_TRUE(b.waitForFinished(120000));
    sortie_b += b.readAll();
    EXPECT_EQ(b.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(b.exitCode(), 0) << sortie_b.toStdString();
    const QString sortie = QString::fromUtf8(sortie_b);
    EXPECT_TRUE(sortie.contains(QString::fromUtf8("Non : rien n'est enregistré, vos modifications restent à l'écran.")))
        << sortie.toStdString();

    // A's change stays; B's edit is in the copy alone, with the rows as B had them.
    EXPECT_EQ(Octets(produits), de_a);
    const QStringList copies = QDir(appli.Local() + "/Donnees").entryList({"Recuperation_*"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1) << copies.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression("^Recuperation_DEFAUT_\\d{8}_\\d{6}_Produits\\.txt$").match(copies[0]).hasMatch())
        << copies[0].toStdString();
    const QByteArray copie = Octets(appli.Local() + "/Donnees/" + copies[0]);
    EXPECT_TRUE(copie.startsWith(avant.left(avant.indexOf("\r\n") + 2))) << copie.toStdString();
    EXPECT_TRUE(copie.contains("\tFarine de B\t")) << copie.toStdString();
    EXPECT_FALSE(copie.contains("Pain de A")) << copie.toStdString();
    const QString chemin_copie = appli.Programme() + "\\Donnees\\" + copies[0];
    EXPECT_TRUE(sortie.contains(chemin_copie)) << sortie.toStdString();

    // The next start says where the edit is; the one after says nothing more.
    QStringList textes, ensuite;
    Repondeur().Vide();
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) { textes = Repondeur().Textes(); }), 0);
    NouveauProgramme();
    Repondeur().Vide();
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) { ensuite = Repondeur().Textes(); }), 0);
    EXPECT_EQ(textes, QStringList{Recuperation::Message({chemin_copie})});
    EXPECT_TRUE(textes.value(0).startsWith(
        QString::fromUtf8("Des modifications n'avaient pas pu être enregistrées à la fin de votre dernière session.")));
    EXPECT_EQ(ensuite, QStringList());
    EXPECT_TRUE(QFile::exists(appli.Local() + "/Donnees/" + copies[0]));
}

// A load error of the parameter file after the login ends the program with its message:
// the user's line goes with it, so the next login is not asked about it.
TEST_F(FinParSignal, LoadErrorAfterTheLoginDisconnects) {
    Utilisateurs("USER\tALICE\ta\t0\r\nUSER\tBOB\tb\t0\r\n");
    appli.Ecrit("quorvantalis.cnx", "USER\tBOB\r\n");
    Parametres("TITRE_APPLI\tGestion\r\nATTRIBUT\tNom\tNom\tCHAINE\t30\r\nTABLE\tClients\tDonnees\\Clients.txt\tClients\r\n");
    {
        EssaiAppli::PiloteConnexion pilote([](frmLogin& login) { EssaiAppli::Saisit(login, "alice", "a"); });
        EXPECT_THROW(ModuleMain::Main({Executable()}), Plateforme::FinProgrammeDemandee);
    }
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Erreur chargement fichier"))
        << Repondeur().Dernier().demande.texte.toStdString();
    EXPECT_EQ(Lit("quorvantalis.cnx"), "USER\tBOB\r\n");

    // Mended, the parameter file loads; alice logs in again with one message less.
    NouveauProgramme();
    Repondeur().Vide();
    Parametres("TITRE_APPLI\tGestion\r\nTABLE\tClients\tDonnees\\Clients.txt\tClients\r\nATTRIBUT\tNom\tNom\tCHAINE\t30\r\n");
    QString connexions;
    EssaiAppli::TemoinSplash temoin;
    temoin.aAffichage = [&] { connexions = Lit("quorvantalis.cnx"); };
    EXPECT_EQ(Lance([](frmMain&) {}), 0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
    EXPECT_EQ(connexions, "USER\tBOB\r\nUSER\tALICE\r\n");
}
