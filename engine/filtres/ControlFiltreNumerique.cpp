/*
 * Edits a lower and an upper bound and announces them as they change. A change of text goes to
 * Change, which has Colore record the box's validity as a property and as a background colour;
 * eventFilter reads that property to decide whether the box may lose the focus. Place lays the
 * boxes out in twips and leaves the two gaps in which paintEvent draws the signs. While
 * Initialisation fills the boxes, m_chargement silences these reactions.
 */
#include "engine/filtres/ControlFiltreNumerique.h"

#include "core/Nombres.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// These sizes are in twips; Place and paintEvent convert them to pixels.
constexpr int LargeurDessin = 6000;
constexpr int HauteurDessin = 900;
constexpr int HauteurZone = 300;
constexpr int Marge = 60;
constexpr int LargeurSigne = 240;

bool EstNombre(const QString& texte) {
    bool ok = false;
    Nombres::Lit(texte, &ok);
    return ok;
}

} // namespace

ControlFiltreNumerique::ControlFiltreNumerique(QWidget* parent) : QWidget(parent) {
    ValMin = new QLineEdit(this);
    ValMax = new QLineEdit(this);
    for (QLineEdit* zone : {ValMin, ValMax}) {
        zone->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        zone->setAutoFillBackground(true);
        zone->installEventFilter(this);
        // Sets the "valide" property from the start. Left unset it would read as false, and an
        // untouched empty box would refuse to let the focus go.
        Colore(zone, true);
    }
    LibAttr = new QLabel(this);
    LibAttr->setAlignment(Qt::AlignCenter);
    QFont gras = LibAttr->font();
    gras.setBold(true);
    LibAttr->setFont(gras);
    LibAttr->setAutoFillBackground(true);
    QPalette p = LibAttr->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    LibAttr->setPalette(p);
    Valider = new QPushButton(QStringLiteral("Valider"), this);
    Valider->setToolTip(QStringLiteral("Valider la période choisie"));
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);

    connect(ValMin, &QLineEdit::textChanged, this, [this] { Change(ValMin, ValMax); });
    connect(ValMax, &QLineEdit::textChanged, this, [this] { Change(ValMax, ValMin); });
    connect(Valider, &QPushButton::clicked, this,
            [this] { emit BornesValidees(Nombres::Lit(ValMin->text()), Nombres::Lit(ValMax->text())); });
    connect(Quitter, &QPushButton::clicked, this, [this] { emit SaisieAbandonnee(); });
    resize(Twips::TailleVersPixels(LargeurDessin, HauteurDessin));
    // A hidden widget gets its resize event only when shown, so the first layout is done here.
    Place();
}

void ControlFiltreNumerique::Initialisation(const QString& lib_attr, double val_min, double val_max,
                                            bool fonctionnement_filtre) {
    // setText fires textChanged at once; unmuted, the new lower bound would be announced together
    // with the old upper one.
    m_chargement = true;
    LibAttr->setText(lib_attr);
    ValMin->setText(Nombres::Format(val_min));
    ValMax->setText(Nombres::Format(val_max));
    // Change was muted, so a box left red by earlier typing has to be made valid again here.
    Colore(ValMin, true);
    Colore(ValMax, true);
    Valider->setVisible(!fonctionnement_filtre);
    Quitter->setVisible(!fonctionnement_filtre);
    m_chargement = false;
}

bool ControlFiltreNumerique::EstValide(const QLineEdit* zone) const { return zone->property("valide").toBool(); }

void ControlFiltreNumerique::Change(QLineEdit* zone, QLineEdit* autre) {
    if (m_chargement) return;
    if (!EstNombre(zone->text())) {
        // Listeners hear nothing about a text that is no number, so the last bounds announced stay
        // in force for them.
        Colore(zone, false);
        return;
    }
    Colore(zone, true);
    // Whichever box changed, the signal gives the lower bound first, then the upper.
    if (EstNombre(autre->text()))
        emit BornesModifiees(Nombres::Lit(ValMin->text()), Nombres::Lit(ValMax->text()));
}

void ControlFiltreNumerique::Colore(QLineEdit* zone, bool valide) {
    zone->setProperty("valide", valide);
    QPalette p = zone->palette();
    p.setColor(QPalette::Base, valide ? QColor(255, 255, 255) : QColor(255, 0, 0));
    zone->setPalette(p);
}

// The focus is still moving while FocusOut is handled, so it is taken back through a zero-delay
// timer on the next pass of the event loop. Having the box as the timer's context cancels the call
// if the box is destroyed meanwhile.
bool ControlFiltreNumerique::eventFilter(QObject* objet, QEvent* e) {
    auto* zone = qobject_cast<QLineEdit*>(objet);
    // A box holding no number keeps the focus until it holds one again.
    if (zone && e->type() == QEvent::FocusOut && !m_chargement && !EstValide(zone))
        QTimer::singleShot(0, zone, [zone] { zone->setFocus(); });
    return QWidget::eventFilter(objet, e);
}

void ControlFiltreNumerique::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Place();
}

void ControlFiltreNumerique::Place() {
    const int l = Twips::DePixels(width());
    // For l = 6000: (6000 - 120 - 480) / 4 = 1350 for each box and 2700 for the title, which also
    // takes the remainder of the division.
    const int zone = (l - 2 * Marge - 2 * LargeurSigne) / 4;
    const int lib = l - 2 * Marge - 2 * LargeurSigne - 2 * zone;
    int x = Marge;
    ValMin->setGeometry(Twips::RectVersPixels(x, Marge, zone, HauteurZone));
    x += zone + LargeurSigne;
    LibAttr->setGeometry(Twips::RectVersPixels(x, Marge, lib, HauteurZone));
    x += lib + LargeurSigne;
    ValMax->setGeometry(Twips::RectVersPixels(x, Marge, zone, HauteurZone));
    // Second row, at 60 + 300 + 60 = 420. For l = 6000 Quitter starts at 4940 and Valider at 3880,
    // with one margin between them.
    const int haut_bouton = Marge + HauteurZone + Marge;
    Quitter->setGeometry(Twips::RectVersPixels(l - Marge - 1000, haut_bouton, 1000, HauteurZone));
    Valider->setGeometry(Twips::RectVersPixels(l - 2 * Marge - 2000, haut_bouton, 1000, HauteurZone));
}

void ControlFiltreNumerique::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    // drawRect reaches one pixel past the given size; without the -1 the right and bottom edges
    // would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QPen(QColor(0, 0, 255), 2));
    // "≤" between a bound and the title: a chevron opening to the right over a bar.
    for (const QWidget* avant : {static_cast<const QWidget*>(ValMin), static_cast<const QWidget*>(LibAttr)}) {
        // The sign fills the middle half of the gap: in a gap of 16 pixels it runs from 4 to 12
        // pixels after the box.
        const int x0 = avant->geometry().right() + Twips::VersPixels(LargeurSigne) / 4;
        const int x1 = avant->geometry().right() + Twips::VersPixels(LargeurSigne) * 3 / 4;
        const int haut = avant->geometry().top() + 3, bas = avant->geometry().bottom() - 3;
        // Centres the point between the chevron's arms, the lower one ending 3 above the bar: haut
        // 7 and bas 20 give 12, with the arms ending at 7 and 17.
        const int milieu = (haut + bas) / 2 - 1;
        p.drawLine(x1, haut, x0, milieu);
        p.drawLine(x0, milieu, x1, bas - 3);
        p.drawLine(x0, bas, x1, bas);
    }
}
