/*
 * Feeds formula and button lines to the load handlers and checks what they leave on the field
 * being loaded, then how a table files those formulas into its own lists. A line works on
 * etat.AttributCourant, so a test steers it by loading, reopening, generating or resetting a field
 * first. Formulas may reach a whole group through etat.GroupeAttributs, while a button stays with
 * the current field. The filing tests call InitListesDesFormules after their lines and read the
 * table's lists after that. etat.Passe decides whether a malformed line throws or is kept in part.
 */
#include "tests/engine/ChargeChampsFixture.h"
#include "core/modele/ClassBouton.h"

#include "tests/support/TestSupport.h"

using champs_test::ChargeChamps;

namespace {

class BoutonsFormules : public ChargeChamps {
protected:
    // Leaves Prix current with no formula or button, so the tests can count from zero. Prix has
    // index 2 here: the button test reads that number back, and fields added later start at 3.
    BoutonsFormules() {
        NouvelleTable("Devis");
        Charge({"ATTRIBUT", "Prix", "Prix", "NUMERIQUE", "10"});
    }
    const ClassFormule& Formule(qsizetype i) { return *Courant().ListeFormules.at(i); }
};

// Three fields generated from the values of a table "Mois", as a "LISTE_ATTR:" line leaves
// them: in the table, in the current group, the last one current.
void GenereTroisChamps(EtatChargement& etat) {
    etat.GroupeAttributs.clear();
    for (const char* nom : {"Jan", "Fev", "Mar"}) {
        auto a = std::make_shared<ClassAttribut>();
        // The index is taken before the counter moves on, so after Prix the three fields get 3, 4
        // and 5. The filing checks rely on these numbers.
        a->Initialisation(nom, nom, "NUMERIQUE", 5, short(etat.IndiceAttributSuivant++));
        // Table and group hold the same object, so a list that a handler sets through the group is
        // seen again through Champ().
        etat.Table().ListeAttribut.Add(a, nom);
        etat.GroupeAttributs << a;
        etat.AttributCourant = a;
    }
}

} // namespace

// The cases load one after the other onto the same field, so the list grows by one each time and
// the newest formula is read at n - 1.
TEST_F(BoutonsFormules, FormulaKindsFlagsAndTexts) {
    struct Cas {
        const char* motcle;
        const char* texte;
        const char* champ2;  // nullptr: no field 2
        const char* type;
        const char* condition;
        const char* formule;
        const char* faux;
        bool toujours, click, first, last;
    };
    // A prefix is matched in any case and stored in upper case. "IF" is cut at its colons into
    // condition, true text and false text, and a fifth part such as Z is dropped. An escaped colon
    // becomes the marker UnPoInT with a 2 inside, as the expected text shows, so it does not cut
    // the condition. Kinds followed by a bar keep their colons: "CALCUL_DATE|D:+:30" gives
    // "D:+:30". The flag in field 2 counts as "OUI" but not as "oui".
    const Cas cas[] = {
        {"FORMULE", "FORMULE:PRIX*QTE", nullptr, "FORMULE", "", "PRIX*QTE", "", false, false, false, false},
        // The first 8 characters go without being compared.
        {"FORMULE", "ABCDEFGHPRIX", nullptr, "FORMULE", "", "PRIX", "", false, false, false, false},
        {"FORMULE_LAST", "if:A=1:X:Y", nullptr, "IF", "A=1", "X", "Y", false, false, false, true},
        {"FORMULE", "IF:A\\:B=1:X:Y", nullptr, "IF", "AUn2PoInTB=1", "X", "Y", false, false, false, false},
        {"FORMULE", "IF:A=1:X:Y:Z", nullptr, "IF", "A=1", "X", "Y", false, false, false, false},
        {"FORMULE", "IF:A=1:X:", nullptr, "IF", "A=1", "X", "", false, false, false, false},
        {"FORMULE", "Heritage:CLIENT", nullptr, "HERITAGE", "", "CLIENT", "", false, false, false, false},
        {"FORMULE", "gene_fichier|modele.txt", nullptr, "GENE_FICHIER", "", "modele.txt", "", false, false, false, false},
        {"FORMULE", "CALCUL_DATE|D:+:30", nullptr, "CALCUL_DATE", "", "D:+:30", "", false, false, false, false},
        {"FORMULE", "DIFF_DATE|D1:D2:NB", nullptr, "DIFF_DATE", "", "D1:D2:NB", "", false, false, false, false},
        {"FORMULE", "LAST_DAY_MOIS|FIN", nullptr, "LAST_DAY_MOIS", "", "FIN", "", false, false, false, false},
        {"FORMULE_CLICK", "FORMULE:X", "OUI", "FORMULE", "", "X", "", true, true, false, false},
        {"FORMULE_FIRST", "FORMULE:X", "oui", "FORMULE", "", "X", "", false, false, true, false},
        {"FORMULE", "FORMULE:X", "", "FORMULE", "", "X", "", false, false, false, false},
    };
    qsizetype n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        QStringList ligne{c.motcle, c.texte};
        // Appending only a non-null value keeps two different lines apart: one that ends after the
        // formula and one with an empty field 2.
        if (c.champ2) ligne << c.champ2;
        ASSERT_TRUE(Charge(ligne.join('\t')));
        // An assertion that stops the test, because Formule(n - 1) would otherwise read past the
        // end of the list.
        ASSERT_EQ(Courant().ListeFormules.Count(), ++n);
        const ClassFormule& f = Formule(n - 1);
        EXPECT_EQ(f.TypeFormule, c.type);
        EXPECT_EQ(f.condition, c.condition);
        EXPECT_EQ(f.Formule, c.formule);
        EXPECT_EQ(f.FormuleFaux, c.faux);
        EXPECT_EQ(f.ExecuterToujours, c.toujours);
        EXPECT_EQ(f.ExecuterClick, c.click);
        EXPECT_EQ(f.ExecuterFirst, c.first);
        EXPECT_EQ(f.ExecuterLast, c.last);
    }
}

