#pragma once
// The walk of the demo, area by area, on a bare X server: a fresh copy of the demo started as
// its user starts it, each table of a side-menu category opened, its tool-bar functions
// pressed, the special cells of its first row clicked, its record window opened and every
// tab, form button and field button of it pressed; at the end the tables' files are as they
// were.
#include "tests/app/EssaiAppli.h"
#include "tests/app/visite/Promenade.h"

#include <QMap>
#include <QSet>
#include <QStringList>

class ControlInfo;

namespace Visite {

// The walk runs on a private Xvfb screen, where pop-ups are real windows and the main window
// has the size the window system gives it: false in the test program that started it there
// (and checked its result), true in the run on that screen.
bool SurEcranXvfb();

class VisiteDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override;
    // Runs the walk in the demo's main window, then closes it; every table file of the
    // demo's folders but those of `changes` (paths under the demo, "/" between parts) must
    // be byte for byte as the demo ships it.
    void Promene(const std::function<void(Promenade&)>& marche, const QStringList& changes = {});
};

// The tables of a side-menu category, in the menu's order.
QStringList TablesDeCategorie(frmMain& f, const QString& categorie);
// Opens a table from the side menu and walks it: its tool bar, its first row's cells, its
// record window.
void VisiteTable(Promenade& p, const QString& table);
// Presses every function of a grid's tool bar, each entry of its lists one by one, then
// the buttons that add or remove rows (VisiteLignes).
void VisiteBarre(Promenade& p, ControlTableur& grille);
// The tool-bar keys of the buttons that add or remove rows.
const QStringList& BoutonsLignes();
// Presses each button that adds a row and removes the row it added; "Supprimer" on the
// first row is answered by its cancelling answer. The rows are left as they were.
void VisiteLignes(Promenade& p, ControlTableur& grille);
// The record window, its tabs, buttons and function buttons, closed by "Annuler".
void VisiteFiche(Promenade& p, QWidget& fenetre);
// The buttons of a record form that shows, each pressed once.
void VisiteBoutonsFiche(Promenade& p, QWidget& fiche);

// A cell the walk changed on purpose (an entry chosen in a list of a main grid), which the
// table's file holds once the table is left: the file (as the table names it), the row's key,
// the field and the value.
struct Changement {
    QString fichier;
    QString cle;
    QString champ;
    QString valeur;
};
// What the editors' visit did since the area's walk began.
struct BilanEditeurs {
    int editeurs = 0;
    int listes = 0;
    QSet<QString> genres;
    QList<Changement> changements;
    // The cells that Escape from the cell before cannot reach (that cell has no editor).
    QStringList sans_clavier;
    // The column kinds whose editor was left by Escape, Tab and Enter (or, without one, that
    // took a key), grid by grid.
    QMap<QString, QSet<QString>> deplacements;
};
BilanEditeurs& Bilan();
// What differs between a table file's two versions beyond the cells the walk chose (each as
// chosen), one line each.
QStringList CellulesChangees(const QByteArray& avant, const QByteArray& apres, const QList<Changement>& voulus);
// The cells of a grid as they stand, to tell afterwards which ones a key changed.
class ReleveCellules {
public:
    explicit ReleveCellules(ControlTableur& grille);
    // What changed since, beyond what a key in cell (r, c) may change: that cell and the
    // cells its change computes (its row's formula columns, the sub-total rows), or with
    // `ligne_entiere` its whole row (an article chosen fills it); with r < 0, nothing at all.
    // The faults, one a line.
    QStringList Changements(int r, int c, const QString& cas, bool ligne_entiere = false) const;
    // The cells changed since, kept for the main grid's file (Bilan().changements).
    void Garde() const;
    // A cell as it was.
    QString Cellule(int r, int c) const;

private:
    ControlTableur& m_grille;
    QList<QStringList> m_cellules;
};
// The rule after a move of the edit: at most one editor shows, over the grid's current cell;
// a key typed then, where the focus is, changes that cell (and what it computes) and no
// other, and no cell at all when no editor shows. The faults, one a line; with `garde`, the
// cells the key changed are kept for the main grid's file.
QStringList FrappeApresDeplacement(ControlTableur& grille, const QString& cas, bool garde, Qt::Key touche = Qt::Key_7);
// In the first plain row of a grid, the editor of one cell of each editable column kind,
// opened by a click and by Escape from the cell before; a list's entry chosen (kept for the
// file in a main grid, `principale`); a window-opening cell or editor button opened and
// cancelled (in the main grid its own step opens those cells). Then Escape. Then Escape, Tab
// and Enter from each editor, and a key typed after each (FrappeApresDeplacement); a cell
// without an editor is clicked and reached by Escape, and takes the key. In a main grid the
// cells changed are then read back from the table's file after "Enregistrer".
void VisiteEditeurs(Promenade& p, ControlTableur& grille, bool principale);
// The rule of a click on no row, in the empty area of the grid: it changes nothing; in a
// main grid, its file read back after "Enregistrer" is as before.
void ClicsHorsLignes(Promenade& p, ControlTableur& grille, bool principale);
// The editors of the grids a record form holds.
void VisiteGrillesFiche(Promenade& p, ControlInfo& fiche);

// The depth of windows the walk follows: windows opened deeper are only looked at and closed.
int ProfondeurCourante();
int ProfondeurMaximale();
void FixeProfondeur(int profondeur);

} // namespace Visite
