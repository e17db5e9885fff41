#pragma once
// What a widget paints, read as it paints it: each text with its box, its clip, its size on
// screen and its colour, and each picture with its box. The checker reads the texts of
// self-drawn controls, grid cells and header sections this way, whatever draws them.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

class QWidget;

namespace Ecran {

struct TextePeint {
    QString texte;
    QRectF boite;                 // from the top of its ascent to the bottom of its descent
    std::optional<QRectF> coupe;  // the clip the text was drawn in, if any
    std::optional<QRectF> montre; // the part of its box that clip shows, if any
    double pixels = 0;            // the height of its font on screen
    QColor encre;
    QFont police;                 // the face asked for, as the painter had it
};

// A plain fill or a picture: the ground of what is painted over it afterwards.
struct FondPeint {
    QRectF boite;
    QColor couleur;       // invalid for a picture
    qsizetype avant = 0;  // the number of texts painted before it
};

struct Peinture {
    QList<TextePeint> textes;
    QList<QRectF> images;          // the part of each picture its clip shows
    QList<QRectF> images_entieres; // each picture's whole box, clip or not
    QList<QLineF> traits;  // lines and the sides of outlined shapes
    QList<FondPeint> fonds;
    // The colour of the last fill under the point painted before the text `texte`, if any
    // and if no picture was painted over it since.
    std::optional<QColor> FondSous(qsizetype texte, const QPointF& point) const;
};

// Paints the widget alone (neither its background nor its children), into a recorder;
// the boxes are in the widget's coordinates.
Peinture PeintureDe(QWidget& widget);

} // namespace Ecran
