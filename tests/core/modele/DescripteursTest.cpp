/*
 * Checks the descriptors of fields, tables and filters: what a new object holds, what an
 * initialising call then gives it, and how a table files the formulas of its fields. Small helpers
 * build fields and formulas, which the tests put into a table's ListeAttribut before
 * InitListesDesFormules sorts them into lists. Formulas travel as shared pointers, so comparing
 * lists checks that they hold the same objects, not equal text. Lists are shared when copied, and
 * several tests depend on that.
 */
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/ListePartagee.h"

#include <QDate>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Uses the name as label too, and a length of 10, well inside the range Initialisation accepts.
// The caller picks indice to agree with the field's place in the table, where the internal key, if
// created, takes 1.
std::shared_ptr<ClassAttribut> Champ(const QString& nom, short indice) {
    auto a = std::make_shared<ClassAttribut>();
    a->Initialisation(nom, nom, "CHAINE", 10, indice);
    return a;
}

// With the defaults the formula has no false branch and neither flag, which makes it an ordinary
// one. The flags are independent, so both can be set.
std::shared_ptr<ClassFormule> Formule(const QString& formule, const QString& faux = QString(), bool first = false,
                                      bool last = false) {
    auto f = std::make_shared<ClassFormule>();
    f->Formule = formule;
    f->FormuleFaux = faux;
    f->ExecuterFirst = first;
    f->ExecuterLast = last;
    return f;
}

// Copies the shared list into a plain QList, so that one comparison covers content, order and
// count. The copy does not follow later changes to the source.
template <typename T>
QList<T> Elements(const ListePartagee<T>& liste) {
    QList<T> l;
    for (const T& e : liste) l << e;
    return l;
}

} // namespace

// Covers the constructor alone, without Initialisation: Visible is false and Apparence 0 here,
// whereas Initialisation makes them true and 1.
TEST(ClassAttribut, NewDescriptorHoldsEmptyValuesAndEmptyLists) {
    ClassAttribut a;
    EXPECT_TRUE(a.Nom.isEmpty());
    EXPECT_FALSE(a.Visible);
    EXPECT_FALSE(a.Creable);
    EXPECT_EQ(a.Apparence, 0);
    EXPECT_TRUE(a.Couleur.isEmpty());
    EXPECT_EQ(a.ListeFormules.Count(), 0);
    EXPECT_EQ(a.ListeBoutons.Count(), 0);
    // DescInternet is dereferenced straight after construction, so the constructor itself has to
    // create it.
    EXPECT_EQ(a.DescInternet->ListeMotCleAlias.Count(), 0);
    EXPECT_TRUE(a.DescInternet->Police.isEmpty());
}

