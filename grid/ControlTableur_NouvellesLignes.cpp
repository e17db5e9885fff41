// New records added at the end in a block, each as AddLigne adds the text GetNouvelleInstance
// gives for it: the defaults are worked out once per column, the numbers drawn in one step,
// the rows put in the grid in one call, and only the cells whose rendering is more than a
// text are rendered in place.
#include "grid/ControlTableur.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "platform/grille/GrilleFlex.h"

#include <algorithm>

namespace {

using Sorte = ControlBD::SorteChampNeuf;

struct Defaut {
    Sorte sorte = Sorte::Fixe;
    QString texte;       // Fixe: the value
    RenduCellule rendu;  // Fixe: its rendering, the same for every row
};

// A field's default as a new row takes it (ControlBD::GetValeurParDefaut); none when the row
// must be made alone (a value read from the grid, the MySQL Id).
std::optional<Defaut> DefautDe(ControlBD& bd, const ClassTable& table, const ClassAttribut& attr, qsizetype i) {
    if (i > 0 && attr.ValeurParDefaut.left(5).toUpper() == QLatin1String("ATTR:")) return std::nullopt;
    ControlBD::DefautChamp d = bd.DefautChampNeuf(table, attr, i);
    if (d.sorte == Sorte::IdMySql) return std::nullopt;
    return Defaut{d.sorte, std::move(d.texte), {}};
}

bool TexteSeul(const RenduCellule& r) {
    return r.styles.Aucun() && !r.fond && !r.encre && !r.image && !r.texte.contains(u'\t');
}

} // namespace

bool ControlTableur::NouvellesLignesEnBloc() const {
    if (!ChargementEnBloc(true) || MSFlexGrid1->Rows() < 1) return false;
    const ClassTable& table = *G_Table;
    if (table.TableDansBaseMySql || !table.ListeDesFiltres->isEmpty()) return false;
    const qsizetype na = table.ListeAttribut.Count();
    if (na < 2) return false;
    if (FormulesChangentUnType()) return false;
    int cles = 0;
    for (qsizetype i = 0; i < na; ++i) {
        const std::optional<Defaut> d = DefautDe(BD(), table, *table.ListeAttribut.at(i), i);
        if (!d) return false;
        // Two key fields may share a counter: their keys are drawn in turn.
        if (d->sorte == Sorte::Cle && ++cles > 1) return false;
        // A default that would make a special row or shift the cells.
        const QString& t = d->texte;
        if (t.contains(u'\t') || t.contains(u'\r') || t.contains(u'\n') ||
            (table.GestionTitres && t.contains(QLatin1String("TiTrE:"))) ||
            (table.GestionSeparateurs && t.contains(QLatin1String("SePaRaTeUr:"))) ||
            (table.GestionSsTotaux && t.contains(QLatin1String("SsToTaUx:"))))
            return false;
    }
    return true;
}

