/*
 * Forwards the reading and setting of the grid's current host to Plateforme::Installation.
 */
#include "grid/FenetresTableur.h"

#include "grid/HoteTableur.h"
#include "platform/Hotes.h"

HoteTableur& HoteTableur::Courant() { return Plateforme::Installation<HoteTableur>::Courant(); }

void HoteTableur::Installe(HoteTableur* hote) { Plateforme::Installation<HoteTableur>::Installe(hote); }

