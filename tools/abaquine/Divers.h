#pragma once
// The calculator's own small helpers: a window above all others, file tests and writes,
// another program started with one argument, and the program a file opens with.
#include <QString>

class QWidget;

namespace Abaquine::Divers {

// Shows the window above all non-topmost windows at pixel (100, 100) with that size,
// without activating it; it stays above other programs' windows.
void PlaceAuPremierPlan(QWidget* fenetre, int largeurPixels, int hauteurPixels);

bool IsFichierPresent(const QString& chemin);
// Replaces the file by the text, unchanged (no line end added). A failure is told to the
// user ("Erreur lors de l'écriture du fichier: ") and returns false.
bool CreeFichierTexte(const QString& texte, const QString& chemin);
bool EffaceFichier(const QString& chemin);

// Starts the program with the argument (and "/s" first for the presentation viewer). A
// missing program is told to the user and nothing starts; a failure to start is ignored.
void LanceProgramme(const QString& programme, const QString& argument);

// The full path (program form) of the program the desktop opens that existing file with;
// empty for an empty path, a missing file, or when no program is associated.
QString ProgrammeAssocie(const QString& chemin);

// The folder of the executable as invoked (program form, no trailing "\").
QString DossierProgramme(const QString& argv0);

} // namespace Abaquine::Divers
