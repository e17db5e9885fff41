#pragma once
// Rows of a grid carried to another installation, or back, in a cabinet archive: written
// with their attachments into the user's exchange folder "EXPORT", then compressed; on
// import extracted there and placed row by row, as new rows or in place of the rows that
// carry the same identifying values.
#include <QList>
#include <QString>

class ClassTable;
class ControlTableur;

namespace EchangeCab {

// ControlTableur.ExporteLigne: no row list is an empty one.
void ExporteLigne(ControlTableur& t, const QList<long>* liste_no_ligne, const QString& attr_nom_export,
                  bool exporter_tout, bool avec_documents, bool choix_fichier, bool with_msgbox);
// ControlTableur.ImporteCab: identifying names joined by ";" (empty: every row is new).
void ImporteCab(ControlTableur& t, const QString& attr_ident_import);
// Inserts the record below the current row, yellow, its formulas run; then deletes grid row
// indice_remplacer (above 0), keeping its child records when garder_enfants.
void add_ligne_importation(ControlTableur& t, const QString& instance_nouvelle, long indice_remplacer,
                           bool garder_enfants = false);

// The record that replaces ancienne: the values the archive does not bring (links that came
// empty, attachments that did not travel) are taken from the old row. garder_enfants tells
// whether the old row's child records are still named by the result.
QString GardeCeQueLArchiveNApportePas(const ClassTable& table, const QString& ancienne, const QString& nouvelle,
                                      bool& garder_enfants);

// Sets the grid's entries (ExporteLigne, ImporteCab).
void Installe();

} // namespace EchangeCab
