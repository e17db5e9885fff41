#pragma once
// The main window's "GenerationInternet" command: the generation folder emptied, then the
// site's pages from the templates, its script files and the files copied as they are,
// and the index page shown. The checks and names it uses are plain functions.
#include <QString>

class ClassApplication;
class ClassUneGeneInternet;

namespace GenerationInternet {

// Why the generation folder (program path) may not be emptied: it is or holds the
// application folder, the home folder, a table's, the user's or a template folder. Empty
// when it may.
QString RefusDossier(const ClassApplication& appli, const QString& dossier_absolu);
// The page of one row: table, "_", key text (or the position "000"), "_", the order's file;
// the key's characters that cannot stand in a file name become "_".
QString NomPage(const QString& nom_table, const QString& texte_cle, long position, const QString& fichier);

void LanceGenerationInternet();
void GenerePagesInternet();
void GenereJavaScriptEtPhp();
void CopieFichiersGeneration();

} // namespace GenerationInternet
