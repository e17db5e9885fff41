#pragma once
// The records of a scanned plan and its drawings. Positions on a plan are plan units: twips
// of the picture at its natural size (15 per pixel at 96 dpi), which stored drawings hold.
// Display positions are twips of the display surface; regions are in its pixels.
#include <QList>
#include <QPainterPath>
#include <QImage>
#include <QString>
#include <cmath>
#include <memory>

class QPaintDevice;

namespace Plan {
// A computed position or size kept whole: the nearest integer, halves to the even one.
inline long Proche(double v) { return static_cast<long>(std::nearbyint(v)); }
// The separator between two pieces of one drawing.
inline constexpr double Separateur = 9999999;
} // namespace Plan

class ClassCarte;
class ClassEcran;

class ClassPointCarte {
public:
    double X_carte_pixels = 0;
    double Y_carte_pixels = 0;
    double X_ecran_pixels = 0;
    double Y_ecran_pixels = 0;
    double X_carte_metres = 0;
    double Y_carte_metres = 0;

    bool EstIndefini() const { return X_carte_pixels == -1 && Y_carte_pixels == -1; }
    bool EstSeparateur() const { return X_carte_pixels == Plan::Separateur && Y_carte_pixels == Plan::Separateur; }
    void Pixels_to_Metres(const ClassCarte& la_carte);
    // largeur and hauteur: the display surface in twips.
    void Pixels_to_Ecran(double largeur, double hauteur, const ClassEcran& desc_ecran);
};

using PointPlan = std::shared_ptr<ClassPointCarte>;
using ListePointsCarte = QList<PointPlan>;

class ClassCarte {
public:
    QString BaseName_Image;
    QString Suffixe_Image;
    QImage Image;
    long LargeurPixels = 0;
    long HauteurPixels = 0;
    double LargeurMetres = 0;
    double HauteurMetres = 0;
};

class ClassEcran {
public:
    long Left_PixelCarte = 0;
    long Top_PixelCarte = 0;
    long Largeur_PixelCarte = 0;
    long Hauteur_PixelCarte = 0;
};

// A painted marker or piece, in pixels of the display surface; an empty path when the
// shape made no area.
class ClassRegionEcran {
public:
    QPainterPath hRgn;
    QString id_dessin;
    // The region's bounds, so that a search passes most regions by at once.
    QRectF cadre;
};

class ClassUnDessin {
public:
    QString Id;
    QString Libelle;
    QString TypeDessin;
    double HauteurDessin = 0;
    double LargeurDessin = 0;
    double MesureDessin = 0;
    double EpaisseurDessin = 0;
    QString UnitEpaisDessin;
    QString MetreAuto;
    double ADeduire = 0;
    double Pente = 0;
    QString UnitePente;
    QString ChapDessin;
    QString ChapProjet;
    ListePointsCarte ListePoints;
};

class ClassTypeDessin {
public:
    QString Nom;
    bool DejaPresent = false;
    QString ModeSaisie;
    QString AvecHauteur;
    QString AvecLargeur;
    QString AvecPente;
    QString unite;
    QString Forme;
    long Couche = 0;
    long CoulContour = 0;
    QString StyleContour;
    long CoulRempl = 0;
    QString ModeRempl;
    double Epaisseur = 0;
    QString UnitEpais;
    QString MatDefaut;
    bool TitreChapitre = false;
    QString chapitre;
    QString Bibliotheque;
};

// A picture's size in plan units: its density when it has one, 96 dpi otherwise.
QSize TaillePlan(const QImage& image);
// A plan picture from a local path; a null picture when it does not load. Scanned plans pass
// Qt's usual limit on the size of a picture read.
QImage ChargeImagePlan(const QString& chemin_local);
