#include "platform/fenetres/Fond.h"

#include "platform/Couleurs.h"

#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

namespace Plateforme {

void FondUni(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    // A check box or an option fills its strip with its button role's colour.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) p.setColor(w->backgroundRole(), couleur);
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
