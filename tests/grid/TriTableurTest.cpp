// Sorting: the comparisons by column type, the header clicks that reverse and break ties
// with the column sorted before, and the initial sort after loading.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "grid/ControlTableur.h"
#include "grid/TriTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using TriTableur::Comparateur;

namespace {

// Both keys are built with the comparator chosen from the type, because a key made for one
// comparator means nothing to another. departage is written only when the caller passes a pointer,
// so a caller that wants the order alone can leave it out.
int Ordre(const QString& type, const QString& a, const QString& b, bool* departage = nullptr) {
    const Comparateur c = TriTableur::ComparateurDuType(type);
    const TriTableur::Issue i = TriTableur::Compare(c, TriTableur::CleDe(c, a), TriTableur::CleDe(c, b));
    if (departage) *departage = i.departage;
    return i.ordre;
}

// ordre and departage are checked apart because an order of 0 does not imply a tie-break: "1/2"
// against "3/4" as DATE expects 0 with departage false, while "7" against "7,0" as NUMERIQUE
// expects 0 with departage true.
struct CasOrdre {
    const char* type;
    const char* a;
    const char* b;
    int ordre;       // ascending: -1 a first, 1 a after
    bool departage;  // equal rows fall to the column sorted before
};

// Upper or lower case counts for some types only: "numerique" and "Date" still sort as numbers and
// dates, but "date_maj" and "infos:Clients" fall back to text. For dates, 31/12/99 gives 0991231
// and 01/01/00 gives 1000101, so 1999 comes before 2000. A two-digit year 50 is placed after 51,
// as 2050 after 1951.
const CasOrdre Cas[] = {
    {"CHAINE", "B", "Z", -1, false},
    {"CHAINE", "abc", "ABC", 0, true},
    {"CHAINE", "É", "Z", 1, false},
    {"CHAINE", "", "a", -1, false},
    {"NUMERIQUE", "10", "9", 1, false},
    {"NUMERIQUE", "2,5", "10", -1, false},
    {"NUMERIQUE", "", "9", -1, false},
    {"NUMERIQUE", "10", "9a", -1, false},  // as text: "1" before "9"
    {"NUMERIQUE", "7", "7,0", 0, true},
    {"numerique", "10", "9", 1, false},
    {"INFO_REF_STOCK:Ref:2", "10", "9", 1, false},
    {"DATE", "31/12/99", "01/01/00", -1, false},
    {"DATE", "01/01/50", "31/12/51", 1, false},
    {"DATE", "15/05/23", "15/05/1999", -1, false},
    {"DATE", "", "1/2", -1, false},
    {"DATE", "1/2", "1/2/3", -1, false},
    {"DATE", "1/2/3", "01/02/03", 0, true},
    {"DATE", "xx/05/23", "01/05/23", -1, false},
    {"DATE", "1/2", "3/4", 0, false},
    {"DATE", "-1/02/03", "01/02/03", -1, false},  // no numeric key goes first
    {"Date", "31/12/99", "01/01/00", -1, false},
    {"DATE_MAJ", "31/12/99", "01/01/00", -1, false},
    {"date_maj", "31/12/99", "01/01/00", 1, false},  // compared as text
    {"INFOS:Clients", "ABC                       ......................|Zed", "ABD|x", 1, false},
    {"INFOS:Clients", "ABC", "ABD", 0, true},  // no "|": both keys empty
    {"infos:Clients", "B|1", "A|2", 1, false},  // as text
};

// Each pair is compared in both directions, since a sort needs swapped arguments to give the
// opposite sign. A row added to the table is thus checked twice.
TEST(TriComparaisons, ParTypeDeColonne) {
    for (const CasOrdre& c : Cas) {
        bool departage = false;
        EXPECT_EQ(Ordre(c.type, QString::fromUtf8(c.a), QString::fromUtf8(c.b), &departage), c.ordre)
            << c.type << " " << c.a << " / " << c.b;
        EXPECT_EQ(departage, c.departage) << c.type << " " << c.a << " / " << c.b;
        // The comparison is antisymmetric.
        EXPECT_EQ(Ordre(c.type, QString::fromUtf8(c.b), QString::fromUtf8(c.a)), -c.ordre) << c.a << " / " << c.b;
    }
}

TEST(TriComparaisons, PaireEnPointillesSeLitParSonCode) {
    const QString code = Divers::PaireAvecPointilles("ABC|Libellé");
    // The dotted pair must yield the code "ABC" as its key. "ABD" has no "|", so its key is empty
    // and sorts first, although "ABD" would come after "ABC" as plain text.
    EXPECT_EQ(Ordre("INFOS:Clients", code, "ABD"), 1);
    EXPECT_EQ(Ordre("INFOS:Clients", code, Divers::PaireAvecPointilles("ABB|Autre")), 1);
}

// A two-digit year gives a century digit, then year, month and day on two digits each: 1/2/3
// becomes 1 03 02 01. A four-digit year follows a 0 in full, which makes a longer key. An
// unreadable day counts as 00, and a date with no year has an empty key.
TEST(TriComparaisons, ClesDeDates) {
    const struct {
        const char* cellule;
        const char* cle;
    } cas[] = {{"15/05/23", "1230515"}, {"31/12/99", "0991231"}, {"1/2/3", "1030201"},
               {"15/05/1999", "019990515"}, {"xx/05/23", "1230500"}, {"1/2", ""}, {"", ""}};
    for (const auto& c : cas) EXPECT_EQ(TriTableur::TexteCleDate(c.cellule), c.cle) << c.cellule;
}

// Dates of plain digits are compared as whole numbers, the others by their digit texts:
// both give the order of the digit keys read as numbers, across the two forms too.
TEST(TriComparaisons, DatesEnEntiersCommeEnChiffres) {
    // The list mixes short years, long years, numbers of up to nine digits and parts that are not
    // whole numbers. Every cell meets every other and itself, in both orders, so a cell added here
    // is checked against both forms of key.
    const char* const cellules[] = {"15/05/23", "31/12/99", "01/01/50", "1/1/51", "15/05/1999", "007/3/2",
                                    "1,5/02/03", "02/02/03", "1/2/123456789", "999999999/99/99999",
                                    "1/1/999999999", "12/12/999999999", "999999999/999999999/999999999",
                                    "xx/05/23", "0/0/0"};
    // Leading zeros are removed, but one digit is kept so that a key of zeros stays a number.
    // Working on text avoids any overflow with the longest keys.
    const auto nombre = [](const QString& chiffres) {
        QString c = chiffres;
        while (c.size() > 1 && c.startsWith('0')) c.remove(0, 1);
        return c;
    };
    for (const char* a : cellules)
        for (const char* b : cellules) {
            const QString ka = nombre(TriTableur::TexteCleDate(a)), kb = nombre(TriTableur::TexteCleDate(b));
            // Without leading zeros the shorter number is the smaller one, and equal lengths
            // compare as text. For example 0991231 becomes 991231, six digits, and comes before
            // 1230515, seven digits.
            const int attendu = ka.size() != kb.size() ? (ka.size() < kb.size() ? -1 : 1)
                                                       : (ka < kb ? -1 : (kb < ka ? 1 : 0));
            const QRegularExpression chiffres("^[0-9]+$");
            // A key that is empty or holds something other than digits has no expected number, so
            // only the check of the view against the text applies to that pair.
            if (chiffres.match(ka).hasMatch() && chiffres.match(kb).hasMatch()) {
                EXPECT_EQ(TriTableur::Compare(Comparateur::Dates, TriTableur::CleDe(Comparateur::Dates, QString(a)),
                                              TriTableur::CleDe(Comparateur::Dates, QString(b)))
                              .ordre,
                          attendu)
                    << a << " / " << b;
            }
            // The view of a cell gives the key of its text.
            EXPECT_EQ(TriTableur::Compare(Comparateur::Dates, TriTableur::CleDe(Comparateur::Dates, QStringView(QString(a))),
                                          TriTableur::CleDe(Comparateur::Dates, QString(b)))
                          .ordre,
                      TriTableur::Compare(Comparateur::Dates, TriTableur::CleDe(Comparateur::Dates, QString(a)),
                                          TriTableur::CleDe(Comparateur::Dates, QString(b)))
                          .ordre)
                << a << " / " << b;
        }
}

class TriGrille : public ::testing::Test {
protected:
    void SetUp() override {
        table = TableAvecCle("Tri");
        table->TriAutorise = true;
        table->Modification = table->Modification_tmp = table->ModeEcriture = true;
        for (const auto& [nom, type] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"A", "CHAINE"}, {"B", "NUMERIQUE"}, {"Quand", "DATE"}})
            AjouteColonne(*table, nom, type, 900)->Modifiable = true;
    }
    // Tests set the table's options before this call, because the rows are loaded here and the
    // initial sort runs during loading. The header handlers are connected last, once the grid has
    // its rows and its size.
    void Charge(const QStringList& lignes) {
        grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
        grille.AddLignes(lignes.join("\r\n"), false, false, true, true);
        grille.resize(1200, 400);
        grille.BrancheEvenements();
    }
    // The cells of a column, top to bottom.
    QStringList Colonne(int c) {
        // Row 0 is the header, so reading starts at row 1.
        QStringList l;
        for (int r = 1; r < grille.FlexGrid->Rows(); ++r) l << grille.FlexGrid->TextMatrix(r, c);
        return l;
    }
    // The clicked column is taken from the grid's current column, so SetCol has to come first. The
    // handler is called directly, and the rows are already sorted when it returns.
    void ClicEnTete(int c) {
        grille.FlexGrid->SetCol(c);
        grille.FlexGrid_MouseUp(1, 0, 0, 0);
    }

    // The grid works on this same table object, so a test can change a permission after loading
    // and see it applied at the next click.
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

