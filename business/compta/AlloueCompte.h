#pragma once
// The account part (after "411" or "401") that a client or supplier record may carry:
// capital letters and digits only, at most 8 typed characters.
#include <QString>

namespace AlloueCompte {

// Keeps the characters "0" to "9" and "A" to "Z", in their order.
QString Nettoie(const QString& texte);
// The record's account when it has one, else the first six characters of the name in
// upper case; cleaned either way.
QString Propose(const QString& compte, const QString& nom);
// A typed character against the text's length: the character to add, or a null QChar when
// the key is refused.
QChar Touche(qsizetype longueur, QChar c);

} // namespace AlloueCompte
