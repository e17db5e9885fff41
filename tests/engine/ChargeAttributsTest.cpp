/*
 * Checks how an ATTRIBUT line, made of a label, a name, a type and a length, becomes a field of
 * the current table. The first such line of a table also creates the internal key, and each field
 * takes its index from etat.IndiceAttributSuivant and becomes etat.AttributCourant. Some type
 * prefixes are cut up into members or into a formula. A name starting with LISTE_ATTR: is a
 * template instead: one field is generated for each distinct value found in the data file of
 * another table. Failing steps throw ErreurChargement on the first pass and are skipped on later
 * ones.
 */
#include "tests/engine/ChargeChampsFixture.h"
#include "core/modele/ClassDescAttrInternet.h"

#include "tests/support/TestSupport.h"

using champs_test::ChargeChamps;

namespace {

class LigneAttribut : public ChargeChamps {};

} // namespace

TEST_F(LigneAttribut, FirstFieldLineBringsTheInternalKeyThenFieldsFollowInOrder) {
    NouvelleTable("Clients");
    // The line is complete with five fields, keyword included, and the sixth one is not used.
    ASSERT_TRUE(Charge({"ATTRIBUT", "Nom du client", "Nom", "CHAINE", "30", "ignoré"}));
    ASSERT_TRUE(Charge({"ATTRIBUT", "Ville", "Ville", "CHAINE", "20"}));

    EXPECT_EQ(Noms(), QStringList({"ClE_InTeRnE", "Nom", "Ville"}));
    EXPECT_EQ(Indices(), QList<short>({1, 2, 3}));
    EXPECT_EQ(etat.IndiceAttributSuivant, 4);
    const ClassAttribut& nom = Champ("nom");
    EXPECT_EQ(nom.Libelle, "Nom du client");
    EXPECT_EQ(nom.TypeAttr, "CHAINE");
    EXPECT_EQ(nom.Longueur, 30);
    // Both widths are the length times 100.
    EXPECT_EQ(nom.LargeurColonne, 3000);
    EXPECT_EQ(nom.LargeurChamp, 3000);
    EXPECT_TRUE(nom.Visible);
    EXPECT_TRUE(nom.DescInternet->SurInternet);
    EXPECT_FALSE(Champ("ClE_InTeRnE").Visible);
    EXPECT_EQ(etat.AttributCourant.get(), &Champ("Ville"));
    // Filled by a LISTE_ATTR line with the fields it generates. Ordinary lines leave it empty.
    EXPECT_TRUE(etat.GroupeAttributs.isEmpty());
}

TEST_F(LigneAttribut, ReopenedTableGetsTheNextFreeIndexAndNoSecondKey) {
    auto t = NouvelleTable("Produits");
    for (const char* nom : {"A", "B", "C", "D"}) Charge({"ATTRIBUT", nom, nom, "CHAINE", "5"});
    // Four fields plus the internal key, hence the next free index of 6.
    ASSERT_EQ(t->ListeAttribut.Count(), 5);
    // As a "SURCHARGE_TABLE" line leaves the state.
    etat.IndiceAttributSuivant = int(t->ListeAttribut.Count()) + 1;
    Charge({"ATTRIBUT", "E", "E", "CHAINE", "5"});
    EXPECT_EQ(Champ("E").indice, 6);
    EXPECT_EQ(Noms().count("ClE_InTeRnE"), 1);
}

TEST_F(LigneAttribut, LinesShorterThanFiveFieldsOrOtherKeywordsAreNotTaken) {
    NouvelleTable("T");
    EXPECT_FALSE(Charge({"ATTRIBUT", "Nom", "Nom", "CHAINE"}));
    EXPECT_FALSE(Charge({"attribut", "Nom", "Nom", "CHAINE", "10"}));
    // A line that is not taken has no side effect: even the internal key is not added and no index
    // is used up.
    EXPECT_EQ(etat.Table().ListeAttribut.Count(), 0);
    EXPECT_EQ(etat.IndiceAttributSuivant, 1);
}

