/*
 * Lists the private and public filters saved under one prefix and lets the user delete some of
 * them. Form_Load fills both lists on the first show, SupprimeFiltre takes a row away and notes
 * its line, and ValiderClick removes the noted lines from the files. Until then nothing on disk
 * changes, so cancelling drops the deletions. G_PrefixeFichiersFiltre must be set before the
 * dialog is shown, because it names the files both read and rewritten.
 */
#include "engine/filtres/frmGestionFiltresUsers.h"

#include "core/services/MultiUser.h"
#include "engine/filtres/FiltresUtilisateur.h"
#include "engine/filtres/LookFiltres.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Lines without a TAB give no item and are not listed. The tag stays hidden in UserRole so that
// the whole line can be rebuilt on deletion.
void Remplit(QTreeWidget* liste, const QString& chemin) {
    for (const QString& ligne : FiltresUtilisateur::LitLignes(chemin)) {
        const auto item = FiltresUtilisateur::LitItemGestion(ligne);
        if (!item) continue;
        auto* l = new QTreeWidgetItem(liste, {item->texte});
        l->setData(0, Qt::UserRole, item->tag);
    }
}

} // namespace

frmGestionFiltresUsers::frmGestionFiltresUsers(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Gestion des filtres utilisateurs"));
    setFixedSize(Twips::TailleVersPixels(8000, 5200));
    ListePrivee = new QTreeWidget(this);
    ListePrivee->setHeaderLabels({QStringLiteral("Filtres Privés")});
    ListePublique = new QTreeWidget(this);
    ListePublique->setHeaderLabels({QStringLiteral("Filtres Publics")});
    for (QTreeWidget* l : {ListePrivee, ListePublique}) {
        l->setRootIsDecorated(false);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    DelListePrivee = new QPushButton(QStringLiteral("Supprimer"), this);
    DelListePublique = new QPushButton(QStringLiteral("Supprimer"), this);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    ListePrivee->setGeometry(Twips::RectVersPixels(120, 120, 3800, 3900));
    ListePublique->setGeometry(Twips::RectVersPixels(4080, 120, 3800, 3900));
    DelListePrivee->setGeometry(Twips::RectVersPixels(1220, 4100, 1600, 380));
    DelListePublique->setGeometry(Twips::RectVersPixels(5180, 4100, 1600, 380));
    Valider->setGeometry(Twips::RectVersPixels(4800, 4650, 1400, 400));
    Annuler->setGeometry(Twips::RectVersPixels(6400, 4650, 1400, 400));
    connect(DelListePrivee, &QPushButton::clicked, this, [this] { SupprimeFiltre(false); });
    connect(DelListePublique, &QPushButton::clicked, this, [this] { SupprimeFiltre(true); });
    connect(Valider, &QPushButton::clicked, this, &frmGestionFiltresUsers::ValiderClick);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGestionFiltresUsers::showEvent(QShowEvent* e) {
    // A later show of the same dialog keeps its lists and pending deletions instead of reading the
    // files again.
    if (!m_charge) Form_Load();
    QDialog::showEvent(e);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void frmGestionFiltresUsers::Form_Load() {
    m_charge = true;
    LookFiltres::Applique(*this, {});
    ListePrivee->clear();
    ListePublique->clear();
    m_retirees_privees.clear();
    m_retirees_publiques.clear();
    Remplit(ListePrivee, FiltresUtilisateur::FichierPrive(G_PrefixeFichiersFiltre, MultiUser::G_Utilisateur));
    Remplit(ListePublique, FiltresUtilisateur::FichierPublic(G_PrefixeFichiersFiltre));
    for (QTreeWidget* l : {ListePrivee, ListePublique}) {
        // Leaves 300 twips beside the column and never asks for a negative width.
        l->header()->resizeSection(0, std::max(0, l->width() - Twips::VersPixels(300)));
        l->clearSelection();
        l->setCurrentItem(nullptr);
    }
    // Without the right, the public filters are still listed but can be neither selected nor
    // deleted.
    const bool droit = FiltresUtilisateur::DroitFiltresPublics();
    ListePublique->setEnabled(droit);
    DelListePublique->setEnabled(droit);
}

void frmGestionFiltresUsers::SupprimeFiltre(bool publique) {
    QTreeWidget* liste = publique ? ListePublique : ListePrivee;
    const QList<QTreeWidgetItem*> choisis = liste->selectedItems();
    if (choisis.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Vous devez préalablement choisir un filtre à supprimer !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    // The full line must be noted before the item is deleted. Text "Stock" and a tag made of TAB
    // and "X" give back the line "Stock", TAB, "X", which RetireLignes looks for in the file.
    QTreeWidgetItem* item = choisis.first();
    if (Plateforme::MsgBox(QStringLiteral("Supprimer le filtre: ") + item->text(0) + QStringLiteral(" ?"),
                           Plateforme::Boutons::OuiNon, QStringLiteral("Confirmation"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return;
    (publique ? m_retirees_publiques : m_retirees_privees) << item->text(0) + item->data(0, Qt::UserRole).toString();
    delete item;
    liste->clearSelection();
    liste->setCurrentItem(nullptr);
}

// The private file comes first, and a failure in either file leaves the dialog open. RetireLignes
// is called even with nothing to delete, so it still drops lines without TAB and creates a missing
// file.
void frmGestionFiltresUsers::ValiderClick() {
    if (!FiltresUtilisateur::RetireLignes(
            FiltresUtilisateur::FichierPrive(G_PrefixeFichiersFiltre, MultiUser::G_Utilisateur), m_retirees_privees))
        return;
    // Emptied as soon as the file is written: if the public file then fails, a second "OK" must
    // not remove another private line with the same text.
    m_retirees_privees.clear();
    // The right is asked for again here; without it the public file is left alone and the dialog
    // closes normally.
    if (FiltresUtilisateur::DroitFiltresPublics()) {
        if (!FiltresUtilisateur::RetireLignes(FiltresUtilisateur::FichierPublic(G_PrefixeFichiersFiltre),
                                              m_retirees_publiques))
            return;
        m_retirees_publiques.clear();
    }
    accept();
}
