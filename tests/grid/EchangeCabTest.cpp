// What a replaced row keeps of the old one: the links and attachments the archive did not
// bring, so that deleting the old row loses nothing.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "grid/EchangeCab.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(EchangeCab, AReplacedRowKeepsWhatTheArchiveDidNotBring) {
    DossierTemporaire appli;
    G_frmMain().G_AppPath = appli.Programme();
    auto devis = TableAvecCle("Devis");
    devis->dossier = "Donnees";
    auto lignes = TableAvecCle("Lignes");
    lignes->dossier = "Donnees";
    lignes->BasenameFichier = "Lignes";
    G_frmMain().G_ListeTables.Add(lignes, "Lignes");
    AjouteColonne(*devis, "Numero", "CHAINE", 10);
    AjouteColonne(*devis, "Photo", "PHOTO:100;70", 10);
    AjouteColonne(*devis, "Plan", "DOCUMENT:PDF", 10);
    AjouteColonne(*devis, "Lignes", "TABLE:Lignes:OUI", 10);
    AjouteColonne(*devis, "Page", "HTML:VAL", 10);
    // What the import brought for the new row: its picture, a child file for the second case.
    appli.Ecrit("Donnees/Photos/P0000102.jpg", "nouvelle photo");
    appli.Ecrit("Donnees/Lignes0000104", "EnTeTe:ClE_InTeRnE");

    const QString ancienne = "0000001\tD1\t0000010\t0000011\tLignes|0000012\tancienne page";
    struct Cas {
        const char* nom;
        QString nouvelle;
        QString attendue;
        bool garder_enfants;
    };
    const Cas cas[] = {
        {"links came empty, one attachment came",
         "0000101\tD1\t0000102\t0000103\t|0000104\tnouvelle page",
         "0000101\tD1\t0000102\t0000011\tLignes|0000012\tnouvelle page", true},
        {"the child record came with the archive",
         "0000101\tD1\t0000102\t0000103\tLignes|0000104\tnouvelle page",
         "0000101\tD1\t0000102\t0000011\tLignes|0000104\tnouvelle page", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        bool garder = !c.garder_enfants;
        EXPECT_EQ(EchangeCab::GardeCeQueLArchiveNApportePas(*devis, ancienne, c.nouvelle, garder), c.attendue);
        EXPECT_EQ(garder, c.garder_enfants);
    }
    G_frmMain().G_ListeTables.Clear();
    G_frmMain().G_AppPath.clear();
}

} // namespace
