// The shown columns: column lists (fixed, stored per user, carried by a reference), the
// widths kept from the grid, and the column chooser's tree, OK and stored default.
#include "controls/ControlBouton.h"
#include "tests/support/Ecran.h"
#include "tests/support/Modales.h"
#include "tests/grid/HoteTableurEssai.h"
#include "controls/VQ_popup.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/modele/ClassApplication.h"
#include "engine/dialogues/frmAfficheColonnes.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTest>
#include <QFontMetrics>
#include <QTimer>
#include <QTreeWidget>
#include "core/modele/ClassUnFiltre.h"
#include <gtest/gtest.h>

namespace {

// The defaults let a test write {"Ref"} for a visible field of length 10 without a category, and
// spell out just what its case depends on.
struct ChampCol {
    const char* nom;
    const char* categ = "";
    short longueur = 10;
    bool visible = true;
};

// Fields follow the key in the order given. With the marker in grid column 0 and the key in column
// 1, the first field is grid column 2, so the fixture's Ref, Nom, Prix and Cache are columns 2 to
// 5.
std::shared_ptr<ClassTable> TableColonnes(std::initializer_list<ChampCol> champs, const QString& nom = "Articles") {
    auto t = TableAvecCle(nom);
    t->dossier = "Donnees";
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    for (const ChampCol& c : champs) {
        // Every field starts at width 1000, the value the tests look for when a width must not
        // have changed.
        auto a = AjouteColonne(*t, c.nom, "CHAINE", 1000, c.visible);
        a->Libelle = QString("Lib ") + c.nom;
        a->CategColonne = c.categ;
        a->Longueur = c.longueur;
    }
    return t;
}

// Reads the width kept on the field, not the one shown. The two can differ until the grid is built
// again or its widths are saved.
int Largeur(const ClassTable& t, const char* nom) { return t.ListeAttribut.Item(nom)->LargeurColonne; }

class Colonnes : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are written under the program folder, so pointing it at the temporary
        // folder keeps stored widths from passing from one test to another.
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DUPONT";
        FenetresEssai() = EntreesTableurEssai();
        Repondeur().Vide();
        table = TableColonnes({{"Ref"}, {"Nom"}, {"Prix"}, {"Cache", "", 10, false}});
    }
    void TearDown() override {
        // The entries are global and would outlive the fixture, so they are put back after the
        // test as well as before it.
        FenetresEssai() = EntreesTableurEssai();
    }
    // Binds the table and fills two rows. Calling it again rebuilds the grid from the widths now
    // on the fields, which several tests use to see a changed list take effect on screen.
    void Lie(const std::shared_ptr<ClassTable>& t, std::shared_ptr<ClassTable> pere = nullptr,
             const QString& val_pere = {}) {
        grille.Initialisation(BdEssai(), t, "", false, false, "SELECT", std::move(pere), val_pere, -1);
        // One "x" for each field of the table, key included, joined by tabs: five cells for the
        // default table.
        const QString ligne = QStringList(int(t->ListeAttribut.Count()), "x").join('\t');
        grille.AddLignes(ligne + "\r\n" + ligne, false, false, true, true);
    }
    QString Stocke(const QString& valeur) {
        // The user and the table name must be those of SetUp and TableColonnes, otherwise the grid
        // would look under another key and find nothing.
        const QString cle = frmAfficheColonnes::CleReglage("DUPONT", "Articles");
        // EXPECT is needed here because ASSERT returns without a value and does not compile in a
        // function that returns a QString.
        EXPECT_TRUE(Divers::EcritParametre(cle, valeur));
        return cle;
    }

    // Members are destroyed in reverse order, so the grid goes first, then the table, and the
    // temporary folder last.
    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

struct CasListe {
    const char* valeurs;
    int ref, nom, prix;
};

