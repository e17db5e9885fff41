// Record-window tabs, table functions, filters, predefined filters and charts attached to
// the current table, each kept only for the users who hold its right; the clearing lines;
// how the filters start; the web table look; the chart descriptor and row condition.
#include "ChargeTableFixture.h"
#include "core/modele/ClassUnGraphique.h"

using table_test::ChargeTable;

namespace {

// Copies a Collection into a QStringList, in order, so that one EXPECT_EQ compares the number of
// values, their order and their text, and prints both lists when they differ.
QStringList Textes(const Collection<QString>& liste) {
    QStringList l;
    for (const QString& s : liste) l << s;
    return l;
}

} // namespace

// A tab's right is asked in its reading form ("/L"), which a grant in capitals or in lower case
// satisfies: "GERANT" and "gerant" both add the tab, the mixed "Gerant" does not. A leading "!" is
// taken off before the question and turns the answer round, so "!GERANT" asks "GERANT/L" and adds
// the tab for a user without the right.
TEST_F(ChargeTable, TabLinesAddTabsForTheUsersHoldingTheirRight) {
    const struct {
        const char* ligne;
        QStringList droits;
        bool ajoute;
        // Rank expected on the tab: -1 when the line stops before that field, otherwise the number
        // as written, negative ones included.
        short rang;
        // The one right the line must ask for, or nullptr when it must ask for none, as with the
        // empty last field of "CONTACTS|-3|".
        const char* question;
    } cas[] = {
        {"ONGLET|Contacts|CONTACTS", {}, true, -1, nullptr},
        {"ONGLET|Contacts|CONTACTS|2", {}, true, 2, nullptr},
        {"ONGLET|Contacts|CONTACTS|-3|", {}, true, -3, nullptr},
        {"ONGLET|Contacts|CONTACTS|0|GERANT", {"GERANT"}, true, 0, "GERANT/L"},
        {"ONGLET|Contacts|CONTACTS|0|GERANT", {"gerant"}, true, 0, "GERANT/L"},
        {"ONGLET|Contacts|CONTACTS|0|GERANT", {"Gerant"}, false, 0, "GERANT/L"},
        {"ONGLET|Contacts|CONTACTS|0|GERANT", {}, false, 0, "GERANT/L"},
        {"ONGLET|Contacts|CONTACTS|0|!GERANT", {}, true, 0, "GERANT/L"},
        {"ONGLET|Contacts|CONTACTS|0|!GERANT", {"gerant"}, false, 0, "GERANT/L"},
    };
    for (const auto& c : cas) {
        // Each case needs an empty table and an empty question log, since the counts and questions
        // below are those of one single line.
        tables.Clear();
        NouvelleTable("T");
        droits = c.droits;
        questions.clear();
        ASSERT_TRUE(Charge(c.ligne)) << c.ligne;
        // Checked before the refused cases leave the loop, so a line that adds nothing must still
        // have asked for its right.
        EXPECT_EQ(questions, c.question ? QStringList{c.question} : QStringList()) << c.ligne;
        const auto& onglets = Table().ListeOngletsAutoEdit;
        ASSERT_EQ(onglets.Count(), c.ajoute ? 1 : 0) << c.ligne;
        if (!c.ajoute) continue;
        EXPECT_EQ(onglets.at(0)->Libelle, "Contacts");
        EXPECT_EQ(onglets.at(0)->NomTable, "CONTACTS");
        EXPECT_EQ(onglets.at(0)->Rang, c.rang) << c.ligne;
    }
}

