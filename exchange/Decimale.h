#pragma once
// The decimal separator the program writes numbers with, as 0 formatted "0.0" shows it.
#include "core/Nombres.h"

#include <QChar>

namespace Echanges {

inline QChar SeparateurDecimal() { return Nombres::Format(0, QStringLiteral("0.0")).at(1); }

} // namespace Echanges
