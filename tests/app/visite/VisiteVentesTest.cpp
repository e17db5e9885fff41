// The walk of the demo's "Ventes" tables: quotes with their record window, orders, the
// standard notice, invoices and payments.
#include "tests/app/visite/Visite.h"

using Visite::VisiteDemo;

TEST_F(VisiteDemo, Ventes) {
    if (!Visite::SurEcranXvfb()) return;
    // "Recalculer" computes the invoices' formulas again and marks them changed: they are saved
    // when the walk leaves them, in the order the filters tried before left the rows. Each
    // "Nouveau" draws an instance number, kept drawn when its row is removed. The quotes'
    // rows added and removed are saved when the walk leaves them, with the formulas of the
    // rows it clicked computed (a quote's purchase synthesis).
    Promene(
        [](Visite::Promenade& p) {
            for (const QString& t : Visite::TablesDeCategorie(p.Principale(), "Ventes")) Visite::VisiteTable(p, t);
        },
        {"Donnees/Factures.txt", "Donnees/Devis.txt", "nofileinstance"});
}
