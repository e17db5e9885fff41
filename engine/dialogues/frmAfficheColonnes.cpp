/*
 * Lets the user tick which fields of a table are shown as columns, in a two-level tree of
 * categories and fields. Initialisation builds the tree from the table's attributes, and clicks
 * then change only the state kept in the tree's nodes. That state reaches the attributes through
 * Valider_Click, or the user's settings through Enregistrer_Click, both using LargeurChoisie for
 * the widths. G_Table and the grid's widths must be set before the window is shown, because the
 * first display fills the tree.
 */
#include "engine/dialogues/frmAfficheColonnes.h"

#include "controls/ControlBouton.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

constexpr int RoleCle = Qt::UserRole;
// The tag is a field's ticked state, the one that is validated and saved; the image role only
// records which picture is drawn. Category nodes have an image but no tag, and that is how a click
// tells them apart.
constexpr int RoleTag = Qt::UserRole + 1;
constexpr int RoleImage = Qt::UserRole + 2;

// These texts serve both as tag values and as keys of Images, so a node's state directly names its
// picture.
const QString Select = QStringLiteral("select");
const QString Unselect = QStringLiteral("unselect");
const QString DemiSelect = QStringLiteral("demi_select");

// A check box: empty, greyed square for a partly chosen category, or ticked.
QPixmap CaseImage(const QString& etat) {
    QPixmap image(13, 13);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // With a one-pixel pen, a 12 x 12 rectangle covers pixels 0 to 12, which is exactly the border
    // of the 13 x 13 image.
    p.drawRect(0, 0, 12, 12);
    if (etat == DemiSelect) {
        p.fillRect(3, 3, 7, 7, QColor(0xA0, 0xA0, 0xA0));
    } else if (etat == Select) {
        p.setPen(QPen(QColor(0, 0x80, 0), 2));
        p.drawLine(3, 6, 5, 9);
        p.drawLine(5, 9, 10, 3);
    }
    return image;
}

} // namespace

frmAfficheColonnes::frmAfficheColonnes(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Colonnes affichées"));
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    TreeViewColonnes = new QTreeWidget(this);
    TreeViewColonnes->setHeaderHidden(true);
    TreeViewColonnes->setColumnCount(1);
    TreeViewColonnes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Filled before any node exists, because PutImage takes its icons from here; a name not in the
    // hash would give an empty icon.
    for (const QString& etat : {Unselect, DemiSelect, Select}) Images.insert(etat, CaseImage(etat));
    Enregistrer = new ControlBouton(this);
    Valider = new ControlBouton(this);
    Quitter = new ControlBouton(this);
    // resizeEvent keeps the corner set here and recomputes only the tree's size. It also places
    // the three buttons, so they must be created before a resize event can arrive.
    TreeViewColonnes->setGeometry(Twips::RectVersPixels(120, 120, 4700, 4000));
    setMinimumSize(Twips::TailleVersPixels(5000, 1500));
    resize(Twips::TailleVersPixels(5000, 5400));
    connect(TreeViewColonnes, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* noeud, int) { TreeViewColonnes_NodeClick(noeud); });
    connect(Enregistrer, &ControlBouton::Click, this, &frmAfficheColonnes::Enregistrer_Click);
    connect(Valider, &ControlBouton::Click, this, &frmAfficheColonnes::Valider_Click);
    connect(Quitter, &ControlBouton::Click, this, &frmAfficheColonnes::Quitter_Click);
}

QString frmAfficheColonnes::CleReglage(const QString& utilisateur, const QString& nom_table) {
    return QStringLiteral("colonnes_") + utilisateur + '_' + nom_table;
}

void frmAfficheColonnes::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The tree is filled only once: showing the window again keeps the ticks, and so does an event
    // sent by the window system, as on restoring a minimised window. A direct earlier call of
    // Initialisation counts too.
    if (!m_initialise && !e->spontaneous()) Initialisation();
    if (parentWidget()) {
        // Centred on the parent's top-level window, not on the parent widget itself, which may be
        // a small part of it.
        const QRect r = parentWidget()->window()->frameGeometry();
        move(r.center() - rect().center());
    }
}

// Changes the picture only. A field's tag must be set separately, as it decides what is validated
// and saved.
void frmAfficheColonnes::PutImage(QTreeWidgetItem* noeud, const QString& image) {
    noeud->setData(0, RoleImage, image);
    noeud->setIcon(0, QIcon(Images.value(image)));
}

QString frmAfficheColonnes::ImageDe(const QTreeWidgetItem* noeud) {
    return noeud ? noeud->data(0, RoleImage).toString() : QString();
}

QString frmAfficheColonnes::TagDe(const QTreeWidgetItem* noeud) {
    return noeud ? noeud->data(0, RoleTag).toString() : QString();
}

// Category texts and field names share one key space. Each category is tested before its own
// fields, and the first match in tree order wins.
QTreeWidgetItem* frmAfficheColonnes::Noeud(const QString& cle) const {
    for (int i = 0; i < TreeViewColonnes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* categorie = TreeViewColonnes->topLevelItem(i);
        if (categorie->data(0, RoleCle).toString() == cle) return categorie;
        for (int k = 0; k < categorie->childCount(); ++k)
            if (categorie->child(k)->data(0, RoleCle).toString() == cle) return categorie->child(k);
    }
    return nullptr;
}

