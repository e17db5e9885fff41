#pragma once
// The HTML table renderer shared by the print page, the document templates and the site's
// list pages (plain HTML, values escaped) and by the site's JavaScript and PHP listing
// writers (script mode: the values are splices that the page fills at run time).
// A caller writes: the head, each row followed by the separator row, the totals line
// rendered as a row, the end.
#include "core/Collection.h"

#include <QString>
#include <QStringList>

class ClassAttribut;
class ClassTable;

namespace OutilsHTML {

// Positions 1 to 655 of the previous values of one rendered table (index 0 unused).
constexpr int NbValeursPrecedentes = 656;

// "UneNT2007", "UneNewNT", "TableauNT" or a name starting "UneNotTech" (case counts).
bool EstTableNotice(const QString& nom_table);
// Whether the field becomes a column: shown in the grid (print mode) or flagged for the site.
bool EstColonneHtml(const ClassAttribut& attribut, bool mode_impression);

// Sum of the lengths of the shown columns, by the table's own ImpressionAdaptable.
long LongueurTotaleHtml(const ClassTable& la_table);
QString EnteteTableauHtml(const ClassTable& la_table, long longueur_totale, bool mode_impression,
                          bool avec_formulaire, bool couleurs_table);
// A "TiTrE:" record holding the sums of the "SOMME_INT" and "SOMME_DBL" columns; "" when
// the table sums nothing.
QString LigneTotauxHtml(const ClassTable& la_table, const QString& lignes, bool mode_impression);
QString SeparateurLigneHtml(const ClassTable& la_table);
QString FinTableauHtml(const QString& nom_table, bool avec_formulaire);

// One row. ligne loses its separator markers; valeurs_precedentes (NbValeursPrecedentes
// texts), collecteur and photos are the caller's state across the rows of one table.
QString LigneTableauHtml(const ClassTable& la_table, QString& ligne, const QString& ligne_liens,
                         bool avec_callbacks, long longueur_totale, long indice_ligne,
                         QStringList& valeurs_precedentes, QString& collecteur, Collection<QString>* photos,
                         bool mode_script, bool mode_impression, bool derniere_ligne);

bool TesteFormuleBckc(const ClassAttribut& attribut);
QString CouleurBckcLigne(const ClassTable& la_table, const ClassAttribut& attribut, const QStringList& valeurs);

// A cell value as page text: the grid's outer style tags stay, everything else is escaped.
QString EchappeValeur(const QString& valeur);
// A value inside a double- or single-quoted JavaScript string of a page: nothing in it ends
// the string or the page's script.
QString EchappeJavaScript(const QString& valeur);

// The notice lines of the extras of a sub-table ("|" rows, "¤" cells, names first),
// included in the price (compris) or priced apart.
QString GetLignesNT_supl(const QString& nom_table, const QString& nom_table_supl, const QString& valeur_tablo,
                         bool compris);

} // namespace OutilsHTML
