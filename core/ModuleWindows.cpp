/*
 * Takes the platform's user name and cuts it at its first zero character before checking its
 * length.
 */
#include "core/ModuleWindows.h"

#include "platform/Systeme.h"

namespace ModuleWindows {

namespace {
constexpr qsizetype TailleTampon = 255;
} // namespace

QString GetNomUtilisateurWindows() {
    QString nom = Plateforme::Systeme::NomUtilisateur();
    const qsizetype zero = nom.indexOf(QChar(0));
    if (zero >= 0) nom.truncate(zero);
    // 254 characters pass, 255 give "".
    if (nom.size() + 1 > TailleTampon) return QString();
    return nom;
}

} // namespace ModuleWindows