TEST_F(Colonnes, ColumnListsGiveWidthsAndHideTheRest) {
    const CasListe cas[] = {
        {"Prix:900\tRef:1500", 1500, 0, 900},         // order of the entries does not matter
        {"Prix\tRef:1500", 1500, 0, 0},               // no ":"
        {"Prix:900:1\tNom:700", 0, 700, 0},           // two ":"
        {"Prix:abc\tInconnu:500\tRef:800", 800, 0, 0}, // width not a number, unknown field
        {"Prix:0\tNom:600", 0, 600, 0},
        {"Nom:12,6\tRef:400\tRef:300", 300, 13, 0},   // rounded; the later entry stays
        {"x\ty:z:w", 0, 0, 0},                        // every entry invalid: all hidden
    };
    for (const CasListe& c : cas) {
        // The widths are set back to 1000 since the cases share one table. A field missing from
        // the list must then really be brought down to 0, not merely still be 0 from the case
        // before.
        for (const auto& a : table->ListeAttribut) a->LargeurColonne = 1000;
        Lie(table);
        grille.InitColonnesAvecValeurs(c.valeurs, "\t");
        EXPECT_EQ(Largeur(*table, "Ref"), c.ref) << c.valeurs;
        EXPECT_EQ(Largeur(*table, "Nom"), c.nom) << c.valeurs;
        EXPECT_EQ(Largeur(*table, "Prix"), c.prix) << c.valeurs;
        // The internal key is in none of the lists, so it is hidden like any other unlisted field.
        EXPECT_EQ(Largeur(*table, "ClE_InTeRnE"), 0) << c.valeurs;
    }
    // An empty list changes nothing.
    for (const auto& a : table->ListeAttribut) a->LargeurColonne = 1000;
    // This differs from the last case above: a list whose entries are all invalid hides
    // everything, while an empty text leaves the widths alone.
    grille.InitColonnesAvecValeurs("", "\t");
    EXPECT_EQ(Largeur(*table, "Nom"), 1000);
}

TEST_F(Colonnes, HiddenFieldStaysHiddenInTheGrid) {
    Lie(table);
    grille.InitColonnesAvecValeurs("Cache:900|Nom:800", "|");
    // The list has changed the fields; binding again carries their widths to the grid. Cache
    // receives 900 on its field, yet its grid column stays at 0 because the field is not visible.
    Lie(table);
    EXPECT_EQ(Largeur(*table, "Cache"), 900);
    EXPECT_EQ(grille.FlexGrid->ColWidth(5), 0);
    EXPECT_EQ(grille.FlexGrid->ColWidth(3), 800);
    EXPECT_EQ(grille.FlexGrid->ColWidth(2), 0);
}

TEST_F(Colonnes, ReferenceToTheParentRecordNamesTheColumns) {
    auto pere = TableColonnes({{"ColonnesChoisies"}}, "Devis");
    // The parent's values come as one tab-separated row, key first, so ColonnesChoisies holds
    // "Ref;Prix". The single entry OBJET.ColonnesChoisies:1200 then stands for two columns of 1200
    // each.
    Lie(table, pere, "0000001\tRef;Prix");
    grille.InitColonnesAvecValeurs("OBJET.ColonnesChoisies:1200", "|");
    EXPECT_EQ(Largeur(*table, "Ref"), 1200);
    EXPECT_EQ(Largeur(*table, "Prix"), 1200);
    EXPECT_EQ(Largeur(*table, "Nom"), 0);
    // The reference is read anew through the formulas' resolver at each application.
    grille.MajValeursPere("0000001\tNom");
    grille.InitColonnesAvecValeurs("OBJET.ColonnesChoisies:700", "|");
    EXPECT_EQ(Largeur(*table, "Nom"), 700);
    EXPECT_EQ(Largeur(*table, "Ref"), 0);
}

