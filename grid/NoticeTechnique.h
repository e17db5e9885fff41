#pragma once
// The technical notice shown by a grid: the notice table's rows that apply to one model and
// a set of characteristics stay shown, with the prices and quantities of those
// characteristics written in; the others are hidden.
#include "core/Collection.h"

#include <QString>
#include <QStringList>

class ControlTableur;

namespace NoticeTechnique {

// le_modele: one model code; les_caracteristiques: codes joined by ";"; prices and
// quantities: items code "¦" value joined by ";" (the first item of a code wins, codes
// compared without regard to case). A grid without rows, or whose table is no notice table
// (LesModeles, CarExist, CarEff, NCompris, PrendreQte, CNCompris and Qte), is left alone.
void AffichageNT(ControlTableur& tableur, const QString& le_modele, const QString& les_caracteristiques,
                 const QString& les_prix_caracteristiques, const QString& les_qte_caracteristiques);

// Items code "¦" value joined by ";": the first item of a code wins, codes compared
// without regard to case; an item that is not one code and one value is left out.
Collection<QString> ValeursParCaracteristique(const QString& liste);
// Whether a notice line applies: its models (empty: all), the characteristics it needs
// (one is enough, whatever the model) and those that remove it, all ";"-lists. le_prix and
// la_qte point to the values of the needed characteristics, the last one with a value.
bool LigneRetenue(const QString& modeles, const QString& existe, const QString& efface, const QString& le_modele,
                  const QStringList& choisies, const Collection<QString>& prix, const Collection<QString>& quantites,
                  const QString*& le_prix, const QString*& la_qte);

} // namespace NoticeTechnique
