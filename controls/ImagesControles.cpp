/*
 * Paints the controls' pictures in code instead of loading them from image files. A catalogue
 * built at first use ties each name to a natural size and a painter function; the small factories
 * above it make those functions from colours and a state. Dessine looks a name up and paints into
 * any rectangle, and Image does the same on a transparent pixmap. Names are the only link with
 * callers, and an unknown one gives an empty result rather than an error. ChargeFichier stands
 * apart and reads a picture from disk.
 */
#include "controls/ImagesControles.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace ImagesControles {

namespace {

using Peintre = std::function<void(QPainter&, const QRectF&)>;

// A catalogue entry. The size is only the default one: the painter works from the rectangle it
// receives, so the same entry can be drawn larger or smaller.
struct Dessin {
    QSize taille;
    Peintre peindre;
};

// Takes 0xRRGGBB, red in the high byte, the reverse of the 0x00BBGGRR integers used for the
// controls' colours. Swapping the two kinds exchanges red and blue. Bits above the low 24 are
// dropped, and opacity comes from alpha alone.
QColor C(unsigned rgb, int alpha = 255) {
    QColor c(QRgb(rgb & 0xFFFFFF));
    c.setAlpha(alpha);
    return c;
}

// A band shaded from top to bottom, optionally rounded and outlined.
void Degrade(QPainter& p, const QRectF& r, const QColor& haut, const QColor& bas, const QColor& bord = QColor(),
             qreal rayon = 0) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.setPen(bord.isValid() ? QPen(bord, 1) : QPen(Qt::NoPen));
    p.setBrush(g);
    // A one-pixel pen is centred on its path, so the outline is moved in by half a pixel: at 0.5
    // it covers exactly the pixels from 0 to 1 and stays inside r. Without an outline the shading
    // fills the whole of r.
    const QRectF dedans = bord.isValid() ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r;
    if (rayon > 0)
        p.drawRoundedRect(dedans, rayon, rayon);
    else
        p.drawRect(dedans);
}

// Button faces: one family per kind, three states each.
struct Teintes {
    unsigned haut, bas, bord;
};

// Builds the painter for one state: 0 at rest, 1 hover, 2 pressed, the order of the etats table in
// Catalogue. The tints are captured by value because the function is kept in the catalogue long
// after this call has returned.
Peintre Face(Teintes t, int etat) {
    return [t, etat](QPainter& p, const QRectF& r) {
        QColor haut = C(t.haut), bas = C(t.bas), bord = C(t.bord);
        if (etat == 1) {  // hover: lighter, outlined brighter
            haut = haut.lighter(112);
            bas = bas.lighter(115);
            bord = bord.lighter(140);
        } else if (etat == 2) {  // pressed: the shading turned over
            std::swap(haut, bas);
            haut = haut.darker(110);
        }
        // A third of the height, capped at 6: a face 25 high gets 6, one 12 high gets 4, so that
        // small faces do not turn into pills.
        const qreal rayon = std::min(r.height() / 3.0, 6.0);
        Degrade(p, r, haut, bas, bord, rayon);
        // A thin gloss on the upper half.
        QRectF brillance = r.adjusted(2, 2, -2, -r.height() / 2);
        // The gloss is half the height less 2 pixels, 10.5 for a face 25 high. On faces 6 pixels
        // high or less it would be a sliver or have a negative height, and it is left out.
        if (brillance.height() > 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, etat == 2 ? 25 : 60));
            p.drawRoundedRect(brillance, rayon / 2, rayon / 2);
        }
    };
}

