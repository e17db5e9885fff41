#pragma once
// A real mail peer for the tests: aiosmtpd delivering into a Maildir that dovecot serves over
// IMAP, both on 127.0.0.1 and free ports, without TLS, with the account "essai" / "secret123";
// it refuses the recipients "refuse@...".
#include "backup/Courrier.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class PairMessagerie {
public:
    PairMessagerie() {
        m_processus.start(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(QV_PAIR_MESSAGERIE), m_dossier.path(), "essai", "secret123"});
        if (!m_processus.waitForStarted(10000)) {
            m_erreur = "the mail peer did not start (package python3)";
            return;
        }
        QByteArray sortie;
        while (!sortie.contains('\n') && m_processus.waitForReadyRead(30000)) sortie += m_processus.readAllStandardOutput();
        const QStringList ports = QString::fromLatin1(sortie).trimmed().split(' ');
        if (ports.size() != 2 || ports[0].toInt() <= 0 || ports[1].toInt() <= 0) {
            m_erreur = "the mail peer could not start (packages python3-aiosmtpd and dovecot-imapd): " +
                       QString::fromLocal8Bit(m_processus.readAllStandardError()).right(400);
            return;
        }
        // The peers speak no TLS: the account allows it.
        m_compte = {"smtp://127.0.0.1:" + ports[0], "imap://127.0.0.1:" + ports[1], "essai", "secret123",
                    "expediteur@exemple.fr", true};
    }
    ~PairMessagerie() {
        m_processus.closeWriteChannel();
        if (!m_processus.waitForFinished(5000)) m_processus.kill();
        m_processus.waitForFinished(5000);
    }
    QString Erreur() const { return m_erreur; }
    // The peer's process, for a test of how it ends.
    QProcess& Processus() { return m_processus; }
    const Courrier::Compte& Compte() const { return m_compte; }
    // The messages delivered, one file each.
    int Recus() const {
        return int(QDir(m_dossier.path() + "/Maildir/new").entryList(QDir::Files).size() +
                   QDir(m_dossier.path() + "/Maildir/cur").entryList(QDir::Files).size());
    }

private:
    QTemporaryDir m_dossier;
    QProcess m_processus;
    QString m_erreur;
    Courrier::Compte m_compte;
};
