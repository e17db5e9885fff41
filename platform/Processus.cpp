#include "platform/Processus.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Plateforme::Processus {

namespace {
const Lanceur* g_lanceur = nullptr;
}

void InstalleLanceur(const Lanceur* lanceur) { g_lanceur = lanceur; }

bool Lance(const QString& programme, const QStringList& arguments, const QString& dossier) {
    if (g_lanceur && g_lanceur->lance) return g_lanceur->lance(programme, arguments, dossier);
    return QProcess::startDetached(programme, arguments, dossier);
}

int LanceEtAttend(const QString& programme, const QStringList& arguments, const QString& dossier, int intervalleMs,
                  const std::function<bool()>& attendre) {
    if (g_lanceur && g_lanceur->lance) return g_lanceur->lance(programme, arguments, dossier) ? 0 : -1;
    QProcess p;
    if (!dossier.isEmpty()) p.setWorkingDirectory(dossier);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programme, arguments);
    if (!p.waitForStarted(10000)) return -1;
    while (!p.waitForFinished(qMax(1, intervalleMs))) {
        if (p.state() == QProcess::NotRunning) break;
        QCoreApplication::processEvents();
        if (attendre && !attendre()) {
            p.terminate();
            if (!p.waitForFinished(2000)) p.kill();
            return -1;
        }
    }
    if (p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

QString TrouveProgramme(const QString& nom) {
    if (nom.contains('/')) return QFileInfo(nom).isExecutable() ? nom : QString();
    return QStandardPaths::findExecutable(nom);
}

bool OuvreDocument(const QString& cheminOuAdresse) {
    if (g_lanceur && g_lanceur->ouvre) return g_lanceur->ouvre(cheminOuAdresse);
    const QUrl url = cheminOuAdresse.contains("://") ? QUrl(cheminOuAdresse) : QUrl::fromLocalFile(cheminOuAdresse);
    if (QDesktopServices::openUrl(url)) return true;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

} // namespace Plateforme::Processus
