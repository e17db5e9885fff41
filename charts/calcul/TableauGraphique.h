#pragma once
// The summary table under a chart: one line per category with a non-zero total, in ranked
// order, one column per displayed row, the category's total and share, then the period
// totals. Written whole as "tableau.htm" in the user's folder.
#include "charts/calcul/CalculGraphique.h"

#include <QString>

// The page's lines, joined by CRLF.
QString TableauHtml(const CalculGraphique& calcul, const PeriodeGraphique& p, bool trois_decimales);
// Deletes the old file and writes the new one (Windows-1252); false when it cannot.
bool EcritTableau(const QString& chemin, const QString& page);