// Side-menu heading with a triangle at its right end: down when open, right when closed.
Peintre Entete(unsigned haut, unsigned bas, unsigned bord, unsigned fleche, bool ouvert) {
    return [=](QPainter& p, const QRectF& r) {
        QPainterPath chemin;
        const qreal rayon = std::min(r.height() / 3.0, 6.0);
        // When open, the box runs past the bottom of r by one radius. The clip below cuts that
        // part off, so the lower corners come out square and without a border line, ready to join
        // the rows underneath. When closed, all four corners are rounded.
        chemin.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, ouvert ? rayon : -0.5), rayon, rayon);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, C(haut));
        g.setColorAt(1, C(bas));
        p.save();
        p.setClipRect(r);
        p.setPen(QPen(C(bord), 1));
        p.setBrush(g);
        p.drawPath(chemin);
        p.restore();
        // The triangle follows the height, not the width. In a heading of 175 by 25 its side is 8
        // and its centre lies 15 pixels from the right end, at x = 160; a wider heading keeps the
        // same triangle at its end.
        const qreal cote = r.height() * 0.32;
        const QPointF centre(r.right() - r.height() * 0.6, r.center().y());
        QPolygonF tri;
        if (ouvert)
            tri << centre + QPointF(-cote / 2, -cote / 3) << centre + QPointF(cote / 2, -cote / 3)
                << centre + QPointF(0, cote / 2);
        else
            tri << centre + QPointF(-cote / 3, -cote / 2) << centre + QPointF(-cote / 3, cote / 2)
                << centre + QPointF(cote / 2, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(C(fleche));
        p.drawPolygon(tri);
    };
}

// Background of one table row, framed at its sides.
Peintre Rangee(unsigned fond, unsigned bord) {
    return [=](QPainter& p, const QRectF& r) {
        p.fillRect(r, C(fond));
        p.setPen(QPen(C(bord), 1));
        // Only the sides are lined. With a line at the top or bottom, rows stacked on one another
        // would show a rule at each joint.
        p.drawLine(QPointF(r.left() + 0.5, r.top()), QPointF(r.left() + 0.5, r.bottom()));
        p.drawLine(QPointF(r.right() - 0.5, r.top()), QPointF(r.right() - 0.5, r.bottom()));
    };
}

// Foot closing an open category: the row background with rounded lower corners.
Peintre Pied(unsigned fond, unsigned bord) {
    return [=](QPainter& p, const QRectF& r) {
        QPainterPath chemin;
        const qreal rayon = std::min(r.height(), 5.0);
        // The box starts one radius above r, so its upper rounded corners fall outside the clip.
        // For a foot 7 high the radius is 5: the box begins at -5, its upper curves end at 0, and
        // the side lines enter r straight, in line with those of the rows.
        chemin.addRoundedRect(r.adjusted(0.5, -rayon, -0.5, -0.5), rayon, rayon);
        p.save();
        p.setClipRect(r);
        p.setPen(QPen(C(bord), 1));
        p.setBrush(C(fond));
        p.drawPath(chemin);
        p.restore();
    };
}

// The default for ligne lies just above the 24-bit colour range and means no bottom line. Zero
// could not serve for that, since it is black, a valid line colour.
Peintre Bande(unsigned haut, unsigned bas, unsigned ligne = 0x1000000) {
    return [=](QPainter& p, const QRectF& r) {
        Degrade(p, r, C(haut), C(bas));
        if (ligne <= 0xFFFFFF) {
            p.setPen(QPen(C(ligne), 1));
            p.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));
        }
    };
}

// Hover and pressed frames of the tool bar: a translucent rounded box.
Peintre Cadre(unsigned fond, int alpha, unsigned bord) {
    return [=](QPainter& p, const QRectF& r) {
        p.setPen(QPen(C(bord), 1));
        // Only the fill is translucent; the outline keeps full opacity, so the frame stays visible
        // even with a faint fill.
        p.setBrush(C(fond, alpha));
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    };
}