TEST_F(Colonnes, FixedColumnsRuleOverTheUserSetting) {
    // The stored setting separates its entries with tabs, while ColonnesFixes below uses "|".
    Stocke("Ref:1500\tPrix:900");
    Lie(table);
    grille.InitColonnesAvecRegistre();
    EXPECT_EQ(Largeur(*table, "Ref"), 1500);
    EXPECT_EQ(Largeur(*table, "Nom"), 0);

    table->ColonnesFixes = "Nom:2000|Prix:300";
    // The stored value is still there but no longer read: Ref falls to 0 instead of 1500, and Prix
    // takes 300 instead of 900. The two lists are not merged.
    grille.InitColonnesAvecRegistre();
    EXPECT_EQ(Largeur(*table, "Ref"), 0);
    EXPECT_EQ(Largeur(*table, "Nom"), 2000);
    EXPECT_EQ(Largeur(*table, "Prix"), 300);
}

TEST_F(Colonnes, NoSettingKeepsTheParameterFileWidths) {
    G_frmMain().G_Application = std::make_shared<ClassApplication>();
    Lie(table);
    grille.InitColonnesAvecRegistre();
    for (const char* nom : {"Ref", "Nom", "Prix"}) EXPECT_EQ(Largeur(*table, nom), 1000);
    // An empty stored value (all columns unticked) is ignored too.
    Stocke("");
    // Storing a choice with nothing ticked therefore cannot leave the user with an empty grid: the
    // next opening shows the original widths.
    grille.InitColonnesAvecRegistre();
    EXPECT_EQ(Largeur(*table, "Nom"), 1000);
}

TEST_F(Colonnes, WidthsReadFromTheGrid) {
    Lie(table);
    // The values 10 and 11 stand on either side of the limit below which a column counts as
    // hidden.
    grille.FlexGrid->SetColWidth(2, 10);
    grille.FlexGrid->SetColWidth(3, 11);
    grille.FlexGrid->SetColWidth(4, 2500);
    // Copies the grid widths to the fields but skips hidden columns, so that Ref keeps its 1000
    // and can be shown again at a useful width.
    grille.SauveLargeursColonnes();
    EXPECT_EQ(Largeur(*table, "Ref"), 1000);  // 10 twips counts as hidden
    EXPECT_EQ(Largeur(*table, "Nom"), 11);
    EXPECT_EQ(Largeur(*table, "Prix"), 2500);
    const QList<int> largeurs = grille.GetLargeursColonnes();
    // Six entries: the marker, the key and the four fields. An index in this list is thus a grid
    // column number, and the chooser relies on the same numbering.
    ASSERT_EQ(largeurs.size(), 6);  // the marker column first
    EXPECT_EQ(largeurs.at(4), 2500);
    // The text gives the raw grid widths for all the fields. Ref appears here as 10 although
    // SauveLargeursColonnes did not keep that value.
    EXPECT_EQ(grille.GetColonnesAfficheesEnCours(), "ClE_InTeRnE:0|Ref:10|Nom:11|Prix:2500|Cache:0");
}

TEST_F(Colonnes, SavedFilterCarriesShownColumns) {
    Lie(table);
    bool colonnes = false;
    // Entries of a saved filter are separated by tabs, so the column list inside one entry uses
    // "|". The second argument is an output that reports whether a column entry was met.
    grille.AppliqueFiltrePredefini("COLONNES_AFFICHEES:Nom:800|Prix:500", colonnes);
    EXPECT_TRUE(colonnes);
    EXPECT_EQ(Largeur(*table, "Ref"), 0);
    EXPECT_EQ(Largeur(*table, "Nom"), 800);
    EXPECT_EQ(Largeur(*table, "Prix"), 500);
    // What a saved filter reads back once the grid shows them.
    Lie(table);
    // The whole text also lists the key, Ref and Cache with their zeros, so the test looks for the
    // part that matters.
    EXPECT_TRUE(grille.GetColonnesAfficheesEnCours().contains("Nom:800|Prix:500"));
}

