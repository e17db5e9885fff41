#pragma once
// A plan field's drawings as the record keeps them: a sub-table text in another field of
// the record ("|" between rows, "¤" between cells, columns by name from its header), whose
// points are written "x-y" in whole plan units joined by ";".
#include "plans/ClassesPlan.h"

#include <QString>

class ClassAttribut;
class ClassTable;
class ControlZoneCarto;

namespace DessinsZoneCarto {

QString GetTextePoints(const ListePointsCarte& liste);
// Pairs that do not split in two are passed over; a coordinate that is no number throws.
ListePointsCarte GetListePoints(const QString& texte);

// Fills the zone's drawings from the record (its values joined by TAB) and redraws it.
// "Erreur ChargeDL_ZoneCarto: Colonne absente !!" when a required column is missing.
void ChargeDL_ZoneCarto(ControlZoneCarto& zone, const ClassAttribut& attr_zone, const ClassTable& table,
                        const QString& tab_valeurs);

} // namespace DessinsZoneCarto