long ControlTableur::AjouteNouvellesLignes(qsizetype nb, const std::function<void(qsizetype, CellulesNeuves&)>& cellules,
                                           const std::function<void(qsizetype)>& apres) {
    if (nb <= 0 || !NouvellesLignesEnBloc()) return 0;
    ClassTable& table = *G_Table;
    GrilleFlex& g = *MSFlexGrid1;
    const qsizetype colonnes = g.Cols();
    const int premiere = g.Rows();
    // AddLigne adds a row while the grid holds no more cells than the limit.
    const qsizetype place = std::clamp<qsizetype>(
        colonnes > 0 ? LignesTableur::CapaciteCellules() / colonnes - premiere + 1 : 0, 0, nb);
    if (place == 0) return 0;

    // The defaults, each field's once; the numbers of the rows' instances and keys in one draw.
    const qsizetype na = table.ListeAttribut.Count();
    std::vector<Defaut> defauts;
    defauts.reserve(size_t(na));
    std::vector<qsizetype> instances;
    qsizetype cle = -1;
    for (qsizetype i = 0; i < na; ++i) {
        defauts.push_back(*DefautDe(BD(), table, *table.ListeAttribut.at(i), i));
        if (defauts.back().sorte == Sorte::Instance || defauts.back().sorte == Sorte::PaireInstance) instances.push_back(i);
        if (defauts.back().sorte == Sorte::Cle) cle = i;
    }
    const QStringList noms = instances.empty() ? QStringList() : BD().GetNomsFichierInstance(int(place * qsizetype(instances.size())));
    const QStringList cles = cle < 0 ? QStringList()
                                     : BD().GetCLEs(table.NomTable, table.ListeAttribut.at(cle)->TypeAttr, int(place));
    // As AfficheCellule renders a row: the cells its values reach.
    const int rendues = std::min({int(na), g.Cols() - 1, nb_attr});
    const ContexteRendu ctx = ContexteDeRendu();
    for (int c = 1; c <= rendues; ++c) {
        Defaut& d = defauts[size_t(c - 1)];
        if (d.sorte == Sorte::Fixe) d.rendu = RenduTableur::Rend(ctx, *tab_attr[size_t(c)], d.texte);
    }
    // The rows whose heights follow their texts are fitted once their cells are written.
    const bool hauteurs = G_TextePresent || G_PhotoPresente;

    std::vector<bool> fixe_seul(size_t(std::max(rendues, 0)) + 1, false);
    for (int c = 1; c <= rendues; ++c)
        fixe_seul[size_t(c)] = defauts[size_t(c - 1)].sorte == Sorte::Fixe && TexteSeul(defauts[size_t(c - 1)].rendu);

    // Each row's cells: the written ones, else the rendered defaults; the rows one after the
    // other in one text.
    std::vector<CellulesNeuves> ecrites(static_cast<size_t>(place), CellulesNeuves(static_cast<size_t>(colonnes)));
    std::vector<std::vector<std::pair<int, RenduCellule>>> a_rendre(static_cast<size_t>(place));
    std::vector<std::pair<qsizetype, qsizetype>> bornes(static_cast<size_t>(place));
    // The rows' texts written one after the other into the block's own characters, which
    // grow when a row would pass their end.
    QString bloc;
    qsizetype fin_bloc = 0;
    const auto ecrit = [&](QStringView v) {
        if (fin_bloc + v.size() > bloc.size()) bloc.resize(std::max(bloc.size() * 2, fin_bloc + v.size() + 1024));
        std::copy(v.begin(), v.end(), bloc.data() + fin_bloc);
        fin_bloc += v.size();
    };
    const auto ecrit_tab = [&] {
        if (fin_bloc + 1 > bloc.size()) bloc.resize(std::max(bloc.size() * 2, fin_bloc + 1024));
        bloc[fin_bloc++] = u'\t';
    };
    const qsizetype nb_instances = qsizetype(instances.size());
    qsizetype taille_bloc = 0;
    for (qsizetype k = 0; k < place; ++k) {
        CellulesNeuves& e = ecrites[size_t(k)];
        cellules(k, e);
        e.resize(size_t(colonnes));
        if (k == 0) {
            // Room for the block's rows at once, as long as the first (and a margin).
            for (const auto& v : e) taille_bloc += (v ? v->size() : 0) + 1;
            for (const Defaut& d : defauts) taille_bloc += d.rendu.texte.size();
            bloc.resize((taille_bloc + 16) * place * 5 / 4);
        }
        const qsizetype debut = fin_bloc;
        for (qsizetype c = 1; c < colonnes; ++c) {
            if (c > 1) ecrit_tab();
            const bool ecrite = e[size_t(c)].has_value();
            if (!hauteurs && ecrite) ecrit(*e[size_t(c)]);
            if (c > rendues) continue;
            const Defaut& d = defauts[size_t(c - 1)];
            if (fixe_seul[size_t(c)]) {
                if (hauteurs || !ecrite) ecrit(d.rendu.texte);
                continue;
            }
            if (d.sorte == Sorte::Fixe) {
                a_rendre[size_t(k)].emplace_back(int(c), d.rendu);
                continue;
            }
            const qsizetype j = qsizetype(std::find(instances.begin(), instances.end(), c - 1) - instances.begin());
            QString valeur;
            switch (d.sorte) {
            case Sorte::Fixe:
            case Sorte::IdMySql: break;
            case Sorte::Instance: valeur = noms.at(k * nb_instances + j); break;
            case Sorte::PaireInstance: valeur = u'|' + noms.at(k * nb_instances + j); break;
            case Sorte::Cle: valeur = cles.at(k); break;
            case Sorte::Courant: valeur = BD().DefautResolu(*table.ListeAttribut.at(c - 1), nullptr); break;
            }
            RenduCellule rendu = RenduTableur::Rend(ctx, *tab_attr[size_t(c)], valeur);
            if (!TexteSeul(rendu)) a_rendre[size_t(k)].emplace_back(int(c), std::move(rendu));
            else if (hauteurs || !ecrite) ecrit(rendu.texte);
        }
        bornes[size_t(k)] = {debut, fin_bloc - debut};
    }
    std::vector<QStringView> vues;
    vues.reserve(size_t(place));
    for (const auto& [debut, taille] : bornes) vues.push_back(QStringView(bloc).mid(debut, taille));
    OublieTri();
    ligne_ajoutee = true;
    g.AjouteLignes(vues, premiere, 1);
    nb_lignes = g.Rows() - 1;

    qsizetype k = 0;
    try {
        for (; k < place; ++k) {
            const int r = premiere + int(k);
            m_selection.InsereLigne(r);
            g.SetRow(r);
            const CellulesNeuves& e = ecrites[size_t(k)];
            for (const auto& [c, rendu] : a_rendre[size_t(k)]) {
                g.SetCol(c);
                AppliqueRendu(rendu);
            }
            // AfficheCellule leaves the cursor on the last cell it wrote.
            g.SetCol(std::max(rendues, 0));
            for (qsizetype c = 1; c < colonnes; ++c) {
                if (!e[size_t(c)]) continue;
                const bool rendue = std::any_of(a_rendre[size_t(k)].begin(), a_rendre[size_t(k)].end(),
                                                [&](const auto& p) { return p.first == c; });
                if (hauteurs || rendue) g.SetTextMatrix(r, int(c), e[size_t(c)]->toString());
            }
            CalculeFormulesLigne(false);
            // The row fitted to its written cells, as a row read from the file.
            if (hauteurs || k == place - 1) AjusteHauteurLigne(false, g.Col());
            apres(k);
        }
    } catch (...) {
        // The rows after the one that failed were never made.
        for (int r = g.Rows() - 1; r > premiere + int(k); --r) g.RemoveItem(r);
        nb_lignes = g.Rows() - 1;
        throw;
    }
    return long(place);
}