// Tab pieces: left edge, middle (stretched), right edge.
enum class Morceau { Gauche, Milieu, Droite };
// The three pieces of a tab are painted separately and meet edge to edge. They must be given the
// same colours and height, or the shading and the top line break at the joints.
Peintre Onglet(Morceau m, unsigned haut, unsigned bas, unsigned bord) {
    return [=](QPainter& p, const QRectF& r) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, C(haut));
        g.setColorAt(1, C(bas));
        p.save();
        p.setClipRect(r);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        const qreal rayon = 4;
        if (m == Morceau::Milieu) {
            // Filled without a pen, then lined along the top only: side lines would appear as
            // seams against the edge pieces, and would widen when this piece is stretched.
            p.drawRect(r);
            p.setPen(QPen(C(bord), 1));
            p.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
        } else {
            // A rounded box twice as wide, of which only the near half shows.
            const QRectF boite = m == Morceau::Gauche ? QRectF(r.left() + 0.5, r.top() + 0.5, r.width() * 2, r.height() + rayon)
                                                      : QRectF(r.right() - 0.5 - r.width() * 2, r.top() + 0.5, r.width() * 2,
                                                               r.height() + rayon);
            // For a left edge of 4 by 24 the box is 8 by 28 from 0.5: its right curve starts at
            // 4.5 and its lower ones at 24.5, both outside the clip. Only the outer upper corner
            // is seen rounded, and no line closes the bottom.
            p.setPen(QPen(C(bord), 1));
            p.drawRoundedRect(boite, rayon, rayon);
        }
        p.restore();
    };
}

Peintre Globe() {
    return [](QPainter& p, const QRectF& r) {
        const QRectF c = r.adjusted(1, 1, -1, -1);
        p.setPen(QPen(C(0x1F5FA8), 1));
        p.setBrush(C(0x7FB6E8));
        p.drawEllipse(c);
        p.setBrush(Qt::NoBrush);
        // The inner ellipse loses 30% of the width on each side; the 40% left reads as a meridian,
        // and the line across the middle as the equator.
        p.drawEllipse(c.adjusted(c.width() * 0.3, 0, -c.width() * 0.3, 0));
        p.drawLine(QPointF(c.left(), c.center().y()), QPointF(c.right(), c.center().y()));
    };
}

Peintre Reseau() {
    return [](QPainter& p, const QRectF& r) {
        const qreal w = r.width(), h = r.height();
        p.setPen(QPen(C(0x2E6B2E), 1));
        p.setBrush(C(0x9BD49B));
        // Positions are fractions of the rectangle, so the one box above, the two below and the
        // lines between them keep their arrangement at any size.
        const QRectF haut(r.left() + w * 0.3, r.top() + 1, w * 0.4, h * 0.3);
        p.drawRect(haut);
        p.drawLine(QPointF(r.center().x(), haut.bottom()), QPointF(r.center().x(), r.top() + h * 0.6));
        p.drawLine(QPointF(r.left() + w * 0.2, r.top() + h * 0.6), QPointF(r.left() + w * 0.8, r.top() + h * 0.6));
        p.drawRect(QRectF(r.left() + 1, r.top() + h * 0.65, w * 0.35, h * 0.3));
        p.drawRect(QRectF(r.right() - 1 - w * 0.35, r.top() + h * 0.65, w * 0.35, h * 0.3));
    };
}

Peintre Page() {
    return [](QPainter& p, const QRectF& r) {
        const qreal w = r.width(), h = r.height();
        QPolygonF feuille;
        feuille << QPointF(r.left() + w * 0.2, r.top() + 1) << QPointF(r.left() + w * 0.62, r.top() + 1)
                << QPointF(r.right() - w * 0.15, r.top() + h * 0.3) << QPointF(r.right() - w * 0.15, r.bottom() - 1)
                << QPointF(r.left() + w * 0.2, r.bottom() - 1);
        p.setPen(QPen(C(0x8A5A00), 1));
        p.setBrush(C(0xFFF4D6));
        p.drawPolygon(feuille);
        p.setPen(QPen(C(0xD07000), 1));
        for (int i = 1; i <= 3; ++i) {
            // The text lines fall at 47%, 64% and 81% of the height, below the cut corner, which
            // ends at 30%.
            const qreal y = r.top() + h * (0.3 + 0.17 * i);
            p.drawLine(QPointF(r.left() + w * 0.32, y), QPointF(r.right() - w * 0.28, y));
        }
    };
}

