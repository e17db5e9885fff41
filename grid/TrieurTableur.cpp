/*
 * Sorts the grid on one column, with ties settled by a column sorted earlier. Prepare updates the
 * remembered columns and returns the direction and tie-break that Trie then applies, so each call
 * changes what the next one does.
 */
#include "grid/TrieurTableur.h"

#include "platform/grille/GrilleFlex.h"

namespace {

struct ClesLigne {
    TriTableur::Cle colonne;
    TriTableur::Cle departage;
};

} // namespace

TrieurTableur::Passe TrieurTableur::Prepare(int colonne, bool ascendant, int nb_colonnes) {
    // Read before m_col_tri changes below. After sorting 3 then 5, the tie-break is 3; sorting 5
    // again takes it from m_col_precedente, still 3.
    m_col_egalite = m_col_tri != colonne ? m_col_tri : m_col_precedente;
    // A repeat on the same column sorts descending whatever ascendant says, and clears the mark so
    // a third call follows ascendant again.
    if (colonne == m_col_inverse) {
        m_col_inverse = 0;
        m_ordre = 0;
    } else {
        m_col_inverse = colonne;
        m_ordre = ascendant ? 1 : 0;
    }
    Passe p;
    p.sens = m_ordre ? 1 : -1;
    p.departage =
        m_col_egalite > 0 && m_col_egalite != colonne && m_col_egalite < nb_colonnes ? m_col_egalite : 0;
    if (m_col_tri != colonne) {
        m_col_precedente = m_col_tri;
        m_col_tri = colonne;
    }
    return p;
}

void TrieurTableur::Trie(GrilleFlex& g, int colonne, bool ascendant,
                     const std::function<TriTableur::Comparateur(int)>& type_de) {
    const Passe p = Prepare(colonne, ascendant, g.Cols());
    const int egalite = p.departage;
    const TriTableur::Comparateur cmp_col = type_de(colonne);
    const TriTableur::Comparateur cmp_egal = egalite ? type_de(egalite) : TriTableur::Comparateur::Textes;
    g.Sort(
        [&](int r) {
            ClesLigne k;
            k.colonne = TriTableur::CleDe(cmp_col, g.VueTextMatrix(r, colonne));
            if (egalite) k.departage = TriTableur::CleDe(cmp_egal, g.VueTextMatrix(r, egalite));
            return k;
        },
        [&](const ClesLigne& a, const ClesLigne& b) {
            TriTableur::Issue i = TriTableur::Compare(cmp_col, a.colonne, b.colonne);
            // Inside the tie-break the compared column is the tie-break one: no third key.
            if (i.ordre == 0 && i.departage && egalite) i = TriTableur::Compare(cmp_egal, a.departage, b.departage);
            // The direction applies to the tie-break too.
            return i.ordre * p.sens;
        });
}

void TrieurTableur::Reinitialise() { m_col_inverse = m_col_egalite = m_col_tri = m_col_precedente = 0; }

// m_col_inverse is kept, so repeating the last column can still reverse it.
void TrieurTableur::Oublie() { m_col_egalite = m_col_tri = m_col_precedente = 0; }
