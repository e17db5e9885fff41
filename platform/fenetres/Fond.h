#pragma once
#include <QColor>

class QWidget;

namespace Plateforme {

// Paints a widget's own background (the strip behind its children) in one colour.
void FondUni(QWidget* w, const QColor& couleur);

// A caption, check box or option on a ground of the program's colour: its strip in that
// colour, its text in `encre` where that reads on it (4.5:1), else in black or white.
void TexteSurFond(QWidget* w, const QColor& fond, const QColor& encre);

} // namespace Plateforme
