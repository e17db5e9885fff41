#pragma once
// The refresh stamp of a table: when it was last refreshed from the Internet, one small
// file of the application folder per table ("actualise_" + its file name, "\" made "_",
// + ".dat"), shown in the grid's footer.
#include <QDateTime>
#include <QString>

class ClassTable;

namespace Actualisation {

QString CheminTampon(const ClassTable& la_table);
// "DD/MM/YY hh:mm:ss".
QString Texte(const QDateTime& moment);
// ControlTableur.put_texte_actualise: the stamp of now. A stamp that cannot be written
// is told in a message; the work goes on.
void put_texte_actualise(const ClassTable& la_table);
// ControlTableur.AfficheActualisation: "Actualisation: " and the stamp, or the prefix alone.
QString AfficheActualisation(const ClassTable& la_table);

} // namespace Actualisation
