#include "tests/web/PairFTP.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

PairFTP::PairFTP(Tls tls, const QString& coupe) {
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python)) {
        m_erreur = "Debian's /usr/bin/python3 is missing (package python3)";
        return;
    }
    QStringList args{QStringLiteral(QV_PAIR_FTP), m_racine.path(), "essai", "secret123", "--lecteur", "lecteur",
                     "lire456"};
    if (!coupe.isEmpty()) args << "--coupe" << coupe;
    if (tls != Tls::Aucun) {
        m_certificat = m_prive.path() + "/serveur.pem";
        args << "--tls" << m_certificat;
    }
    if (tls == Tls::Propose) args << "--tls-offert";
    args << "--journal" << m_prive.path() + "/journal.txt";
    m_processus.setProcessChannelMode(QProcess::SeparateChannels);
    // The server checks its own working folder on each CWD: one that a test removed would
    // drop the connection.
    m_processus.setWorkingDirectory(m_racine.path());
    m_processus.start(python, args);
    if (!m_processus.waitForStarted(10000)) {
        m_erreur = "the FTP peer did not start";
        return;
    }
    QByteArray sortie;
    while (!sortie.contains('\n') && m_processus.waitForReadyRead(20000)) sortie += m_processus.readAllStandardOutput();
    m_port = QString::fromLatin1(sortie).trimmed();
    if (m_port.isEmpty() || m_port.toInt() <= 0) {
        m_erreur = "the FTP peer could not start (packages python3-pyftpdlib and python3-openssl): " +
                   QString::fromLocal8Bit(m_processus.readAllStandardError()).right(400);
        m_port.clear();
    }
}

PairFTP::~PairFTP() {
    m_processus.kill();
    m_processus.waitForFinished(5000);
}

QStringList PairFTP::Journal() const {
    QFile f(m_prive.path() + "/journal.txt");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

short AttendFin(InternetFTP& f, int delai_ms, QList<short>* etats) {
    QEventLoop boucle;
    short fin = -1;
    const auto c = QObject::connect(&f, &InternetFTP::StateChanged, &boucle, [&](short e) {
        if (etats) etats->append(e);
        if (e == 12 || e == 11) {
            fin = e;
            boucle.quit();
        }
    });
    QTimer::singleShot(delai_ms, &boucle, &QEventLoop::quit);
    boucle.exec();
    QObject::disconnect(c);
    return fin;
}

short Commande(InternetFTP& f, const QString& commande, QList<short>* etats) {
    f.Execute(commande);
    return AttendFin(f, DelaiAttente, etats);
}
