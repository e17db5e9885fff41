#pragma once
// The technical notice shown by a grid: the notice table's rows that apply to one model and
// a set of characteristics stay shown, with the prices and quantities of those
// characteristics written in; the others are hidden.
#include <QString>

class ControlTableur;

namespace NoticeTechnique {

// le_modele: one model code; les_caracteristiques: codes joined by ";"; prices and
// quantities: items code "¦" value joined by ";" (the first item of a code wins, codes
// compared without regard to case). A grid without rows, or whose table is no notice table
// (LesModeles, CarExist, CarEff, NCompris, PrendreQte, CNCompris and Qte), is left alone.
void AffichageNT(ControlTableur& tableur, const QString& le_modele, const QString& les_caracteristiques,
                 const QString& les_prix_caracteristiques, const QString& les_qte_caracteristiques);

} // namespace NoticeTechnique
