#pragma once
// A record-window tab that shows the row's own record through another table: how that
// table's fields differ from the row's, and the row's values laid over its fields.
#include "core/modele/ClassTable.h"

#include <QString>

// How the fields of a record-window tab's table differ from those of the row's table (the
// internal key aside, names compared without regard to case): empty when both list the same
// fields in the same order.
QString EcartChampsOnglet(const ClassTable& ligne, const ClassTable& onglet);
// What the user is told of a record-window tab of the table ligne whose table onglet does not
// list ligne's fields in their order (such a tab is shown read-only); empty when it does.
QString MessageEcartOnglet(const ClassTable& ligne, const ClassUnOnglet& tab, const ClassTable& onglet);
// A row's record text laid over another table's fields: each takes the row's value of the
// field of the same name, empty when the row's table has none.
QString ValeursParNom(const ClassTable& ligne, const ClassTable& autre, const QString& valeurs);
// What the user is told of the fields of the table t that the record window cannot give a tab
// of their own because an earlier tab already shows their table (each table has one tab);
// empty when there is none.
QString MessageOngletsEnDouble(const ClassTable& t);
