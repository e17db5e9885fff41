// Sorting the rows by a header's column, the second click reversing; equal rows fall to the
// column sorted before. Sort state: col_tri_inverse is the column whose next sort reverses,
// col_tri_egalite the tie-break column, col_tri the last column sorted and col_tri_precedente
// the differing one before it; ordre_tri is non-zero for ascending.
#include "grid/ControlTableur.h"

#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/TriTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <vector>

namespace {

struct ClesLigne {
    TriTableur::Cle colonne;
    TriTableur::Cle departage;
};

} // namespace

void ControlTableur::TrieColonne(int colonne, bool ascendant) {
    GrilleFlex* g = MSFlexGrid1;
    if (colonne < 1 || !G_Table || !G_Table->TriAutorise || colonne >= g->Cols()) return;
    GriseBoutonsStyle();
    col_tri_egalite = col_tri != colonne ? col_tri : col_tri_precedente;
    g->SetCol(colonne);
    g->SetColSel(colonne);
    if (colonne == col_tri_inverse) {
        col_tri_inverse = 0;
        ordre_tri = 0;
    } else {
        col_tri_inverse = colonne;
        ordre_tri = ascendant ? 1 : 0;
    }

    // Every data row is sorted, whatever block was selected.
    g->SetRowSel(g->Row());
    const int egalite = col_tri_egalite > 0 && col_tri_egalite != colonne && col_tri_egalite < g->Cols()
                            ? col_tri_egalite
                            : 0;
    const auto type_de = [&](int c) {
        const ClassAttribut* a = Attribut(c);
        return TriTableur::ComparateurDuType(a ? a->TypeAttr : QString());
    };
    const TriTableur::Comparateur cmp_col = type_de(colonne);
    const TriTableur::Comparateur cmp_egal = egalite ? type_de(egalite) : TriTableur::Comparateur::Textes;
    const int sens = ordre_tri ? 1 : -1;
    g->Sort(
        [&](int r) {
            ClesLigne k;
            k.colonne = TriTableur::CleDe(cmp_col, g->TextMatrix(r, colonne));
            if (egalite) k.departage = TriTableur::CleDe(cmp_egal, g->TextMatrix(r, egalite));
            return k;
        },
        [&](const ClesLigne& a, const ClesLigne& b) {
            TriTableur::Issue i = TriTableur::Compare(cmp_col, a.colonne, b.colonne);
            // Inside the tie-break the compared column is the tie-break one: no third key.
            if (i.ordre == 0 && i.departage && egalite) i = TriTableur::Compare(cmp_egal, a.departage, b.departage);
            return i.ordre * sens;
        });

    if (col_tri != colonne) {
        col_tri_precedente = col_tri;
        col_tri = colonne;
    }
}