Peintre Tableau() {
    return [](QPainter& p, const QRectF& r) {
        const QRectF c = r.adjusted(1.5, 2.5, -1.5, -1.5);
        p.setPen(QPen(C(0x35517A), 1));
        p.setBrush(C(0xFFFFFF));
        p.drawRect(c);
        // The heading band covers the top quarter and is painted over the frame already drawn, so
        // it must come before the column lines, which cross it.
        p.fillRect(QRectF(c.left(), c.top(), c.width(), c.height() / 4), C(0x5C86C2));
        for (int i = 1; i < 3; ++i) {
            const qreal x = c.left() + c.width() * i / 3;
            p.drawLine(QPointF(x, c.top()), QPointF(x, c.bottom()));
            // The three quarters under the heading are split in three: the lines fall at 1/2 and
            // 3/4 of the height, giving four equal bands with the heading.
            const qreal y = c.top() + c.height() / 4 + (c.height() * 3 / 4) * i / 3;
            p.drawLine(QPointF(c.left(), y), QPointF(c.right(), y));
        }
    };
}

Peintre Croix(unsigned couleur) {
    return [=](QPainter& p, const QRectF& r) {
        // The stroke is a quarter of the height, 1.75 for the 7-pixel cross, and never thinner
        // than 1.5.
        p.setPen(QPen(C(couleur), std::max<qreal>(1.5, r.height() / 4), Qt::SolidLine, Qt::RoundCap));
        const QRectF c = r.adjusted(1, 1, -1, -1);
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
    };
}

Peintre FlecheBas(unsigned couleur) {
    return [=](QPainter& p, const QRectF& r) {
        // Sized from the width and capped at 7, so a tall narrow button keeps a small arrow: 11
        // wide gives 6.6.
        const qreal cote = std::min(r.width() * 0.6, 7.0);
        const QPointF c = r.center();
        QPolygonF tri;
        tri << c + QPointF(-cote / 2, -cote / 4) << c + QPointF(cote / 2, -cote / 4) << c + QPointF(0, cote / 3);
        p.setPen(Qt::NoPen);
        p.setBrush(C(couleur));
        p.drawPolygon(tri);
    };
}

// Two chevrons pointing right: more buttons than the bar shows.
Peintre Chevrons(unsigned couleur) {
    return [=](QPainter& p, const QRectF& r) {
        const qreal h = std::min(r.width() * 0.5, 8.0);
        const QPointF c = r.center();
        p.setPen(QPen(C(couleur), 1.6));
        p.setBrush(Qt::NoBrush);
        // Offsets of the two chevrons from the centre. At 16 wide h is 8: the first runs from -4
        // to 0, the second from 1 to 5, leaving a gap of one pixel.
        for (const qreal dx : {-h / 2, h / 8}) {
            QPolygonF v;
            v << c + QPointF(dx, -h / 2) << c + QPointF(dx + h / 2, 0) << c + QPointF(dx, h / 2);
            p.drawPolyline(v);
        }
    };
}

