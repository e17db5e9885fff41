// 1. The mirror's command list and its pruning for 20,000 files in 500 folders, half of
// them unchanged since their mirror copy, next to the floor: a walk that reads each file's
// and its mirror copy's size and time.
// 2. 2,000 small files sent to a local pyftpdlib server through one FTP session, next to
// one curl command sending them over one connection.
#include "core/Disque.h"
#include "web/ListeMiroir.h"
#include "web/SessionFTP.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The file is closed when f goes out of scope, so its bytes are written out before the caller
// copies it or reads its size.
void Ecrit(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(octets);
}

double Secondes(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

void ListeDeCommandes() {
    QTemporaryDir dossier;
    const QString site = dossier.path() + "/site", miroir = dossier.path() + "/site_INTERNET";
    int n = 0;
    for (int d = 0; d < 500; ++d) {
        // 20 folders of 25 subfolders each: d = 137 gives d5/s12. With 40 files in each, n ends at
        // 20,000.
        const QString rel = QString("d%1/s%2").arg(d / 25).arg(d % 25);
        QDir().mkpath(site + '/' + rel);
        QDir().mkpath(miroir + '/' + rel);
        for (int f = 0; f < 40; ++f, ++n) {
            const QString fichier = rel + QString("/f%1.htm").arg(f);
            Ecrit(site + '/' + fichier, QByteArray(200 + f, 'x'));
            // Even numbers get a mirror copy, odd ones have none at all. The floor should then
            // count 10,000 changed files, provided the copy keeps the size and the time to the
            // second.
            if (n % 2 == 0) Disque::Copie(Disque::Programme(site + '/' + fichier), Disque::Programme(miroir + '/' + fichier));
        }
    }
    QElapsedTimer t;
    t.start();
    qint64 changes = 0;
    QDirIterator it(site, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo a(it.next());
        // Cutting the length of site leaves the path from its slash on, such as /d5/s12/f3.htm,
        // which is then looked up under the mirror.
        const QFileInfo b(miroir + a.filePath().mid(site.size()));
        // Times are compared in whole seconds, so a difference below the second does not make a
        // file changed.
        if (!b.exists() || a.size() != b.size() || a.lastModified().toSecsSinceEpoch() != b.lastModified().toSecsSinceEpoch())
            ++changes;
    }
    const double plancher = Secondes(t);
    ListeMiroir l;
    l.DossierSource = Disque::Programme(site);
    l.DossierMiroir = Disque::Programme(miroir);
    t.restart();
    Miroir::GenereListeCommandes(l);
    const double liste = Secondes(t);
    // The pruning works on this same list, so its length has to be taken between the two calls.
    const qsizetype avant = l.ListeCommandesFTP.size();
    t.restart();
    Miroir::OptimiseListeCommandes(l);
    const double elagage = Secondes(t);
    qsizetype puts = 0;
    // Each comparison adds 0 or 1. The commands left that are not uploads appear only in the
    // total.
    for (const QString& c : l.ListeCommandesFTP) puts += c.startsWith("PUT ");
    std::printf("command list, %d files in 500 folders, half unchanged:\n", n);
    std::printf("  floor (walk, size and time of each file and its copy): %.3f s, %lld changed\n", plancher,
                static_cast<long long>(changes));
    std::printf("  GenereListeCommandes: %.3f s, %lld commands\n", liste, static_cast<long long>(avant));
    std::printf("  OptimiseListeCommandes: %.3f s, %lld commands left, %lld uploads\n", elagage,
                static_cast<long long>(l.ListeCommandesFTP.size()), static_cast<long long>(puts));
}

void Envois() {
    QTemporaryDir racine, local;
    QProcess serveur;
    serveur.setWorkingDirectory(racine.path());
    serveur.start("/usr/bin/python3", {QV_PAIR_FTP, racine.path(), "essai", "secret123"});
    // The server prints its port as its first line. Output is gathered until a newline arrives,
    // each wait lasting at most 20 seconds; if the process ends or stays silent the port is empty
    // and the uploads are skipped.
    QByteArray sortie;
    while (!sortie.contains('\n') && serveur.waitForReadyRead(20000)) sortie += serveur.readAllStandardOutput();
    const QString port = QString::fromLatin1(sortie).trimmed();
    if (port.isEmpty()) {
        std::printf("uploads: the FTP peer did not start (python3-pyftpdlib)\n");
        return;
    }
    // An unset variable, a text that is not a number, zero or a negative value all give 2,000.
    const int nombre = qEnvironmentVariableIntValue("QV_NOMBRE") > 0 ? qEnvironmentVariableIntValue("QV_NOMBRE") : 2000;
    for (int i = 0; i < nombre; ++i) Ecrit(local.path() + QString("/p%1.htm").arg(i), QByteArray(500, 'y'));

    SessionFTP s;
    s.host = "127.0.0.1";
    s.port = port;
    s.user = "essai";
    s.password = "secret123";
    s.PrepareSessionFTP();
    s.Internet.DossierLocal = Disque::Programme(local.path());
    // The files go into their own folder on the server, apart from curl's, so that each side's
    // arrivals can be counted. With 2,000 files the queue holds 2,002 commands.
    s.ListeCommandesFTP << CommandesFTP::Mkdir("session") << CommandesFTP::Cd("session");
    for (int i = 0; i < nombre; ++i) s.ListeCommandesFTP << CommandesFTP::Put(QString("p%1.htm").arg(i), QString("p%1.htm").arg(i));
    QEventLoop boucle;
    int echecs = 0;
    // Each end of a command starts the next, so one runs at a time. State 11 is counted as a
    // failure but moves the queue on just like 12; the other states are ignored. Once the queue is
    // empty the session is closed and the loop left.
    QObject::connect(&s.Internet, &InternetFTP::StateChanged, [&](short e) {
        if (e == 11) ++echecs;
        if (e != 12 && e != 11) return;
        if (s.ListeCommandesFTP.isEmpty()) {
            s.Lance("CLOSE");
            boucle.quit();
        } else {
            s.Lance(s.ListeCommandesFTP.takeFirst());
        }
    });
    QElapsedTimer t;
    t.start();
    // Only the first command is started here; the handler above takes the rest while the loop
    // runs. The time therefore includes creating and entering the folder.
    s.Lance(s.ListeCommandesFTP.takeFirst());
    boucle.exec();
    const double session = Secondes(t);

    // curl reads its login from a config file, not from its command line.
    QDir(racine.path()).mkdir("curl");
    QFile config(local.path() + "/curl.conf");
    if (!config.open(QIODevice::WriteOnly)) return;
    config.write("user = \"essai:secret123\"\nsilent\n");
    // curl pairs each upload-file with the url of the same rank. The url ends with a slash, so
    // curl adds the local file's name to it. Being a single process, it can keep its connection
    // from one file to the next.
    for (int i = 0; i < nombre; ++i)
        config.write(QString("upload-file = \"%1/p%2.htm\"\nurl = \"ftp://127.0.0.1:%3/curl/\"\n")
                         .arg(local.path()).arg(i).arg(port).toUtf8());
    config.close();
    QProcess curl;
    t.restart();
    curl.start("curl", {"-K", config.fileName()});
    // Given two minutes: a curl that stalls is reported with what it sent.
    const bool fini = curl.waitForFinished(120000);
    const double commande = Secondes(t);
    if (!fini) {
        // Waiting after the kill makes sure that curl has ended before its files are counted.
        curl.kill();
        curl.waitForFinished();
    }
    // Removed as soon as curl is done with it, since it holds the login; the temporary folder
    // would keep it until the function returns.
    QFile::remove(config.fileName());
    // Counted in the server's own folder: what arrived, not what the sender reports.
    const auto recus = [&](const char* d) { return QDir(racine.path() + '/' + d).entryList(QDir::Files).size(); };
    std::printf("uploads, %d files of 500 bytes to pyftpdlib on 127.0.0.1:\n", nombre);
    std::printf("  one SessionFTP: %.3f s, %lld received, %d failed\n", session, static_cast<long long>(recus("session")),
                echecs);
    std::printf("  one curl command: %.3f s, %lld received%s\n", commande, static_cast<long long>(recus("curl")),
                fini ? "" : " (stalled, stopped after two minutes)");
    // Stopped only after the counts, and waited for so that it has ended before its root folder is
    // deleted.
    serveur.kill();
    serveur.waitForFinished();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Setting the variable is enough, even to an empty value, to run the uploads alone.
    if (!qEnvironmentVariableIsSet("QV_SANS_LISTE")) ListeDeCommandes();
    Envois();
    return 0;
}