TEST_F(TriGrille, DeuxClicsInversentEtLaColonnePrecedenteDepartage) {
    // Rows: key, A, B.
    Charge({"\tx\t2\t", "\ty\t1\t", "\tx\t1\t", "\ty\t2\t"});
    const int A = 2, B = 3;
    // en_cours is the column that the next click would reverse. It is 0 after a reversal, which is
    // why the third click on A sorts ascending again. An empty b means that the order inside the
    // ties is not checked.
    const struct {
        int colonne;
        QStringList a, b;
        int en_cours;
    } clics[] = {
        {A, {"x", "x", "y", "y"}, {}, A},
        {A, {"y", "y", "x", "x"}, {}, 0},
        {A, {"x", "x", "y", "y"}, {}, A},
        {B, {"x", "y", "x", "y"}, {"1", "1", "2", "2"}, B},
        {B, {"y", "x", "y", "x"}, {"2", "2", "1", "1"}, 0},
        {A, {"x", "x", "y", "y"}, {"1", "2", "1", "2"}, A},
    };
    int n = 0;
    for (const auto& c : clics) {
        ClicEnTete(c.colonne);
        ++n;
        EXPECT_EQ(Colonne(A), c.a) << "clic " << n;
        // From the fourth click on, the other column breaks ties. Reversing B also reverses its
        // tie-break, so A reads y, x, y, x; sorting A again takes B ascending, 1 then 2 under each
        // letter.
        if (!c.b.isEmpty()) {
            EXPECT_EQ(Colonne(B), c.b) << "clic " << n;
        }
        EXPECT_EQ(grille.ColonneTriEnCours(), c.en_cours) << "clic " << n;
    }
}

