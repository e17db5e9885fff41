#pragma once
// A real FTP server for the tests: pyftpdlib started with Debian's own python3 on
// 127.0.0.1 and a free port, on a temporary root, with the account "essai" / "secret123"
// and the read-only account "lecteur" / "lire456". The TLS variants offer or require TLS on
// both channels with a certificate made for the test; its authority file is Autorites().
// Journal() gives each command line as the server got it, after "TLS " or "CLAIR ".
#include "tests/support/Attente.h"
#include "web/InternetFTP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PairFTP {
public:
    enum class Tls { Aucun, Propose, Exige };
    // coupe: a command at which the server drops the connection (a reset); "STOR:N" drops
    // both connections once N bytes of an upload came.
    explicit PairFTP(bool tls = false, const QString& coupe = QString())
        : PairFTP(tls ? Tls::Exige : Tls::Aucun, coupe) {}
    explicit PairFTP(Tls tls, const QString& coupe = QString());
    ~PairFTP();
    // Empty when the server runs; else why it could not start, naming its package.
    QString Erreur() const { return m_erreur; }
    QString Port() const { return m_port; }
    // The server's root folder, local path.
    QString Racine() const { return m_racine.path(); }
    QString Autorites() const { return m_certificat; }
    QStringList Journal() const;

private:
    QTemporaryDir m_racine;
    QTemporaryDir m_prive;
    QProcess m_processus;
    QString m_port;
    QString m_certificat;
    QString m_erreur;
};

// Runs the event loop until the control ends its command (state 12 or 11) or the delay
// passes (then -1). Every state seen is appended to etats when given.
short AttendFin(InternetFTP& f, int delai_ms = DelaiAttente, QList<short>* etats = nullptr);

// One command to its end.
short Commande(InternetFTP& f, const QString& commande, QList<short>* etats = nullptr);

// Local files of the FTP tests: read whole ("<absent>" when missing), and written with
// their folders.
namespace FichiersFTP {
inline QByteArray Lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}
inline void Ecrit(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}
} // namespace FichiersFTP
