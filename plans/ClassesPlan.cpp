/*
 * Converts plan positions into metres and display twips, and loads a plan picture with its size in
 * plan units.
 */
#include "plans/ClassesPlan.h"

#include <QImageReader>

void ClassPointCarte::Pixels_to_Metres(const ClassCarte& la_carte) {
    // Without a picture size there is nothing to divide by, so the metres stay as they were.
    if (la_carte.LargeurPixels <= 0 || la_carte.HauteurPixels <= 0) return;
    if (EstIndefini()) return;
    X_carte_metres = la_carte.LargeurMetres * X_carte_pixels / double(la_carte.LargeurPixels);
    Y_carte_metres = la_carte.HauteurMetres * Y_carte_pixels / double(la_carte.HauteurPixels);
}

void ClassPointCarte::Pixels_to_Ecran(double largeur, double hauteur, const ClassEcran& desc_ecran) {
    if (EstIndefini()) return;
    X_ecran_pixels = (X_carte_pixels - desc_ecran.Left_PixelCarte) * largeur / double(desc_ecran.Largeur_PixelCarte);
    Y_ecran_pixels = (Y_carte_pixels - desc_ecran.Top_PixelCarte) * hauteur / double(desc_ecran.Hauteur_PixelCarte);
}

QSize TaillePlan(const QImage& image) {
    // The stored density is whole dots per metre: 96 dpi reads back as 3780, 200 dpi as 7874.
    auto unites = [](int pixels, int points_par_metre) {
        // 3780 dots per metre give 96.012, taken as 96, so 960 pixels make 14400 units.
        double dpi = points_par_metre > 0 ? points_par_metre * 0.0254 : 96.0;
        if (std::abs(dpi - std::round(dpi)) < 0.05) dpi = std::round(dpi);
        return int(Plan::Proche(pixels * 1440.0 / dpi));
    };
    return QSize(unites(image.width(), image.dotsPerMeterX()), unites(image.height(), image.dotsPerMeterY()));
}

QImage ChargeImagePlan(const QString& chemin_local) {
    const int limite = QImageReader::allocationLimit();
    // The limit, in megabytes, holds for every reader of the process, hence its return to the
    // former value after the read.
    QImageReader::setAllocationLimit(2048);
    QImage image = QImageReader(chemin_local).read();
    QImageReader::setAllocationLimit(limite);
    return image;
}
