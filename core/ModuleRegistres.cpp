/*
 * Puts an ANSI check before registry writes and a size limit on reads. Reading does not undo the
 * space written for an empty value: it comes back as " ".
 */
#include "core/ModuleRegistres.h"

#include "core/Codec.h"

namespace ModuleRegistres {

namespace {
// The reading buffer's size, the terminating zero included.
constexpr qsizetype TailleTampon = 1024;
} // namespace

bool EcritRegistre(Plateforme::RacineRegistre racine, const QString& cle, const QString& nom_valeur,
                   const QString& valeur) {
    const QString texte = valeur.isEmpty() ? QStringLiteral(" ") : valeur;
    if (!Codec::EstAnsi(texte)) return false;
    return Plateforme::Registre::Ecrit(racine, cle, nom_valeur, texte);
}

QString LitRegistre(Plateforme::RacineRegistre racine, const QString& cle, const QString& nom_valeur) {
    QString valeur;
    if (!Plateforme::Registre::Lit(racine, cle, nom_valeur, valeur)) return QString();
    // Counted in ANSI bytes and before the cut at the zero character: 1023 bytes pass, 1024 give
    // "".
    if (Codec::VersAnsi(valeur).size() + 1 > TailleTampon) return QString();
    const qsizetype zero = valeur.indexOf(QChar(0));
    if (zero >= 0) valeur.truncate(zero);
    return valeur;
}

} // namespace ModuleRegistres
