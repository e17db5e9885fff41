// Ends of a run other than "Quitter": a parameter file that cannot be loaded after the login,
// and the signals of the desktop sent to the program in a process of its own, on a copy of
// the demo edition.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/TestEnfant.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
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
