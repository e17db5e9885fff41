#pragma once
// A web server that only keeps a log: Python's http.server on 127.0.0.1 and a free port,
// serving an empty folder, one line per request it received. A page that must reach
// nothing is shown, then the log tells whether it tried. An absent python3 fails the test.
#include "tests/support/Attente.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ServeurTemoin {
public:
    ServeurTemoin() {
        m_processus.setWorkingDirectory(m_dossier.path());
        m_processus.setProcessChannelMode(QProcess::MergedChannels);
        m_processus.start(QStringLiteral("/usr/bin/python3"),
                          {"-u", "-m", "http.server", "--bind", "127.0.0.1", "0"});
        if (!m_processus.waitForStarted(10000)) {
            m_erreur = QStringLiteral("python3 did not start (package python3)");
            return;
        }
        static const QRegularExpression motif(QStringLiteral("port (\\d+)"));
        QByteArray sortie;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < DelaiAttente) {
            m_processus.waitForReadyRead(100);
            sortie += m_processus.readAll();
            const auto m = motif.match(QString::fromLatin1(sortie));
            if (m.hasMatch()) {
                m_port = m.captured(1).toInt();
                return;
            }
        }
        m_erreur = QStringLiteral("http.server gave no port: ") + QString::fromLatin1(sortie);
    }
    ~ServeurTemoin() {
        m_processus.terminate();
        if (!m_processus.waitForFinished(5000)) m_processus.kill();
        m_processus.waitForFinished(5000);
    }
    QString Erreur() const { return m_erreur; }
    // "http://127.0.0.1:port/".
    QString Adresse() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }
    // The request lines logged so far ("GET /x.png HTTP/1.1"), oldest first, the test's own
    // marks left out.
    QStringList Recues() {
        m_journal += QString::fromLatin1(m_processus.readAll());
        static const QRegularExpression ligne(QStringLiteral("\"((GET|POST|HEAD|PUT|DELETE|OPTIONS) [^\"]*)\""));
        QStringList r;
        for (auto it = ligne.globalMatch(m_journal); it.hasNext();)
            if (const QString l = it.next().captured(1); !l.contains(QLatin1String(" /temoin-"))) r << l;
        return r;
    }
    // The request lines received before a request of the test's own, which it sends and waits
    // for in the log: a request the program sent before it is counted, however busy the
    // machine. Fails the test when the server never logs it.
    QStringList Requetes() {
        const QString marque = QStringLiteral("GET /temoin-%1 ").arg(++m_marques);
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (s.waitForConnected(DelaiAttente)) {
            s.write((marque + QStringLiteral("HTTP/1.0\r\n\r\n")).toLatin1());
            s.waitForBytesWritten(DelaiAttente);
        }
        for (QDeadlineTimer fin(DelaiAttente); !m_journal.contains(marque) && !fin.hasExpired();) {
            QCoreApplication::processEvents();
            m_processus.waitForReadyRead(50);
            m_journal += QString::fromLatin1(m_processus.readAll());
        }
        if (!m_journal.contains(marque)) ADD_FAILURE() << "le serveur témoin ne répond pas";
        return Recues();
    }

private:
    QTemporaryDir m_dossier;
    QProcess m_processus;
    QString m_erreur, m_journal;
    int m_port = 0;
    int m_marques = 0;
};
