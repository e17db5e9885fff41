// The restore's kill trial: a child restores two backups of the same folder in turn, and is
// killed with SIGKILL 12 times: half at a random moment of its first restores, half at a
// random moment of one of its file replacements. After
// each kill the next start's recovery (the one the main window runs) leaves every table file
// there and the whole data folder one backup's, tells the user which way it went, and leaves
// neither the journal nor the restore's working folders.
#include "backup/RestaurationLocale.h"
#include "backup/SauvegardeLocale.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "tests/essais/Enfants.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TestEnfant.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

constexpr int NbArrets = 12;
constexpr int NbFichiers = 60;

QString Nom(int i) { return QStringLiteral("T%1.txt").arg(i, 3, 10, QChar('0')); }

QByteArray Contenu(char version, int i) {
    return QByteArray(1500, version) + "\r\n" + QByteArray::number(i) + "\r\n";
}

// The run's state as the program sets it: one table folder to back up and restore.
void Prepare(const QString& app) {
    EtatApplication& e = G_frmMain();
    e.G_AppPath = app;
    e.G_Application = std::make_shared<ClassApplication>();
    e.G_Application->NomProduit = QStringLiteral("Essai");
    MultiUser::G_Utilisateur = QStringLiteral("DEFAUT");
    e.G_ListeTables.Clear();
    auto t = std::make_shared<ClassTable>();
    t->NomTable = QStringLiteral("Clients");
    t->dossier = QStringLiteral("Donnees");
    t->BasenameFichier = QStringLiteral("T000.txt");
    t->NomFichier = QStringLiteral("Donnees\\T000.txt");
    e.G_ListeTables.Add(t, t->NomTable);
    Disque::CreeDossier(app + QStringLiteral("\\DEFAUT"));
}

void EcritVersion(const QString& local, char version) {
    for (int i = 0; i < NbFichiers; ++i) {
        QFile f(local + "/Donnees/" + Nom(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Contenu(version, i));
    }
}

// 'A' or 'B' when every table file is that backup's, '?' for a mix or a missing file.
char Version(const QString& local) {
    char vue = 0;
    for (int i = 0; i < NbFichiers; ++i) {
        QFile f(local + "/Donnees/" + Nom(i));
        if (!f.open(QIODevice::ReadOnly)) return '?';
        const QByteArray octets = f.readAll();
        const char v = octets == Contenu('A', i) ? 'A' : octets == Contenu('B', i) ? 'B' : '?';
        if (v == '?' || (vue && v != vue)) return '?';
        vue = v;
    }
    return vue;
}

bool JournalAvecEtapes(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("\r\nETAPE\t");
}

} // namespace

// Started by the trial: restores the two archives in turn until killed, and says on its
// output when the first restore begins.
TEST_ENFANT(EssaiRestauration, EnfantRestaure, "QV_ESSAI_DOSSIER") {
    const QString app = qEnvironmentVariable("QV_ESSAI_DOSSIER");
    Prepare(app);
    const QString archives[2] = {qEnvironmentVariable("QV_ESSAI_A"), qEnvironmentVariable("QV_ESSAI_B")};
    std::fputs("pret\n", stdout);
    std::fflush(stdout);
    for (int i = 0;; ++i) ASSERT_EQ(RestaurationLocale::Restaure(archives[i % 2], {}), RestaurationLocale::Issue::Restauree);
}

TEST(EssaiRestauration, DouzeArretsPendantDesRestaurations) {
    DossierTemporaire appli, sauvegardes_a, sauvegardes_b;
    Prepare(appli.Programme());
    QDir(appli.Local()).mkpath("Donnees");
    EcritVersion(appli.Local(), 'B');
    const SauvegardeLocale::Bilan b = SauvegardeLocale::CreeSauvegarde(sauvegardes_b.Programme(), {"Donnees"}, false);
    EcritVersion(appli.Local(), 'A');
    const SauvegardeLocale::Bilan a = SauvegardeLocale::CreeSauvegarde(sauvegardes_a.Programme(), {"Donnees"}, false);
    ASSERT_TRUE(a.ok && b.ok) << a.echecs.join(", ").toStdString() << b.echecs.join(", ").toStdString();

    // How long one restore takes here sets the range of the kill moments.
    QElapsedTimer chrono;
    chrono.start();
    ASSERT_EQ(RestaurationLocale::Restaure(b.archive, {}), RestaurationLocale::Issue::Restauree);
    const qint64 duree_us = std::max<qint64>(chrono.nsecsElapsed() / 1000, 1000);
    ASSERT_EQ(Version(appli.Local()), 'B');

    const QString journal = Disque::Local(RestaurationLocale::FichierJournal());
    std::mt19937 alea(20260602);
    QMap<QString, int> issues;
    int melanges = 0, restes = 0;
    for (int n = 0; n < NbArrets; ++n) {
        auto enfant = essais::LanceEnfant("EssaiRestauration.EnfantRestaure", {{"QV_ESSAI_DOSSIER", appli.Programme()},
                                                                              {"QV_ESSAI_A", a.archive},
                                                                              {"QV_ESSAI_B", b.archive}});
        ASSERT_TRUE(enfant->waitForReadyRead(60000)) << "the child did not start";
        if (n % 2) {
            // Anywhere in its first two restores.
            QThread::usleep(std::uniform_int_distribution<qint64>(0, 2 * duree_us)(alea));
        } else {
            // Within one of its file replacements, anywhere in it.
            QElapsedTimer attente;
            attente.start();
            while (!JournalAvecEtapes(journal) && attente.elapsed() < 60000) QThread::usleep(100);
            ASSERT_TRUE(JournalAvecEtapes(journal)) << "no replacement began";
            QThread::usleep(std::uniform_int_distribution<qint64>(0, duree_us / 8)(alea));
        }
        essais::Tue(*enfant);
        ASSERT_TRUE(enfant->waitForFinished(60000));
        EXPECT_EQ(enfant->exitStatus(), QProcess::CrashExit) << "the child stopped before its kill";

        // What the next start does.
        Repondeur().Vide();
        RestaurationLocale::ReprendRestaurationInterrompue();
        const QStringList textes = Repondeur().Textes();
        ++issues[textes.isEmpty() ? QStringLiteral("(aucun message)") : textes.first().section(':', 0, 0)];
        if (Version(appli.Local()) == '?') ++melanges;
        for (const char* reste : {"restauration.journal", "DEFAUT/dossier_restaure", "DEFAUT/restaure_prep",
                                  "DEFAUT/restaure_ancien"})
            if (QFileInfo::exists(appli.Local() + '/' + reste)) ++restes;
    }
    std::printf("restore: %lld us; %d kills during restores, %d mixed or missing, %d leftovers\n",
                static_cast<long long>(duree_us), NbArrets, melanges, restes);
    for (auto i = issues.cbegin(); i != issues.cend(); ++i) std::printf("  %3d  %s\n", i.value(), qPrintable(i.key()));
    EXPECT_EQ(melanges, 0);
    EXPECT_EQ(restes, 0);
    // Kills that cut a replacement were met: the start finished (or undid) them and said so.
    int reprises = 0;
    for (auto i = issues.cbegin(); i != issues.cend(); ++i)
        if (i.key().contains(QStringLiteral("pendant le remplacement"))) reprises += i.value();
    EXPECT_GT(reprises, 0);
}
