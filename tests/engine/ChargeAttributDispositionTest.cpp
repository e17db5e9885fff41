/*
 * Checks the keywords for the size, look, column computation, visibility and input rules of a
 * field, along with SURCHARGE_ATTR, which chooses the field they act on. Each line goes through
 * Charge and changes the object in etat.AttributCourant, which the tests read through Courant() or
 * by name through Champ(). Values that name a right are resolved against droits, and each such
 * question is recorded in questions. As long as etat.Passe is at the first pass a bad line throws
 * ErreurChargement; later passes skip the failing step.
 */
#include "tests/engine/ChargeChampsFixture.h"

#include "core/services/Look.h"

using champs_test::ChargeChamps;

namespace {

class MotsClesDisposition : public ChargeChamps {
protected:
    // With the internal key at index 1, Prix gets 2 and Designation gets 3. Designation is loaded
    // last and is therefore the current field of each test.
    MotsClesDisposition() {
        NouvelleTable("Articles");
        Charge({"ATTRIBUT", "Prix", "Prix", "NUMERIQUE", "10"});
        Charge({"ATTRIBUT", "Désignation", "Designation", "CHAINE", "30"});
    }
};

const char* const MotsCles[] = {
    "SURCHARGE_ATTR", "ATTR_HAUTEUR", "LARGEUR_COLONNE", "CALCUL_COLONNE", "CALCUL_COLONNE_IMP", "CATEG_COLONNE",
    "ATTR_APPARENCE", "ATTR_DEFAUT", "CAR_INTERDIT", "DOSSIER_PERE_PHOTOS", "ONGLET_PAR_DEFAUT", "IS_ATTR_ONGLET",
    "ATTR_AIDE", "OBLIGATOIRE", "MODIFIABLE", "STYLE_MODIFIABLE", "OPEN_QD_SUPER_DICO", "VISIBLE",
};

} // namespace

TEST_F(MotsClesDisposition, ReopenedFieldTakesTheFollowingKeywords) {
    // The name is found in any case, and the current field becomes the object already in the
    // table, not a copy.
    ASSERT_TRUE(Charge({"SURCHARGE_ATTR", "prix"}));
    EXPECT_EQ(etat.AttributCourant.get(), &Champ("Prix"));
    Charge({"VISIBLE", "NON"});
    EXPECT_FALSE(Champ("Prix").Visible);
    EXPECT_TRUE(Champ("Designation").Visible);
    // Nothing else moves: the next field line still takes the next free index.
    Charge({"ATTRIBUT", "Stock", "Stock", "NUMERIQUE", "5"});
    // The key, Prix and Designation hold 1 to 3, so the new field gets 4: reopening Prix did not
    // move etat.IndiceAttributSuivant.
    EXPECT_EQ(Champ("Stock").indice, 4);
    EXPECT_EQ(Champ("Prix").indice, 2);
}

TEST_F(MotsClesDisposition, TextsAndNumbersGoToTheirMembers) {
    ChargeTout({{"ATTR_HAUTEUR", "600"},
                {"LARGEUR_COLONNE", "12"},
                {"CATEG_COLONNE", "Tarifs"},
                {"ATTR_DEFAUT", " 0,00 "},
                {"CAR_INTERDIT", ";|"},
                {"DOSSIER_PERE_PHOTOS", "Photos\\Articles"},
                {"ONGLET_PAR_DEFAUT", "Stock"},
                {"ATTR_AIDE", "Prix hors taxes"}});
    const ClassAttribut& a = Courant();
    EXPECT_EQ(a.HauteurChamp, 600);
    // LARGEUR_COLONNE is multiplied by 100 and touches the column only: LargeurChamp keeps the
    // 3000 derived from the declared length of 30.
    EXPECT_EQ(a.LargeurColonne, 1200);
    EXPECT_EQ(a.LargeurChamp, 3000);
    EXPECT_EQ(a.CategColonne, "Tarifs");
    // Leading and trailing spaces belong to the value and are kept.
    EXPECT_EQ(a.ValeurParDefaut, " 0,00 ");
    EXPECT_EQ(a.CarInterdits, ";|");
    EXPECT_EQ(a.DossierPerePhotos, "Photos\\Articles");
    EXPECT_EQ(a.OngletParDefaut, "Stock");
    EXPECT_EQ(a.AideEnLigne, "Prix hors taxes");
}

