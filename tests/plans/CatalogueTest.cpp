// The drawing-type catalogue read from the two tables the parameter file names.
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "plans/ClassCartographie.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Full header with the columns both tables share. Tests derive variants from it, by appending a
// column or renaming one, to see how the reader reacts.
const QString Entete = QStringLiteral(
    "EnTeTe:ClE_InTeRnE\tNom\tModeSaisie\tAvecHauteur\tUnite\tForme\tCouche\tCoulContour\tStyleContour\tCoulRempl"
    "\tModeRempl\tEpaisseur\tUnitEpais");

// Registers two tables in the global table list, backed by files in a temporary folder, and points
// the catalogue at them by name. A test writes the files with Table() and then calls
// Initialisation().
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        Repondeur().Vide();
        // The tables' file names are relative ("Donnees\\..."), so the application path decides
        // which folder they are read from.
        e.G_AppPath = dossier.Programme();
        for (const QString& nom : {QStringLiteral("Types"), QStringLiteral("TypesMEP")}) {
            auto t = std::make_shared<ClassTable>();
            t->NomTable = nom;
            t->NomFichier = "Donnees\\" + nom;
            tables << t;
            e.G_ListeTables.Add(t, nom);
        }
        cat.NomTable_TypesDessins = "Types";
        cat.NomTable_TypesDessinsMEP = "TypesMEP";
    }
    void TearDown() override {
        // The list is global state: entries left here would still be present when the next test
        // adds the same names.
        for (const auto& t : tables) e.G_ListeTables.Remove(t->NomTable);
        e.G_AppPath = chemin;
    }
    // Can be called again for the same name within a test, to replace the contents before another
    // reading.
    void Table(const QString& nom, const QString& texte) { dossier.Ecrit("Donnees/" + nom, Codec::VersAnsi(texte)); }
    // The default suite fills the eleven columns that follow Nom in Entete. The row begins with
    // its line break, so rows can be chained directly after a header that has none.
    static QString Ligne(const QString& nom, const QString& suite = "Surfaces\tOUI\tm2\tRond\t1\t0\tPlein\t0\tPlein\t1\tm") {
        return "\r\n0000001\t" + nom + '\t' + suite;
    }
    QStringList Noms() const {
        QStringList n;
        for (qsizetype i = 0; i < cat.TypesDessins.Count(); ++i) n << cat.TypesDessins.at(i)->Nom;
        return n;
    }
    EtatApplication& e = G_frmMain();
    // Must stay declared after e: members are initialised in order, and this copy has to be taken
    // before SetUp changes the path.
    const QString chemin = e.G_AppPath;
    DossierTemporaire dossier;
    QList<std::shared_ptr<ClassTable>> tables;
    ClassCartographie cat;
};