// Saved filter definitions applied to the table's filters: the shapes each kind accepts, what
// makes the result true, values appended, and the column entry.
TEST_F(Colonnes, PredefinedFilterEntries) {
    struct Cas {
        const char* definition;
        bool resultat;
        bool colonnes;
        const char* etat;  // date filter, numeric filter, values of the "Nom" filter
    } cas[] = {
        {"FILTRE_DATE:Ref:3;25;2", true, false, "3/25/2|-|"},
        {"FILTRE_DATE:Ref:3;25", true, false, "-|-|"},
        {"FILTRE_DATE:Ref:3;25;2;1", true, false, "-|-|"},
        {"FILTRE_NUMERIQUE:Prix:1,5;20", true, false, "-|1.5/20|"},
        {"FILTRE_NUMERIQUE:Prix:1", true, false, "-|-|"},
        {"FILTRE_NUMERIQUE:Prix:1;2;3", true, false, "-|-|"},
        {"FILTRE_VALS:Nom:a;b\tFILTRE_VALS:Nom:a;b", true, false, "-|-|a,b,a,b"},
        {"FILTRE_VALS:Nom:", true, false, "-|-|"},
        {"FILTRE_AUTRE:Nom:x", true, false, "-|-|"},
        {"FILTRE_VALS:Cache:x", false, false, "-|-|"},
        {"FILTRE_VALS:Nom", false, false, "-|-|"},
        {"filtre_vals:Nom:x", false, false, "-|-|"},
        {"COLONNES_AFFICHEES:Nom:700", false, true, "-|-|"},
        {"COLONNES_AFFICHEES:", false, true, "-|-|"},
        {"\t\t", false, false, "-|-|"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.definition);
        // A new table for each case, because values are appended to the filters and would
        // otherwise add up from one case to the next.
        table = TableColonnes({{"Ref"}, {"Nom"}, {"Prix"}, {"Cache", "", 10, false}});
        // This order fixes the positions used below: 0 for Ref, 1 for Prix, 2 and 3 for the two
        // filters on Nom.
        for (const char* nom : {"Ref", "Prix", "Nom", "Nom"}) {
            auto f = std::make_shared<ClassUnFiltre>();
            f->NomAttribut = nom;
            table->ListeDesFiltres.Add(f);
        }
        // Two filters on "Nom": the last one takes the entries.
        Lie(table);
        bool colonnes = false;
        // True means that an entry reached a filter, not that its values were taken:
        // "FILTRE_DATE:Ref:3;25" lacks one of the three numbers and still gives true with the date
        // filter unset. Cache has no filter here and gives false.
        EXPECT_EQ(grille.AppliqueFiltrePredefini(c.definition, colonnes), c.resultat);
        EXPECT_EQ(colonnes, c.colonnes);
        const ClassUnFiltre& date = *table->ListeDesFiltres.at(0);
        const ClassUnFiltre& num = *table->ListeDesFiltres.at(1);
        QStringList vals;
        // Applying "a;b" twice gives a, b, a, b: values are appended without looking for
        // duplicates.
        for (qsizetype i = 0; i < table->ListeDesFiltres.at(3)->ListeValeurs.Count(); ++i)
            vals << table->ListeDesFiltres.at(3)->ListeValeurs.at(i);
        EXPECT_TRUE(table->ListeDesFiltres.at(2)->ListeValeurs.Count() == 0);
        // A dash marks a filter that was not switched on. "1,5;20" shows as 1.5/20, since the
        // comma is read as a decimal sign and arg writes the number with a point.
        const QString etat =
            (date.FiltrerLaDate ? QString("%1/%2/%3").arg(date.MoisDeb).arg(date.AnneeDeb).arg(date.Amplitude) : "-") +
            "|" + (num.FiltrerNumerique ? QString("%1/%2").arg(num.ValMin).arg(num.ValMax) : "-") + "|" + vals.join(',');
        EXPECT_EQ(etat.toStdString(), c.etat);
    }
    // An empty column list changes no width.
    EXPECT_EQ(Largeur(*table, "Nom"), 1000);
}

// ---- The chooser ----

