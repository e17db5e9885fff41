/*
 * Supplies the record form's pictures: small icons painted in code and kept in a cache, pictures
 * loaded from files, and the clickable label that copies a window. Image looks in the cache first
 * and paints through Dessine on a miss. QPixmap belongs to the GUI thread and the cache has no
 * lock, so call these functions from that thread.
 */
#include "recordform/ImagesFiche.h"

#include "core/Disque.h"
#include "platform/Twips.h"

#include <QHash>
#include <QLabel>
#include <QPainter>

namespace ImagesFiche {

namespace {

struct Dessin {
    QColor fond;
    QColor trait;
    QString signe;
};

// The half-pixel offset centres the one-pixel border on the pixels, and the size less 1 keeps it
// inside the picture. The sign's font follows the height: 17 gives 12 pixels. hauteur must stay
// above 5, since a font needs a positive pixel size.
QPixmap Dessine(const Dessin& d, int largeur, int hauteur) {
    QPixmap p(largeur, hauteur);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(d.trait);
    g.setBrush(d.fond);
    g.drawRoundedRect(QRectF(0.5, 0.5, largeur - 1, hauteur - 1), 3, 3);
    QFont f = g.font();
    f.setPixelSize(hauteur - 5);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, largeur, hauteur), Qt::AlignCenter, d.signe);
    return p;
}

} // namespace

QPixmap Image(const QString& cle) {
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(cle); it != cache.constEnd()) return *it;
    // Keys are matched with letter case: "NT" is found, "nt" is not.
    static const QHash<QString, Dessin> dessins = {
        {"aide", {QColor(255, 255, 225), Qt::darkBlue, "?"}},
        {"aide2011", {QColor(220, 235, 255), Qt::darkBlue, "?"}},
        {"aide2012", {QColor(0, 114, 198), Qt::white, "?"}},
        {"travail", {QColor(255, 200, 0), Qt::black, "!"}},
        {"new_email", {QColor(255, 255, 255), Qt::darkGray, "@"}},
        {"new_email2012", {QColor(0, 114, 198), Qt::white, "@"}},
        {"archive", {QColor(205, 170, 125), Qt::black, "A"}},
        {"internet", {QColor(90, 160, 230), Qt::white, "e"}},
        {"tel", {QColor(80, 80, 80), Qt::white, "T"}},
        {"carte", {QColor(120, 190, 110), Qt::black, "C"}},
        {"dossier", {QColor(255, 215, 80), QColor(150, 110, 0), QString()}},
        {"NT", {QColor(255, 255, 240), Qt::red, "A"}},
        {"DOC", {QColor(255, 255, 255), Qt::darkBlue, "W"}},
        {"HTML", {QColor(255, 255, 255), QColor(200, 90, 0), "<>"}},
        {"DESC_GRAPH", {QColor(255, 255, 255), Qt::darkGreen, "G"}},
        {"copie", {QColor(235, 235, 235), Qt::black, "C"}},
    };
    // An unknown key gives a white box with a black border and no sign. It is cached like the
    // others, so the caller gets a drawn picture and not a null one.
    const Dessin d = dessins.value(cle, Dessin{Qt::white, Qt::black, QString()});
    const QPixmap p = Dessine(d, 16, cle == QLatin1String("DESC_GRAPH") ? 16 : 17);
    cache.insert(cle, p);
    return p;
}

// Nothing is cached here: each call reads the file again. The image format is recognised from the
// bytes, not from the file's extension.
QPixmap Fichier(const QString& chemin) {
    QPixmap p;
    if (const auto octets = Disque::LitOctets(chemin)) p.loadFromData(*octets);
    return p;
}

// The parent owns the label and deletes it. A QLabel has no click signal, so filtre must catch the
// mouse events itself; it is not owned here. If the parent is already on screen, the caller must
// show the label.
QLabel* CopieFenetre(QWidget* parent, QObject* filtre, int left, int top, int width, int height) {
    auto* l = new QLabel(parent);
    l->setGeometry(Twips::RectVersPixels(left, top, width, height));
    l->setCursor(Qt::PointingHandCursor);
    l->setPixmap(Image(QStringLiteral("copie")));
    l->setToolTip(QStringLiteral("Copier cette fenêtre dans le presse-papier de Windows (pour \"coller\" dans un "
                                 "autre logiciel)"));
    l->installEventFilter(filtre);
    return l;
}

} // namespace ImagesFiche
