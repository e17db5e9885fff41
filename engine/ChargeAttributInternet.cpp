#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

bool ChargeMotsClesAttributInternet(EtatChargement&, const LigneParametre&) { return false; }

} // namespace ChargementBD2
