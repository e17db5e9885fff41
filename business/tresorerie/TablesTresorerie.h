#pragma once
// The descriptors built in code for the treasury's lists, named "InTeRnE_..." so that no
// user table can clash with them, and registered in the run's table list, where the grid
// and the child-table window find them by name. No file exists for any of them.
#include "core/Collection.h"

#include <QString>
#include <memory>

class ClassAttribut;
class ClassTable;

namespace TablesTresorerie {

using ListeTables = Collection<std::shared_ptr<ClassTable>>;

inline const QString Caisse = QStringLiteral("InTeRnE_Caisse");
inline const QString ReleveMens = QStringLiteral("InTeRnE_ReleveMens");
inline const QString EcritureReleve = QStringLiteral("InTeRnE_EcritureReleve");
inline const QString BalEnc = QStringLiteral("InTeRnE_BalEnc");
inline const QString EcritureNonRappr = QStringLiteral("InTeRnE_EcritureNonRappr");

void InitAttributInterne(ClassAttribut& attr);
void InitAttributCaisse(ClassAttribut& attr);

// The settings every internal list shares: captioned and printable under titre, the look of
// a table of the parameter file, sorted on "Date" ascending, no style buttons, creation or
// deletion, small icons, the web title look.
std::shared_ptr<ClassTable> NouvelleTableInterne(const QString& nom, const QString& titre, bool modification);
// Puts the table at the end of the list in place of the entry of its name; the list's own.
std::shared_ptr<ClassTable> EnregistreTableInterne(ListeTables& tables, const std::shared_ptr<ClassTable>& table);

// Each replaces the entry of its name by a new descriptor at the end of the list and
// returns the one the list now holds. Caisse and ReleveMens come without fields: their
// callers add them (AjouteChampsCaisse, AjouteChampsReleveMens).
std::shared_ptr<ClassTable> CreerTableInterneCaisse(ListeTables& tables);
std::shared_ptr<ClassTable> CreerTableInterneReleveMens(ListeTables& tables);
std::shared_ptr<ClassTable> CreerTableInterneEcritureReleve(ListeTables& tables);
std::shared_ptr<ClassTable> CreerTableInterneBalEnc(ListeTables& tables);
std::shared_ptr<ClassTable> CreerTableInterneEcritureNonRappr(ListeTables& tables);
void AjouteChampsCaisse(ClassTable& table);
void AjouteChampsReleveMens(ClassTable& table);

} // namespace TablesTresorerie
