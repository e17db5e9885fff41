// Identity, look, profiles, start table, storage mode, home page with its click zones, and
// the visibility of the main window's bars.
#include "tests/engine/ChargeAppliFixture.h"

namespace {

using appli_test::ChargeAppli;
using Identite = ChargeAppli;

} // namespace

// Each line runs through the whole keyword chain and ends in one text member of the application.
// The value is neither trimmed nor checked: the spaces around the title stay, and a start table
// that is not in the empty table list is accepted. Fields after the first are ignored.
TEST_F(Identite, TextKeywordsStoreFieldOneAsWritten) {
    struct Cas {
        const char* motcle;
        const char* valeur;
        // A pointer to member lets one loop check all the keywords against their own target.
        QString ClassApplication::*membre;
    };
    const Cas cas[] = {
        {"TITRE_APPLI", " Devis & Factures ", &ClassApplication::Titre},
        {"NOM_PRODUIT", "Vellacorde Pro", &ClassApplication::NomProduit},
        {"LOOK", "2012", &ClassApplication::Look},
        {"NOM_CLIENT", "Menuiserie Arnaud", &ClassApplication::NomClient},
        {"LISTE_PROFILS", "Vendeur|VENTE;Comptable|COMPTA", &ClassApplication::ListeProfils},
        {"PROFILS_OK_PAR_DEFAUT", "VENTE;compta", &ClassApplication::ProfilsOKparDefaut},
        {"TABLE_DEMARRAGE", "Inconnue", &ClassApplication::TableDemarrage},
        {"FONCTIONNEMENT_BD", "n'importe quoi", &ClassApplication::FonctionnementBD},
        {"FOND_PAGE", "accueil", &ClassApplication::FondPage},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.motcle);
        EXPECT_TRUE(Charge({c.motcle, c.valeur, "ignoré"}));
        EXPECT_EQ(appli.*c.membre, c.valeur);
        // A second line replaces the first.
        EXPECT_TRUE(Charge({c.motcle, ""}));
        EXPECT_EQ(appli.*c.membre, "");
    }
    // FOND_PAGE only names the page; click zones come from their own keywords.
    EXPECT_TRUE(appli.ListeZonesClics.isEmpty());
}

TEST_F(Identite, YesFlagsAreTrueOnlyForOuiInUpperCase) {
    using Drapeau = bool ClassApplication::*;
    const std::pair<const char*, Drapeau> motcles[] = {
        {"MENUBAR_MAIN", &ClassApplication::MenuBar_Main},
        {"MENUDOSSIER_MAIN", &ClassApplication::MenuDossier_Main},
        {"ZELPHANE_DANS_LOGIN", &ClassApplication::ZelphaneDansLogin},
        {"ZELPHANE_DANS_SPLASH", &ClassApplication::ZelphaneDansSplash},
    };
    const std::pair<const char*, bool> valeurs[] = {{"OUI", true}, {"oui", false}, {"NON", false}, {"", false}, {"O", false}};
    // The user holds a right called OUI, and the fixture compares rights in upper case. If these
    // keywords asked the rights test, "oui" would come out true, so the expected false proves an
    // exact comparison.
    droits = {"OUI"};
    for (const auto& [motcle, membre] : motcles) {
        for (const auto& [valeur, attendu] : valeurs) {
            SCOPED_TRACE(std::string(motcle) + " " + valeur);
            // Starting from the opposite value shows that the line really sets the flag, for false
            // as well as for true.
            appli.*membre = !attendu;
            EXPECT_TRUE(Charge({motcle, valeur}));
            EXPECT_EQ(appli.*membre, attendu);
        }
    }
    // Plain yes flags never ask the rights test.
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(Identite, SupplierTakesFiveRequiredFields) {
    EXPECT_TRUE(Charge({"FOURNISSEUR", "Tarvel", "3 rue Haute", "BP 12", "44000 Nantes", "02 40 00 00 00", "en trop"}));
    // A reference, not a copy: the checks after each later line see the supplier as that line left
    // it.
    const ClassFournisseurProduit& f = appli.Founisseur;
    EXPECT_EQ(f.Nom, "Tarvel");
    EXPECT_EQ(f.Adresse1, "3 rue Haute");
    EXPECT_EQ(f.Adresse2, "BP 12");
    EXPECT_EQ(f.CPetVille, "44000 Nantes");
    EXPECT_EQ(f.TelSAV, "02 40 00 00 00");

    // Five fields: a load error once the first four members are set.
    EchecChargement({"FOURNISSEUR", "Autre", "1 place", "", "75000 Paris"});
    // Members are assigned one by one as they are read, so the failed line leaves its first four
    // in place and the old telephone number remains.
    EXPECT_EQ(f.Nom, "Autre");
    EXPECT_EQ(f.CPetVille, "75000 Paris");
    EXPECT_EQ(f.TelSAV, "02 40 00 00 00");

    // On a later pass the missing member is skipped and the others are set.
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"FOURNISSEUR", "Troisième", "a", "b"}));
    EXPECT_EQ(f.Nom, "Troisième");
    EXPECT_EQ(f.Adresse2, "b");
    // This town comes from the line that failed above; the three values given here do not reach
    // it.
    EXPECT_EQ(f.CPetVille, "75000 Paris");
}

