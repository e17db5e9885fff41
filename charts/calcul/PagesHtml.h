#pragma once
// What the chart pages share: every cell on one line, in a size one reads, so that a table
// wider than its pane scrolls sideways (and is cut into slices on paper) instead of
// squeezing its columns to a letter each; the bordered cells of the summary tables.
#include <QString>

namespace PagesHtml {

// The style sheet that heads each page.
inline const QString Style =
    QStringLiteral("<style>td { white-space: nowrap; font-size: 9pt; padding-left: 3px; padding-right: 3px }</style>");

// The borders of a table's first cell of a row, and of the others.
inline const QString BordGauche = QStringLiteral(
    " style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; border-left: 1px solid #C0C0C0'");
inline const QString BordDroit = QStringLiteral(" style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0'");

// The face of the tables' texts.
inline const QString Police = QStringLiteral("<font face='Times New Roman'>");

// A figure of a cell in that picture; a zero leaves the cell blank.
QString Cellule(double valeur, const QString& image);

} // namespace PagesHtml