TEST_F(MotsClesDisposition, LoadErrorsOnTheFirstPass) {
    // The numeric limits are those of 16 bits: a height of 40000 is above 32767, a column width of
    // 400 becomes 40000, and -328 becomes -32800, below -32768.
    const QStringList lignes[] = {
        {"SURCHARGE_ATTR", "Inconnu"}, {"ATTR_HAUTEUR", "haut"},   {"ATTR_HAUTEUR", "40000"},
        {"LARGEUR_COLONNE", "400"},    {"LARGEUR_COLONNE", "-328"}, {"LARGEUR_COLONNE", "x"},
        {"ATTR_APPARENCE", "plat"},
    };
    for (const QStringList& l : lignes) {
        SCOPED_TRACE(l.join(' ').toStdString());
        EXPECT_THROW(Charge(l.join('\t')), ErreurChargement);
    }
}

TEST_F(MotsClesDisposition, EveryKeywordNeedsACurrentField) {
    etat.AttributCourant.reset();
    // SURCHARGE_ATTR looks for its field in the current table and needs no current field, so the
    // table has to go as well.
    etat.TableCourante.reset();
    for (const char* motcle : MotsCles) {
        SCOPED_TRACE(motcle);
        EXPECT_THROW(Charge({motcle, "1"}), ErreurChargement);
    }
    // From the second pass on the failing step is skipped and shows nothing.
    etat.Passe = 2;
    // The result is true because the keyword did take the line, even though its step was skipped.
    for (const char* motcle : MotsCles) EXPECT_TRUE(Charge({motcle, "1"})) << motcle;
}

TEST_F(MotsClesDisposition, UnknownFieldOnALaterPassLeavesTheCurrentField) {
    etat.Passe = 2;
    // The failed search does not clear the current field, so the keywords that follow still act on
    // Designation.
    Charge({"SURCHARGE_ATTR", "Inconnu"});
    EXPECT_EQ(Courant().Nom, "Designation");
}

TEST_F(MotsClesDisposition, ColumnComputationWithItsRight) {
    Charge({"CALCUL_COLONNE_IMP", "SOMME_INT"});
    EXPECT_EQ(Courant().CalculColonneImp, "SOMME_INT");
    // A right the user lacks keeps the computation and copies it, empty, to the print.
    Charge({"CALCUL_COLONNE", "SOMME_DBL", "COMPTA"});
    EXPECT_EQ(Courant().CalculColonne, "");
    EXPECT_EQ(Courant().CalculColonneImp, "");
    droits = {"COMPTA"};
    // CALCUL_COLONNE writes both members, so a separate print computation has to come after it:
    // placed before, as SOMME_INT was above, it is overwritten.
    Charge({"CALCUL_COLONNE", "SOMME_DBL", "COMPTA"});
    EXPECT_EQ(Courant().CalculColonne, "SOMME_DBL");
    EXPECT_EQ(Courant().CalculColonneImp, "SOMME_DBL");
    // A refused print computation keeps the previous one, whereas a refused CALCUL_COLONNE still
    // performs its copy.
    Charge({"CALCUL_COLONNE_IMP", "SOMME_INT", "GERANT"});
    EXPECT_EQ(Courant().CalculColonneImp, "SOMME_DBL");
    Charge({"CALCUL_COLONNE_IMP", "SOMME_INT"});
    EXPECT_EQ(Courant().CalculColonneImp, "SOMME_INT");
    // One question for each line that names a right, granted or not. The lines without a third
    // field asked nothing.
    EXPECT_EQ(questions, QStringList({"COMPTA/E", "COMPTA/E", "GERANT/E"}));
}

