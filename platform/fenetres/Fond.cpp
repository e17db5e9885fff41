/*
 * Colours widgets through their palettes and records, in a dynamic property of the widget itself,
 * which ink and ground pairs are intended. TexteSurFond goes through FondUni and then
 * EncreSurFond, which ends in EncreVoulue, where the pair is stored. EstEncreVoulue builds the
 * same number from its two colours and looks for it in that list.
 */
#include "platform/fenetres/Fond.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>

namespace Plateforme {

namespace {

const char* const Propriete = "encres_voulues";

// An ink and its ground in one number.
qulonglong Paire(const QColor& encre, const QColor& fond) {
    // The ink takes bits 32 to 55 and the ground bits 0 to 23: white on black gives
    // 0xFFFFFF00000000. Alpha is dropped, so colours that differ only by it match.
    return (qulonglong(encre.rgb() & 0xFFFFFFu) << 32) | (fond.rgb() & 0xFFFFFFu);
}

} // namespace

void FondUni(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    // A check box or an option fills its strip with its button role's colour.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) p.setColor(w->backgroundRole(), couleur);
    w->setPalette(p);
    // Without this, Qt leaves a plain child widget's ground to its parent, and the new Window
    // colour would not show.
    w->setAutoFillBackground(true);
}

void TexteSurFond(QWidget* w, const QColor& fond, const QColor& encre) {
    FondUni(w, fond);
    EncreSurFond(w, encre, fond);
}

void EncreSurFond(QWidget* w, const QColor& encre, const QColor& fond) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, encre);
    w->setPalette(p);
    EncreVoulue(w, encre, fond);
}

void EncreVoulue(QWidget* w, const QColor& encre, const QColor& fond) {
    // An invalid colour reads as black in rgb(), and would be noted as if black had been named.
    if (!w || !encre.isValid() || !fond.isValid()) return;
    QVariantList paires = w->property(Propriete).toList();
    const QVariant paire = QVariant::fromValue(Paire(encre, fond));
    if (paires.contains(paire)) return;
    paires << paire;
    w->setProperty(Propriete, paires);
}

void EncreVoulueSurImage(QWidget* w, const QColor& encre, const QImage& image, const QRect& zone) {
    // Clipped because pixel() takes only positions inside the picture. With no overlap the loops
    // make no turn and nothing is noted.
    const QRect r = zone & image.rect();
    QList<QRgb> vues;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (const QRgb c = image.pixel(x, y) | 0xFF000000u; !vues.contains(c)) vues << c;
    for (const QRgb c : vues) EncreVoulue(w, encre, QColor::fromRgb(c));
}

bool EstEncreVoulue(const QWidget* w, const QColor& encre, const QColor& fond) {
    if (!w) return false;
    const QVariant paire = QVariant::fromValue(Paire(encre, fond));
    if (w->property(Propriete).toList().contains(paire)) return true;
    // A scroll area draws its contents in its view port.
    const auto* zone = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return zone && zone->viewport() == w && zone->property(Propriete).toList().contains(paire);
}

} // namespace Plateforme
