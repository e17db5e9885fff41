// A record's chart description turned into the chart the chart window draws.
#include "charts/ChoixGraphique.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"
#include "grid/ControlTableur.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs description strings through ChoixGraphique and checks both outcomes: the chart object built
// from a string, and the warning shown when the chart cannot be drawn. Each test loops over a
// table of cases. The second one registers a table in the application's shared list, reads the
// warning back from Repondeur and takes the table out again at the end.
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
        // The description without a date field must give a null pointer. The assertion stops the
        // test on a mismatch, and the null check after it protects the dereferences below.
        ASSERT_EQ(bool(g), c.graphique) << c.desc;
        if (!g) continue;
        EXPECT_EQ(g->IdGraphique, "MENSUEL_STANDARD");
        EXPECT_EQ(g->TitreGraphique, "Ventes");
        // A category table without its colour is dropped whole: "CLIENTS;NOM;" leaves table, name
        // and colour all empty, while DATE, MONTANT and ETAT stay.
        EXPECT_EQ(QStringList({g->NomAttrDate, g->NomAttrQte, g->NomAttrCateg, g->NomTableCateg,
                               g->NomAttrCategTableCateg, g->NomAttrCoulTableCateg}),
                  c.membres)
            << c.desc;
    }
}

// A chosen chart that cannot be drawn says why, instead of ending without a word.
TEST(ChoixGraphique, AChartThatCannotBeDrawnSaysWhy) {
    // Only the name is filled in, since no case gets as far as drawing: two lack a date field and
    // the third names a table that is not registered.
    auto t = std::make_shared<ClassTable>();
    t->NomTable = "Factures";
    G_frmMain().G_ListeTables.Add(t, t->NomTable);
    const struct {
        const char* table;
        const char* desc;
        const char* message;
    } cas[] = {
        {"Factures", "GRAPHIQUE:;MONTANT;:;;",
         "Le graphique choisi ne nomme pas de champ date (sa description est vide ou incomplète) : il ne peut pas être tracé."},
        {"Factures", "", "Le graphique choisi ne nomme pas de champ date (sa description est vide ou incomplète) : il ne peut "
                         "pas être tracé."},
        {"Absente", "GRAPHIQUE:DATE;;:;;", "Le graphique choisi porte sur la table Absente, qui n'existe pas : il ne peut pas "
                                            "être tracé."},
    };
    ControlTableur tableur;
    for (const auto& c : cas) {
        // Emptied for each case, so that the one-element list compared below holds this case's
        // message and nothing else.
        Repondeur().Vide();
        ChoixGraphique::AfficheGraphique(tableur, c.table, c.desc, "Ventes");
        EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8(c.message)}) << c.desc;
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
    // The list is shared application state and outlives the test, so the entry is removed by hand.
    G_frmMain().G_ListeTables.Remove("Factures");
}

} // namespace
