/*
 * Tests the logged-in user's own right first and turns to the identification prompt only when that
 * fails.
 */
#include "core/services/AccesReserve.h"

#include "core/ClassUneAdresse.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"

namespace AccesReserve {

// A static inside the function is built on first call, so the entry exists whenever it is set.
std::function<void(ClassUneAdresse&)>& Invite() {
    static std::function<void(ClassUneAdresse&)> invite;
    return invite;
}

bool DemandeAcces(const QString& droit) {
    ClassUneAdresse param;
    param.str_valeur = droit;
    if (Invite()) Invite()(param);
    return param.Valeur_bool;
}

bool AccesAccorde(const QString& droit) {
    if (mot_de_passe::IsDroit(MultiUser::G_Utilisateur, droit, QStringLiteral("E"))) return true;
    return DemandeAcces(droit);
}

} // namespace AccesReserve
