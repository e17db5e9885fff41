#pragma once
// Clicks through the screen on the program's self-drawn controls: the side menu of tables,
// the tool bars, their drop-down lists, and grid cells. Each finds where the part is drawn
// and clicks there with the click helper, so that a part hidden, cut off or covered is
// refused as a user would miss it.
#include "controls/ControlMenuBar.h"
#include "controls/ControlMenuXP.h"
#include "controls/ControlOnglet.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/support/Ecran.h"

#include <QAbstractItemModel>
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <QDeadlineTimer>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace Ecran {

// Clicks the line `texte` of a list window (the window a drop-down list of more than a menu's
// lines opens in), scrolled into view first.
inline bool CliqueLigneListe(QListWidget& liste, const QString& texte) {
    const auto trouves = liste.findItems(texte, Qt::MatchExactly);
    if (trouves.isEmpty()) {
        ADD_FAILURE() << "la liste n'a pas de ligne « " << texte.toStdString() << " »";
        return false;
    }
    liste.scrollToItem(trouves.first());
    QApplication::processEvents();
    return Clique(liste.viewport(), Qt::LeftButton, liste.visualItemRect(trouves.first()).center());
}

// Clicks the check box of a tree's item (in its first column), scrolled into view first.
inline bool CliqueCoche(QTreeWidget& arbre, QTreeWidgetItem* item) {
    if (!item) {
        ADD_FAILURE() << "pas de ligne à cocher";
        return false;
    }
    arbre.scrollToItem(item);
    QApplication::processEvents();
    QStyleOptionViewItem o;
    o.initFrom(arbre.viewport());
    o.rect = arbre.visualItemRect(item);
    o.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect coche = arbre.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, &arbre);
    return Clique(arbre.viewport(), Qt::LeftButton, coche.center());
}

// Chooses the entries of `chemin` in the next drop-down list that opens, as a popup menu or,
// for a long list, as a list window: the first entry in the menu that opens, each next one
// in the sub-menu the entry before opened. It looks every 10 ms for DelaiAttente while
// events run. A list that never opens fails the test; an entry it lacks fails the test and
// closes the list.
inline void QuandMenus(QObject* contexte, const QStringList& chemin, QMenu* avant = nullptr,
                       QDeadlineTimer fin = QDeadlineTimer(DelaiAttente), bool premiere = true) {
    QPointer<QMenu> precedent(avant);
    QTimer::singleShot(premiere ? 0 : 10, contexte ? contexte : qApp, [contexte, chemin, precedent, fin] {
        if (chemin.isEmpty()) return;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menu && menu->isVisible() && menu != precedent) {
            if (!CliqueAction(*menu, chemin.first())) {
                menu->close();
                return;
            }
            if (chemin.size() > 1) QuandMenus(contexte, chemin.mid(1), menu);
            return;
        }
        if (QWidget* w = QApplication::activeModalWidget(); w && w->inherits("frmChoixDansListe") && w->isVisible()) {
            if (auto* liste = w->findChild<QListWidget*>(); !liste || !CliqueLigneListe(*liste, chemin.first())) w->close();
            return;
        }
        if (!fin.hasExpired()) return QuandMenus(contexte, chemin, precedent, fin, false);
        ADD_FAILURE() << "la liste où choisir « " << chemin.first().toStdString() << " » ne s'est jamais ouverte";
    });
}

inline void QuandMenu(QObject* contexte, const QString& texte) { QuandMenus(contexte, {texte}); }

// Runs action on the next pop-up window (a menu, a list) that shows, looked for every 10 ms
// while events run, for DelaiAttente; one that never shows fails the test.
inline void QuandPopup(QObject* contexte, std::function<void(QWidget&)> action,
                       QDeadlineTimer fin = QDeadlineTimer(DelaiAttente), bool premiere = true) {
    QTimer::singleShot(premiere ? 0 : 10, contexte ? contexte : qApp, [contexte, action = std::move(action), fin]() mutable {
        if (QWidget* p = QApplication::activePopupWidget(); p && p->isVisible()) return action(*p);
        if (!fin.hasExpired()) return QuandPopup(contexte, std::move(action), fin, false);
        ADD_FAILURE() << "aucune fenêtre surgissante ne s'est ouverte";
    });
}