// A function's rights are asked in the editing form ("/E"), which a lower-case grant does not
// satisfy: "compta" loses the function that "COMPTA" keeps. The two rights act differently:
// refusing the first drops the function, refusing the last only leaves ExecuterQdEnd false.
TEST_F(ChargeTable, FunctionLinesAddFunctionsForTheUsersHoldingTheirRight) {
    const struct {
        const char* ligne;
        QStringList droits;
        bool ajoute;
        // Set by the exact word "OUI" in the field after the description; "oui" counts as no.
        bool dans_onglets;
        // Comes from the last field: "OUI" sets it, "NON" or nothing leaves it unset, and other
        // text is the name of a right whose answer decides. "NON" is not taken as a right even for
        // a user who holds one of that name, hence the empty question list in that case.
        bool a_la_fin;
        QStringList questions;
    } cas[] = {
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES", {}, true, false, false, {}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|OUI", {}, true, true, false, {}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|oui", {}, true, false, false, {}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|OUI|", {}, true, true, false, {}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES||COMPTA", {"COMPTA"}, true, false, false, {"COMPTA/E"}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES||COMPTA", {"compta"}, false, false, false, {"COMPTA/E"}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES||!COMPTA", {}, true, false, false, {"COMPTA/E"}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|||NON", {"NON"}, true, false, false, {}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|||OUI", {}, true, false, true, {}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|||", {}, true, false, false, {}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|||GERANT", {"GERANT"}, true, false, true, {"GERANT/E"}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|||GERANT", {"gerant"}, true, false, false, {"GERANT/E"}},
        {"FONCTION|OUTILS|Recalculer|CALCUL_FORMULES|||!GERANT", {}, true, false, true, {"GERANT/E"}},
    };
    for (const auto& c : cas) {
        tables.Clear();
        NouvelleTable("T");
        droits = c.droits;
        questions.clear();
        ASSERT_TRUE(Charge(c.ligne)) << c.ligne;
        EXPECT_EQ(questions, c.questions) << c.ligne;
        const auto& fonctions = Table().ListeFonctions;
        ASSERT_EQ(fonctions.Count(), c.ajoute ? 1 : 0) << c.ligne;
        if (!c.ajoute) continue;
        const ClassFonction& f = *fonctions.at(0);
        EXPECT_EQ(f.Position, "OUTILS");
        EXPECT_EQ(f.LibBouton, "Recalculer");
        EXPECT_EQ(f.DescBouton, "CALCUL_FORMULES");
        EXPECT_EQ(f.PresentInOngletsFils, c.dans_onglets) << c.ligne;
        EXPECT_EQ(f.ExecuterQdEnd, c.a_la_fin) << c.ligne;
    }
}

// The field after the category has two uses: the exact word "INVISIBLE" keeps the filter but hides
// it, while other non-empty text names the right needed to have the filter at all. As for
// functions, a lower-case grant is not enough here.
TEST_F(ChargeTable, FilterLinesSetTheFilterAndKeepItForTheUsersHoldingTheRight) {
    const struct {
        const char* ligne;
        QStringList droits;
        bool ajoute;
        const char* categorie;
        // True when the description starts with "FILTRE_TABLE" in capitals; the lower-case form
        // and the shorter "FILTRE_TABL" both leave the values unsorted.
        bool trier;
        bool visible;
    } cas[] = {
        {"FILTRE|Etat|FILTRE_TABLE:ETATS:NOM", {}, true, "", true, true},
        {"FILTRE|Etat|filtre_table:ETATS:NOM", {}, true, "", false, true},
        {"FILTRE|Etat|FILTRE_TABL", {}, true, "", false, true},
        {"FILTRE|Etat|FILTRE:ETAT|Suivi|INVISIBLE", {}, true, "Suivi", false, false},
        // Not "INVISIBLE": the name of a right.
        {"FILTRE|Etat|FILTRE:ETAT|Suivi|invisible", {}, false, "Suivi", false, true},
        {"FILTRE|Etat|FILTRE:ETAT|Suivi|invisible", {"INVISIBLE"}, true, "Suivi", false, true},
        {"FILTRE|Etat|FILTRE:ETAT||COMPTA", {"COMPTA"}, true, "", false, true},
        {"FILTRE|Etat|FILTRE:ETAT||COMPTA", {"compta"}, false, "", false, true},
        {"FILTRE|Etat|FILTRE:ETAT||!COMPTA", {}, true, "", false, true},
        {"FILTRE|Etat|FILTRE:ETAT||", {}, true, "", false, true},
    };
    for (const auto& c : cas) {
        tables.Clear();
        NouvelleTable("T");
        droits = c.droits;
        ASSERT_TRUE(Charge(c.ligne)) << c.ligne;
        const auto& filtres = Table().ListeDesFiltres;
        ASSERT_EQ(filtres.Count(), c.ajoute ? 1 : 0) << c.ligne;
        if (!c.ajoute) continue;
        const ClassUnFiltre& f = *filtres.at(0);
        EXPECT_EQ(f.TitreFiltre, "Etat");
        // Sections count from 0, so section 2 is the third field:
        // "FILTRE|Etat|FILTRE:ETAT||COMPTA" gives "FILTRE:ETAT". The description must be stored
        // just as written.
        EXPECT_EQ(f.DescFiltre, QString(c.ligne).section('|', 2, 2));
        EXPECT_EQ(f.CategFiltre, c.categorie) << c.ligne;
        EXPECT_EQ(f.TrierValeurs, c.trier) << c.ligne;
        EXPECT_EQ(f.FiltreVisible, c.visible) << c.ligne;
        // The grid completes the rest from the description.
        EXPECT_TRUE(f.NomAttribut.isEmpty());
        EXPECT_EQ(f.Amplitude, 1);
    }
}