// A row marked OUI opens a chapter bearing its own name, and the following rows belong to it until
// the next mark. A comes before any mark and has no chapter. F has none either, although the first
// table ended in chapter D, because the chapter starts afresh with each table.
TEST_F(Catalogue, ChaptersRunOverTheRowsOfEachTable) {
    const QString entete = Entete + "\tDebutChapitre";
    // Ends with a tab, so DebutChapitre is empty as it stands and s + "OUI" fills it.
    const QString s = "Lignes\tNON\tm\tCarre\t1\t0\tPlein\t0\tPlein\t1\tm\t";
    Table("Types", entete + Ligne("A", s) + Ligne("B", s + "OUI") + Ligne("C", s) + Ligne("D", s + "OUI") +
                       Ligne("E", s));
    Table("TypesMEP", entete + Ligne("F", s) + Ligne("G", s + "OUI"));
    ASSERT_TRUE(cat.Initialisation());
    QStringList chapitres, titres;
    for (qsizetype i = 0; i < cat.TypesDessins.Count(); ++i) {
        const ClassTypeDessin& t = *cat.TypesDessins.at(i);
        chapitres << t.chapitre;
        if (t.TitreChapitre) titres << t.Nom;
    }
    EXPECT_EQ(chapitres, QStringList({"", "B", "B", "D", "D", "", "G"}));
    EXPECT_EQ(titres, QStringList({"B", "D", "G"}));
    // The lookup ignores case, and the types of the second table carry "MEP" as their library.
    EXPECT_EQ(cat.Type("f")->Bibliotheque, "MEP");
    // Read again, the same catalogue.
    ASSERT_TRUE(cat.Initialisation());
    // The second reading replaces the first: had it added to it, the names would appear twice or
    // be reported as duplicates.
    EXPECT_EQ(Noms(), QStringList({"A", "B", "C", "D", "E", "F", "G"}));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// Halves round to the even neighbour: the layer 2,5 gives 2 and 3,5 gives 4. A colour may be
// written in hexadecimal with &H or in decimal, and text that is no number, "bleu" or "x", gives
// 0. Columns absent from the header get a default: "-" for AvecLargeur and AvecPente, an empty
// text for MatDefaut.
TEST_F(Catalogue, CellsBecomeTheTypesFields) {
    Table("Types", Entete + Ligne("Mur", "Lignes\tOUI\tm\tTriangle\t2,5\t&H0066FF\tTransparent\tbleu\tLignes_horizontales\t0,5\tm") +
                       Ligne("Cloison", "Lignes\tNON\tm\tRond\t3,5\t255\tPlein\t0\tPlein\tx\tm"));
    ASSERT_TRUE(cat.Initialisation());
    const TypeDessin mur = cat.Type("MUR");
    ASSERT_TRUE(mur);
    EXPECT_EQ(mur->Couche, 2);
    EXPECT_EQ(mur->CoulContour, 0x0066FF);
    EXPECT_EQ(mur->CoulRempl, 0);
    EXPECT_EQ(mur->Epaisseur, 0.5);
    EXPECT_EQ(mur->AvecLargeur, "-");
    EXPECT_EQ(mur->AvecPente, "-");
    EXPECT_EQ(mur->MatDefaut, "");
    EXPECT_EQ(mur->chapitre, "");
    EXPECT_EQ(mur->ModeRempl, "Lignes_horizontales");
    EXPECT_EQ(cat.Type("Cloison")->Couche, 4);
    EXPECT_EQ(cat.Type("Cloison")->Epaisseur, 0);
}

// A layer or a colour no 32-bit value holds reads as 0, as a cell that is not a number does.
// A number past 32 bits reads as 0, and the user is told which cells they were.
TEST_F(Catalogue, NumbersPastAnIntegerReadAsZeroAndAreTold) {
    // The first three cells must stay the rejected ones, since the expected message below is built
    // from indexes 0 to 2. 2147483647 is the largest value kept.
    const struct {
        const char* cellule;
        long couche;
    } cas[] = {{"1e30", 0}, {"-1e30", 0}, {"2147483648", 0}, {"2147483647", 2147483647}, {"-2147483647", -2147483647},
               {"1e9", 1000000000}, {"7", 7}};
    // arg() replaces all occurrences of %1 at once, so each case's cell goes into Couche,
    // CoulContour and CoulRempl alike.
    QString texte = Entete;
    for (int i = 0; i < int(std::size(cas)); ++i)
        texte += Ligne(QString("T%1").arg(i), QString("Surfaces\tOUI\tm2\tRond\t%1\t%1\tPlein\t%1\tPlein\t1\tm").arg(cas[i].cellule));
    Table("Types", texte);
    Table("TypesMEP", Entete);
    ASSERT_TRUE(cat.Initialisation());
    for (int i = 0; i < int(std::size(cas)); ++i) {
        SCOPED_TRACE(cas[i].cellule);
        const TypeDessin t = cat.Type(QString("T%1").arg(i));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Couche, cas[i].couche);
        EXPECT_EQ(t->CoulContour, cas[i].couche);
        EXPECT_EQ(t->CoulRempl, cas[i].couche);
    }
    // A single message covers the table: a heading, then one line per rejected cell, row by row
    // and in column order. Three rows with three cells each make nine lines, just under the limit
    // of ten.
    QString attendu = QString::fromUtf8("Types dessins Donnees\\Types : nombre trop grand (plus de 2147483647), lu comme 0 :");
    for (int i = 0; i < 3; ++i)
        for (const char* colonne : {"Couche", "CoulContour", "CoulRempl"})
            attendu += QString::fromUtf8("\r\ntype « T%1 », colonne %2 : %3").arg(i).arg(colonne, cas[i].cellule);
    EXPECT_EQ(Repondeur().Textes(), QStringList{attendu});

    // A long list shows its first ten cells.
    Repondeur().Vide();
    texte = Entete;
    // Five rows with three cells too large make 15 faults. The message then has 12 lines: the
    // heading, ten cells and a last line counting the 5 left out.
    for (int i = 0; i < 5; ++i) texte += Ligne(QString("G%1").arg(i), "Surfaces\tOUI\tm2\tRond\t1e10\t1e10\tPlein\t1e10\tPlein\t1\tm");
    Table("Types", texte);
    ASSERT_TRUE(cat.Initialisation());
    ASSERT_EQ(Repondeur().appels.size(), 1);
    const QStringList lignes = Repondeur().Dernier().demande.texte.split("\r\n");
    EXPECT_EQ(lignes.size(), 12);
    EXPECT_EQ(lignes.last(), QString::fromUtf8("… et 5 autre(s)"));
}

// A missing column discards its whole table but not the other one, and a duplicate discards only
// its own row. In the third case "a" clashes with the "A" of the first table, and C is still read
// after it.
TEST_F(Catalogue, FaultsOfATableAreReported) {
    struct Cas {
        QString types;
        QString mep;
        QStringList noms;
        QStringList messages;
    };
    // The replacement is case-sensitive, so "\tUnite" matches the Unite column and leaves
    // "\tUnitEpais" as it is.
    const QString sans_unite = QString(Entete).replace("\tUnite", "\tUnit");
    // Column names are matched with their case: "nom" does not stand for "Nom", and the table
    // counts as lacking a column.
    const QString minuscule = QString(Entete).replace("\tNom", "\tnom");
    const QList<Cas> cas = {
        {sans_unite + Ligne("A"), Entete + Ligne("B"), {"B"},
         {"Erreur chargement types dessins Donnees\\Types: colonne absente !"}},
        {minuscule + Ligne("A"), Entete, {}, {"Erreur chargement types dessins Donnees\\Types: colonne absente !"}},
        {Entete + Ligne("A"), Entete + Ligne("a") + Ligne("C"), {"A", "C"},
         {"Erreur lors du chargement des types de dessin (a)\r\nCause probable: duplication de clé"}},
        {Entete, QString(), {}, {}},
    };
    for (const Cas& c : cas) {
        // Clears the messages of the previous case, so that each comparison sees only its own.
        Repondeur().Vide();
        Table("Types", c.types);
        Table("TypesMEP", c.mep);
        cat.Initialisation();
        EXPECT_EQ(Noms(), c.noms);
        EXPECT_EQ(Repondeur().Textes(), c.messages);
    }
    // A short row stops the reading, and the other table is not read.
    Table("Types", Entete + Ligne("A") + "\r\n0000002\tB\tLignes");
    Table("TypesMEP", Entete + Ligne("C"));
    EXPECT_FALSE(cat.Initialisation());
    // A was read before the short row and stays in the catalogue, even though Initialisation
    // returned false.
    EXPECT_EQ(Noms(), QStringList({"A"}));
}

} // namespace
