#pragma once
// The main window's "GenerationInternet" command: the generation folder emptied, then the
// site's pages from the templates, its script files and the files copied as they are,
// and the index page shown. The checks and names it uses are plain functions.
#include <QString>

class ClassApplication;
class ClassUneGeneInternet;

namespace GenerationInternet {

// Why the generation folder (program path) may not be emptied: it is or holds the
// application folder, the home folder, a table's, the user's or a template folder; it lies
// inside one of the program's data folders (a table's, its pictures and documents, Params,
// Settings, Saves, Dumps, Historique, FiltresUser, the user's, a template folder); or it
// holds a file that no generation wrote there. Empty when it may.
QString RefusDossier(const ClassApplication& appli, const QString& dossier_absolu);
// The record a generation keeps in its folder of the files it wrote there (hidden, so that
// the transfer leaves it out).
extern const QString FichierDuSite;
// Writes the record: a run under way (every file of the folder is the site's), or the
// files the folder holds once the run is over.
bool NoteFichiersDuSite(const QString& dossier, bool en_cours);
// The page of one row: table, "_", key text (or the position "000"), "_", the order's file;
// the key's characters that cannot stand in a file name become "_".
QString NomPage(const QString& nom_table, const QString& texte_cle, long position, const QString& fichier);

void LanceGenerationInternet();
void GenerePagesInternet();
void GenereJavaScriptEtPhp();
void CopieFichiersGeneration();

} // namespace GenerationInternet
