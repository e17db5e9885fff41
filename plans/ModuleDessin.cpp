/*
 * Measures drawings, paints them on the plan's picture and records the regions by which a pixel
 * can be matched to a drawing. Measuring reads the points' metre coordinates, while painting reads
 * their screen coordinates, which must be up to date beforehand; dividing those by tx and ty gives
 * pixels. One point list can hold several pieces parted by separator points, so lines and surfaces
 * are cut into pieces before being measured or painted. TraceDessin picks the painter by entry
 * mode, and each shape painted appends a region carrying the drawing's Id. The rubber band's last
 * end is kept between calls and shared by all zones.
 */
#include "plans/ModuleDessin.h"

#include "core/Nombres.h"
#include "platform/Couleurs.h"
#include "plans/SurfacePlan.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <optional>

namespace ModuleDessin {

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Arr(double v) { return static_cast<int>(std::nearbyint(v)); }

// The rubber band's last end, shared by every plan zone; the separator pair when none.
QPointF g_fin_elastique(0, 0);

// The repaint's painter when one runs, else one of its own on the picture.
class PeintreSurface {
public:
    // Qt allows one active painter on a picture at a time, so the repaint's painter is borrowed
    // when there is one. A painter made here ends with this object.
    explicit PeintreSurface(SurfacePlan& s) {
        if (s.Peintre) m_p = s.Peintre;
        else m_p = &m_propre.emplace(&s.Image);
    }
    QPainter* operator->() { return m_p; }

private:
    // Declared before m_p, which may point into it.
    std::optional<QPainter> m_propre;
    QPainter* m_p;
};

// Fills a polygon of whole pixels, the fast way a painter has for it.
void Remplit(PeintreSurface& p, const QList<QPoint>& sommets, const QBrush& brosse) {
    p->setPen(Qt::NoPen);
    p->setBrush(brosse);
    p->drawPolygon(QPolygon(sommets), Qt::WindingFill);
}

// The width is kept at 1 or more, and mitred joins keep corners sharp.
QPen Crayon(long couleur, int largeur) {
    QPen pen(Couleurs::VersQColor(int(couleur)));
    pen.setWidth(qMax(1, largeur));
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPoint EnPixels(const ClassPointCarte& p, double tx, double ty) {
    return QPoint(Arr(p.X_ecran_pixels / tx), Arr(p.Y_ecran_pixels / ty));
}

// Half-size of a marker or band, display twips.
long DemiTaille(const SurfacePlan& s, const ClassCarte& carte, const ClassEcran& ecran, const ClassUnDessin& d) {
    if (d.UnitEpaisDessin == QLatin1String("Pixels")) return Plan::Proche(d.EpaisseurDessin / 2);
    return MetresEnEcran(d.EpaisseurDessin / 2, s.Width(), carte, ecran);
}

// Same winding rule as Remplit, so where an outline crosses itself the region found matches the
// area filled.
QPainterPath Chemin(const QList<QPoint>& points) {
    QPainterPath chemin;
    chemin.setFillRule(Qt::WindingFill);
    chemin.addPolygon(QPolygonF(QPolygon(points)));
    chemin.closeSubpath();
    return chemin;
}

// A drawing wholly outside the surface is neither seen nor found: its painting is skipped.
bool HorsSurface(const SurfacePlan& s, const ListePointsCarte& points, double marge_twips) {
    // Builds the box around the points. Separators are left out because their coordinates are no
    // place on the plan and would stretch it.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    bool un = false;
    for (const PointPlan& p : points) {
        if (p->EstSeparateur()) continue;
        un = true;
        x0 = std::min(x0, p->X_ecran_pixels);
        x1 = std::max(x1, p->X_ecran_pixels);
        y0 = std::min(y0, p->Y_ecran_pixels);
        y1 = std::max(y1, p->Y_ecran_pixels);
    }
    // With no real point there is no box to judge by, so the drawing is not called outside.
    if (!un) return false;
    // The margin covers the shape's thickness plus four pixels. With tx 15 and a margin of 200 it
    // is 260, so on a surface 6000 wide a drawing starting at 6261 is skipped.
    const double m = std::abs(marge_twips) + 4 * s.tx;
    return x1 + m < 0 || y1 + m < 0 || x0 - m > s.Width() || y0 - m > s.Height();
}

} // namespace

// Counts from 1, so an empty list still has one (empty) piece, and a trailing separator adds an
// empty one: A B | C | gives 3.
int CompteSousListes(const ListePointsCarte& liste) {
    int n = 1;
    for (const PointPlan& p : liste)
        if (p->EstSeparateur()) ++n;
    return n;
}

// k counts from 1; a number past the last piece gives an empty list.
ListePointsCarte ExtraitSousListe(const ListePointsCarte& liste, int k) {
    ListePointsCarte piece;
    int courant = 1;
    for (const PointPlan& p : liste) {
        if (p->EstSeparateur()) ++courant;
        else if (courant == k) piece.append(p);
    }
    return piece;
}

double DistancePoints(const ClassPointCarte& a, const ClassPointCarte& b, const QString&) {
    const double dy = a.Y_carte_metres - b.Y_carte_metres;
    const double dx = a.X_carte_metres - b.X_carte_metres;
    return std::sqrt(dy * dy + dx * dx);
}

// Expects a single piece, since a separator's coordinates would enter the sum. Fewer than two
// points give 0.
double LongueurPolyligne(const ListePointsCarte& liste) {
    double l = 0;
    for (qsizetype i = 1; i < liste.size(); ++i) l += DistancePoints(*liste[i], *liste[i - 1]);
    return l;
}

// Shoelace sum, the modulo joining the last point to the first. For (0,0) (4,0) (4,3) (0,3) the
// terms are 0, -12, -12, 0, and half of -24 without its sign is 12. The direction of entry
// therefore does not matter, but the lobes of a crossing outline offset each other.
double SurfacePolygone(const ListePointsCarte& liste) {
    const qsizetype n = liste.size();
    if (n < 3) return 0;
    double somme = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double y_prec = liste[(i + n - 1) % n]->Y_carte_metres;
        const double y_suiv = liste[(i + 1) % n]->Y_carte_metres;
        somme += liste[i]->X_carte_metres * (y_prec - y_suiv);
    }
    return std::abs(somme / 2);
}

