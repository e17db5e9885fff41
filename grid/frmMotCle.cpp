/*
 * Shows a table's keywords as a tree, lets one be copied from a context menu and writes them all
 * to an HTML page. Ouvre finds the table, and Initialisation turns the nodes from
 * MotsCles::Remplit into tree items and keeps them in m_arbre, from which PrintMotsCle_Click later
 * makes the page. A node's tag travels in the item's user data, and a leading underscore there
 * marks what can be copied. The table is held by address, so it must outlive the dialog.
 */
#include "grid/frmMotCle.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "controls/ImagesControles.h"
#include "grid/FenetresTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

frmMotCle::frmMotCle(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Mots clés"));
    auto* rangee = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    TreeViewMotsCle = new QTreeWidget(this);
    TreeViewMotsCle->setObjectName(QStringLiteral("TreeViewMotsCle"));
    TreeViewMotsCle->setHeaderHidden(true);
    TreeViewMotsCle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewMotsCle->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont fixe(QStringLiteral("Courier New"));
    fixe.setStyleHint(QFont::Monospace);
    TreeViewMotsCle->setFont(fixe);
    // A line is read whole: the column is as wide as its longest line, scrolled sideways.
    TreeViewMotsCle->header()->setStretchLastSection(false);
    // With the last section no longer stretched, this mode lets the column outgrow the view, which
    // is what makes the sideways scroll bar appear.
    TreeViewMotsCle->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    TreeViewMotsCle->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    gauche->addWidget(TreeViewMotsCle);
    PrintMotsCle = new QPushButton(QStringLiteral("Imprimer"), this);
    PrintMotsCle->setObjectName(QStringLiteral("PrintMotsCle"));
    gauche->addWidget(PrintMotsCle, 0, Qt::AlignLeft);
    rangee->addLayout(gauche, 1);

    auto* droite = new QVBoxLayout;
    FramePreferences = new QGroupBox(QStringLiteral("Mots clés: préférences"), this);
    FramePreferences->setObjectName(QStringLiteral("FramePreferences"));
    auto* prefs = new QVBoxLayout(FramePreferences);
    auto* liste = new QLabel(QStringLiteral("_SteNom\n_SteAdresse\n_SteCP\n_SteVille\n_SteTel\n_SteFax\n_SteEmail\n"
                                            "_SteActivite\n_SteMention\n_StePiedLigne1\n_StePiedLigne2\n"
                                            "_SteLogo1, _SteLogo2, ... 5"),
                             FramePreferences);
    liste->setAutoFillBackground(true);
    liste->setStyleSheet(QStringLiteral("background: white; color: black;"));
    prefs->addWidget(liste);
    ImageTitrePreferences = new QLabel(this);
    ImageTitrePreferences->setObjectName(QStringLiteral("ImageTitrePreferences"));
    droite->addWidget(ImageTitrePreferences);
    droite->addWidget(FramePreferences);
    ImageTitreAide = new QLabel(this);
    ImageTitreAide->setObjectName(QStringLiteral("ImageTitreAide"));
    droite->addWidget(ImageTitreAide);
    ZoneAide = new QGroupBox(QStringLiteral("Date et formats"), this);
    ZoneAide->setObjectName(QStringLiteral("ZoneAide"));
    auto* aide = new QVBoxLayout(ZoneAide);
    for (const QString& t : {QStringLiteral("_DATE_COURANTE et _Date_C correspondent à la date courante."),
                             QStringLiteral("(*)  Pour les dates, utiliser %L pour le format 27 mai 2002, et %M pour "
                                            "le format 05/02"),
                             QStringLiteral("(**)  Pour les prix en Francs, utiliser %F.")}) {
        auto* l = new QLabel(t, ZoneAide);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("background: white; color: black;"));
        aide->addWidget(l);
    }
    droite->addWidget(ZoneAide);
    droite->addStretch();
    rangee->addLayout(droite);

    popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("popup"));
    connect(PrintMotsCle, &QPushButton::clicked, this, &frmMotCle::PrintMotsCle_Click);
    connect(TreeViewMotsCle, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // One menu serves every click, so the previous entry is removed first or "Copier" would
        // pile up.
        popup->clear();
        // Beside the entries, the click is on none: no menu.
        QTreeWidgetItem* n = TreeViewMotsCle->itemAt(p);
        if (!n) return;
        // ClicSurPopup receives no item and reads the current one, so the right-clicked entry has
        // to become current before the menu opens.
        TreeViewMotsCle->setCurrentItem(n);
        // Entries whose tag lacks the underscore, such as a node with an empty tag, get no menu.
        if (!n->data(0, Qt::UserRole).toString().startsWith('_')) return;
        popup->addAction(QStringLiteral("Copier"), this, [this] { ClicSurPopup(QStringLiteral("COPIER")); });
        // The position arrives in the viewport's coordinates, hence the mapping from the viewport
        // and not from the tree, whose frame would shift it.
        popup->popup(TreeViewMotsCle->viewport()->mapToGlobal(p));
    });
    resize(Twips::VersPixels(9000), Twips::VersPixels(6000));
}

