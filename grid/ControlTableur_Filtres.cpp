#include "grid/ControlTableur.h"

void ControlTableur::InitFiltres() {}
void ControlTableur::InitFiltresPredefinis() {}
void ControlTableur::AfficheFiltre() {}
void ControlTableur::FiltreRapide(const QString&) {}
void ControlTableur::DesactiveFiltres() {}
bool ControlTableur::IsFiltreActif() const { return false; }
bool ControlTableur::AppliqueFiltrePredefini(const QString&, bool& colonnes_appliquees) {
    colonnes_appliquees = false;
    return false;
}
