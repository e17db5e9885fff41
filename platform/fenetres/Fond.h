#pragma once
#include <QColor>

class QWidget;

namespace Plateforme {

// Paints a widget's own background (the strip behind its children) in one colour.
void FondUni(QWidget* w, const QColor& couleur);

} // namespace Plateforme
