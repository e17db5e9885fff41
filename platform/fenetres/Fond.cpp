#include "platform/fenetres/Fond.h"

#include "platform/Couleurs.h"

#include <QPalette>
#include <QWidget>

namespace Plateforme {

void FondUni(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    // A button (a check box, an option) fills its strip with its own role's colour.
    p.setColor(w->backgroundRole(), couleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void TexteSurFond(QWidget* w, const QColor& fond, const QColor& encre) {
    FondUni(w, fond);
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Couleurs::EncreLisible(fond, encre));
    w->setPalette(p);
}

} // namespace Plateforme
