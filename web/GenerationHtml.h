#pragma once
// Rows of a table as one HTML table (for the print page, the document templates and the
// site's list pages), the print page of a grid, and the lines of a technical notice that
// apply to one record.
#include "core/Collection.h"

#include <QString>
#include <QStringList>

class ClassTable;
class ClassUneGeneInternet;
class ControlTableur;

namespace ModuleControleSaisie {

// The rows (record text) of the table named nom_table as HTML. With flux, each piece goes
// to it as one line and the result is "". ordre_gene, when it has conditions, keeps only
// the rows that meet them. Throws when the table is unknown.
QString TableVersHtml(const QString& nom_table, const QString& lignes, bool avec_callbacks,
                      Collection<QString>* photos, QStringList* flux, bool mode_impression,
                      const ClassUneGeneInternet* ordre_gene, bool avec_totaux, bool couleurs_table);

// The whole print page of the rows, with the table's caption, the title, the active filters
// and the date; written at once. A failure shows "Erreur lors de l'écriture du fichier: "
// with the path and answers false.
bool EcritImpressionHtml(const ClassTable& la_table, const QString& titre, const QString& lignes,
                         bool avec_callbacks, Collection<QString>& photos, const QString& chemin,
                         bool mode_impression);
// The page's text, as EcritImpressionHtml writes it.
QString PageImpressionHtml(const ClassTable& la_table, const QString& titre, const QString& lignes,
                           bool avec_callbacks, Collection<QString>& photos, bool mode_impression);

// The grid's print command: its shown rows in "Impression.htm" of the user's folder, shown
// in the HTML window.
void ImprimeListe(ControlTableur& tableur);
// The print title: each word starting "_" becomes that name's value on the current row.
QString TitreImpression(ControlTableur& tableur, const QString& titre);

// The notice lines (record text without header) that apply to a record, part "NT" (before
// the first "OPTIONS" line) or "OPT" (from it on), with the prices and quantities of the
// record's characteristics written in.
QString FiltreLignesNotice(const QString& nom_table, const QString& lignes, const QString& partie,
                           const QString& le_modele, const QString& les_caract, const QString& les_prix_caract,
                           const QString& les_qte_caract);

} // namespace ModuleControleSaisie
