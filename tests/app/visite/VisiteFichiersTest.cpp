// The walk of the demo's "Fichiers" tables: clients, their record window, products, the
// company and the templates.
#include "tests/app/visite/Visite.h"

using Visite::VisiteDemo;

TEST_F(VisiteDemo, Fichiers) {
    if (!Visite::SurEcranXvfb()) return;
    // "Fusionner" merges Echanges\fusion_produits.txt into the products at once: their prices
    // and statuses change and its new products draw instance numbers. A new client ("Nouveau",
    // then removed) draws its client number, kept drawn.
    Promene(
        [](Visite::Promenade& p) {
            for (const QString& t : Visite::TablesDeCategorie(p.Principale(), "Fichiers")) Visite::VisiteTable(p, t);
        },
        {"Donnees/Produits.txt", "nofileinstance", "nofilecle_Clients"});
}
