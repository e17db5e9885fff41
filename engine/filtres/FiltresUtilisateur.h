#pragma once
// The filters users saved under a name: folder "FiltresUser" of the application folder, per
// filter-file prefix one public file (prefix + "_public.dat") and one file per user (prefix,
// "_", user, ".dat"). A line is the name, optionally "{" + shown columns + "}", a TAB and
// the filter definition. Files are rewritten under the file's lock after being read again,
// so that two users saving at the same time keep each other's filters.
#include <QString>
#include <QStringList>
#include <optional>

namespace FiltresUtilisateur {

// The folder, created when missing.
QString Dossier();
QString FichierPublic(const QString& prefixe);
QString FichierPrive(const QString& prefixe, const QString& utilisateur);

// The current user may add and delete public filters.
bool DroitFiltresPublics();

// The lines of a file; none for a missing file.
QStringList LitLignes(const QString& chemin);

// An entry of the grid's filter menu: a line without TAB gives none.
struct EntreeMenu {
    QString libelle;
    // The definition, with TAB "COLONNES_AFFICHEES:" and the columns when the name holds them.
    QString definition;
};
std::optional<EntreeMenu> LitEntreeMenu(const QString& ligne);

// An item of the filters manager: its text (the name) and its tag (the rest of the line), so
// that text + tag is the whole line. A line without TAB gives none.
struct ItemGestion {
    QString texte;
    QString tag;
};
std::optional<ItemGestion> LitItemGestion(const QString& ligne);

// The line of a new filter.
QString NouvelleLigne(const QString& nom, bool memo_colonnes, const QString& colonnes, const QString& definition);

// Adds a line at the end of the file as it stands now. False after a message when the lock
// or the write failed (the file is then as it was).
bool AjouteLigne(const QString& chemin, const QString& ligne);
// Removes from the file as it stands now one occurrence of each line given, and the lines
// without TAB; creates the file when missing. False after a message as above.
bool RetireLignes(const QString& chemin, const QStringList& lignes_retirees);

} // namespace FiltresUtilisateur
