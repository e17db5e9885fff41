/*
 * Places a part in pixels and paints its picture there, a loaded pixmap going before a drawn one.
 */
#include "controls/PartieAffichage.h"

#include "controls/ImagesControles.h"
#include "platform/Twips.h"

#include <QPainter>

// The size is the difference of the two rounded edges, so it may differ by a pixel from Width or
// Height rounded alone.
QRect PartieAffichage::Pixels(int origine_x, int origine_y) const {
    const int g = Twips::VersPixels(origine_x + Left);
    const int h = Twips::VersPixels(origine_y + Top);
    const int d = Twips::VersPixels(origine_x + Left + Width);
    const int b = Twips::VersPixels(origine_y + Top + Height);
    return QRect(g, h, d - g, b - h);
}

void PartieAffichage::DessineImage(QPainter& p, int origine_x, int origine_y) const {
    if (!Visible) return;
    const QRect r = Pixels(origine_x, origine_y);
    if (r.isEmpty()) return;
    if (!Picture.isNull())
        p.drawPixmap(r, Picture);
    else if (!Image.isEmpty())
        ImagesControles::Dessine(p, QRectF(r), Image);
}