// Opens the menu of a button (a push or tool button with a menu) by a click on it and clicks
// down the path of entries in the menus that show; the menu runs its own loop from the click
// on, so its entries are clicked from there.
inline bool ChoisitDansMenuBouton(QAbstractButton& bouton, const QStringList& chemin) {
    QMenu* menu = nullptr;
    if (auto* b = qobject_cast<QPushButton*>(&bouton)) menu = b->menu();
    else if (auto* o = qobject_cast<QToolButton*>(&bouton)) menu = o->menu();
    if (!menu || chemin.isEmpty()) {
        ADD_FAILURE() << "le bouton « " << bouton.text().toStdString() << " » n'ouvre aucun menu";
        return false;
    }
    QuandMenus(&bouton, chemin);
    return Clique(&bouton);
}

// The middle of what shows of a part of the side menu: a label part may reach past the
// menu's right edge, where a user cannot click it.
inline QPoint PointVisible(const ControlMenuXP& menu, const PartieAffichage& p) {
    QRect visible = menu.rect();
    for (const QScrollBar* b : menu.findChildren<QScrollBar*>())
        if (b->isVisible()) visible.setRight(std::min(visible.right(), b->x() - 1));
    return (p.Pixels(menu.FrameListe().Left, menu.FrameListe().Top) & visible).center();
}

// The side menu: clicks the row of the table whose key or caption is `nom`, opening its
// category first when it is closed.
inline bool CliqueMenuTables(ControlMenuXP& menu, const QString& nom) {
    const auto rangee = [&menu, &nom]() -> int {
        for (int r = 0; r < ControlMenuXP::NbRangees; ++r) {
            const PartieAffichage& p = menu.LaTable(r);
            if (p.Visible && (p.Tag == nom || p.Caption == nom)) return r;
        }
        return -1;
    };
    if (rangee() < 0) {
        // Closed category: its heading opens it.
        for (int i = 0; i < menu.nb_categories(); ++i) {
            const UneCategorie& c = menu.Categorie(i);
            bool dedans = false;
            for (const UneTableMenu& t : c.tables) dedans = dedans || t.Cle == nom || t.Libelle == nom;
            if (!dedans || c.ouvert) continue;
            for (int h = 0; h < ControlMenuXP::NbMaxCategories; ++h) {
                const PartieAffichage& l = menu.LabCateg(h);
                if (!l.Visible || (l.Tag != c.Cle && l.Caption != c.Libelle)) continue;
                if (!Clique(&menu, Qt::LeftButton, PointVisible(menu, l))) return false;
                // The category lays its rows out once opened.
                QApplication::processEvents();
                break;
            }
        }
    }
    const int r = rangee();
    if (r < 0) {
        ADD_FAILURE() << "le menu latéral ne montre pas « " << nom.toStdString() << " »";
        return false;
    }
    const auto place = [&menu, r] { return menu.LaTable(r).Pixels(menu.FrameListe().Left, menu.FrameListe().Top); };
    // A row past the menu's height is brought in with the scroller's arrows, as a user does.
    if (QScrollBar* defile = menu.MSFlexGrid1; defile && defile->isVisible())
        for (int essai = 0; essai < 200; ++essai) {
            const QRect p = place();
            if (p.top() >= 0 && p.bottom() < menu.height()) break;
            const bool bas = p.bottom() >= menu.height();
            if (!Clique(defile, Qt::LeftButton, QPoint(defile->width() / 2, bas ? defile->height() - 3 : 3))) return false;
            QApplication::processEvents();
        }
    // A caption longer than the menu is wide is clicked on the part that shows.
    if ((place() & menu.rect()).isEmpty()) {
        ADD_FAILURE() << "la ligne « " << nom.toStdString() << " » du menu latéral reste hors de sa vue";
        return false;
    }
    return Clique(&menu, Qt::LeftButton, PointVisible(menu, menu.LaTable(r)));
}

