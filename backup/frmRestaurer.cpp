/*
 * Shows a warning that all data will be overwritten, then leaves the restore itself to
 * OperationsSauvegarde::RestaureLocal, which gets this window as its argument; Annuler closes the
 * window without calling it.
 */
#include "backup/frmRestaurer.h"

#include "backup/OperationsSauvegarde.h"
#include "core/EtatApplication.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmRestaurer::frmRestaurer(QWidget* parent) : QDialog(parent) {
    OperationsSauvegarde::PrepareFenetre(*this, QStringLiteral("Restauration"));

    LabTitre1 = new QLabel(QStringLiteral("Restauration de toutes les données du logiciel (tables et paramètres)"), this);
    LabTitre2 = new QLabel(QStringLiteral("Attention: Toutes les données du logiciel vont être écrasées"), this);
    OperationsSauvegarde::ColoreLibelles({LabTitre1, LabTitre2}, QString());
    Restaurer = new QPushButton(QStringLiteral("Restaurer à partir d'un fichier de sauvegarde"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* colonne = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{LabTitre1, LabTitre2, Restaurer, Annuler}) colonne->addWidget(w);
    resize(Twips::VersPixels(6500), Twips::VersPixels(2150));

    connect(Restaurer, &QPushButton::clicked, this, &frmRestaurer::Restaurer_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRestaurer::Restaurer_Click() { OperationsSauvegarde::RestaureLocal(this); }

// Blocks until the window closes. The window is a local object, so each call builds a new one and
// its controls keep nothing from one opening to the next.
void frmRestaurer::Ouvre() {
    frmRestaurer f(G_frmMain().Fenetre);
    f.exec();
}
