#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

bool ChargeMotsClesAppliPlansMenus(EtatChargement&, const LigneParametre&) { return false; }

bool ChargeMotsClesAppliDimensions(EtatChargement&, const LigneParametre&) { return false; }

} // namespace ChargementBD2
