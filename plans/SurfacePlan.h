#pragma once
// The display surface of a plan without its window: the painted picture (pixels) and the
// marks over it (crosses, the rubber band) that a second identical stroke removes, so that
// the picture under them never needs painting again. Positions given in twips.
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>

class SurfacePlan {
public:
    QImage Image;
    double tx = 15;
    double ty = 15;
    QFont Police;
    // Strokes over the picture, twips.
    QList<QLineF> Marques;
    // While a whole repaint runs, the one painter every drawing paints with.
    class QPainter* Peintre = nullptr;

    void Dimensionne(int largeur_pixels, int hauteur_pixels);
    double Width() const { return Image.width() * tx; }
    double Height() const { return Image.height() * ty; }
    void Efface();
    // Adds the stroke, or removes it when it is already there.
    void Bascule(const QLineF& trait);
    // Removes the stroke when it is there.
    void Retire(const QLineF& trait);
    // The picture with the marks over it.
    QImage Vue() const;
    void PeintMarques(class QPainter& p) const;
};
