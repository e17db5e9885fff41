/*
 * Paints a flat button in the colour it holds: PutCouleur stores the number and sets the palette,
 * and the constructor starts it at 0, black.
 */
#include "engine/dialogues/BoutonCouleur.h"

#include "core/services/Look.h"

BoutonCouleur::BoutonCouleur(QWidget* parent) : QPushButton(parent) {
    setAutoFillBackground(true);
    setFlat(true);
    PutCouleur(0);
}

void BoutonCouleur::PutCouleur(int couleur) {
    m_couleur = couleur;
    const QColor fond = couleur >= 0 && couleur <= 0xFFFFFF ? Couleurs::VersQColor(couleur) : QColor(Qt::black);
    QPalette pal = palette();
    pal.setColor(QPalette::Button, fond);
    pal.setColor(QPalette::Window, fond);
    setPalette(pal);
    update();
}