// "clear" in lower case is no clear command and is read as a formula. It has 5 characters and
// "FORMULE" has 7, fewer than the 8 that are cut off the front. "IF:A=1:X" has no third colon and
// so no false text, whereas "IF:A=1:X:" loads with an empty one.
TEST_F(BoutonsFormules, FormulaLoadErrors) {
    const char* textes[] = {"clear", "FORMULE", "IF:A=1:X"};
    for (const char* texte : textes) {
        SCOPED_TRACE(texte);
        EXPECT_THROW(Charge({"FORMULE", texte}), ErreurChargement);
    }
}

TEST_F(BoutonsFormules, LinesBeforeAnyFieldAreLoadErrors) {
    // The constructor left Prix current, so it has to be dropped to get the state before a first
    // field. Clearing needs a field just as adding does.
    etat.AttributCourant.reset();
    EXPECT_THROW(Charge({"FORMULE", "FORMULE:X"}), ErreurChargement);
    EXPECT_THROW(Charge({"FORMULE", "CLEAR"}), ErreurChargement);
    EXPECT_THROW(Charge({"BOUTON", "A_LA_SUITE", "Voir", "TEL:"}), ErreurChargement);
    EXPECT_THROW(Charge({"BOUTON", "A_LA_SUITE", "Voir", "CLEAR"}), ErreurChargement);
}

// With Passe at 2 the "IF" line that FormulaLoadErrors expects to throw is accepted, and the parts
// before the missing one are stored.
TEST_F(BoutonsFormules, LaterPassesKeepWhatTheLineCouldRead) {
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"FORMULE", "IF:A=1:X"}));
    ASSERT_EQ(Courant().ListeFormules.Count(), 1);
    EXPECT_EQ(Formule(0).condition, "A=1");
    EXPECT_EQ(Formule(0).Formule, "X");
    EXPECT_EQ(Formule(0).FormuleFaux, "");
    // Without a current field these lines now count as taken and raise no error, although there is
    // no field to receive them.
    etat.AttributCourant.reset();
    EXPECT_TRUE(Charge({"FORMULE", "FORMULE:X"}));
    EXPECT_TRUE(Charge({"BOUTON", "A_LA_SUITE", "Voir", "TEL:"}));
}

