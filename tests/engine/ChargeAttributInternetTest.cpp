// The web description of the current field: look, publication switches, merge keyword and
// its aliases, and the link of its value.
#include "core/modele/ClassTable.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "tests/engine/ChargeAppliFixture.h"
#include "tests/support/TestSupport.h"

namespace {

using appli_test::ChargeAppli;

// Sets up a table by hand as the current one and loads two fields in it. Designation comes last,
// so the keywords act on it, while Prix serves to show that other fields are not touched.
class AttributInternet : public ChargeAppli {
protected:
    AttributInternet() {
        auto t = std::make_shared<ClassTable>();
        t->DonneValeursParDefaut(true);
        t->NomTable = "Articles";
        t->Libelle = "Articles";
        t->NomFichier = "Articles.txt";
        t->BasenameFichier = "Articles.txt";
        tables.Add(t, t->NomTable);
        etat.TableCourante = t;
        // Numbering starts at 1, as for a table that has no field yet.
        etat.IndiceAttributSuivant = 1;
        Charge({"ATTRIBUT", "Prix", "Prix", "NUMERIQUE", "10"});
        Charge({"ATTRIBUT", "Désignation", "Designation", "CHAINE", "30"});
    }
    // Gives the web description of a field of the current table, by reference, so that a test can
    // keep it across several lines. The field must exist, since the item found is dereferenced at
    // once.
    ClassDescAttrInternet& Web(const QString& nom = "Designation") {
        return *etat.Table().ListeAttribut.Item(nom)->DescInternet;
    }
};

// Keywords sent by the last test, first without a current field on pass 1 and then on pass 2.
const char* const MotsCles[] = {
    "LOOK_INTERNET", "STYLE_INTERNET", "SUR_INTERNET", "DETAIL_TABLO", "IS_MOT_CLE", "MOT_CLE_ALIAS",
    "GENE_MOT_CLE_FRANCS", "DANS_SCRIPT", "DANS_BD_MYSQL", "SEARCH_SCRIPT", "REPRESENTATION_INTERNET", "LIEN_INTERNET",
};

} // namespace

TEST_F(AttributInternet, LookSetsFiveMembersThenOnlyThoseGiven) {
    ASSERT_EQ(etat.AttributCourant.get(), etat.Table().ListeAttribut.Item("Designation").get());
    // Four values are one short of the five that LOOK_INTERNET needs: the line is not taken and
    // the default colour remains.
    EXPECT_FALSE(Charge({"LOOK_INTERNET", "#FF0000", "2", "OUI", "OUI"}));
    EXPECT_EQ(Web().Couleur, "#000000");

    // Bold and italic compare with the exact text "OUI", so the lower-case "oui" gives false.
    EXPECT_TRUE(Charge({"LOOK_INTERNET", "#FF0000", "2", "OUI", "oui", "Verdana"}));
    const ClassDescAttrInternet& d = Web();
    EXPECT_EQ(d.Couleur, "#FF0000");
    EXPECT_EQ(d.Taille, "2");
    EXPECT_TRUE(d.Gras);
    EXPECT_FALSE(d.Italique);
    EXPECT_EQ(d.Police, "Verdana");
    // The four optional values are absent here, and their members keep the defaults.
    EXPECT_EQ(d.CouleurBack, "");
    EXPECT_EQ(d.AlignementTitre, "center");
    EXPECT_EQ(d.AlignementVertical, "top");

    // The optional values come in this order: background, alignment, title alignment, vertical
    // alignment.
    EXPECT_TRUE(Charge({"LOOK_INTERNET", "#00FF00", "4", "NON", "OUI", "Arial", "#EEEEEE", "right", "left", "middle"}));
    EXPECT_EQ(d.CouleurBack, "#EEEEEE");
    EXPECT_EQ(d.Alignement, "right");
    EXPECT_EQ(d.AlignementTitre, "left");
    EXPECT_EQ(d.AlignementVertical, "middle");
    EXPECT_FALSE(d.Gras);
    EXPECT_TRUE(d.Italique);
    // The other field is untouched.
    EXPECT_EQ(Web("Prix").Couleur, "#000000");
}

