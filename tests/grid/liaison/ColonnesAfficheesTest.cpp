// The user's columns stored by the column chooser are applied when the table is shown again.
#include "LiaisonFixture.h"

#include "core/services/DiversParametres.h"
#include "engine/dialogues/frmAfficheColonnes.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/support/Ecran.h"

#include <QTest>
#include <QTreeWidget>

namespace liaison_test {
namespace {

TEST_F(Liaison, StoredUserColumnsApplyAtTheNextDisplay) {
    const auto largeurs_bd2 = [&] {
        for (const auto& a : articles->ListeAttribut)
            if (a->Nom != "ClE_InTeRnE") {
                a->Visible = true;
                a->LargeurColonne = 1000;
            }
    };
    largeurs_bd2();
    ASSERT_EQ(Affiche("Articles"), 4);
    grille.FlexGrid->SetColWidth(3, 1800);

    frmAfficheColonnes choix;
    choix.G_Table = articles;
    choix.G_ListeTaillesCourantes = grille.GetLargeursColonnes();
    choix.Initialisation();
    choix.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&choix, DelaiAttente));
    // The user clicks the field's line in the tree, then "Enregistrer par défaut" and "Annuler".
    QTreeWidgetItem* lignes = choix.Noeud("Lignes");
    ASSERT_TRUE(lignes);
    choix.TreeViewColonnes->scrollToItem(lignes);
    Ecran::Clique(choix.TreeViewColonnes->viewport(), Qt::LeftButton, choix.TreeViewColonnes->visualItemRect(lignes).center());
    Ecran::CliqueBouton(choix, QStringLiteral("Enregistrer par défaut"));
    Ecran::CliqueBouton(choix, QStringLiteral("Annuler"));
    EXPECT_EQ(Divers::LitParametre("colonnes_TESTEUR_Articles"), "Nom:1000\tPrix:1800");
    EXPECT_EQ(articles->ListeAttribut.Item("Lignes")->LargeurColonne, 1000);

    largeurs_bd2();
    ASSERT_EQ(Affiche("Articles"), 4);
    EXPECT_EQ(grille.FlexGrid->ColWidth(2), 1000);
    EXPECT_EQ(grille.FlexGrid->ColWidth(3), 1800);
    EXPECT_EQ(grille.FlexGrid->ColWidth(4), 0);

    // Another user keeps the parameter file's columns.
    largeurs_bd2();
    MultiUser::G_Utilisateur = "AUTRE";
    ASSERT_EQ(Affiche("Articles"), 4);
    EXPECT_EQ(grille.FlexGrid->ColWidth(4), 1000);
}

} // namespace
} // namespace liaison_test
