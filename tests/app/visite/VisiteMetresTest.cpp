// The walk of the demo's take-off tables: the projects with their record window and plan,
// the drawing types and the materials.
#include "tests/app/visite/Visite.h"

using Visite::VisiteDemo;

TEST_F(VisiteDemo, Metres) {
    if (!Visite::SurEcranXvfb()) return;
    // Each "Nouveau" draws an instance number, kept drawn when its row is removed.
    Promene(
        [](Visite::Promenade& p) {
            for (const QString& t : Visite::TablesDeCategorie(p.Principale(), QString::fromUtf8("Métrés")))
                Visite::VisiteTable(p, t);
        },
        {"nofileinstance"});
}
