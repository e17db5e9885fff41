/*
 * Shows a list of allowed values as a row of radio buttons and translates between the chosen
 * button and its stored value. The constructor makes a fixed set of hidden buttons once;
 * Initialisation then relabels, places and shows as many as the list needs. A button's place in
 * Options is also its id in the group and its place in m_tags, and PutVal and GetVal rely on that
 * match.
 */
#include "controls/ControlOUINON.h"

#include "controls/EtendueControle.h"

#include "controls/CouleursControles.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

ControlOUINON::ControlOUINON(QWidget* parent) : QWidget(parent), m_groupe(new QButtonGroup(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_groupe->setExclusive(true);
    for (int i = 0; i < NbOptions; ++i) {
        auto* o = new QRadioButton(this);
        o->setObjectName(QStringLiteral("Options%1").arg(i));
        o->hide();
        m_groupe->addButton(o, i);
        Options[static_cast<size_t>(i)] = o;
        // toggled also fires for the button being switched off; passing on only the switch-on
        // gives a single Change per new choice.
        connect(o, &QRadioButton::toggled, this, [this](bool actif) {
            if (actif) emit Change();
        });
    }
}

void ControlOUINON::Initialisation(const QString& liste_val) {
    // "1;0:Oui;Non" gives the tags 1 and 0 under the captions Oui and Non. split returns at least
    // one piece, so morceaux[0] exists even for an empty list.
    const QStringList morceaux = liste_val.split(':');
    const QStringList valeurs = morceaux[0].split(';');
    const QStringList captions = morceaux.size() > 1 ? morceaux[1].split(';') : valeurs;

    // None selected: an exclusive group cannot be emptied otherwise.
    m_groupe->setExclusive(false);
    for (QRadioButton* o : Options) {
        o->blockSignals(true);
        o->setChecked(false);
        o->blockSignals(false);
        o->hide();
    }
    m_groupe->setExclusive(true);
    m_tags.fill(QString());

    double x = 0;
    const QFontMetrics fm(font());
    for (int i = 0; i < captions.size() && i < NbOptions; ++i) {
        QRadioButton* o = Options[static_cast<size_t>(i)];
        o->setText(captions[i]);
        // Never narrower than the style's round box and its caption.
        const int largeur = std::max(Twips::DePixels(fm.horizontalAdvance(captions[i])) + 300,
                                     Twips::DePixels(o->sizeHint().width()));
        m_tags[static_cast<size_t>(i)] = i < valeurs.size() ? valeurs[i] : QString();
        o->setGeometry(Twips::VersPixels(static_cast<int>(x)), 0, Twips::VersPixels(largeur),
                       qMax(height(), o->sizeHint().height()));
        o->show();
        // Next left edge in twips, with a gap of 100: a first button 900 wide puts the second at
        // 1000.
        x = std::round(largeur + x + 100);
    }
    resize(Twips::VersPixels(static_cast<int>(x)), qMax(height(), Options[0]->sizeHint().height()));
    updateGeometry();
}

void ControlOUINON::PutBackColor(int Couleur) {
    const QColor c = Couleurs::VersQColor(Couleur);
    Plateforme::FondUni(this, c);
    for (QRadioButton* o : Options) Plateforme::FondUni(o, c);
}

void ControlOUINON::PutVal(const QString& val) {
    // Hidden buttons have empty tags, so without the isHidden test an empty val could select one.
    // The first match wins.
    for (int i = 0; i < NbOptions; ++i)
        if (!Options[static_cast<size_t>(i)]->isHidden() && m_tags[static_cast<size_t>(i)] == val) {
            Options[static_cast<size_t>(i)]->setChecked(true);
            return;
        }
}

void ControlOUINON::PutAideEnLigne(const QString& val) {
    for (QRadioButton* o : Options) o->setToolTip(val);
}

void ControlOUINON::Verrouillage(bool Etat) {
    for (QRadioButton* o : Options) o->setEnabled(!Etat);
}

QString ControlOUINON::GetVal() const {
    // The group answers -1 when nothing is selected.
    const int id = m_groupe->checkedId();
    return id < 0 ? QString() : m_tags[static_cast<size_t>(id)];
}

QSize ControlOUINON::sizeHint() const { return minimumSizeHint(); }
// Only the options of the last Initialisation show.
QSize ControlOUINON::minimumSizeHint() const { return EtendueControle::Parties(*this); }
