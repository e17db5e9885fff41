// Drawing-type tables, MySQL and preferences switches, logos, icon, layout numbers and the
// three menus that the parameter file fills.
#include "tests/engine/ChargeAppliFixture.h"

namespace {

using appli_test::ChargeAppli;
using PlansMenus = ChargeAppli;

using ListeMenus = ListePartagee<std::shared_ptr<ClassMenu>>;
// Pairs each menu keyword with the list it fills, so one loop can put the three through the same
// checks. The second element is a pointer to member and needs an application object to give a
// list.
const std::pair<const char*, ListeMenus ClassApplication::*> Menus[] = {
    {"UN_MENU", &ClassApplication::ListMenus},
    {"UN_MENU_MOTS_CLE", &ClassApplication::ListTablesMotsCles},
    {"UN_MENU_PROCHAIN_NO", &ClassApplication::ListTablesProchainNo},
};

} // namespace

TEST_F(PlansMenus, DrawingTypeTables) {
    // This is a reference to the fixture's object, so it shows the state after each new line.
    const ClassApplication& carto = appli;
    EXPECT_TRUE(Charge({"GESTION_CARTO", "TypesDessins"}));
    EXPECT_EQ(carto.NomTable_TypesDessins, "TypesDessins");
    EXPECT_EQ(carto.NomTable_TypesDessinsMEP, "");
    EXPECT_TRUE(Charge({"GESTION_CARTO", "Types", "TypesMEP"}));
    EXPECT_EQ(carto.NomTable_TypesDessins, "Types");
    EXPECT_EQ(carto.NomTable_TypesDessinsMEP, "TypesMEP");
    // Field 2 absent: the second library keeps its table.
    EXPECT_TRUE(Charge({"GESTION_CARTO", ""}));
    // An empty field and an absent one differ: the empty first field erases the table name, while
    // the absent second field leaves TypesMEP from the line before.
    EXPECT_EQ(carto.NomTable_TypesDessins, "");
    EXPECT_EQ(carto.NomTable_TypesDessinsMEP, "TypesMEP");
}

TEST_F(PlansMenus, MySqlAndPreferencesPerUserRight) {
    // The fixture compares rights in upper case, so "oui" read as the name of a right is granted
    // through OUI. "!COMPTA" is true because the user does not hold COMPTA, and "!ADMIN" is false
    // because he does hold ADMIN.
    droits = {"ADMIN", "OUI"};
    const std::pair<const char*, bool> cas[] = {
        {"OUI", true}, {"NON", false}, {"oui", true}, {"ADMIN", true}, {"!ADMIN", false}, {"!COMPTA", true}, {"COMPTA", false},
    };
    for (const char* motcle : {"BASE_MYSQL", "PREFERENCES"}) {
        bool ClassApplication::*membre = QString(motcle) == "BASE_MYSQL" ? &ClassApplication::BaseMySql
                                                                           : &ClassApplication::Preferences;
        for (const auto& [valeur, attendu] : cas) {
            SCOPED_TRACE(std::string(motcle) + " " + valeur);
            // The flag starts at the opposite value, so a line that did nothing would fail the
            // check.
            appli.*membre = !attendu;
            EXPECT_TRUE(Charge({motcle, valeur}));
            EXPECT_EQ(appli.*membre, attendu);
        }
    }
}

TEST_F(PlansMenus, NumbersAndIcon) {
    ChargeTout({{"NB_LOGO", "3"},
                {"ICONE", "images\\appli.ico"},
                {"DISTANCE_V_CHAMPS", "60"},
                {"LARGEUR_FENETRE_DOSSIERS", "2500"},
                {"AMPLITUDE_DEFAUT_GRAPHIQUE", "12"}});
    EXPECT_EQ(appli.NbLogos, 3);
    EXPECT_EQ(appli.PathIcone, "images\\appli.ico");
    EXPECT_EQ(appli.DistanceVChamps, 60);
    EXPECT_EQ(appli.LargeurFenetreDossiers, 2500);
    EXPECT_EQ(appli.AmplitudeDefautGraphique, 12);
    // The numbers are checked for their type's range and not for their meaning: a negative count
    // of logos is stored as it is.
    ChargeTout({{"NB_LOGO", "-2"}, {"DISTANCE_V_CHAMPS", "100000"}});
    EXPECT_EQ(appli.NbLogos, -2);
    EXPECT_EQ(appli.DistanceVChamps, 100000);

    // 40000 fails for NB_LOGO although DISTANCE_V_CHAMPS takes 100000: the logo count has the
    // narrower range, as a 16-bit integer ending at 32767 would. 3000000000 is beyond a 32-bit
    // integer.
    const QStringList erreurs[] = {
        {"NB_LOGO", "trois"}, {"NB_LOGO", "40000"}, {"NB_LOGO", ""},
        {"DISTANCE_V_CHAMPS", "x"}, {"LARGEUR_FENETRE_DOSSIERS", "3000000000"}, {"AMPLITUDE_DEFAUT_GRAPHIQUE", "six"},
    };
    for (const QStringList& l : erreurs) EchecChargement(l);
    // The value read before the errors is still there: a number is converted before it is stored.
    EXPECT_EQ(appli.NbLogos, -2);
    EXPECT_EQ(appli.LargeurFenetreDossiers, 2500);
}