// A zone is written as x;y:x;y:target, top left corner first. The target is a table name, or
// VIDEO;path;width;height. ZONE_CLIC gives twips as they are, while ZONE_CLIC_PIXELS multiplies by
// 15, so 10;20:30;40 becomes 150, 300, 450 and 600.
TEST_F(Identite, ClickZonesInFileOrderInTwips) {
    ChargeTout({{"ZONE_CLIC", "100;200:900;800:CLIENTS"},
                {"ZONE_CLIC_PIXELS", "10;20:30;40:CLIENTS"},
                {"ZONE_CLIC", "0;0:15;15:VIDEO;videos\\demo.htm;640;480"},
                {"ZONE_CLIC", "1;2:3;4:VIDEO;http2PtS//exemple.fr/v.htm;0;-1:reste"}});
    ASSERT_EQ(appli.ListeZonesClics.Count(), 4);
    const ClassZoneClic& z1 = *appli.ListeZonesClics.at(0);
    EXPECT_EQ(std::make_tuple(z1.x_haut_gauche, z1.y_haut_gauche, z1.x_bas_droit, z1.y_bas_droit),
              std::make_tuple(100, 200, 900, 800));
    EXPECT_EQ(z1.table_clic, "CLIENTS");
    EXPECT_EQ(z1.path_video_clic, "");

    const ClassZoneClic& z2 = *appli.ListeZonesClics.at(1);
    EXPECT_EQ(std::make_tuple(z2.x_haut_gauche, z2.y_haut_gauche, z2.x_bas_droit, z2.y_bas_droit),
              std::make_tuple(150, 300, 450, 600));
    EXPECT_EQ(z2.table_clic, "CLIENTS");

    const ClassZoneClic& z3 = *appli.ListeZonesClics.at(2);
    // A zone leads either to a table or to a video; the member for the other one stays empty.
    EXPECT_EQ(z3.table_clic, "");
    EXPECT_EQ(z3.path_video_clic, "videos\\demo.htm");
    EXPECT_EQ(z3.larg_fen_video, 640);
    EXPECT_EQ(z3.haut_fen_video, 480);

    // "2PtS" stands for the ":" that separates the zone's parts; parts after the target are ignored.
    const ClassZoneClic& z4 = *appli.ListeZonesClics.at(3);
    EXPECT_EQ(z4.path_video_clic, "http://exemple.fr/v.htm");
    // The window sizes are only required to be numbers: 0 and -1 pass.
    EXPECT_EQ(z4.haut_fen_video, -1);
}

TEST_F(Identite, UnreadableZonesAreLoadErrorsAndAddNothing) {
    const char* const zones[] = {
        "",                           // no part at all
        "100;200:900;800",            // no target
        "100:900;800:CLIENTS",        // a corner without its y
        "100;200:900:CLIENTS",
        "a;200:900;800:CLIENTS",      // not a number
        "100;200:900;8x:CLIENTS",
        "0;0:1;1:VIDEO;film.htm;640", // a video without its height
        "0;0:1;1:VIDEO;film.htm;640;haut",
    };
    // Both keywords must refuse the same texts, so the multiplication by 15 does not change what
    // counts as readable.
    for (const char* zone : zones) {
        EchecChargement({"ZONE_CLIC", zone});
        EchecChargement({"ZONE_CLIC_PIXELS", zone});
    }
    // Twips beyond a 32-bit integer once multiplied.
    EchecChargement({"ZONE_CLIC_PIXELS", "200000000;0:1;1:T"});
    // The zone joins the list only once it is completely read, so corners that were good before
    // the error leave nothing behind.
    EXPECT_TRUE(appli.ListeZonesClics.isEmpty());
}

TEST_F(Identite, LaterPassKeepsAZoneWithWhatWasRead) {
    // After the first pass, a missing part is no longer an error. The same kind of text that
    // throws above now adds a zone, with 0 for the missing y and an empty target.
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"ZONE_CLIC_PIXELS", "10;20:30"}));
    ASSERT_EQ(appli.ListeZonesClics.Count(), 1);
    const ClassZoneClic& z = *appli.ListeZonesClics.at(0);
    EXPECT_EQ(z.x_haut_gauche, 150);
    EXPECT_EQ(z.y_haut_gauche, 300);
    EXPECT_EQ(z.x_bas_droit, 450);
    EXPECT_EQ(z.y_bas_droit, 0);
    EXPECT_EQ(z.table_clic, "");
}

TEST_F(Identite, KeywordsAreCaseSensitiveAndNeedATab) {
    // A line that no handler recognises gives false and not a load error: the keyword must match
    // exactly and be followed by a tab.
    EXPECT_FALSE(Charge("TITRE_APPLI"));
    EXPECT_FALSE(Charge({"titre_appli", "Mon titre"}));
    EXPECT_FALSE(Charge({"Zone_Clic", "1;1:2;2:T"}));
    EXPECT_EQ(appli.Titre, "");
    EXPECT_TRUE(appli.ListeZonesClics.isEmpty());
    // CR and LF anywhere in the line are dropped first.
    EXPECT_TRUE(Charge("TITRE_APPLI\tMon\r ti\ntre\r\n"));
    // Only the line breaks are removed; the space after the CR is part of the title.
    EXPECT_EQ(appli.Titre, "Mon titre");
}
