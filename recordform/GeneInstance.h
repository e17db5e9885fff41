#pragma once
// GENE_INSTANCE:target:mapping:form link:target link:field — a new row of another table
// made from the record: mapped values copied, business keys drawn, the row appended, and
// the new row's link value written back into the record when both links are given.
#include <QString>

class ClassTable;
class ControlInfo;

namespace GeneInstance {

// Always "". A descriptor naming what is missing throws ErreurCollection before any change.
QString CallbackGeneInstance(ControlInfo& fiche, ClassTable& table, const QString& desc_callback);

} // namespace GeneInstance