TEST_F(AttributInternet, TextsFlagsAndSwitches) {
    droits = {"WEB"};
    // IS_MOT_CLE and DANS_BD_MYSQL receive "oui" on purpose: only "OUI" sets them. The label and
    // formats of IS_MOT_CLE are stored even when the flag ends up false.
    ChargeTout({{"STYLE_INTERNET", "font-weight:bold;"},
                {"REPRESENTATION_INTERNET", "CHECKBOX"},
                {"IS_MOT_CLE", "oui", "Désignation de l'article", "%NM;%DN"},
                {"GENE_MOT_CLE_FRANCS", "OUI"},
                {"DANS_SCRIPT", "NON"},
                {"DANS_BD_MYSQL", "oui"},
                {"SEARCH_SCRIPT", "OUI"},
                {"SUR_INTERNET", "WEB", "OUI"},
                {"DETAIL_TABLO", "!WEB"}});
    const ClassDescAttrInternet& d = Web();
    EXPECT_EQ(d.Style, "font-weight:bold;");
    EXPECT_EQ(d.Representation, "CHECKBOX");
    EXPECT_FALSE(d.IsMotCle);
    EXPECT_EQ(d.LibMotCle, "Désignation de l'article");
    EXPECT_EQ(d.FormatsMotCle, "%NM;%DN");
    EXPECT_TRUE(d.GeneMotCleFrancs);
    EXPECT_FALSE(d.DansBDscript);
    EXPECT_FALSE(d.DansBDMySql);
    EXPECT_TRUE(d.SearchBDscript);
    EXPECT_TRUE(d.SurInternet);
    EXPECT_TRUE(d.RienSiIdemPrecedent);
    EXPECT_FALSE(d.DetailTablo);
    // Only SUR_INTERNET and DETAIL_TABLO resolve rights. The plain flags ask nothing, and neither
    // does the second value of SUR_INTERNET.
    EXPECT_EQ(questions, QStringList({"WEB/E", "WEB/E"}));

    // Absent fields leave their members alone.
    ChargeTout({{"IS_MOT_CLE", "OUI"}, {"SUR_INTERNET", "NON"}});
    EXPECT_TRUE(d.IsMotCle);
    EXPECT_EQ(d.LibMotCle, "Désignation de l'article");
    EXPECT_FALSE(d.SurInternet);
    EXPECT_TRUE(d.RienSiIdemPrecedent);
    droits.clear();
    // Same two rules without the right: WEB now gives false and !WEB gives true. The second value
    // is present this time, so RienSiIdemPrecedent is written too, and "non" makes it false.
    ChargeTout({{"SUR_INTERNET", "WEB", "non"}, {"DETAIL_TABLO", "!WEB"}});
    EXPECT_FALSE(d.SurInternet);
    EXPECT_FALSE(d.RienSiIdemPrecedent);
    EXPECT_TRUE(d.DetailTablo);
}

TEST_F(AttributInternet, AliasesAreAddedInOrderEvenTwice) {
    ChargeTout({{"MOT_CLE_ALIAS", "Libelle"}, {"MOT_CLE_ALIAS", "Libelle", "CHAINE", "Libellé court"}, {"MOT_CLE_ALIAS", "Nom", "DATE"}});
    // Aliases are read by position. The second "Libelle" neither replaces the first nor is
    // refused, and a missing type or label stays empty.
    const auto& alias = Web().ListeMotCleAlias;
    ASSERT_EQ(alias.Count(), 3);
    EXPECT_EQ(alias.at(0)->MotCleAlias, "Libelle");
    EXPECT_EQ(alias.at(0)->MotCleAlias_Type, "");
    EXPECT_EQ(alias.at(0)->MotCleAlias_Libelle, "");
    EXPECT_EQ(alias.at(1)->MotCleAlias_Type, "CHAINE");
    EXPECT_EQ(alias.at(1)->MotCleAlias_Libelle, "Libellé court");
    EXPECT_EQ(alias.at(2)->MotCleAlias, "Nom");
    EXPECT_EQ(alias.at(2)->MotCleAlias_Libelle, "");
}

