#pragma once
// Runs this test program again on a private Xvfb screen, filtered to one test, for what
// only a real X server shows (the clipboard of other programs, real window pictures).
#include <QCoreApplication>
#include <QDir>
#include "tests/support/Attente.h"
#include "tests/support/Pairs.h"
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

struct RelanceXvfb {
    // Empty when the run happened; else why it could not.
    QString erreur;
    int code = -1;
    QString sortie;
};

inline RelanceXvfb RelanceSousXvfb(const QString& filtre, const QString& ecran_taille = QStringLiteral("800x600x24"),
                                   int delai_ms = 120000) {
    RelanceXvfb r;
    const QString xvfb = Pairs::Programme(QStringLiteral("Xvfb"), "xvfb");
    if (xvfb.isEmpty()) {
        r.erreur = QStringLiteral("Xvfb absent");
        return r;
    }
    QProcess serveur;
    serveur.start(xvfb, {"-displayfd", "1", "-screen", "0", ecran_taille, "-nolisten", "tcp"});
    if (!serveur.waitForStarted()) {
        r.erreur = QStringLiteral("Xvfb ne démarre pas");
        return r;
    }
    QElapsedTimer t;
    t.start();
    QByteArray ecran;
    while (!ecran.contains('\n') && t.elapsed() < DelaiAttente) {
        serveur.waitForReadyRead(100);
        ecran += serveur.readAllStandardOutput();
    }
    if (!ecran.contains('\n')) {
        r.erreur = QStringLiteral("Xvfb n'a pas donné d'écran");
    } else {
        QProcess essai;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", ":" + QString::fromLatin1(ecran.trimmed()));
        essai.setProcessEnvironment(env);
        // An earlier test may leave this program in a folder it has since removed.
        essai.setWorkingDirectory(QDir::tempPath());
        essai.setProcessChannelMode(QProcess::MergedChannels);
        essai.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filtre});
        if (!essai.waitForFinished(delai_ms)) {
            r.erreur = QStringLiteral("le test sous Xvfb ne finit pas");
            essai.kill();
            essai.waitForFinished(5000);
        }
        r.code = essai.exitCode();
        r.sortie = QString::fromLocal8Bit(essai.readAll());
    }
    serveur.terminate();
    serveur.waitForFinished(5000);
    return r;
}

// In a test body: true on an X screen; elsewhere runs the running test again under Xvfb,
// checks that it passed there and gives false (the body then returns). A missing Xvfb fails it.
// `sortie`, when given, receives what the run there printed.
inline bool SurEcranX(const QString& ecran_taille = QStringLiteral("1280x1024x24"), int delai_ms = 120000,
                      QString* sortie = nullptr) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return true;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const RelanceXvfb r =
        RelanceSousXvfb(QStringLiteral("%1.%2").arg(info->test_suite_name(), info->name()), ecran_taille, delai_ms);
    EXPECT_TRUE(r.erreur.isEmpty()) << r.erreur.toStdString() << "\n" << r.sortie.toStdString();
    EXPECT_EQ(r.code, 0) << r.sortie.toStdString();
    EXPECT_TRUE(r.sortie.contains("[  PASSED  ] 1 test")) << r.sortie.toStdString();
    if (sortie) *sortie = r.sortie;
    return false;
}

// In a test body: outside an X screen, runs this test again under Xvfb (filtre names it),
// checks that it passed there and returns. A missing Xvfb fails it.
#define QV_RELANCE_SOUS_XVFB(filtre, ecran_taille)                                                       \
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {                                       \
        const RelanceXvfb relance_ = RelanceSousXvfb(filtre, ecran_taille);                              \
        ASSERT_TRUE(relance_.erreur.isEmpty()) << relance_.erreur.toStdString();                         \
        EXPECT_EQ(relance_.code, 0) << relance_.sortie.toStdString();                                    \
        EXPECT_TRUE(relance_.sortie.contains("[  PASSED  ] 1 test")) << relance_.sortie.toStdString();   \
        return;                                                                                          \
    }
