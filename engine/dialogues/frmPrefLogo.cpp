/*
 * Shows one logo and edits its print size, working out the free side from the picture's
 * height-to-width ratio. Initialisation must run before the dialog is shown: it loads the picture
 * and turns the stored pixel sizes into centimetres. After that a typed size, a change of option
 * or a Resize signal from the picture control leads to CalculeAutreDimension, which writes the
 * side that is not fixed. Valider_Click turns both texts back into pixels, stores them in the
 * global application object and saves the preferences.
 */
#include "engine/dialogues/frmPrefLogo.h"

#include "controls/ControlBouton.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/ZoneLogo.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Print sizes are pixels at 37.8 a centimetre.
constexpr double PixelsParCm = 37.8;

bool EstNombre(const QString& texte) { return Nombres::EstNumerique(texte); }

// Both roles are set because entry fields paint with Base and plain widgets with Window. A label
// paints no background of its own unless auto fill is on.
void Fond(QWidget* w, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, couleur);
    pal.setColor(QPalette::Base, couleur);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QLabel* Texte(const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    Fond(l, Qt::white);
    return l;
}

// A size in centimetres from its box: clamped, in pixels, halves to the even neighbour;
// 0 for a text that is no number.
int Pixels(const QString& texte, double maximum) {
    bool ok = false;
    double cm = Nombres::Lit(texte, &ok);
    if (!ok) return 0;
    cm = std::clamp(cm, 0.0, maximum);
    // Clamping comes first, so 25 typed with a maximum of 20 gives 20 * 37.8 = 756. A size of 3.2
    // gives 120.96, stored as 121.
    return static_cast<int>(std::nearbyint(cm * PixelsParCm));
}

} // namespace

