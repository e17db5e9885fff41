#pragma once
// The restore of a local backup archive. The whole archive is extracted and checked first,
// its inner cabinets included, into folders of the user's own; only then are the
// application's files replaced, each by a rename, and put back as they were should one
// replacement fail. Only what a backup writes is restored, always inside the application
// folder.
#include <QString>
#include <QStringList>
#include <functional>

namespace Remplacement {
class Journal;
}

namespace RestaurationLocale {

enum class Issue { Restauree, Abandon, Echec };

// What to restore of an extracted archive's entries: the files copied into the
// application folder and the inner cabinets (name of the folder each fills); the others
// are left out.
struct Tri {
    QStringList fichiers;
    QStringList cabinets;
    QStringList ignores;
};
Tri TrieEntrees(const QStringList& entrees, const QStringList& dossiers_tables, const QStringList& fichiers_tables);

// The product named by an archive marker; "" when it names none.
QString ProduitDeInfo(const QString& texte_info);

// The journal of the file replacement of a restore, local or online, in the application
// folder: a kill leaves it for the next start.
QString FichierJournal();
// A restore a kill interrupted, finished or undone (Remplacement::Reprend), and the user
// told which. Run at start and before each restore.
void ReprendRestaurationInterrompue();

// Restores the archive into the application folder. autre_produit is asked whether an
// archive of another product (named) may be restored. The messages are shown here; the
// caller ends the program after Restauree.
Issue Restaure(const QString& archive, const std::function<bool(const QString& produit)>& autre_produit);

// The journal opened for a restore working in these folders, after any interrupted one was
// dealt with; false, with the message shown, when another restore holds it.
bool OuvreJournal(Remplacement::Journal& journal, const QStringList& dossiers_de_travail);

} // namespace RestaurationLocale