// Fills the window for one table. It can run again: the tree is cleared and m_arbre replaced, so
// the screen and the printed page keep showing the same nodes.
void frmMotCle::Initialisation(ClassTable& table, const QList<std::shared_ptr<ClassAttribut>>& liste_attr) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);
    const QString look = Look::LookEnCours();
    const bool noir = MotsCles::TitreNoir(look);
    // Each frame's title on the look's heading picture.
    const auto titre = [&](QLabel* l, const QString& texte) {
        // With no picture for this look the label stays as it is, without a title.
        QPixmap image = ImagesControles::Image(MotsCles::ImageTitre(look));
        if (image.isNull()) return;
        // This p is a painter and hides the palette p of the enclosing method, which is used again
        // after the lambda.
        QPainter p(&image);
        p.setPen(noir ? Qt::black : Qt::white);
        p.drawText(image.rect().adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
        // Painting has to end before the label takes the pixmap, as a pixmap should not be copied
        // while a painter is active on it.
        p.end();
        l->setPixmap(image);
    };
    titre(ImageTitrePreferences, FramePreferences->title());
    titre(ImageTitreAide, ZoneAide->title());
    for (QGroupBox* f : {FramePreferences, ZoneAide})
        Plateforme::EncreSurFond(f, noir ? Qt::black : Qt::white, p.color(QPalette::Window));
    table_pere = &table;
    TreeViewMotsCle->clear();
    m_arbre = MotsCles::Remplit(table, liste_attr);
    QList<QTreeWidgetItem*> items;
    for (const MotsCles::Noeud& n : m_arbre.noeuds) {
        // parent is an index into the nodes already read, so a parent must come before its
        // children. With parents -1, 0, 0 the first node goes to the top level and the next two
        // hang under items[0].
        auto* item = n.parent >= 0 ? new QTreeWidgetItem(items[n.parent]) : new QTreeWidgetItem(TreeViewMotsCle);
        item->setText(0, n.texte);
        item->setData(0, Qt::UserRole, n.tag);
        // Every node is appended, whatever its level, to keep items and noeuds on the same
        // indexes.
        items << item;
    }
    TreeViewMotsCle->expandAll();
    // Wider, within the screen, so that the longest line reads without scrolling.
    TreeViewMotsCle->resizeColumnToContents(0);
    // The width at which the tree shows its longest line: the column, both frame edges, the
    // vertical scroll bar and a margin of 4 pixels. It is measured after expandAll so that nested
    // lines count.
    const int arbre = TreeViewMotsCle->columnWidth(0) + 2 * TreeViewMotsCle->frameWidth() +
                      TreeViewMotsCle->verticalScrollBar()->sizeHint().width() + 4;
    // Swaps the tree's share of the layout's preferred width for the measured one: a layout of 700
    // with a tree hint of 256 and a measure of 500 asks for 944.
    const int voulue = layout()->sizeHint().width() - TreeViewMotsCle->sizeHint().width() + arbre;
    const int ecran = screen() ? screen()->availableGeometry().width() * 9 / 10 : voulue;
    // Growth stops at nine tenths of the screen but never goes below the present width: for 944
    // wanted, a 1000-pixel screen gives 900. If no screen is known, there is no cap.
    if (voulue > width()) resize(std::min(voulue, std::max(ecran, width())), height());
    const auto& appli = G_frmMain().G_Application;
    // The preferences block and its title picture go together; both stay hidden while no
    // application is loaded.
    FramePreferences->setVisible(appli && appli->Preferences);
    ImageTitrePreferences->setVisible(appli && appli->Preferences);
}

void frmMotCle::PrintMotsCle_Click() {
    if (!table_pere) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Kept without its extension because the host's PageHtml is given this base, while the file
    // itself is written with ".htm".
    const QString base = G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\mots_cle");
    const QString chemin = base + QStringLiteral(".htm");
    if (Disque::EstFichier(chemin)) Disque::Supprime(chemin);
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    const bool ecrit = Disque::EcritTexte(chemin, MotsCles::PageHtml(*table_pere, m_arbre, date), Codec::Forme::Page);
    // Restored before the outcome is examined, so that the error message does not appear under the
    // wait cursor and both paths leave the cursor stack balanced.
    QApplication::restoreOverrideCursor();
    if (!ecrit)
        return void(Plateforme::MsgBox(QStringLiteral("Erreur lors de l'écriture du fichier ") + chemin,
                                       Plateforme::Boutons::OK, QStringLiteral("Attention")));
    // The page is already on disk here; a host without this service only means that it is not
    // displayed.
    if (HoteTableur::Courant().Disponible(HoteTableur::Service::PageHtml))
        HoteTableur::Courant().PageHtml(base, false, QString(), false);
    else
        MessageIndisponible();
}

void frmMotCle::ClicSurPopup(const QString& code) {
    const QTreeWidgetItem* n = TreeViewMotsCle->currentItem();
    if (code != QLatin1String("COPIER") || !n) return;
    const QString tag = n->data(0, Qt::UserRole).toString();
    // Checked again because this method is public and can be called without the menu's own test.
    if (!tag.startsWith('_')) return;
    QApplication::clipboard()->clear();
    // The tag is copied, not the line displayed, whose text is a separate field of the node.
    QApplication::clipboard()->setText(tag);
}

void frmMotCle::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A minimised window may report a tiny size, which must not be taken for one to correct.
    if (isMinimized()) return;
    const int minimum = Twips::VersPixels(5000);
    // One dimension per call: resize brings a new event that deals with the other. With a minimum
    // of 300, a 100 by 100 window becomes 300 by 100, then 300 by 300.
    if (width() < minimum) resize(minimum, height());
    else if (height() < minimum) resize(width(), minimum);
}

void frmMotCle::Ouvre(const QString& nom_table) {
    auto* t = G_frmMain().G_ListeTables.Find(nom_table);
    // Find's result is tested at two levels, the pointer and what it points to; an unknown table
    // opens nothing.
    if (!t || !*t) return;
    frmMotCle f(G_frmMain().Fenetre);
    f.Initialisation(**t, MotsCles::GetListeAttributLocauxEtDistants(**t, true));
    // exec blocks until the window closes, which is why a local dialog is enough here.
    f.exec();
}