// The second click on column 3 must not record 3 as its own predecessor, or the tie-break would
// compare the sorted column with itself and column 2 would be lost.
TEST_F(TriGrille, LeMemeEnTeteReprendLaColonneAvantLui) {
    Charge({"\tx\t2\t", "\ty\t1\t", "\tx\t1\t"});
    ClicEnTete(2);
    ClicEnTete(3);
    ClicEnTete(3);
    EXPECT_EQ(grille.ColonneTriPrecedente(), 2);
}

TEST_F(TriGrille, UneLigneAjouteeOublieLeDepartageMaisPasLInversion) {
    Charge({"\tx\t2\t", "\ty\t1\t", "\tx\t1\t"});
    ClicEnTete(3);
    ClicEnTete(2);
    EXPECT_EQ(grille.ColonneTriPrecedente(), 3);
    QString ligne = "\ty\t3\t";
    long position = 0;
    grille.AddLigne(ligne, position, false, false);
    // The same header still reverses; the column sorted before no longer breaks ties.
    ClicEnTete(2);
    EXPECT_EQ(Colonne(2), (QStringList{"y", "y", "x", "x"}));
    EXPECT_FALSE(grille.TriAscendant());
    EXPECT_EQ(grille.ColonneTriPrecedente(), 0);
}

