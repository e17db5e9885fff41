// The side buttons that fill the current row from another table: a row picked in a
// dictionary (fields, pictures, documents and pages carried over), rows ticked in the help
// chooser (one field joined into the cell), and the filter preset from the row.
#include "tests/grid/HoteTableurEssai.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "grid/ClicTableur.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// One column to create; the name also serves as its label.
struct Champ {
    const char* nom;
    const char* type;
};

// Builds a table with its key column first, then the given fields, all modifiable. The folder is
// the one under the program directory whose Photos and Documents subfolders hold the files of its
// rows.
std::shared_ptr<ClassTable> Table(const QString& nom, const QString& dossier, std::initializer_list<Champ> champs) {
    auto t = TableAvecCle(nom);
    // Differs from the name on purpose, so a test can tell which of the two reached the chooser.
    t->Libelle = "Table " + nom;
    t->dossier = dossier;
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    for (const Champ& c : champs) {
        auto a = AjouteColonne(*t, c.nom, c.type, 900);
        a->Libelle = c.nom;
        a->Modifiable = true;
    }
    return t;
}

// Runs the real grid against two small tables, with the chooser window replaced by a function that
// returns a prepared selection. What the callbacks do outside the cells is recorded in lists:
// openings of the chooser, filters in force at that moment, and requests to run the formulas.
class BoutonsDico : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        Disque::CreeDossier(dossier.Programme() + "\\DEFAUT");
        // The destination folders exist beforehand because copied pictures and documents land
        // there.
        for (const char* d : {"\\Devis\\Photos", "\\Devis\\Documents"}) Disque::CreeDossier(dossier.Programme() + d);
        // The table list is global, so it is set aside here and put back in TearDown; otherwise
        // these tables would leak into the other tests.
        tables = G_frmMain().G_ListeTables;
        G_frmMain().G_ListeTables = {};
        FenetresEssai() = EntreesTableurEssai();
        // Keeps the argument of each emission, so a test can check both how often the formulas
        // were requested and with which value.
        QObject::connect(&grille, &ControlTableur::PasseFormulesLigne, &grille,
                         [this](bool seuls) { formules << seuls; });
        FenetresEssai().TableFils = [this](const ArgsTableFils& a, ClassUneAdresse& sortie) {
            choix.append(a);
            // The filter has to be read here, while the chooser is open, because the callback puts
            // the old one back before it returns.
            filtres_pendant << G_frmMain().G_ListeTables.Item(a.nom_table)->FiltreInitial;
            // An empty selection plays the part of a cancelled window.
            sortie.Selection = selection;
        };
        Repondeur().Vide();

        dico = Table("Articles", "Catalogue",
                     {{"Code", "CHAINE"}, {"Nom", "CHAINE"}, {"Prix", "NUMERIQUE"}, {"Image", "PHOTO:100;100"},
                      {"Notice", "DOCUMENT:pdf"}, {"Page", "HTML"}, {"Famille", "CHAINE"}});
        // The mapping that starts from this field tells the chooser which row to open on.
        dico->NomAttrRecherche = "Code";
        // A filter and a flag of the dictionary's own, there to prove that both are restored after
        // a filtered opening.
        dico->FiltreInitial = "Famille=Outils";
        dico->FiltreDejaInitialise = true;
        lignes = Table("Lignes", "Devis",
                       {{"Ref", "CHAINE"}, {"Designation", "CHAINE"}, {"PrixU", "NUMERIQUE"}, {"Photo", "PHOTO:100;100"},
                        {"Fiche", "DOCUMENT:PDF"}, {"Page", "HTML"}, {"Enfants", "TABLE:Sous"}, {"Genre", "CHAINE"},
                        {"Id", "NUMERIQUE"}});
        // With no label, the question about replaced documents has to fall back on the help text;
        // Photo later gets a label to show the ordinary case.
        lignes->ListeAttribut.Item("Fiche")->Libelle.clear();
        lignes->ListeAttribut.Item("Fiche")->AideEnLigne = "Fiche technique";
        G_frmMain().G_ListeTables.Add(dico, "Articles");
        G_frmMain().G_ListeTables.Add(lignes, "Lignes");
    }
    void TearDown() override {
        G_frmMain().G_ListeTables = tables;
        // The chooser function captures this fixture, so it must not outlive it.
        FenetresEssai() = EntreesTableurEssai();
    }
    // Two rows; the second is current.
    void Lie() {
        grille.Initialisation(BdEssai(), lignes, "", false, false, "NORMAL", nullptr, "", -1);
        // The leading tab leaves the key empty. The fields then follow the order of Lignes, up to
        // Enfants ("|0000050"), Genre and Id, which is 11 for the first row and 12 for the second.
        grille.AddLignes("\tR-1\tVis\t1\t\t\t\t|0000050\tQuinc\t11\r\n\tR-2\tClou\t2\t\t\t\t|0000051\tQuinc\t12", false,
                         false, true, true);
        G().SetRow(2);
        // Loading may already have raised the flag and run formulas. Both are reset last so that a
        // test sees just the effect of its own callback.
        grille.G_DonneesModifies = false;
        formules.clear();
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    // Looks the column up by name, so a field added to Lignes does not shift the tests.
    int Col(const char* nom) { return lignes->ListeAttribut.Item(nom)->indice; }
    QString Cel(const char* nom, int r = 2) { return G().TextMatrix(r, Col(nom)); }
    // The dictionary row chosen in the window: key, Code, Nom, Prix, Image, Notice, Page, Famille.
    static QString Article(const QString& image = "0000007", const QString& notice = "0000008") {
        // The values stand in the order of the Articles columns, after the key. Image, Notice and
        // Page hold instance numbers, which name the files: 0000007 is P0000007.jpg under Photos,
        // 0000008 is D0000008.pdf under Documents.
        return "0000001\tMAR\tMarteau\t12,5\t" + image + "\t" + notice + "\t0000009\tOutils";
    }
    QString Fichier(const QString& relatif) const { return dossier.Local() + "/" + relatif; }
    void Pose(const QString& relatif, const QByteArray& octets) { dossier.Ecrit(relatif, octets); }
    // A missing file reads as empty, so comparing with the expected content also proves that the
    // file exists.
    QByteArray Lit(const QString& relatif) const {
        QFile f(Fichier(relatif));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declared first, hence destroyed last: the folder is still there while the grid and the
    // tables are torn down.
    DossierTemporaire dossier;
    Collection<std::shared_ptr<ClassTable>> tables;
    std::shared_ptr<ClassTable> dico;
    std::shared_ptr<ClassTable> lignes;
    ControlTableur grille;
    QString selection;
    QList<ArgsTableFils> choix;
    QStringList filtres_pendant;
    QList<bool> formules;
};

// Both readers return nothing for a malformed descriptor, which is what lets the callbacks ignore
// it without a message. The prefix must match whole and in upper case.
TEST(DescripteursBoutons, DictionaryAndHelpDescriptors) {
    EXPECT_FALSE(ClicTableur::LitDescDico(""));
    EXPECT_FALSE(ClicTableur::LitDescDico("dico_tableur:Articles:a>b"));
    EXPECT_FALSE(ClicTableur::LitDescDico("DICO_TABLEURS:Articles:a>b"));
    EXPECT_FALSE(ClicTableur::LitDescDico("DICO_TABLEUR:Articles"));
    // An empty mapping field is valid, unlike the missing one above: the chooser will open but no
    // field is copied.
    const auto vide = ClicTableur::LitDescDico("DICO_TABLEUR:Articles:");
    ASSERT_TRUE(vide);
    EXPECT_TRUE(vide->mappings.isEmpty());
    const auto d = ClicTableur::LitDescDico("DICO_TABLEUR:Articles:Code>Ref;Nom>Designation:Famille=Genre:x");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->table, "Articles");
    EXPECT_EQ(d->mappings, (QStringList{"Code>Ref", "Nom>Designation"}));
    // The filter ends at the next colon, so the trailing "x" is ignored.
    EXPECT_EQ(d->filtre, "Famille=Genre");

    EXPECT_FALSE(ClicTableur::LitDescAideCadi("AIDE_CADI:Articles"));
    EXPECT_FALSE(ClicTableur::LitDescAideCadi("aide_cadi:Articles:Nom"));
    // A missing separator means a space, but one that is present and empty means none; the next
    // line differs by just the final colon.
    EXPECT_EQ(ClicTableur::LitDescAideCadi("AIDE_CADI:Articles:Nom")->separateur, " ");
    EXPECT_EQ(ClicTableur::LitDescAideCadi("AIDE_CADI:Articles:Nom:")->separateur, "");
    const auto a = ClicTableur::LitDescAideCadi("AIDE_CADI:Articles:Nom: - :Famille=Genre");
    EXPECT_EQ(a->separateur, " - ");
    EXPECT_EQ(a->filtre, "Famille=Genre");

    const auto genre = ClicTableur::GenreDestinationDico;
    using G = ClicTableur::GenreDestination;
    EXPECT_EQ(genre("photo:1;1"), G::Photo);
    EXPECT_EQ(genre("DOCUMENT:doc"), G::Document);
    EXPECT_EQ(genre("HTML"), G::Html);
    // HTML has to match whole, while PHOTO, DOCUMENT, TABLE and INFOS are recognised at the start
    // of the type, in either case. An unknown type such as "TABLO:Sous" is copied as plain text.
    EXPECT_EQ(genre("HTML:VAL"), G::Simple);
    EXPECT_EQ(genre("TABLO:Sous"), G::Simple);
    EXPECT_EQ(genre("TABLE:Sous"), G::Enfants);
    EXPECT_EQ(genre("infos:Clients"), G::Enfants);
    // In lower case, so that "PDF" in one table and "pdf" in the other name the same file suffix.
    EXPECT_EQ(ClicTableur::ExtensionDocument("DOCUMENT:PDF"), "pdf");
}

