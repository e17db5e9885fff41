#pragma once
// A web server that only keeps a log: Python's http.server on 127.0.0.1 and a free port,
// serving an empty folder, one line per request it received. A page that must reach
// nothing is shown, then the log tells whether it tried. An absent python3 fails the test.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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
        while (t.elapsed() < 20000) {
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
    // The request lines received so far ("GET /x.png HTTP/1.1"), oldest first; events run
    // a moment first, so that a request on its way is counted.
    QStringList Requetes() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            m_processus.waitForReadyRead(10);
            m_journal += QString::fromLatin1(m_processus.readAll());
        }

        static const QRegularExpression ligne(QStringLiteral("\"((GET|POST|HEAD|PUT|DELETE|OPTIONS) [^\"]*)\""));
        QStringList r;
        for (auto it = ligne.globalMatch(m_journal); it.hasNext();) r << it.next().captured(1);
        return r;
    }

private:
    QTemporaryDir m_dossier;
    QProcess m_processus;
    QString m_erreur, m_journal;
    int m_port = 0;
};