TEST_F(PlansMenus, MenuEntriesKeyedByCaptionCommandAndArgument) {
    for (const auto& [motcle, liste] : Menus) {
        SCOPED_TRACE(motcle);
        EXPECT_TRUE(Charge({motcle, "Export clients", "EXPORT", "CLIENTS"}));
        EXPECT_TRUE(Charge({motcle, "Clés", "MOTS_CLES", "ARTICLES", "OUI"}));
        EXPECT_TRUE(Charge({motcle, "Numéro", "NO_PROCHAINE_CLE_FACT", "FACTURES", "oui"}));
        // A reference to the application's own list, so the counts below follow the lines loaded
        // after it.
        const ListeMenus& l = appli.*liste;
        ASSERT_EQ(l.Count(), 3);
        // The key joins caption, command and argument with dots, and the entries keep the order of
        // their lines.
        EXPECT_EQ(l.Keys(), QStringList({"Export clients.EXPORT.CLIENTS", "Clés.MOTS_CLES.ARTICLES",
                                         "Numéro.NO_PROCHAINE_CLE_FACT.FACTURES"}));
        const ClassMenu& m = *l.at(0);
        EXPECT_EQ(m.Libelle, "Export clients");
        EXPECT_EQ(m.Fonction, "EXPORT");
        EXPECT_EQ(m.Argument, "CLIENTS");
        // The fifth field must be exactly OUI: here it is absent, and the third entry has it in
        // lower case, so both are open to other users.
        EXPECT_FALSE(m.SeulementSuperUser);
        EXPECT_TRUE(l.at(1)->SeulementSuperUser);
        EXPECT_FALSE(l.at(2)->SeulementSuperUser);

        // The same key again, whatever its case, is a load error and adds nothing.
        EchecChargement({motcle, "Export clients", "EXPORT", "CLIENTS"});
        // Caption, command and argument differ from the first entry only by case, and the extra
        // OUI is not part of the key, so this still counts as the same entry.
        EchecChargement({motcle, "EXPORT CLIENTS", "export", "clients", "OUI"});
        EXPECT_EQ(l.Count(), 3);
        // On a later pass the line adds nothing and shows nothing.
        etat.Passe = 2;
        EXPECT_TRUE(Charge({motcle, "Export clients", "EXPORT", "CLIENTS"}));
        EXPECT_EQ(l.Count(), 3);
        // Back to the first pass, or the duplicates of the next keyword in the loop would be
        // skipped quietly instead of throwing.
        etat.Passe = 1;
    }
    // Each keyword has its own list.
    EXPECT_FALSE(appli.ListMenus.MemeListe(appli.ListTablesMotsCles));
}

TEST_F(PlansMenus, ClearStartsTheListAgainAndLeavesTheOldOneToItsHolders) {
    EXPECT_TRUE(Charge({"UN_MENU_MOTS_CLE", "Articles", "MOTS_CLES", "ARTICLES"}));
    // The copy shares the entries with the application's list. CLEAR gives the application a new
    // list and does not empty the shared one, so a menu already holding the old list keeps its
    // entry.
    const ListeMenus ancienne = appli.ListTablesMotsCles;
    // CLEAR is recognised in the command field, in upper case, and the line still needs its four
    // fields even when caption and argument are empty.
    EXPECT_TRUE(Charge({"UN_MENU_MOTS_CLE", "", "CLEAR", ""}));
    EXPECT_TRUE(appli.ListTablesMotsCles.isEmpty());
    EXPECT_EQ(ancienne.Count(), 1);
    // The key of a dropped entry can be given again.
    EXPECT_TRUE(Charge({"UN_MENU_MOTS_CLE", "Articles", "MOTS_CLES", "ARTICLES"}));
    EXPECT_EQ(appli.ListTablesMotsCles.Count(), 1);
    // Three fields: not taken, nothing cleared; "clear" is an ordinary command.
    EXPECT_FALSE(Charge({"UN_MENU_MOTS_CLE", "x", "CLEAR"}));
    EXPECT_TRUE(Charge({"UN_MENU_MOTS_CLE", "x", "clear", "y"}));
    // Articles and the new entry x.clear.y.
    EXPECT_EQ(appli.ListTablesMotsCles.Count(), 2);
    // The other lists are left alone.
    EXPECT_TRUE(Charge({"UN_MENU", "Export", "EXPORT", "CLIENTS"}));
    EXPECT_TRUE(Charge({"UN_MENU_PROCHAIN_NO", "", "CLEAR", ""}));
    EXPECT_EQ(appli.ListMenus.Count(), 1);
}

TEST_F(PlansMenus, NoLimitOnTheNumberOfEntries) {
    // The result of each line is not looked at here; the count of 13 would show a refused one.
    // Caption and argument both change with i, so no two keys are alike.
    for (int i = 1; i <= 13; ++i) Charge({"UN_MENU_MOTS_CLE", QString("Table %1").arg(i), "MOTS_CLES", QString("T%1").arg(i)});
    EXPECT_EQ(appli.ListTablesMotsCles.Count(), 13);
}
