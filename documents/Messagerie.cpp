/*
 * Checks an address, then opens a message with a preset subject through ModuleMailInternet; a
 * refused address shows a message box and opens nothing.
 */
#include "documents/Messagerie.h"

#include "core/ModuleMailInternet.h"
#include "core/services/DiversParametres.h"
#include "platform/Messages.h"

namespace Messagerie {

void New_message(const QString& destinataire) {
    const QString attention = QStringLiteral("Attention");
    if (destinataire.isEmpty()) {
        Plateforme::MsgBox(QString::fromUtf8("Destinataire indéfini !!"), Plateforme::Boutons::OK, attention);
        return;
    }
    // Only the number of "@" counts: "a@b" splits into two parts, "ab" into one, "a@b@c" into
    // three.
    if (destinataire.split('@').size() != 2) {
        Plateforme::MsgBox(QStringLiteral("Adresse Email invalide !!"), Plateforme::Boutons::OK, attention);
        return;
    }
    ModuleMailInternet::OuvreMail(destinataire, QStringLiteral("Sujet du message"), QString(), QString());
    Divers::VaDossierAppli();
}

} // namespace Messagerie
