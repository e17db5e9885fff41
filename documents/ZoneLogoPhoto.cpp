/*
 * Holds a picture control at the top-left corner of the logo zone, fixes the zone at that
 * control's size each time it reports a resize, then passes the signal on.
 */
#include "documents/ZoneLogoPhoto.h"

#include "documents/ControlPhoto.h"

ZoneLogoPhoto::ZoneLogoPhoto(QWidget* parent) : ZoneLogo(parent) {
    Photo = new ControlPhoto(this);
    Photo->move(0, 0);
    connect(Photo, &ControlPhoto::Resize, this, [this] {
        setFixedSize(Photo->size());
        emit Resize();
    });
}

void ZoneLogoPhoto::Initialisation(const QString& path_fichier, int larg_zone, int haut_zone) {
    Photo->Initialisation(path_fichier, QString(), larg_zone, haut_zone, 100, 70, true, false, true, true);
}

double ZoneLogoPhoto::GetRapportHL() const { return Photo->GetRapportHL(); }
