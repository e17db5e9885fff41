/*
 * Paints a widget onto a device that has no pixels and keeps the result as lists of texts, lines,
 * fills and pictures in device coordinates. PeintureDe renders the widget, and the engine held by
 * the device receives each drawing call, applies the painter's transform and clip, and appends to
 * one shared Peinture. Fills and pictures also note how many texts were recorded before them.
 * FondSous relies on that paint order to tell which ground lies under a text.
 */
#include "tests/support/EcranPeinture.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextItem>
#include <QWidget>
#include <climits>
#include <cmath>

namespace Ecran {
namespace {

// Keeps what is painted that a user reads: texts and pictures; shapes and fills are dropped.
class Enregistreur : public QPaintEngine {
public:
    // Declaring all features keeps QPainter from emulating transforms, clips or gradients, so
    // shapes arrive in logical coordinates and each recording method has to map them itself.
    Enregistreur() : QPaintEngine(QPaintEngine::AllFeatures) {}
    Peinture peinture;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is stored here because pen, brush, font, clip and transform are read from painter()
    // at each drawing call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    // A path counts as its bounding box, so a rounded fill is also taken to cover its corners.
    void drawPath(const QPainterPath& chemin) override { Fond(chemin.boundingRect()); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
        // An open polyline encloses no area and therefore gives no ground.
        if (mode != PolylineMode) Fond(QPolygonF(QList<QPointF>(points, points + n)).boundingRect());
    }
    void drawRects(const QRectF* rects, int n) override {
        for (int i = 0; i < n; ++i) Rectangle(rects[i]);
    }
    void drawRects(const QRect* rects, int n) override {
        for (int i = 0; i < n; ++i) Rectangle(QRectF(rects[i]));
    }
    void drawLines(const QLineF* lignes, int n) override {
        for (int i = 0; i < n; ++i) Trait(lignes[i]);
    }
    void drawLines(const QLine* lignes, int n) override {
        for (int i = 0; i < n; ++i) Trait(QLineF(lignes[i]));
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Image(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Image(r); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { Image(r); }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        QPainter* peintre = painter();
        const QTransform t = peintre->deviceTransform();
        TextePeint texte;
        texte.texte = item.text();
        // The point given is on the baseline: with y 20, ascent 12 and descent 3, the box starts
        // at 8 and is 15 high.
        const QRectF boite(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texte.boite = t.mapRect(boite);
        if (peintre->hasClipping()) {
            texte.coupe = t.mapRect(peintre->clipBoundingRect());
            // A clip that is no rectangle may leave out part of the text: the selected part of
            // an edit box's text is painted again in the selection's colours.
            QPainterPath cadre;
            cadre.addRect(boite);
            texte.montre = t.mapRect(peintre->clipPath().intersected(cadre).boundingRect());
        }
        // Gives the scale even under a quarter turn, where m22 is 0 and m12 carries it. A 12 pixel
        // font under a scale of 2 is recorded as 24.
        const double echelle = std::hypot(t.m12(), t.m22());
        texte.pixels = QFontInfo(item.font()).pixelSize() * echelle;
        texte.encre = peintre->pen().color();
        texte.police = peintre->font();
        if (!texte.texte.trimmed().isEmpty()) peinture.textes << texte;
    }

private:
    void Rectangle(const QRectF& r) {
        Fond(r);
        if (painter()->pen().style() == Qt::NoPen) return;
        const QRectF& c = r;
        for (const QLineF& l : {QLineF(c.topLeft(), c.topRight()), QLineF(c.topRight(), c.bottomRight()),
                                QLineF(c.bottomRight(), c.bottomLeft()), QLineF(c.bottomLeft(), c.topLeft())})
            Trait(l);
    }
    void Trait(const QLineF& l) {
        if (painter()->pen().style() == Qt::NoPen) return;
        QLineF vue = painter()->deviceTransform().map(l);
        if (painter()->hasClipping()) {
            // A line drawn wholly outside its clip shows nothing.
            const QRectF coupe = painter()->deviceTransform().mapRect(painter()->clipBoundingRect()).adjusted(-1, -1, 1, 1);
            // The widening by one matters for horizontal and vertical lines: their box has no
            // height or width, and QRectF finds no intersection with an empty rectangle.
            if (!coupe.contains(vue.p1()) && !coupe.contains(vue.p2()) &&
                !QRectF(vue.p1(), vue.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(coupe))
                return;
        }
        peinture.traits << vue;
    }
    // A fill in one colour is a known ground; a gradient, a pattern or a see-through colour
    // hides the ground below without giving one.
    void Fond(const QRectF& r) {
        const QBrush& pinceau = painter()->brush();
        if (pinceau.style() == Qt::NoBrush) return;
        QRectF boite = painter()->deviceTransform().mapRect(r);
        if (painter()->hasClipping()) boite &= painter()->deviceTransform().mapRect(painter()->clipBoundingRect());
        if (boite.isEmpty()) return;
        const bool uni = pinceau.style() == Qt::SolidPattern && pinceau.color().alpha() == 255;
        // The text count is the index of the next text: a fill painted after two texts stores 2,
        // so it lies under text 2 and later ones, not under 0 or 1.
        peinture.fonds << FondPeint{boite, uni ? pinceau.color() : QColor(), peinture.textes.size()};
    }
    void Image(const QRectF& r) {
        const QRectF boite = painter()->deviceTransform().mapRect(r);
        const QRectF vue = painter()->hasClipping()
                               ? boite & painter()->deviceTransform().mapRect(painter()->clipBoundingRect())
                               : boite;
        if (vue.isEmpty()) return;
        // The visible part and the whole box are appended together, so one index serves both
        // lists.
        peinture.images << vue;
        peinture.images_entieres << boite;
        peinture.fonds << FondPeint{vue, QColor(), peinture.textes.size()};
    }
};

class Surface : public QPaintDevice {
public:
    explicit Surface(QSize taille) : m_taille(taille) {}
    ~Surface() override = default;
    QPaintEngine* paintEngine() const override { return &m_moteur; }
    Peinture& Resultat() { return m_moteur.peinture; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return m_taille.width();
        case PdmHeight: return m_taille.height();
        // At 96 dots per inch, 960 pixels make 254 mm; multiplying first keeps the integer
        // division from losing precision.
        case PdmWidthMM: return m_taille.width() * 254 / 960;
        case PdmHeightMM: return m_taille.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Mutable because paintEngine() is const yet must hand out an engine that records.
    mutable Enregistreur m_moteur;
    QSize m_taille;
};

} // namespace

std::optional<QColor> Peinture::FondSous(qsizetype texte, const QPointF& point) const {
    // Searches from the latest fill back, and the first one covering the point decides. If it has
    // no valid colour the answer is empty, even when a plain fill lies further below.
    for (qsizetype i = fonds.size() - 1; i >= 0; --i)
        if (fonds[i].avant <= texte && fonds[i].boite.contains(point))
            return fonds[i].couleur.isValid() ? std::optional<QColor>(fonds[i].couleur) : std::nullopt;
    return std::nullopt;
}

Peinture PeintureDe(QWidget& widget) {
    Surface surface(widget.size());
    // The empty flags replace Qt's defaults, so child widgets are not painted and the window
    // background is not added.
    widget.render(&surface, QPoint(), QRegion(), {});
    return surface.Resultat();
}

} // namespace Ecran
