#include "tools/monnexa/Conversion.h"

#include "core/Nombres.h"
#include "tools/calculs_communs/CalculsCommuns.h"

#include <cmath>

namespace Monnexa {

namespace {

std::optional<QString> Convertit(const QString& texte, double facteur) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (!ok) return std::nullopt;
    const double r = v * facteur;
    // Beyond a double's range there is nothing sensible to show: the box stays as it was.
    if (!std::isfinite(r)) return std::nullopt;
    return Nombres::Format(r, MotifMontant);
}

} // namespace

std::optional<QString> EnFrancs(const QString& euros) { return Convertit(euros, CalculsCommuns::FrancsParEuro); }
std::optional<QString> EnEuros(const QString& francs) { return Convertit(francs, 1 / CalculsCommuns::FrancsParEuro); }

} // namespace Monnexa
