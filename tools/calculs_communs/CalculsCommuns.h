#pragma once
// What the three small calculators share: the franc rate, their window colour, the
// placement of their window, and the typing helpers of their number boxes.
#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

namespace CalculsCommuns {

// Francs for one euro, fixed since the changeover.
inline constexpr double FrancsParEuro = 6.55957;
// Background of the loan calculator and the euro converter.
inline const QColor CouleurFond = QColor(72, 142, 191);

// True when a typed "." is to become ",": the regional decimal separator is a comma.
bool VirguleDecimale();

// Makes a typed "." a "," in a line edit or an editable combo box, when the regional
// decimal separator is a comma; every other key passes unchanged.
void InstalleVirgule(QWidget* boite);
// Selects the whole text of a line edit or an editable combo box when it receives focus.
void InstalleSelectionAuFocus(QWidget* boite);

} // namespace CalculsCommuns

namespace Divers {

// Puts the window at the top-left corner of the screen above all other windows (it stays
// there when others are activated), gives it that outer size in pixels, and shows it
// without activating it. The sizes arrive as any number and are rounded half to even. A
// window of fixed size keeps its own.
void MetFenetreAuPremierPlan(QWidget* fenetre, double largeur, double hauteur);

} // namespace Divers
