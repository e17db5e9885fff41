#pragma once
// New messages in the user's mail program: a "mailto:" link handed to the system
// (xdg-open). The address, subject, body and attachment are each percent-encoded, so that
// an "&" or a "?cc=" inside one of them stays inside it.
#include <QString>
#include <QUrl>

namespace ModuleMailInternet {

// The complete link: lien, then "?Subject=" and the subject (always), "&body=" and the body
// when there is one, "&attachment=" and the attachment's path when there is one. For a
// "mailto:" link the address is encoded too; another link only gets its parts appended.
QUrl Lien(const QString& lien, const QString& sujet, const QString& corps, const QString& piece_jointe);
void OuvreMail(const QString& destinataire, const QString& sujet, const QString& corps, const QString& piece_jointe);
// Hands the completed link to the system; true (whether the mail program opened it is not
// known). No way to open it at all: "Outils de messagerie non défini !!".
bool OuvreLien(const QString& lien, const QString& sujet, const QString& corps, const QString& piece_jointe);

} // namespace ModuleMailInternet
