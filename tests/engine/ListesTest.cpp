// The width a table takes when it is embedded.
#include "LecteursFixture.h"

using namespace lecteurs_test;

TEST_F(Lecteurs, EmbeddedTableWidth) {
    auto t = Table("Incrustee", {{"A"}, {"B"}, {"Cachee"}});
    // Needs one width per attribute of the table. Only entries 1 and 2 are made visible, so 1500 +
    // 2000 counts and 9000 does not.
    const int largeurs[] = {0, 1500, 2000, 9000};
    for (qsizetype i = 0; i < t->ListeAttribut.Count(); ++i) {
        t->ListeAttribut.at(i)->LargeurColonne = largeurs[i];
        t->ListeAttribut.at(i)->Visible = i == 1 || i == 2;
    }
    // 3500 plus a fixed 900 makes 4400; the second argument is a ceiling, so 4000 cuts it. With
    // nothing visible the 900 remains.
    EXPECT_EQ(bd.LargeurIncrustationTable("Incrustee", 6000), 4400);
    EXPECT_EQ(bd.LargeurIncrustationTable("Incrustee", 4000), 4000);
    for (const auto& a : t->ListeAttribut) a->Visible = false;
    EXPECT_EQ(bd.LargeurIncrustationTable("Incrustee", 6000), 900);
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // An unknown table gives width 0 and one message instead of an exception.
    EXPECT_EQ(bd.LargeurIncrustationTable("Inconnue", 6000), 0);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "LargeurIncrustationTable: Table Inconnue non trouvee !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}
