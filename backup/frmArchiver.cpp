/*
 * A modal dialog that asks for a backup folder and the databases to include, then starts the local
 * backup. The constructor builds and wires the widgets and shows the folder kept by the
 * application; the work itself is left to OperationsSauvegarde. Ouvre runs the dialog and hands no
 * result back to its caller.
 */
#include "backup/frmArchiver.h"

#include "backup/OperationsSauvegarde.h"
#include "controls/ControlBouton.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmArchiver::frmArchiver(QWidget* parent) : QDialog(parent) {
    OperationsSauvegarde::PrepareFenetre(*this, QStringLiteral("Sauvegarde"));

    // The dialog is the parent of these widgets and deletes them with itself. Qt's default tab
    // order is the order of creation, so moving these lines changes how the keyboard goes through
    // the window.
    LabTexteL1 = new QLabel(QStringLiteral("Sauvegarde/Exportation"), this);
    LabTexteL2 = new QLabel(QStringLiteral("des données du logiciel (tables et paramètres)"), this);
    LabDossier = new QLabel(QStringLiteral("Dossier de sauvegarde"), this);
    PathDossierArchive = OperationsSauvegarde::BoiteDossier(this);
    Parcourir = new QPushButton(QStringLiteral("Parcourir"), this);
    LabBases = new QLabel(QStringLiteral("Bases de données à sauvegarder"), this);
    ListBases = new QListWidget(this);
    Archiver = new ControlBouton(this);
    Archiver->TypeBouton(QStringLiteral("OK"));
    Archiver->Caption(QStringLiteral("Sauvegarder"));
    Annuler = new ControlBouton(this);
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));
    OperationsSauvegarde::ColoreLibelles({LabTexteL1, LabTexteL2, LabDossier, LabBases}, QStringLiteral("white"));

    auto* grille = new QGridLayout(this);
    grille->addWidget(LabTexteL1, 0, 0, 1, 3);
    grille->addWidget(LabTexteL2, 1, 0, 1, 3);
    grille->addWidget(LabDossier, 2, 0);
    grille->addWidget(PathDossierArchive, 2, 1);
    grille->addWidget(Parcourir, 2, 2);
    grille->addWidget(LabBases, 3, 0, 1, 3);
    grille->addWidget(ListBases, 4, 0, 1, 3);
    grille->addWidget(Archiver, 5, 1);
    grille->addWidget(Annuler, 5, 2);
    resize(Twips::VersPixels(6600), Twips::VersPixels(4500));

    connect(Parcourir, &QPushButton::clicked, this, &frmArchiver::Parcourir_Click);
    connect(Archiver, &ControlBouton::Click, this, &frmArchiver::Archiver_Click);
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);

    OperationsSauvegarde::PrepareListe(*ListBases);
    // With no application loaded, the box keeps the text BoiteDossier gave it.
    if (const auto& a = G_frmMain().G_Application) PathDossierArchive->setText(a->PathDossierArchive);
}

void frmArchiver::Parcourir_Click() { OperationsSauvegarde::Parcourir(this, *PathDossierArchive); }

void frmArchiver::Archiver_Click() {
    const QString dossier = PathDossierArchive->text();
    // The dialog closes only when this call returns true; otherwise it stays open, and the user
    // can change the choices or cancel.
    const bool lancee =
        OperationsSauvegarde::SauvegardeLocale(this, dossier, OperationsSauvegarde::Coches(*ListBases), false,
                                               QStringLiteral("Lancer la sauvegarde ?"), nullptr);
    if (lancee) accept();
}

void frmArchiver::Ouvre() {
    // The dialog can live on the stack because exec returns only once it has been accepted or
    // rejected.
    frmArchiver f(G_frmMain().Fenetre);
    f.exec();
}
