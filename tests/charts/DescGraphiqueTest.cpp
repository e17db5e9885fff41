// The chart description editor: what it offers, selects and writes back.
#include "charts/frmDescGraphique.h"

#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "controls/ControlBouton.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Drives the chart description editor on tables held in memory, first as a bare control and then
// inside its dialog. The fixture registers the tables in the application's shared list before each
// test and removes them afterwards, because the editor finds the associated table there. The tests
// open the editor on a description, look at what its lists offer and have selected, change a
// choice, and compare the text written back. For the dialog, that text is read from the address
// object handed over at opening.
std::shared_ptr<ClassTable> Table(const char* nom, bool pere, std::initializer_list<std::pair<const char*, const char*>> attributs) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    t->Libelle = QString("Les ") + nom;
    t->IsPere = pere;
    short i = 0;
    for (const auto& [n, type] : attributs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = n;
        a->TypeAttr = type;
        // Positions start at 1 and follow the order of the initializer list.
        a->indice = ++i;
        t->ListeAttribut.Add(a, n);
    }
    return t;
}

// Gives the entries in display order, the blank one included, so a comparison checks order and
// content together.
QStringList Entrees(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

class DescGraphique : public ::testing::Test {
protected:
    void SetUp() override {
        auto& tables = G_frmMain().G_ListeTables;
        tables.Add(Table("FACTURES", true,
                         {{"ClE_InTeRnE", "CHAINE"}, {"DATE", "DATE"}, {"MONTANT", "NUMERIQUE"}, {"ETAT", "DICO:Etats"},
                          {"GRAPHE", "DESC_GRAPHIQUE:FACTURES"}}),
                   "FACTURES");
        tables.Add(Table("CLIENTS", true, {{"ClE_InTeRnE", "CHAINE"}, {"NOM", "CHAINE"}, {"COULEUR", "COULEUR"}}),
                   "CLIENTS");
        // The one table that is not a parent: it must stay out of the list of associated tables.
        tables.Add(Table("LIGNES", false, {{"X", "CHAINE"}}), "LIGNES");
    }
    void TearDown() override {
        for (const char* nom : {"FACTURES", "CLIENTS", "LIGNES"}) G_frmMain().G_ListeTables.Remove(nom);
    }
};

TEST_F(DescGraphique, TheListsOfferTheAttributesOfTheirKindAndTheParentTables) {
    ControlDescGraphique c;
    // Text that is no description opens the editor with everything blank, and it writes back the
    // empty form, not the text it was given.
    c.Initialisation(*G_frmMain().G_ListeTables.Item("FACTURES"), "n'importe quoi");
    EXPECT_EQ(c.LibTable->text(), "Les FACTURES");
    EXPECT_EQ(Entrees(c.ChoixAttrDate), QStringList({"DATE", ""}));
    EXPECT_EQ(Entrees(c.ChoixAttrMontant), QStringList({"MONTANT", ""}));
    // Text, number and dictionary fields can serve as category; the date field and the chart
    // description field are left out. The blank last entry lets the choice stay empty.
    EXPECT_EQ(Entrees(c.ChoixAttrCategorie), QStringList({"ClE_InTeRnE", "MONTANT", "ETAT", ""}));
    // Parent tables other than the described one.
    EXPECT_EQ(Entrees(c.ChoixTableAssocie), QStringList({"CLIENTS", ""}));
    EXPECT_EQ(c.ChoixAttrDate->currentText(), "");
    EXPECT_FALSE(c.CheckTableAssocie->isChecked());
    EXPECT_EQ(c.GetDescGraphique(), "GRAPHIQUE:;;:;;");
}

TEST_F(DescGraphique, AValueOpensWithItsChoicesAndComesBackTheSame) {
    const struct {
        const char* valeur;
        bool coche;
        const char* rendu;
    } cas[] = {
        {"GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR", true, "GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR"},
        {"GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;", false, "GRAPHIQUE:DATE;MONTANT;ETAT:;;"},
        {"GRAPHIQUE:DATE;INCONNU;ETAT:;;", false, "GRAPHIQUE:DATE;;ETAT:;;"},
        {"AUTRE:DATE;;:;;", false, "GRAPHIQUE:DATE;;:;;"},
        {"GRAPHIQUE:DATE;MONTANT", false, "GRAPHIQUE:;;:;;"},
    };
    // What cannot be matched is dropped. Without its colour the associated table goes and the box
    // is unticked; the unknown field INCONNU becomes blank; a description with its third part
    // missing loses even its valid DATE and MONTANT. The leading word is not checked: AUTRE comes
    // back as GRAPHIQUE.
    for (const auto& k : cas) {
        ControlDescGraphique c;
        c.Initialisation(*G_frmMain().G_ListeTables.Item("FACTURES"), k.valeur);
        EXPECT_EQ(c.CheckTableAssocie->isChecked(), k.coche) << k.valeur;
        EXPECT_EQ(c.ChoixTableAssocie->isVisibleTo(&c), k.coche) << k.valeur;
        // Filling the lists at opening must not count as a change by the user, or the dialog would
        // ask about saving when nothing was touched.
        EXPECT_FALSE(c.G_DocumentModifie);
        EXPECT_EQ(c.GetDescGraphique(), k.rendu) << k.valeur;
    }
    ControlDescGraphique c;
    c.Initialisation(*G_frmMain().G_ListeTables.Item("FACTURES"), "GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR");
    c.show();
    // Unticking counts as a change and takes the whole associated part out of the text, while the
    // first three fields stay.
    Ecran::Clique(c.CheckTableAssocie);
    EXPECT_TRUE(c.G_DocumentModifie);
    EXPECT_EQ(c.GetDescGraphique(), "GRAPHIQUE:DATE;MONTANT;ETAT:;;");
    // Ticked again: the associated lists are filled anew, with nothing chosen.
    Ecran::Clique(c.CheckTableAssocie);
    EXPECT_EQ(Entrees(c.ChoixAttrCouleurAssocie), QStringList({"COULEUR", ""}));
    EXPECT_EQ(Entrees(c.ChoixAttrCategAssocie), QStringList({"ClE_InTeRnE", "NOM", ""}));
    // CLIENTS is in the text again although its name and colour fields are blank.
    EXPECT_EQ(c.GetDescGraphique(), "GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;;");
}

TEST_F(DescGraphique, TheDialogAsksBeforeDroppingAChange) {
    const struct {
        Plateforme::Reponse reponse;
        bool ferme;
        const char* valeur;
    } cas[] = {
        {Plateforme::Reponse::Oui, true, "GRAPHIQUE:DATE;;:;;"},
        {Plateforme::Reponse::Non, true, "GRAPHIQUE:;;:;;"},
        {Plateforme::Reponse::Annuler, false, "GRAPHIQUE:;;:;;"},
    };
    for (const auto& k : cas) {
        Repondeur().Vide();
        ClassUneAdresse sortie;
        frmDescGraphique f;
        // The name ends in a star, yet the editor opens on FACTURES: the first date entry chosen
        // below is written back as DATE.
        f.Initialisation("FACT*", "GRAPHIQUE:;;:;;", sortie);
        f.show();
        QComboBox& dates = *f.m_ControlDescGraphique->ChoixAttrDate;
        ASSERT_TRUE(Ecran::ChoisitDansListe(dates, dates.itemText(0)));
        // The answer is prepared before the click, since the question is put while the click is
        // being handled.
        Repondeur().Repondra(k.reponse);
        Ecran::Clique(f.Annuler);
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "Sauvegarder les modifications ?");
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
        EXPECT_EQ(f.isVisible(), !k.ferme);
        // Only Oui stores the new text. After Non, and after Annuler with the window still open,
        // the address holds the description given at opening, though it started out blank.
        EXPECT_EQ(sortie.str_valeur, k.valeur);
    }
    Repondeur().Vide();
    ClassUneAdresse sortie;
    frmDescGraphique f;
    f.Initialisation("FACTURES", "GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR", sortie);
    f.show();
    // Confirming writes the description back unchanged and asks nothing.
    Ecran::Clique(f.Valider);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(sortie.str_valeur, "GRAPHIQUE:DATE;MONTANT;ETAT:CLIENTS;NOM;COULEUR");
}

} // namespace
