/*
 * Keeps the quantities of one article for five stocks, each held in a UnStock created when it is
 * first written. InitWithInventaire resets a stock to its counted figures, AddQte then adds
 * movements and refreshes the derived quantities, and the getters read through Total, Sous and
 * Liste. The inventory must come before the movements, since it clears totals and lists and its
 * date decides which movements count. Reading a stock that was never written gives zeros and empty
 * lists.
 */
#include "business/ClassArticleStock.h"

#include "core/Dates.h"

#include <stdexcept>

namespace {

// A date of any form the files may hold that is a calendar date; a null date otherwise.
QDate DateValide(const QString& texte) { return Dates::LitDate(texte).value_or(QDate()); }

} // namespace

struct ClassArticleStock::UnStock {
    using Quantites = std::array<double, NbQuantites>;
    QString date_inv;
    QDate date_valide;
    Quantites totaux{};
    // Sub-quantities only once one is written.
    std::unique_ptr<std::array<Quantites, NbSsQte>> sous;
    // Indexed by kind minus Entrees, from 0 for Entrees to 5 for Commandes, so these six
    // enumerators must stay contiguous.
    std::array<ListeImputStock, Commandes - Entrees + 1> listes;

    Quantites& Sous(int n) {
        if (!sous) sous = std::make_unique<std::array<Quantites, NbSsQte>>();
        return (*sous)[size_t(n - 1)];
    }
    // Orders lower only what is available. Invent 10, Entrees 5, Sorties 2, Caisse 1, Factures 3
    // and BL 1 give EnStock 8; Commandes 4 then gives Dispo 4.
    static void Recalcule(Quantites& q) {
        q[EnStock] = q[Entrees] + q[Invent] - q[Sorties] - q[Caisse] - q[Factures] - q[BL];
        q[Dispo] = q[EnStock] - q[Commandes];
    }
};

ClassArticleStock::ClassArticleStock() = default;
ClassArticleStock::~ClassArticleStock() = default;

void ClassArticleStock::Verifie(int no_stock) {
    if (no_stock < 1 || no_stock > NbStocks) throw std::out_of_range("numéro de stock hors limites");
}

ClassArticleStock::UnStock& ClassArticleStock::Ecrit(int no_stock) {
    Verifie(no_stock);
    auto& s = m_stocks[size_t(no_stock - 1)];
    if (!s) s = std::make_unique<UnStock>();
    return *s;
}

void ClassArticleStock::InitWithInventaire(int no_stock, const QString& date_inv, double qte_inv,
                                           const QList<double>& ss_qte_inv) {
    UnStock& s = Ecrit(no_stock);
    s.date_inv = date_inv;
    s.date_valide = DateValide(date_inv);
    s.totaux.fill(0);
    // No movement exists yet, so stock and available both equal the count without Recalcule.
    s.totaux[Invent] = s.totaux[EnStock] = s.totaux[Dispo] = qte_inv;
    s.sous.reset();
    for (int n = 1; n <= NbSsQte && n <= ss_qte_inv.size(); ++n) {
        auto& q = s.Sous(n);
        q[Invent] = q[EnStock] = q[Dispo] = ss_qte_inv.at(n - 1);
    }
    for (auto& l : s.listes) l = ListeImputStock();
}

QString ClassArticleStock::GetDateInvent(int no_stock) const {
    Verifie(no_stock);
    const auto& s = m_stocks[size_t(no_stock - 1)];
    return s ? s->date_inv : QString();
}

double ClassArticleStock::Total(int no_stock, Quantite q) const {
    Verifie(no_stock);
    const auto& s = m_stocks[size_t(no_stock - 1)];
    return s ? s->totaux[size_t(q)] : 0;
}

double ClassArticleStock::Sous(int no_stock, int no_ss_qte, Quantite q) const {
    Verifie(no_stock);
    if (no_ss_qte < 1 || no_ss_qte > NbSsQte) throw std::out_of_range("numéro de sous-quantité hors limites");
    const auto& s = m_stocks[size_t(no_stock - 1)];
    return s && s->sous ? (*s->sous)[size_t(no_ss_qte - 1)][size_t(q)] : 0;
}

const ListeImputStock& ClassArticleStock::Liste(int no_stock, Quantite q) const {
    // Static, so that the reference returned for an unwritten stock stays valid.
    static const ListeImputStock vide;
    Verifie(no_stock);
    const auto& s = m_stocks[size_t(no_stock - 1)];
    return s ? s->listes[size_t(q - Entrees)] : vide;
}

void ClassArticleStock::AddQte(int no_stock, const QString& date_op, const QString& Ca_F_C_B_E_S, double qte,
                               const QList<double>& ListeSsQte,
                               const std::shared_ptr<ClassUneImputStock>& instance) {
    if (no_stock < 1 || no_stock > NbStocks) return;
    const auto& existant = m_stocks[size_t(no_stock - 1)];
    // Only a movement dated strictly before the inventory is dropped: with an inventory on
    // 10/03/22, 09/03/22 is skipped and 10/03/22 counts. If either date is unreadable, the
    // movement counts.
    if (existant && existant->date_valide.isValid()) {
        const QDate d = DateValide(date_op);
        if (d.isValid() && existant->date_valide.daysTo(d) < 0) return;
    }
    UnStock& s = Ecrit(no_stock);
    const int nb_ss = int(std::min<qsizetype>(ListeSsQte.size(), NbSsQte));

    static const std::pair<const char*, Quantite> codes[] = {{"Ca", Caisse}, {"F", Factures}, {"C", Commandes},
                                                             {"B", BL},      {"E", Entrees},  {"S", Sorties}};
    for (const auto& [code, quoi] : codes) {
        if (Ca_F_C_B_E_S != QLatin1String(code)) continue;
        s.totaux[quoi] += qte;
        for (int n = 1; n <= nb_ss; ++n) s.Sous(n)[quoi] += ListeSsQte.at(n - 1);
        s.listes[size_t(quoi - Entrees)].append(instance);
        break;
    }
    // Must follow the additions above, as both derived quantities are rebuilt from the sums.
    UnStock::Recalcule(s.totaux);
    for (int n = 1; n <= nb_ss; ++n) UnStock::Recalcule(s.Sous(n));
}
