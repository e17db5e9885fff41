/*
 * Checks that Divers::CopieAttribut gives an attribute descriptor that equals its source yet can
 * be changed on its own. Source() builds a filled descriptor; the copy tests pass it, or a nearly
 * bare one, to the copy, then compare the two or change one side and look at the other. Three
 * depths are told apart: plain values are duplicated, the button and formula lists are new but
 * share their elements, and the aliases of the web descriptor are new objects. The last test
 * exercises the alias list directly on ClassDescAttrInternet.
 */
#include "core/modele/DiversAttribut.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassBouton.h"

#include <gtest/gtest.h>

namespace {

// A source whose every member differs from a new descriptor's, so that a member the copy
// forgets shows.
ClassAttribut Source() {
    ClassAttribut a;
    // The first argument is read back later as Libelle ("Prix") and the last as indice (5), so
    // changing either here breaks the independence test.
    a.Initialisation("Prix", "PRIX", "NUMERIQUE", 12, 5);
    a.chemin = "LIGNES.PRIX";
    a.GestionIHM = false;
    a.CalculFormulesSiChange = false;
    a.DansExportGene = false;
    a.HauteurChamp = 600;
    a.Apparence = 2;
    a.PolicePetite = true;
    a.AffValFranc = true;
    a.CategColonne = "Montants";
    a.CalculColonne = "SOMME_DBL";
    a.CalculColonneImp = "SOMME_INT";
    // TypeWidgetSaisie and NoWidget get values that are neither empty nor zero because the copy
    // must reset them; with defaults here, the reset could not be told from a plain copy.
    a.TypeWidgetSaisie = "TEXTBOX";
    a.NoWidget = 7;
    a.ValeurParDefaut = "0";
    a.AideEnLigne = "Prix hors taxes";
    a.Obligatoire = true;
    a.Creable = false;
    a.CreableAppliDemande = "GERANT";
    a.CreableAttrIsInitialise = "CLIENT;DATE";
    a.Modifiable = false;
    a.ModifiableAppliDemande = "COMPTA";
    a.ModifiableAttrIsInitialise = "REF";
    a.StyleModifiable = true;
    a.OpenQdSuperDico = true;
    a.Visible = false;
    a.CarInterdits = ";|";
    a.ClickAttr = "REF";
    a.DossierPerePhotos = "Photos";
    a.OngletParDefaut = "LIGNES";
    a.IsAttrOnglet = false;
    a.FixerPositionX = true;
    a.FixerPositionY = true;
    a.PositionX = 1200;
    a.PositionY = 3400;
    a.unite = QString::fromUtf8("€");
    a.Couleur = "&HC0C0C0";
    a.CouleurImposee = true;
    a.OptionIHM = "TITRE_AVANT";
    a.CouleurIhm = "255";
    a.ValeurMessIhm = "Tarif";
    a.Etiquette = true;
    a.TexteEtiquette = "HT";
    a.ForeEtiquette = "0";
    a.BackEtiquette = "65535";
    a.XEtiquette = 200;
    a.TableIncustree = true;
    a.IndiceTableIncustree = 2;
    a.FiltreTableListe = "Pays=Pays";

    // The reference writes straight into the web descriptor held by a, so a new ClassAttribut must
    // already have one before this line.
    ClassDescAttrInternet& d = *a.DescInternet;
    d.SurInternet = false;
    d.DetailTablo = true;
    d.IsMotCle = false;
    d.LibMotCle = "Prix de vente";
    d.FormatsMotCle = "%NM;%NN";
    d.GeneMotCleFrancs = true;
    d.DansBDscript = false;
    d.SearchBDscript = true;
    d.DansBDMySql = false;
    d.RienSiIdemPrecedent = true;
    d.Couleur = "#FF0000";
    d.Taille = "2";
    d.Gras = true;
    d.Italique = true;
    d.Police = "Verdana";
    d.CouleurBack = "#FFFFCC";
    d.Alignement = "right";
    d.AlignementTitre = "left";
    d.AlignementVertical = "middle";
    d.Style = "padding:2px";
    d.Representation = "CHECKBOX";
    d.Callback = "fiche.htm?n=RngInsTance";
    d.CallbackIcone = "voir.gif";
    d.CallbackIconeSelect = "vu.gif";
    d.NouvelleFenetre = true;
    d.FenetreAvecMenus = true;
    d.LargFenetreFille = 640;
    d.HautFenetreFille = 480;
    d.AideSurLien = "Voir la fiche";
    d.CallbackAttrRef = "REF";
    // One alias has all three parts and the other only a name. The alias test expects them back as
    // TARIF at 0 and PV at 1, so this order matters.
    d.AddMotCleAlias("TARIF", "NUMERIQUE", "Tarif public");
    d.AddMotCleAlias("PV", "", "");
    return a;
}

} // namespace

