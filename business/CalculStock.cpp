/*
 * Passes the grid's stock questions to the shared G_Stock() object and turns an unknown reference
 * into false or 0.
 */
#include "business/CalculStock.h"

#include "business/ClassStock.h"

#include <stdexcept>

namespace CalculStock {

void Initialisation() { G_Stock().Initialisation(); }

bool ArticleExiste(const QString& reference) { return G_Stock().Article(reference) != nullptr; }

double Quantite(const QString& reference, HoteTableur::QuantiteStock quoi, int no_stock, int no_ss_qte) {
    // The numbers are checked before the article is looked up, so a bad stock number throws even
    // for an unknown reference.
    if (no_stock < 1 || no_stock > ClassArticleStock::NbStocks || no_ss_qte < 0 ||
        no_ss_qte > ClassArticleStock::NbSsQte)
        throw std::out_of_range("quantité de stock hors limites");
    const ClassArticleStock* a = G_Stock().Article(reference);
    if (!a) return 0;
    using Q = HoteTableur::QuantiteStock;
    // A quoi that is neither Stock nor Commandee reads the available quantity.
    if (no_ss_qte == 0)
        return quoi == Q::Stock ? a->GetQteStock(no_stock) : quoi == Q::Commandee ? a->GetQteCmde(no_stock)
                                                                                   : a->GetQteDispo(no_stock);
    return quoi == Q::Stock      ? a->GetSsQteStock(no_stock, no_ss_qte)
           : quoi == Q::Commandee ? a->GetSsQteCmde(no_stock, no_ss_qte)
                                  : a->GetSsQteDispo(no_stock, no_ss_qte);
}

} // namespace CalculStock
