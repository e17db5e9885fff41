#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

bool ChargeMotsClesCategoriesTables(EtatChargement&, const LigneParametre&) { return false; }

void FermeTableCourante(EtatChargement&) {}

} // namespace ChargementBD2
