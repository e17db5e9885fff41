#pragma once
// Sorting rows by one column: the comparer chosen by the column's type, its key of a cell,
// and the order of two keys. No widget: the grid takes the keys once per sort and answers
// its flex grid's comparisons from them.
#include <QString>

namespace TriTableur {

enum class Comparateur { Dates, Nombres, Infos, Textes };

Comparateur ComparateurDuType(const QString& type_attr);

// What a comparer reads of one cell.
struct Cle {
    QString texte;          // upper-cased text (INFOS: upper-cased code of the dotted pair)
    bool numerique = false; // numbers: the cell is a number; dates: the date key is numeric
    double nombre = 0;
    QString chiffres;       // dates: the key's digits without leading zeros, when too long for entier
    quint64 entier = 0;     // dates: the key as a whole number, when it holds in 18 digits
    bool en_entier = false;
    int nb_parts = 0;       // dates: the cell's "/" parts, 0 for an empty cell
};

Cle CleDe(Comparateur comparateur, const QString& cellule);
Cle CleDe(Comparateur comparateur, QStringView cellule);

// Order of row 1 against row 2 in ascending sense (-1 first, 1 after, 0 equal) and, for
// equal rows, whether the column sorted before may break the tie.
struct Issue {
    int ordre = 0;
    bool departage = false;
};
Issue Compare(Comparateur comparateur, const Cle& a, const Cle& b);

// The date key's digits of a cell ("1" or "0", year, month, day), "" when the cell has not
// three "/" parts; a key that is not all digits comes back as it is.
QString TexteCleDate(const QString& cellule);

} // namespace TriTableur
