// The delimited-text import: CSV lines read one row each with their quotes protected, the
// cells turned into the import text, the rights asked before the dialog opens.
#include "exchange/ImportGene.h"

#include "core/ClassUneAdresse.h"
#include "exchange/frmImportGene.h"
#include "grid/ControlTableur.h"
#include "tests/support/TableEssai.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each line of the file is a row, whatever its quotes: a quote left open takes nothing of
// the lines after it. Inside quotes ";" becomes ","; doubled quotes, then single ones,
// become two apostrophes once the cell is converted.
TEST(ImportGene, EachCsvLineIsARowWhateverItsQuotes) {
    const struct {
        const char* texte;
        QList<QStringList> lignes;
        const char* import;  // the cells of the rows through the conversion, joined by TAB and CR LF
    } cas[] = {
        {"a;\"b;c\";d", {{"a", "\"b,c\"", "d"}}, "a\tb,c\td"},
        {"Menuiserie \"Test\";\"Lyon;Sud\"", {{"Menuiserie \"Test\"", "\"Lyon,Sud\""}},
         "Menuiserie ''Test''\tLyon,Sud\t"},
        {"\"x \"\"y\"\"\";\"\"", {{"\"x ''y''\"", "''"}}, "x ''y''\t''\t"},
        {"a;\"ouverte;b\r\nc;d\r\n", {{"a", "\"ouverte,b"}, {"c", "d"}}, "a\t''ouverte,b\t\r\nc\td\t"},
        {"\"ligne\r\ncoupée\";2\n3;4", {{"\"ligne"}, {"coupée\",2"}, {"3", "4"}},
         "''ligne\t\t\r\ncoupée'',2\t\t\r\n3\t4\t"},
        {"un\r\n\r\ndeux\n", {{"un"}, {""}, {"deux"}}, "un\t\t\r\n\t\t\r\ndeux\t\t"},
        {"a\"b;c\"d;\"e\"f", {{"a\"b,c\"d", "\"e\"f"}}, "a''b,c''d\t''e''f\t"},
        {"", {}, ""},
    };
    for (const auto& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        const QList<QStringList> lignes = ImportGene::LitCsv(texte);
        EXPECT_EQ(lignes, c.lignes) << c.texte;
        const QString import = ImportGene::TexteImport(lignes, 0, {{0, "A", false}, {1, "B", false}, {2, "C", false}}, ',');
        EXPECT_EQ(import.section("\r\n", 1), QString::fromUtf8(c.import)) << c.texte;
    }
}

TEST(ImportGene, CellsAreConverted) {
    const struct {
        const char* cellule;
        bool numerique;
        const char* attendu;
    } cas[] = {
        {"1.5", true, "1,5"},
        {"1.5", false, "1.5"},
        {"1,234.56", true, "1234,56"},
        {"1.234,56", true, "1234,56"},
        {"2,5", true, "2,5"},
        {"x \"y\"", false, "x ''y''"},
        {"\"x \"\"y\"\"\"", false, "x ''y''"},
        {"\"\"", false, ""},
        {"b;c", false, "b;c"},
        {"deux\r\nlignes\tici", false, "deux lignes ici"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ImportGene::ConvertitCellule(QString::fromUtf8(c.cellule), c.numerique, ','),
                  QString::fromUtf8(c.attendu))
            << c.cellule;
}

TEST(ImportGene, TheImportTextNamesTheColumnsAndDropsNoValue) {
    const QList<QStringList> lignes{{"Nom", "Ville", "CP"}, {"Bérard", "Nantes", "44000"}, {"Seul"}};
    const QList<ImportGene::Colonne> colonnes{{2, "CP", false}, {0, "Nom", false}, {0, "Contact", false}};
    EXPECT_EQ(ImportGene::TexteImport(lignes, 1, colonnes, ','),
              "CP\tNom\tContact\r\n44000\tBérard\tBérard\r\n\tSeul\tSeul");
    EXPECT_EQ(ImportGene::LitTxt("a\tb\r\nc\r\n"), (QList<QStringList>{{"a", "b"}, {"c"}}));
    EXPECT_EQ(ImportGene::LettreColonne(0), "A");
    EXPECT_EQ(ImportGene::LettreColonne(25), "Z");
    EXPECT_EQ(ImportGene::LettreColonne(29), "AD");
}

} // namespace

namespace {

// A table the user may not modify is refused before the dialog opens.
TEST(ImportGene, ATableThatMayNotBeModifiedIsRefused) {
    ControlTableur grille;
    grille.G_Table = TableEssai("Clients", {"Nom"});
    grille.G_Table->Libelle = "Clients";
    grille.G_Table->Modification = true;
    grille.G_Table->ModeEcriture = false;
    Repondeur().Vide();
    ClassUneAdresse params;
    frmImportGene::Ouvre(grille, params);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur: Vous n'avez pas les droits de modification de la table: Clients !"});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Importation");
    EXPECT_TRUE(params.str_valeur.isEmpty());
}

} // namespace

namespace {

// The dialog on files of its edge cases: many columns, a single line with or without its
// header, titles selecting their attributes by exact name.
TEST(ImportGene, TheDialogShowsTheColumnsAndBuildsTheText) {
    DossierTemporaire dossier;
    auto table = TableEssai("Clients", {"Nom", "Ville", "CP"});
    for (const auto& a : *table->ListeAttribut) a->Visible = true;
    table->ListeAttribut.Item("CP")->TypeAttr = "NUMERIQUE";
    QStringList titres;
    for (int i = 0; i < 35; ++i) titres << QStringLiteral("T%1").arg(i);
    dossier.Ecrit("larges.txt", titres.join('\t').toLatin1());
    dossier.Ecrit("seule.csv", "Nom;ville;CP");
    Repondeur().Vide();
    ClassUneAdresse params;
    frmImportGene f;
    f.Initialisation(*table, params);
    f.AfficheColonnesFichier(dossier.Programme() + "\\larges.txt");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"ATTENTION: Ce fichier contient 35 colonnes.\r\n\r\n"
                                                "Seules les 30 premières colonnes seront prises en compte.."});
    EXPECT_FALSE(f.Attribut.at(29)->isHidden());
    EXPECT_EQ(f.LibTitreCol.at(29)->text(), "AD");

    f.FormatFichier->setCurrentIndex(1);
    f.AfficheColonnesFichier(dossier.Programme() + "\\seule.csv");
    EXPECT_TRUE(f.Attribut.at(3)->isHidden());
    EXPECT_EQ(f.Attribut.at(0)->currentText(), "Nom");
    EXPECT_EQ(f.Attribut.at(1)->currentText(), "Choisir...");
    EXPECT_EQ(f.Attribut.at(2)->currentText(), "CP");
    Repondeur().Vide();
    f.show();
    Ecran::Clique(f.Generer);
    EXPECT_EQ(Repondeur().Textes(), (QStringList{"Démarrer l'importation ?", "Le fichier ne contient pas de ligne à importer !!"}));
    EXPECT_TRUE(params.str_valeur.isEmpty());
    f.Virer1ereLigne->setCurrentIndex(1);
    Ecran::Clique(f.Generer);
    EXPECT_EQ(params.str_valeur, "Nom\tCP\r\nNom\tCP");
}

} // namespace
