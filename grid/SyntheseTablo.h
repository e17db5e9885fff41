#pragma once
// The summary of a sub-table ("SYNTHESE_TABLO"): compound lines replaced by their
// components, quantities multiplied by the line's, lines equal on the key columns merged
// with their quantities added, and a "Details" column listing where each quantity came
// from. Throws std::runtime_error where the formula must fail.
#include <QString>
#include <QStringList>
#include <functional>

class ClassTable;

namespace SyntheseTablo {

// Runs the line table's formulas on a merged line (cells joined by "¤" split apart).
using FormulesLigne = std::function<void(QStringList& cellules)>;

// source: the sub-table text; mots: source field, composition column, item column,
// location column, quantity column, key columns (";"-joined). "" when a piece of the
// structure is missing.
QString Calcule(const QString& source, const QStringList& mots, const FormulesLigne& formules);

// One line added to the lists, or merged into the first line equal on the key columns.
void AddLigne(QStringList& lignes, QStringList& details, const QString& ligne, const QStringList& entete,
              const QString& attrs_cle, int ind_qte, QString origine, const FormulesLigne& formules);

} // namespace SyntheseTablo
