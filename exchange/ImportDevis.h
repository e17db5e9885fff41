#pragma once
// The quote files of the outside quoting program: one file, one quote (client, document,
// amounts on every line, and its article and text lines), read into values named after the
// table's attributes and added as one new row, the lines as the "Articles" sub-table. The
// folder of the files is kept in "params_prodevis.dat".
#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

class ClassTable;
class ControlTableur;
struct ArgsRappel;

namespace ImportDevis {

// The header of the "Articles" sub-table, and its separator row.
QString EnteteArticles();
QString SeparateurArticles();

// The quote values of a file's text, keyed by lower-case value name, "articles" always
// there. decimal is the user's decimal separator.
QHash<QString, QString> ChargeDevis(const QString& texte, QChar decimal);
// One quote line as its 18 sub-table cells.
QStringList LigneArticle(const QStringList& champs, QChar decimal);

// The new row: the default row with each attribute that has a non-empty value replaced.
QString LigneDevis(const ClassTable& table, const QString& nouvelle, const QHash<QString, QString>& valeurs);

// The settings file: the folder of the last "PATH_PRODEVIS" line; and the file's text.
QString LitDossier(const QString& texte);
QString TexteParametres(const QString& dossier);

// The end message of a run: files imported, and those that could not be read.
QString MessageFin(int traites, int illisibles);

// The table function "IMPORT_PRODEVIS": the import dialog on the grid's table.
void ImportProDevis(ControlTableur& tableur, const ArgsRappel& args);
void Installe();
void Retire();

} // namespace ImportDevis
