#pragma once
// Mail for the table exchange: a message with one attachment sent over SMTP, the mailbox read
// and emptied over IMAP (libcurl), the messages read with GMime. The account is the user's
// own, kept in the per-user folder with its password scrambled.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Courrier {

struct Compte {
    // "smtp://host:port" and "imap://host:port" (smtps/imaps for TLS from the start).
    QString Smtp;
    QString Imap;
    QString Utilisateur;
    QString MotDePasse;
    // The sender's address.
    QString Adresse;
    // A login goes to a server only over TLS (imaps/smtps, or STARTTLS), unless the account
    // allows a server that has none ("Connexion non chiffrée autorisée").
    bool SansChiffrement = false;
};

struct Message {
    // The IMAP UID, by which the message is deleted.
    QString Uid;
    QString Date;
    // The sender's display name (his address when he has none) and his address.
    QString Expediteur;
    QString Adresse;
    QString Sujet;
    QString Corps;
    // The first attachment, saved under the user's folder; empty when there is none.
    QString PieceJointe;
};

// The account of the current user ("messagerie.txt" of the per-user folder); empty fields
// when none is set.
Compte CompteUtilisateur();
bool EnregistreCompte(const Compte& compte);

// Empty when sent; else a French message naming what failed (never the password).
QString Envoie(const Compte& compte, const QStringList& destinataires, const QString& sujet, const QString& corps,
               const QString& piece_jointe);
// Every message of the INBOX, its first attachment saved into dossier_pieces.
QString Liste(const Compte& compte, const QString& dossier_pieces, QList<Message>& messages);
// Deletes the message of that UID from the INBOX.
QString Supprime(const Compte& compte, const QString& uid);

// The parts of a raw message; the attachment's bytes and file name.
Message Lit(const QByteArray& brut, QByteArray& piece, QString& nom_piece);

} // namespace Courrier
