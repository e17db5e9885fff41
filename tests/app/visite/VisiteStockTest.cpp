// The walk of the demo's online catalogue, stock, and take-off imports tables.
#include "tests/app/visite/Visite.h"

using Visite::VisiteDemo;

TEST_F(VisiteDemo, CatalogueStockImports) {
    Promene([](Visite::Promenade& p) {
        for (const char* c : {"Catalogue en ligne", "Stock", "Métré et imports"})
            for (const QString& t : Visite::TablesDeCategorie(p.Principale(), QString::fromUtf8(c)))
                Visite::VisiteTable(p, t);
    });
}
