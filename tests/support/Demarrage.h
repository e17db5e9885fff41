#pragma once
// What a program does once at its start (a translator installed for good) is seen in a
// fresh test program: the test runs itself again, filtered to itself, with the case to run
// named in QV_DEMARRAGE_SEUL.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace Demarrage {

// The case this run is for, or empty in the first run.
inline QString CasSeul() { return qEnvironmentVariable("QV_DEMARRAGE_SEUL"); }

struct Relance {
    int code = -1;
    QString sortie;
};

// Runs the test `filtre` again in a fresh test program for the case `cas`.
inline Relance RelanceSeul(const QString& filtre, const QString& cas) {
    Relance r;
    QProcess essai;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_DEMARRAGE_SEUL", cas);
    essai.setProcessEnvironment(env);
    essai.setWorkingDirectory(QDir::tempPath());
    essai.setProcessChannelMode(QProcess::MergedChannels);
    essai.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filtre});
    if (!essai.waitForFinished(120000)) essai.kill();
    r.code = essai.exitCode();
    r.sortie = QString::fromLocal8Bit(essai.readAll());
    return r;
}

// The captions of the buttons of a standard question box, shown on screen: "OK" and
// "Cancel" in English, "OK" and "Annuler" once Qt speaks French.
inline QStringList BoutonsBoiteStandard() {
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Question"), QStringLiteral("Continuer ?"),
                      QMessageBox::Ok | QMessageBox::Cancel);
    boite.show();
    QApplication::processEvents();
    QStringList textes;
    for (const QAbstractButton* b : boite.buttons()) textes << QString(b->text()).remove('&');
    boite.close();
    return textes;
}

// A table of programs' start-up functions, each run in a fresh test program: before it Qt
// speaks English, after it a standard box says "Annuler" and the program has its name.
struct Programme {
    const char* nom;
    std::function<void()> prepare;
};

inline void ChaqueProgrammeDemarreEnFrancais(const QString& filtre, const std::vector<Programme>& programmes) {
    const QString seul = CasSeul();
    if (seul.isEmpty()) {
        for (const Programme& p : programmes) {
            SCOPED_TRACE(p.nom);
            const Relance r = RelanceSeul(filtre, QString::fromUtf8(p.nom));
            EXPECT_EQ(r.code, 0) << r.sortie.toStdString();
            EXPECT_TRUE(r.sortie.contains("[  PASSED  ] 1 test")) << r.sortie.toStdString();
        }
        return;
    }
    for (const Programme& p : programmes) {
        if (seul != QString::fromUtf8(p.nom)) continue;
        EXPECT_TRUE(BoutonsBoiteStandard().contains("Cancel")) << BoutonsBoiteStandard().join(" | ").toStdString();
        p.prepare();
        const QStringList boutons = BoutonsBoiteStandard();
        EXPECT_TRUE(boutons.contains("Annuler")) << boutons.join(" | ").toStdString();
        EXPECT_FALSE(boutons.contains("Cancel"));
        EXPECT_EQ(QCoreApplication::applicationName(), seul);
        return;
    }
    ADD_FAILURE() << "pas de programme " << seul.toStdString();
}

} // namespace Demarrage