class Choix : public Colonnes {
protected:
    // The table and the current sizes must be set before Initialisation, which builds the tree
    // from them. The sizes are indexed by grid column: marker, key, then the fields.
    void Prepare(const std::shared_ptr<ClassTable>& t, QList<int> tailles = {}) {
        fenetre.G_Table = t;
        fenetre.G_ListeTaillesCourantes = tailles;
        fenetre.Initialisation();
        fenetre.show();
    }
    // Calls the click handler directly with a node found by its key, which is a field name or a
    // category name.
    void Clic(const char* cle) { fenetre.TreeViewColonnes_NodeClick(fenetre.Noeud(cle)); }
    frmAfficheColonnes fenetre;
};

TEST_F(Choix, OneCategoryColonnesExpandedWithoutHiddenFields) {
    Prepare(table);
    // Fields with an empty category are gathered under one node named "Colonnes".
    ASSERT_EQ(fenetre.TreeViewColonnes->topLevelItemCount(), 1);
    QTreeWidgetItem* categ = fenetre.TreeViewColonnes->topLevelItem(0);
    EXPECT_EQ(categ->text(0), "Colonnes");
    // A single category opens expanded; with two, as in CategoriesShowHowMuchOfThemIsChosen, the
    // first starts closed.
    EXPECT_TRUE(categ->isExpanded());
    // Neither the internal key nor the invisible field is offered.
    EXPECT_EQ(categ->childCount(), 3);
    EXPECT_EQ(fenetre.Noeud("ClE_InTeRnE"), nullptr);
    EXPECT_EQ(fenetre.Noeud("Cache"), nullptr);
    EXPECT_EQ(frmAfficheColonnes::ImageDe(categ), "select");
    EXPECT_EQ(fenetre.windowTitle(), "Colonnes affichées");
}

// Shrunk by the user as far as it goes, the chooser keeps its list and buttons whole and
// apart, and its buttons still take a click.
TEST_F(Choix, AtItsSmallestSizeTheListAndButtonsShowWhole) {
    auto t = TableColonnes({{"Ref", "Identité"}, {"Nom", "Identité"}, {"Prix", "Tarif"}, {"Remise", "Tarif"}});
    Prepare(t);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre, DelaiAttente));
    // No window can be this small, so the size falls back to the minimum set by the layout, 5000
    // by 1500 twips.
    fenetre.resize(1, 1);
    // The layout sets the floor once its events have run.
    (void)QTest::qWaitFor([&] { return fenetre.size() == fenetre.minimumSize(); }, DelaiAttente);
    EXPECT_EQ(fenetre.size(), fenetre.minimumSize());
    EXPECT_EQ(fenetre.size(), Twips::TailleVersPixels(5000, 1500));
    // Defauts returns a list of display faults, which is printed when the check fails.
    EXPECT_TRUE(Ecran::Defauts(fenetre).isEmpty()) << Ecran::Defauts(fenetre).join('\n').toStdString();
    EXPECT_TRUE(Ecran::CliqueBouton(fenetre, "Annuler"));
    EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(Choix, CategoriesShowHowMuchOfThemIsChosen) {
    auto t = TableColonnes({{"Ref", "Identité"}, {"Nom", "Identité"}, {"Prix", "Tarif"}, {"Remise", "Tarif"}});
    // A width of 0 makes a column start unticked. Ref keeps its 1000, so Identité has one column
    // of two and shows "demi_select", while Tarif has none and shows "unselect".
    t->ListeAttribut.Item("Nom")->LargeurColonne = 0;
    t->ListeAttribut.Item("Prix")->LargeurColonne = 0;
    t->ListeAttribut.Item("Remise")->LargeurColonne = 0;
    t->ListeAttribut.Item("Remise")->AideEnLigne = "en %";
    Prepare(t);
    EXPECT_EQ(fenetre.TreeViewColonnes->topLevelItemCount(), 2);
    EXPECT_FALSE(fenetre.Noeud("Identité")->isExpanded());
    EXPECT_EQ(frmAfficheColonnes::ImageDe(fenetre.Noeud("Identité")), "demi_select");
    EXPECT_EQ(frmAfficheColonnes::ImageDe(fenetre.Noeud("Tarif")), "unselect");
    EXPECT_EQ(fenetre.Noeud("Remise")->text(0), "Lib Remise (en %)");
    // The category image follows the count after each click: one of two with Prix, both with
    // Remise, and one again when Remise is clicked a second time.
    Clic("Prix");
    EXPECT_EQ(frmAfficheColonnes::TagDe(fenetre.Noeud("Prix")), "select");
    EXPECT_EQ(frmAfficheColonnes::ImageDe(fenetre.Noeud("Tarif")), "demi_select");
    Clic("Remise");
    EXPECT_EQ(frmAfficheColonnes::ImageDe(fenetre.Noeud("Tarif")), "select");
    Clic("Remise");
    EXPECT_EQ(frmAfficheColonnes::TagDe(fenetre.Noeud("Remise")), "unselect");
    // A category does not toggle.
    Clic("Tarif");
    EXPECT_EQ(frmAfficheColonnes::ImageDe(fenetre.Noeud("Tarif")), "demi_select");
    EXPECT_EQ(fenetre.TreeViewColonnes->selectedItems().size(), 0);
}

