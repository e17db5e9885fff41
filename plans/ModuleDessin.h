#pragma once
// The geometry of a plan's drawings (pieces, lengths, areas, quantities, the band of a line
// drawing) and their painting on the display surface with their hit regions.
#include "plans/ClassesPlan.h"

#include <QPoint>
#include <stdexcept>

class SurfacePlan;

namespace ModuleDessin {

// A conversion that cannot be made (no scale, no window): the drawing is not painted.
struct ErreurDessin : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int CompteSousListes(const ListePointsCarte& liste);
// Piece k (from 1) without its separators; empty when out of range.
ListePointsCarte ExtraitSousListe(const ListePointsCarte& liste, int k);
double DistancePoints(const ClassPointCarte& a, const ClassPointCarte& b, const QString& unite = QStringLiteral("Metres"));
double LongueurPolyligne(const ListePointsCarte& liste);
double SurfacePolygone(const ListePointsCarte& liste);
double CalculeQuantite(const QString& mode, bool avec_hauteur, double hauteur, bool avec_largeur, double largeur,
                       const ListePointsCarte& liste);
// A length in metres as display twips, by the plan's horizontal scale.
long MetresEnEcran(double metres, double largeur_ecran, const ClassCarte& carte, const ClassEcran& ecran);

// Screen points and vectors, pixels; tx and ty the twips per pixel.
QPoint DecalePoint(long d, const ClassPointCarte& P, const ClassPointCarte& Q, int side, double tx = 15,
                   double ty = 15);
QPoint CalculePointBande(const ClassPointCarte* precedent, const ClassPointCarte* P, const ClassPointCarte* suivant,
                         long r, bool& ok, double tx = 15, double ty = 15);
QPoint PointSurDirection(QPoint origine, QPoint vecteur, double distance);
double AngleVecteurs(QPoint u, QPoint v);
double ArcCos(double x);
double NormeVecteur(QPoint v);
double ProduitScalaire(QPoint u, QPoint v);
QPoint DifferencePoints(QPoint a, QPoint b);
long DistancePixels(QPoint a, QPoint b);
// The closed band of a piece of at least 2 points: 2n points.
QList<QPoint> ContourBande(const ListePointsCarte& piece, long r, double tx = 15, double ty = 15);

// Painting. The points' display and metre coordinates are computed first.
void TraceDessin(SurfacePlan& surface, const ClassCarte& carte, const ClassEcran& ecran, const ClassUnDessin& dessin,
                 const ClassTypeDessin& type, QList<ClassRegionEcran>& regions);
void TracePoints(SurfacePlan& surface, const ClassCarte& carte, const ClassEcran& ecran, const ClassUnDessin& dessin,
                 const ClassTypeDessin& type, QList<ClassRegionEcran>& regions);
void TraceLignes(SurfacePlan& surface, const ClassCarte& carte, const ClassEcran& ecran, const ClassUnDessin& dessin,
                 const ClassTypeDessin& type, QList<ClassRegionEcran>& regions);
void TraceSurfaces(SurfacePlan& surface, const ClassCarte& carte, const ClassEcran& ecran,
                   const ClassUnDessin& dessin, const ClassTypeDessin& type, QList<ClassRegionEcran>& regions);
QBrush BrosseRemplissage(const ClassTypeDessin& type);
// A pixel of the surface inside the region.
bool RegionContient(const ClassRegionEcran& region, QPoint pixel);
// The cross on a clicked point (twips); the same call again removes it.
void MarquePoint(SurfacePlan& surface, double x, double y);
// The line from the anchor to (x, y), replacing the previous one; (-1, -1) only removes it,
// reprendre forgets it without removing it.
void TraceLigneElastique(SurfacePlan* surface, const ClassPointCarte* ancre, double x, double y, bool reprendre);
// Rulers in metres along the top and left edges, and the grid.
void TraceEchelle(SurfacePlan& surface, double largeur_metres, bool grille);

} // namespace ModuleDessin
