/*
 * Checks the keywords that change how an already declared field is shown: each test sends
 * tab-separated lines through Charge and reads the result from Courant(), the field held by
 * etat.AttributCourant. The fixture declares A, B and C in that order, so C is the current field
 * when a test starts. The droits list stands for the rights of the logged-in user and decides
 * whether a guarded line applies. etat.Passe decides what a failing step does: on the first pass
 * it throws ErreurChargement, on a later one it is skipped and the load goes on.
 */
#include "tests/engine/ChargeChampsFixture.h"

using champs_test::ChargeChamps;

namespace {

class MotsClesAffichage : public ChargeChamps {
protected:
    // The first ATTRIBUT line also adds the internal key at index 1, so A, B and C get the indices
    // 2, 3 and 4 that the rank tests count on.
    MotsClesAffichage() {
        NouvelleTable("Commandes");
        ChargeTout({{"ATTRIBUT", "A", "A", "CHAINE", "10"},
                    {"ATTRIBUT", "B", "B", "CHAINE", "10"},
                    {"ATTRIBUT", "C", "C", "CHAINE", "10"}});
    }
};

// Keywords tried without a current field by the last test. A keyword left out of this list is not
// covered there.
const char* const MotsCles[] = {
    "LIB_ATTR",         "LG_ATTR",          "CLICK_ATTR", "TYPE_ATTR", "RANG_ATTR",    "GESTION_IHM",
    "ATTR_CHANGE",      "DANS_EXPORT_GENE", "AFF_VAL_FRANC", "FIXER_POSITION_X", "FIXER_POSITION_Y",
    "UNITE",            "ATTR_COULEUR",     "ATTR_IHM",   "ETIQUETTE",
};

} // namespace

// The optional last field names a right: empty means no condition, a leading "!" inverts it, and
// the comparison is case-sensitive, so "compta" does not satisfy COMPTA.
TEST_F(MotsClesAffichage, GuardedOverridesApplyToTheHoldersOfTheirRight) {
    struct Cas {
        QStringList champs;
        QStringList droits_utilisateur;
        bool applique;
    };
    const Cas cas[] = {
        {{"Client"}, {}, true},
        {{"Client", ""}, {}, true},
        {{"Client", "COMPTA"}, {"COMPTA"}, true},
        {{"Client", "COMPTA"}, {"compta"}, false},
        {{"Client", "COMPTA"}, {}, false},
        {{"Client", "!COMPTA"}, {}, true},
        {{"Client", "!COMPTA"}, {"COMPTA"}, false},
    };
    struct Membre {
        const char* motcle;
        QString ClassAttribut::*membre;
    };
    const Membre membres[] = {
        {"LIB_ATTR", &ClassAttribut::Libelle},
        {"CLICK_ATTR", &ClassAttribut::ClickAttr},
        {"TYPE_ATTR", &ClassAttribut::TypeAttr},
    };
    for (const Membre& m : membres) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(m.motcle) + " " + c.champs.join(' ').toStdString() + " / " +
                         c.droits_utilisateur.join(' ').toStdString());
            droits = c.droits_utilisateur;
            // Put back before each line, since a refused line must leave the old text and an
            // earlier case may have written "Client".
            Courant().*m.membre = "avant";
            Charge((QStringList{m.motcle} + c.champs).join('\t'));
            EXPECT_EQ(Courant().*m.membre, c.applique ? "Client" : "avant");
        }
    }
}

TEST_F(MotsClesAffichage, LengthOverrideSetsBothWidths) {
    // Widths are the length times 100: 327 gives 32700, which fits a 16-bit number, while 328
    // would give 32800, above the limit of 32767.
    Charge({"LG_ATTR", "327"});
    EXPECT_EQ(Courant().Longueur, 327);
    EXPECT_EQ(Courant().LargeurColonne, 32700);
    EXPECT_EQ(Courant().LargeurChamp, 32700);
    EXPECT_THROW(Charge({"LG_ATTR", "328"}), ErreurChargement);
    EXPECT_THROW(Charge({"LG_ATTR", "long"}), ErreurChargement);
    // Not read at all for a user who lacks the right.
    EXPECT_NO_THROW(Charge({"LG_ATTR", "long", "COMPTA"}));
    // The length is stored before the widths are computed, so the line that threw for 328 has
    // still changed Longueur. The two lines with "long" left it alone.
    EXPECT_EQ(Courant().Longueur, 328);
}

