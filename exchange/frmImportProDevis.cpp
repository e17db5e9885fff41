#include "exchange/frmImportProDevis.h"

#include "controls/frmChoixDossier.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "exchange/Decimale.h"
#include "exchange/ImportDevis.h"
#include "grid/ControlTableur.h"
#include "grid/EchangeCab.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

frmImportProDevis::frmImportProDevis(ControlTableur* tableur, QWidget* parent) : QDialog(parent), m_tableur(tableur) {
    setWindowTitle(QStringLiteral("Import Pro-Devis"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(9270, 3975));
    const auto place = [](QWidget* w, int l, int t, int lg, int h) { w->setGeometry(Twips::RectVersPixels(l, t, lg, h)); };
    place(new QLabel(QStringLiteral("Fichiers PRO-DEVIS"), this), 120, 120, 3600, 255);
    Fichiers = new QListWidget(this);
    Fichiers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    place(Fichiers, 120, 360, 3600, 3015);
    place(new QLabel(QStringLiteral("Dossier contenant les exports de devis PRO-DEVIS"), this), 3960, 120, 5100, 255);
    PathPRODEVIS = new QComboBox(this);
    PathPRODEVIS->setEditable(true);
    place(PathPRODEVIS, 3960, 360, 3900, 315);
    ParcourirPRODEVIS = new QPushButton(QStringLiteral("Parcourir"), this);
    place(ParcourirPRODEVIS, 7920, 360, 1215, 315);
    Enregistrer = new QPushButton(QStringLiteral("Enregistrer le dossier choisi"), this);
    place(Enregistrer, 3960, 780, 3900, 375);
    CheckSupprimer = new QCheckBox(QStringLiteral("Supprimer le fichier PRO-DEVIS suite à l'importation"), this);
    CheckSupprimer->setChecked(true);
    place(CheckSupprimer, 3960, 1380, 5175, 315);
    LabMessage = new QLabel(this);
    LabMessage->setAlignment(Qt::AlignCenter);
    LabMessage->setAutoFillBackground(true);
    Plateforme::FondUni(LabMessage, Couleurs::VersQColor(0x00C0FFFF));
    LabMessage->hide();
    place(LabMessage, 3960, 1860, 5175, 315);
    Valider = new QPushButton(QStringLiteral("Importer les fichiers sélectionnés"), this);
    place(Valider, 3960, 2400, 5175, 495);
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondPanneau());
    Plateforme::FondUni(this, fond);
    connect(ParcourirPRODEVIS, &QPushButton::clicked, this, &frmImportProDevis::ParcourirPRODEVIS_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &frmImportProDevis::Enregistrer_Click);
    connect(Valider, &QPushButton::clicked, this, &frmImportProDevis::Valider_Click);
}

QString frmImportProDevis::Parametres() const { return G_frmMain().G_AppPath + QStringLiteral("\\params_prodevis.dat"); }

void frmImportProDevis::Initialisation(std::shared_ptr<ClassTable> table_courante) {
    m_table = std::move(table_courante);
    const QString chemin = Parametres();
    if (!Divers::FichierExiste(chemin)) Disque::EcritTexte(chemin, QString());
    PathPRODEVIS->setCurrentText(ImportDevis::LitDossier(Disque::LitTexte(chemin).value_or(QString())));
    ListeFichiers(true);
}

// The folder's "*.TXT" files, whatever the letter case of their extension.
void frmImportProDevis::ListeFichiers(bool tout_selectionner) {
    Fichiers->clear();
    const QString dossier = PathPRODEVIS->currentText();
    if (dossier.isEmpty() || !Divers::DossierExiste(dossier)) return;
    for (const QString& nom : Disque::Liste(dossier))
        if (nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) Fichiers->addItem(nom);
    if (tout_selectionner) Fichiers->selectAll();
}

void frmImportProDevis::ParcourirPRODEVIS_Click() {
    frmChoixDossier choix(this);
    choix.G_DossierChoisi = PathPRODEVIS->currentText();
    choix.exec();
    PathPRODEVIS->setCurrentText(choix.G_DossierChoisi);
    ListeFichiers(false);
}

void frmImportProDevis::Enregistrer_Click() {
    if (!Disque::EcritTexte(Parametres(), ImportDevis::TexteParametres(PathPRODEVIS->currentText()))) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors de l'accés au fichier: ") + Parametres(), Plateforme::Boutons::OK);
        return;
    }
    Plateforme::MsgBox(QStringLiteral("Les dossiers choisis ont été enregistrés"), Plateforme::Boutons::OK,
                       QStringLiteral("Confirmation"));
}

void frmImportProDevis::Valider_Click() {
    if (Plateforme::MsgBox(QStringLiteral("Démarrer l'importation ?"), Plateforme::Boutons::OuiNon,
                           QStringLiteral("Confirmation")) == Plateforme::Reponse::Oui)
        ImporteFichiersSelectionnes();
}

void frmImportProDevis::ImporteFichiersSelectionnes() {
    QString dossier = PathPRODEVIS->currentText();
    if (!dossier.endsWith(QLatin1Char('\\'))) {
        dossier += QLatin1Char('\\');
        PathPRODEVIS->setCurrentText(dossier);
    }
    if (!Divers::DossierExiste(dossier)) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Le dossier contenant les fichiers PRO-DEVIS n'existe pas !!"));
        return;
    }
    LabMessage->show();
    const QList<QListWidgetItem*> choisis = Fichiers->selectedItems();
    const int N = int(choisis.size());
    if (N == 0) {
        Plateforme::MsgBox(QStringLiteral("Veuillez sélectionner des fichiers à importer !!"));
        return;
    }
    if (!m_table || !m_table->ModeEcriture || !m_table->Modification) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Vous n'avez pas les droits de modification de la table: ") +
                               (m_table ? m_table->Libelle : QString()) + QStringLiteral(" !"),
                           Plateforme::Boutons::OK, QStringLiteral("Importation"));
        return;
    }
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd || !m_tableur) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList importes;
    int illisibles = 0, n = 1;
    for (int i = 0; i < Fichiers->count(); ++i) {
        if (!Fichiers->item(i)->isSelected()) continue;
        LabMessage->setText(QString::number(n) + QStringLiteral(" / ") + QString::number(N) + QStringLiteral(" ... en cours"));
        LabMessage->repaint();
        ++n;
        const QString chemin = dossier + Fichiers->item(i)->text();
        // A file that cannot be read gives no row and stays for another try.
        const std::optional<QString> texte = Disque::LitTexte(chemin);
        if (!texte) {
            ++illisibles;
            continue;
        }
        const auto valeurs = ImportDevis::ChargeDevis(*texte, Echanges::SeparateurDecimal());
        const QString nouvelle = bd->GetNouvelleInstance(*m_table, nullptr, false, false, false, false, QString(), false);
        EchangeCab::add_ligne_importation(*m_tableur, ImportDevis::LigneDevis(*m_table, nouvelle, valeurs), 0);
        importes << chemin;
    }
    m_tableur->G_DonneesModifies = true;
    // The files go only once their rows are in the table's file.
    if (CheckSupprimer->isChecked() && !importes.isEmpty()) {
        emit m_tableur->Sauvegarder();
        if (!m_tableur->G_DonneesModifies)
            for (const QString& chemin : importes) Divers::SupprimeFichier(chemin);
    }
    QApplication::restoreOverrideCursor();
    Plateforme::MsgBox(ImportDevis::MessageFin(int(importes.size()), illisibles));
    accept();
}