// Pieces are measured one by one so that the gap between two is not counted: lines of 10 m and 5 m
// with a height of 2 give 30. Width applies to lines alone, and an unknown mode gives 0.
double CalculeQuantite(const QString& mode, bool avec_hauteur, double hauteur, bool avec_largeur, double largeur,
                       const ListePointsCarte& liste) {
    if (mode == QLatin1String("Points")) return avec_hauteur ? liste.size() * hauteur : double(liste.size());
    const bool lignes = mode == QLatin1String("Lignes");
    if (!lignes && mode != QLatin1String("Surfaces")) return 0;
    double q = 0;
    const int n = CompteSousListes(liste);
    for (int k = 1; k <= n; ++k) {
        const ListePointsCarte piece = ExtraitSousListe(liste, k);
        double v = lignes ? LongueurPolyligne(piece) : SurfacePolygone(piece);
        if (avec_hauteur) v *= hauteur;
        if (lignes && avec_largeur) v *= largeur;
        q += v;
    }
    return q;
}

// Goes from metres to map pixels to display units. With a map of 2000 pixels for 1000 m, 10 m is
// 20 map pixels; a window showing 600 of them across 9000 units gives 300. A zero divisor throws.
long MetresEnEcran(double metres, double largeur_ecran, const ClassCarte& carte, const ClassEcran& ecran) {
    if (carte.LargeurMetres == 0 || ecran.Largeur_PixelCarte == 0)
        throw ErreurDessin("échelle ou fenêtre du plan nulle");
    return Plan::Proche(metres * carte.LargeurPixels / carte.LargeurMetres * largeur_ecran / ecran.Largeur_PixelCarte);
}

// Moves P by d at right angles to the direction P to Q and returns pixels. The angle is taken
// without sign, so the four cases put the signs back and keep one value of side on the same side
// of travel in every quadrant. P (0,0), Q (300,0), d 30, side 1 and tx, ty 15 give (0,2), which is
// below the line on screen; side -1 gives the mirror point.
QPoint DecalePoint(long d, const ClassPointCarte& P, const ClassPointCarte& Q, int side, double tx, double ty) {
    const double dx = Q.X_ecran_pixels - P.X_ecran_pixels;
    const double dy = Q.Y_ecran_pixels - P.Y_ecran_pixels;
    // A vertical segment is set to a right angle directly, as dy / dx would divide by zero.
    const double theta = dx != 0 ? std::abs(std::atan(dy / dx)) : 3.1415926535 / 2;
    int a, b;
    if (dx >= 0 && dy >= 0) a = -side, b = side;
    else if (dx >= 0) a = side, b = side;
    else if (dy >= 0) a = -side, b = -side;
    else a = side, b = -side;
    const double ad = double(a * d), bd = double(b * d);
    return QPoint(Arr((P.X_ecran_pixels + ad * std::sin(theta)) / tx), Arr((P.Y_ecran_pixels + bd * std::cos(theta)) / ty));
}

