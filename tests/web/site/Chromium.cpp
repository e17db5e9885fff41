/*
 * Loads an address in a headless Chromium with a throwaway profile and returns the DOM it prints.
 * For a folder, a server living in this same process is opened first, and it stays up until the
 * browser has finished.
 */
#include "tests/web/site/Chromium.h"

#include "web/ServeurSiteLocal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QString DomChromium(const QString& adresse) {
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty()) {
        ADD_FAILURE() << "chromium is missing: install the Debian package chromium";
        return QString();
    }
    QTemporaryDir profil;
    QProcess p;
    p.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profil.path(),
                       "--virtual-time-budget=10000", "--dump-dom", adresse});
    // The events loop runs meanwhile: a local server of this process answers.
    QElapsedTimer t;
    t.start();
    // Each turn serves pending events, then waits briefly for the browser; a plain blocking wait
    // would leave its requests unanswered.
    while (p.state() != QProcess::NotRunning && t.elapsed() < 90000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        p.waitForFinished(20);
    }
    // After 90 seconds the browser is killed, and whatever it had printed is returned.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString DomChromiumSite(const QString& dossier, const QString& page) {
    ServeurSiteLocal serveur(dossier);
    if (!serveur.Ecoute()) return "<pas de serveur>";
    return DomChromium(QString("http://127.0.0.1:%1/%2").arg(serveur.Port()).arg(page));
}
