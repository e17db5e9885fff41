/*
 * Builds a two-column window, the local restore on the left and the online one on the right, and
 * sends each button to the code that does the work. The local button hands over to
 * OperationsSauvegarde. The online button first runs the authorisation window, which leaves its
 * result in fields of the application object, then the transfer window, which reads those same
 * fields.
 */
#include "backup/frmRestauration.h"

#include "backup/OperationsSauvegarde.h"
#include "backup/frmRestaureInternet.h"
#include "backup/frmSauveAutorisation.h"
#include "core/modele/ClassApplication.h"
#include "core/EtatApplication.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmRestauration::frmRestauration(QWidget* parent) : QDialog(parent) {
    OperationsSauvegarde::PrepareFenetre(*this, QStringLiteral("Restauration d'une sauvegarde"));
    auto* grille = new QGridLayout(this);
    const auto texte = [&](const QString& t, int ligne, int colonne) {
        OperationsSauvegarde::Texte(*grille, this, t, ligne, colonne);
    };
    texte(QStringLiteral("Le bouton \"Restaurer\" ci-dessous vous demande un fichier de sauvegarde sur votre ordinateur ou "
                         "sur une clé USB."),
          0, 0);
    texte(QStringLiteral("Attention: Cette restauration remplace toutes vos données actuelles par celles contenues dans le "
                         "fichier de sauvegarde."),
          1, 0);
    Restaurer = new QPushButton(QStringLiteral("Restaurer"), this);
    grille->addWidget(Restaurer, 4, 0);
    texte(QStringLiteral("Restauration facile"), 0, 1);
    texte(QStringLiteral("Cliquer simplement sur le bouton ci-dessous"), 1, 1);
    texte(QStringLiteral("Choix des données à restaurer"), 2, 1);
    texte(QStringLiteral("Cette restauration vous permet de restaurer seulement certaines données. Vous pouvez par exemple "
                         "restaurer seulement un document que vous avez accidentellement supprimé"),
          3, 1);
    texte(QStringLiteral("Sécurité de votre sauvegarde"), 4, 1);
    texte(QStringLiteral("En cas de panne de votre disque, de cambriolage ou d'incendie, vos données sont en lieu sûr sur "
                         "nos serveurs sécurisés"),
          5, 1);
    RetaureVellacorde = new QPushButton(QStringLiteral("Restaurer depuis un serveur sécurisé"), this);
    grille->addWidget(RetaureVellacorde, 6, 1);
    resize(Twips::VersPixels(11400), Twips::VersPixels(5400));
    connect(Restaurer, &QPushButton::clicked, this, &frmRestauration::Restaurer_Click);
    connect(RetaureVellacorde, &QPushButton::clicked, this, &frmRestauration::RetaureVellacorde_Click);
}

void frmRestauration::Restaurer_Click() { OperationsSauvegarde::RestaureLocal(this); }

void frmRestauration::RetaureVellacorde_Click() {
    const ClassApplication* a = frmSauveAutorisation::Autorise(this, QStringLiteral("RESTORE"));
    // The authorisation window gives back the application object whatever was answered, so the
    // outcome is read from its fields: unless both dates and the folder are filled, no transfer
    // window opens.
    if (!a || a->Archivage_Date_a_restaurer.isEmpty() || a->Archivage_Date.isEmpty() || a->Archivage_Dossier.isEmpty())
        return;
    frmRestaureInternet restauration(this);
    // Needed before exec although both arguments are ignored: this call gives the Annuler and
    // Quitter buttons their text.
    restauration.Initialisation(G_frmMain().G_AppPath, QString());
    restauration.exec();
    // Closes this window too, whether the transfer ended, failed or was stopped.
    accept();
}

void frmRestauration::Ouvre() {
    frmRestauration f(G_frmMain().Fenetre);
    f.exec();
}