TEST(CopieAttribut, CopiesEveryValueButTheWidgetBookkeeping) {
    const ClassAttribut s = Source();
    const auto c = Divers::CopieAttribut(s);
// The member name is both read on the two objects and printed on failure through #m. EXPECT rather
// than ASSERT lets one run report all members that differ. To be covered, a new member needs a
// value other than its default in Source() and an entry in this list.
#define QV_MEME(m) EXPECT_EQ(c->m, s.m) << #m
    QV_MEME(Libelle); QV_MEME(Nom); QV_MEME(TypeAttr); QV_MEME(chemin); QV_MEME(GestionIHM);
    QV_MEME(CalculFormulesSiChange); QV_MEME(DansExportGene); QV_MEME(Longueur); QV_MEME(LargeurColonne);
    QV_MEME(LargeurChamp); QV_MEME(HauteurChamp); QV_MEME(Apparence); QV_MEME(PolicePetite);
    QV_MEME(AffValFranc); QV_MEME(CategColonne); QV_MEME(CalculColonne); QV_MEME(CalculColonneImp);
    QV_MEME(ValeurParDefaut); QV_MEME(AideEnLigne); QV_MEME(Obligatoire); QV_MEME(Creable);
    QV_MEME(CreableAppliDemande); QV_MEME(CreableAttrIsInitialise); QV_MEME(Modifiable);
    QV_MEME(ModifiableAppliDemande); QV_MEME(ModifiableAttrIsInitialise); QV_MEME(StyleModifiable);
    QV_MEME(OpenQdSuperDico); QV_MEME(Visible); QV_MEME(CarInterdits); QV_MEME(ClickAttr);
    QV_MEME(DossierPerePhotos); QV_MEME(OngletParDefaut); QV_MEME(IsAttrOnglet); QV_MEME(FixerPositionX);
    QV_MEME(FixerPositionY); QV_MEME(PositionX); QV_MEME(PositionY); QV_MEME(unite); QV_MEME(Couleur);
    QV_MEME(CouleurImposee); QV_MEME(indice); QV_MEME(OptionIHM); QV_MEME(CouleurIhm);
    QV_MEME(ValeurMessIhm); QV_MEME(Etiquette); QV_MEME(TexteEtiquette); QV_MEME(ForeEtiquette);
    QV_MEME(BackEtiquette); QV_MEME(XEtiquette); QV_MEME(TableIncustree); QV_MEME(IndiceTableIncustree);
    QV_MEME(FiltreTableListe);
#undef QV_MEME
// The macro takes a new body that goes through DescInternet on both sides, which is why it had to
// be undefined first. Couleur exists at both levels with different values, "&HC0C0C0" and
// "#FF0000", so mixing the two up would show.
#define QV_MEME(m) EXPECT_EQ(c->DescInternet->m, s.DescInternet->m) << #m
    QV_MEME(SurInternet); QV_MEME(DetailTablo); QV_MEME(IsMotCle); QV_MEME(LibMotCle); QV_MEME(FormatsMotCle);
    QV_MEME(GeneMotCleFrancs); QV_MEME(DansBDscript); QV_MEME(SearchBDscript); QV_MEME(DansBDMySql);
    QV_MEME(RienSiIdemPrecedent); QV_MEME(Couleur); QV_MEME(Taille); QV_MEME(Gras); QV_MEME(Italique);
    QV_MEME(Police); QV_MEME(CouleurBack); QV_MEME(Alignement); QV_MEME(AlignementTitre);
    QV_MEME(AlignementVertical); QV_MEME(Style); QV_MEME(Representation); QV_MEME(Callback);
    QV_MEME(CallbackIcone); QV_MEME(CallbackIconeSelect); QV_MEME(NouvelleFenetre); QV_MEME(FenetreAvecMenus);
    QV_MEME(LargFenetreFille); QV_MEME(HautFenetreFille); QV_MEME(AideSurLien); QV_MEME(CallbackAttrRef);
#undef QV_MEME
    // The source holds "TEXTBOX" and 7 here; the copy starts with no widget of its own.
    EXPECT_TRUE(c->TypeWidgetSaisie.isEmpty());
    EXPECT_EQ(c->NoWidget, 0);
}

TEST(CopieAttribut, ValuesOfCopyAndSourceAreIndependent) {
    ClassAttribut s = Source();
    const auto c = Divers::CopieAttribut(s);
    // Independence is tried in both directions: the copy changes first and the source must keep
    // its values, then the source changes.
    c->Libelle = "Autre";
    c->indice = 9;
    c->DescInternet->Police = "Courier";
    EXPECT_EQ(s.Libelle, "Prix");
    EXPECT_EQ(s.indice, 5);
    EXPECT_EQ(s.DescInternet->Police, "Verdana");
    // Source() sets Visible to false, so false in the copy means that this later write did not
    // reach it.
    s.Visible = true;
    EXPECT_FALSE(c->Visible);
}

