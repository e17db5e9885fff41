/*
 * Exercises the application object on its own, without loading a description into it. The tests
 * check that a new object is usable at once, that logo sizes become HTML attributes, and that logo
 * numbers outside 1 to 5 throw. Each test builds its own object, so no state passes between them.
 */
#include "core/modele/ClassApplication.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(ClassApplication, NewObjectHoldsEmptyValuesListsAndObjects) {
    ClassApplication a;
    EXPECT_TRUE(a.Titre.isEmpty());
    EXPECT_TRUE(a.Look.isEmpty());
    EXPECT_TRUE(a.AppliDroitFiltresPublic.isEmpty());
    EXPECT_FALSE(a.MenuBar_Main);
    EXPECT_FALSE(a.ZelphaneDansLogin);
    EXPECT_EQ(a.NbLogos, 0);
    EXPECT_EQ(a.DistanceVChamps, 0);
    EXPECT_EQ(a.Pref_BackColorTitres, 0);
    EXPECT_TRUE(a.Founisseur.Nom.isEmpty());
    EXPECT_FALSE(a.panier.PanierPresent);
    EXPECT_TRUE(a.panier.NomPanier.isEmpty());
    EXPECT_EQ(a.Archivage_Liste_fichiers_FTP, nullptr);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(a.GetLargLogo(i), 0);
        EXPECT_EQ(a.GetHautLogo(i), 0);
    }
    // Lists can be walked and added to at once.
    int n = 0;
    for (const auto& menu : a.ListMenus) n += menu ? 1 : 0;
    EXPECT_EQ(n, 0);
    auto menu = std::make_shared<ClassMenu>();
    menu->Libelle = "Export";
    menu->Fonction = "EXPORT";
    menu->Argument = "CLIENTS";
    // The second argument is the entry's key, compared without regard to case: the same key in
    // lower case is refused and Add returns false.
    EXPECT_TRUE(a.ListMenus.Add(menu, "Export.EXPORT.CLIENTS"));
    EXPECT_FALSE(a.ListMenus.Add(menu, "export.export.clients"));
    a.ListeTablesRecettes.Add("FACTURES");
    EXPECT_EQ(a.ListeTablesRecettes.Count(), 1);
}

TEST(ClassApplication, LogoSizesAsHtmlAttributes) {
    ClassApplication a;
    struct Cas { int largeur, hauteur; const char* attendu; };
    const Cas cas[] = {
        {120, 0, " width='120'"}, {0, 80, " height='80'"}, {120, 80, " width='120' height='80'"},
        {0, 0, ""},               {-5, -1, ""},
    };
    // The same logo is reused, so each case must also overwrite the last: {0, 80} after {120, 0}
    // may not keep the width of 120. Zero and negative sizes drop their attribute.
    for (const Cas& c : cas) {
        a.PutLargLogo(3, c.largeur);
        a.PutHautLogo(3, c.hauteur);
        EXPECT_EQ(a.GetDimensionsLogoHtm(3), c.attendu) << c.largeur << "x" << c.hauteur;
    }
    // Logo 2 was never set, so sizes given to logo 3 must not show here.
    EXPECT_EQ(a.GetDimensionsLogoHtm(2), "");
}

TEST(ClassApplication, LogoNumberOutsideOneToFiveIsAnIndexError) {
    ClassApplication a;
    a.PutLargLogo(5, 300);
    EXPECT_THROW(a.GetDimensionsLogoHtm(6), std::out_of_range);
    EXPECT_THROW(a.PutLargLogo(0, 10), std::out_of_range);
    EXPECT_THROW(a.PutHautLogo(6, 10), std::out_of_range);
    EXPECT_THROW(a.GetHautLogo(-1), std::out_of_range);
    // The refused calls must not have landed on a neighbour, for instance number 0 on logo 1. Logo
    // 5, the last valid number, keeps its 300.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(a.GetLargLogo(i), 0);
    EXPECT_EQ(a.GetLargLogo(5), 300);
}
