#include "grid/ControlTableur.h"

void ControlTableur::CalculeSsTotaux() {}
void ControlTableur::CalculerLesColonnes() {}
