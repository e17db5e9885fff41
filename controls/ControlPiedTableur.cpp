/*
 * Draws a row of boxed texts, each found by its key, from a fixed array whose first m_nbZones
 * entries are in use. Adding or changing a text makes PlaceZones lay the row out again in twips;
 * paintEvent then draws the visible zones. m_version goes up at each call of Clear, add_zone or
 * maj_zone, even one that changes nothing.
 */
#include "controls/ControlPiedTableur.h"

#include "core/services/Look.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QPainter>
#include <algorithm>

ControlPiedTableur::ControlPiedTableur(QWidget* parent) : QWidget(parent) {
    resize(Twips::TailleVersPixels(5040, 300));
    for (PartieAffichage& z : m_zones) {
        // Only a starting width, as PlaceZones fits it to the text; the height stays.
        z.Width = 1095;
        z.Height = 255;
    }
}

int ControlPiedTableur::LargeurTexte(const QString& texte) const {
    return Twips::DePixels(QFontMetrics(font()).horizontalAdvance(texte));
}

void ControlPiedTableur::Clear() {
    ++m_version;
    m_nbZones = 0;
    // Keys and texts stay in the hidden zones until add_zone reuses them.
    for (PartieAffichage& z : m_zones) z.Visible = false;
    update();
}

bool ControlPiedTableur::add_zone(const QString& Cle, const QString& texte) {
    ++m_version;
    if (m_nbZones >= NbZones) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Dépassement de capacité: Trop de lignes CALCUL_COLONNE !!"),
                           Plateforme::Boutons::OK);
        return false;
    }
    PartieAffichage& z = m_zones[m_nbZones];
    z.Tag = Cle;
    z.Caption = texte;
    z.Visible = true;
    ++m_nbZones;
    PlaceZones();
    return true;
}

// With a key present twice, only the first zone changes; an unknown key changes no text. Zones in
// use come first in the array, so they are met before a hidden one with the same old key.
void ControlPiedTableur::maj_zone(const QString& Cle, const QString& texte) {
    ++m_version;
    for (PartieAffichage& z : m_zones) {
        if (z.Tag == Cle) {
            z.Caption = texte;
            PlaceZones();
            return;
        }
    }
}

// Texts 800 and 500 twips wide give a zone at 1, 1000 wide, and one at 1031, 700 wide.
void ControlPiedTableur::PlaceZones() {
    int x = 1;
    for (PartieAffichage& z : m_zones) {
        if (!z.Visible) continue;
        z.Width = LargeurTexte(z.Caption) + 200;
        z.Left = x;
        z.Top = 20;
        x += z.Width + 30;
    }
    updateGeometry();
    update();
}

void ControlPiedTableur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondTableur());
    p.fillRect(rect(), fond);
    p.setFont(font());
    for (const PartieAffichage& z : m_zones) {
        if (!z.Visible) continue;
        const QRect r = z.Pixels();
        p.fillRect(r, fond);
        p.setPen(palette().color(QPalette::WindowText));
        // drawRect's outline goes one pixel past the size given, hence the -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // A zone the control's width cuts shows what fits of its text, with an ellipsis.
        const QRect vue = r & rect().adjusted(0, 0, -2, 0);
        const QString texte = vue.width() < r.width() ? fontMetrics().elidedText(z.Caption, Qt::ElideRight, vue.width())
                                                      : z.Caption;
        p.drawText(vue, Qt::AlignCenter | Qt::TextSingleLine, texte);
    }
}

QSize ControlPiedTableur::sizeHint() const {
    int droite = 0;
    for (const PartieAffichage& z : m_zones)
        if (z.Visible) droite = std::max(droite, z.Left + z.Width);
    return QSize(std::max(Twips::VersPixels(droite + 30), minimumSizeHint().width()), minimumSizeHint().height());
}

QSize ControlPiedTableur::minimumSizeHint() const {
    // The font's height counts too, so a large font makes the row taller.
    return QSize(Twips::VersPixels(300), std::max(Twips::VersPixels(300), fontMetrics().height() + 4));
}
