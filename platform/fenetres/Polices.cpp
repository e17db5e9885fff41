#include "platform/fenetres/Polices.h"

#include <QApplication>
#include <QFont>

namespace Plateforme {

const std::vector<std::pair<QString, QString>>& SubstitutionsPolices() {
    // Liberation has the metrics of the Windows faces; Tahoma and Verdana have no free twin,
    // and DejaVu Sans is the nearest.
    static const std::vector<std::pair<QString, QString>> substitutions{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic")},
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
    };
    return substitutions;
}

void PreparePolices() {
    for (const auto& [concue, libre] : SubstitutionsPolices()) {
        // A second call must not stack the same face twice.
        QFont::removeSubstitutions(concue);
        QFont::insertSubstitution(concue, libre);
    }
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
}

} // namespace Plateforme
