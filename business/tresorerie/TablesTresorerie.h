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
