#pragma once
// Qt's file dialog as the programs show it: Qt's own widgets rather than the desktop's, its
// captions in French, "Dossier" in its Type column (Qt's French has no word there), and as
// wide as its columns once they take their texts, so that no date is cut.
class QFileDialog;

namespace Plateforme {

// Prepares a dialog before it is shown: its labels ("Ouvrir" or "Enregistrer" on its
// button), its type names and its size.
void PrepareDialogueFichier(QFileDialog& dialogue, bool ouvrir);

} // namespace Plateforme
