/*
 * Starts outside programs through QProcess, either detached (Lance, LanceSuivi) or watched to
 * their end (LanceEtAttend, LitSortie), and opens documents with the desktop. Each function that
 * starts something first looks at the installed launcher, whose filled-in functions take the place
 * of the real start. The id LanceSuivi returns is meant for EstActif, which looks the process up
 * afresh at each call.
 */
#include "platform/Processus.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <signal.h>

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
    // Under a launcher nothing is waited for: attendre is not called, and an accepted start counts
    // as exit code 0.
    if (g_lanceur && g_lanceur->lance) return g_lanceur->lance(programme, arguments, dossier) ? 0 : -1;
    QProcess p;
    if (!dossier.isEmpty()) p.setWorkingDirectory(dossier);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programme, arguments);
    if (!p.waitForStarted(10000)) return -1;
    // At least 1 ms: a negative time would make Qt wait without limit, so that neither events nor
    // attendre got their turn.
    while (!p.waitForFinished(qMax(1, intervalleMs))) {
        // waitForFinished also returns false for a process that has already ended, for instance
        // while events ran; without this test the loop would not stop.
        if (p.state() == QProcess::NotRunning) break;
        QCoreApplication::processEvents();
        if (attendre && !attendre()) {
            p.terminate();
            // The program gets two seconds to end by itself after terminate() before it is killed.
            if (!p.waitForFinished(2000)) p.kill();
            return -1;
        }
    }
    if (p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

qint64 LanceSuivi(const QString& programme, const QStringList& arguments, const QString& dossier) {
    if (g_lanceur && g_lanceur->lance) return g_lanceur->lance(programme, arguments, dossier) ? 0 : -1;
    qint64 pid = 0;
    if (!QProcess::startDetached(programme, arguments, dossier, &pid) || pid <= 0) return -1;
    return pid;
}

bool EstActif(qint64 pid) {
    // kill() reads 0 and negative ids as process groups; this also makes LanceSuivi's 0 and -1
    // count as ended.
    if (pid <= 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        // "pid (name) S ...": the state follows the last ')'; a zombie has ended.
        const QByteArray ligne = stat.readAll();
        const int fin = ligne.lastIndexOf(')');
        // The name may itself hold a ')': in "42 (a) b) S 1" the last one is at 8 and the state at
        // 10. A line too short to tell counts as running.
        if (fin < 0 || fin + 2 >= ligne.size()) return true;
        const char etat = ligne.at(fin + 2);
        return etat != 'Z' && etat != 'X';
    }
    // Reached when the /proc entry can't be opened. Signal 0 sends nothing and only tests the id;
    // EPERM means the process exists but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

std::optional<QByteArray> LitSortie(const QString& programme, const QStringList& arguments, int delaiMs) {
    if (g_lanceur && g_lanceur->sortie) return g_lanceur->sortie(programme, arguments);
    if (g_lanceur && g_lanceur->lance) {
        if (!g_lanceur->lance(programme, arguments, QString())) return std::nullopt;
        return QByteArray();
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // A program that reads its input meets the end of file at once instead of waiting for text
    // until the delay runs out.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programme, arguments);
    if (!p.waitForStarted(10000)) return std::nullopt;
    if (!p.waitForFinished(qMax(1, delaiMs))) {
        p.kill();
        p.waitForFinished(2000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput();
}

QString TrouveProgramme(const QString& nom) {
    if (nom.contains('/')) return QFileInfo(nom).isExecutable() ? nom : QString();
    return QStandardPaths::findExecutable(nom);
}

bool OuvreDocument(const QString& cheminOuAdresse) {
    if (g_lanceur && g_lanceur->ouvre) return g_lanceur->ouvre(cheminOuAdresse);
    // An address has a scheme of two letters or more ("mailto:", "http://"); a link comes
    // encoded and goes on encoded.
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QUrl url = schema.match(cheminOuAdresse).hasMatch() ? QUrl(cheminOuAdresse) : QUrl::fromLocalFile(cheminOuAdresse);
    if (QDesktopServices::openUrl(url)) return true;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

} // namespace Plateforme::Processus