void frmAfficheColonnes::Initialisation() {
    // Set first, so the display that follows a direct call does not fill the tree again. Calling
    // this method again rebuilds the tree from the attributes and drops ticks not yet validated.
    m_initialise = true;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    Enregistrer->Caption(QStringLiteral("Enregistrer par défaut"));
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Quitter->TypeBouton(QStringLiteral("CANCEL"));
    Quitter->Caption(QStringLiteral("Annuler"));
    TreeViewColonnes->clear();

    if (G_Table) {
        for (const auto& a : G_Table->ListeAttribut) {
            const ClassAttribut& attr = *a;
            // A field that is not Visible gets no node, so OK leaves its width untouched and it is
            // never saved.
            if (!attr.Visible) continue;
            // Fields without a category are gathered under "Colonnes", together with any whose
            // category bears that very name.
            const QString categ = attr.CategColonne.isEmpty() ? QStringLiteral("Colonnes") : attr.CategColonne;
            QTreeWidgetItem* parent = Noeud(categ);
            // A key already in the tree keeps its first node; the later one is left out.
            if (parent && parent->parent()) continue;
            if (!parent) {
                parent = new QTreeWidgetItem(TreeViewColonnes, QStringList(categ));
                parent->setData(0, RoleCle, categ);
                PutImage(parent, Unselect);
            }
            if (Noeud(attr.Nom)) continue;
            QString texte = attr.Libelle;
            if (!attr.AideEnLigne.isEmpty()) texte += QStringLiteral(" (") + attr.AideEnLigne + ')';
            auto* noeud = new QTreeWidgetItem(parent, QStringList(texte));
            noeud->setData(0, RoleCle, attr.Nom);
            // A width below 1 means a hidden column, the convention Valider_Click follows when it
            // writes 0 for an unticked field.
            const QString etat = attr.LargeurColonne >= 1 ? Select : Unselect;
            noeud->setData(0, RoleTag, etat);
            PutImage(noeud, etat);
        }
    }
    // Categories were created unticked; their real state can be worked out only now that all their
    // fields are in place.
    MajImagesCategories();
    if (QWidget* principale = G_frmMain().Fenetre) setWindowIcon(principale->windowIcon());
}

// Derives each category's picture from the tags of its fields: three ticked out of three give the
// tick, two out of three the grey square, none the empty box.
void frmAfficheColonnes::MajImagesCategories() {
    for (int i = 0; i < TreeViewColonnes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* categorie = TreeViewColonnes->topLevelItem(i);
        bool select = false;
        bool unselect = false;
        for (int k = 0; k < categorie->childCount(); ++k) {
            const QString tag = TagDe(categorie->child(k));
            if (tag == Select) select = true;
            else if (tag == Unselect) unselect = true;
        }
        PutImage(categorie, !select ? Unselect : (unselect ? DemiSelect : Select));
    }
    // A lone category is opened, as there is nothing to choose between. Clicks come through here
    // too, so it opens again if the user had closed it.
    if (TreeViewColonnes->topLevelItemCount() == 1) TreeViewColonnes->topLevelItem(0)->setExpanded(true);
}

void frmAfficheColonnes::TreeViewColonnes_NodeClick(QTreeWidgetItem* noeud) {
    if (noeud) {
        // Read once before the tests, so a click flips the state exactly once. A category's tag is
        // empty, matches neither branch and leaves its fields as they are.
        const QString tag = TagDe(noeud);
        if (tag == Select) {
            noeud->setData(0, RoleTag, Unselect);
            PutImage(noeud, Unselect);
        } else if (tag == Unselect) {
            noeud->setData(0, RoleTag, Select);
            PutImage(noeud, Select);
        }
    }
    MajImagesCategories();
    // Cleared so that a second click on the same node toggles it back.
    TreeViewColonnes->clearSelection();
    TreeViewColonnes->setCurrentItem(nullptr);
}

// Gives nullptr for a category, which has no parent node, and for a name the table does not hold.
// The attribute stays owned by the table, so the pointer must not be deleted or kept beyond it.
ClassAttribut* frmAfficheColonnes::AttributDe(const QTreeWidgetItem* noeud) const {
    if (!G_Table || !noeud || !noeud->parent()) return nullptr;
    const auto* a = G_Table->ListeAttribut.Find(noeud->data(0, RoleCle).toString());
    return a ? a->get() : nullptr;
}

