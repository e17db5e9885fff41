#pragma once
// The walk of the demo, area by area, on a bare X server: a fresh copy of the demo started as
// its user starts it, each table of a side-menu category opened, its tool-bar functions
// pressed, the special cells of its first row clicked, its record window opened and every
// tab, form button and field button of it pressed; at the end the tables' files are as they
// were.
#include "tests/app/EssaiAppli.h"
#include "tests/app/visite/Promenade.h"

#include <QStringList>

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

} // namespace Visite
