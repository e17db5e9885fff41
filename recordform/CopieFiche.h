#pragma once
// SUPER_DICO:source table:mapping[:rows] — fields of the record filled from one row that
// the user picks in another table, with the chosen row's photos, documents and child-table
// file copied under the record's own numbers.
#include <QString>

class ClassTable;
class ControlInfo;

namespace CopieFiche {

// The record text after the copy, "" when nothing was copied. A descriptor naming what is
// missing throws ErreurCollection before any change.
QString CallbackBouton(ControlInfo& fiche, ClassTable& table, const QString& desc_callback);

} // namespace CopieFiche
