#include "core/fenetres/frmImpression.h"

#include "core/EtatApplication.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmImpression::frmImpression(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Impression"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));

    auto* titre = new QLabel(QStringLiteral("Imprimante"), this);
    Imprimante = new QListWidget(this);
    Imprimante->setObjectName(QStringLiteral("Imprimante"));
    Imprimante->setSelectionMode(QAbstractItemView::SingleSelection);
    titre->setBuddy(Imprimante);

    auto* cadre = new QGroupBox(this);
    Portrait = new QRadioButton(QStringLiteral("Portrait"), cadre);
    Paysage = new QRadioButton(QStringLiteral("Paysage"), cadre);
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(Portrait);
    groupe->addButton(Paysage);
    auto* options = new QHBoxLayout(cadre);
    options->addWidget(Portrait);
    options->addWidget(Paysage);

    Imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Imprimer->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Imprimer);
    boutons->addWidget(Annuler);

    auto* mise = new QVBoxLayout(this);
    mise->addWidget(titre);
    mise->addWidget(Imprimante);
    mise->addWidget(cadre);
    mise->addLayout(boutons);
    resize(360, 280);

    connect(Imprimante, &QListWidget::currentRowChanged, this, [this] { ImprimanteChoisie(); });
    connect(Portrait, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) OrientationChoisie();
    });
    connect(Paysage, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) OrientationChoisie();
    });
    connect(Imprimer, &QPushButton::clicked, this, [this] {
        G_frmMain().G_OK_tmp = true;
        accept();
    });
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);

    RemplitListe(ImprimanteCourante::Installees());
}

void frmImpression::RemplitListe(const QStringList& imprimantes) {
    m_majEnCours = true;
    Imprimante->clear();
    Imprimante->addItems(imprimantes);
    const int courante = imprimantes.indexOf(ImprimanteCourante::Nom());
    if (courante >= 0) Imprimante->setCurrentRow(courante);
    m_majEnCours = false;
    AfficheOrientation();
}

void frmImpression::AfficheOrientation() {
    m_majEnCours = true;
    const bool paysage = ImprimanteCourante::Orientation() == QPageLayout::Landscape;
    Paysage->setChecked(paysage);
    Portrait->setChecked(!paysage);
    m_majEnCours = false;
}

void frmImpression::ImprimanteChoisie() {
    if (m_majEnCours) return;
    const QListWidgetItem* choix = Imprimante->currentItem();
    if (!choix) return;
    ImprimanteCourante::Choisit(choix->text());
    AfficheOrientation();
}

void frmImpression::OrientationChoisie() {
    if (m_majEnCours) return;
    ImprimanteCourante::FixeOrientation(Paysage->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
}
