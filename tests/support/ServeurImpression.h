/*
 * Plays both ends of a print path: the constructor opens the listening socket that stands for the
 * printer, and Demarre then configures and starts cupsd and points the queue at that socket's
 * port. Jobs come back through Qt signals into travaux and termines, so they only progress while
 * the test runs events. DemarreCommeImprimante adds the environment that makes the program choose
 * this queue, and the destructor stops the server.
 */
#pragma once
// A print server of the tests: CUPS's own cupsd on 127.0.0.1 and a free port, in a private
// folder, with one raw queue "fiches" whose printer is a socket of the test: every job
// arrives there as the bytes it was given. CUPS_SERVER naming Adresse() sends a program's
// prints to it.
#include "core/fenetres/ImprimanteCourante.h"
#include "tests/support/Ecoute.h"
#include "tests/support/Pairs.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class ServeurImpression {
public:
    ServeurImpression() {
        // QTemporaryDir makes its folder for the owner alone; mode 0755 lets processes running as
        // another user enter it.
        QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::ExeOther);
        imprimante.listen(QHostAddress::LocalHost);
        QObject::connect(&imprimante, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = imprimante.nextPendingConnection()) {
                travaux.append(QByteArray());
                // The slots keep an index, not a reference, since a later append may move the
                // list's elements. A test must therefore not remove entries while a connection is
                // open.
                const qsizetype n = travaux.size() - 1;
                QObject::connect(s, &QTcpSocket::readyRead, [this, s, n] { travaux[n] += s->readAll(); });
                QObject::connect(s, &QTcpSocket::disconnected, [this, s, n] {
                    // The last bytes are taken before termines goes up, so a counted job is
                    // complete.
                    travaux[n] += s->readAll();
                    ++termines;
                    // Deferred, because the socket is still emitting its own signal here.
                    s->deleteLater();
                });
            }
        });
    }
    ~ServeurImpression() {
        Arrete();
        if (cups_) ImprimanteCourante::Reinitialise();
    }

    bool Demarre() {
        {
            // The system picks a free port for this short-lived listener; the end of the block
            // closes it so that cupsd can bind the same number.
            QTcpServer libre;
            libre.listen(QHostAddress::LocalHost);
            port = libre.serverPort();
        }
        const QString d = dossier.path();
        for (const char* s : {"etc", "spool", "cache", "state", "tmp", "log"}) QDir(d).mkpath(s);
        Ecrit(d + "/etc/cupsd.conf", QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                                    "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n"
                                                    "</Location>\n<Location /admin>\n  Order allow,deny\n  Allow 127.0.0.1\n"
                                                    "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                    "  </Limit>\n</Policy>\n")
                                         .arg(port));
        Ecrit(d + "/etc/cups-files.conf",
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\nTempDir %1/tmp\n"
                             "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                             "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice No\nSandboxing Relaxed\n")
                  .arg(d));
        // With -f cupsd stays in the foreground, so this QProcess is the server itself and Arrete
        // can end it.
        cupsd.start(Programme("cupsd"), {"-f", "-c", d + "/etc/cupsd.conf", "-s", d + "/etc/cups-files.conf"});
        if (!cupsd.waitForStarted()) return false;
        // A started process may not be listening yet, and lpadmin needs the port open.
        if (!AttendEcoute(port)) return false;
        QProcess lpadmin;
        // Placed after -p, -E enables the queue and makes it accept jobs; before it, it would ask
        // for encryption.
        lpadmin.start(Programme("lpadmin"), {"-h", Adresse(), "-p", "fiches", "-E", "-v",
                                             QStringLiteral("socket://127.0.0.1:%1").arg(imprimante.serverPort()), "-m", "raw"});
        return lpadmin.waitForFinished(30000) && lpadmin.exitCode() == 0;
    }
    // Does nothing when the server never started or has already stopped, so calling it before the
    // destructor does is harmless.
    void Arrete() {
        if (cupsd.state() == QProcess::NotRunning) return;
        cupsd.terminate();
        if (!cupsd.waitForFinished(10000)) cupsd.kill();
        cupsd.waitForFinished(5000);
    }
    QString Adresse() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    // Starts the server and makes its queue the run's printer until the server goes: the
    // program's prints then reach it. False when the server does not start.
    bool DemarreCommeImprimante() {
        if (!Demarre()) return false;
        cups_ = std::make_unique<VariableEnvironnement>("CUPS_SERVER", Adresse().toUtf8());
        defaut_ = std::make_unique<VariableEnvironnement>("PRINTER", "fiches");
        // Comes after both variables are set, so that the name read next reflects them. The result
        // is also false when the server runs but another printer is current.
        ImprimanteCourante::Reinitialise();
        return ImprimanteCourante::Nom() == QLatin1String("fiches");
    }
    static QString Programme(const QString& nom) {
        return Pairs::Programme(nom, nom == QLatin1String("cupsd") ? "cups" : "cups-client");
    }

    // One entry for each connection, in order of acceptance, present from its opening: with two
    // accepted and one closed, the size is 2 and termines is 1.
    QList<QByteArray> travaux;
    int termines = 0;

private:
    static void Ecrit(const QString& chemin, const QString& texte) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(texte.toUtf8());
    }
    // Declared before cupsd, hence destroyed after it: the folder outlives the process that uses
    // it.
    QTemporaryDir dossier;
    std::unique_ptr<VariableEnvironnement> cups_, defaut_;
    QTcpServer imprimante;
    QProcess cupsd;
    quint16 port = 0;
};
