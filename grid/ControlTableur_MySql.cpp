// The rows of a table kept in MySQL: their "Id" cells, the list of rows changed since the last
// MySQL update, and the creation or deletion of the records of the rows up to the current one.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "engine/ControlBD.h"
#include "platform/grille/GrilleFlex.h"

#include <cmath>
#include <limits>

namespace {

// A whole Id within 32 bits; a fractional or oversized text names no record.
std::optional<long long> IdEntier(const QString& id) {
    bool ok = false;
    const double v = Nombres::Lit(id, &ok);
    // Infinities and NaN are refused here too, since NaN is unequal to its own floor. "12" gives
    // 12, while "12.5" and "2147483648" give nullopt. Testing the range before the cast keeps the
    // conversion defined.
    if (!ok || v != std::floor(v) || v < double(std::numeric_limits<int>::min()) ||
        v > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<long long>(v);
}

} // namespace

void ControlTableur::AddIdLigneCouranteMaj() { AddIdLigneMaj(GetIdLigneCourante()); }

void ControlTableur::AddIdLigneMaj(const QString& id) {
    // Repeats are found by exact text, so an Id is listed once per spelling. A text that isn't
    // numeric is dropped silently.
    if (!Nombres::EstNumerique(id) || G_ListeIdLigneMaj.contains(id)) return;
    G_ListeIdLigneMaj.append(id);
}

void ControlTableur::clear_ligne_maj() { G_ListeIdLigneMaj = QStringList(); }

void ControlTableur::PutIdLigneCourante(const QString& id) {
    GrilleFlex* g = MSFlexGrid1;
    if (!G_Table || g->Row() < 1) return;
    const auto* attr = G_Table->ListeAttribut.Find(QStringLiteral("Id"));
    // indice doubles as the grid column. Column 0 holds the row's marker word, so an Id is written
    // from column 1 up.
    if (!attr || (*attr)->indice < 1 || (*attr)->indice >= g->Cols()) return;
    g->SetTextMatrix(g->Row(), (*attr)->indice, id);
}

QString ControlTableur::GetIdPereMySql() const {
    if (!table_pere || !table_pere->TableDansBaseMySql) return QString();
    const auto* attr = table_pere->ListeAttribut.Find(QStringLiteral("Id"));
    if (!attr) return QString();
    const int k = (*attr)->indice;
    // liste_val_pere is indexed from 1 by the parent's attribute index, hence the bounds test
    // before at().
    if (k < 1 || k > NbMaxAttributs) return QString();
    return liste_val_pere.at(size_t(k));
}

void ControlTableur::CreerTousLesObjetsSql() {
    GrilleFlex* g = MSFlexGrid1;
    SetRedraw(false);
    ControlBD* bd = &BD();
    // Taken before the loop, because SetRow moves the current row that sets the limit.
    const int derniere = g->Row();
    for (int r = 1; G_Table && r <= derniere && r < g->Rows(); ++r) {
        g->SetRow(r);
        DeselectTout();
        SelectLigneClick(QStringLiteral("NORMAL"));
        bd->CreerInstanceDansTableMySql(*G_Table, GetIdPereMySql());
        // G_NewIdSql has to be read before the next creation, and the cell filled before
        // AddIdLigneCouranteMaj reads the Id back from the current row.
        PutIdLigneCourante(bd->G_NewIdSql);
        AddIdLigneCouranteMaj();
    }
    SetRedraw(true);
}

void ControlTableur::DetruireTousLesObjetsSql() {
    GrilleFlex* g = MSFlexGrid1;
    SetRedraw(false);
    // Runs from the current row up to row 1. With Rows() at 4 the start is at most 3. A row whose
    // Id isn't a whole number is selected but deletes no record.
    for (int r = std::min(g->Row(), g->Rows() - 1); G_Table && r >= 1; --r) {
        g->SetRow(r);
        DeselectTout();
        SelectLigneClick(QStringLiteral("NORMAL"));
        const auto id = IdEntier(GetIdLigneCourante());
        if (id) HoteTableur::Courant().SupprInstanceDansTableMySql(*G_Table, QList<long long>{*id});
    }
    SetRedraw(true);
}