// The tool bar: the slot of the button whose key, caption or descriptor is `nom`, or -1.
inline int SlotBarre(const ControlMenuBar& barre, const QString& nom) {
    for (int i = 0; i < barre.nb_boutons(); ++i) {
        const UnBouton& b = barre.Bouton(i);
        if (b.Cle == nom || b.Libelle == nom || b.tag_bouton == nom) return i;
    }
    return -1;
}

// A button left off a bar too short for it is reached through the arrow at the bar's end:
// its entry there, or the entry `entree` of its sub-menu.
inline bool CliqueDebord(ControlMenuBar& barre, int s, const QString& entree = {}) {
    const UnBouton& b = barre.Bouton(s);
    if (!barre.FlecheDebord().Visible) {
        ADD_FAILURE() << "le bouton « " << b.Libelle.toStdString() << " » déborde de la barre sans flèche pour l'atteindre";
        return false;
    }
    QStringList chemin{b.Libelle};
    if (!entree.isEmpty()) chemin << entree;
    else if (!b.ss_boutons.isEmpty()) chemin << b.Libelle;
    QuandMenus(&barre, chemin);
    return Clique(&barre, Qt::LeftButton, barre.FlecheDebord().Pixels().center());
}

// Clicks the button `nom` of a tool bar (its key, caption or descriptor).
inline bool CliqueBarre(ControlMenuBar& barre, const QString& nom) {
    const int s = SlotBarre(barre, nom);
    if (s < 0) {
        ADD_FAILURE() << "la barre d'outils n'a pas de bouton « " << nom.toStdString() << " »";
        return false;
    }
    if (barre.Deborde(s)) return CliqueDebord(barre, s);
    // A button inactive when the bar was laid out has no place on it: nothing to click.
    if (!barre.ZoneClick(s).Visible) {
        ADD_FAILURE() << "le bouton « " << nom.toStdString() << " » n'est pas affiché sur la barre d'outils";
        return false;
    }
    // A place that shows neither its icon nor its caption is nothing a user can see.
    if (!barre.LibIcone(s).Visible && (!barre.Icone(s).Visible || barre.Icone(s).Picture.isNull())) {
        ADD_FAILURE() << "le bouton « " << nom.toStdString() << " » ne montre ni son icône ni son libellé";
        return false;
    }
    return Clique(&barre, Qt::LeftButton, barre.ZoneClick(s).Pixels().center());
}

// Chooses the entry `entree` (its caption, key or descriptor) of the list that the button
// `nom` of a tool bar opens: its arrow, or the button itself when the button only opens it.
inline bool CliqueSsBouton(ControlMenuBar& barre, const QString& nom, const QString& entree) {
    const int s = SlotBarre(barre, nom);
    if (s < 0) {
        ADD_FAILURE() << "la barre d'outils n'a pas de bouton « " << nom.toStdString() << " »";
        return false;
    }
    QString libelle;
    for (const UnSsBouton& ss : barre.Bouton(s).ss_boutons)
        if (ss.Libelle == entree || ss.Cle == entree || ss.tag_bouton == entree) libelle = ss.Libelle;
    if (libelle.isEmpty()) {
        ADD_FAILURE() << "le bouton « " << nom.toStdString() << " » n'a pas d'entrée « " << entree.toStdString() << " »";
        return false;
    }
    if (barre.Deborde(s)) return CliqueDebord(barre, s, libelle);
    const PartieAffichage& fleche = barre.ImageSsMenu(s);
    if (!fleche.Visible && !barre.ZoneClick(s).Visible) {
        ADD_FAILURE() << "le bouton « " << nom.toStdString() << " » n'est pas affiché sur la barre d'outils";
        return false;
    }
    QuandMenu(&barre, libelle);
    return Clique(&barre, Qt::LeftButton, (fleche.Visible ? fleche : barre.ZoneClick(s)).Pixels().center());
}

