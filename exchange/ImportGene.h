#pragma once
// The delimited-text import: a TAB-separated ".txt" or a ";"-separated ".csv" file whose
// columns are assigned to the table's attributes, turned into the import text the grid
// imports by column names (a line of attribute names, then one line of values per record).
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class ClassAttribut;

namespace ImportGene {

// The records of a file: one per line, whatever its quotes, so that a quote left open
// takes nothing of the lines after it. CSV: each line protected (TraiteGuillemets), then
// split at ";"; TXT: split at TAB. The empty remainder after the last line break is no record.
QList<QStringList> LitCsv(const QString& texte);
QList<QStringList> LitTxt(const QString& texte);
// One CSV line made ready to split at ";": each pair of double quotes becomes two
// apostrophes (in ligne too), then a ";" between double quotes becomes ",".
QString TraiteGuillemets(QString& ligne);

// The column slot's letter: "A" to "Z", then "AA" to "AD".
QString LettreColonne(int i);

// A cell as it goes into the import text. In a numeric column "." and "," become the
// decimal separator, the last one being the decimal mark when both are there (the others
// group thousands); a cell between double quotes loses them; every pair of double quotes,
// then every double quote left, becomes two apostrophes; a TAB or line break, which would
// split the import text, a blank.
QString ConvertitCellule(const QString& cellule, bool numerique, QChar decimal);

// One assigned slot: its file column and its attribute.
struct Colonne {
    int colonne;
    QString nom;
    bool numerique;
};
// The import text of the records from premier on.
QString TexteImport(const QList<QStringList>& lignes, int premier, const QList<Colonne>& colonnes, QChar decimal);

bool EstNumerique(const ClassAttribut& attr);

} // namespace ImportGene
