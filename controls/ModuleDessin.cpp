/*
 * Draws on the image held by a picture area, taking places in twips and turning them into pixels
 * through Pixel just before painting. The lines of an arrow go through Ligne, which reads the pen
 * width from the area, whereas a box sets up its own painter and text is left to the area's Print.
 * An area without an image gets no line or box.
 */
#include "controls/ModuleDessin.h"

#include "core/services/DiversTextes.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace ModuleDessin {

namespace {

QPoint Pixel(int x, int y) { return QPoint(Twips::VersPixels(x), Twips::VersPixels(y)); }

void Ligne(Divers::ZoneImage& zone, int x1, int y1, int x2, int y2, const QColor& couleur) {
    if (zone.image.isNull()) return;
    QPainter peintre(&zone.image);
    QPen stylo(couleur);
    stylo.setWidth(qMax(1, zone.DrawWidth));
    // A square cap carries the stroke half its width past both ends, so a thick line covers its
    // end points.
    stylo.setCapStyle(Qt::SquareCap);
    peintre.setPen(stylo);
    peintre.drawLine(Pixel(x1, y1), Pixel(x2, y2));
}

} // namespace

void TraceFleche(Divers::ZoneImage& zone, int x1, int y1, int x2, int y2, int couleur) {
    const QColor c = Couleurs::VersQColor(couleur);
    const int largeur = zone.DrawWidth;
    Ligne(zone, x1, y1, x2, y2, c);
    // Ligne takes its width from the area, hence the switch to 1 for the head and the return to
    // the saved value afterwards.
    zone.DrawWidth = 1;
    Ligne(zone, x2, y2, x2 - 50, y2 + 50, c);
    Ligne(zone, x2, y2, x2 + 50, y2 + 50, c);
    zone.DrawWidth = largeur;
}

void TraceRectangle(Divers::ZoneImage& zone, int x1, int y1, int x2, int y2, int couleur, short largeur,
                    short remplir) {
    // Set ahead of the image test, so the area keeps the new width even when nothing can be drawn.
    zone.DrawWidth = largeur;
    if (zone.image.isNull()) return;
    const QColor c = Couleurs::VersQColor(couleur);
    // Both corners belong to the box, as the picture area draws it.
    const QPoint a = Pixel(x1, y1), b = Pixel(x2, y2);
    // The corners may come in any order; sorting them gives a box with a positive size.
    const QRect boite(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    QPainter peintre(&zone.image);
    if (remplir == 1) peintre.fillRect(boite, c);
    QPen stylo(c);
    stylo.setWidth(qMax(1, int(largeur)));
    stylo.setJoinStyle(Qt::MiterJoin);
    peintre.setPen(stylo);
    peintre.setBrush(Qt::NoBrush);
    // drawRect reaches one pixel beyond the rectangle's size, hence the -1: columns 2 to 6 make a
    // box 5 wide, passed as 4 and outlined on 2 to 6. A box one pixel thin would shrink to
    // nothing, so it becomes a line.
    if (boite.width() <= 1 || boite.height() <= 1) peintre.drawLine(boite.topLeft(), boite.bottomRight());
    else peintre.drawRect(boite.adjusted(0, 0, -1, -1));
}

void EcritTexte(Divers::ZoneImage& zone, const QString& texte, int x, int y, int couleur) {
    zone.CurrentX = x;
    zone.CurrentY = y;
    zone.couleur = Couleurs::VersQColor(couleur);
    zone.Print(texte);
}

} // namespace ModuleDessin
