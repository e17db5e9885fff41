#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

bool ChargeMotsClesStock(EtatChargement&, const LigneParametre&) { return false; }

} // namespace ChargementBD2