// Gives the band's edge at P: a plain offset at an end of the line, a mitred corner between two
// segments. ok turns false when P is null or has no neighbour.
QPoint CalculePointBande(const ClassPointCarte* precedent, const ClassPointCarte* P, const ClassPointCarte* suivant,
                         long r, bool& ok, double tx, double ty) {
    ok = true;
    int side = 1;
    if (!P || (!precedent && !suivant)) {
        ok = false;
        return QPoint();
    }
    const bool bout = !precedent || !suivant;
    if (!suivant) {
        suivant = precedent;
        // The last point looks back along its segment, so the side is reversed to stay on the same
        // edge.
        side = -1;
    }
    const QPoint A = DecalePoint(r, *P, *suivant, side, tx, ty);
    if (bout) return A;
    const QPoint B = DecalePoint(r, *P, *precedent, -side, tx, ty);
    // The two offsets meet when the segments run nearly straight on, and no corner has to be
    // worked out.
    if (DistancePixels(A, B) <= 1) return A;
    const QPoint C = EnPixels(*P, tx, ty);
    const QPoint vA = A - C, vB = B - C;
    const double demi = AngleVecteurs(vA, vB) / 2;
    const QPoint S = vA + vB;
    // The corner lies on the bisector, farther out than r: for a right-angle turn with r / tx of
    // 10, 10 / cos(45°) is about 14.1 pixels. If vA and vB cancel out, S is null and
    // PointSurDirection returns P's own pixel whatever L is.
    const double L = (r / tx) / std::cos(demi);
    return PointSurDirection(C, S, L);
}

// Origin (0,0), vector (3,4) and distance 10 give length 5, factor 2 and the point (6,8). A vector
// whose whole length is 0 returns the origin instead of dividing by zero.
QPoint PointSurDirection(QPoint origine, QPoint vecteur, double distance) {
    const long e = DistancePixels(origine, origine + vecteur);
    const double f = e != 0 ? distance / e : 0;
    return QPoint(Arr(origine.x() + vecteur.x() * f), Arr(origine.y() + vecteur.y() * f));
}

// Unsigned angle from 0 to PI; a null vector gives 0, as it has no direction.
double AngleVecteurs(QPoint u, QPoint v) {
    const double nu = NormeVecteur(u), nv = NormeVecteur(v);
    if (nu == 0 || nv == 0) return 0;
    return ArcCos(ProduitScalaire(u, v) / (nu * nv));
}

// Values next to 1 and -1 are answered directly because the formula's root would be zero there.
// The absolute value absorbs a cosine that rounding pushed just past 1. For x = 0 it gives PI / 2.
double ArcCos(double x) {
    if (std::abs(x - 1) < 1e-8) return 0;
    if (std::abs(x + 1) < 1e-8) return ModuleMain::PI;
    return std::atan(-x / std::sqrt(std::abs(1 - x * x))) + 2 * std::atan(1.0);
}

// Widened to double before multiplying, so large coordinates do not overflow int.
double NormeVecteur(QPoint v) { return std::sqrt(double(v.x()) * v.x() + double(v.y()) * v.y()); }

double ProduitScalaire(QPoint u, QPoint v) { return double(qint64(u.x()) * v.x() + qint64(u.y()) * v.y()); }

// The second point minus the first: the vector from a to b.
QPoint DifferencePoints(QPoint a, QPoint b) { return b - a; }

long DistancePixels(QPoint a, QPoint b) { return Plan::Proche(NormeVecteur(b - a)); }