// The right is field 3 of the line, and "!" turns the answer round. A line without that field
// counts for everyone, as the other tests show, but a field that is present and empty is still
// asked. Only a user whose rights contain an empty entry passes it.
TEST_F(BoutonsFormules, FormulaRightCountsTheLineOnlyForItsHolders) {
    struct Cas {
        QStringList droits_utilisateur;
        const char* droit;
        bool compte;
    };
    const Cas cas[] = {
        {{"COMPTA"}, "COMPTA", true},
        {{"compta"}, "COMPTA", false},  // read-only grant: the write form is asked
        {{}, "COMPTA", false},
        {{"COMPTA"}, "!COMPTA", false},
        {{}, "!COMPTA", true},
        {{""}, "", true},  // an empty right field matches an empty right
        {{"COMPTA"}, "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.droit);
        // The rights test reads this member at each question, so a new value takes effect without
        // building the state again.
        droits = c.droits_utilisateur;
        // A fresh list for each case makes the expected count 1 or 0, whatever the case before
        // left.
        Courant().ListeFormules.Nouvelle();
        Charge({"FORMULE", "FORMULE:PRIX*2", "", c.droit});
        EXPECT_EQ(Courant().ListeFormules.Count(), c.compte ? 1 : 0);
    }
}

TEST_F(BoutonsFormules, ClearingFollowsTheRightToo) {
    Charge({"FORMULE", "FORMULE:A"});
    // Taken before the clear, so that the last check can tell a replaced list from one emptied in
    // place.
    const auto ancienne = Courant().ListeFormules;
    Charge({"FORMULE", "CLEAR", "", "GERANT"});
    // The user has no right yet, so the clear is passed over and formula A stays.
    EXPECT_EQ(Courant().ListeFormules.Count(), 1);
    droits = {"GERANT"};
    Charge({"FORMULE", "CLEAR", "", "GERANT"});
    EXPECT_EQ(Courant().ListeFormules.Count(), 0);
    // The old list is left as it was for whoever still holds it.
    EXPECT_EQ(ancienne.Count(), 1);
}

// Field 5 sets ActifSiAttrVerrouille. The three-character values "NON" and "ABC" are stored as
// written, while "ABCD", an empty field and a missing field all give "OUI".
TEST_F(BoutonsFormules, ButtonsAndTheirLockedFlag) {
    struct Cas {
        QStringList champs;
        const char* droit;
        const char* actif;
    };
    const Cas cas[] = {
        {{"BOUTON", "A_LA_SUITE", "Voir", "TEL:"}, "", "OUI"},
        {{"BOUTON", "A_LA_SUITE", "Voir", "TEL:", "GERANT"}, "GERANT", "OUI"},
        {{"BOUTON", "A_LA_SUITE", "Voir", "TEL:", "", "NON"}, "", "NON"},
        {{"BOUTON", "A_LA_SUITE", "Voir", "TEL:", "", "ABC"}, "", "ABC"},
        {{"BOUTON", "A_LA_SUITE", "Voir", "TEL:", "", "ABCD"}, "", "OUI"},
        {{"BOUTON", "A_LA_SUITE", "Voir", "TEL:", "", ""}, "", "OUI"},
    };
    qsizetype n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champs.join('|').toStdString());
        ASSERT_TRUE(Charge(c.champs.join('\t')));
        ASSERT_EQ(Courant().ListeBoutons.Count(), ++n);
        const ClassBouton& b = *Courant().ListeBoutons.at(n - 1);
        EXPECT_EQ(b.Position, "A_LA_SUITE");
        EXPECT_EQ(b.LibBouton, "Voir");
        EXPECT_EQ(b.DescBouton, "TEL:");
        EXPECT_EQ(b.AppliDroit, c.droit);
        EXPECT_EQ(b.ActifSiAttrVerrouille, c.actif);
        // The index of Prix, the field that was current when the line was read.
        EXPECT_EQ(b.NoAttrAssocie, 2);
    }
    // Three fields are no button line.
    EXPECT_FALSE(Charge({"BOUTON", "X", "Voir"}));
    // The button right is stored, not tested here.
    EXPECT_TRUE(questions.isEmpty());
}

// Mar is current and the group holds all three fields. A formula line therefore leaves one list
// shared by the group, while the button goes to Mar alone.
TEST_F(BoutonsFormules, GeneratedFieldsShareOneFormulaListButNotButtons) {
    GenereTroisChamps(etat);
    Charge({"FORMULE", "FORMULE:Jan+1"});
    Charge({"FORMULE_LAST", "FORMULE:BCKC=1"});
    Charge({"BOUTON", "NOUVELLE_LIGNE", "Détail", "OUVRIR:"});

    // These references outlive the clear further down, which swaps the lists inside the fields and
    // leaves the field objects in place.
    const ClassAttribut& jan = Champ("Jan");
    const ClassAttribut& mar = Champ("Mar");
    EXPECT_TRUE(jan.ListeFormules.MemeListe(mar.ListeFormules));
    EXPECT_TRUE(Champ("Fev").ListeFormules.MemeListe(mar.ListeFormules));
    EXPECT_EQ(jan.ListeFormules.Count(), 2);
    EXPECT_EQ(mar.ListeBoutons.Count(), 1);
    EXPECT_EQ(jan.ListeBoutons.Count(), 0);
    EXPECT_FALSE(Champ("Prix").ListeFormules.MemeListe(mar.ListeFormules));

    // Filed once per field, with that field's position.
    auto& t = etat.Table();
    // Turns the fields' lists into the table's lists. One plain formula shared by three fields
    // gives 3 entries, and ListeFormInd holds the matching field indices 3, 4 and 5 at the same
    // positions.
    t.InitListesDesFormules();
    ASSERT_EQ(t.ListeFormules.Count(), 3);
    ASSERT_EQ(t.ListeFormulesLast.Count(), 3);
    EXPECT_EQ(t.ListeFormInd.at(0), 3);
    EXPECT_EQ(t.ListeFormInd.at(2), 5);
    EXPECT_EQ(t.ListeFormIndLast.at(1), 4);
    // The "BCKC=1" formula is filed twice: here, and in ListeFormulesLast because of its keyword.
    EXPECT_EQ(t.ListeFormulesBckc.Count(), 3);
    EXPECT_EQ(t.ListeFormulesFirst.Count(), 0);

    // Clearing gives the whole group one new empty list.
    Charge({"FORMULE", "CLEAR"});
    EXPECT_EQ(jan.ListeFormules.Count(), 0);
    EXPECT_TRUE(jan.ListeFormules.MemeListe(mar.ListeFormules));
    // A button clear touches the current field only.
    Champ("Jan").ListeBoutons.Add(std::make_shared<ClassBouton>());
    Charge({"BOUTON", "X", "Y", "CLEAR"});
    EXPECT_EQ(mar.ListeBoutons.Count(), 0);
    EXPECT_EQ(jan.ListeBoutons.Count(), 1);
}