// After the descriptor come the total colour, the row condition, the right, the title and the
// summary, each of which may be left off the end. A lower-case grant is enough to keep a chart, as
// for tabs.
TEST_F(ChargeTable, ChartLinesFillTheChartAndKeepItForTheUsersHoldingTheRight) {
    const struct {
        const char* ligne;
        QStringList droits;
        bool ajoute;
        // Empty when the descriptor is not understood; the chart is still added to the table, so a
        // wrong descriptor does not shorten the list.
        const char* id;
        int couleur;
        // Only the attribute name of the condition is compared: "ETAT=Payé" gives "ETAT". The
        // values are covered by the row condition test at the end.
        const char* condition;
        const char* titre;
        const char* sommaire;
    } cas[] = {
        {"GRAPHIQUE|Ventes|GRAPHIQUE_MENSUEL:DATE:MONTANT", {}, true, "MENSUEL_STANDARD", 0, "", "", ""},
        {"GRAPHIQUE|Ventes|GRAPHIQUE_MENSUEL:DATE:MONTANT|255|ETAT=Payé||Mensuel|Ventes", {}, true,
         "MENSUEL_STANDARD", 255, "ETAT", "Mensuel", "Ventes"},
        {"GRAPHIQUE|Ventes|ANALYSE_RATIOS|16711680||GERANT", {"GERANT"}, true, "RATIO_MIRVAUD", 16711680, "", "", ""},
        {"GRAPHIQUE|Ventes|ANALYSE_RATIOS|0||gerant|T|S", {"gerant"}, true, "RATIO_MIRVAUD", 0, "", "T", "S"},
        {"GRAPHIQUE|Ventes|ANALYSE_RATIOS|0||GERANT|T|S", {}, false, "", 0, "", "", ""},
        {"GRAPHIQUE|Ventes|ANALYSE_RATIOS|0||!GERANT", {}, true, "RATIO_MIRVAUD", 0, "", "", ""},
        // A descriptor it does not understand leaves the chart without a drawer.
        {"GRAPHIQUE|Ventes|graphique_mensuel:DATE", {}, true, "", 0, "", "", ""},
        {"GRAPHIQUE|Ventes|", {}, true, "", 0, "", "", ""},
    };
    for (const auto& c : cas) {
        tables.Clear();
        NouvelleTable("T");
        droits = c.droits;
        questions.clear();
        ASSERT_TRUE(Charge(c.ligne)) << c.ligne;
        const auto& graphiques = Table().ListeDesGraphiques;
        ASSERT_EQ(graphiques.Count(), c.ajoute ? 1 : 0) << c.ligne;
        if (!c.ajoute) continue;
        const ClassUnGraphique& g = *graphiques.at(0);
        EXPECT_EQ(g.LibOnglet, "Ventes");
        EXPECT_EQ(g.IdGraphique, c.id) << c.ligne;
        EXPECT_EQ(g.CouleurTotal, c.couleur) << c.ligne;
        EXPECT_EQ(g.NomAttrCondition, c.condition) << c.ligne;
        EXPECT_EQ(g.TitreGraphique, c.titre) << c.ligne;
        EXPECT_EQ(g.Sommaire, c.sommaire) << c.ligne;
        // The right is asked in its reading form.
        for (const QString& q : questions) EXPECT_TRUE(q.endsWith("/L")) << q.toStdString();
    }
}

