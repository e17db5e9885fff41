#pragma once
// GENE_COMMANDES:lines field:grouping column:orders table:group field:lines field:mapping —
// the lines of a sub-table of the record grouped by one column, one new order row per
// group, holding the group's value and its lines under the mapped column names.
#include <QList>
#include <QString>
#include <QStringList>

class ClassTable;
class ControlInfo;

namespace GeneCommandes {

struct Groupe {
    QString valeur;
    // The group's lines as sub-table rows (cells joined by "¤").
    QStringList lignes;
};
// Lines (cells joined by TAB) grouped by the cell at colonne, style tags removed, letter
// case ignored, in order of first appearance; lines with an empty cell are dropped.
QList<Groupe> Groupes(const QStringList& lignes, int colonne);
// "EnTeTe:" and one name per model column joined by "¤": the first mapping entry's
// destination for that column, "ViDe" for a column no entry names.
QString EnteteLignes(const QStringList& colonnes, const QString& mapping);

// Always "". A descriptor naming what is missing throws ErreurCollection before any change.
QString CallbackGeneCommandes(ControlInfo& fiche, ClassTable& table, const QString& desc_callback);

} // namespace GeneCommandes
