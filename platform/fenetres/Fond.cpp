#include "platform/fenetres/Fond.h"

#include <QPalette>
#include <QWidget>

namespace Plateforme {

void FondUni(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace Plateforme
