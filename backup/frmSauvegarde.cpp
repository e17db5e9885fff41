/*
 * Builds and runs the backup window: a local backup on the left, the online one on the right, the
 * reminder and the account's e-mail below. The fields are filled from the shared settings object
 * G_Application, and a later edit goes back into it through SaveParamSauvegarde, which also has
 * ControlBD save it. Both backups rely on SauveBasesMySql for the dumps: the local one hands it
 * over as a callback, the online one calls it between the authorisation and the upload. A step
 * refused or failed before the end leaves the window open, so the user can try again.
 */
#include "backup/frmSauvegarde.h"

#include "backup/DumpsMySql.h"
#include "backup/OperationsSauvegarde.h"
#include "backup/frmSauveAutorisation.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "web/transfert/frmTransfertInternet.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

frmSauvegarde::frmSauvegarde(QWidget* parent) : QDialog(parent) {
    OperationsSauvegarde::PrepareFenetre(*this, QStringLiteral("Sauvegarde"));
    auto* grille = new QGridLayout(this);
    const auto texte = [&](const QString& t, int ligne, int colonne) {
        OperationsSauvegarde::Texte(*grille, this, t, ligne, colonne);
    };
    texte(QStringLiteral("En cas de problème grave sur votre ordinateur (exemple: panne du disque dur, virus, ...), la "
                         "sauvegarde vous permettra de restaurer vos données."),
          0, 0);
    texte(QStringLiteral("Il faut donc sauvegarder régulièrement et conserver cette sauvegarde dans un lieu sûr et de "
                         "préférence dans un lieu géogrphique différent."),
          1, 0);
    texte(QStringLiteral("Choisissez le dossier de sauvegarde avec le bouton \"Parcourir\"."), 2, 0);
    PathDossierArchive = OperationsSauvegarde::BoiteDossier(this);
    grille->addWidget(PathDossierArchive, 3, 0);
    Parcourir = new QPushButton(QStringLiteral("Parcourir"), this);
    grille->addWidget(Parcourir, 4, 0);
    Archiver = new QPushButton(QStringLiteral("Sauvegarder sur votre ordinateur"), this);
    Archiver->setCursor(Qt::PointingHandCursor);
    grille->addWidget(Archiver, 5, 0);
    ProgressBarEtape = new QProgressBar(this);
    ProgressBarEtape->setVisible(false);
    grille->addWidget(ProgressBarEtape, 6, 0);
    // Hidden and placed in no layout, yet still needed: PrepareListe sets it up below, and
    // Archiver_Click passes its ticked entries to the local backup. The window owns it as its
    // parent.
    ListBases = new QListWidget(this);
    ListBases->setVisible(false);

    texte(QStringLiteral("Sécurité de votre sauvegarde"), 0, 1);
    texte(QStringLiteral("En cas de panne de votre disque, de cambriolage ou d'incendie, vos données sont en lieu sûr sur "
                         "nos serveurs sécurisés"),
          1, 1);
    texte(QStringLiteral("Sauvegarde facile"), 2, 1);
    texte(QStringLiteral("Cliquer simplement sur le bouton ci-dessous"), 3, 1);
    texte(QStringLiteral("Restauration facile"), 4, 1);
    texte(QStringLiteral("Vous pourrez restaurer cette sauvegarde à tout moment avec la commande \"Restaurer\" du menu "
                         "\"Fichier\"."),
          5, 1);
    SaveVellacorde = new QPushButton(QStringLiteral("Sauvegarder sur un serveur sécurisé"), this);
    SaveVellacorde->setCursor(Qt::PointingHandCursor);
    grille->addWidget(SaveVellacorde, 6, 1);

    // Radio buttons with the same parent exclude each other, so checking one clears the other and
    // SaveParamSauvegarde has to read OptionAvertir alone.
    OptionNePasAvertir = new QRadioButton(QStringLiteral("Ne pas m'avertir"), this);
    OptionAvertir = new QRadioButton(
        QStringLiteral("M'avertir à la fermeture du logiciel quand je n'ai pas sauvegardé depuis"), this);
    NbJours = new QComboBox(this);
    // Keep these entries plain numbers: the stored period is found by its text, and the chosen one
    // is read back with toInt.
    NbJours->addItems({"1", "2", "3", "4", "5", "6", "7", "14", "30"});
    auto* rappel = new QHBoxLayout;
    rappel->addWidget(OptionNePasAvertir);
    rappel->addWidget(OptionAvertir);
    rappel->addWidget(NbJours);
    rappel->addWidget(new QLabel(QStringLiteral("jour(s)"), this));
    grille->addLayout(rappel, 7, 0, 1, 2);
    auto* compte = new QHBoxLayout;
    compte->addWidget(new QLabel(QStringLiteral("Adresse e-mail de votre compte de sauvegarde :"), this));
    EmailSauvegarde = new QLineEdit(this);
    compte->addWidget(EmailSauvegarde);
    grille->addLayout(compte, 8, 0, 1, 2);
    resize(Twips::VersPixels(11300), Twips::VersPixels(5900));

    OperationsSauvegarde::PrepareListe(*ListBases);
    const auto& a = G_frmMain().G_Application;
    // Without settings the fields stay empty and neither reminder option is checked.
    if (a) {
        PathDossierArchive->setText(a->PathDossierArchive);
        (a->Avertir_Archivage ? OptionAvertir : OptionNePasAvertir)->setChecked(true);
        // A stored period outside the list, such as 10, gives index -1 and no selection. The text
        // is then empty, toInt fails in SaveParamSauvegarde, and the stored 10 survives the other
        // edits.
        NbJours->setCurrentIndex(NbJours->findText(QString::number(a->Frequence_Archivage)));
        EmailSauvegarde->setText(a->Archivage_Email);
    }
    // The flag falls only once the fields hold the stored values; a save before that would
    // overwrite the settings with half-filled fields.
    m_chargement = false;

    connect(Parcourir, &QPushButton::clicked, this, &frmSauvegarde::Parcourir_Click);
    connect(Archiver, &QPushButton::clicked, this, &frmSauvegarde::Archiver_Click);
    connect(SaveVellacorde, &QPushButton::clicked, this, &frmSauvegarde::SaveVellacorde_Click);
    // textChanged also fires when code sets the text, not just on typing, so a folder put into the
    // field by a program step is saved too. While the user types, it saves at every character.
    connect(PathDossierArchive, &QLineEdit::textChanged, this, &frmSauvegarde::SaveParamSauvegarde);
    connect(OptionAvertir, &QRadioButton::clicked, this, &frmSauvegarde::SaveParamSauvegarde);
    connect(OptionNePasAvertir, &QRadioButton::clicked, this, &frmSauvegarde::SaveParamSauvegarde);
    connect(NbJours, &QComboBox::activated, this, &frmSauvegarde::SaveParamSauvegarde);
    // editingFinished waits for Enter or the loss of focus, so the address is not saved letter by
    // letter.
    connect(EmailSauvegarde, &QLineEdit::editingFinished, this, &frmSauvegarde::SaveParamSauvegarde);
}

