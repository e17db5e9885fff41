#pragma once
// Numbers in the French regional form: decimal ",", thousands written as U+00A0.
// Every stored or shown amount goes through this reader and this formatter.
#include <QString>
#include <QStringView>

namespace Nombres {

inline constexpr QChar EspaceInsecable = QChar(0x00A0);

// Reads a number written with "," (or ".") as decimal point, an optional sign and
// exponent, thousands grouped by a space, U+00A0 or U+202F; spaces around are allowed.
// ok is false (result 0) for anything else, the empty text included.
double Lit(const QString& texte, bool* ok = nullptr);
double Lit(QStringView texte, bool* ok = nullptr);
bool EstNumerique(const QString& texte);

// The leading number of a text as the language's Val reads it: "." is the decimal point,
// blanks are skipped, reading stops at the first other character; 0 when none.
double Val(const QString& texte);

// Formats with a picture such as "0.00", "#,##0.00", "0%", "000" or "0.00 €", with up to
// three sections "positive;negative;zero" and the names "Fixed", "Standard", "Percent".
// An empty picture writes the number in its shortest form ("1234,5"). Halves round away
// from zero.
QString Format(double valeur, const QString& image = QString());

// Rounds half away from zero to a number of decimals, on the number's decimal form.
double Arrondi(double valeur, int decimales);

// The value of v's text in the general form (15 significant digits) read back.
double GardeQuinzeChiffres(double v);

// The reader and the formatter in their general form, which the fast ones above fall back
// on; the tests compare both.
namespace General {
double Lit(const QString& texte, bool* ok = nullptr);
QString Format(double valeur, const QString& image = QString());
} // namespace General

} // namespace Nombres

namespace ModuleMain {
// The drawing geometry's value of pi, to 15 significant digits.
inline constexpr double PI = 3.14159265358979;
} // namespace ModuleMain