// A line with too few fields makes Charge answer false without throwing. TAB_INTERNET, for
// instance, is given seven fields after its keyword here, and is accepted with eight in the web
// look test.
TEST_F(ChargeTable, ListLinesNeedTheirFieldsAndKeepFileOrder) {
    NouvelleTable("T");
    for (const char* ligne : {"ONGLET|Contacts", "FONCTION|OUTILS|Recalculer", "FILTRE|Etat", "FILTRE_PREDEFINI|X",
                              "GRAPHIQUE|Ventes", "FILTRE_INITIAL", "TAB_INTERNET|#FFFFFF|2|OUI|non|Verdana|#336699|COLS",
                              "INTERNET_SEPARATEUR_LIGNE|OUI"})
        EXPECT_FALSE(Charge(ligne)) << ligne;

    // The "&" and ";" inside the predefined filter belong to its description and must come through
    // unsplit.
    ChargeTout("ONGLET|A|TA~ONGLET|B|TA~FONCTION|P|F1|D~FONCTION|P|F2|D~FILTRE_PREDEFINI|Payés|ETAT=Payé&AGENT=N;S~"
               "FILTRE_PREDEFINI|X|CLEAR");
    const ClassTable& t = Table();
    ASSERT_EQ(t.ListeOngletsAutoEdit.Count(), 2);
    EXPECT_EQ(t.ListeOngletsAutoEdit.at(1)->Libelle, "B");
    ASSERT_EQ(t.ListeFonctions.Count(), 2);
    EXPECT_EQ(t.ListeFonctions.at(1)->LibBouton, "F2");
    // A predefined filter has no clearing form.
    ASSERT_EQ(t.FiltresPredefinis.Count(), 2);
    EXPECT_EQ(t.FiltresPredefinis.at(0)->TitreFiltre, "Payés");
    EXPECT_EQ(t.FiltresPredefinis.at(0)->DescFiltre, "ETAT=Payé&AGENT=N;S");
    EXPECT_EQ(t.FiltresPredefinis.at(1)->DescFiltre, "CLEAR");
}

TEST_F(ChargeTable, ClearingLinesGiveTheTableNewListsAndLeaveTheOldOnesToTheirHolders) {
    auto t = NouvelleTable("T");
    // Two tabs but one entry in each other list, so the copy's counts checked later tell a kept
    // list from an emptied one.
    ChargeTout("ONGLET|A|TA~ONGLET|B|TB~FONCTION|P|F1|D~FILTRE|Etat|FILTRE:ETAT~GRAPHIQUE|V|ANALYSE_RATIOS");
    // A per-user copy holds the very same lists.
    const ClassTable copie = *t;

    // Everything after CLEAR is ignored: the right COMPTA is not asked for, "INVISIBLE" hides
    // nothing, and "pas un nombre" is not read as a colour, which would otherwise be a load error.
    ChargeTout("ONGLET|X|CLEAR~FONCTION|OUTILS|X|CLEAR|OUI|COMPTA|OUI~FILTRE|X|CLEAR|Cat|INVISIBLE~"
               "GRAPHIQUE|X|CLEAR|pas un nombre");
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(t->ListeOngletsAutoEdit.Count(), 0);
    EXPECT_EQ(t->ListeFonctions.Count(), 0);
    EXPECT_EQ(t->ListeDesFiltres.Count(), 0);
    EXPECT_EQ(t->ListeDesGraphiques.Count(), 0);
    // Clearing must put a new list in the table. Emptying the shared one in place would bring
    // these counts down to 0 and take the entries from every holder of a copy.
    EXPECT_EQ(copie.ListeOngletsAutoEdit.Count(), 2);
    EXPECT_EQ(copie.ListeFonctions.Count(), 1);
    EXPECT_EQ(copie.ListeDesFiltres.Count(), 1);
    EXPECT_EQ(copie.ListeDesGraphiques.Count(), 1);

    // Later lines add to the new lists.
    ChargeTout("ONGLET|C|TC~FONCTION|P|F2|D~FILTRE|Ville|FILTRE:VILLE~GRAPHIQUE|W|ANALYSE_RATIOS_ACC");
    EXPECT_EQ(t->ListeOngletsAutoEdit.at(0)->Libelle, "C");
    EXPECT_EQ(t->ListeFonctions.at(0)->LibBouton, "F2");
    EXPECT_EQ(t->ListeDesFiltres.at(0)->TitreFiltre, "Ville");
    EXPECT_EQ(t->ListeDesGraphiques.at(0)->LibOnglet, "W");
    // Still 2 after the table gained tab "C": additions made after a clearing do not reach the
    // copy either.
    EXPECT_EQ(copie.ListeOngletsAutoEdit.Count(), 2);
    EXPECT_FALSE(t->ListeOngletsAutoEdit.MemeListe(copie.ListeOngletsAutoEdit));
}

