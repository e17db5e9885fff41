#pragma once
// What the site's JavaScript and PHP data writers share: the table of a name, the fields
// written, and the row selection of an order; and the site's files in plain ASCII.
#include <QString>
#include <memory>

class ClassAttribut;
class ClassTable;
class ClassUneGeneInternet;

namespace DonneesSite {

// The table of the run's list; nullptr when none has that name.
std::shared_ptr<ClassTable> Table(const QString& nom);
// Flagged for the scripts and of a type that has a value to write.
bool EstEcrit(const ClassAttribut& a);
// The row meets the order's conditions; a condition that cannot be checked takes it.
bool Gardee(const ClassUneGeneInternet* ordre, const ClassTable& table, const QString& ligne);
// A written field's value as the site's data holds it: the code of a pair, TEXTE and TEXT2
// lines as "<br>" (for PHP "\;" stays a plain ";"), a photo's key only when its thumbnail is
// there (then copied into the generation folder, for PHP with its other files), a number
// the locale cannot read as "0". Not yet escaped for any language.
QString Convertit(const ClassTable& table, const ClassAttribut& a, QString v, bool pour_php);


} // namespace DonneesSite
