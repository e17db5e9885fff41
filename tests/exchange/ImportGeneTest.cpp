// The delimited-text import: CSV records read as Python's csv module reads them, the cells
// turned into the import text, the rights asked before the dialog opens.
#include "exchange/ImportGene.h"

#include "core/ClassUneAdresse.h"
#include "core/Codec.h"
#include "exchange/frmImportGene.h"
#include "grid/ControlTableur.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/TableEssai.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Python's reader over the bytes: its records as JSON.
QList<QStringList> ParPython(const QByteArray& octets) {
    QProcess p;
    p.start("python3", {"-c", "import csv,io,json,sys\n"
                              "t=sys.stdin.buffer.read().decode('cp1252')\n"
                              "print(json.dumps(list(csv.reader(io.StringIO(t,newline=''),delimiter=';'))))"});
    p.write(octets);
    p.closeWriteChannel();
    if (!p.waitForFinished()) return {{"<python: no answer>"}};
    QList<QStringList> r;
    for (const auto& ligne : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList champs;
        for (const auto& c : ligne.toArray()) champs << c.toString();
        r << champs;
    }
    return r;
}

TEST(ImportGene, CsvRecordsAreThoseOfPythonsReader) {
    ASSERT_TRUE(LectureExterne::Present("python3"));
    QFile demo(QStringLiteral(QV_SOURCE_DIR "/demo/Echanges/clients.csv"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    const QByteArray cas[] = {
        demo.readAll(),
        "a;\"b;c\";d",
        "a;\"x \"\"y\"\"\";\"\"\r\n;;\r\n",
        "\"ligne\r\ncoupée\";2\n3;\"\"\"\"\r\n",
        "un\r\n\r\ndeux\n",
        "a\"b;c\"d;\"e\"f\r\n",
        "1,234.56;\"1.234,56\"",
        "",
    };
    for (const QByteArray& octets : cas)
        EXPECT_EQ(ImportGene::LitCsv(Codec::DepuisAnsi(octets)), ParPython(octets)) << octets.toStdString();
}

TEST(ImportGene, CellsAreConverted) {
    const struct {
        const char* cellule;
        bool numerique, csv;
        const char* attendu;
    } cas[] = {
        {"1.5", true, true, "1,5"},
        {"1.5", false, true, "1.5"},
        {"1,234.56", true, true, "1234,56"},
        {"1.234,56", true, false, "1234,56"},
        {"2,5", true, false, "2,5"},
        {"x \"y\"", false, true, "x ''y''"},
        {"\"x \"\"y\"\"\"", false, false, "x ''y''"},
        {"\"\"", false, false, ""},
        {"b;c", false, true, "b;c"},
        {"deux\r\nlignes\tici", false, true, "deux lignes ici"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(ImportGene::ConvertitCellule(QString::fromUtf8(c.cellule), c.numerique, c.csv, ','),
                  QString::fromUtf8(c.attendu))
            << c.cellule;
}

TEST(ImportGene, TheImportTextNamesTheColumnsAndDropsNoValue) {
    const QList<QStringList> lignes{{"Nom", "Ville", "CP"}, {"Bérard", "Nantes", "44000"}, {"Seul"}};
    const QList<ImportGene::Colonne> colonnes{{2, "CP", false}, {0, "Nom", false}, {0, "Contact", false}};
    EXPECT_EQ(ImportGene::TexteImport(lignes, 1, colonnes, true, ','),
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
