#pragma once
// A new e-mail to one address, in the user's mail program: the grid's e-mail button and the
// record form's e-mail buttons.
#include <QString>

namespace Messagerie {

// An empty address and an address without exactly one "@" are refused with their messages;
// otherwise the mail program opens on a new message "Sujet du message" to that address (the
// address encoded, so that nothing in it adds a copy, a body or an attachment).
void New_message(const QString& destinataire);

} // namespace Messagerie