TEST_F(MotsClesAffichage, TypeOverrideRecomputesTheStockFlagFromTheCurrentField) {
    auto& t = etat.Table();
    // Article raises the flag of the table. A is then reopened, because TYPE_ATTR acts on the
    // current field.
    Charge({"ATTRIBUT", "Article", "Article", "SAISIE_REF_STOCK:ARTICLES", "10"});
    ASSERT_TRUE(t.AttrSaisieRefStock_present);
    Charge({"SURCHARGE_ATTR", "A"});
    Charge({"TYPE_ATTR", "NUMERIQUE"});
    // The flag follows the type just given to the current field and not the whole table: Article
    // still has its stock type here.
    EXPECT_FALSE(t.AttrSaisieRefStock_present);
    // The prefix is recognised in any case.
    Charge({"TYPE_ATTR", "saisie_ref_stock:X"});
    EXPECT_TRUE(t.AttrSaisieRefStock_present);
    Charge({"SURCHARGE_ATTR", "B"});
    // The right is lacking: the type stays, the flag is still recomputed.
    Charge({"TYPE_ATTR", "SAISIE_REF_STOCK:Y", "STOCK"});
    EXPECT_EQ(Courant().TypeAttr, "CHAINE");
    EXPECT_FALSE(t.AttrSaisieRefStock_present);
    // Only the text changes: no prefix of the field line is read again.
    Charge({"TYPE_ATTR", "TABLE:Lignes:OUI"});
    EXPECT_EQ(Courant().TypeAttr, "TABLE:Lignes:OUI");
    EXPECT_FALSE(Courant().TableIncustree);
}

TEST_F(MotsClesAffichage, RankMovesACopyBeforeTheNamedField) {
    // Kept only to compare addresses: the move puts a new object in the table, so a pointer taken
    // before RANG_ATTR no longer designates the field.
    ClassAttribut* ancien = &Champ("C");
    ASSERT_TRUE(Charge({"RANG_ATTR", "a"}));
    EXPECT_EQ(Noms(), QStringList({"ClE_InTeRnE", "C", "A", "B"}));
    // All fields are renumbered after the move: C goes from 4 to 2, A from 2 to 3 and B from 3 to
    // 4.
    EXPECT_EQ(Indices(), QList<short>({1, 2, 3, 4}));
    EXPECT_NE(&Champ("C"), ancien);
    EXPECT_EQ(etat.AttributCourant.get(), &Champ("C"));
    // The current field must be the copy in the table, otherwise the keywords that follow would
    // write to the object that was taken out.
    Charge({"UNITE", "€"});
    EXPECT_EQ(Champ("C").unite, "€");
    EXPECT_EQ(Champ("C").indice, 2);
    EXPECT_EQ(Champ("B").indice, 4);
}

TEST_F(MotsClesAffichage, RankBeforeAMissingFieldOrItselfFails) {
    // C is the current field, so this asks to place it before itself.
    EXPECT_THROW(Charge({"RANG_ATTR", "C"}), ErreurChargement);
    EXPECT_THROW(Charge({"RANG_ATTR", "Inconnu"}), ErreurChargement);
    // Skipped on a later pass, the current field stays in its table, in its place.
    etat.Passe = 2;
    // Taken after the two failures above. The same address at the end shows that no copy replaced
    // the field.
    ClassAttribut* courant = &Courant();
    EXPECT_TRUE(Charge({"RANG_ATTR", "Inconnu"}));
    EXPECT_TRUE(Charge({"RANG_ATTR", "c"}));
    EXPECT_EQ(Noms(), QStringList({"ClE_InTeRnE", "A", "B", "C"}));
    EXPECT_EQ(&Champ("C"), courant);
    EXPECT_EQ(etat.AttributCourant.get(), courant);
}

TEST_F(MotsClesAffichage, YesFlagsUpperCaseTheirValue) {
    struct Cas {
        const char* motcle;
        bool ClassAttribut::*membre;
    };
    const Cas cas[] = {
        {"GESTION_IHM", &ClassAttribut::GestionIHM},
        {"ATTR_CHANGE", &ClassAttribut::CalculFormulesSiChange},
        {"DANS_EXPORT_GENE", &ClassAttribut::DansExportGene},
        {"AFF_VAL_FRANC", &ClassAttribut::AffValFranc},
    };
    // Any case of "oui" sets these flags, but the whole word is needed: "O" clears them.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.motcle);
        Charge({c.motcle, "oui"});
        EXPECT_TRUE(Courant().*c.membre);
        Charge({c.motcle, "O"});
        EXPECT_FALSE(Courant().*c.membre);
        // Sets the flag again, so that the false read next can only come from the empty value.
        Charge({c.motcle, "OUI"});
        Charge({c.motcle, ""});
        EXPECT_FALSE(Courant().*c.membre);
    }
}

