#pragma once
// The loan maths of the two panels, on the texts the boxes hold.
#include <QString>
#include <optional>

namespace Pretoval {

// Every amount shown, in euros or in francs.
inline const QString MotifMontant = QStringLiteral("#,##0");

// The capital that a monthly payment repays at an annual rate (percent) over a number of
// years; and the monthly payment that a capital costs.
double Capital(double mensualite, double taux, double annees);
double Mensualite(double capital, double taux, double annees);

// What one panel shows. francsEntree is the franc value of the amount typed; nullopt
// leaves the label as it was.
struct Panneau {
    std::optional<QString> francsEntree;
    QString resultat;
    QString francsResultat;
};

// Left panel: from the monthly payment, the rate and the duration.
Panneau CalculeCapital(const QString& mensualite, const QString& taux, const QString& annees);
// Right panel: from the capital, the rate and the duration.
Panneau CalculeMensualite(const QString& capital, const QString& taux, const QString& annees);

} // namespace Pretoval
