/*
 * Paints a window's background and the ink of chosen widgets from the current look. TexteNoir
 * decides between black and white, and Applique carries that choice and the background in one
 * palette.
 */
#include "engine/filtres/LookFiltres.h"

#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"

#include <QWidget>

namespace LookFiltres {

bool TexteNoir() {
    const QString look = Look::LookEnCours();
    return look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
}

void Applique(QWidget& fenetre, const QList<QWidget*>& textes) {
    // Starting from the window's own palette keeps its other colour roles.
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    p.setColor(QPalette::WindowText, TexteNoir() ? Qt::black : Qt::white);
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
    for (QWidget* w : textes) {
        w->setPalette(p);
        Plateforme::EncreVoulue(w, p.color(QPalette::WindowText), p.color(QPalette::Window));
    }
}

} // namespace LookFiltres