// The yes/no fields are true only for the exact word "OUI". The size and the height stay text, so
// "NON" in the last field of TAB_INTERNET is stored as it stands.
TEST_F(ChargeTable, FilterStartAndWebLookSettings) {
    auto t = NouvelleTable("T");
    ChargeTout("FILTRE_INITIAL|ETAT=Payé~FILTRE_PAR_DEFAUT|AGENT=NORD;SUD&ETAT=A~DESACTIVER_TOUS_LES_FILTRES|NON~"
               "TAB_INTERNET|#FFFFFF|2|OUI|non|Verdana|#336699|COLS|NON~INTERNET_SEPARATEUR_LIGNE|OUI|#CCCCCC");
    EXPECT_EQ(t->FiltreInitial, "ETAT=Payé");
    EXPECT_EQ(t->FiltreParDefaut, "AGENT=NORD;SUD&ETAT=A");
    EXPECT_FALSE(t->DesactiverTousLesFiltres);
    EXPECT_EQ(t->TabInternetCouleurTitre, "#FFFFFF");
    EXPECT_EQ(t->TabInternetTailleTitre, "2");
    EXPECT_TRUE(t->TabInternetGrasTitre);
    EXPECT_FALSE(t->TabInternetItaliqueTitre);
    EXPECT_EQ(t->TabInternetPoliceTitre, "Verdana");
    EXPECT_EQ(t->TabInternetCouleurFondTitre, "#336699");
    EXPECT_EQ(t->TabInternetBorderTitre, "COLS");
    EXPECT_EQ(t->TabInternetHauteur, "NON");
    EXPECT_TRUE(t->TabInternetSeparateurLigne);
    EXPECT_EQ(t->TabInternetSeparateurCouleur, "#CCCCCC");

    // Loaded over the first settings, so each check shows a value being replaced: bold and the
    // line separator go from true to false because "oui" is not "OUI", and empty fields write
    // empty text instead of keeping the earlier value.
    ChargeTout("FILTRE_INITIAL|~TAB_INTERNET|#000000|3|oui|OUI|Arial||1|~INTERNET_SEPARATEUR_LIGNE|oui|#000000");
    EXPECT_EQ(t->FiltreInitial, "");
    EXPECT_FALSE(t->TabInternetGrasTitre);
    EXPECT_TRUE(t->TabInternetItaliqueTitre);
    EXPECT_EQ(t->TabInternetCouleurFondTitre, "");
    EXPECT_EQ(t->TabInternetHauteur, "");
    EXPECT_FALSE(t->TabInternetSeparateurLigne);
}

// A number field fails when it is empty, is not a number, or does not fit its type: 40000 is too
// large for a short rank, and 9999999999 for a 32-bit colour.
TEST_F(ChargeTable, NumbersOfTabsAndChartsThatAreNoNumbersFailOnlyTheirStep) {
    const struct {
        const char* ligne;
        QStringList droits;
    } cas[] = {
        {"ONGLET|Contacts|CONTACTS||GERANT", {"GERANT"}},
        {"ONGLET|Contacts|CONTACTS|deux|GERANT", {"GERANT"}},
        {"ONGLET|Contacts|CONTACTS|40000|GERANT", {"GERANT"}},
        {"GRAPHIQUE|Ventes|GRAPHIQUE_MENSUEL:DATE:MONTANT||ETAT=Payé|GERANT", {"GERANT"}},
        {"GRAPHIQUE|Ventes|GRAPHIQUE_MENSUEL:DATE:MONTANT|9999999999|ETAT=Payé|GERANT", {"GERANT"}},
    };
    for (const auto& c : cas) {
        tables.Clear();
        NouvelleTable("T");
        droits = c.droits;
        questions.clear();
        // Set again for each case, because the previous one left the loader on pass 2, where the
        // same line would not throw.
        etat.Passe = 1;
        // A load error before the right is ever asked.
        EXPECT_THROW(Charge(c.ligne), ErreurChargement) << c.ligne;
        EXPECT_TRUE(questions.isEmpty()) << c.ligne;

        // Later passes skip the number and add the entry with the rest of the line.
        etat.Passe = 2;
        EXPECT_NO_THROW(EXPECT_TRUE(Charge(c.ligne))) << c.ligne;
        const ClassTable& t = Table();
        // Tells the tab cases from the chart cases. A count of exactly one also shows that the
        // failed first pass left no half-built entry behind.
        if (t.ListeOngletsAutoEdit.Count() == 1) {
            EXPECT_EQ(t.ListeOngletsAutoEdit.at(0)->Rang, -1) << c.ligne;
        } else {
            ASSERT_EQ(t.ListeDesGraphiques.Count(), 1) << c.ligne;
            EXPECT_EQ(t.ListeDesGraphiques.at(0)->CouleurTotal, 0);
            EXPECT_EQ(t.ListeDesGraphiques.at(0)->NomAttrCondition, "ETAT");
        }
    }
}

