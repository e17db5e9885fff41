#include "grid/FenetresTableur.h"

#include "grid/HoteTableur.h"
#include "platform/Hotes.h"

HoteTableur& HoteTableur::Courant() { return Plateforme::Installation<HoteTableur>::Courant(); }

void HoteTableur::Installe(HoteTableur* hote) { Plateforme::Installation<HoteTableur>::Installe(hote); }

FenetresTableur& G_FenetresTableur() {
    static FenetresTableur fenetres;
    Plateforme::EnregistreRemise([] { G_FenetresTableur() = FenetresTableur(); });
    return fenetres;
}