// Walks the piece forward along one edge, then backward along the other, giving a closed ring of
// 2n points. Swapping the neighbours on the way back is what changes the edge. The caller must
// pass at least two points, otherwise no edge can be computed.
QList<QPoint> ContourBande(const ListePointsCarte& piece, long r, double tx, double ty) {
    const qsizetype n = piece.size();
    QList<QPoint> contour(2 * n);
    auto point = [&](qsizetype i) -> const ClassPointCarte* { return i >= 0 && i < n ? piece[i].get() : nullptr; };
    bool ok = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint q = CalculePointBande(point(i - 1), point(i), point(i + 1), r, ok, tx, ty);
        // A point that fails repeats the one before it in the ring; the first has none before it
        // and keeps its own result.
        contour[i] = ok || i == 0 ? q : contour[i - 1];
    }
    for (qsizetype i = n - 1; i >= 0; --i) {
        // For n = 3, points 2, 1, 0 fill places 3, 4, 5, right after the forward edge.
        const qsizetype k = 2 * n - 1 - i;
        const QPoint q = CalculePointBande(point(i + 1), point(i), point(i - 1), r, ok, tx, ty);
        contour[k] = ok || i == n - 1 ? q : contour[k - 1];
    }
    return contour;
}

QBrush BrosseRemplissage(const ClassTypeDessin& type) {
    const QColor c = Couleurs::VersQColor(int(type.CoulRempl));
    const QString& m = type.ModeRempl;
    // No fill is painted, yet the painters still record the region, so the drawing can be found by
    // its inside.
    if (m == QLatin1String("Transparent")) return QBrush(Qt::NoBrush);
    if (m == QLatin1String("Lignes_verticales")) return QBrush(c, Qt::VerPattern);
    if (m == QLatin1String("Lignes_horizontales")) return QBrush(c, Qt::FDiagPattern);
    if (m == QLatin1String("Lignes_diagonales")) return QBrush(c, Qt::BDiagPattern);
    if (m == QString::fromUtf8("Hachuré_croisé")) return QBrush(c, Qt::CrossPattern);
    if (m == QString::fromUtf8("Hachuré_croisé_diag")) return QBrush(c, Qt::DiagCrossPattern);
    // A mode that matches none of the names above fills solid.
    return QBrush(c, Qt::SolidPattern);
}

// Tests the pixel's centre, (10.5, 20.5) for pixel (10, 20), so a border running on whole
// coordinates is not ambiguous. The frame is checked first, as it is cheaper than the path.
bool RegionContient(const ClassRegionEcran& region, QPoint pixel) {
    const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
    return region.cadre.contains(centre) && region.hRgn.contains(centre);
}

// A mode other than these three paints nothing and records no region.
void TraceDessin(SurfacePlan& surface, const ClassCarte& carte, const ClassEcran& ecran, const ClassUnDessin& dessin,
                 const ClassTypeDessin& type, QList<ClassRegionEcran>& regions) {
    if (type.ModeSaisie == QLatin1String("Points")) TracePoints(surface, carte, ecran, dessin, type, regions);
    else if (type.ModeSaisie == QLatin1String("Lignes")) TraceLignes(surface, carte, ecran, dessin, type, regions);
    else if (type.ModeSaisie == QLatin1String("Surfaces")) TraceSurfaces(surface, carte, ecran, dessin, type, regions);
}

