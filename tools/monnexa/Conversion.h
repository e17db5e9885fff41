#pragma once
// Euros to francs and back, on the texts of the boxes.
#include <QString>
#include <optional>

namespace Monnexa {

inline const QString MotifMontant = QStringLiteral("#,##0.00");

// The franc amount for a euro text, and the euro amount for a franc text; nullopt when the
// text is not a number (the empty text included), so the other box stays as it was.
std::optional<QString> EnFrancs(const QString& euros);
std::optional<QString> EnEuros(const QString& francs);

} // namespace Monnexa