TEST_F(Choix, OkGivesChosenColumnsTheirWidth) {
    auto t = TableColonnes({{"Ref", "", 15}, {"Long", "", 500}, {"SansLongueur", "", 0}, {"Prix"}, {"Cache", "", 10, false}});
    for (const char* nom : {"Long", "SansLongueur"}) t->ListeAttribut.Item(nom)->LargeurColonne = 0;
    // In grid order: marker 200, key 1000, Ref 1800, Long 5, SansLongueur 0, Prix 900, Cache 0.
    // Long is below the limit for a shown column, so its 5 must not be taken as a width.
    Prepare(t, {200, 1000, 1800, 5, 0, 900, 0});
    // The first two start unticked with a width of 0 and are ticked here; Prix starts ticked and
    // is unticked.
    Clic("Long");
    Clic("SansLongueur");
    Clic("Prix");
    Ecran::Clique(fenetre.Valider);
    // A column already shown keeps its size on screen, whatever its length of 15. Long has no
    // usable size, so its width comes from its length: 500 gives 50000.
    EXPECT_EQ(Largeur(*t, "Ref"), 1800);
    EXPECT_EQ(Largeur(*t, "Long"), 50000);
    // With neither a size nor a length, the width is that of the label in the window's font, in
    // twips, plus a margin of 100. Measuring with the same font keeps the test independent of the
    // machine's fonts.
    const int attendu = Twips::DePixels(QFontMetrics(fenetre.font()).horizontalAdvance("Lib SansLongueur")) + 100;
    EXPECT_EQ(Largeur(*t, "SansLongueur"), attendu);
    EXPECT_EQ(Largeur(*t, "Prix"), 0);
    EXPECT_EQ(Largeur(*t, "Cache"), 1000);  // not listed, not changed
    EXPECT_EQ(fenetre.result(), QDialog::Accepted);
}

TEST_F(Choix, StoresTheChosenColumnsForTheUser) {
    Prepare(table, {200, 0, 1500, 1000, 900, 0});
    Clic("Nom");
    // Clears earlier messages, so that the count of one below covers this click alone.
    Repondeur().Vide();
    Ecran::Clique(fenetre.Enregistrer);
    const QString cle = frmAfficheColonnes::CleReglage("DUPONT", "Articles");
    EXPECT_EQ(cle, "colonnes_DUPONT_Articles");
    // Only the ticked columns are written, at their grid sizes and separated by tabs, the form
    // that InitColonnesAvecRegistre reads back.
    EXPECT_EQ(Divers::LitParametre(cle), "Ref:1500\tPrix:900");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "Les colonnes sélectionnées et leurs largeurs ont été enregistrées par défaut.");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
    // Stored, but the fields change only with OK: Annuler leaves them.
    Ecran::Clique(fenetre.Quitter);
    EXPECT_EQ(Largeur(*table, "Nom"), 1000);
    EXPECT_EQ(fenetre.result(), QDialog::Rejected);

    // All unticked stores an empty value (the window opened again).
    fenetre.show();
    // The window was shown again without Initialisation and still has Nom unticked, so these two
    // clicks leave nothing chosen.
    Clic("Ref");
    Clic("Prix");
    Ecran::Clique(fenetre.Enregistrer);
    EXPECT_EQ(Divers::LitParametre(cle), "");
}

