/*
 * Paints the key pictures with QPainter and keeps each finished one in memory for the next
 * request. Image takes a key, checks it against the list in Cles, cuts the state suffix off, lets
 * Description turn the rest into a label, colour and size, and has Dessine paint that. Decor
 * stands apart: it paints frame and tool pictures by name at a requested size, anew at each call.
 * Survol holds no pictures, only the name of the hovered key, and asks for changes through its
 * callback. Since QPixmap is used, a QGuiApplication must exist before Image or Decor is called.
 */
#include "tools/abaquine/Clavier.h"

#include "tools/abaquine/Bande.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <optional>

namespace Abaquine {

namespace ImagesBoutons {

namespace {

enum class Etat { Normal, Appuye, Survole };

// Side length of the square picture in taille; everything Dessine lays out (frame, corner radius,
// font) is derived from it, so 30 and 18 pixel keys share one drawing path.
struct Touche {
    QString libelle;
    QColor couleur;
    int taille = 30;  // pixels
};

// What each base name shows; empty when unknown.
std::optional<Touche> Description(const QString& base) {
    const QColor gris(232, 232, 236), orange(244, 200, 140), vert(168, 216, 160), rouge(232, 144, 144),
        bleu(168, 200, 240);
    // Exactly one digit may follow "ch": "ch7" gives the label "7", while "ch12" has size 4 and
    // falls through to the tests below.
    if (base.size() == 3 && base.startsWith(QLatin1String("ch")) && base[2].isDigit())
        return Touche{QString(base[2]), gris};
    if (base == QLatin1String("op0")) return Touche{QStringLiteral("+"), orange};
    // The minus, times and divide signs are given as Unicode code points, not as the ASCII "-",
    // "x" and "/".
    if (base == QLatin1String("op1")) return Touche{QString(QChar(0x2212)), orange};
    if (base == QLatin1String("op2")) return Touche{QString(QChar(0x00D7)), orange};
    if (base == QLatin1String("op3")) return Touche{QString(QChar(0x00F7)), orange};
    if (base == QLatin1String("egale")) return Touche{QStringLiteral("="), vert};
    // The separator is read when this key is painted; Image then keeps that picture for the rest
    // of the run.
    if (base == QLatin1String("point")) return Touche{SeparateurDecimal(), gris};
    if (base == QLatin1String("c")) return Touche{QStringLiteral("C"), rouge};
    if (base == QLatin1String("aide")) return Touche{QStringLiteral("?"), bleu};
    if (base == QLatin1String("monnaie0")) return Touche{QString::fromUtf8("F→€"), bleu};
    if (base == QLatin1String("monnaie1")) return Touche{QString::fromUtf8("€→F"), bleu};
    if (base == QLatin1String("quitter")) return Touche{QString(QChar(0x00D7)), rouge, 18};
    if (base == QLatin1String("iconifier")) return Touche{QStringLiteral("_"), gris, 18};
    // The flags have no label, and their grey is not used: Dessine hands them to DessineDrapeau
    // before it reaches the gradient and the text. Only the size 18 counts.
    if (base == QLatin1String("francais") || base == QLatin1String("anglais")) return Touche{QString(), gris, 18};
    return std::nullopt;
}

// Fills r with a flag; a base other than "francais" gets the crossed one, so the caller must have
// checked the name first.
void DessineDrapeau(QPainter& p, const QString& base, const QRect& r) {
    if (base == QLatin1String("francais")) {
        const int tiers = r.width() / 3;
        p.fillRect(QRect(r.left(), r.top(), tiers, r.height()), QColor(0, 35, 149));
        // The middle band takes what the integer division leaves over, so the three bands cover
        // the full width. A width of 17 gives 5, 7 and 5.
        p.fillRect(QRect(r.left() + tiers, r.top(), r.width() - 2 * tiers, r.height()), Qt::white);
        // QRect::right() is left + width - 1, hence the + 1. With left 1 and width 15, right() is
        // 15 and the band starts at 11, just after the other two.
        p.fillRect(QRect(r.right() - tiers + 1, r.top(), tiers, r.height()), QColor(237, 41, 57));
        return;
    }
    // Painting order matters here: each later stroke covers the earlier ones. The narrow red
    // diagonals go over the wide white ones, then the white cross hides the diagonals at the
    // centre, and the red cross goes on last.
    p.fillRect(r, QColor(1, 33, 105));
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    p.setPen(QPen(QColor(200, 16, 46), 1));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    // 5 pixels of white under 3 of red leave a white edge of one pixel on both sides. With the
    // centre at 8, white covers 6 to 10 and red 7 to 9.
    p.fillRect(QRect(r.center().x() - 2, r.top(), 5, r.height()), Qt::white);
    p.fillRect(QRect(r.left(), r.center().y() - 2, r.width(), 5), Qt::white);
    p.fillRect(QRect(r.center().x() - 1, r.top(), 3, r.height()), QColor(200, 16, 46));
    p.fillRect(QRect(r.left(), r.center().y() - 1, r.width(), 3), QColor(200, 16, 46));
}

QPixmap Dessine(const QString& base, const Touche& t, Etat etat) {
    QPixmap image(t.taille, t.taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts a one-pixel outline on the middle of the border pixels, so
    // antialiasing does not smear it over two. A 30 pixel key gets a frame from 0.5 to 29.5.
    const QRectF cadre(0.5, 0.5, t.taille - 1.0, t.taille - 1.0);
    // A pressed key has its flag or label moved one pixel right and down.
    const int decalage = etat == Etat::Appuye ? 1 : 0;
    if (base == QLatin1String("francais") || base == QLatin1String("anglais")) {
        // For an 18 pixel picture this is 15 by 11 pixels from (1, 3); the pressed shift moves it
        // to (2, 4), still inside the picture.
        QRect r(1 + decalage, 3 + decalage, t.taille - 3, t.taille - 7);
        DessineDrapeau(p, base, r);
        p.setPen(QPen(etat == Etat::Appuye ? Qt::white : QColor(60, 60, 60), 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return image;
    }
    QColor haut = t.couleur.lighter(115), bas = t.couleur.darker(120);
    // Light at the top looks raised; swapping the two ends makes the key look pushed in.
    if (etat == Etat::Appuye) std::swap(haut, bas);
    if (etat == Etat::Survole) {
        haut = haut.lighter(112);
        bas = bas.lighter(112);
    }
    QLinearGradient degrade(0, 0, 0, t.taille);
    degrade.setColorAt(0, haut);
    degrade.setColorAt(1, bas);
    QPainterPath forme;
    forme.addRoundedRect(cadre, t.taille / 6.0, t.taille / 6.0);
    p.fillPath(forme, degrade);
    p.setPen(QPen(etat == Etat::Survole ? QColor(255, 255, 255) : QColor(70, 70, 80), etat == Etat::Survole ? 2 : 1));
    p.drawPath(forme);
    QFont police(QStringLiteral("Sans Serif"));
    police.setBold(true);
    // Longer labels need a smaller font to fit: on a 30 pixel key "F→€" is drawn at 10 pixels and
    // "7" at 15.
    police.setPixelSize(t.libelle.size() > 1 ? t.taille / 3 : t.taille / 2);
    p.setFont(police);
    p.setPen(QColor(30, 30, 40));
    p.drawText(QRectF(decalage, decalage, t.taille, t.taille), Qt::AlignCenter, t.libelle);
    return image;
}

} // namespace

// Built once, on the first call; the returned reference stays valid until the program ends. Image
// refuses what is not in this list, so a new key needs an entry here as well as in Description.
const QStringList& Cles() {
    static const QStringList cles = [] {
        QStringList l;
        const QString suites[] = {QString(), QStringLiteral("_on"), QStringLiteral("_over")};
        // The name is the outer loop and the state the inner one, so the order runs "ch0",
        // "ch0_on", "ch0_over", "ch1" and so on.
        for (int d = 0; d <= 9; ++d)
            for (const QString& s : suites) l << QStringLiteral("ch") + QString::number(d) + s;
        for (int k = 0; k <= 3; ++k)
            for (const QString& s : suites) l << QStringLiteral("op") + QString::number(k) + s;
        for (const char* base : {"egale", "point", "c", "aide", "quitter"})
            for (const QString& s : suites) l << QLatin1String(base) + s;
        // Written out by hand because these do not follow the pattern: the flags and "iconifier"
        // have no "_over" picture, and the two "monnaie" keys list their states in different
        // orders.
        l << QStringLiteral("francais") << QStringLiteral("francais_on") << QStringLiteral("anglais")
          << QStringLiteral("anglais_on") << QStringLiteral("iconifier") << QStringLiteral("iconifier_on")
          << QStringLiteral("monnaie0") << QStringLiteral("monnaie0_over") << QStringLiteral("monnaie0_on")
          << QStringLiteral("monnaie1_on") << QStringLiteral("monnaie1") << QStringLiteral("monnaie1_over");
        return l;
    }();
    return cles;
}

QPixmap Image(const QString& cle) {
    static QHash<QString, QPixmap> cache;
    if (const auto it = cache.constFind(cle); it != cache.constEnd()) return *it;
    // Tested on the whole key, before the suffix is cut. "francais_over" would otherwise become
    // "francais" and get a picture although the list does not hold it.
    if (!Cles().contains(cle)) return {};
    QString base = cle;
    Etat etat = Etat::Normal;
    // "ch7_on" becomes "ch7" with Appuye, "ch7_over" becomes "ch7" with Survole; a key with
    // neither suffix stays Normal.
    if (base.endsWith(QLatin1String("_on"))) {
        base.chop(3);
        etat = Etat::Appuye;
    } else if (base.endsWith(QLatin1String("_over"))) {
        base.chop(5);
        etat = Etat::Survole;
    }
    const auto touche = Description(base);
    // Description knows each base name now in Cles, so this guards against a name added to the
    // list alone.
    if (!touche) return {};
    const QPixmap image = Dessine(base, *touche, etat);
    cache.insert(cle, image);
    return image;
}

QPixmap Decor(const QString& nom, QSize taille) {
    // A QPainter cannot paint on a pixmap without area, so an empty size ends here with a null
    // picture.
    if (taille.width() <= 0 || taille.height() <= 0) return {};
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r(QPoint(0, 0), taille);
    if (nom == QLatin1String("bord_haut") || nom == QLatin1String("bord_bas")) {
        QLinearGradient g(0, 0, 0, taille.height());
        g.setColorAt(0, QColor(70, 90, 170));
        g.setColorAt(1, QColor(20, 30, 90));
        p.fillRect(r, g);
    } else if (nom == QLatin1String("clavier")) {
        QLinearGradient g(0, 0, 0, taille.height());
        g.setColorAt(0, QColor(150, 150, 160));
        g.setColorAt(1, QColor(100, 100, 112));
        p.fillRect(r, g);
    } else if (nom == QLatin1String("fond_options") || nom == QLatin1String("fond_about")) {
        QLinearGradient g(0, 0, 0, taille.height());
        g.setColorAt(0, QColor(40, 50, 110));
        g.setColorAt(1, QColor(10, 10, 40));
        p.fillRect(r, g);
        p.setPen(QPen(QColor(120, 130, 200), 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else if (nom == QLatin1String("site")) {
        p.fillRect(r, QColor(20, 30, 90));
        p.setPen(QPen(QColor(255, 128, 0), 2));
        const QRectF globe = QRectF(r).adjusted(4, 4, -4, -4);
        p.drawEllipse(globe);
        p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
        // A quarter of the width is taken off each side, leaving an ellipse half as wide that
        // reads as a meridian: a globe 32 pixels wide gets one of 16.
        p.drawEllipse(globe.adjusted(globe.width() / 4, 0, -globe.width() / 4, 0));
    } else if (nom == QLatin1String("imprimer")) {
        p.fillRect(r, Qt::black);
        p.setPen(QPen(QColor(220, 220, 220), 1));
        p.setBrush(QColor(200, 200, 200));
        // Positions are fractions of the size, so the icon scales. The body comes first, and the
        // two white sheets then overlap its top and bottom edges.
        p.drawRect(QRectF(r.width() * 0.15, r.height() * 0.35, r.width() * 0.7, r.height() * 0.4));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.width() * 0.3, r.height() * 0.1, r.width() * 0.4, r.height() * 0.3));
        p.drawRect(QRectF(r.width() * 0.3, r.height() * 0.6, r.width() * 0.4, r.height() * 0.3));
    } else if (nom == QLatin1String("ouvrir")) {
        p.fillRect(r, Qt::black);
        p.setPen(QPen(QColor(230, 190, 90), 1));
        p.setBrush(QColor(240, 200, 100));
        QPolygonF dossier;
        dossier << QPointF(r.width() * 0.15, r.height() * 0.25) << QPointF(r.width() * 0.4, r.height() * 0.25)
                << QPointF(r.width() * 0.5, r.height() * 0.35) << QPointF(r.width() * 0.85, r.height() * 0.35)
                << QPointF(r.width() * 0.85, r.height() * 0.85) << QPointF(r.width() * 0.15, r.height() * 0.85);
        p.drawPolygon(dossier);
    } else if (nom == QLatin1String("enregistrer")) {
        p.fillRect(r, Qt::black);
        p.setPen(QPen(QColor(150, 170, 230), 1));
        p.setBrush(QColor(90, 120, 210));
        const QRectF disque(r.width() * 0.2, r.height() * 0.1, r.width() * 0.6, r.height() * 0.8);
        p.drawRect(disque);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(disque.left() + disque.width() * 0.2, disque.top(), disque.width() * 0.6,
                          disque.height() * 0.35));
    } else {
        return {};
    }
    return image;
}

} // namespace ImagesBoutons

// Moving from "ch1" to "ch2" calls the callback twice: ("ch1", "ch1"), then ("ch2", "ch2_over").
// Repeated moves over the same key do nothing. While a button or modifier is held, the current
// hover is left as it is, not removed.
void Survol::Deplace(const QString& base, bool boutonsOuTouches) {
    if (boutonsOuTouches || base == m_survolee) return;
    RestaureImage();
    m_montre(base, base + QStringLiteral("_over"));
    m_survolee = base;
}

void Survol::RestaureImage() {
    if (m_survolee.isEmpty()) return;
    // The name is copied because the member is emptied before the callback runs; code called from
    // there already sees no key as hovered.
    const QString base = m_survolee;
    m_survolee.clear();
    m_montre(base, base);
}

} // namespace Abaquine
