#pragma once
// Sorting a grid's data rows by a column: the same column again reverses, and rows equal in
// it fall to the column sorted before. The object owns the sort state; the comparisons are
// TriTableur's, their keys taken once per sort.
#include "grid/TriTableur.h"

#include <functional>

class GrilleFlex;

class TrieurTableur {
public:
    // What one sort does: its direction (1 ascending, -1 descending) and its tie-break
    // column (0 for none).
    struct Passe {
        int sens = 1;
        int departage = 0;
    };
    // The state moves on for a sort by colonne of a grid of nb_colonnes columns.
    Passe Prepare(int colonne, bool ascendant, int nb_colonnes);
    // Sorts every data row of g by colonne; type_de gives each column's comparer.
    void Trie(GrilleFlex& g, int colonne, bool ascendant,
              const std::function<TriTableur::Comparateur(int colonne)>& type_de);

    // A new binding: no column sorted, none to reverse (the direction stays).
    void Reinitialise();
    // Rows were added or removed: no tie-break from the sorts before; the column to
    // reverse stays.
    void Oublie();

    // The column whose next sort reverses (0: none), the tie-break column of the last sort.
    int ColonneInverse() const { return m_col_inverse; }
    int Departage() const { return m_col_egalite; }
    bool Ascendant() const { return m_ordre != 0; }

private:
    // The last column sorted, the differing one before it, the tie-break column of the last
    // sort, the column whose next sort reverses; m_ordre is non-zero for ascending.
    int m_col_tri = 0;
    int m_col_precedente = 0;
    int m_col_egalite = 0;
    int m_col_inverse = 0;
    int m_ordre = 0;
};