// Every drawn picture by name.
const QHash<QString, Dessin>& Catalogue() {
    // Built once, at the first call, and only read afterwards. The reference returned stays good
    // for the rest of the run, and so do the entries found in it.
    static const QHash<QString, Dessin> catalogue = [] {
        QHash<QString, Dessin> c;
        // Inserting a name again replaces the earlier entry without notice, so each name must be
        // used once.
        const auto ajoute = [&c](const QString& nom, QSize taille, Peintre peindre) { c.insert(nom, {taille, std::move(peindre)}); };

        // Button faces (one set for every picture look).
        const Teintes valider{0xE3F4DA, 0x8CC56B, 0x4E8A34};
        const Teintes annuler{0xF9E0DC, 0xE08C7E, 0xA5473A};
        const Teintes simple{0xF2F5FA, 0xB9C8DC, 0x6F86A6};
        // The index is both the name's suffix and the state passed to Face, so the order matters:
        // 1 gives "ImageValiderON_2010" with the hover shading, 2 gives "ImageValiderCLK_2010"
        // with the pressed one.
        const char* etats[] = {"", "ON", "CLK"};
        for (int e = 0; e < 3; ++e) {
            ajoute(QStringLiteral("ImageValider%1_2010").arg(etats[e]), {84, 25}, Face(valider, e));
            ajoute(QStringLiteral("ImageAnnuler%1_2010").arg(etats[e]), {84, 25}, Face(annuler, e));
            ajoute(QStringLiteral("ImageBouton%1_2010").arg(etats[e]), {81, 24}, Face(simple, e));
        }

        // Side menu: headings open and closed, foot, row background.
        struct LookMenu {
            const char* nom;
            unsigned haut, bas, bord, fleche;
        };
        // Each row gives the name prefix, the top and bottom shades, the border and the triangle.
        // The final true or false below makes the O picture the open heading and the F one the
        // closed heading.
        const LookMenu entetes[] = {
            {"Look2009", 0xF4F8FD, 0xC5D6EE, 0x7F9CC8, 0x2B5EA8},
            {"Look2011", 0xDCE4EE, 0xA7B7CB, 0x5A6E86, 0x26384F},
            {"Look2012", 0xF5F5F5, 0xCFCFCF, 0x8C8C8C, 0x444444},
            {"Look2013", 0x8A8F96, 0x5F646B, 0x4A4E54, 0xFFFFFF},
            {"Look2016", 0x4A4A4A, 0x2B2B2B, 0x1E1E1E, 0xFB6E19},
            {"Defaut", 0xFFFFFF, 0xD7DEF7, 0x5C73C9, 0x215DC6},
        };
        for (const auto& e : entetes) {
            ajoute(QStringLiteral("%1_titreO").arg(e.nom), {175, 25}, Entete(e.haut, e.bas, e.bord, e.fleche, true));
            ajoute(QStringLiteral("%1_titreF").arg(e.nom), {175, 25}, Entete(e.haut, e.bas, e.bord, e.fleche, false));
        }
        // Not every heading look has these: 2009, 2016 and Defaut have rows, and 2013 a foot only.
        // Existe tells which names are there.
        ajoute(QStringLiteral("Look2009_fond_module"), {175, 21}, Rangee(0xFBFCFE, 0xB4C6E2));
        ajoute(QStringLiteral("Look2016_fond_module"), {175, 21}, Rangee(0x3C3C3C, 0x262626));
        ajoute(QStringLiteral("Defaut_fond_module"), {175, 21}, Rangee(0xEEF2FF, 0x8C9EDC));
        ajoute(QStringLiteral("Look2009_fond_bas_module"), {175, 7}, Pied(0xFBFCFE, 0xB4C6E2));
        ajoute(QStringLiteral("Look2013_fond_bas_module"), {175, 7}, Pied(0xFAFAFA, 0x9A9EA4));
        ajoute(QStringLiteral("Look2016_fond_bas_module"), {175, 7}, Pied(0x3C3C3C, 0x262626));
        ajoute(QStringLiteral("Defaut_fond_bas_module"), {175, 7}, Pied(0xEEF2FF, 0x8C9EDC));
        ajoute(QStringLiteral("IconeStandard"), {18, 18}, Tableau());
        ajoute(QStringLiteral("ImageINTERNET"), {17, 17}, Globe());
        ajoute(QStringLiteral("ImageINTRANET"), {17, 17}, Reseau());
        ajoute(QStringLiteral("ImageHTML"), {17, 17}, Page());

        // Tool bar: backgrounds, then the hover and pressed frames by look.
        const QSize fond(400, 40);
        ajoute(QStringLiteral("FondMetal"), fond, Bande(0xF4F4F4, 0xB8BCC2, 0x8E9297));
        ajoute(QStringLiteral("FondBleuFonce"), fond, Bande(0x2F5597, 0x142B57, 0x0B1A36));
        ajoute(QStringLiteral("FondBleuClair"), fond, Bande(0xF0F6FF, 0xC4DAF5, 0x8FAFD9));
        struct LookBarre {
            const char* annee;
            unsigned outils_haut, outils_bas, table_haut, table_bas;
        };
        const LookBarre barres[] = {
            {"2009", 0x4F74B3, 0x1F3E75, 0xF7FAFE, 0xD2E0F3},
            {"2010", 0x4B84C6, 0x1C4F8C, 0xF4F8FC, 0xCFDDEE},
            {"2011", 0x5B6B80, 0x2F3A4A, 0xF1F3F6, 0xD3D9E1},
            {"2012", 0x8E9296, 0x5C6064, 0xF8F8F8, 0xDCDCDC},
            {"2013", 0x6B7079, 0x3D4148, 0xFFFFFF, 0xE8E8E8},
            {"2016", 0x3A3A3A, 0x1C1C1C, 0xF5F5F5, 0xDDDDDD},
        };
        for (const auto& b : barres) {
            // Two backgrounds per year: "Look_2009_outils" takes the outils shades with a nearly
            // black bottom line, "Look_2009" the table shades with a grey one.
            ajoute(QStringLiteral("Look_%1_outils").arg(b.annee), fond, Bande(b.outils_haut, b.outils_bas, 0x101010));
            ajoute(QStringLiteral("Look_%1").arg(b.annee), fond, Bande(b.table_haut, b.table_bas, 0xA0A0A0));
            ajoute(QStringLiteral("ImageSelect%1").arg(b.annee), {60, 40}, Cadre(0xFFFFFF, 50, 0xE0E8F5));
            ajoute(QStringLiteral("ImageClic%1").arg(b.annee), {60, 40}, Cadre(0x000000, 60, 0xA0B4D0));
        }
        const struct {
            const char* annee;
            unsigned fond, bord;
        } cadres_table[] = {{"2009", 0xFFE7A8, 0xD9A93A}, {"2012", 0xE4E4E4, 0x9A9A9A}, {"2013", 0xDDE8F5, 0x7FA3D1}, {"2016", 0xFDD8C0, 0xFB6E19}};
        // Only four years have "_table" frames; 2010 and 2011 have none. The pressed frame keeps
        // the hover colours and doubles the opacity of the fill, 220 against 110.
        for (const auto& t : cadres_table) {
            ajoute(QStringLiteral("ImageSelect%1_table").arg(t.annee), {60, 40}, Cadre(t.fond, 110, t.bord));
            ajoute(QStringLiteral("ImageClic%1_table").arg(t.annee), {60, 40}, Cadre(t.fond, 220, t.bord));
        }
        // The frames of the designed bar (before any PutFond).
        ajoute(QStringLiteral("ImageSelect"), {60, 40}, Cadre(0xFFE7A8, 110, 0xD9A93A));
        ajoute(QStringLiteral("ImageClic"), {60, 40}, Cadre(0xFFCF6B, 220, 0xC08A1A));
        ajoute(QStringLiteral("ImageCoche"), {60, 40}, Cadre(0xFFF0C8, 150, 0xE08A00));
        ajoute(QStringLiteral("ImageSsMenu"), {11, 40}, FlecheBas(0x404040));
        ajoute(QStringLiteral("ImageDebord"), {16, 40}, Chevrons(0x404040));
        // A flat grey veil without outline; at an opacity of 190 out of 255 about a quarter of
        // what lies under it still shows.
        ajoute(QStringLiteral("ImageInactif"), {18, 18}, [](QPainter& p, const QRectF& r) { p.fillRect(r, C(0xD8D8D8, 190)); });
        ajoute(QStringLiteral("CroixFermer"), {8, 7}, Croix(0x7A1F1F));

        // Tab pieces, 24 pixels high: edges 4 wide, the middle one stretched. The looks that
        // write every title in black have unselected pieces light enough for it.
        struct LookOnglet {
            const char* suffixe;  // "" for the designed set
            unsigned haut, bas, bord;
        };
        const LookOnglet non_choisis[] = {{"", 0xE9EEF8, 0xC3CFE6, 0x8193BF},
                                          {"2012", 0xEFEFEF, 0xCDCDCD, 0x9A9A9A},
                                          {"2013", 0xE6E6E6, 0xC2C2C2, 0x8A8A8A},
                                          {"2016", 0xDADADA, 0xB4B4B4, 0x7A7A7A}};
        // The empty suffix yields the plain names, such as "imgUnselGauche". The spelling
        // "Millieu" is part of the key and must be matched as it stands.
        for (const auto& o : non_choisis) {
            ajoute(QStringLiteral("imgUnselGauche%1").arg(o.suffixe), {4, 24}, Onglet(Morceau::Gauche, o.haut, o.bas, o.bord));
            ajoute(QStringLiteral("imgUnselMillieu%1").arg(o.suffixe), {1, 24}, Onglet(Morceau::Milieu, o.haut, o.bas, o.bord));
            ajoute(QStringLiteral("imgUnselDroite%1").arg(o.suffixe), {4, 24}, Onglet(Morceau::Droite, o.haut, o.bas, o.bord));
        }
        const LookOnglet choisis[] = {{"2009", 0xFFFFFF, 0xDCE6F5, 0x5F82BE}, {"2010", 0xFFFFFF, 0xD3E2F4, 0x3C73B8},
                                      {"2011", 0xFFFFFF, 0xDDE2EA, 0x3A4E66}, {"2012", 0xFFFFFF, 0xEDEDED, 0x7E8285},
                                      {"2013", 0xFFFFFF, 0xF7F7F7, 0x6B7079}, {"2016", 0xFDA56E, 0xFB6E19, 0xC04F0A}};
        // Keys are case-sensitive: the designed set begins with "img", the sets by year below with
        // "Img". Correcting the case here would make the lookups by the present names fail.
        ajoute(QStringLiteral("imgSelGauche"), {4, 24}, Onglet(Morceau::Gauche, 0xFFFFFF, 0xFFE3B3, 0xE08A00));
        ajoute(QStringLiteral("imgSelMil"), {1, 24}, Onglet(Morceau::Milieu, 0xFFFFFF, 0xFFE3B3, 0xE08A00));
        ajoute(QStringLiteral("imgSelDroite"), {4, 24}, Onglet(Morceau::Droite, 0xFFFFFF, 0xFFE3B3, 0xE08A00));
        for (const auto& o : choisis) {
            ajoute(QStringLiteral("ImgSelGauche%1").arg(o.suffixe), {4, 24}, Onglet(Morceau::Gauche, o.haut, o.bas, o.bord));
            ajoute(QStringLiteral("ImgSelMil%1").arg(o.suffixe), {1, 24}, Onglet(Morceau::Milieu, o.haut, o.bas, o.bord));
            ajoute(QStringLiteral("ImgSelDroite%1").arg(o.suffixe), {4, 24}, Onglet(Morceau::Droite, o.haut, o.bas, o.bord));
        }
        return c;
    }();
    return catalogue;
}

} // namespace

