/*
 * Turns one amount into the text of a table cell, zero becoming a non-breaking space.
 */
#include "charts/calcul/PagesHtml.h"

#include "core/Nombres.h"

namespace PagesHtml {

QString Cellule(double valeur, const QString& image) {
    return valeur == 0 ? QStringLiteral("&nbsp;") : Nombres::Format(valeur, image);
}

} // namespace PagesHtml