TEST_F(Choix, DefaultFilterWithColumnsRefusesTheStore) {
    // A value is stored beforehand so that an overwrite would show: the refusal must leave
    // "Nom:100" in place.
    const QString cle = Stocke("Nom:100");
    Prepare(table);
    fenetre.G_FiltreDefautAvecColonnes = true;
    Ecran::Clique(fenetre.Enregistrer);
    EXPECT_EQ(Divers::LitParametre(cle), "Nom:100");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "OPERATION IMPOSSIBLE:\r\nLe filtre par défaut de cette table contient déjà les colonnes affichées !");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}

TEST_F(Choix, FailedStoreIsNotReportedAsDone) {
    // The settings folder cannot be made: a file stands in its place.
    Disque::EcritTexte(dossier.Programme() + "\\Settings", "x");
    Prepare(table);
    Ecran::Clique(fenetre.Enregistrer);
    // A single message is expected, so the error comes instead of the confirmation and not in
    // addition to it.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Erreur");
}

// ---- Opened from the grid ----

TEST_F(Colonnes, HeaderRightPressOpensTheChooserAndAppliesIt) {
    table->ColonnesAdaptables = true;
    grille.G_InitColonnesDansFiltreDefaut = true;
    Lie(table);
    // The dragged width exists in the grid alone at this point. It must reach the chooser as entry
    // 4 of the current sizes and come back to the Prix field when the choice is validated.
    grille.FlexGrid->SetColWidth(4, 2222);  // dragged by the user
    bool vu = false;
    QObject contexte;
    // Registered before the call below because the chooser is modal: the call does not return
    // until the window closes, and the lambda works on it meanwhile.
    QuandModale<frmAfficheColonnes>(&contexte, [&](frmAfficheColonnes& fenetre) {
        auto* f = &fenetre;
        vu = true;
        EXPECT_TRUE(f->G_FiltreDefautAvecColonnes);
        EXPECT_EQ(f->G_ListeTaillesCourantes.value(4), 2222);
        f->TreeViewColonnes_NodeClick(f->Noeud("Nom"));
        Ecran::Clique(f->Valider);
    });
    grille.CallbackCOLONNES_AFFICHEES("COLONNES_AFFICHEES");
    // Without this check the test could pass with no window at all, since the expectations in the
    // lambda would simply not run.
    EXPECT_TRUE(vu);
    EXPECT_EQ(Largeur(*table, "Nom"), 0);
    EXPECT_EQ(Largeur(*table, "Prix"), 2222);
    // Validating updates the grid as well as the fields, with no new call to Initialisation from
    // the test.
    EXPECT_EQ(grille.FlexGrid->ColWidth(3), 0);
    EXPECT_EQ(grille.FlexGrid->ColWidth(4), 2222);
    EXPECT_EQ(grille.popup->NbItems(), 0);
}

TEST_F(Colonnes, ChooserNeedsAdaptableColumnsAndDataRows) {
    // If a window opens by mistake, its modal loop runs this timer, which records the failure and
    // closes the window. Otherwise the test would hang there.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a window opened";
            w->close();
        }
    });
    // The first call has rows but no adaptable columns. The second has the flag but no rows,
    // because Initialisation is called directly and AddLignes is not.
    Lie(table);
    grille.CallbackCOLONNES_AFFICHEES("");
    table->ColonnesAdaptables = true;
    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
    grille.CallbackCOLONNES_AFFICHEES("");
    // When no window has opened, the timer is still pending; it runs here and finds nothing,
    // instead of firing during a later test.
    QApplication::processEvents();
}

} // namespace
