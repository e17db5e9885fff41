// The walk of the demo's treasury, accounting and sales follow-up tables.
#include "tests/app/visite/Visite.h"

using Visite::VisiteDemo;

TEST_F(VisiteDemo, TresorerieComptabiliteSuivi) {
    if (!Visite::SurEcranXvfb()) return;
    Promene([](Visite::Promenade& p) {
        for (const char* c : {"Trésorerie", "Comptabilité", "Suivi commercial"})
            for (const QString& t : Visite::TablesDeCategorie(p.Principale(), QString::fromUtf8(c)))
                Visite::VisiteTable(p, t);
    });
}