TEST_F(MotsClesAffichage, PositionsUnitColourLayoutAndLabel) {
    ChargeTout({{"FIXER_POSITION_X", "1200"},
                {"FIXER_POSITION_Y", "-45"},
                {"UNITE", "kg"},
                {"ATTR_COULEUR", "&H00FF00"},
                {"ATTR_IHM", "TITRE_AVANT", "&HFF0000", "Livraison"},
                {"ETIQUETTE", "TTC", "&H0", "&HFFFFFF"}});
    // One reference serves for the whole test because these keywords change the field in place,
    // unlike RANG_ATTR, which replaces it.
    const ClassAttribut& a = Courant();
    EXPECT_TRUE(a.FixerPositionX);
    EXPECT_EQ(a.PositionX, 1200);
    EXPECT_TRUE(a.FixerPositionY);
    EXPECT_EQ(a.PositionY, -45);
    EXPECT_EQ(a.unite, "kg");
    EXPECT_EQ(a.Couleur, "&H00FF00");
    EXPECT_TRUE(a.CouleurImposee);
    EXPECT_EQ(a.OptionIHM, "TITRE_AVANT");
    EXPECT_EQ(a.CouleurIhm, "&HFF0000");
    EXPECT_EQ(a.ValeurMessIhm, "Livraison");
    EXPECT_TRUE(a.Etiquette);
    EXPECT_EQ(a.TexteEtiquette, "TTC");
    EXPECT_EQ(a.ForeEtiquette, "&H0");
    EXPECT_EQ(a.BackEtiquette, "&HFFFFFF");
    // Default position, used when the line has no fifth field.
    EXPECT_EQ(a.XEtiquette, 200);

    // A shorter layout line resets the colour and the title.
    Charge({"ATTR_IHM", "A_LA_SUITE"});
    EXPECT_EQ(a.OptionIHM, "A_LA_SUITE");
    EXPECT_EQ(a.CouleurIhm, "1");
    EXPECT_EQ(a.ValeurMessIhm, "");
    Charge({"ETIQUETTE", "HT", "&H0", "&HFFFFFF", "3500"});
    EXPECT_EQ(a.XEtiquette, 3500);
    // Charge returns false for a line that no keyword takes: here ETIQUETTE lacks its fourth
    // field, and further down the keyword is in lower case.
    EXPECT_FALSE(Charge({"ETIQUETTE", "HT", "&H0"}));
    EXPECT_EQ(a.TexteEtiquette, "HT");
    EXPECT_FALSE(Charge({"fixer_position_x", "10"}));
    EXPECT_EQ(a.PositionX, 1200);
}

TEST_F(MotsClesAffichage, NumbersThatDoNotFitAreLoadErrors) {
    // 3000000000 is a valid number but exceeds a signed 32-bit integer, whose maximum is
    // 2147483647.
    const QStringList lignes[] = {
        {"FIXER_POSITION_X", "gauche"},
        {"FIXER_POSITION_Y", "3000000000"},
        {"ETIQUETTE", "T", "&H0", "&H0", "x"},
    };
    for (const QStringList& l : lignes) {
        SCOPED_TRACE(l.join(' ').toStdString());
        EXPECT_THROW(Charge(l.join('\t')), ErreurChargement);
    }
    // Later passes: the flag is set even though the position cannot be read.
    etat.Passe = 2;
    // A new field, so that the flag and the position read below cannot come from the lines tried
    // on C.
    Charge({"ATTRIBUT", "D", "D", "CHAINE", "10"});
    Charge({"FIXER_POSITION_X", "gauche"});
    EXPECT_TRUE(Courant().FixerPositionX);
    EXPECT_EQ(Courant().PositionX, 0);
}

TEST_F(MotsClesAffichage, EveryKeywordNeedsACurrentField) {
    etat.AttributCourant.reset();
    for (const char* motcle : MotsCles) {
        SCOPED_TRACE(motcle);
        // The padding makes the line long enough for ETIQUETTE, the numbers are readable and the
        // empty third field asks for no right, so the missing field is what makes the line fail.
        EXPECT_THROW(Charge({motcle, "1", "", "", "1"}), ErreurChargement);
    }
}
