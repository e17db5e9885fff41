/*
 * Keeps a picture and shows it at its natural size, with a text drawn either on a copy for the
 * screen or into the kept picture. Both ways go through Dessine with the label's own font, so a
 * preview matches the final result.
 */
#include "documents/ZonePhoto.h"

#include "core/modele/ClassIncrustCopyright.h"
#include "core/services/DiversTextes.h"
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QPixmap>

ZonePhoto::ZonePhoto(QWidget* parent) : QLabel(parent) {}

void ZonePhoto::SetImage(const QImage& image) {
    m_image = image;
    Rafraichit();
    resize(m_image.isNull() ? QSize(0, 0) : m_image.size());
}

void ZonePhoto::Rafraichit() { setPixmap(m_image.isNull() ? QPixmap() : QPixmap::fromImage(m_image)); }

void ZonePhoto::Dessine(QImage& image, const QFont& police, const ClassIncrustCopyright& incrustation) {
    if (image.isNull() || incrustation.LeCopyright.isEmpty()) return;
    Divers::ZoneImage zone;
    zone.image = image;
    zone.police = police;
    QFont mesure = police;
    if (incrustation.Taille > 0) mesure.setPointSizeF(incrustation.Taille);
    mesure.setBold(incrustation.Gras);
    mesure.setItalic(incrustation.Italique);
    mesure.setUnderline(incrustation.Souligne);
    // Measured against the image, because the pixels a point size covers depend on the device's
    // resolution.
    const QFontMetricsF m(mesure, &zone.image);
    Divers::PositionCopyright(incrustation, zone, float(m.horizontalAdvance(incrustation.LeCopyright) * Twips::ParPixel),
                              float(m.height() * Twips::ParPixel));
    image = zone.image;
}

void ZonePhoto::Apercu(const ClassIncrustCopyright& incrustation) {
    if (m_image.isNull()) return;
    // A fresh copy each time, so successive previews do not pile up.
    QImage apercu = m_image.copy();
    Dessine(apercu, font(), incrustation);
    setPixmap(QPixmap::fromImage(apercu));
}

void ZonePhoto::Incruste(const ClassIncrustCopyright& incrustation) {
    Dessine(m_image, font(), incrustation);
    Rafraichit();
}
