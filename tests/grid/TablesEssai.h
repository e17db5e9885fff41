#pragma once
// Small tables and grid moves the grid tests build on.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"

#include <QString>
#include <memory>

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

// A click released on data cell (r, c), as the grid reports it.
void ClicCellule(ControlTableur& grille, int r, int c, int shift = 0, int bouton = 1);

// The background of cell (r, c); the current cell stays where it was.
quint32 FondCellule(GrilleFlex& g, int r, int c);
