#pragma once
// The logo dialog's picture area: a picture control on the logo's files, JPEG pictures
// only, stored as chosen.
#include "engine/dialogues/ZoneLogo.h"

class ControlPhoto;

class ZoneLogoPhoto : public ZoneLogo {
    Q_OBJECT
public:
    explicit ZoneLogoPhoto(QWidget* parent = nullptr);

    void Initialisation(const QString& path_fichier, int larg_zone, int haut_zone) override;
    double GetRapportHL() const override;

    // The maker the program installs.
    static ZoneLogo* Cree(QWidget* parent) { return new ZoneLogoPhoto(parent); }

    ControlPhoto* Photo;
};