bool Existe(const QString& nom) { return Catalogue().contains(nom); }

// An unknown name gives an invalid size, which isValid() tells apart from a real one.
QSize TailleNaturelle(const QString& nom) {
    const auto it = Catalogue().constFind(nom);
    return it == Catalogue().constEnd() ? QSize() : it->taille;
}

void Dessine(QPainter& p, const QRectF& rect, const QString& nom) {
    const auto it = Catalogue().constFind(nom);
    if (it == Catalogue().constEnd() || rect.isEmpty()) return;
    // The painters change pen, brush, hints and sometimes the clip; the save and restore pair
    // gives the caller's painter back as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    it->peindre(p, rect);
    p.restore();
}

QPixmap Image(const QString& nom, QSize taille) {
    if (!Existe(nom)) return QPixmap();
    // A size with either side zero or negative counts as empty, so 0 by 10 also falls back to the
    // natural size.
    if (taille.isEmpty()) taille = TailleNaturelle(nom);
    QPixmap pixmap(taille);
    // A new pixmap has undefined content; without this fill, the corners and gaps the painters
    // leave bare would show it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    Dessine(p, QRectF(QPointF(0, 0), QSizeF(taille)), nom);
    return pixmap;
}

// A missing file, a failed read and data that is no known image all end in a null pixmap, so
// isNull() is the single test needed. The format is recognised from the bytes, not from the file's
// extension.
QPixmap ChargeFichier(const QString& chemin) {
    if (!Divers::FichierExiste(chemin)) return QPixmap();
    const auto octets = Disque::LitOctets(chemin);
    QPixmap pixmap;
    if (octets) pixmap.loadFromData(*octets);
    return pixmap;
}

QCursor CurseurMain() { return QCursor(Qt::PointingHandCursor); }

} // namespace ImagesControles
