#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

bool ChargeMotsClesGenerationsInternet(EtatChargement&, const LigneParametre&) { return false; }

bool ChargeMotsClesPanier(EtatChargement&, const LigneParametre&) { return false; }

} // namespace ChargementBD2
