// The descriptors the treasury builds for its lists.
#include "business/tresorerie/TablesTresorerie.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"

#include <gtest/gtest.h>

namespace {

using namespace TablesTresorerie;

// Field names in list order, so that a comparison covers both which fields exist and how they are
// arranged.
QStringList Noms(const ClassTable& t) {
    QStringList n;
    for (const auto& a : t.ListeAttribut) n << a->Nom;
    return n;
}

// Four additions leave three entries: the second build removes the first BalEnc table and adds the
// new one after Produits, at position 2. A build therefore moves the table to the end, and
// positions kept from before it may no longer hold.
TEST(TablesTresorerie, ABuildReplacesTheEntryAtTheEnd) {
    ListeTables tables;
    tables.Add(std::make_shared<ClassTable>(), "Clients");
    const auto premiere = CreerTableInterneBalEnc(tables);
    tables.Add(std::make_shared<ClassTable>(), "Produits");
    const auto seconde = CreerTableInterneBalEnc(tables);
    ASSERT_EQ(tables.Count(), 3);
    EXPECT_EQ(tables.KeyAt(2), BalEnc);
    EXPECT_EQ(tables.at(2), seconde);
    // premiere still owns the replaced table, so the two addresses are sure to differ when the
    // objects do.
    EXPECT_NE(premiere, seconde);
}

TEST(TablesTresorerie, FieldsOfTheFiveTables) {
    ListeTables tables;
    // The cash and statement tables are created without fields, which separate calls add
    // afterwards. The three others in the list below come with their fields already in place.
    auto caisse = CreerTableInterneCaisse(tables);
    auto releve = CreerTableInterneReleveMens(tables);
    EXPECT_TRUE(caisse->ListeAttribut.isEmpty());
    EXPECT_TRUE(releve->ListeAttribut.isEmpty());
    AjouteChampsCaisse(*caisse);
    AjouteChampsReleveMens(*releve);
    struct Cas {
        std::shared_ptr<ClassTable> table;
        QStringList noms;
        const char* titre;
        // Expected for both Modification and Modification_tmp; the cash journal is the one table
        // that cannot be edited.
        bool modification;
    } cas[] = {
        {caisse, {"Date", "Montant", "Type", "Tiers", "Solde"}, "Journal de caisse", false},
        {releve, {"ClE_InTeRnE", "Date", "Montant512", "MontantCalcule", "MontantReleve", "Delta", "ReleveMensuel"},
         "Relevé mensuel", true},
        {CreerTableInterneEcritureReleve(tables), {"Date", "Piece", "Libelle", "Depense", "Recette"}, "Relevé mensuel",
         true},
        {CreerTableInterneBalEnc(tables), {"Date", "Piece", "Libelle", "Depense", "Recette"}, "Relevé des encaissements",
         true},
        {CreerTableInterneEcritureNonRappr(tables), {"Date", "Piece", "Libelle", "Montant", "Marqueur"},
         "Tableau des écritures non rapprochées", true},
    };
    for (const Cas& c : cas) {
        const ClassTable& t = *c.table;
        EXPECT_EQ(Noms(t), c.noms) << t.NomTable.toStdString();
        EXPECT_EQ(t.TitreImpression, QString::fromUtf8(c.titre));
        EXPECT_EQ(t.Modification, c.modification);
        EXPECT_EQ(t.Modification_tmp, c.modification);
        // Settings shared by all five: sorted by date in ascending order when first shown,
        // sortable and printable, with no creation or deletion of rows.
        EXPECT_TRUE(t.TriInitial && t.TriInitialAscendant && t.TriAutorise && t.Impression && t.PetitsIconesMenus);
        EXPECT_EQ(t.TriInitialAttr, "Date");
        EXPECT_FALSE(t.Creation || t.Suppression || t.BoutonsStyles);
        EXPECT_EQ(t.TabInternetPoliceTitre, "Arial");
        // Captioned by its title, its rows coloured as a table of the parameter file's.
        EXPECT_EQ(t.Libelle, QString::fromUtf8(c.titre));
        EXPECT_EQ(t.CouleurTitresInternet, "#800000");
        EXPECT_EQ(t.CouleurSsTotauxInternet, "#800000");
        EXPECT_EQ(t.CouleurSeparateursHtm, "#C0C0C0");
        EXPECT_EQ(t.TabInternetCouleurFondTitre, "#FFFFFF");
        for (int i = 0; i < t.ListeAttribut.Count(); ++i) {
            const ClassAttribut& a = *t.ListeAttribut.at(i);
            // indice counts from 1, while at() counts from 0.
            EXPECT_EQ(a.indice, i + 1);
            // A length of 8 gives a column of 800. The rule also covers the hidden key checked
            // further down: its width is 0, so its length must be 0 as well.
            EXPECT_EQ(a.LargeurColonne, a.Longueur * 100);
            // Numbers go to the right, texts to the left and every other type, such as a date, to
            // the centre.
            const QString alignement = a.TypeAttr == "NUMERIQUE" ? "right" : a.TypeAttr == "CHAINE" ? "left" : "center";
            EXPECT_EQ(a.DescInternet->Alignement, alignement) << a.Nom.toStdString();
            // Set on the fields of every table except the cash journal.
            EXPECT_EQ(a.IsAttrOnglet, t.NomTable != Caisse);
        }
    }
    const ClassAttribut& cle = *releve->ListeAttribut.at(0);
    // The key is kept in the rows but not shown; it is the first cell, which ReleveMensuel leaves
    // empty.
    EXPECT_FALSE(cle.Visible);
    EXPECT_EQ(cle.LargeurColonne, 0);
    // The statement's details can be edited, whereas Delta is worked out by formula.
    EXPECT_TRUE(releve->ListeAttribut.Item("ReleveMensuel")->Modifiable);
    EXPECT_FALSE(releve->ListeAttribut.Item("Delta")->Modifiable);
    // The operands come before the operator: calculated amount minus statement amount, so 1000
    // against 1200 gives -200. Both formulas are marked to run always, and their order is part of
    // what is checked. The trailing blank of "STR " belongs to the expected text.
    const auto& delta = releve->ListeAttribut.Item("Delta")->ListeFormules;
    ASSERT_EQ(delta.Count(), 2);
    EXPECT_EQ(delta.at(0)->Formule, "PRIX_DBL MontantCalcule MontantReleve -");
    EXPECT_TRUE(delta.at(0)->ExecuterToujours);
    EXPECT_EQ(delta.at(1)->Formule, "STR ");
    EXPECT_TRUE(delta.at(1)->ExecuterToujours);
    const auto& type = caisse->ListeAttribut.Item("Type")->ListeFormules;
    ASSERT_EQ(type.Count(), 3);
    // The condition compares with the word that MouvementsCaisse writes in its rows, so changing
    // that word in one place means changing it in the other.
    EXPECT_EQ(type.at(1)->condition, "Type = DEPENSE");
    EXPECT_EQ(type.at(1)->Formule, "BCKC &H0099FF");
    EXPECT_EQ(caisse->ListeAttribut.Item("Solde")->ListeFormules.at(0)->Formule, "BCKC &H99FFFF");
    // Each builder registered its table under a key of its own, so none of the five replaced
    // another.
    EXPECT_EQ(tables.Count(), 5);
}

} // namespace