TEST(ClassAttribut, InitialisationGivesTheFieldDefaults) {
    ClassAttribut a;
    // The label comes before the name, and the two texts differ so that swapping the arguments
    // would show.
    a.Initialisation("Prix unitaire", "Prix", "NUMERIQUE", 10, 4);
    const auto& d = *a.DescInternet;
    // The member's name travels with its values because one loop line checks all the rows, and the
    // message must say which one failed.
    struct Texte { const char* membre; QString valeur; QString attendu; };
    const Texte textes[] = {
        {"Libelle", a.Libelle, "Prix unitaire"}, {"Nom", a.Nom, "Prix"},
        {"TypeAttr", a.TypeAttr, "NUMERIQUE"},   {"Couleur", a.Couleur, "&HFFFFFF"},
        {"CalculColonne", a.CalculColonne, ""},  {"ValeurParDefaut", a.ValeurParDefaut, ""},
        {"unite", a.unite, ""},                  {"OptionIHM", a.OptionIHM, ""},
        {"Desc.Couleur", d.Couleur, "#000000"},  {"Desc.Taille", d.Taille, "3"},
        {"Desc.Police", d.Police, "Arial"},      {"Desc.AlignementTitre", d.AlignementTitre, "center"},
        {"Desc.AlignementVertical", d.AlignementVertical, "top"},
        {"Desc.Representation", d.Representation, "NORMAL"},
        {"Desc.Alignement", d.Alignement, ""},   {"Desc.Callback", d.Callback, ""},
    };
    for (const Texte& t : textes) EXPECT_EQ(t.valeur, t.attendu) << t.membre;

    // Both true and false defaults are listed, so a flag left at its constructed value is noticed
    // when the default is true.
    struct Drapeau { const char* membre; bool valeur; bool attendu; };
    const Drapeau drapeaux[] = {
        {"GestionIHM", a.GestionIHM, true},         {"CalculFormulesSiChange", a.CalculFormulesSiChange, true},
        {"DansExportGene", a.DansExportGene, true}, {"Creable", a.Creable, true},
        {"Modifiable", a.Modifiable, true},         {"Visible", a.Visible, true},
        {"IsAttrOnglet", a.IsAttrOnglet, true},     {"Obligatoire", a.Obligatoire, false},
        {"PolicePetite", a.PolicePetite, false},    {"StyleModifiable", a.StyleModifiable, false},
        {"OpenQdSuperDico", a.OpenQdSuperDico, false}, {"CouleurImposee", a.CouleurImposee, false},
        {"Etiquette", a.Etiquette, false},          {"TableIncustree", a.TableIncustree, false},
        {"Desc.SurInternet", d.SurInternet, true},  {"Desc.IsMotCle", d.IsMotCle, true},
        {"Desc.DansBDscript", d.DansBDscript, true}, {"Desc.DansBDMySql", d.DansBDMySql, true},
        {"Desc.DetailTablo", d.DetailTablo, false}, {"Desc.SearchBDscript", d.SearchBDscript, false},
        {"Desc.GeneMotCleFrancs", d.GeneMotCleFrancs, false},
        {"Desc.RienSiIdemPrecedent", d.RienSiIdemPrecedent, false},
        {"Desc.NouvelleFenetre", d.NouvelleFenetre, false},
    };
    for (const Drapeau& t : drapeaux) EXPECT_EQ(t.valeur, t.attendu) << t.membre;

    EXPECT_EQ(a.Longueur, 10);
    EXPECT_EQ(a.indice, 4);
    EXPECT_EQ(a.Apparence, 1);
    EXPECT_EQ(a.HauteurChamp, 0);
    EXPECT_EQ(a.XEtiquette, 0);
    EXPECT_EQ(d.LargFenetreFille, 0);
    EXPECT_EQ(d.ListeMotCleAlias.Count(), 0);
}

// The width is the length times 100 and must fit a signed 16-bit number, at most 32767. A length
// of 327 gives 32700 and is the largest accepted; -327 is the matching lower limit.
TEST(ClassAttribut, WidthsAreAHundredTimesTheLengthWithin16Bits) {
    struct Cas { short lg; int largeur; };
    const Cas cas[] = {{10, 1000}, {327, 32700}, {-327, -32700}, {0, 0}, {1, 100}};
    for (const Cas& c : cas) {
        ClassAttribut a;
        a.Initialisation("L", "N", "CHAINE", c.lg, 2);
        EXPECT_EQ(a.LargeurColonne, c.largeur) << c.lg;
        EXPECT_EQ(a.LargeurChamp, c.largeur) << c.lg;
    }
}

// 328 * 100 = 32800 exceeds 32767, and -32800 is below -32768, so both throw. The members written
// before the width calculation keep their new values, and the rest stay as constructed.
TEST(ClassAttribut, OverflowingLengthKeepsOnlyTheFirstFourMembers) {
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (short lg : {short(328), short(-328), short(1000)}) {
        ClassAttribut a;
        EXPECT_THROW(a.Initialisation("Lib", "Nom", "CHAINE", lg, 3), std::overflow_error) << lg;
        EXPECT_EQ(a.Libelle, "Lib");
        EXPECT_EQ(a.Nom, "Nom");
        EXPECT_EQ(a.TypeAttr, "CHAINE");
        // The length is stored before the widths are worked out, so the refused value remains
        // readable after the exception.
        EXPECT_EQ(a.Longueur, lg);
        EXPECT_EQ(a.LargeurColonne, 0);
        EXPECT_EQ(a.LargeurChamp, 0);
        // The call passed 3, yet indice is still 0: it is set only after the widths have
        // succeeded.
        EXPECT_EQ(a.indice, 0);
        EXPECT_FALSE(a.Visible);
        EXPECT_TRUE(a.DescInternet->Police.isEmpty());
    }
}

