#pragma once
// The start-up price update of the materials table, from a supplier file ("QZ") or from
// the settings' update file ("WK"). The imports area provides both, set by the program's
// wiring (Branchements.cpp); an entry left empty updates nothing and leaves the supplier
// files where they are. The QZ update answers whether it applied its file: only then are
// the folder's supplier files cleared.
#include "platform/Hotes.h"

#include <QString>
#include <functional>

namespace Divers {

struct ServicesMajMateriaux {
    std::function<bool(const QString& fichier)> MajMateriauxQZ;
    std::function<void()> MajMateriauxWK;
};

inline ServicesMajMateriaux& MajMateriaux() {
    static ServicesMajMateriaux services;
    Plateforme::EnregistreRemise([] { MajMateriaux() = ServicesMajMateriaux(); });
    return services;
}

} // namespace Divers
