#pragma once
// The grid's table functions that start or show something outside the grid (outside
// programs, addresses, documentation, the folder copied after a creation), the sub-table
// summary of the formulas and the bulk column commands, set into G_FonctionsTableur() by
// the program's wiring.
#include <QString>

class ControlTableur;

namespace RappelsTableur {

void Installe();
void Retire();

// The text with each "[name]" replaced by the name's value on the current row; in an "URL|"
// address the values are percent-encoded in the query part, and in the path of a web address
// as one segment each. Throws when a name cannot be read.
QString RemplaceAttrEntreCrochets(ControlTableur& tableur, const QString& texte);
// "PROG_EXTERNE|program|argument": the program with that one argument, not waited for.
void CallbackPROG_EXTERNE(const QString& DescCallback);
// "URL|address": a web address, or a page under the application folder; one whose path took
// values of the row (valeurs_de_ligne) is shown as a record page.
void CallbackURL(ControlTableur& tableur, const QString& DescCallback, bool valeurs_de_ligne);
// "DOCUMENTATION:file": the file with the program its type is associated with.
void CallbackDOCUMENTATION(const QString& DescCallback);
// The table's "COPIE_DOSSIER:source:target" after a new row: the source folder copied to
// the target named from the row, unless that target exists or leaves the application folder.
void CopieDossierApresCreation(ControlTableur& tableur);
// The target folder of a copy, refused ("") when it climbs out, is a root or lies outside
// the application folder.
QString CibleSure(const QString& cible, const QString& dossier_appli);

} // namespace RappelsTableur
