/*
 * Keeps a painted picture and a separate list of strokes, merging the two only in a copy made on
 * demand, so removing a stroke never touches the picture.
 */
#include "plans/SurfacePlan.h"

#include <QPainter>

void SurfacePlan::Dimensionne(int largeur_pixels, int hauteur_pixels) {
    if (Image.width() == largeur_pixels && Image.height() == hauteur_pixels) return;
    Image = QImage(qMax(1, largeur_pixels), qMax(1, hauteur_pixels), QImage::Format_RGB32);
    Image.fill(Qt::white);
}

void SurfacePlan::Efface() {
    Image.fill(Qt::white);
    Marques.clear();
}

void SurfacePlan::Bascule(const QLineF& trait) {
    for (qsizetype i = 0; i < Marques.size(); ++i)
        if (Marques[i] == trait) {
            Marques.removeAt(i);
            return;
        }
    Marques.append(trait);
}

void SurfacePlan::Retire(const QLineF& trait) { Marques.removeOne(trait); }

void SurfacePlan::PeintMarques(QPainter& p) const {
    p.save();
    p.setPen(QPen(QColor(0xFF, 0x66, 0x00), 2));
    // Marks are kept in twips and divided here by the twips per pixel: x1 = 300 with tx = 15 lands
    // on pixel 20.
    for (const QLineF& l : Marques)
        p.drawLine(QLineF(l.x1() / tx, l.y1() / ty, l.x2() / tx, l.y2() / ty));
    p.restore();
}

QImage SurfacePlan::Vue() const {
    QImage vue = Image.copy();
    QPainter p(&vue);
    PeintMarques(p);
    return vue;
}