// Reopening a field makes it current but does not empty the group. The next formula goes to Prix,
// and the months then share the list of Prix. The name is found in any case, as "prix" shows.
TEST_F(BoutonsFormules, ReopenedFieldAfterGeneratedOnesLendsThemItsList) {
    GenereTroisChamps(etat);
    Charge({"SURCHARGE_ATTR", "prix"});
    Charge({"FORMULE", "FORMULE:Prix*2"});
    const ClassAttribut& prix = Champ("Prix");
    EXPECT_EQ(prix.ListeFormules.Count(), 1);
    for (const char* nom : {"Jan", "Fev", "Mar"}) EXPECT_TRUE(Champ(nom).ListeFormules.MemeListe(prix.ListeFormules)) << nom;
    // An ordinary field line empties the group again.
    Charge({"ATTRIBUT", "Total", "Total", "NUMERIQUE", "10"});
    Charge({"FORMULE", "FORMULE:Prix*3"});
    // Still 1: Total is current by now and the group is empty, so the second formula touches
    // neither Prix nor its list.
    EXPECT_EQ(prix.ListeFormules.Count(), 1);
    EXPECT_EQ(Champ("Total").ListeFormules.Count(), 1);
}

TEST_F(BoutonsFormules, FormulaAfterATableLineGoesToThePreviousTablesField) {
    // Champ() searches the current table, so Prix must be fetched before NouvelleTable makes
    // "Factures" current. That call leaves AttributCourant alone, which is why the formula still
    // lands on Prix.
    auto& prix = Champ("Prix");
    NouvelleTable("Factures");
    Charge({"FORMULE", "FORMULE:X"});
    EXPECT_EQ(prix.ListeFormules.Count(), 1);
}

// The keyword picks the list, and within a list the order of the fields and of their lines is
// kept: A and D stay in sequence although B and the "IF" formula were loaded between them.
TEST_F(BoutonsFormules, FormulasAreFiledByTheirFlagsInLineOrder) {
    ChargeTout({{"FORMULE", "FORMULE:A"},
                {"FORMULE_FIRST", "FORMULE:B"},
                {"FORMULE_LAST", "IF:C:IMAGE:0"},
                {"FORMULE", "FORMULE:D"},
                {"ATTRIBUT", "Qte", "Qte", "NUMERIQUE", "5"},
                {"FORMULE_LAST", "FORMULE:E"}});
    auto& t = etat.Table();
    t.InitListesDesFormules();
    const auto textes = [](const auto& liste) {
        QStringList l;
        for (const auto& f : liste) l << f->Formule;
        return l;
    };
    EXPECT_EQ(textes(t.ListeFormules), QStringList({"A", "D"}));
    EXPECT_EQ(textes(t.ListeFormulesFirst), QStringList({"B"}));
    EXPECT_EQ(textes(t.ListeFormulesLast), QStringList({"IMAGE", "E"}));
    // The "IF" formula gets here by its true text "IMAGE", and stays in ListeFormulesLast as well.
    EXPECT_EQ(textes(t.ListeFormulesBckc), QStringList({"IMAGE"}));
    // Position 1 is formula E, loaded after Qte became current. Qte follows Prix, so its index is
    // 3.
    EXPECT_EQ(t.ListeFormIndLast.at(1), 3);
}
