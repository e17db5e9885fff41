#include "grid/ControlTableur.h"

void ControlTableur::AddIdLigneCouranteMaj() {}