TEST_F(AttributInternet, LinkResetsItsOptionsButKeepsTheReferenceField) {
    ClassDescAttrInternet& d = Web();
    // The values are, in order: link, icon, new window, window size, menus, help text, selected
    // icon and reference field. Anything after them is ignored.
    EXPECT_TRUE(Charge({"LIEN_INTERNET", "fiche.php?id=$NO", "loupe.gif", "OUI", "640x480", "NON", "Voir la fiche",
                        "loupe_sel.gif", "RefArticle", "ignoré"}));
    EXPECT_EQ(d.Callback, "fiche.php?id=$NO");
    EXPECT_EQ(d.CallbackIcone, "loupe.gif");
    EXPECT_TRUE(d.NouvelleFenetre);
    EXPECT_EQ(d.LargFenetreFille, 640);
    EXPECT_EQ(d.HautFenetreFille, 480);
    EXPECT_FALSE(d.FenetreAvecMenus);
    EXPECT_EQ(d.AideSurLien, "Voir la fiche");
    EXPECT_EQ(d.CallbackIconeSelect, "loupe_sel.gif");
    EXPECT_EQ(d.CallbackAttrRef, "RefArticle");

    // A line with the link alone puts the options back to their defaults: no icons or help, same
    // window, menus shown, 350 by 300. Only the reference field survives from the previous line.
    EXPECT_TRUE(Charge({"LIEN_INTERNET", "autre.htm"}));
    EXPECT_EQ(d.Callback, "autre.htm");
    EXPECT_EQ(d.CallbackIcone, "");
    EXPECT_EQ(d.CallbackIconeSelect, "");
    EXPECT_EQ(d.AideSurLien, "");
    EXPECT_FALSE(d.NouvelleFenetre);
    EXPECT_TRUE(d.FenetreAvecMenus);
    EXPECT_EQ(d.LargFenetreFille, 350);
    EXPECT_EQ(d.HautFenetreFille, 300);
    EXPECT_EQ(d.CallbackAttrRef, "RefArticle");
}

TEST_F(AttributInternet, LinkWindowSizes) {
    struct Cas {
        const char* taille;
        short largeur;
        short hauteur;
    };
    // The size counts only when a lower-case "x" cuts it into exactly two parts. "640X480",
    // "640x480x2" and "640" therefore fall back to 350 by 300, while spaces around the numbers are
    // accepted.
    const Cas cas[] = {
        {"640x480", 640, 480}, {"640X480", 350, 300}, {"640x480x2", 350, 300}, {"640", 350, 300}, {"", 350, 300},
        {"800 x 600", 800, 600},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        EXPECT_TRUE(Charge({"LIEN_INTERNET", "l.htm", "", "OUI", c.taille}));
        EXPECT_EQ(Web().LargFenetreFille, c.largeur);
        EXPECT_EQ(Web().HautFenetreFille, c.hauteur);
    }
    // With two parts both must be numbers that fit a short: "abc" and the empty width are
    // unreadable, and 40000 is above 32767. These fail where a badly cut size would fall back to
    // the defaults.
    for (const char* taille : {"640xabc", "x480", "40000x10"}) EchecChargement({"LIEN_INTERNET", "l.htm", "", "", taille});

    // On a later pass the height that cannot be read is skipped and the options after it still load.
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"LIEN_INTERNET", "l.htm", "", "", "640xabc", "NON", "Aide"}));
    // The width is stored before the height is read, so it keeps its new value, while the height
    // stays at the default this same line had restored.
    EXPECT_EQ(Web().LargFenetreFille, 640);
    EXPECT_EQ(Web().HautFenetreFille, 300);
    EXPECT_FALSE(Web().FenetreAvecMenus);
    EXPECT_EQ(Web().AideSurLien, "Aide");
}

TEST_F(AttributInternet, EveryKeywordNeedsACurrentField) {
    etat.AttributCourant.reset();
    for (const char* motcle : MotsCles) {
        SCOPED_TRACE(motcle);
        // Five values, the least LOOK_INTERNET accepts, so that no keyword turns the line down for
        // being too short.
        EXPECT_THROW(Charge({motcle, "OUI", "2", "OUI", "OUI", "Arial"}), ErreurChargement);
    }
    etat.Passe = 2;
    for (const char* motcle : MotsCles) EXPECT_TRUE(Charge({motcle, "OUI", "2", "OUI", "OUI", "Arial"})) << motcle;
    // The skipped steps of the second pass triggered no call that Repondeur() records.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}
