#include "grid/FenetresTableur.h"

#include "grid/HoteTableur.h"
#include "platform/Hotes.h"

FenetresTableur& G_FenetresTableur() {
    static FenetresTableur fenetres;
    return fenetres;
}

namespace {
HoteTableur g_sans_rien;
HoteTableur* g_hote = nullptr;
void Remise() { g_hote = nullptr; }
} // namespace

HoteTableur& HoteTableur::Courant() { return g_hote ? *g_hote : g_sans_rien; }

void HoteTableur::Installe(HoteTableur* hote) {
    Plateforme::EnregistreRemise(Remise);
    g_hote = hote;
}