void TracePoints(SurfacePlan& s, const ClassCarte& carte, const ClassEcran& ecran, const ClassUnDessin& dessin,
                 const ClassTypeDessin& type, QList<ClassRegionEcran>& regions) {
    if (dessin.ListePoints.isEmpty()) return;
    long r = DemiTaille(s, carte, ecran, dessin);
    // A marker is at least five pixels from centre to edge, so it stays visible and can be hit at
    // small scales. With tx 15, r is at least 75.
    if (5 * s.tx > r) r = Plan::Proche(5 * s.tx);
    if (HorsSurface(s, dessin.ListePoints, r)) return;
    PeintreSurface p(s);
    const QBrush brosse = BrosseRemplissage(type);
    const bool contour = type.StyleContour != QLatin1String("Transparent");
    for (const PointPlan& pt : dessin.ListePoints) {
        const int X = Arr(pt->X_ecran_pixels / s.tx), Y = Arr(pt->Y_ecran_pixels / s.ty);
        const int rx = Arr(r / s.tx), ry = Arr(r / s.ty);
        QPainterPath region;
        QList<QPoint> sommets;
        if (type.Forme == QLatin1String("Rond")) {
            // The added 1 takes in the centre pixel: for X 100 and rx 5 the ellipse spans pixels
            // 95 to 105.
            region.addEllipse(QRectF(X - rx, Y - ry, 2 * rx + 1, 2 * ry + 1));
        } else {
            if (type.Forme == QLatin1String("Triangle"))
                sommets = {QPoint(X - rx, Y + ry), QPoint(X, Y - ry), QPoint(X + rx, Y + ry)};
            else
                sommets = {QPoint(X - rx, Y - ry), QPoint(X - rx, Y + ry), QPoint(X + rx, Y + ry), QPoint(X + rx, Y - ry)};
            region = Chemin(sommets);
        }
        // Empty sommets stand for the round shape, which is painted from its path; the others go
        // through the faster polygon fill.
        if (sommets.isEmpty()) p->fillPath(region, brosse);
        else Remplit(p, sommets, brosse);
        // One region per marker, all with the drawing's Id, so hitting any of its points finds it.
        regions.append({region, dessin.Id, region.boundingRect()});
        if (!contour) continue;
        p->setPen(Crayon(type.CoulContour, 1));
        p->setBrush(Qt::NoBrush);
        if (sommets.isEmpty()) p->drawEllipse(QPointF(pt->X_ecran_pixels / s.tx, pt->Y_ecran_pixels / s.ty), r / s.tx, r / s.ty);
        else p->drawPolygon(QPolygon(sommets));
    }
}

void TraceLignes(SurfacePlan& s, const ClassCarte& carte, const ClassEcran& ecran, const ClassUnDessin& dessin,
                 const ClassTypeDessin& type, QList<ClassRegionEcran>& regions) {
    long r = DemiTaille(s, carte, ecran, dessin);
    // The band is at least one pixel to either side of the line, so a thin line keeps a region.
    if (s.tx > r) r = Plan::Proche(s.tx);
    if (HorsSurface(s, dessin.ListePoints, r)) return;
    PeintreSurface p(s);
    const QBrush brosse = BrosseRemplissage(type);
    const QPen crayon = Crayon(type.CoulContour, 1);
    const bool contour = type.StyleContour != QLatin1String("Transparent");
    const int n_pieces = CompteSousListes(dessin.ListePoints);
    for (int k = 1; k <= n_pieces; ++k) {
        const ListePointsCarte piece = ExtraitSousListe(dessin.ListePoints, k);
        const qsizetype n = piece.size();
        // Too few points make no band, and a piece of 500 points or more is passed over; the
        // pieces after it are still handled.
        if (n <= 1 || n >= 500) continue;
        const QList<QPoint> bande = ContourBande(piece, r, s.tx, s.ty);
        const QPainterPath region = Chemin(bande);
        Remplit(p, bande, brosse);
        regions.append({region, dessin.Id, region.boundingRect()});
        p->setPen(crayon);
        p->setBrush(Qt::NoBrush);
        if (contour) p->drawPolygon(QPolygon(bande));
        // The centre line is drawn even when the contour is transparent, so the line stays visible
        // without fill or outline.
        for (qsizetype i = 1; i < n; ++i)
            p->drawLine(QLineF(piece[i - 1]->X_ecran_pixels / s.tx, piece[i - 1]->Y_ecran_pixels / s.ty,
                              piece[i]->X_ecran_pixels / s.tx, piece[i]->Y_ecran_pixels / s.ty));
    }
}

void TraceSurfaces(SurfacePlan& s, const ClassCarte&, const ClassEcran&, const ClassUnDessin& dessin,
                   const ClassTypeDessin& type, QList<ClassRegionEcran>& regions) {
    // Here the thickness is the outline's width in pixels. One that rounds to 0 gives no outline.
    const int largeur = Arr(dessin.EpaisseurDessin);
    if (HorsSurface(s, dessin.ListePoints, largeur * s.tx)) return;
    PeintreSurface p(s);
    const QBrush brosse = BrosseRemplissage(type);
    const bool contour = type.StyleContour != QLatin1String("Transparent") && largeur >= 1;
    const int n_pieces = CompteSousListes(dessin.ListePoints);
    for (int k = 1; k <= n_pieces; ++k) {
        const ListePointsCarte piece = ExtraitSousListe(dessin.ListePoints, k);
        // A piece too short for an area is only passed over: it measures 0 and the
        // pieces after it still count.
        if (piece.size() < 3) continue;
        // A piece of more than 500 points ends the loop, so those after it are neither painted nor
        // recorded.
        if (piece.size() > 500) break;
        QList<QPoint> sommets;
        for (const PointPlan& pt : piece) sommets.append(EnPixels(*pt, s.tx, s.ty));
        const QPainterPath region = Chemin(sommets);
        Remplit(p, sommets, brosse);
        regions.append({region, dessin.Id, region.boundingRect()});
        if (!contour) continue;
        p->setPen(Crayon(type.CoulContour, largeur));
        p->setBrush(Qt::NoBrush);
        p->drawPolygon(QPolygon(sommets));
    }
}

