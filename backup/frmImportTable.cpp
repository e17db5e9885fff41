#include "backup/frmImportTable.h"

#include "core/Remplacement.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/cabinet/ControlCAB.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "engine/dialogues/ChoixBD.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmImportTable::frmImportTable(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importation complète de la table"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    setPalette(p);
    setAutoFillBackground(true);
    LabTexte1 = new QLabel(QStringLiteral("Cette fonction permet d'importer et de "), this);
    LabTexte2 = new QLabel(QStringLiteral("remplacer la table courante"), this);
    QFont f = LabTexte2->font();
    f.setBold(true);
    f.setUnderline(true);
    LabTexte2->setFont(f);
    LabTexte3 = new QLabel(QStringLiteral("à partir d'un fichier CAB."), this);
    Continuer = new QPushButton(QStringLiteral("Continuer >>"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* colonne = new QVBoxLayout(this);
    for (QLabel* l : {LabTexte1, LabTexte2, LabTexte3}) colonne->addWidget(l);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Continuer);
    boutons->addWidget(Annuler);
    colonne->addLayout(boutons);
    connect(Continuer, &QPushButton::clicked, this, &frmImportTable::Continuer_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmImportTable::Continuer_Click() {
    hide();
    const EtatApplication& etat = G_frmMain();
    const std::shared_ptr<ClassTable> table = etat.G_TableCourante;
    if (!table) return;
    const QString fichier = ChoixBD::ChoisirUnFichier(QStringLiteral("OUVRIR"), QStringLiteral("CAB"), QString(),
                                                      table->dossier);
    if (fichier.isEmpty() || !Disque::EstFichier(fichier)) return;
    if (Plateforme::MsgBox(QStringLiteral("Démarrer l'importation et la remplacement des données actuelles ?"),
                           Plateforme::Boutons::OuiNon, QStringLiteral("Confirmation")) != Plateforme::Reponse::Oui)
        return;
    const QString erreur = RemplaceTable(fichier, table);
    if (erreur.isEmpty()) Plateforme::MsgBox(QStringLiteral("Import terminé !!"), Plateforme::Boutons::OK, QStringLiteral(" "));
    else Plateforme::MsgBox(erreur, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    accept();
}

QString frmImportTable::RemplaceTable(const QString& fichier, const std::shared_ptr<ClassTable>& table) {
    const EtatApplication& etat = G_frmMain();
    // Only a user who may write the table and holds its lock replaces its files.
    if (!table->ModeEcriture || !table->Modification_tmp || table->dossier.isEmpty()) {
        return QStringLiteral("Importation impossible: la table ") + table->Libelle +
               QStringLiteral(" n'est pas ouverte en écriture !!");
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString utilisateur = etat.G_AppPath + '\\' + MultiUser::G_Utilisateur;
    const QString preparation = utilisateur + QStringLiteral("\\import_table");
    const QString cote = utilisateur + QStringLiteral("\\import_table_ancien");
    for (const QString& d : {preparation, cote})
        if (Disque::EstDossier(d)) Disque::SupprimeDossier(d);
    QString erreur;
    // The whole cabinet is read before any file of the table changes.
    if (!G_ControlCAB().ExtractCAB(fichier, preparation)) {
        erreur = QStringLiteral("Erreur lors de la lecture du fichier ") + fichier + QStringLiteral(" : la table est restée telle quelle.");
    } else {
        QStringList dossiers;
        QList<Remplacement::Etape> etapes =
            Remplacement::Plan(preparation, etat.G_AppPath + '\\' + table->dossier, dossiers);
        Disque::CreeDossier(cote);
        const QString echec = Remplacement::Remplace(etapes, cote);
        if (!echec.isEmpty())
            erreur = QStringLiteral("Erreur lors du remplacement de ") + echec +
                     QStringLiteral(" : la table est restée telle quelle.");
        for (const QString& d : dossiers)
            if (!Disque::EstDossier(d)) Disque::CreeDossier(d);
    }
    for (const QString& d : {preparation, cote}) Disque::SupprimeDossier(d);
    if (erreur.isEmpty() && etat.ControlTableur) etat.ControlTableur->G_DonneesModifies = false;
    if (erreur.isEmpty()) etat.AfficheTable(table->NomTable, true, true, false);
    QApplication::restoreOverrideCursor();
    return erreur;
}

void frmImportTable::Ouvre() {
    frmImportTable f(G_frmMain().Fenetre);
    f.exec();
}