TEST(ClassAttribut, MajLgSetsLengthThenWidths) {
    ClassAttribut a;
    a.Initialisation("L", "N", "CHAINE", 10, 2);
    // Zero is an accepted length, and it must overwrite the 1000 left by the initial length of 10.
    a.MajLg(0);
    EXPECT_EQ(a.Longueur, 0);
    EXPECT_EQ(a.LargeurColonne, 0);
    EXPECT_EQ(a.LargeurChamp, 0);
    a.MajLg(25);
    EXPECT_EQ(a.LargeurColonne, 2500);
    // The new length is stored first, then the multiplication overflows. Length 328 therefore
    // stands beside widths of 2500, still those of length 25, and code that catches the exception
    // finds the two out of step.
    EXPECT_THROW(a.MajLg(328), std::overflow_error);
    EXPECT_EQ(a.Longueur, 328);
    EXPECT_EQ(a.LargeurColonne, 2500);
    EXPECT_EQ(a.LargeurChamp, 2500);
}

TEST(ListePartagee, CopiesShareOneListAndNouvelleLeavesTheOldToOthers) {
    ListePartagee<int> a;
    // Copying shares the list instead of duplicating it, so the two additions below land in the
    // same place and both holders count 2.
    ListePartagee<int> b = a;
    a.Add(1);
    b.Add(2);
    EXPECT_TRUE(a.MemeListe(b));
    EXPECT_EQ(a.Count(), 2);
    // Detaches b alone by giving it a new empty list. Emptying the shared one instead would take
    // the 1 and 2 away from a.
    b.Nouvelle();
    EXPECT_FALSE(a.MemeListe(b));
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(Elements(a), (QList<int>{1, 2}));
    ListePartagee<int> c;
    // Assignment shares just as copying does: c lets go of its own list, and its addition shows up
    // in a.
    c = a;
    c.Add(3);
    EXPECT_EQ(a.Count(), 3);
}

TEST(ClassTable, NewDescriptorHoldsEmptyValues) {
    ClassTable t;
    EXPECT_FALSE(t.FiltreDejaInitialise);
    EXPECT_FALSE(t.Creation);
    EXPECT_FALSE(t.ModeEcriture);
    EXPECT_FALSE(t.Modification_tmp);
    EXPECT_FALSE(t.DesactiverTousLesFiltres);
    EXPECT_TRUE(t.ModeIhmFils.isEmpty());
    EXPECT_TRUE(t.CouleurSeparateursHtm.isEmpty());
    EXPECT_EQ(t.LargeurFenetreOnglets, 0);
    EXPECT_EQ(t.ListeAttribut.Count(), 0);
    EXPECT_EQ(t.ListeDesFiltres.Count(), 0);
    EXPECT_EQ(t.ListeFormInd.Count(), 0);
}