// Copies all the fields at once, whichever one changed, so a new setting in this window needs its
// line here as well as in the constructor. Without ControlBD the values change in memory only.
void frmSauvegarde::SaveParamSauvegarde() {
    EtatApplication& etat = G_frmMain();
    if (m_chargement || !etat.G_Application) return;
    ClassApplication& a = *etat.G_Application;
    a.PathDossierArchive = PathDossierArchive->text();
    a.Avertir_Archivage = OptionAvertir->isChecked();
    bool nombre = false;
    const int jours = NbJours->currentText().toInt(&nombre);
    // With no period selected the text is empty and the stored period is left alone instead of
    // becoming 0.
    if (nombre) a.Frequence_Archivage = jours;
    a.Archivage_Email = EmailSauvegarde->text().trimmed();
    if (etat.ControlBD) etat.ControlBD->SaveParamAppli(a);
}

void frmSauvegarde::Parcourir_Click() { OperationsSauvegarde::Parcourir(this, *PathDossierArchive); }

void frmSauvegarde::Archiver_Click() {
    // The dumps go in as a callback, so SauvegardeLocale decides when they are made and gets the
    // list of those that failed.
    const bool ecrite = OperationsSauvegarde::SauvegardeLocale(
        this, PathDossierArchive->text(), OperationsSauvegarde::Coches(*ListBases), true,
        QStringLiteral("Lancer la sauvegarde sur votre ordinateur ?"), ProgressBarEtape,
        [this] { return SauveBasesMySql(); });
    if (!ecrite) return;
    // The date tells the reminder of a backup that was written, never of a failed one.
    EtatApplication& etat = G_frmMain();
    if (etat.G_Application) {
        // Day first with a two-digit year: 5 March 2026 is stored as "05/03/26". The other
        // settings need no copying here, since the fields' handlers have already put them in the
        // object.
        etat.G_Application->DateDerniereSauvegarde = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
        if (etat.ControlBD) etat.ControlBD->SaveParamAppli(*etat.G_Application);
    }
    accept();
}

QStringList frmSauvegarde::SauveBasesMySql() { return DumpsMySql::SauveBasesMySql().echecs; }

// The order matters: settings, confirmation, authorisation, dumps, upload. Asking the service
// before making the dumps spares that work when it refuses.
void frmSauvegarde::SaveVellacorde_Click() {
    // Done before the question, so an address just typed is kept even if the user then cancels.
    SaveParamSauvegarde();
    if (Plateforme::MsgBox(QStringLiteral("Lancer la sauvegarde sur un serveur sécurisé Vellacorde ?"),
                           Plateforme::Boutons::OKAnnuler, QStringLiteral("Confirmation"), Plateforme::Icone::Aucune,
                           this) != Plateforme::Reponse::OK)
        return;
    const ClassApplication* a = frmSauveAutorisation::Autorise(this, QStringLiteral("SAVE"));
    // A null pointer means there are no settings; a refusal shows as an empty folder or date.
    // Autorise empties the folder beforehand, so one left by an earlier run does not pass for a
    // new authorisation.
    if (!a || a->Archivage_Dossier.isEmpty() || a->Archivage_Date.isEmpty()) return;
    // The upload sends the "Dumps" folder: a stale or missing dump would not bring the MySQL tables back.
    if (!OperationsSauvegarde::AucunEchec(this, SauveBasesMySql(),
                                          QStringLiteral("Rien n'a été envoyé sur le serveur sécurisé.")))
        return;
    // The upload records the backup date itself, and only once every file went through.
    frmTransfertInternet transfert(this);
    // The transfer window must get its source folder and mode before exec, which blocks until it
    // is closed.
    transfert.Initialisation(G_frmMain().G_AppPath, QStringLiteral("SAUVEGARDE"));
    transfert.exec();
    accept();
}

// The window lives on the stack: exec blocks until it closes, then it is destroyed with its child
// widgets.
void frmSauvegarde::Ouvre() {
    frmSauvegarde f(G_frmMain().Fenetre);
    f.exec();
}