TEST_F(MotsClesDisposition, FlatAppearanceTakesThePanelColour) {
    // The panel colour depends on the look of the login application, which is shared by the whole
    // process. It is set just for this one line and removed right after, so that no other test
    // sees it.
    auto login = std::make_shared<ClassApplication>();
    login->Look = "2009";
    Look::DefinitApplicationLogin(login);
    Charge({"ATTR_APPARENCE", "2"});
    Look::DefinitApplicationLogin(nullptr);
    EXPECT_EQ(Courant().Apparence, 2);
    EXPECT_TRUE(Courant().CouleurImposee);
    EXPECT_EQ(Courant().Couleur, "15914445");
    EXPECT_FALSE(Courant().PolicePetite);

    Charge({"ATTR_APPARENCE", "1", "OUI"});
    EXPECT_EQ(Courant().Apparence, 1);
    EXPECT_TRUE(Courant().PolicePetite);
    // Appearance 1 leaves the colour alone: this is still the one set by appearance 2.
    EXPECT_EQ(Courant().Couleur, "15914445");
    // Without a third field the small font setting is kept. When the field is present, only the
    // exact text "OUI" turns it on, so "oui" below turns it off.
    Charge({"ATTR_APPARENCE", "0"});
    EXPECT_TRUE(Courant().PolicePetite);
    Charge({"ATTR_APPARENCE", "1", "oui"});
    EXPECT_FALSE(Courant().PolicePetite);
}

TEST_F(MotsClesDisposition, RuleValuesResolvedForTheLoggedInUser) {
    struct Cas {
        const char* motcle;
        bool ClassAttribut::*membre;
        const char* valeur;
        QStringList droits_utilisateur;
        bool attendu;
    };
    // In droits, the exact name of a right stands for a write grant and its lower-case form for a
    // read grant. VISIBLE and IS_ATTR_ONGLET accept either, OBLIGATOIRE needs the write grant. OUI
    // and NON are recognised in upper case only.
    const Cas cas[] = {
        {"VISIBLE", &ClassAttribut::Visible, "NON", {}, false},
        {"VISIBLE", &ClassAttribut::Visible, "OUI", {}, true},
        {"VISIBLE", &ClassAttribut::Visible, "oui", {}, false},
        {"VISIBLE", &ClassAttribut::Visible, "GERANT", {"gerant"}, true},  // read grant enough
        {"VISIBLE", &ClassAttribut::Visible, "!GERANT", {"GERANT"}, false},
        {"VISIBLE", &ClassAttribut::Visible, "!GERANT", {}, true},
        {"IS_ATTR_ONGLET", &ClassAttribut::IsAttrOnglet, "NON", {}, false},
        {"IS_ATTR_ONGLET", &ClassAttribut::IsAttrOnglet, "GERANT", {"gerant"}, true},
        {"OBLIGATOIRE", &ClassAttribut::Obligatoire, "OUI", {}, true},
        {"OBLIGATOIRE", &ClassAttribut::Obligatoire, "GERANT", {"gerant"}, false},  // write grant needed
        {"OBLIGATOIRE", &ClassAttribut::Obligatoire, "GERANT", {"GERANT"}, true},
        {"OBLIGATOIRE", &ClassAttribut::Obligatoire, "DEMANDE:GERANT", {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.motcle) + " " + c.valeur);
        droits = c.droits_utilisateur;
        // Starts from the opposite value, so that a keyword that writes nothing fails the case.
        Courant().*c.membre = !c.attendu;
        Charge({c.motcle, c.valeur});
        EXPECT_EQ(Courant().*c.membre, c.attendu);
    }
}