TEST(ClassTable, ParameterFileDefaults) {
    ClassTable t;
    // The argument decides Modification but not Modification_tmp, as the read-only table at the
    // end of this test shows.
    t.DonneValeursParDefaut(true);
    struct Texte { const char* membre; QString valeur; QString attendu; };
    const Texte textes[] = {
        {"ModeIhmFils", t.ModeIhmFils, "NORMAL"},
        {"CouleurTitresIHM", t.CouleurTitresIHM, "&H000080"},
        {"CouleurTitresInternet", t.CouleurTitresInternet, "#800000"},
        {"CouleurSsTotauxIHM", t.CouleurSsTotauxIHM, "&H000080"},
        {"CouleurSsTotauxInternet", t.CouleurSsTotauxInternet, "#800000"},
        {"CouleurSeparateursHtm", t.CouleurSeparateursHtm, "#C0C0C0"},
        {"TabInternetCouleurTitre", t.TabInternetCouleurTitre, "#000000"},
        {"TabInternetTailleTitre", t.TabInternetTailleTitre, "3"},
        {"TabInternetPoliceTitre", t.TabInternetPoliceTitre, "Arial"},
        {"TabInternetBorderTitre", t.TabInternetBorderTitre, "1"},
        {"TabInternetSeparateurCouleur", t.TabInternetSeparateurCouleur, "#000000"},
        {"TabInternetCouleurFondTitre", t.TabInternetCouleurFondTitre, ""},
        {"TabInternetHauteur", t.TabInternetHauteur, ""},
        {"NomTableMySql", t.NomTableMySql, ""},
    };
    for (const Texte& c : textes) EXPECT_EQ(c.valeur, c.attendu) << c.membre;

    struct Drapeau { const char* membre; bool valeur; bool attendu; };
    const Drapeau drapeaux[] = {
        {"ModeLecture", t.ModeLecture, true},     {"ModeEcriture", t.ModeEcriture, true},
        {"Creation", t.Creation, true},           {"Suppression", t.Suppression, true},
        {"Modification", t.Modification, true},   {"Modification_tmp", t.Modification_tmp, true},
        {"TriAutorise", t.TriAutorise, true},     {"TriInitialAscendant", t.TriInitialAscendant, true},
        {"DesactiverTousLesFiltres", t.DesactiverTousLesFiltres, true},
        {"TriInitial", t.TriInitial, false},      {"Impression", t.Impression, false},
        {"GestionTitres", t.GestionTitres, false}, {"TableDansBaseMySql", t.TableDansBaseMySql, false},
        {"FiltreDejaInitialise", t.FiltreDejaInitialise, false},
        {"ConvertisseurEuro", t.ConvertisseurEuro, false},
    };
    for (const Drapeau& c : drapeaux) EXPECT_EQ(c.valeur, c.attendu) << c.membre;
    EXPECT_EQ(t.LargeurFenetreOnglets, 8000);
    EXPECT_EQ(t.HauteurFenetreOnglets, 6000);

    // A second table is used so that nothing set by the first call can hide the effect of false.
    ClassTable lecture_seule;
    lecture_seule.DonneValeursParDefaut(false);
    EXPECT_FALSE(lecture_seule.Modification);
    EXPECT_TRUE(lecture_seule.Modification_tmp);
}

TEST(ClassTable, InternalKeyComesFirstAndIsNeverPublished) {
    ClassTable t;
    // The key is a CHAINE field of length 0, hence widths of 0, added under its own name. Its
    // colour and Apparence match the usual field defaults, while the visibility, editing and
    // publication flags checked below are off.
    t.CreerCleInterne();
    ASSERT_EQ(t.ListeAttribut.Count(), 1);
    // The mixed case is part of the stored name, and this comparison is exact.
    EXPECT_EQ(t.ListeAttribut.KeyAt(0), "ClE_InTeRnE");
    const ClassAttribut& cle = *t.ListeAttribut.Item("ClE_InTeRnE");
    EXPECT_EQ(cle.Nom, "ClE_InTeRnE");
    EXPECT_EQ(cle.Libelle, QString::fromUtf8("Clé interne"));
    EXPECT_EQ(cle.TypeAttr, "CHAINE");
    EXPECT_EQ(cle.indice, 1);
    EXPECT_EQ(cle.Longueur, 0);
    EXPECT_EQ(cle.LargeurColonne, 0);
    EXPECT_EQ(cle.LargeurChamp, 0);
    EXPECT_EQ(cle.Apparence, 1);
    EXPECT_EQ(cle.Couleur, "&HFFFFFF");
    EXPECT_FALSE(cle.Visible);
    EXPECT_FALSE(cle.Creable);
    EXPECT_FALSE(cle.Modifiable);
    EXPECT_TRUE(cle.GestionIHM);
    EXPECT_TRUE(cle.IsAttrOnglet);
    EXPECT_TRUE(cle.DansExportGene);
    EXPECT_TRUE(cle.CalculFormulesSiChange);
    EXPECT_FALSE(cle.DescInternet->SurInternet);
    EXPECT_FALSE(cle.DescInternet->IsMotCle);
    EXPECT_FALSE(cle.DescInternet->DansBDscript);
    EXPECT_FALSE(cle.DescInternet->DansBDMySql);
    EXPECT_EQ(cle.DescInternet->Police, "Arial");
    EXPECT_EQ(cle.DescInternet->Representation, "NORMAL");
    EXPECT_EQ(cle.ListeFormules.Count(), 0);

    // The key's name may be present only once, so a second call throws and leaves the list at one
    // entry. It must be called once per table.
    EXPECT_THROW(t.CreerCleInterne(), ErreurCollection);
    EXPECT_EQ(t.ListeAttribut.Count(), 1);
}

