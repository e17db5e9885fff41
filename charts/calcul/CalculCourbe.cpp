/*
 * Turns a curve's points into runs of positions that share one total, then reads those runs.
 * Paliers does the main work: it clips the points to the asked range, cuts the range where a point
 * starts or ends and sums each piece. SommeA and PlusHautTotal work on its result alone, and
 * SommeA relies on the runs being in ascending order.
 */
#include "charts/calcul/CalculCourbe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CalculCourbe {

double Proche(double v) { return std::nearbyint(v); }

int Entier(double v) {
    const double r = Proche(v);
    // Written as a negated test so that NaN, for which both comparisons are false, throws too. It
    // must come before the cast, which is undefined beyond the range of int.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) throw HorsLimites();
    return int(r);
}

Bornes GetBornesX(const std::vector<ClassValeurCourbe>& points) {
    Bornes b;
    if (points.empty()) return b;
    b.minimum = 1;
    // Starts from a real point, not from 0, so a curve lying wholly at negative positions keeps
    // its own maximum, even below the minimum of 1.
    b.maximum = points.front().X + points.front().Amplitude - 1;
    for (const ClassValeurCourbe& p : points) b.maximum = std::max(b.maximum, p.X + p.Amplitude - 1);
    return b;
}

namespace {

// A point's first and last positions, held within premier - 1 .. dernier + 1 so that far
// values neither overflow nor matter.
long long Borne(double v, long long premier, long long dernier) {
    const double r = Proche(v);
    if (std::isnan(r)) return dernier + 1;
    if (r < double(premier)) return premier - 1;
    if (r > double(dernier)) return dernier + 1;
    return (long long)r;
}

} // namespace

std::vector<Palier> Paliers(const std::vector<ClassValeurCourbe>& points, long long premier, long long dernier) {
    std::vector<Palier> paliers;
    if (dernier < premier) return paliers;
    struct Couvert {
        long long debut, fin;
    };
    std::vector<Couvert> couverts;
    couverts.reserve(points.size());
    // The runs change only where a point starts or just after one ends.
    std::vector<long long> coupures{premier, dernier + 1};
    for (const ClassValeurCourbe& p : points) {
        const long long a = std::max(Borne(p.X, premier, dernier), premier);
        const long long b = std::min(Borne(p.X + p.Amplitude - 1, premier, dernier), dernier);
        couverts.push_back({a, b});
        // A point outside the range, or with an Amplitude too small to reach a position, has a > b
        // and makes no cut. Its entry stays in couverts because the summing loop pairs couverts[k]
        // with points[k].
        if (a > b) continue;
        coupures.push_back(a);
        coupures.push_back(b + 1);
    }
    std::sort(coupures.begin(), coupures.end());
    coupures.erase(std::unique(coupures.begin(), coupures.end()), coupures.end());
    // For 1..10 and a point at X = 3 with Amplitude 4, the cuts 1, 3, 7, 11 give the runs 1-2, 3-6
    // and 7-10.
    for (size_t i = 0; i + 1 < coupures.size(); ++i) {
        const long long debut = coupures[i], fin = coupures[i + 1] - 1;
        // Summed in the points' order, as a position's total is, so that runs and
        // single positions agree to the last bit.
        double total = 0;
        for (size_t k = 0; k < points.size(); ++k)
            if (couverts[k].debut <= debut && couverts[k].fin >= fin) total += points[k].Y;
        if (!paliers.empty() && paliers.back().total == total) paliers.back().fin = fin;
        else paliers.push_back({debut, fin, total});
    }
    return paliers;
}

double SommeA(const std::vector<Palier>& paliers, long long p) {
    // Finds the first run starting after p; only the run just before it can hold p.
    const auto it = std::upper_bound(paliers.begin(), paliers.end(), p,
                                     [](long long v, const Palier& pa) { return v < pa.debut; });
    if (it == paliers.begin()) return 0;
    const Palier& pa = *(it - 1);
    return p <= pa.fin ? pa.total : 0;
}

double PlusHautTotal(const std::vector<Palier>& paliers) {
    if (paliers.empty()) return 0;
    double plus_haut = paliers.front().total;
    for (const Palier& p : paliers) plus_haut = std::max(plus_haut, p.total);
    return plus_haut;
}

PlaceTexte PlaceValeur(double x, double y, double largeur_texte, double hauteur_texte, double x_axe, double bas_titre,
                       double y_base, double largeur_image) {
    constexpr double Marge = 60;
    PlaceTexte p;
    // The outer max wins when the text cannot fit, so it overruns on the right rather than cross
    // the axis.
    p.x = std::max(std::min(x, largeur_image - largeur_texte - Marge), x_axe + Marge);
    p.y = std::max(std::min(y, y_base - hauteur_texte), bas_titre);
    return p;
}

} // namespace CalculCourbe
