/*
 * Draws a coloured panel behind a centred label. Initialisation takes the caption and colours,
 * reads the current look once and stores the resulting shadow, corner and border choices;
 * paintEvent only applies them. A change of look therefore shows after the next Initialisation,
 * and until the first one the member defaults give a rounded panel with a shadow.
 */
#include "controls/ControlSousTitre.h"

#include "controls/EtendueControle.h"

#include "controls/CouleursControles.h"
#include "core/services/Look.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>

namespace {
// Rounded corners of the panel and its shadow.
constexpr int Rayon = 8;
} // namespace

ControlSousTitre::ControlSousTitre(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(Twips::TailleVersPixels(3345, 465));
    SousTitre = new QLabel(this);
    SousTitre->setObjectName(QStringLiteral("SousTitre"));
    SousTitre->setAlignment(Qt::AlignCenter);
    // Centred in the 3255 by 375 panel: 120 twips are left on both sides, 60 above and below.
    SousTitre->setGeometry(Twips::RectVersPixels(120, 60, 3015, 255));
    QFont gras(QStringLiteral("MS Sans Serif"));
    gras.setPointSizeF(9.75);
    gras.setBold(true);
    SousTitre->setFont(gras);
    // The label paints no ground of its own, so the panel drawn by the parent shows behind the
    // text.
    SousTitre->setAutoFillBackground(false);
}

void ControlSousTitre::Initialisation(const QString& sous_titre, int couleur_fore, int couleur_back) {
    m_fond = Couleurs::VersQColor(couleur_back);
    SousTitre->setText(sous_titre);
    QPalette p = SousTitre->palette();
    p.setColor(QPalette::WindowText, Couleurs::VersQColor(couleur_fore));
    p.setColor(QPalette::Window, m_fond);
    SousTitre->setPalette(p);

    const QString look = Look::LookEnCours();
    const bool plat = look == QLatin1String("2016") || look == QLatin1String("2014") ||
                      look == QLatin1String("2013") || look == QLatin1String("2012");
    m_ombre = !plat;
    m_arrondi = !plat;
    m_bordure = plat ? QColor(153, 153, 153) : QColor(Qt::black);
    update();
}

void ControlSousTitre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_arrondi);
    // One pixel less each way, because an outline is drawn one pixel beyond the rectangle's width
    // and height.
    const QRect panneau = Twips::RectVersPixels(0, 0, 3255, 375).adjusted(0, 0, -1, -1);
    if (m_ombre) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(64, 64, 64));
        // Drawn before the panel, which then covers all but the strip sticking out to the right
        // and below.
        p.drawRoundedRect(panneau.translated(Twips::VersPixels(60), Twips::VersPixels(60)), Rayon, Rayon);
    }
    p.setPen(m_bordure);
    p.setBrush(m_fond);
    if (m_arrondi)
        p.drawRoundedRect(panneau, Rayon, Rayon);
    else
        p.drawRect(panneau);
}

QSize ControlSousTitre::sizeHint() const { return minimumSizeHint(); }
// The panel and its shadow are drawn at their designed size.
QSize ControlSousTitre::minimumSizeHint() const { return EtendueControle::Parties(*this, Twips::TailleVersPixels(3345, 465)); }
