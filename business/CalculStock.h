#pragma once
// What the grid and the table binding ask of the stock: the computation when the stock table
// is shown with a refresh, and the quantities of the stock columns.
#include "grid/HoteTableur.h"

#include <QString>

namespace CalculStock {

// ClassStock.Initialisation of the run's stock.
void Initialisation();
// The reference names an article of the last computation (letter case ignored).
bool ArticleExiste(const QString& reference);
// A quantity of stock no_stock (1 to 5): the quantity itself for no_ss_qte 0, else
// sub-quantity no_ss_qte (1 to 10); std::out_of_range for numbers outside; 0 for no article.
double Quantite(const QString& reference, HoteTableur::QuantiteStock quoi, int no_stock, int no_ss_qte);

} // namespace CalculStock
