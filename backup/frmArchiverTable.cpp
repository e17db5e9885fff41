#include "backup/frmArchiverTable.h"

#include "backup/ArchivesTable.h"
#include "backup/OperationsSauvegarde.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

frmArchiverTable::frmArchiverTable(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Archivage"));
    NomTableArchive = new QLineEdit(this);
    DateArchive = new QLineEdit(this);
    for (QLineEdit* e : {NomTableArchive, DateArchive}) {
        e->setEnabled(false);
        e->setReadOnly(true);
    }
    LibelleArchive = new QLineEdit(this);
    LibelleArchive->setStyleSheet(QStringLiteral("background: white"));
    Valider = new QPushButton(QStringLiteral("Archiver"), this);
    QFont gras = Valider->font();
    gras.setBold(true);
    Valider->setFont(gras);
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);
    auto* formulaire = new QFormLayout(this);
    const std::pair<const char*, QLineEdit*> lignes[] = {
        {"Nom de la table", NomTableArchive}, {"Date", DateArchive}, {"Libellé de l'archive", LibelleArchive}};
    for (const auto& [texte, boite] : lignes) {
        m_libelles << new QLabel(QString::fromUtf8(texte), this);
        formulaire->addRow(m_libelles.back(), boite);
    }
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Valider);
    boutons->addWidget(Quitter);
    formulaire->addRow(boutons);
    connect(Valider, &QPushButton::clicked, this, &frmArchiverTable::Valider_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::hide);
}

void frmArchiverTable::Initialisation() {
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);
    OperationsSauvegarde::ColoreLibelles(m_libelles, QStringLiteral("white"));
    ::ControlTableur* grille = G_frmMain().ControlTableur;
    m_table = grille ? grille->G_Table : nullptr;
    NomTableArchive->setText(m_table ? m_table->Libelle : QString());
    DateArchive->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
}

void frmArchiverTable::Valider_Click() {
    ::ControlTableur* grille = G_frmMain().ControlTableur;
    if (!grille || !m_table) return;
    const QDate jour = QDate::currentDate();
    const QString base = ArchivesTable::NomArchive(G_frmMain().G_AppPath, *m_table, jour);
    if (Disque::EstFichier(base + QStringLiteral(".cab")) &&
        Plateforme::MsgBox(QStringLiteral("Cette table a déjà été archivée aujourd'hui... Voulez-vous la remplacer ?"),
                           Plateforme::Boutons::OKAnnuler, QString(), Plateforme::Reponse::Annuler, Plateforme::Icone::Aucune,
                           this) != Plateforme::Reponse::OK)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString erreur = ArchivesTable::ArchiveGrille(*grille, *m_table, LibelleArchive->text(), jour);
    QApplication::restoreOverrideCursor();
    // A failure is told as such, never followed by the success message.
    Plateforme::MsgBox(erreur.isEmpty() ? QStringLiteral("Archivage terminé !!") : erreur, Plateforme::Boutons::OK,
                       QString(), Plateforme::Icone::Aucune, this);
    hide();
}

void frmArchiverTable::Ouvre() {
    static QPointer<frmArchiverTable> fenetre;
    if (!fenetre) fenetre = new frmArchiverTable(G_frmMain().Fenetre);
    fenetre->Initialisation();
    fenetre->exec();
}
