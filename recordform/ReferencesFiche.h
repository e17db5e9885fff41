#pragma once
// How the record form reads a reference: the plain parts, kept apart so they are shared.
#include <QString>
#include <QStringList>

namespace ReferencesFiche {

// A reference with a point that is not a number written with a point: its two first parts.
bool EstPointee(const QString& reference, QString* premiere = nullptr, QString* seconde = nullptr);
// The separator a linked child list is joined with for an operator.
QString SeparateurLien(const QString& operateur);
// The smallest or largest (plus_grand) of the numbers among values; 0 when none is a number.
double Extreme(const QStringList& valeurs, bool plus_grand);

} // namespace ReferencesFiche
