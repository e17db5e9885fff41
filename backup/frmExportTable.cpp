#include "backup/frmExportTable.h"

#include "backup/Courrier.h"
#include "backup/frmCompteMessagerie.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/EchangeCab.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmExportTable::frmExportTable(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Exportation"));
    NomTableExport = new QLabel(this);
    NomTableExport->setFrameShape(QFrame::Box);
    auto* type = new QGroupBox(QStringLiteral("Type d'export"), this);
    ExportComplet = new QRadioButton(QStringLiteral("COMPLET"), type);
    ExportPartiel = new QRadioButton(QStringLiteral("PARTIEL"), type);
    ExportPartiel->setChecked(true);
    auto* t = new QVBoxLayout(type);
    t->addWidget(ExportComplet);
    t->addWidget(new QLabel(QStringLiteral("Avec les documents associés; (Pour déplacer une base de données d'un site à un autre)."), type));
    t->addWidget(ExportPartiel);
    t->addWidget(new QLabel(QStringLiteral("Sans les documents associés."), type));
    auto* dest = new QGroupBox(QStringLiteral("Destinataire"), this);
    DestFichier = new QRadioButton(QStringLiteral("UN FICHIER"), dest);
    DestFichier->setChecked(true);
    DestInternet = new QRadioButton(QStringLiteral("INTERNET (Adresse du serveur Internet)"), dest);
    AdresseExportInternet = new QLineEdit(dest);
    auto* d = new QVBoxLayout(dest);
    d->addWidget(DestFichier);
    d->addWidget(DestInternet);
    d->addWidget(AdresseExportInternet);
    Compte = new QPushButton(QStringLiteral("Compte de messagerie..."), dest);
    d->addWidget(Compte);
    connect(Compte, &QPushButton::clicked, this, [this] { frmCompteMessagerie::Ouvre(this); });
    Valider = new QPushButton(QStringLiteral("EXPORT"), this);
    Valider->setDefault(true);
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);
    auto* colonne = new QVBoxLayout(this);
    auto* entete = new QHBoxLayout;
    entete->addWidget(new QLabel(QStringLiteral("Exportation de la table"), this));
    entete->addWidget(NomTableExport, 1);
    colonne->addLayout(entete);
    colonne->addWidget(type);
    colonne->addWidget(dest);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Valider);
    boutons->addWidget(Quitter);
    colonne->addLayout(boutons);
    connect(Valider, &QPushButton::clicked, this, &frmExportTable::Valider_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::hide);
}

void frmExportTable::Initialisation() {
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);
    const EtatApplication& etat = G_frmMain();
    const ::ControlTableur* grille = etat.ControlTableur;
    NomTableExport->setText(grille && grille->G_Table ? grille->G_Table->Libelle : QString());
    const QString adresses = etat.G_Application ? etat.G_Application->AdresseExportInternet : QString();
    AdresseExportInternet->setText(adresses);
    if (!adresses.isEmpty()) DestInternet->setChecked(true);
    AdresseExportInternet->setEnabled(mot_de_passe::IsSuperUtilisateur(MultiUser::G_Utilisateur));
}

void frmExportTable::Valider_Click() {
    const EtatApplication& etat = G_frmMain();
    ::ControlTableur* grille = etat.ControlTableur;
    if (!grille || !grille->G_Table || !etat.G_Application) return;
    const bool internet = DestInternet->isChecked();
    if (internet && AdresseExportInternet->text().isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Vous devez entrer l'adresse du serveur Internet !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    ClassApplication& appli = *etat.G_Application;
    if (AdresseExportInternet->text() != appli.AdresseExportInternet) {
        appli.AdresseExportInternet = AdresseExportInternet->text();
        if (etat.ControlBD) etat.ControlBD->SaveParamAppli(appli);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString cab = etat.G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\EXPORT.cab");
    // An older cabinet is never mailed in place of the one this export did not write.
    if (internet && Disque::Existe(cab) && !Disque::Supprime(cab)) {
        QApplication::restoreOverrideCursor();
        Plateforme::MsgBox(QStringLiteral("Impossible de remplacer le fichier ") + cab, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    EchangeCab::ExporteLigne(*grille, nullptr, QString(), true, ExportComplet->isChecked(), !internet, true);
    QApplication::restoreOverrideCursor();
    if (internet && Disque::EstFichier(cab)) {
        const ClassTable& table = *grille->G_Table;
        const QString corps = QStringLiteral("TYPE_MSG=EXPORT_TABLE_COMPLETE\r\nBD=") + table.dossier +
                              QStringLiteral("\r\nUTILISATEUR=") + MultiUser::G_Utilisateur + QStringLiteral("\r\nTABLE=") +
                              table.NomTable + QStringLiteral("\r\n");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString erreur =
            Courrier::Envoie(Courrier::CompteUtilisateur(), appli.AdresseExportInternet.split(';'),
                             QStringLiteral("MSG_APPLI: Message destiné au logiciel ") + appli.NomProduit, corps, cab);
        QApplication::restoreOverrideCursor();
        if (!erreur.isEmpty())
            Plateforme::MsgBox(erreur, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
    hide();
}

void frmExportTable::Ouvre() {
    static QPointer<frmExportTable> fenetre;
    if (!fenetre) fenetre = new frmExportTable(G_frmMain().Fenetre);
    fenetre->Initialisation();
    fenetre->exec();
}