// A cross reaching 80 units each way from the point; a negative coordinate gives no mark.
void MarquePoint(SurfacePlan& surface, double x, double y) {
    if (x < 0 || y < 0) return;
    surface.Bascule(QLineF(x - 80, y - 80, x + 80, y + 80));
    surface.Bascule(QLineF(x - 80, y + 80, x + 80, y - 80));
}

// Takes away the previous line, puts the new one and stores its end for the next call. The old
// line is rebuilt from the current anchor, so the anchor must be the one it was drawn from.
// Passing (-1, -1) removes without drawing.
void TraceLigneElastique(SurfacePlan* surface, const ClassPointCarte* ancre, double x, double y, bool reprendre) {
    const QPointF aucune(Plan::Separateur, Plan::Separateur);
    // Done before the null checks, so a call without surface or anchor can still forget the old
    // end.
    if (reprendre) g_fin_elastique = aucune;
    if (!surface || !ancre) return;
    const QPointF a(ancre->X_ecran_pixels, ancre->Y_ecran_pixels);
    // Removing only: a line taken away by a repaint is not drawn back.
    if (g_fin_elastique != aucune && !ancre->EstSeparateur()) surface->Retire(QLineF(a, g_fin_elastique));
    if (!ancre->EstSeparateur() && !(x == -1 && y == -1)) surface->Bascule(QLineF(a, QPointF(x, y)));
    g_fin_elastique = QPointF(x, y);
}

// m is the width in metres that the surface shows; at 1 or less, or from 1500 up, no scale is
// drawn. t is the step between ticks and e between labels: m = 60 gives a tick every 5 m and a
// number every 10 m.
void TraceEchelle(SurfacePlan& s, double m, bool grille) {
    if (m <= 1 || m >= 1500) return;
    double t, e;
    if (m < 20) t = 1, e = 1;
    else if (m < 50) t = 1, e = 5;
    else if (m < 100) t = 5, e = 10;
    else if (m < 500) t = 10, e = 50;
    else t = 100, e = 500;
    QPainter p(&s.Image);
    p.setFont(s.Police);
    const double W = s.Width();
    // Both axes use the width, so a metre is as long down as across. With W 9000 and m 60, 10 m
    // falls at 1500.
    auto pos = [&](double v) { return double(Plan::Proche(W * v / m)); };
    auto trait = [&](double x1, double y1, double x2, double y2) {
        p.drawLine(QLineF(x1 / s.tx, y1 / s.ty, x2 / s.tx, y2 / s.ty));
    };
    p.setPen(QPen(Qt::black, 1));
    for (double v = 0; v < m; v += t) {
        const double q = pos(v);
        trait(q, 0, q, 80);
        trait(0, q, 80, q);
    }
    const QFontMetrics fm(s.Police);
    for (double v = 0; v < m; v += e) {
        const double q = pos(v);
        const QString texte = QString::number(Plan::Proche(v));
        const double l = fm.horizontalAdvance(texte) * s.tx, h = fm.height() * s.ty;
        // drawText places the baseline, hence the ascent added to set the text's top; half the
        // text's width centres it on the tick.
        p.drawText(QPointF((q - l / 2) / s.tx, 80 / s.ty + fm.ascent()), texte);
        p.drawText(QPointF(80 / s.tx, (q - h / 2) / s.ty + fm.ascent()), texte);
    }
    if (!grille) return;
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1));
    // Small crosses at the tick steps, starting at t to leave the two ruled edges clear. For m =
    // 60 that makes 11 by 11.
    for (double v = t; v < m; v += t)
        for (double w = t; w < m; w += t) {
            const double x = pos(v), y = pos(w);
            trait(x, y - 80, x, y + 80);
            trait(x - 80, y, x + 80, y);
        }
}

} // namespace ModuleDessin