// Clicks the title of the tab whose key is `cle` on the program's tab strip.
inline bool CliqueOnglet(ControlOnglet& onglets, const QString& cle) {
    for (int i = 1; i <= onglets.GetNbOnglets(); ++i) {
        if (onglets.GetCLE(i) != cle) continue;
        const PartieAffichage& titre = onglets.lblTitre(i);
        if (!titre.Visible) break;
        return Clique(&onglets, Qt::LeftButton, titre.Pixels().center());
    }
    ADD_FAILURE() << "pas d'onglet « " << cle.toStdString() << " » affiché";
    return false;
}

// A data cell of a grid (row and column counted as the grid counts them, fixed ones included),
// scrolled into view first as a user scrolls to it.
inline std::optional<QPoint> PointCellule(GrilleFlex& grille, int r, int c) {
    const QModelIndex i = grille.model()->index(r - grille.FixedRows(), c - grille.FixedCols());
    if (!i.isValid()) return std::nullopt;
    grille.scrollTo(i);
    QApplication::processEvents();
    const QRect rect = grille.visualRect(i) & grille.viewport()->rect();
    if (rect.isEmpty()) return std::nullopt;
    return rect.center();
}

// The rectangle of a data cell in the coordinates of `repere` (the grid's control, whose
// in-cell editors lie over it).
inline QRect RectCellule(GrilleFlex& grille, int r, int c, const QWidget& repere) {
    const QRect v = grille.visualRect(grille.model()->index(r - grille.FixedRows(), c - grille.FixedCols()));
    return QRect(grille.viewport()->mapTo(&repere, v.topLeft()), v.size());
}

// Clicks the title of column c (its header, the grid's fixed row).
inline bool CliqueEnTete(GrilleFlex& grille, int c, Qt::MouseButton bouton = Qt::LeftButton) {
    QHeaderView* t = grille.horizontalHeader();
    const int section = c - grille.FixedCols();
    grille.scrollTo(grille.model()->index(0, section));
    QApplication::processEvents();
    const int x = t->sectionViewportPosition(section) + t->sectionSize(section) / 2;
    return Clique(t->viewport(), bouton, QPoint(x, t->height() / 2));
}

// The grid's own widget floating over the cell at that point of its viewport (the current
// cell's button, an in-place editor), which a click there reaches; or null.
inline QWidget* SurCellule(GrilleFlex& grille, const QPoint& p) {
    QWidget* fenetre = grille.window();
    const QPoint dans_fenetre = grille.viewport()->mapTo(fenetre, p);
    QWidget* trouve = fenetre->childAt(dans_fenetre);
    if (!trouve || trouve == grille.viewport() || grille.isAncestorOf(trouve)) return nullptr;
    // Only a widget of the grid's own control, lying within what the grid shows of its cells.
    QWidget* hote = grille.parentWidget();
    if (!hote || !hote->isAncestorOf(trouve)) return nullptr;
    const QRect vue(grille.viewport()->mapTo(fenetre, QPoint(0, 0)), grille.viewport()->size());
    const QRect r(trouve->mapTo(fenetre, QPoint(0, 0)), trouve->size());
    return vue.contains(r) ? trouve : nullptr;
}