// Colours are set on the current cell, hence SetRow and SetCol before each access. The date
// 31/12/99 sorts before 01/01/00, so row "b" moves from 1 to 2 and its colour must be found there.
TEST_F(TriGrille, LignesEntieresDeplaceesAvecLeurStyle) {
    Charge({"\tb\t2\t01/01/00", "\ta\t1\t31/12/99"});
    GrilleFlex& g = *grille.FlexGrid;
    g.SetRow(1);
    g.SetCol(4);
    g.SetCellBackColor(0x00FF00);
    ClicEnTete(4);
    EXPECT_EQ(Colonne(2), (QStringList{"a", "b"}));
    g.SetRow(2);
    g.SetCol(4);
    EXPECT_EQ(g.CellBackColor(), 0x00FF00u);
}

TEST_F(TriGrille, RienSansPermissionNiHorsGrille) {
    Charge({"\tb\t2\t", "\ta\t1\t"});
    table->TriAutorise = false;
    ClicEnTete(2);
    EXPECT_EQ(Colonne(2), (QStringList{"b", "a"}));
    table->TriAutorise = true;
    // Sorting is allowed again here, so only the column number can stop these calls. Columns 0 and
    // 99 must leave both the rows and the sort state untouched.
    grille.TrieColonne(0, true);
    grille.TrieColonne(99, true);
    EXPECT_EQ(Colonne(2), (QStringList{"b", "a"}));
    EXPECT_EQ(grille.ColonneTriEnCours(), 0);
}

TEST_F(TriGrille, LignesSpecialesEmpechentLeTriParEnTete) {
    table->GestionTitres = true;
    Charge({"\tb\t2\t", "TiTrE:\tT\t\t", "\ta\t1\t"});
    // The title row must have been recognised at loading, otherwise an unchanged order after the
    // click would say nothing about special rows.
    ASSERT_TRUE(grille.TitresPresents());
    const QStringList avant = Colonne(2);
    ClicEnTete(2);
    EXPECT_EQ(Colonne(2), avant);
}

// The column is given by name and no header is clicked. B is NUMERIQUE, so descending gives 10, 9,
// 2, where a text order would give 9, 2, 10.
TEST_F(TriGrille, TriInitialApresChargementMemeAvecLignesSpeciales) {
    table->GestionTitres = true;
    table->TriInitial = true;
    table->TriInitialAttr = "B";
    table->TriInitialAscendant = false;
    Charge({"\tb\t2\t", "\ta\t10\t", "\tc\t9\t"});
    EXPECT_EQ(Colonne(3), (QStringList{"10", "9", "2"}));
}

} // namespace
