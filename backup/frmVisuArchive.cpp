/*
 * Lists the archives of one table, loads the clicked one into a locked grid and deletes the one
 * loaded. Initialisation must come first: it finds the table and fills the tree and m_bases in
 * step, so that a row's position is also the index of its archive's base path. A click extracts
 * the archive into the user's temporary folder, reads the table's file from there and passes its
 * lines to the grid. m_affichee carries the chosen archive from the click to Supprimer_Click,
 * which then runs Initialisation again to rebuild the list.
 */
#include "backup/frmVisuArchive.h"

#include "backup/ArchivesTable.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/cabinet/ControlCAB.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The list's width, in twips.
constexpr int LargeurListe = 4000;

} // namespace

frmVisuArchive::frmVisuArchive(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Visualisation des archives"));
    ListArchives = new QTreeWidget(this);
    ListArchives->setColumnCount(1);
    ListArchives->setHeaderLabels({QString::fromUtf8("Libellé")});
    ListArchives->setRootIsDecorated(false);
    // Rows must stay in the order they were added, since ListArchives_Click uses their position as
    // an index into m_bases.
    ListArchives->setSortingEnabled(false);
    ListArchives->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The member has the same name as its class and hides it here, hence the leading "::".
    ControlTableur = new ::ControlTableur(this);
    Supprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    // The archives and "Supprimer" on the left, the one shown on the right.
    auto* rangee = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(ListArchives, 1);
    gauche->addWidget(Supprimer, 0, Qt::AlignLeft);
    auto* liste = new QWidget(this);
    liste->setLayout(gauche);
    liste->setFixedWidth(Twips::VersPixels(LargeurListe));
    gauche->setContentsMargins(0, 0, 0, 0);
    rangee->addWidget(liste, 0, Qt::AlignLeft);
    rangee->addWidget(ControlTableur, 1);
    resize(Twips::VersPixels(12000), Twips::VersPixels(7000));
    connect(ListArchives, &QTreeWidget::itemClicked, this, &frmVisuArchive::ListArchives_Click);
    connect(Supprimer, &QPushButton::clicked, this, &frmVisuArchive::Supprimer_Click);
}

frmVisuArchive::~frmVisuArchive() = default;

void frmVisuArchive::Initialisation(ClassTable& la_table, bool avec_supprimer) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);
    // Forgetting the archive shown lets the same one be loaded again after a refill, as
    // ListArchives_Click ignores a click on m_affichee.
    m_affichee.clear();
    // Looked up by name to get a shared pointer that this window can hold. A table absent from the
    // list leaves m_table null: the archives are still listed, but clicking one does nothing.
    m_table = G_frmMain().G_ListeTables.Contains(la_table.NomTable) ? G_frmMain().G_ListeTables.Item(la_table.NomTable)
                                                                    : nullptr;
    ControlTableur->setVisible(false);
    Supprimer->setVisible(avec_supprimer);
    ListArchives->clear();
    m_bases.clear();
    for (const ArchivesTable::Archive& a : ArchivesTable::Liste(G_frmMain().G_AppPath, la_table)) {
        auto* item = new QTreeWidgetItem(QStringList{a.ligne});
        // A label longer than the column is cut: the tip gives it whole.
        item->setToolTip(0, a.ligne);
        ListArchives->addTopLevelItem(item);
        m_bases << a.base;
    }
    if (!m_bases.isEmpty()) ListArchives->setColumnWidth(0, Twips::VersPixels(LargeurListe - 300));
    // Nothing to delete until an archive shows.
    Supprimer->setEnabled(false);
}

void frmVisuArchive::ListArchives_Click() {
    QTreeWidgetItem* courante = ListArchives->currentItem();
    // No current item, or one that is not at the top level, gives -1 and is turned away by the
    // test below.
    const int ligne = courante ? ListArchives->indexOfTopLevelItem(courante) : -1;
    if (ligne < 0 || ligne >= m_bases.size() || !m_table) return;
    const QString cab = m_bases[ligne] + QStringLiteral(".cab");
    // Tested before m_affichee changes, so a missing file leaves the previous archive on show and
    // still the one to delete.
    if (!Disque::EstFichier(cab)) {
        Plateforme::MsgBox(QStringLiteral("Fichier archive absent !!\r\n") + cab);
        return;
    }
    if (m_bases[ligne] == m_affichee) return;
    m_affichee = m_bases[ligne];
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every row is repainted, which turns the previously green one black again.
    for (int i = 0; i < ListArchives->topLevelItemCount(); ++i)
        ListArchives->topLevelItem(i)->setForeground(0, i == ligne ? QColor(0, 0xFF, 0) : QColor(0, 0, 0));
    // The folder is under the user's own, so two users viewing archives do not overwrite each
    // other's extracted file.
    const QString tmp = G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\IMPORT_TMP");
    if (!Disque::EstDossier(tmp)) Disque::CreeDossier(tmp);
    // The file's name inside the archive may differ from the table's usual one; when none is
    // given, BasenameFichier serves.
    const QString nom = m_table->NomFichierTableDansCAB.isEmpty() ? m_table->BasenameFichier
                                                                  : m_table->NomFichierTableDansCAB;
    const QString fichier = tmp + '\\' + nom;
    // A file left by an earlier extraction has to go: if this one failed, the test below would
    // find it and show another archive's rows.
    if (Disque::Existe(fichier)) Disque::Supprime(fichier);
    G_ControlCAB().ExtractCAB(cab, tmp);
    ControlBD* bd = G_frmMain().ControlBD;
    if (!Disque::EstFichier(fichier) || !bd) {
        // Override cursors stack up, so each way out after the wait cursor is set must restore it
        // once, here before the message opens.
        QApplication::restoreOverrideCursor();
        Plateforme::MsgBox(QStringLiteral("Fichier table absent dans l'archive !!"));
        return;
    }
    const QString lignes = bd->GetContenuUneBD(fichier, *m_table, true);
    // The same grid serves each archive in turn: emptied, set up for the table, given its columns
    // and then its rows, and locked before it is shown.
    ControlTableur->Clear();
    ControlTableur->Initialisation(*bd, m_table, QString(), false, false, QStringLiteral("ARCHIVE"), nullptr, QString(),
                                   -1);
    ControlTableur->InitFonctions();
    ControlTableur->InitColonnesAvecRegistre();
    ControlTableur->RefreshBoutonsMenu();
    ControlTableur->AddLignes(lignes, false, false, false, false);
    ControlTableur->PutVerrouille(true);
    ControlTableur->setVisible(true);
    Supprimer->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void frmVisuArchive::Supprimer_Click() {
    if (m_affichee.isEmpty() || !m_table) return;
    if (Plateforme::MsgBox(QStringLiteral("Suppression de l'archive sélectionnée ?"), Plateforme::Boutons::OuiNon,
                           QString(), Plateforme::Reponse::Non, Plateforme::Icone::Aucune, this) != Plateforme::Reponse::Oui)
        return;
    ArchivesTable::Supprime(m_affichee);
    // isHidden tells what setVisible last asked for the button, whether or not the window is on
    // screen, so the caller's avec_supprimer carries over to the refill.
    Initialisation(*m_table, !Supprimer->isHidden());
}

void frmVisuArchive::Ouvre(ClassTable& la_table, bool avec_supprimer) {
    frmVisuArchive f(G_frmMain().Fenetre);
    f.Initialisation(la_table, avec_supprimer);
    f.exec();
}