// No table is created here, so the keywords have nothing to act on, and the CLEAR forms are no
// exception. Pass 1 throws; later passes still answer true, meaning the line was recognised, and
// go on quietly.
TEST_F(ChargeTable, ListKeywordsBeforeAnyTableAreLoadErrors) {
    const char* lignes[] = {
        "ONGLET|A|TA",
        "ONGLET|A|CLEAR",
        "FONCTION|P|F|D|OUI",
        "FONCTION|P|F|CLEAR",
        "FILTRE|Etat|FILTRE:ETAT|Cat|INVISIBLE",
        "FILTRE|X|CLEAR",
        "FILTRE_PREDEFINI|X|Y",
        "GRAPHIQUE|V|ANALYSE_RATIOS|0",
        "GRAPHIQUE|V|CLEAR",
        "FILTRE_INITIAL|X=1",
        "FILTRE_PAR_DEFAUT|X=1",
        "DESACTIVER_TOUS_LES_FILTRES|OUI",
        "TAB_INTERNET|#FFFFFF|2|OUI|NON|Verdana|#336699|COLS|NON",
        "INTERNET_SEPARATEUR_LIGNE|OUI|#000000",
    };
    for (const char* ligne : lignes) {
        etat.Passe = 1;
        EXPECT_THROW(Charge(ligne), ErreurChargement) << ligne;
        etat.Passe = 2;
        EXPECT_NO_THROW(EXPECT_TRUE(Charge(ligne)) << ligne) << ligne;
    }
}

// The chart descriptor and row condition.