// Takes the first usable width, in twips. A grid width of 1500 is kept; a column at 0 with a
// Longueur of 20 gets 2000; with no Longueur, the label's width in this dialog's font plus 100 is
// used.
int frmAfficheColonnes::LargeurChoisie(const ClassAttribut& attr) const {
    // An indice outside the list counts as width 0, so a field the grid gave no width for falls
    // through to a computed one.
    const int largeur = attr.indice >= 0 && attr.indice < G_ListeTaillesCourantes.size()
                            ? G_ListeTaillesCourantes.at(attr.indice)
                            : 0;
    // Widths of 10 twips or less are treated as hidden: reusing one would tick a field and still
    // leave its column practically invisible.
    if (largeur > 10) return largeur;
    if (attr.Longueur > 0) return int(attr.Longueur) * 100;
    return Twips::DePixels(QFontMetrics(font()).horizontalAdvance(attr.Libelle)) + 100;
}

// The one place where ticks reach the attributes. They are written into the table object shared
// through G_Table, so whoever else holds it sees the new widths without a copy back.
void frmAfficheColonnes::Valider_Click() {
    for (int i = 0; i < TreeViewColonnes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* categorie = TreeViewColonnes->topLevelItem(i);
        for (int k = 0; k < categorie->childCount(); ++k) {
            QTreeWidgetItem* noeud = categorie->child(k);
            ClassAttribut* attr = AttributDe(noeud);
            if (!attr) continue;
            const QString tag = TagDe(noeud);
            // The width comes from the grid's current sizes, not from the attribute's former
            // value, so a shown column keeps the size it has on screen.
            if (tag == Select) attr->LargeurColonne = LargeurChoisie(*attr);
            else if (tag == Unselect) attr->LargeurColonne = 0;
        }
    }
    accept();
}

// Entries follow the tree, category by category, which can differ from the table's field order.
// Two ticked fields give "Nom:1500\tVille:2000"; with nothing ticked the text is empty.
QString frmAfficheColonnes::ValeurReglage() const {
    QStringList entrees;
    for (int i = 0; i < TreeViewColonnes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* categorie = TreeViewColonnes->topLevelItem(i);
        for (int k = 0; k < categorie->childCount(); ++k) {
            QTreeWidgetItem* noeud = categorie->child(k);
            const ClassAttribut* attr = AttributDe(noeud);
            if (attr && TagDe(noeud) == Select)
                entrees << attr->Nom + ':' + QString::number(LargeurChoisie(*attr));
        }
    }
    return entrees.join('\t');
}

// Saves the ticks as they stand in the tree, validated or not. The attributes are not changed and
// the window stays open, so OK is still needed to apply them to the table.
void frmAfficheColonnes::Enregistrer_Click() {
    if (G_FiltreDefautAvecColonnes) {
        Plateforme::MsgBox(QStringLiteral("OPERATION IMPOSSIBLE:\r\nLe filtre par défaut de cette table contient "
                                          "déjà les colonnes affichées !"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"), Plateforme::Icone::Exclamation, this);
        return;
    }
    if (!G_Table) return;
    if (!Divers::EcritParametre(CleReglage(MultiUser::G_Utilisateur, G_Table->NomTable), ValeurReglage())) {
        Plateforme::MsgBox(QStringLiteral("Erreur: les colonnes sélectionnées n'ont pas pu être enregistrées !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Erreur"), Plateforme::Icone::Critique, this);
        return;
    }
    Plateforme::MsgBox(QStringLiteral("Les colonnes sélectionnées et leurs largeurs ont été enregistrées par défaut."),
                       Plateforme::Boutons::OK, QStringLiteral("Confirmation"), Plateforme::Icone::Information, this);
}

// Nothing has to be undone, since ticks live only in the tree until OK. Columns already saved by
// Enregistrer_Click stay saved.
void frmAfficheColonnes::Quitter_Click() { reject(); }

void frmAfficheColonnes::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A minimised window has no useful size, so the last layout is kept for when it is restored.
    if (isMinimized()) return;
    const int W = Twips::DePixels(width());
    const int H = Twips::DePixels(height());
    // Compared in pixels: the designed 5000 twips come back from pixels as 4995.
    if (width() < Twips::VersPixels(5000) || height() < Twips::VersPixels(1500)) return;
    const QRect arbre = TreeViewColonnes->geometry();
    // For a window of 5000 x 5400 twips the tree becomes about 4700 x 4200; the 1200 held back
    // leave room for the row of buttons beneath.
    TreeViewColonnes->setGeometry(Twips::RectVersPixels(Twips::DePixels(arbre.left()), Twips::DePixels(arbre.top()),
                                                        W - 300, H - 1200));
    PlaceBoutons();
}

void frmAfficheColonnes::PlaceBoutons() {
    // Read from the tree's geometry, so the tree must be resized first. With a top of 120 and a
    // height of 4200, the buttons start at about 4420.
    const int haut = Twips::DePixels(TreeViewColonnes->geometry().top()) +
                     Twips::DePixels(TreeViewColonnes->height()) + 100;
    Enregistrer->setGeometry(Twips::RectVersPixels(120, haut, 2200, 400));
    Valider->setGeometry(Twips::RectVersPixels(2500, haut, 1100, 400));
    // The row ends at 3700 + 1100 = 4800 twips, which fits the minimum window width of 5000; the
    // buttons therefore need no horizontal adjustment.
    Quitter->setGeometry(Twips::RectVersPixels(3700, haut, 1100, 400));
}