frmPrefLogo::frmPrefLogo(ControlBD& bd, QWidget* parent) : QDialog(parent), m_bd(bd) {
    setWindowTitle(QStringLiteral("Logo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Texte(QStringLiteral("Choisir le fichier contenant votre logo en cliquant sur le dossier jaune"), this));
    ControlPhoto = ZoneLogo::Cree(this);
    const QSize zone = Twips::TailleVersPixels(3975, 3975);
    ControlPhoto->setMinimumSize(zone.width(), zone.height() + 30);
    colonne->addWidget(ControlPhoto, 0, Qt::AlignHCenter);
    colonne->addWidget(Texte(QStringLiteral("Vous pouvez modifier ci-dessous les dimensions d'impression du logo"), this));

    // The option and the text box are passed as references to the member pointers, so each call
    // builds a row and also sets two members of the dialog.
    const auto ligne = [&](QRadioButton*& option, const QString& libelle, const QString& note, QLineEdit*& zone_texte,
                           const QString& dimension) {
        option = new QRadioButton(libelle, this);
        colonne->addWidget(option);
        auto* note_label = new QLabel(note, this);
        colonne->addWidget(note_label);
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(new QLabel(dimension, this));
        zone_texte = new QLineEdit(this);
        zone_texte->setAlignment(Qt::AlignRight);
        // Sends the box's events through eventFilter first, which handles the decimal key and the
        // loss of focus.
        zone_texte->installEventFilter(this);
        rangee->addWidget(zone_texte);
        rangee->addWidget(new QLabel(QStringLiteral("cm"), this));
        rangee->addStretch();
        colonne->addLayout(rangee);
    };
    ligne(OptionFixerL, QStringLiteral("Fixer la largeur du logo"),
          QStringLiteral("(la hauteur est automatiquement calculée)"), LargLogo, QStringLiteral("Largeur"));
    ligne(OptionFixerH, QStringLiteral("Fixer la hauteur du logo"),
          QStringLiteral("(la largeur est automatiquement calculée)"), HautLogo, QStringLiteral("Hauteur"));
    // setChecked emits no clicked signal, so ChoixOption does not run here and the height box has
    // to be disabled by hand to match.
    OptionFixerL->setChecked(true);
    HautLogo->setEnabled(false);

    Valider = new ControlBouton(this);
    Valider->setFixedSize(Twips::TailleVersPixels(1335, 375));
    colonne->addWidget(Valider, 0, Qt::AlignRight);
    // The layout holds the dialog at its size hint, so it follows its contents and the user cannot
    // resize it.
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    connect(ControlPhoto, &ZoneLogo::Resize, this, &frmPrefLogo::CalculeAutreDimension);
    connect(OptionFixerL, &QRadioButton::clicked, this, &frmPrefLogo::ChoixOption);
    connect(OptionFixerH, &QRadioButton::clicked, this, &frmPrefLogo::ChoixOption);
    connect(LargLogo, &QLineEdit::textChanged, this, [this] { Change(LargLogo); });
    connect(HautLogo, &QLineEdit::textChanged, this, [this] { Change(HautLogo); });
    connect(Valider, &ControlBouton::Click, this, &frmPrefLogo::Valider_Click);
}

void frmPrefLogo::Initialisation(const QString& path_logo, long no_logo) {
    // Keeps Change from reacting to each setText below; the single recalculation at the end does
    // the work once both boxes are filled.
    m_chargement = true;
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondPanneau());
    Fond(this, fond);
    Fond(OptionFixerL, fond);
    Fond(OptionFixerH, fond);
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    m_no_logo = no_logo;

    const QString params = G_frmMain().G_AppPath + QStringLiteral("\\Params");
    if (!Divers::DossierExiste(params)) Disque::CreeDossier(params);
    const QSize zone = Twips::TailleVersPixels(3975, 3975);
    ControlPhoto->Initialisation(QStringLiteral("Params\\") + path_logo, zone.width(), zone.height());

    const auto& appli = G_frmMain().G_Application;
    // With no application object both sizes start at 0.
    const int largeur = appli ? appli->GetLargLogo(int(no_logo)) : 0;
    const int hauteur = appli ? appli->GetHautLogo(int(no_logo)) : 0;
    // Stored pixels become centimetres with one decimal: 189 / 37.8 gives 5.
    LargLogo->setText(Nombres::Format(largeur / PixelsParCm, QStringLiteral("0.0")));
    HautLogo->setText(Nombres::Format(hauteur / PixelsParCm, QStringLiteral("0.0")));
    // The stored size of the free side is replaced here by the one that follows from the picture.
    CalculeAutreDimension();
    m_chargement = false;
}

void frmPrefLogo::CalculeAutreDimension() {
    const double r = ControlPhoto->GetRapportHL();
    const bool largeur_fixee = OptionFixerL->isChecked();
    // The negated test also catches a NaN ratio, and it keeps zero away from the division by r
    // below.
    if (!(r > 0)) {
        (largeur_fixee ? HautLogo : LargLogo)->setText(QStringLiteral("0"));
        return;
    }
    // With a ratio of 0.5, a fixed width of 4 gives a height of 2, and a fixed height of 2 gives a
    // width of 4. A text that cannot be read as a number leaves the other side as it was.
    if (largeur_fixee) {
        bool ok = false;
        const double v = Nombres::Lit(LargLogo->text(), &ok);
        if (ok) HautLogo->setText(Nombres::Format(r * v, QStringLiteral("0.0")));
    } else {
        bool ok = false;
        const double v = Nombres::Lit(HautLogo->text(), &ok);
        if (ok) LargLogo->setText(Nombres::Format(v / r, QStringLiteral("0.0")));
    }
}

void frmPrefLogo::ChoixOption() {
    const bool largeur_fixee = OptionFixerL->isChecked();
    LargLogo->setEnabled(largeur_fixee);
    HautLogo->setEnabled(!largeur_fixee);
    // The recalculation starts from the rounded text, so switching can shift a size: at a ratio of
    // 0.33 a width of 1 gives a height of 0.3, and fixing that height gives a width of 0.9.
    CalculeAutreDimension();
}

// Writing the other box brings that box through here as well. The chain ends because the second
// pass writes the same text, and textChanged is not emitted for an unchanged text.
void frmPrefLogo::Change(QLineEdit* zone) {
    if (m_chargement) return;
    QPalette pal = zone->palette();
    const bool faux = !zone->text().isEmpty() && !EstNombre(zone->text());
    pal.setColor(QPalette::Base, faux ? QColor(255, 0, 0) : QColor(255, 255, 255));
    zone->setPalette(pal);
    if (!faux) CalculeAutreDimension();
}

bool frmPrefLogo::eventFilter(QObject* objet, QEvent* evenement) {
    auto* zone = qobject_cast<QLineEdit*>(objet);
    if (zone && (zone == LargLogo || zone == HautLogo)) {
        if (evenement->type() == QEvent::KeyPress) {
            auto* touche = static_cast<QKeyEvent*>(evenement);
            // Formatting 0 reveals the decimal separator in force. Where it is a comma, a typed
            // point is entered as a comma and the key goes no further.
            if (touche->text() == QLatin1String(".") &&
                Nombres::Format(0, QStringLiteral("0.0")) == QLatin1String("0,0")) {
                zone->insert(QStringLiteral(","));
                return true;
            }
        } else if (evenement->type() == QEvent::FocusOut && isVisible()) {
            // Focus is already leaving during this event, so it is taken back by a zero timer once
            // the event is over. The box is the timer's context, so nothing runs if it is
            // destroyed first.
            if (!zone->text().isEmpty() && !EstNombre(zone->text())) {
                QPalette pal = zone->palette();
                pal.setColor(QPalette::Base, QColor(255, 0, 0));
                zone->setPalette(pal);
                // The user may not leave a size that is no number.
                QTimer::singleShot(0, zone, [zone] { zone->setFocus(Qt::OtherFocusReason); });
            }
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void frmPrefLogo::Valider_Click() {
    if (const auto& appli = G_frmMain().G_Application) {
        // The limits of 20 and 30 cm cap the stored values at 756 and 1134 pixels. Logo numbers
        // are passed on as Initialisation received them.
        appli->PutLargLogo(int(m_no_logo), Pixels(LargLogo->text(), 20));
        appli->PutHautLogo(int(m_no_logo), Pixels(HautLogo->text(), 30));
        m_bd.SavePreferences(*appli);
    }
    accept();
}
