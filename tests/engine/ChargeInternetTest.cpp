// Web generation orders with their row conditions, the site's basket and the files copied
// into the site.
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "tests/engine/ChargeAppliFixture.h"

namespace {

using appli_test::ChargeAppli;
using Internet = ChargeAppli;

using ListeGenerations = ListePartagee<std::shared_ptr<ClassUneGeneInternet>>;
// Pairs each keyword with a pointer to the list it must fill, so one loop body can check all three
// through appli.*liste.
const std::pair<const char*, ListeGenerations ClassApplication::*> Generations[] = {
    {"GENERATION_INTERNET", &ClassApplication::ListGenerationInternet},
    {"GENERATION_JAVASCRIPT", &ClassApplication::ListGenerationScript},
    {"GENERATION_PHP", &ClassApplication::ListGenerationPhp},
};

QStringList Noms(const ClassUneGeneInternet& g) {
    QStringList l;
    for (const QString& n : g.ListeNomsTable) l << n;
    return l;
}

// A table of three fields at indices 1 to 3.
ClassTable TableVilles() {
    // The table gets no name, because testing a row only looks up field names and their positions.
    ClassTable t;
    const char* const noms[] = {"ClE_InTeRnE", "Ville", "Type"};
    short indice = 0;
    for (const char* nom : noms) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = nom;
        // Starts at 1, while the columns of a row count from 0. Ville with index 2 is thus the
        // second column: "Lyon" in "1\tLyon\tB".
        a->indice = ++indice;
        t.ListeAttribut.Add(a, nom);
    }
    return t;
}

} // namespace

TEST_F(Internet, GenerationOrdersGoToTheirKeywordsList) {
    for (const auto& [motcle, liste] : Generations) {
        SCOPED_TRACE(motcle);
        EXPECT_TRUE(Charge({motcle, "CLIENTS;PRODUITS;", "fiche", "modeles\\fiche", "fiche.htm"}));
        const ListeGenerations& l = appli.*liste;
        ASSERT_EQ(l.Count(), 1);
        // The key is made of the four fields after the keyword, joined by dots and spelled as in
        // the line. Two orders with equal keys clash.
        EXPECT_EQ(l.KeyAt(0), "CLIENTS;PRODUITS;.fiche.modeles\\fiche.fiche.htm");
        const ClassUneGeneInternet& g = *l.at(0);
        // The trailing semicolon yields a third, empty name, which is kept.
        EXPECT_EQ(Noms(g), QStringList({"CLIENTS", "PRODUITS", ""}));
        EXPECT_EQ(g.TypeGeneration, "FICHE");
        EXPECT_EQ(g.DossierModele, "modeles\\fiche");
        EXPECT_EQ(g.FichierAGenerer, "fiche.htm");
        EXPECT_EQ(g.NbCondition, 0);

        // The same first four fields: a load error, even with other conditions or another case of the kind.
        EchecChargement({motcle, "CLIENTS;PRODUITS;", "fiche", "modeles\\fiche", "fiche.htm", "Ville=Paris"});
        // Only the stored kind is put in upper case, not the key, so this clash shows that keys
        // are compared without regard to case.
        EchecChargement({motcle, "CLIENTS;PRODUITS;", "FICHE", "modeles\\fiche", "fiche.htm"});
        EXPECT_EQ(l.Count(), 1);
        // Four fields: not taken.
        EXPECT_FALSE(Charge({motcle, "CLIENTS", "LISTE", "modeles"}));
        EXPECT_EQ(l.Count(), 1);
    }
    // An empty table field names no table.
    EXPECT_TRUE(Charge({"GENERATION_PHP", "", "BD", "php", "insert.sql"}));
    // Position 1, because the loop above already left one order in this list. A wholly empty field
    // gives no names, unlike a trailing semicolon.
    EXPECT_TRUE(appli.ListGenerationPhp.at(1)->ListeNomsTable.isEmpty());
}

