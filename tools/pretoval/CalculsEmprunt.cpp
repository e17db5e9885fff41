/*
 * Turns the three typed texts of a loan panel into the texts to display. CalculeCapital and
 * CalculeMensualite parse them, return a partly filled Panneau when a value cannot be used, and
 * otherwise apply two formulas that are the inverse of each other.
 */
#include "tools/pretoval/CalculsEmprunt.h"

#include "core/Nombres.h"
#include "tools/calculs_communs/CalculsCommuns.h"

#include <cmath>

namespace Pretoval {

namespace {

// An annual percentage as a monthly rate.
constexpr double DiviseurTaux = 1200;
constexpr double MoisParAn = 12;

// Out of a double's range an amount is shown as nothing.
QString Montant(double v) { return std::isfinite(v) ? Nombres::Format(v, MotifMontant) : QString(); }

// The franc value of an amount as shown, so of the euros already rounded to the unit.
QString FrancsDuTexte(const QString& montant) {
    // An empty text is an amount Montant could not show, so its franc value stays empty too.
    if (montant.isEmpty()) return {};
    return Montant(Nombres::Lit(montant) * CalculsCommuns::FrancsParEuro);
}

} // namespace

double Capital(double mensualite, double taux, double annees) {
    // Annuity formula at a monthly rate of taux / 1200: 500 a month at 5 % over 20 years makes 240
    // payments and repays about 75 763.
    return mensualite / taux * DiviseurTaux * (1 - std::pow(1 + taux / DiviseurTaux, -MoisParAn * annees));
}

double Mensualite(double capital, double taux, double annees) {
    return capital * taux / DiviseurTaux / (1 - std::pow(1 + taux / DiviseurTaux, -MoisParAn * annees));
}

Panneau CalculeCapital(const QString& mensualite, const QString& taux, const QString& annees) {
    Panneau p;
    bool okM = false, okT = false, okN = false;
    const double m = Nombres::Lit(mensualite, &okM);
    const double t = Nombres::Lit(taux, &okT);
    const double n = Nombres::Lit(annees, &okN);
    if (!okM || !okT || !okN) return p;
    // Set before the rate is tested, so a rate of 0 still refreshes this value while both results
    // stay empty.
    p.francsEntree = Montant(m * CalculsCommuns::FrancsParEuro);
    if (!(t > 0)) return p;
    p.resultat = Montant(Capital(m, t, n));
    p.francsResultat = FrancsDuTexte(p.resultat);
    return p;
}

Panneau CalculeMensualite(const QString& capital, const QString& taux, const QString& annees) {
    Panneau p;
    bool okC = false, okT = false, okN = false;
    const double c = Nombres::Lit(capital, &okC);
    const double t = Nombres::Lit(taux, &okT);
    const double n = Nombres::Lit(annees, &okN);
    if (!okC || !okT || !okN) return p;
    p.francsEntree = Montant(c * CalculsCommuns::FrancsParEuro);
    // A zero duration or a zero rate would make the divisor 1 - 1 = 0.
    if (!(n > 0) || !(t > 0)) return p;
    p.resultat = Montant(Mensualite(c, t, n));
    p.francsResultat = FrancsDuTexte(p.resultat);
    return p;
}

} // namespace Pretoval
