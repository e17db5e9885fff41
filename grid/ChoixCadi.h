#pragma once
// Rows picked in another table ("CADI:" and "CADI_CHECK:" table functions, and the
// "LISTE_ATTR_CADI" sub-buttons): the chooser lists the source's rows with a tick column;
// each ticked row becomes a row of the grid, its values mapped by field names.
#include <QString>

class ControlTableur;

namespace ChoixCadi {

// "CADI|CADI_CHECK:source:mapping[:parent field[:filter[:marker field]]]"; no_instance: the
// instance or sub-table text the chooser shows, or "".
void CallbackCADI(ControlTableur& tableur, const QString& DescCallback, const QString& no_instance);
// tag_parent: "LISTE_ATTR_CADI:table:label field:key field:TABLO fields:mapping";
// tag_bouton: "table:key value".
void CallbackLISTE_ATTR_CADI(ControlTableur& tableur, const QString& tag_parent, const QString& tag_bouton);

void Installe();
void Retire();

} // namespace ChoixCadi