// Conditions are separated by "&" and each must split at "=" into exactly two pieces. "Type" gives
// one piece and "Ville==Paris" three, so neither counts. "Ville=" is valid and asks for an empty
// column.
TEST_F(Internet, RowConditionsOfAnOrder) {
    const ClassTable table = TableVilles();
    struct Cas {
        const char* conditions;
        short nb;
        QStringList passent;
        QStringList refusees;
    };
    // A row passes when all conditions hold, and with none every row passes. Values must match
    // exactly: "paris" and "Paris " with a trailing space are both refused for "Paris".
    const Cas cas[] = {
        {"", 0, {"1\tLyon\tB"}, {}},
        {"Ville=Paris&Type=A", 2, {"1\tParis\tA"}, {"1\tparis\tA", "1\tParis \tA", "1\tParis\tB"}},
        {"Ville=Paris&&Type=A", 2, {"1\tParis\tA"}, {"1\tParis\tB"}},
        {"Ville=Paris&Type", 1, {"1\tParis\tB"}, {"1\tLyon\tB"}},
        {"Ville==Paris", 0, {"1\tLyon\tB"}, {}},
        {"Ville=", 1, {"1\t\tA"}, {"1\tParis\tA"}},
        {"Type=A&Type=A&Type=A&Type=A&Ville=Nice", 5, {"1\tNice\tA"}, {"1\tNice\tB"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.conditions);
        // Needed because every case builds the same key, and a second order with that key would be
        // a load error.
        appli.ListGenerationInternet.Nouvelle();
        ASSERT_TRUE(Charge({"GENERATION_INTERNET", "VILLES", "LISTE", "modeles", "villes.htm", c.conditions}));
        const ClassUneGeneInternet& g = *appli.ListGenerationInternet.at(0);
        EXPECT_EQ(g.NbCondition, c.nb);
        for (const QString& l : c.passent) EXPECT_TRUE(g.IsUneLigneDansConditions(table, l)) << l.toStdString();
        for (const QString& l : c.refusees) EXPECT_FALSE(g.IsUneLigneDansConditions(table, l)) << l.toStdString();
    }
}

// An order holds at most five conditions, and the line fails as a whole, so no order is left
// behind.
TEST_F(Internet, SixConditionsAreALoadError) {
    const QString six = "Type=A&Type=A&Type=A&Type=A&Type=A&Ville=Nice";
    EchecChargement({"GENERATION_INTERNET", "VILLES", "LISTE", "modeles", "villes.htm", six});
    EXPECT_TRUE(appli.ListGenerationInternet.isEmpty());
    // A later pass keeps the order with its first five conditions.
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"GENERATION_INTERNET", "VILLES", "LISTE", "modeles", "villes.htm", six}));
    ASSERT_EQ(appli.ListGenerationInternet.Count(), 1);
    const ClassUneGeneInternet& g = *appli.ListGenerationInternet.at(0);
    EXPECT_EQ(g.NbCondition, 5);
    // The sixth condition, "Ville=Nice", was the one dropped, so a row for Lyon passes on Type
    // alone.
    EXPECT_TRUE(g.IsUneLigneDansConditions(TableVilles(), "1\tLyon\tA"));
}

// InitCondition does not check names against a table, so both errors come up only when a row is
// tested. The missing field raises ErreurCollection. The short row has two columns while Type is
// the third, hence std::out_of_range.
TEST_F(Internet, ConditionsOnAFieldTheTableLacksOrAShortRowThrow) {
    ClassUneGeneInternet g;
    g.InitCondition("Pays=FR");
    EXPECT_THROW(g.IsUneLigneDansConditions(TableVilles(), "1\tParis\tA"), ErreurCollection);
    g.InitCondition("Type=A");
    EXPECT_THROW(g.IsUneLigneDansConditions(TableVilles(), "1\tParis"), std::out_of_range);
    // New conditions replace the old ones.
    g.InitCondition("Ville=Paris");
    EXPECT_EQ(g.NbCondition, 1);
    // The two-column row that threw above is enough now, since Type is no longer looked at.
    EXPECT_TRUE(g.IsUneLigneDansConditions(TableVilles(), "1\tParis"));
}

