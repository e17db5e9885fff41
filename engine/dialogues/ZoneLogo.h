#pragma once
// The picture area of the logo dialog, made by the area that owns the picture field
// (above this library); an empty area until that area sets its maker.
#include <QWidget>
#include <functional>

class ZoneLogo : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // path_fichier: folder and base name relative to the application folder
    // ("Params\LogoPref1"); the zone in pixels. Raises Resize once shown.
    virtual void Initialisation(const QString& path_fichier, int larg_zone, int haut_zone) = 0;
    // The shown picture's height divided by its width; 0 without a picture.
    virtual double GetRapportHL() const = 0;

    using Fabrique = std::function<ZoneLogo*(QWidget* parent)>;
    // The maker the program sets; empty: an area without picture.
    static Fabrique& FabriqueCourante();
    static ZoneLogo* Cree(QWidget* parent);

signals:
    void Resize();
};
