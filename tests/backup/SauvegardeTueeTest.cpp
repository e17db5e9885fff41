// A backup killed while it reads its archive back: the next start takes away its read-back
// folder and its extraction folder, whatever their size.
#include "tests/backup/PiloteRestauration.h"
#include "tests/support/TestEnfant.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class SauvegardeTuee : public EssaiAppli::DossierAppli {
protected:
    // The user's folder's entries of the backup's read-back and of the extraction.
    QStringList Restes() const {
        QStringList l;
        for (const QString& n : QDir(appli.Local() + "/DEFAUT").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (n.contains("verif_sauvegarde") || n.contains("extract_tmp")) l << n;
        return l;
    }
};

} // namespace

// Run by the test below in a process of its own: "Fichier", "Sauvegarder" into the folder
// QV_SAUVEGARDE_TUEE_CIBLE.
TEST_F_ENFANT(SauvegardeTuee, Enfant, "QV_SAUVEGARDE_TUEE_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_SAUVEGARDE_TUEE_DOSSIER");
    const QString cible = qEnvironmentVariable("QV_SAUVEGARDE_TUEE_CIBLE");
    QDir::setCurrent(dossier);
    ModuleMain::AuDemarrage = [cible](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, cible] {
            SauvegardeParMenu(f, cible);
            EssaiEnfant::AttendDEtreTue();
        });
    };
    ModuleMain::Main({dossier + "/quorvantalis"});
}

TEST_F(SauvegardeTuee, WhatAKilledBackupLeftGoesAtTheNextStart) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // A large data file, so that the read-back lasts long enough to be caught.
    QByteArray gros(48 << 20, Qt::Uninitialized);
    QRandomGenerator alea(60);
    alea.fillRange(reinterpret_cast<quint32*>(gros.data()), gros.size() / 4);
    appli.Ecrit("Donnees/Gros.bin", gros);
    DossierTemporaire cible;
    QProcess enfant;
    ASSERT_TRUE(EssaiEnfant::DemarreEnfant(enfant, "SauvegardeTuee.Enfant",
                                           {{"QV_SAUVEGARDE_TUEE_DOSSIER", appli.Local()},
                                            {"QV_SAUVEGARDE_TUEE_CIBLE", cible.Local()}}));
    // Killed as soon as the read-back begins.
    QElapsedTimer t;
    t.start();
    bool vue = false;
    while (!vue && t.elapsed() < 120000 && enfant.state() == QProcess::Running) {
        vue = !Restes().filter("verif").isEmpty();
        if (!vue) QThread::msleep(2);
    }
    ::kill(static_cast<pid_t>(enfant.processId()), SIGKILL);
    enfant.waitForFinished(30000);
    ASSERT_TRUE(vue) << enfant.readAll().toStdString();
    const QStringList laisses = Restes();
    EXPECT_FALSE(laisses.isEmpty());
    ASSERT_EQ(LanceSansConnexion([](frmMain&) {}), 0);
    EXPECT_EQ(Restes(), QStringList{}) << "laissés par la sauvegarde tuée : " << laisses.join(" ").toStdString();
}
