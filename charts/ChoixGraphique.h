#pragma once
// Charts described in records (DESC_GRAPHIQUE values): the table function
// "CHOIX_GRAPHIQUE:table;description field[;title field]" lets the user choose a record of
// that table and opens the chart window on the chart it describes.
#include <QString>
#include <memory>

class ClassUnGraphique;
class ControlTableur;
struct ArgsRappel;

namespace ChoixGraphique {

// The chart of a "GRAPHIQUE:" value; null when the value names no date field.
std::shared_ptr<ClassUnGraphique> GraphiqueDeDescription(const QString& desc, const QString& titre);
// The chart window on that chart of the described table's records.
void AfficheGraphique(ControlTableur& tableur, const QString& nom_table, const QString& desc, const QString& titre);
// The table function.
void CallbackCHOIX_GRAPHIQUE(ControlTableur& tableur, const ArgsRappel& args);

} // namespace ChoixGraphique
