#pragma once
// Small tables and grid moves the grid tests build on.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"

#include <QString>
#include <memory>

class ControlBD;
class ControlTableur;
class GrilleFlex;

// A table under that name holding only its internal key.
std::shared_ptr<ClassTable> TableAvecCle(const QString& nom);

// A field numbered after those already in t (the internal key is 1), only its name set;
// the caller sets what its test needs.
std::shared_ptr<ClassAttribut> AjouteChamp(ClassTable& t, const QString& nom);

// A grid column of that type and width; label and rights are left to the caller.
std::shared_ptr<ClassAttribut> AjouteColonne(ClassTable& t, const QString& nom, const QString& type, int largeur,
                                             bool visible = true);

// A click on data cell (r, c) of a shown grid, through the screen: shift 1 holds Shift, 2
// Ctrl; bouton 2 is the right button.
void ClicCellule(ControlTableur& grille, int r, int c, int shift = 0, int bouton = 1);

// The background of cell (r, c); the current cell stays where it was.
quint32 FondCellule(GrilleFlex& g, int r, int c);

// The database control a test grid is bound with: the one the test made the run's, else one
// shared by the tests that need none of their own.
ControlBD& BdEssai();

// Answers the next colour dialog once it shows: couleur (0xBBGGRR) chosen, or -1 to cancel
// it. proposee, when given, receives the colour the dialog opened with.
void RepondCouleur(int couleur, int* proposee = nullptr);