TEST(ClassTable, IsAttrIgnoresCaseButNotTheInternalKey) {
    ClassTable t;
    t.CreerCleInterne();
    t.ListeAttribut.Add(Champ("Prix", 2), "Prix");
    // The key is in ListeAttribut all the same; IsAttr excludes it, so a false answer does not
    // prove that the name is absent from the list.
    EXPECT_FALSE(t.IsAttr("ClE_InTeRnE"));
    EXPECT_TRUE(t.IsAttr("Prix"));
    EXPECT_TRUE(t.IsAttr("PRIX"));
    EXPECT_FALSE(t.IsAttr("Quantite"));
    // An empty name is simply not a field, and asking for it raises nothing.
    EXPECT_FALSE(t.IsAttr(""));
}

TEST(ClassTable, NouveauDossierMovesTheDataFile) {
    ClassTable t;
    t.BasenameFichier = "clients.txt";
    t.dossier = "Donnees";
    t.NomFichier = "Donnees\\clients.txt";
    // The path is rebuilt from the new folder, a backslash and BasenameFichier, so the base name
    // must be set beforehand. Only the strings are checked here.
    t.NouveauDossier("Archives");
    EXPECT_EQ(t.dossier, "Archives");
    EXPECT_EQ(t.NomFichier, "Archives\\clients.txt");
}

TEST(ClassTable, FormulasWithoutAnyLeaveEightEmptyLists) {
    ClassTable t;
    t.CreerCleInterne();
    t.ListeAttribut.Add(Champ("A", 2), "A");
    t.InitListesDesFormules();
    // Two loops are needed because the formula lists and the position lists have different element
    // types. Going through pointers avoids copying the lists.
    for (const auto* l : {&t.ListeFormules, &t.ListeFormulesFirst, &t.ListeFormulesLast, &t.ListeFormulesBckc})
        EXPECT_EQ(l->Count(), 0);
    for (const auto* l : {&t.ListeFormInd, &t.ListeFormIndFirst, &t.ListeFormIndLast, &t.ListeFormIndBckc})
        EXPECT_EQ(l->Count(), 0);
}

TEST(ClassTable, FormulasAreFiledByKindWithTheirFieldPosition) {
    ClassTable t;
    t.CreerCleInterne();
    auto a = Champ("A", 2);
    auto b = Champ("B", 3);
    const auto ordinaire = Formule("A*2");
    const auto premiere = Formule("B+1", "", true, false);
    // With both flags set, the last one wins: this formula is filed among the last and not among
    // the first.
    const auto les_deux = Formule("C", "", true, true);
    const auto derniere = Formule("D", "", false, true);
    // The lower-case prefix does not count as BCKC:, so this stays an ordinary formula and is
    // missing from the Bckc list.
    const auto bckc_minuscule = Formule("bckc:ROUGE");
    // A false branch starting with IMAGE: is enough for the Bckc list, even though the main
    // formula is plain.
    const auto image_faux = Formule("X", "IMAGE:logo.jpg");
    // Carries the first flag as well, to show that the Bckc list comes on top of the filing by
    // flags: this formula ends up in two lists.
    const auto bckc = Formule("BCKC:255", "", true, false);
    a->ListeFormules.Add(ordinaire);
    a->ListeFormules.Add(premiere);
    a->ListeFormules.Add(les_deux);
    b->ListeFormules.Add(derniere);
    b->ListeFormules.Add(bckc_minuscule);
    b->ListeFormules.Add(image_faux);
    b->ListeFormules.Add(bckc);
    t.ListeAttribut.Add(a, "A");
    t.ListeAttribut.Add(b, "B");

    // If the second pass appended, the ordinary list would hold six entries instead of three.
    for (int passe = 0; passe < 2; ++passe) {  // rebuilt, not appended to
        t.InitListesDesFormules();
        // Order follows the fields in the table, then the formulas within each field.
        EXPECT_EQ(Elements(t.ListeFormules), (QList<std::shared_ptr<ClassFormule>>{ordinaire, bckc_minuscule, image_faux}));
        // Runs parallel to the list above: entry n is the position of the field owning formula n.
        // Here ordinaire belongs to field 2 and the other two to field 3, so both lists must grow
        // together.
        EXPECT_EQ(Elements(t.ListeFormInd), (QList<int>{2, 3, 3}));
        EXPECT_EQ(Elements(t.ListeFormulesFirst), (QList<std::shared_ptr<ClassFormule>>{premiere, bckc}));
        EXPECT_EQ(Elements(t.ListeFormIndFirst), (QList<int>{2, 3}));
        EXPECT_EQ(Elements(t.ListeFormulesLast), (QList<std::shared_ptr<ClassFormule>>{les_deux, derniere}));
        EXPECT_EQ(Elements(t.ListeFormIndLast), (QList<int>{2, 3}));
        EXPECT_EQ(Elements(t.ListeFormulesBckc), (QList<std::shared_ptr<ClassFormule>>{image_faux, bckc}));
        EXPECT_EQ(Elements(t.ListeFormIndBckc), (QList<int>{3, 3}));
    }
}

