/*
 * Assembles a message link from encoded parts and hands it to the system. OuvreMail prefixes the
 * address with "mailto:" and goes through OuvreLien, which has Lien build the URL and shows a
 * message box when the system call reports failure.
 */
#include "core/ModuleMailInternet.h"

#include "platform/Messages.h"
#include "platform/Processus.h"

namespace ModuleMailInternet {

namespace {

const QString Mailto = QStringLiteral("mailto:");

// gardes lists the characters to leave unencoded.
QByteArray Encode(const QString& partie, const QByteArray& gardes = {}) {
    return QUrl::toPercentEncoding(partie, gardes);
}

} // namespace

QUrl Lien(const QString& lien, const QString& sujet, const QString& corps, const QString& piece_jointe) {
    QByteArray l;
    if (lien.startsWith(Mailto, Qt::CaseInsensitive))
        l = "mailto:" + Encode(lien.mid(Mailto.size()), "@");
    else
        l = QUrl(lien).toEncoded();
    l += "?Subject=" + Encode(sujet);
    if (!corps.isEmpty()) l += "&body=" + Encode(corps);
    // Between doubled quotes, so that a path with spaces reaches the mail program whole.
    if (!piece_jointe.isEmpty()) l += "&attachment=" + Encode(QStringLiteral("\"\"") + piece_jointe + QStringLiteral("\"\""));
    // The parts are already encoded, so the link is parsed as encoded bytes, not encoded a second
    // time.
    return QUrl::fromEncoded(l, QUrl::StrictMode);
}

void OuvreMail(const QString& destinataire, const QString& sujet, const QString& corps, const QString& piece_jointe) {
    OuvreLien(Mailto + destinataire, sujet, corps, piece_jointe);
}

bool OuvreLien(const QString& lien, const QString& sujet, const QString& corps, const QString& piece_jointe) {
    // FullyEncoded keeps spaces and accents percent-encoded in the text handed over.
    if (!Plateforme::Processus::OuvreDocument(Lien(lien, sujet, corps, piece_jointe).toString(QUrl::FullyEncoded)))
        Plateforme::MsgBox(QStringLiteral("Outils de messagerie non défini !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    return true;
}

} // namespace ModuleMailInternet