TEST(CopieAttribut, ListsAreItsOwnButHoldTheSameButtonsAndFormulas) {
    ClassAttribut s = Source();
    auto bouton = std::make_shared<ClassBouton>();
    bouton->LibBouton = "Voir";
    auto formule = std::make_shared<ClassFormule>();
    formule->Formule = "QTE*PU";
    s.ListeBoutons.Add(bouton);
    s.ListeFormules.Add(formule);

    const auto c = Divers::CopieAttribut(s);
    // ASSERT stops the test here if a list is empty, since the lines below read element 0.
    ASSERT_EQ(c->ListeBoutons.Count(), 1);
    ASSERT_EQ(c->ListeFormules.Count(), 1);
    // Comparing shared pointers compares addresses, so this asks for the very same button, not for
    // an equal one.
    EXPECT_EQ(c->ListeBoutons.at(0), bouton);
    EXPECT_EQ(c->ListeFormules.at(0), formule);
    // At this point both lists have the same length and elements, so only the identity of the list
    // itself can make MemeListe answer false.
    EXPECT_FALSE(c->ListeBoutons.MemeListe(s.ListeBoutons));
    EXPECT_FALSE(c->ListeFormules.MemeListe(s.ListeFormules));

    c->ListeBoutons.Add(std::make_shared<ClassBouton>());
    c->ListeFormules.Add(std::make_shared<ClassFormule>());
    EXPECT_EQ(s.ListeBoutons.Count(), 1);
    EXPECT_EQ(s.ListeFormules.Count(), 1);

    // Since the button is shared, renaming it through the copy also changes what the source shows.
    // Code that edits a button of a copied attribute must reckon with that.
    c->ListeBoutons.at(0)->LibBouton = "Ouvrir";
    EXPECT_EQ(bouton->LibBouton, "Ouvrir");
}

TEST(CopieAttribut, AliasesAreNewObjectsInTheSameOrder) {
    ClassAttribut s = Source();
    const auto c = Divers::CopieAttribut(s);
    auto& alias = c->DescInternet->ListeMotCleAlias;
    ASSERT_EQ(alias.Count(), 2);
    EXPECT_EQ(alias.at(0)->MotCleAlias, "TARIF");
    EXPECT_EQ(alias.at(0)->MotCleAlias_Type, "NUMERIQUE");
    EXPECT_EQ(alias.at(0)->MotCleAlias_Libelle, "Tarif public");
    EXPECT_EQ(alias.at(1)->MotCleAlias, "PV");
    // Unlike buttons and formulas, an alias must have another address in the copy.
    EXPECT_NE(alias.at(0), s.DescInternet->ListeMotCleAlias.at(0));

    // Renaming the first alias and adding a third touch only the copy; the source still has TARIF
    // and two entries.
    alias.at(0)->MotCleAlias = "CHANGE";
    c->DescInternet->AddMotCleAlias("NOUVEAU", "", "");
    EXPECT_EQ(s.DescInternet->ListeMotCleAlias.at(0)->MotCleAlias, "TARIF");
    EXPECT_EQ(s.DescInternet->ListeMotCleAlias.Count(), 2);
}

TEST(CopieAttribut, EmptyListsGiveEmptyListsOfItsOwn) {
    ClassAttribut s;
    s.Initialisation("A", "A", "CHAINE", 5, 2);
    const auto c = Divers::CopieAttribut(s);
    EXPECT_EQ(c->ListeBoutons.Count(), 0);
    EXPECT_EQ(c->ListeFormules.Count(), 0);
    EXPECT_EQ(c->DescInternet->ListeMotCleAlias.Count(), 0);
    // Two empty lists look alike, so one is added to: a list shared by mistake would give the
    // source a count of 1.
    c->ListeFormules.Add(std::make_shared<ClassFormule>());
    EXPECT_EQ(s.ListeFormules.Count(), 0);
}

TEST(ClassDescAttrInternet, AliasesAreAddedEvenTwiceAndDuplicatedWithoutChangingTheSource) {
    ClassDescAttrInternet d;
    // Duplicating before anything was added gives an empty list, not an error.
    EXPECT_EQ(d.DupliqueMotsCleAlias().Count(), 0);
    d.AddMotCleAlias("REF", "", "");
    // The name REF is already present. It is added again rather than refused or merged, so the
    // count becomes 2 and order alone tells the two apart.
    d.AddMotCleAlias("REF", "CHAINE", QString::fromUtf8("Référence"));
    ASSERT_EQ(d.ListeMotCleAlias.Count(), 2);
    const auto copie = d.DupliqueMotsCleAlias();
    ASSERT_EQ(copie.Count(), 2);
    EXPECT_EQ(copie.at(1)->MotCleAlias_Libelle, QString::fromUtf8("Référence"));
    // The duplicates carry an empty key, so they are reached by position and equal names do not
    // clash.
    EXPECT_EQ(copie.KeyAt(0), "");
    EXPECT_NE(copie.at(1), d.ListeMotCleAlias.at(1));
    EXPECT_EQ(d.ListeMotCleAlias.Count(), 2);
}