TEST(ClassTable, ASharedFormulaListIsFiledOncePerField) {
    ClassTable t;
    t.CreerCleInterne();
    auto jan = Champ("Jan", 2);
    auto fev = Champ("Fev", 3);
    // After this both fields hold one list, so the formula added through fev below belongs to jan
    // as well.
    fev->ListeFormules = jan->ListeFormules;
    const auto f = Formule("QTE*PRIX");
    fev->ListeFormules.Add(f);
    t.ListeAttribut.Add(jan, "Jan");
    t.ListeAttribut.Add(fev, "Fev");
    t.InitListesDesFormules();
    // The same object appears twice, once for each field that reaches it; only the positions 2 and
    // 3 tell the entries apart. Removing duplicates would leave one field without its formula.
    EXPECT_EQ(Elements(t.ListeFormules), (QList<std::shared_ptr<ClassFormule>>{f, f}));
    EXPECT_EQ(Elements(t.ListeFormInd), (QList<int>{2, 3}));
}

TEST(ClassTable, RebuildingLeavesAnEarlierHolderOfTheListsAlone) {
    ClassTable t;
    auto a = Champ("A", 1);
    a->ListeFormules.Add(Formule("1"));
    t.ListeAttribut.Add(a, "A");
    t.InitListesDesFormules();
    // This copy shares the table's current list, standing for a holder that took it before the
    // rebuild.
    const ListePartagee<std::shared_ptr<ClassFormule>> ancienne = t.ListeFormules;
    // Gives the field a new empty list, so the next rebuild finds no formula to file.
    a->ListeFormules.Nouvelle();
    t.InitListesDesFormules();
    // The rebuild has to start a new list rather than clear the old one in place, otherwise this
    // count would fall to 0 too.
    EXPECT_EQ(ancienne.Count(), 1);
    EXPECT_EQ(t.ListeFormules.Count(), 0);
}

TEST(ClassUneAdresse, StartsEmpty) {
    const ClassUneAdresse r;
    EXPECT_EQ(r.Valeur, 0);
    EXPECT_EQ(r.Valeur_dbl, 0);
    EXPECT_EQ(r.Valeur_dbl2, 0);
    EXPECT_FALSE(r.Valeur_bool);
    EXPECT_TRUE(r.str_id.isEmpty());
    EXPECT_TRUE(r.str_valeur.isEmpty());
    EXPECT_TRUE(r.Selection.isEmpty());
}

TEST(ClassUnFiltre, StartsOnTheCurrentMonthForOneMonth) {
    // The date is read before and after the filter is built, and either is accepted, so a month or
    // year that changes in between does not fail the test.
    const QDate avant = QDate::currentDate();
    const ClassUnFiltre f;
    const QDate apres = QDate::currentDate();
    EXPECT_TRUE(f.MoisDeb == avant.month() || f.MoisDeb == apres.month());
    // The year is kept as its last two digits: 2008 would give 8.
    EXPECT_TRUE(f.AnneeDeb == avant.year() % 100 || f.AnneeDeb == apres.year() % 100);
    EXPECT_EQ(f.Amplitude, 1);
    EXPECT_TRUE(f.FiltreVisible);
    EXPECT_FALSE(f.TrierValeurs);
    EXPECT_FALSE(f.IsFiltreDate);
    EXPECT_FALSE(f.IsFiltreNumerique);
    EXPECT_EQ(f.ListeValeurs.Count(), 0);
}
