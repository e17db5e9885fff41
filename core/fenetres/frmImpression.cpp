/*
 * Shows the current printer's state in a combo box and two radio buttons, and writes each choice
 * back to ImprimanteCourante the moment it is made. RemplitListe and AfficheOrientation carry the
 * state from the printer to the widgets; ImprimanteChoisie and OrientationChoisie carry it the
 * other way, called by the widgets' signals. The two directions share m_majEnCours, which mutes
 * the signals that filling the widgets sets off. As choices act at once, Annuler does not take
 * back a printer or an orientation already chosen.
 */
#include "core/fenetres/frmImpression.h"

#include "core/EtatApplication.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmImpression::frmImpression(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Impression"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    // Annuler and the title bar's close button leave it false.
    G_frmMain().G_OK_tmp = false;

    LabImp = new QLabel(QStringLiteral("Imprimante"), this);
    LabImp->setObjectName(QStringLiteral("LabImp"));
    Imprimantes = new QComboBox(this);
    Imprimantes->setObjectName(QStringLiteral("Imprimantes"));
    Imprimantes->setEditable(false);
    LabImp->setBuddy(Imprimantes);

    OptionPortrait = new QRadioButton(QStringLiteral("Portrait"), this);
    OptionPortrait->setObjectName(QStringLiteral("OptionPortrait"));
    OptionPaysage = new QRadioButton(QStringLiteral("Paysage"), this);
    OptionPaysage->setObjectName(QStringLiteral("OptionPaysage"));
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(OptionPortrait);
    groupe->addButton(OptionPaysage);
    // The later themes write on the window colour in black, the others in white.
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
    for (QWidget* w : std::initializer_list<QWidget*>{LabImp, OptionPortrait, OptionPaysage})
        Plateforme::TexteSurFond(w, fond, noir ? Qt::black : Qt::white);
    auto* options = new QHBoxLayout;
    options->addWidget(OptionPortrait);
    options->addWidget(OptionPaysage);

    Valider = new QPushButton(QStringLiteral("Imprimer"), this);
    Valider->setObjectName(QStringLiteral("Valider"));
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    Valider->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Valider);
    boutons->addWidget(Annuler);

    auto* mise = new QVBoxLayout(this);
    mise->addWidget(LabImp);
    mise->addWidget(Imprimantes);
    mise->addLayout(options);
    mise->addLayout(boutons);
    // The size hint is read once the layout is filled; the width is raised to 320 if needed and
    // the height stays the layout's own.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));

    connect(Imprimantes, &QComboBox::currentIndexChanged, this, [this] { ImprimanteChoisie(); });
    // A change of orientation toggles both buttons, one off and one on; acting on the one switched
    // on writes it once.
    connect(OptionPortrait, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) OrientationChoisie();
    });
    connect(OptionPaysage, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) OrientationChoisie();
    });
    connect(Valider, &QPushButton::clicked, this, [this] {
        G_frmMain().G_OK_tmp = true;
        accept();
    });
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);

    // The signals are already connected here, so the filling relies on m_majEnCours.
    RemplitListe(ImprimanteCourante::Installees());
}

void frmImpression::RemplitListe(const QStringList& imprimantes) {
    // An empty combo box selects the first item it receives; without the flag that item would be
    // chosen as the current printer.
    m_majEnCours = true;
    Imprimantes->clear();
    Imprimantes->addItems(imprimantes);
    // A current printer missing from the list gives index -1, which leaves nothing selected.
    Imprimantes->setCurrentIndex(imprimantes.indexOf(ImprimanteCourante::Nom()));
    m_majEnCours = false;
    // Called after the flag is lowered, because it raises and lowers the same flag itself.
    AfficheOrientation();
}

void frmImpression::AfficheOrientation() {
    m_majEnCours = true;
    const bool paysage = ImprimanteCourante::Orientation() == QPageLayout::Landscape;
    OptionPaysage->setChecked(paysage);
    OptionPortrait->setChecked(!paysage);
    m_majEnCours = false;
}

void frmImpression::ImprimanteChoisie() {
    if (m_majEnCours) return;
    if (Imprimantes->currentIndex() < 0) return;
    ImprimanteCourante::Choisit(Imprimantes->currentText());
    // The new printer may hold another orientation, so the buttons are read from it again.
    AfficheOrientation();
}

void frmImpression::OrientationChoisie() {
    if (m_majEnCours) return;
    ImprimanteCourante::FixeOrientation(OptionPaysage->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}
