#pragma once
// One regional setting of the user's locale, asked for by its locale-setting number.
#include <QString>

namespace ModuleParamsRegion {

// The locale-setting numbers the callers use (the numbers the platform gives them).
inline constexpr int NomLangueNatif = 0x04;
inline constexpr int NomPays = 0x06;
inline constexpr int SeparateurDecimal = 0x0E;
inline constexpr int SeparateurMilliers = 0x0F;
inline constexpr int FormatDateCourte = 0x1F;

// The setting's text; "" for a number not listed above.
QString ParamRegional(int parametre);

} // namespace ModuleParamsRegion
