#pragma once
// The record curve's arithmetic: the positions its points cover, the total at each position
// and the runs of positions sharing one total. Work follows the number of points, never
// the width of the range they span, since the range comes from record values.
#include <stdexcept>
#include <vector>

// One point: adds Y to every whole position from nearest(X) to nearest(X + Amplitude - 1).
class ClassValeurCourbe {
public:
    double X = 0;
    double Y = 0;
    double Amplitude = 0;
};

namespace CalculCourbe {

// A value or a position beyond the 32-bit range.
struct HorsLimites : std::range_error {
    HorsLimites() : std::range_error("valeur de courbe hors limites") {}
};

// Nearest whole value, a half going to the even neighbour.
double Proche(double v);
// The same as a 32-bit whole number; throws HorsLimites beyond it.
int Entier(double v);

struct Bornes {
    double minimum = 0;
    double maximum = 0;
};
// 0 to 0 without a point; otherwise 1 to the largest X + Amplitude - 1.
Bornes GetBornesX(const std::vector<ClassValeurCourbe>& points);

// Positions debut to fin (both included) all totalling total.
struct Palier {
    long long debut = 0;
    long long fin = 0;
    double total = 0;
};
// The runs covering premier..dernier in order, positions no point covers totalling 0.
std::vector<Palier> Paliers(const std::vector<ClassValeurCourbe>& points, long long premier, long long dernier);
// The total at p; 0 outside the runs.
double SommeA(const std::vector<Palier>& paliers, long long p);
// The largest total of the runs; 0 without a run.
double PlusHautTotal(const std::vector<Palier>& paliers);

// Where a total is written (its top left, in twips): at its point (x, y), or as near as it
// lies right of the vertical axis, below the band of the axis title, above the base line and
// inside the picture's width, as far as it fits.
struct PlaceTexte {
    double x = 0;
    double y = 0;
};
PlaceTexte PlaceValeur(double x, double y, double largeur_texte, double hauteur_texte, double x_axe, double bas_titre,
                       double y_base, double largeur_image);

} // namespace CalculCourbe