TEST(ClassUnGraphique, DescriptorKindsAndFields) {
    const struct {
        const char* desc;
        const char* id;
        // Tells the two ratio kinds apart: "ANALYSE_RATIOS" and "ANALYSE_RATIOS_ACC" share one
        // IdGraphique, and only the first sets this flag.
        bool ovrande;
        QStringList membres;  // date, amount, category, category table, its value and colour fields, zoom
        // Values and colours run in parallel, filled from the "value;colour" fields after the
        // category of GRAPHIQUE_MENSUEL: "Payé;255:Impayé;65280" gives {Payé, Impayé} and {255,
        // 65280}. A field without ";" is the zoom, the last one winning ("Z2" over "Z1"), but an
        // empty one leaves it alone. "B;1;2" has three parts and is dropped.
        QStringList valeurs;
        QStringList couleurs;
    } cas[] = {
        {"GRAPHIQUE_TABLE_MENSUEL:DATE", "MENSUEL_STANDARD", false, {"DATE", "", "", "", "", "", ""}, {}, {}},
        {"GRAPHIQUE_TABLE_MENSUEL:D:M:C:T:N:K:Z:X", "MENSUEL_STANDARD", false, {"D", "M", "C", "T", "N", "K", "Z"}, {}, {}},
        {"GRAPHIQUE_MENSUEL:DATE:MONTANT:ETAT:Payé;255:Impayé;65280:CLIENT",
         "MENSUEL_STANDARD",
         false,
         {"DATE", "MONTANT", "ETAT", "", "", "", "CLIENT"},
         {"Payé", "Impayé"},
         {"255", "65280"}},
        {"GRAPHIQUE_MENSUEL:D:M:C:A:B;1;2:", "MENSUEL_STANDARD", false, {"D", "M", "C", "", "", "", "A"}, {}, {}},
        {"GRAPHIQUE_MENSUEL:D:M:C:Z1:a;1:Z2", "MENSUEL_STANDARD", false, {"D", "M", "C", "", "", "", "Z2"}, {"a"}, {"1"}},
        {"ANALYSE_RATIOS:X:Y", "RATIO_MIRVAUD", true, {"", "", "", "", "", "", ""}, {}, {}},
        {"ANALYSE_RATIOS_ACC", "RATIO_MIRVAUD", false, {"", "", "", "", "", "", ""}, {}, {}},
        {"ACTIVITE_HARVETIN", "ACTIVITE_HARVETIN", false, {"", "", "", "", "", "", ""}, {}, {}},
        {"analyse_ratios", "", false, {"", "", "", "", "", "", ""}, {}, {}},
        {"", "", false, {"", "", "", "", "", "", ""}, {}, {}},
    };
    for (const auto& c : cas) {
        ClassUnGraphique g;
        // Old values put in on purpose: InitDescGraphique must reset the title and the flag even
        // for a descriptor it does not know, so that nothing is left from an earlier call.
        g.TitreGraphique = "ancien";
        g.mode_OVRANDE = true;
        g.InitDescGraphique("Onglet", c.desc);
        EXPECT_EQ(g.LibOnglet, "Onglet");
        EXPECT_EQ(g.TitreGraphique, "");
        EXPECT_EQ(g.IdGraphique, c.id) << c.desc;
        EXPECT_EQ(g.mode_OVRANDE, c.ovrande) << c.desc;
        const QStringList membres = {g.NomAttrDate,    g.NomAttrQte,          g.NomAttrCateg, g.NomTableCateg,
                                     g.NomAttrCategTableCateg, g.NomAttrCoulTableCateg, g.NomAttrZoom};
        EXPECT_EQ(membres, c.membres) << c.desc;
        EXPECT_EQ(Textes(g.ListeValeursAttrCateg), c.valeurs) << c.desc;
        EXPECT_EQ(Textes(g.ListeCouleursAttrCateg), c.couleurs) << c.desc;
    }
}

// "&&" separates the parts and "|" the values. A part counts only if "=" cuts it in exactly two,
// so "ETAT" and "A=1=2" give nothing. "ETAT=" keeps the name with no values, whereas "ETAT=|Payé"
// has an empty first value.
TEST(ClassUnGraphique, RowConditionOfOneOrTwoParts) {
    const struct {
        const char* condition;
        const char* nom1;
        QStringList valeurs1;
        // Belongs to the second part by position: in "ETAT&&AGENT=NORD" the unusable first part
        // leaves its own fields empty and AGENT does not move up. A third part is ignored.
        const char* nom2;
        QStringList valeurs2;
    } cas[] = {
        {"ETAT=Payé|Soldé", "ETAT", {"Payé", "Soldé"}, "", {}},
        {"ETAT=", "ETAT", {}, "", {}},
        {"ETAT=|Payé", "ETAT", {"", "Payé"}, "", {}},
        {"ETAT", "", {}, "", {}},
        {"A=1=2", "", {}, "", {}},
        {"ETAT=Payé&&AGENT=NORD", "ETAT", {"Payé"}, "AGENT", {"NORD"}},
        {"ETAT&&AGENT=NORD", "", {}, "AGENT", {"NORD"}},
        {"A=1&&B=2&&C=3", "A", {"1"}, "B", {"2"}},
        {"", "", {}, "", {}},
    };
    for (const auto& c : cas) {
        ClassUnGraphique g;
        // The text goes straight to the chart, so "|" here is the real separator between values
        // and not a field separator as in the table lines above.
        g.InitCondition(c.condition);
        EXPECT_EQ(g.NomAttrCondition, c.nom1) << c.condition;
        EXPECT_EQ(Textes(g.ValCondition), c.valeurs1) << c.condition;
        EXPECT_EQ(g.NomAttrCondition2, c.nom2) << c.condition;
        EXPECT_EQ(Textes(g.ValCondition2), c.valeurs2) << c.condition;
    }
}
