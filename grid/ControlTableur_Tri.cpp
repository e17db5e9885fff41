// Sorting the rows by a header's column; the sort itself and its state are TrieurTableur.
#include "grid/ControlTableur.h"

#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/TriTableur.h"
#include "platform/grille/GrilleFlex.h"

void ControlTableur::TrieColonne(int colonne, bool ascendant) {
    GrilleFlex* g = MSFlexGrid1;
    if (colonne < 1 || !G_Table || !G_Table->TriAutorise || colonne >= g->Cols()) return;
    GriseBoutonsStyle();
    g->SetCol(colonne);
    g->SetColSel(colonne);
    // Every data row is sorted, whatever block was selected.
    g->SetRowSel(g->Row());
    m_tri.Trie(*g, colonne, ascendant, [&](int c) {
        const ClassAttribut* a = Attribut(c);
        return TriTableur::ComparateurDuType(a ? a->TypeAttr : QString());
    });
}
