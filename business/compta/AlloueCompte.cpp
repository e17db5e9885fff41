/*
 * Reduces account text to unaccented capitals and digits, whole or key by key; accented letters
 * are dropped, so a record named "Société" without an account is proposed "SOCIT".
 */
#include "business/compta/AlloueCompte.h"

namespace AlloueCompte {

static bool Permis(QChar c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

QString Nettoie(const QString& texte) {
    QString t;
    for (const QChar c : texte)
        if (Permis(c)) t += c;
    return t;
}

QString Propose(const QString& compte, const QString& nom) {
    return Nettoie(compte.isEmpty() ? nom.left(6).toUpper() : compte);
}

QChar Touche(qsizetype longueur, QChar c) {
    if (longueur >= 8) return QChar();
    const QChar m = c.toUpper();
    return Permis(m) ? m : QChar();
}

} // namespace AlloueCompte
