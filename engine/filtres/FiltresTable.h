#pragma once
// The filters of a table as data: whether one is active, copies for the filter dialog, the
// one-line definition text of the active choices (written for the default and the saved
// filters, read back when a table is shown or a saved filter picked), the quick-filter text
// of the parameter file and the menu, and the reading of a filter's description.
#include "core/ListePartagee.h"
#include "core/modele/ClassUnFiltre.h"

#include <QString>
#include <QStringList>
#include <memory>

class ClassTable;
class ControlBD;

namespace FiltresTable {

using ListeFiltres = Collection<std::shared_ptr<ClassUnFiltre>>;

// Picked values, an active period or an active range.
bool EstActif(const ClassUnFiltre& filtre);
bool UnFiltreActif(const ListeFiltres& liste);

// A filter copied field by field, its lists item by item (so the copy has two lists even
// when the original's labels are its choices).
std::shared_ptr<ClassUnFiltre> CopieFiltre(const ClassUnFiltre& filtre);
std::shared_ptr<ListeFiltres> CopieFiltres(const ListeFiltres& liste);
// Empties `cible` and adds the filters of `source` in order: the holder keeps its list.
void RemplaceFiltres(ListeFiltres& cible, const ListeFiltres& source);

// A table filtered for one operation of its own (a pick from it, the drawing editor's
// rows of one drawing): from construction the table reads under `filtre_initial` with
// copies of its filters, and from Remet (or the end of the holder) it has its own filters,
// initial filter and state back exactly as they were, whatever the copies went through.
class FiltreProvisoire {
public:
    FiltreProvisoire(ClassTable& table, const QString& filtre_initial);
    ~FiltreProvisoire() { Remet(); }
    FiltreProvisoire(const FiltreProvisoire&) = delete;
    FiltreProvisoire& operator=(const FiltreProvisoire&) = delete;
    void Remet();

private:
    ClassTable* m_table;
    ListePartagee<std::shared_ptr<ClassUnFiltre>> m_filtres;
    QString m_filtre_initial;
    bool m_deja_initialise;
};

// The last filter of the list on the field (exact name); nullptr when none.
ClassUnFiltre* DernierFiltreDe(const ListeFiltres& liste, const QString& nom_attribut);

// Switches every filter off: no value picked, no period, no range (offers stay).
void DesactiveFiltres(const ListeFiltres& liste);

// One entry per active filter, each followed by a TAB: "FILTRE_DATE:field:month;year;months",
// "FILTRE_NUMERIQUE:field:min;max", "FILTRE_VALS:field:v1;v2". Empty when none is active.
QString GetDefinitionFiltres(const ListeFiltres& liste);

// Applies a definition text (entries on TAB) to the list; true when a "FILTRE_" entry named
// a filter of the list. Each "COLONNES_AFFICHEES:" entry's rest goes to `colonnes`.
bool AppliqueDefinition(const ListeFiltres& liste, const QString& def_filtre, QStringList* colonnes);

// Quick-filter text "field=v1;v2&field2=v3": each value is added to the picked values of the
// last filter of the field; entries without exactly one "=" or naming no filter are skipped.
void AppliqueFiltreRapide(const ListeFiltres& liste, const QString& texte);

// What reading a filter's description (DescFiltre) asks of its caller.
enum class Lecture {
    Suite,         // go on with the next filter
    ErreurFormat,  // "FILTRE" with too few parts: tell the user, stop
    Arret,         // stop silently
};
// Fills the field, the kind and the offered values of a filter from its description; the
// values of a "FILTRE_TABLE" come from their table through the database control: now, or
// once LitChoix asks for them when they come from another table than table_affichee (the
// other table and its fields are checked now all the same).
Lecture LitDescription(ClassUnFiltre& filtre, ControlBD& bd, const QString& table_affichee = QString());
// Reads the choices left to read of the list's filters.
void LitChoix(const ListeFiltres& liste, ControlBD& bd);

// The per-user setting that holds a table's default filter.
QString CleFiltreDefaut(const QString& utilisateur, const QString& nom_table);
// Its value: the definition, with the shown columns behind it when asked and a filter is set.
QString ValeurFiltreDefaut(const QString& def_filtre, bool memo_colonnes, const QString& colonnes_affichees,
                           bool& avec_colonnes);

} // namespace FiltresTable