// Both look lines give colour, size, bold, italic, font and background in that order, and the
// title line adds a border. Bold and italic are on for "OUI" but not for "oui", and sizes stay
// text. The third field of PARAMS_PANIER is not used.
TEST_F(Internet, BasketAndTransferLines) {
    ChargeTout({{"PANIER", "panier_boutique"},
                {"PARAMS_PANIER", "€", "inutilisé", "images\\suppr.gif"},
                {"LOOK_TITRE_PANIER", "#FFFFFF", "0", "OUI", "oui", "Verdana", "#003366", "1"},
                {"LOOK_LIGNE_PANIER", "#000000", "2", "non", "OUI", "Arial", ""},
                {"TRANSFERER_INTERNET", "style.css;images\\*.jpg"}});
    const ClassDescPanier& p = appli.panier;
    EXPECT_TRUE(p.PanierPresent);
    EXPECT_EQ(p.NomPanier, "panier_boutique");
    EXPECT_EQ(p.SymboleMonnaie, "€");
    EXPECT_EQ(p.PathAccesImageDelPanier, "images\\suppr.gif");
    EXPECT_EQ(p.CouleurTitre, "#FFFFFF");
    EXPECT_EQ(p.TailleTitre, "0");
    EXPECT_TRUE(p.GrasTitre);
    EXPECT_FALSE(p.ItaliqueTitre);
    EXPECT_EQ(p.PoliceTitre, "Verdana");
    EXPECT_EQ(p.CouleurFondTitre, "#003366");
    EXPECT_EQ(p.BorderTitre, "1");
    EXPECT_EQ(p.CouleurLigne, "#000000");
    EXPECT_EQ(p.TailleLigne, "2");
    EXPECT_FALSE(p.GrasLigne);
    EXPECT_TRUE(p.ItaliqueLigne);
    EXPECT_EQ(p.PoliceLigne, "Arial");
    // The empty last field still counts towards the line's length. Without its tab the line would
    // be one field short and refused, as in the next test.
    EXPECT_EQ(p.CouleurFondLigne, "");
    // Kept as one string: neither the semicolon nor the "*" is worked out while loading.
    EXPECT_EQ(appli.ListeFichiersATranferer, "style.css;images\\*.jpg");
}

TEST_F(Internet, ShortBasketLinesAreNotTakenAndChangeNothing) {
    // Each line is one field short of what its keyword needs: 3 of 4, 7 of 8 and 6 of 7, keyword
    // included.
    const QStringList courtes[] = {
        {"PARAMS_PANIER", "€", "x"},
        {"LOOK_TITRE_PANIER", "#FF0000", "3", "OUI", "OUI", "Arial", "#000000"},
        {"LOOK_LIGNE_PANIER", "#FF0000", "3", "OUI", "OUI", "Arial"},
    };
    for (const QStringList& l : courtes) EXPECT_FALSE(Charge(l.join('\t'))) << l.join(' ').toStdString();
    // An untouched basket supplies the expected values, so the test does not depend on what the
    // defaults are.
    const ClassDescPanier vide;
    EXPECT_EQ(appli.panier.SymboleMonnaie, vide.SymboleMonnaie);
    EXPECT_EQ(appli.panier.CouleurTitre, vide.CouleurTitre);
    EXPECT_EQ(appli.panier.CouleurLigne, vide.CouleurLigne);
    // The short title line asked for bold with "OUI", so this shows that a refused line is not
    // applied in part.
    EXPECT_FALSE(appli.panier.GrasTitre);
    // The look lines set their members without a "PANIER" line; the basket stays off.
    EXPECT_TRUE(Charge({"LOOK_LIGNE_PANIER", "#FF0000", "3", "OUI", "OUI", "Arial", "#EEEEEE"}));
    EXPECT_EQ(appli.panier.CouleurFondLigne, "#EEEEEE");
    EXPECT_FALSE(appli.panier.PanierPresent);
}