TEST_F(MotsClesDisposition, CreationAndChangeRules) {
    struct Cas {
        QStringList champs;
        bool creable, modifiable;
        const char* creable_demande;
        const char* modifiable_demande;
        const char* creable_init;
        const char* modifiable_init;
    };
    // The first value rules creation and the second one changes. A single value serves for both,
    // as NON shows, except that the field list of ATTR_IS_INITIALISE is then stored for creation
    // only. A right the user lacks gives false, and DEMANDE: is recognised in upper case only.
    const Cas cas[] = {
        {{"NON"}, false, false, "", "", "", ""},
        {{"NON", "OUI"}, false, true, "", "", "", ""},
        {{"DEMANDE:GERANT"}, true, true, "GERANT", "GERANT", "", ""},
        {{"ATTR_IS_INITIALISE:Client;Date"}, true, true, "", "", "Client;Date", ""},
        {{"OUI", "ATTR_IS_INITIALISE:Client"}, true, true, "", "", "", "Client"},
        {{"OUI", "DEMANDE:COMPTA"}, true, true, "", "COMPTA", "", ""},
        {{"COMPTA"}, false, false, "", "", "", ""},
        {{"COMPTA", "!COMPTA"}, false, true, "", "", "", ""},
        {{"demande:GERANT"}, false, false, "", "", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champs.join(' ').toStdString());
        // A new field for each case, because MODIFIABLE leaves texts from earlier lines in place.
        // The next index makes the name unique: Champ4, then Champ5, and so on, since a repeated
        // name is a load error.
        Charge({"ATTRIBUT", "Champ", "Champ" + QString::number(etat.IndiceAttributSuivant), "CHAINE", "5"});
        Charge((QStringList{"MODIFIABLE"} + c.champs).join('\t'));
        const ClassAttribut& a = Courant();
        EXPECT_EQ(a.Creable, c.creable);
        EXPECT_EQ(a.Modifiable, c.modifiable);
        EXPECT_EQ(a.CreableAppliDemande, c.creable_demande);
        EXPECT_EQ(a.ModifiableAppliDemande, c.modifiable_demande);
        EXPECT_EQ(a.CreableAttrIsInitialise, c.creable_init);
        EXPECT_EQ(a.ModifiableAttrIsInitialise, c.modifiable_init);
    }
}

TEST_F(MotsClesDisposition, RulesKeepTheTextsOfTheOtherForms) {
    // The first value is applied to creation and to changes, then the second one to changes on top
    // of it. That is why the change rule holds both GERANT and Client after this line.
    Charge({"MODIFIABLE", "DEMANDE:GERANT", "ATTR_IS_INITIALISE:Client"});
    // Alone on its line, the list replaces the one for creation: Client stays in the change rule.
    Charge({"MODIFIABLE", "ATTR_IS_INITIALISE:Date"});
    const ClassAttribut& a = Courant();
    EXPECT_EQ(a.CreableAppliDemande, "GERANT");
    EXPECT_EQ(a.CreableAttrIsInitialise, "Date");
    EXPECT_EQ(a.ModifiableAppliDemande, "GERANT");
    EXPECT_EQ(a.ModifiableAttrIsInitialise, "Client");
    // NON lowers the two booleans but erases no text, so code reading the texts must look at
    // Creable and Modifiable as well.
    Charge({"MODIFIABLE", "NON"});
    EXPECT_FALSE(a.Creable);
    EXPECT_EQ(a.CreableAppliDemande, "GERANT");
    EXPECT_EQ(a.CreableAttrIsInitialise, "Date");
}

TEST_F(MotsClesDisposition, YesFlagsAcceptOuiInAnyCase) {
    // Unlike VISIBLE or the small font of ATTR_APPARENCE, these two flags ignore case. Anything
    // but the full word gives false, including an empty value.
    const struct {
        const char* valeur;
        bool attendu;
    } cas[] = {{"OUI", true}, {"oui", true}, {"Oui", true}, {"O", false}, {"", false}, {"NON", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        Charge({"STYLE_MODIFIABLE", c.valeur});
        Charge({"OPEN_QD_SUPER_DICO", c.valeur});
        EXPECT_EQ(Courant().StyleModifiable, c.attendu);
        EXPECT_EQ(Courant().OpenQdSuperDico, c.attendu);
    }
    // The values are never taken for names of rights, not even "O" or "NON".
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(MotsClesDisposition, InternalKeyCanBeReopened) {
    // The key is an ordinary entry of the table for SURCHARGE_ATTR, and VISIBLE can show it
    // although it starts hidden.
    Charge({"SURCHARGE_ATTR", "ClE_InTeRnE"});
    Charge({"VISIBLE", "OUI"});
    EXPECT_TRUE(Champ("ClE_InTeRnE").Visible);
    // Keywords are case-sensitive, unlike the field names they are given.
    EXPECT_FALSE(Charge({"surcharge_attr", "Prix"}));
}
