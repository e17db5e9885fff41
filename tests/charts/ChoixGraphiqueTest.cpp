// A record's chart description turned into the chart the chart window draws.
#include "charts/ChoixGraphique.h"

#include "core/modele/ClassUnGraphique.h"

#include <gtest/gtest.h>

namespace {

TEST(ChoixGraphique, ADescriptionGivesItsChart) {
    const struct {
        const char* desc;
        bool graphique;
        QStringList membres;  // date, amount, category, category table, name, colour
    } cas[] = {
        {"GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR", true, {"DATE", "MONTANT", "ETAT", "CLIENTS", "NOM", "COULEUR"}},
        {"GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;", true, {"DATE", "MONTANT", "ETAT", "", "", ""}},
        {"GRAPHIQUE:DATE;;:;;", true, {"DATE", "", "", "", "", ""}},
        {"GRAPHIQUE:;;:;;", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cas) {
        const auto g = ChoixGraphique::GraphiqueDeDescription(c.desc, "Ventes");
        ASSERT_EQ(bool(g), c.graphique) << c.desc;
        if (!g) continue;
        EXPECT_EQ(g->IdGraphique, "MENSUEL_STANDARD");
        EXPECT_EQ(g->TitreGraphique, "Ventes");
        EXPECT_EQ(QStringList({g->NomAttrDate, g->NomAttrQte, g->NomAttrCateg, g->NomTableCateg,
                               g->NomAttrCategTableCateg, g->NomAttrCoulTableCateg}),
                  c.membres)
            << c.desc;
    }
}

} // namespace