// A point of a grid's view on no cell, where a user clicks its empty area: below its last
// row (the view scrolled to the bottom first, as a user scrolls there) or beside its last
// column (scrolled to the right); null when its cells fill the view on that side.
enum class HorsCellules { Dessous, ADroite };
inline std::optional<QPoint> PointHorsCellules(GrilleFlex& grille, HorsCellules cote) {
    QAbstractItemModel& m = *grille.model();
    QWidget& vue = *grille.viewport();
    if (cote == HorsCellules::Dessous) grille.scrollToBottom();
    else grille.horizontalScrollBar()->setValue(grille.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    int ligne = m.rowCount() - 1;
    while (ligne >= 0 && grille.isRowHidden(ligne)) --ligne;
    int colonne = m.columnCount() - 1;
    while (colonne >= 0 && grille.isColumnHidden(colonne)) --colonne;
    int premiere = 0;
    while (premiere < m.columnCount() && grille.isColumnHidden(premiere)) ++premiere;
    const QRect derniere = ligne >= 0 && colonne >= 0 ? grille.visualRect(m.index(ligne, colonne)) : QRect();
    constexpr int marge = 6;
    if (cote == HorsCellules::Dessous) {
        const int bas = ligne >= 0 ? derniere.bottom() + 1 : 0;
        if (vue.height() - bas < 2 * marge) return std::nullopt;
        // Under a column, where the rows would go on.
        const QRect sous = premiere < m.columnCount() && ligne >= 0 ? grille.visualRect(m.index(ligne, premiere)) : QRect();
        const int x = sous.isValid() ? std::clamp(sous.center().x(), marge, vue.width() - marge) : vue.width() / 2;
        return QPoint(x, bas + std::min(marge * 2, (vue.height() - bas) / 2));
    }
    if (ligne < 0 || colonne < 0) return std::nullopt;
    const int droite = derniere.right() + 1;
    if (vue.width() - droite < 2 * marge) return std::nullopt;
    // Beside the last row, or the lowest row shown when it lies further down.
    return QPoint(droite + std::min(marge * 2, (vue.width() - droite) / 2), std::clamp(derniere.center().y(), 1, vue.height() - 2));
}

inline bool CliqueCellule(GrilleFlex& grille, int r, int c, Qt::MouseButton bouton = Qt::LeftButton,
                          Qt::KeyboardModifiers touches = {}) {
    const auto p = PointCellule(grille, r, c);
    if (!p) {
        ADD_FAILURE() << "la cellule " << r << "," << c << " de la grille n'est pas affichée";
        return false;
    }
    // A user clicking the cell clicks what floats over it.
    // (It lies beside the grid's viewport, not inside it: mapped through the screen.)
    if (QWidget* dessus = SurCellule(grille, *p))
        return Clique(dessus, bouton, dessus->mapFromGlobal(grille.viewport()->mapToGlobal(*p)), touches);
    return Clique(grille.viewport(), bouton, *p, touches);
}

inline bool DoubleCliqueCellule(GrilleFlex& grille, int r, int c) {
    const auto p = PointCellule(grille, r, c);
    if (!p) {
        ADD_FAILURE() << "la cellule " << r << "," << c << " de la grille n'est pas affichée";
        return false;
    }
    return DoubleClique(grille.viewport(), *p);
}

// Chooses the entry `texte` of a window's menu bar: its menu opened by a click on the bar,
// each sub-menu by a click on its entry, then the entry clicked.
inline bool CliqueMenuBarre(QWidget& fenetre, const QString& texte) {
    QMenuBar* barre = fenetre.findChild<QMenuBar*>();
    if (!barre) {
        ADD_FAILURE() << "la fenêtre n'a pas de barre de menus";
        return false;
    }
    const auto nom = [](const QAction* a) { return QString(a->text()).remove('&'); };
    std::function<bool(QMenu*, QList<QAction*>&)> cherche = [&](QMenu* m, QList<QAction*>& chemin) {
        for (QAction* a : m->actions()) {
            chemin << a;
            if (a->menu() ? cherche(a->menu(), chemin) : nom(a) == texte) return true;
            chemin.removeLast();
        }
        return false;
    };
    QList<QAction*> chemin;
    QAction* haut = nullptr;
    for (QAction* a : barre->actions())
        if (a->menu() && a->isVisible() && cherche(a->menu(), chemin)) {
            haut = a;
            break;
        }
    if (!haut) {
        ADD_FAILURE() << "la barre de menus n'a pas d'entrée « " << texte.toStdString() << " »";
        return false;
    }
    if (!Clique(barre, Qt::LeftButton, barre->actionGeometry(haut).center())) return false;
    QMenu* menu = haut->menu();
    for (QAction* a : chemin) {
        QApplication::processEvents();
        if (!CliqueAction(*menu, a)) {
            menu->close();
            return false;
        }
        if (a->menu()) menu = a->menu();
    }
    return true;
}

} // namespace Ecran
