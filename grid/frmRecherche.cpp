/*
 * Lays out a small search window and forwards each request to the grid bound by Initialisation.
 * The constructor places everything in twips, widens the window if the case option's caption needs
 * it, then applies the look's colours. Suivant_Click reads the text and the case option anew at
 * each press, so both can change between two searches.
 */
#include "grid/frmRecherche.h"

#include "core/services/Look.h"
#include "grid/ControlTableur.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

frmRecherche::frmRecherche(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Recherche"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the object, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    LabRechercher = new QLabel(QStringLiteral("Rechercher:"), this);
    LabRechercher->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Rechercher = new QLineEdit(this);
    Suivant = new QPushButton(QStringLiteral("Suivant"), this);
    // Makes Enter in the text box start the search.
    Suivant->setDefault(true);
    Suivant->setAutoDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setAutoDefault(false);
    CheckRespecterCasse = new QCheckBox(QStringLiteral("Respecter les majuscules/minuscules"), this);
    LabRechercher->setGeometry(Twips::RectVersPixels(120, 180, 1000, 285));
    Rechercher->setGeometry(Twips::RectVersPixels(1200, 150, 3000, 315));
    Suivant->setGeometry(Twips::RectVersPixels(4350, 120, 1200, 375));
    Annuler->setGeometry(Twips::RectVersPixels(4350, 600, 1200, 375));
    CheckRespecterCasse->setGeometry(Twips::RectVersPixels(1200, 600, 3000, 315));
    QSize taille = Twips::TailleVersPixels(5700, 1150);
    // The case box takes the width its caption needs in the program's face; the buttons and
    // the window move out by what it then lacks beside them.
    const int besoin = CheckRespecterCasse->sizeHint().width();
    // What the caption lacks, with 8 pixels kept free before the buttons: an option at x 80
    // needing 250 beside a button at 290 lacks 48, so the buttons move by 48 and the window widens
    // by as much. Zero or less moves nothing.
    const int manque = CheckRespecterCasse->x() + besoin + 8 - Suivant->x();
    CheckRespecterCasse->resize(std::max(besoin, CheckRespecterCasse->width()), CheckRespecterCasse->height());
    if (manque > 0) {
        for (QPushButton* b : {Suivant, Annuler}) b->move(b->x() + manque, b->y());
        taille.rwidth() += manque;
    }
    // Comes after the widening, since it locks the final size.
    setFixedSize(taille);
    connect(Suivant, &QPushButton::clicked, this, &frmRecherche::Suivant_Click);
    connect(Annuler, &QPushButton::clicked, this, &frmRecherche::Annuler_Click);
    AppliqueLook();
}

void frmRecherche::AppliqueLook() {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    // The casts give the list a single element type; a label and a check box have none in common
    // that the compiler would deduce.
    for (QWidget* w : {static_cast<QWidget*>(LabRechercher), static_cast<QWidget*>(CheckRespecterCasse)})
        Plateforme::TexteSurFond(w, fond, noir ? Qt::black : Qt::white);
}

void frmRecherche::Initialisation(ControlTableur* control_tableur) { m_tableur = control_tableur; }

void frmRecherche::Suivant_Click() {
    const QString mot = Rechercher->text();
    // An empty text or a grid since destroyed makes the press do nothing, and the window stays
    // open.
    if (mot.isEmpty() || !m_tableur) return;
    m_tableur->RechercherSuivant(mot, false, CheckRespecterCasse->isChecked());
}

void frmRecherche::Annuler_Click() { close(); }