TEST(DescripteursBoutons, TickedValuesJoined) {
    struct Cas {
        const char* selection;
        const char* separateur;
        const char* attendu;
    };
    // Rows are separated by a line break and fields by tabs; column 1 is joined. Empty values are
    // skipped together with their separator: with ";" the three values "", "b" and "" give "b",
    // not ";b;".
    const Cas cas[] = {
        {"1\ta\t1\r\n2\tb\t1", " ", "a b"},   {"1\ta\t1\r\n2\tb\t1", "", "ab"},
        {"1\ta\t1\r\n2\tb\t1", " / ", "a / b"}, {"1\t\t1\r\n2\tb\t1\r\n3\t\t1", ";", "b"},
        {"1\t\t1", ";", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(*ClicTableur::JointValeursCadi(c.selection, 1, c.separateur), c.attendu);
    // A row too short for the column gives no result at all, which the caller can tell from the
    // empty text that ticked but empty values produce.
    EXPECT_FALSE(ClicTableur::JointValeursCadi("1\ta", 3, " "));
}

TEST_F(BoutonsDico, FilterItemsTakeTheCurrentRowsValues) {
    Lie();
    // Items are separated by "&", and the right-hand side names a column of the current row, row
    // 2: Genre becomes Quinc and PrixU becomes 2. "Vrac" names no column and is kept as written;
    // "sans egal" has no equals sign and is dropped.
    EXPECT_EQ(grille.RemplaceAttrParValeurs("Famille=Genre;Vrac&sans egal&Prix=PrixU"), "Famille=Quinc;Vrac&Prix=2");
    // An item with two equals signs is dropped too.
    EXPECT_EQ(grille.RemplaceAttrParValeurs("a=b=c&Famille=Genre"), "Famille=Quinc");
    EXPECT_EQ(grille.RemplaceAttrParValeurs(""), "");
}

TEST_F(BoutonsDico, PickCopiesPlainFieldsAndOpensOnTheSearchedRow) {
    Lie();
    selection = Article();
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Code>Ref;Nom>Designation;Prix>PrixU:Famille=Genre");
    ASSERT_EQ(choix.size(), 1);
    EXPECT_EQ(choix[0].mode_fonctionnement, "SUPER_DICO");
    EXPECT_EQ(choix[0].lib_table, "Table Articles");
    EXPECT_EQ(choix[0].nom_table, "Articles");
    // Code is the search field of Articles and is mapped to Ref, whose value in row 2 is R-2.
    EXPECT_EQ(choix[0].valeur_recherche, "R-2") << "the search field's mapping gives the row's value";
    // The dictionary is opened for reading although the table itself allows writing.
    EXPECT_FALSE(choix[0].ModeEcriture);
    // Genre was replaced by the row's value before the chooser opened.
    EXPECT_EQ(filtres_pendant, QStringList{"Famille=Quinc"});
    EXPECT_EQ(dico->FiltreInitial, "Famille=Outils") << "the dictionary's own filter is back";
    EXPECT_TRUE(dico->FiltreDejaInitialise) << "and its filters as they stood, not drawn again";

    EXPECT_EQ(Cel("Ref"), "MAR");
    EXPECT_EQ(Cel("Designation"), "Marteau");
    EXPECT_EQ(Cel("PrixU"), "12,5");
    // The other row keeps its value, as the copy goes to the current row alone.
    EXPECT_EQ(Cel("Ref", 1), "R-1");
    EXPECT_TRUE(grille.G_DonneesModifies);
    EXPECT_EQ(formules, QList<bool>{false});
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(BoutonsDico, NothingChosenOrEmptyMappingOnlyRecomputes) {
    Lie();
    // The selection is still empty here, so this is a cancelled window: nothing is written, yet
    // the formulas run once.
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Nom>Designation");
    EXPECT_EQ(Cel("Designation"), "Clou");
    EXPECT_FALSE(grille.G_DonneesModifies);
    EXPECT_EQ(formules.size(), 1);
    EXPECT_EQ(dico->FiltreInitial, "Famille=Outils");
    EXPECT_TRUE(dico->FiltreDejaInitialise) << "no filter field: the table is left alone";

    selection = Article();
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:");
    EXPECT_EQ(choix.size(), 2);
    // A pick marks the data as modified even when no mapping copied a value.
    EXPECT_TRUE(grille.G_DonneesModifies);
    EXPECT_EQ(formules.size(), 2);
}

TEST_F(BoutonsDico, DescriptorsThatDoNothing) {
    Lie();
    // The last one is a well-formed descriptor, but of the other button.
    for (const char* d : {"", "DICO_TABLEUR:Articles", "dico_tableur:Articles:Nom>Designation",
                          "DICO_TABLEURX:Articles:Nom>Designation", "AIDE_CADI:Articles:Nom"})
        grille.CallbackBoutonDico(*lignes, d);
    // Row 0 is the header, so there is no row to fill and the chooser must not open.
    G().SetRow(0);
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Nom>Designation");
    EXPECT_TRUE(choix.isEmpty());
    // Unlike a cancelled window, a call that is refused at the start does not even run the
    // formulas.
    EXPECT_TRUE(formules.isEmpty());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(BoutonsDico, ErrorsNameTheMappingBeingApplied) {
    struct Cas {
        const char* desc;
        const char* message;
    };
    // The text in brackets is the mapping being resolved when the error came. It is empty when the
    // table is unknown, and also when the source field is missing. A trailing semicolon produces
    // an empty mapping, shown as ">", and "Code" without a destination shows as "Code>".
    const Cas cas[] = {
        {"DICO_TABLEUR:Inconnue:Nom>Designation", "Erreur callback Bouton ()"},
        {"DICO_TABLEUR:Articles:Nom>Designation;Code>Absente", "Erreur callback Bouton (Code>Absente)"},
        {"DICO_TABLEUR:Articles:Nom>Designation;", "Erreur callback Bouton (>)"},
        {"DICO_TABLEUR:Articles:Nom>Designation;Code", "Erreur callback Bouton (Code>)"},
        {"DICO_TABLEUR:Articles:Absente>Designation", "Erreur callback Bouton ()"},
    };
    selection = Article();
    for (const Cas& c : cas) {
        // Reloads the rows, so one case cannot hide what another left behind.
        Lie();
        Repondeur().Vide();
        formules.clear();
        grille.CallbackBoutonDico(*lignes, c.desc);
        ASSERT_EQ(Repondeur().Textes(), QStringList{c.message}) << c.desc;
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_TRUE(formules.isEmpty()) << c.desc;
    }
    // The unknown table and the bad destinations stop the callback before the window opens; just
    // the last case, with its missing source field, gets that far.
    EXPECT_EQ(choix.size(), 1) << "only the unknown source is found after the chooser";
    EXPECT_EQ(Cel("Designation"), "Clou");
}

TEST_F(BoutonsDico, PicturesAndDocumentsAreCopiedUnderTheRowsOwnNumbers) {
    Lie();
    // The thumbnail has the same number followed by T, and it has to be carried over with its
    // picture.
    Pose("Catalogue/Photos/P0000007.jpg", "jpg");
    Pose("Catalogue/Photos/P0000007T.jpg", "vignette");
    Pose("Catalogue/Documents/D0000008.pdf", "notice");
    Pose("Devis/Photos/P0000444.gif", "gif du devis");
    // The photo cell already has a number, whereas Fiche is empty: the two cells take the two
    // different paths.
    G().SetTextMatrix(2, Col("Photo"), "0000444");
    selection = Article();
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Image>Photo;Notice>Fiche");
    EXPECT_EQ(Cel("Photo"), "0000444") << "the row keeps its own number";
    EXPECT_EQ(Lit("Devis/Photos/P0000444.jpg"), "jpg");
    EXPECT_EQ(Lit("Devis/Photos/P0000444T.jpg"), "vignette");
    EXPECT_EQ(Lit("Devis/Photos/P0000444.gif"), "gif du devis") << "a suffix the dictionary lacks stays";
    const QString fiche = Cel("Fiche");
    // Checked before use, because the number becomes part of the path read on the next line.
    ASSERT_TRUE(ClicTableur::EstNoInstance(fiche)) << fiche.toStdString();
    EXPECT_EQ(Lit("Devis/Documents/D" + fiche + ".pdf"), "notice");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << "an empty document cell asks nothing";

    // An empty chosen value still gives the empty cell its number, and copies nothing.
    G().SetRow(1);
    selection = Article("", "");
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Image>Photo");
    EXPECT_TRUE(ClicTableur::EstNoInstance(Cel("Photo", 1)));
    // A new number must differ from those already given, or two cells would point to the same
    // file.
    EXPECT_NE(Cel("Photo", 1), fiche);
}

TEST_F(BoutonsDico, ReplacedDocumentsAreAskedForAndKeptWhenNothingReplacesThem) {
    Lie();
    // Turns the photo column into a second document column, so that the question has two names to
    // list and one of them has no replacement.
    lignes->ListeAttribut.Item("Photo")->TypeAttr = "DOCUMENT:pdf";
    lignes->ListeAttribut.Item("Photo")->Libelle = "Plan";
    G().SetTextMatrix(2, Col("Fiche"), "0000500");
    G().SetTextMatrix(2, Col("Photo"), "0000501");
    Pose("Devis/Documents/D0000500.pdf", "ancienne fiche");
    Pose("Devis/Documents/D0000501.pdf", "ancien plan");
    Pose("Catalogue/Documents/D0000008.pdf", "notice");
    selection = Article();
    // The question names the documents in the order of these mappings. Image holds 0000007, for
    // which Catalogue has no document file.
    const char* desc = "DICO_TABLEUR:Articles:Notice>Fiche;Image>Photo;Nom>Designation";
    const QString question = QString::fromUtf8("Le(s) document(s) (Fiche technique, Plan) va être remplacé(s)! Continuer ?");

    Repondeur().Repondra(Plateforme::Reponse::Non);
    grille.CallbackBoutonDico(*lignes, desc);
    ASSERT_EQ(Repondeur().Textes(), QStringList{question});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "ATTENTION");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OuiNon);
    // The question comes before the chooser, so a refusal opens nothing and leaves the row as it
    // was.
    EXPECT_TRUE(choix.isEmpty());
    EXPECT_TRUE(formules.isEmpty());
    EXPECT_EQ(Cel("Designation"), "Clou");

    // Yes, then a cancelled chooser: both documents are still there.
    selection.clear();
    // Agreeing must not delete the old files straight away: the window can still be cancelled.
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    grille.CallbackBoutonDico(*lignes, desc);
    EXPECT_EQ(Lit("Devis/Documents/D0000500.pdf"), "ancienne fiche");
    EXPECT_EQ(Lit("Devis/Documents/D0000501.pdf"), "ancien plan");

    // Yes and a row: the fiche is replaced by the notice; the plan, which the row has no
    // document for, is kept rather than deleted.
    selection = Article();
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    grille.CallbackBoutonDico(*lignes, desc);
    // The cell keeps its number and the file behind it changes content.
    EXPECT_EQ(Cel("Fiche"), "0000500");
    EXPECT_EQ(Lit("Devis/Documents/D0000500.pdf"), "notice");
    EXPECT_EQ(Lit("Devis/Documents/D0000501.pdf"), "ancien plan");
    // The document without a replacement does not stop the mappings that follow it.
    EXPECT_EQ(Cel("Designation"), "Marteau");
}

TEST_F(BoutonsDico, PagesAreCarriedOnlyToRowsWithoutOneAndChildrenStayTheRowsOwn) {
    Lie();
    Pose("Catalogue/Documents/D0000009.htm", "<html>page du catalogue</html>");
    Pose("Devis/Documents/D0000600.htm", "<html>page du devis</html>");
    selection = Article();
    // Taken before the call, as the mapping from Code tries to write into this cell.
    const QString enfants = Cel("Enfants");
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Page>Page;Code>Enfants");
    const QString page = Cel("Page");
    // The page gets a number of its own in Devis rather than the dictionary's 0000009.
    ASSERT_TRUE(ClicTableur::EstNoInstance(page));
    EXPECT_TRUE(Lit("Devis/Documents/D" + page + ".htm").contains("page du catalogue"));
    EXPECT_EQ(Cel("Enfants"), enfants) << "two rows never share their children";

    G().SetRow(1);
    // This row already has a page, so the pick leaves its content alone, whereas a document would
    // be replaced after a question.
    G().SetTextMatrix(1, Col("Page"), "0000600");
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Page>Page");
    EXPECT_TRUE(Lit("Devis/Documents/D0000600.htm").contains("page du devis"));
}

TEST_F(BoutonsDico, NoCellValueNamesAnotherFolder) {
    Lie();
    Pose("Catalogue/Photos/P0000007.jpg", "jpg");
    // Neither this cell nor the chosen value below is an instance number. Both are refused as part
    // of a file name, so the cell stays as it is and no file is copied.
    G().SetTextMatrix(2, Col("Photo"), "..\\..\\x");
    selection = Article("..\\Photos\\P0000007");
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Image>Photo");
    EXPECT_EQ(Cel("Photo"), "..\\..\\x");
    EXPECT_FALSE(QFile::exists(Fichier("x.jpg")));
    EXPECT_FALSE(QFile::exists(Fichier("Devis/Photos/P0000007.jpg")));
}

TEST_F(BoutonsDico, APickInAMySqlTableListsTheRow) {
    lignes->TableDansBaseMySql = true;
    Lie();
    selection = Article();
    grille.CallbackBoutonDico(*lignes, "DICO_TABLEUR:Articles:Nom>Designation");
    // The id comes from the Id column of the current row, not from its position or from the
    // dictionary row.
    EXPECT_EQ(grille.G_ListeIdLigneMaj, QStringList{"12"});
}

TEST_F(BoutonsDico, HelpChooserJoinsTheTickedValuesIntoTheCell) {
    Lie();
    // The current column is the destination: the descriptor names just the field to read in the
    // dictionary.
    G().SetCol(Col("Designation"));
    // The second row is ticked but its Nom is empty, so it must leave no trace, not even a
    // separator, between the other two.
    selection = "0000001\tMAR\tMarteau\r\n0000002\tPIN\t\r\n0000003\tTEN\tTenaille";
    grille.CallbackBoutonAideCadi(*lignes, "AIDE_CADI:Articles:Nom:, :Famille=Genre");
    ASSERT_EQ(choix.size(), 1);
    EXPECT_EQ(choix[0].mode_fonctionnement, "CADI");
    EXPECT_EQ(choix[0].nom_table, "Articles");
    // This chooser has no mappings to derive a search value from.
    EXPECT_TRUE(choix[0].valeur_recherche.isEmpty());
    EXPECT_EQ(filtres_pendant, QStringList{"Famille=Quinc"});
    EXPECT_EQ(dico->FiltreInitial, "Famille=Outils");
    EXPECT_EQ(Cel("Designation"), "Marteau, Tenaille") << "the old text is replaced";
    EXPECT_TRUE(grille.G_DonneesModifies);
    EXPECT_EQ(formules, QList<bool>{false});

    // Cancelled: the cell and the flag stay, the formulas still run.
    grille.G_DonneesModifies = false;
    selection.clear();
    grille.CallbackBoutonAideCadi(*lignes, "AIDE_CADI:Articles:Nom");
    EXPECT_EQ(Cel("Designation"), "Marteau, Tenaille");
    EXPECT_FALSE(grille.G_DonneesModifies);
    EXPECT_EQ(formules.size(), 2);
}

TEST_F(BoutonsDico, HelpChooserErrors) {
    Lie();
    G().SetCol(Col("Designation"));
    // A descriptor without a field is ignored in silence; an unknown field is an error and is
    // reported.
    grille.CallbackBoutonAideCadi(*lignes, "AIDE_CADI:Articles");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    grille.CallbackBoutonAideCadi(*lignes, "AIDE_CADI:Articles:Absent");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur callback CallbackBoutonAideCadi"});
    EXPECT_TRUE(choix.isEmpty()) << "the field is looked up before the chooser opens";

    Repondeur().Vide();
    // The returned row has the key alone, so there is no Nom to read. The error comes after the
    // window closed, when the filter had already been changed to the row's value.
    selection = "0000001";
    grille.CallbackBoutonAideCadi(*lignes, "AIDE_CADI:Articles:Nom:x:Famille=Genre");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur callback CallbackBoutonAideCadi"});
    EXPECT_EQ(dico->FiltreInitial, "Famille=Outils") << "the filter is back even after an error";
    // An error skips the formulas, whereas a cancelled window still runs them.
    EXPECT_TRUE(formules.isEmpty());
}

} // namespace