TEST_F(LigneAttribut, TypePrefixesRewriteTheTypeAndSetTheirMembers) {
    struct Cas {
        const char* type;
        const char* type_attendu;
        bool incustree;
        const char* filtre;
        // Formula made of the type: kind, condition, formula, false formula; none when null.
        const char* formule_type;
        const char* condition;
        const char* formule;
        const char* faux;
    };
    // For TABLE, TABLO and LISTE, a third part is cut off the type and makes the field embedded
    // when it is "oui" in any case. A fourth part is kept as a filter for LISTE, while TABLO drops
    // it. FORMULE is recognised in upper case only, whereas IF and HERITAGE accept any case.
    // FORMULE and HERITAGE take all the text after the first colon, so "FORMULE:A:B" gives "A:B".
    // IF splits at each colon and ignores what follows its fourth part. An escaped colon is
    // replaced by a marker before the split and stays so in the condition.
    const Cas cas[] = {
        {"table:Clients:oui", "table:Clients", true, "", nullptr, "", "", ""},
        {"TABLE:Clients", "TABLE:Clients", false, "", nullptr, "", "", ""},
        {"TABLO:Lignes:NON:x", "TABLO:Lignes", false, "", nullptr, "", "", ""},
        {"LISTE:Villes", "LISTE:Villes", false, "", nullptr, "", "", ""},
        {"LISTE:Villes:OUI:Pays=Pays", "LISTE:Villes", true, "Pays=Pays", nullptr, "", "", ""},
        {"liste:Villes:oui", "liste:Villes", true, "", nullptr, "", "", ""},
        {"FORMULE:A:B", "FORMULE", false, "", "FORMULE", "", "A:B", ""},
        {"formule:A", "formule:A", false, "", nullptr, "", "", ""},
        {"if:X\\:Y:1:2", "IF", false, "", "IF", "XUn2PoInTY", "1", "2"},
        {"IF:A=1:X:Y:Z", "IF", false, "", "IF", "A=1", "X", "Y"},
        {"Heritage:X:Y", "HERITAGE", false, "", "HERITAGE", "", "X:Y", ""},
        {"SAISIE_REF_STOCK:QTE", "SAISIE_REF_STOCK:QTE", false, "", nullptr, "", "", ""},
        {"NUMERIQUE", "NUMERIQUE", false, "", nullptr, "", "", ""},
        {"HTML:VAL", "HTML:VAL", false, "", nullptr, "", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        // One table per case, because each case declares a field with the same name.
        NouvelleTable(QString("T") + c.type);
        ASSERT_TRUE(Charge({"ATTRIBUT", "Champ", "Champ", c.type, "10"}));
        const ClassAttribut& a = Champ("Champ");
        EXPECT_EQ(a.TypeAttr, c.type_attendu);
        EXPECT_EQ(a.TableIncustree, c.incustree);
        EXPECT_EQ(a.FiltreTableListe, c.filtre);
        if (!c.formule_type) {
            EXPECT_EQ(a.ListeFormules.Count(), 0);
            continue;
        }
        ASSERT_EQ(a.ListeFormules.Count(), 1);
        const ClassFormule& f = *a.ListeFormules.at(0);
        EXPECT_EQ(f.TypeFormule, c.formule_type);
        EXPECT_EQ(f.condition, c.condition);
        EXPECT_EQ(f.Formule, c.formule);
        EXPECT_EQ(f.FormuleFaux, c.faux);
        // A formula that comes from the type has none of its execution switches set.
        EXPECT_FALSE(f.ExecuterToujours || f.ExecuterClick || f.ExecuterFirst || f.ExecuterLast);
    }
}

TEST_F(LigneAttribut, StockReferenceFieldMarksItsTable) {
    auto t = NouvelleTable("Lignes");
    Charge({"ATTRIBUT", "Réf", "Ref", "CHAINE", "10"});
    EXPECT_FALSE(t->AttrSaisieRefStock_present);
    // The prefix is matched in any case, and the flag belongs to the table, not to the field.
    Charge({"ATTRIBUT", "Article", "Article", "saisie_ref_stock:ARTICLES", "10"});
    EXPECT_TRUE(t->AttrSaisieRefStock_present);
}

TEST_F(LigneAttribut, LoadErrorsOnTheFirstPass) {
    struct Cas {
        const char* pourquoi;
        QStringList ligne;
    };
    // The widths are 16-bit: 328 gives 32800, above 32767, and -328 gives -32800, below -32768.
    // The parts of IF are counted with the word itself, so "IF:X:1" has three where four are
    // needed.
    const Cas cas[] = {
        {"length not a number", {"ATTRIBUT", "X", "X", "CHAINE", "dix"}},
        {"length 328 overflows the widths", {"ATTRIBUT", "X", "X", "CHAINE", "328"}},
        {"length -328 overflows the widths", {"ATTRIBUT", "X", "X", "CHAINE", "-328"}},
        {"name already in the table, other case", {"ATTRIBUT", "X", "nom", "CHAINE", "5"}},
        {"IF with three parts", {"ATTRIBUT", "X", "X", "IF:X:1", "5"}},
        {"LISTE_ATTR without its field part", {"ATTRIBUT", "X", "LISTE_ATTR:Mois", "CHAINE", "5"}},
        {"LISTE_ATTR of an undeclared table", {"ATTRIBUT", "X", "LISTE_ATTR:Inconnue:Nom", "CHAINE", "5"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pourquoi);
        // A new table for each case, so that whatever a failed line left behind cannot make the
        // next one fail.
        NouvelleTable(QString("T") + c.pourquoi);
        // Gives the duplicate name case something to collide with, and has to load without error
        // so that the exception can only come from the tested line.
        Charge({"ATTRIBUT", "Nom", "Nom", "CHAINE", "5"});
        EXPECT_THROW(Charge(c.ligne.join('\t')), ErreurChargement);
    }
}

TEST_F(LigneAttribut, NoCurrentTableIsALoadError) {
    EXPECT_THROW(Charge({"ATTRIBUT", "Nom", "Nom", "CHAINE", "5"}), ErreurChargement);
}

TEST_F(LigneAttribut, LengthLimitIsAccepted) {
    NouvelleTable("T");
    // Last lengths whose widths still fit 16 bits, on both sides. A negative length is accepted
    // and gives negative widths.
    Charge({"ATTRIBUT", "Long", "Long", "TEXTE", "327"});
    Charge({"ATTRIBUT", "Neg", "Neg", "TEXTE", "-327"});
    EXPECT_EQ(Champ("Long").LargeurColonne, 32700);
    EXPECT_EQ(Champ("Neg").LargeurChamp, -32700);
}

TEST_F(LigneAttribut, LaterPassesSkipTheFailingStepAndGoOn) {
    auto t = NouvelleTable("T");
    Charge({"ATTRIBUT", "Nom", "Nom", "CHAINE", "5"});
    etat.Passe = 2;

    // The field whose addition fails is still current and still takes an index.
    Charge({"ATTRIBUT", "Autre libellé", "NOM", "CHAINE", "5"});
    // The key and Nom only: "NOM" is the same name for the table, so the new field was not added.
    EXPECT_EQ(t->ListeAttribut.Count(), 2);
    EXPECT_EQ(Courant().Libelle, "Autre libellé");
    // This index belongs to a field outside the table. The next line gets 4, which leaves a gap at
    // 3 in the table.
    EXPECT_EQ(Courant().indice, 3);
    EXPECT_EQ(etat.IndiceAttributSuivant, 4);

    // A short IF keeps the parts it has.
    Charge({"ATTRIBUT", "Si", "Si", "IF:A=1:X", "5"});
    // On the first pass this three-part IF would throw. Here the parts present are stored, the
    // false formula stays empty and the type is still reduced to "IF".
    ASSERT_EQ(Champ("Si").ListeFormules.Count(), 1);
    const ClassFormule& f = *Champ("Si").ListeFormules.at(0);
    EXPECT_EQ(f.condition, "A=1");
    EXPECT_EQ(f.Formule, "X");
    EXPECT_EQ(f.FormuleFaux, "");
    EXPECT_EQ(Champ("Si").TypeAttr, "IF");
    EXPECT_EQ(Champ("Si").indice, 4);
}

namespace {

// A table "Mois" declared by an earlier block, with its data file in the application folder.
class ChampsGeneres : public ChargeChamps {
protected:
    DossierTemporaire dossier;
    // Saved by the member initialiser, which runs before the constructor body redirects the global
    // path.
    QString ancien_dossier = G_frmMain().G_AppPath;

    ChampsGeneres() {
        G_frmMain().G_AppPath = dossier.Programme();
        // Mois remains the current table when a test starts, so a test can still adjust it before
        // it opens its own.
        NouvelleTable("Mois");
        Charge({"ATTRIBUT", "Nom", "Nom", "CHAINE", "10"});
        Charge({"ATTRIBUT", "Pays", "Pays", "CHAINE", "10"});
    }
    // The application folder is global, so it has to be put back for the other tests. This runs
    // before the dossier member is destroyed.
    ~ChampsGeneres() override { G_frmMain().G_AppPath = ancien_dossier; }

    // The text is converted to Latin-1 before it is written, so test data must stay within that
    // character set.
    void EcritMois(const QString& texte) { dossier.Ecrit("Mois.txt", texte.toLatin1()); }
};

} // namespace

TEST_F(ChampsGeneres, OneFieldPerDistinctNonEmptyValueInFileOrder) {
    // The header line names the columns. Of the five rows, the second has no name, "jan" repeats
    // "Jan" in another case, and "<B>Mar</B>" loses its tags, which leaves Jan, Fev and Mar.
    EcritMois("EnTeTe:ClE_InTeRnE\tNom\tPays\r\n"
              "0000001\tJan\tFR\r\n"
              "0000002\t\tFR\r\n"
              "0000003\tFev\tFR\r\n"
              "0000004\tjan\tBE\r\n"
              "0000005\t<B>Mar</B>\tBE\r\n");
    auto ventes = NouvelleTable("Ventes");
    ASSERT_TRUE(Charge({"ATTRIBUT", "Modèle", "LISTE_ATTR:Mois:Nom", "FORMULE:A+B", "8"}));

    EXPECT_EQ(Noms(), QStringList({"ClE_InTeRnE", "Jan", "Fev", "Mar"}));
    EXPECT_EQ(Indices(), QList<short>({1, 2, 3, 4}));
    // The key and three generated fields use 1 to 4. The template itself takes no index.
    EXPECT_EQ(etat.IndiceAttributSuivant, 5);
    for (const auto& a : ventes->ListeAttribut) {
        if (a->Nom == "ClE_InTeRnE") continue;
        SCOPED_TRACE(a->Nom.toStdString());
        EXPECT_EQ(a->Libelle, a->Nom);
        // Field 3 as written, and no formula: the prefixes applied to the template only.
        EXPECT_EQ(a->TypeAttr, "FORMULE:A+B");
        EXPECT_EQ(a->ListeFormules.Count(), 0);
        EXPECT_EQ(a->LargeurColonne, 800);
        // Generated fields differ from a plain one, which is published on the web by default:
        // these are not, but they are merge keywords.
        EXPECT_FALSE(a->DescInternet->SurInternet);
        EXPECT_FALSE(a->DescInternet->DetailTablo);
        EXPECT_TRUE(a->DescInternet->IsMotCle);
    }
    // The last generated field is the current one, and the group holds the same objects as the
    // table, not copies.
    EXPECT_EQ(etat.AttributCourant.get(), &Champ("Mar"));
    ASSERT_EQ(etat.GroupeAttributs.size(), 3);
    EXPECT_EQ(etat.GroupeAttributs.at(0).get(), &Champ("Jan"));
}

TEST_F(ChampsGeneres, InitialFilterOfTheListedTableApplies) {
    EcritMois("EnTeTe:ClE_InTeRnE\tNom\tPays\r\n0000001\tJan\tFR\r\n0000002\tFev\tBE\r\n0000003\tMar\tFR");
    // Has to be set before the next table is opened, while etat.Table() is still Mois. The filter
    // keeps the FR rows, so Fev is left out, and the last row counts although no line end follows
    // it.
    etat.Table().FiltreInitial = "Pays=FR";
    NouvelleTable("Ventes");
    Charge({"ATTRIBUT", "Modèle", "LISTE_ATTR:Mois:Nom", "NUMERIQUE", "8"});
    EXPECT_EQ(Noms(), QStringList({"ClE_InTeRnE", "Jan", "Mar"}));
}

TEST_F(ChampsGeneres, FileWrittenUnderAnOlderFieldOrderIsReadByName) {
    // Mois declares Nom before Pays and the file has them the other way round. Reading by position
    // would create fields called FR and BE.
    EcritMois("EnTeTe:ClE_InTeRnE\tPays\tNom\r\n0000001\tFR\tJan\r\n0000002\tBE\tFev");
    NouvelleTable("Ventes");
    Charge({"ATTRIBUT", "Modèle", "LISTE_ATTR:Mois:Nom", "NUMERIQUE", "8"});
    EXPECT_EQ(Noms(), QStringList({"ClE_InTeRnE", "Jan", "Fev"}));
}

TEST_F(ChampsGeneres, NoValueLeavesTheTemplateCurrentOutsideTheTable) {
    // No data file at all.
    auto ventes = NouvelleTable("Ventes");
    // A field that exists beforehand shows that the empty list changes nothing: the key and Total
    // hold 1 and 2, and the next index is still 3 afterwards.
    Charge({"ATTRIBUT", "Ventes", "Total", "NUMERIQUE", "8"});
    Charge({"ATTRIBUT", "Modèle", "LISTE_ATTR:Mois:Nom", "NUMERIQUE", "8"});
    EXPECT_EQ(Noms(), QStringList({"ClE_InTeRnE", "Total"}));
    EXPECT_EQ(etat.IndiceAttributSuivant, 3);
    // Keywords that follow would act on this template, which belongs to no table and still bears
    // its unprocessed name.
    EXPECT_EQ(Courant().Nom, "LISTE_ATTR:Mois:Nom");
    EXPECT_FALSE(ventes->ListeAttribut.Contains("LISTE_ATTR:Mois:Nom"));
    EXPECT_TRUE(etat.GroupeAttributs.isEmpty());
}

TEST_F(ChampsGeneres, GeneratedNameAlreadyInTheTableIsALoadError) {
    // The only value is the name of a field that Ventes already has, so adding the generated field
    // fails as any duplicate would.
    EcritMois("EnTeTe:ClE_InTeRnE\tNom\tPays\r\n0000001\tTotal\tFR");
    NouvelleTable("Ventes");
    Charge({"ATTRIBUT", "Total", "Total", "NUMERIQUE", "8"});
    EXPECT_THROW(Charge({"ATTRIBUT", "Modèle", "LISTE_ATTR:Mois:Nom", "NUMERIQUE", "8"}), ErreurChargement);
    // Fails for another reason: Mois is declared but has no field of that name.
    EXPECT_THROW(Charge({"ATTRIBUT", "Modèle", "LISTE_ATTR:Mois:Inconnu", "NUMERIQUE", "8"}), ErreurChargement);
}
