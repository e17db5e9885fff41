// The export lines: quantities read, summed, raised and written; the adding routines'
// keys; the column frames.
#include "exchange/ExportSpecifique.h"

#include <gtest/gtest.h>

namespace {

using namespace ExportSpecifique;

TEST(QuantitesMetre, AreRaisedToTheNextWholeNumberOnTheirDecimalValue) {
    const struct {
        QStringList quantites;
        const char* ecrit;
        // A null here skips the check of the unraised text.
        const char* sans_arrondi;
    } cas[] = {
        {{"2,25"}, "3", "2.25"},
        {{"0,4", "0,4"}, "1", "0.8"},
        {{"0,1"}, "1", "0.1"},
        {{"4"}, "4", "4"},
        {{"-1,5"}, "-1.5", "-1.5"},
        {{"0,001"}, "1", "0.001"},
        // Any positive fraction raises, below a millionth too.
        {{"0,0000004"}, "1", nullptr},
        {{"0,0000004", "0,0000004"}, "1", nullptr},
        {{"2,0000004"}, "3", nullptr},
        // Whole in decimal, not in binary: stays whole.
        {{"0,33", "0,56", "0,11"}, "1", "1"},
        {{"0.1", "0,2", "0,7"}, "1", "1"},
        {{"12.5"}, "13", "12.5"},
        {{"abc"}, "0", "0"},
        {{"1 000 000"}, "1000000", "1000000"},
    };
    for (const auto& c : cas) {
        double q = 0;
        // The sum starts at zero and goes through Somme one row at a time, as the adding routines
        // build a line from its rows.
        for (const QString& t : c.quantites) q = Somme(q, LitNombre(t));
        EXPECT_EQ(TexteQuantite(ArrondiSup(q)), c.ecrit) << c.quantites.join('+').toStdString();
        if (c.sans_arrondi) {
            EXPECT_EQ(TexteQuantite(q), c.sans_arrondi) << c.quantites.join('+').toStdString();
        }
    }
}

TEST(LignesExport, SumUnderTheirKeysWithoutRegardToCase) {
    CollectionExport c;
    // Chapter, reference and unit make the key. The second row joins the first despite its other
    // designation and colour; the unit m and the chapter Murs each open a line. The abc row joins
    // too but adds zero, so the total is 0,4 + 0,4 = 0,8.
    AjouteArticleExport(c, -1, "", "REF1", "Vis", "Blanc", "0,4", "U", "1,20", "2,40");
    AjouteArticleExport(c, -1, "", "ref1", "Autre", "Noir", "0,4", "u", "9", "9");
    AjouteArticleExport(c, -1, "", "REF1", "Vis", "Blanc", "1", "m", "", "");
    AjouteArticleExport(c, -1, "", "REF1", "Vis", "Blanc", "abc", "U", "", "");
    AjouteArticleExport(c, -1, "Murs", "REF1", "Vis", "Blanc", "1", "U", "", "");
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.at(0).design, "Vis");
    // Later rows add only their quantity: the prices 9 and 9 are ignored.
    EXPECT_EQ(c.at(0).PA, "1,20");
    EXPECT_EQ(TexteQuantite(c.at(0).qte), "0.8");
    EXPECT_EQ(c.at(1).unite, "m");
    EXPECT_EQ(c.at(2).chapitre, "Murs");

    // Without summing every row is a line; by reference the empty one adds nothing.
    CollectionExport sans;
    for (int i = 0; i < 2; ++i) AjouteArticleExport(sans, 0, "", "REF1", "Vis", "", "1", "U", "", "");
    EXPECT_EQ(sans.Count(), 2);
    // The row without a reference is dropped in both modes. Summed, A and a become one line
    // although their chapters differ, which is why that line carries no chapter.
    for (int somme : {0, -1}) {
        CollectionExport par_ref;
        AjouteArticleExportParRef(par_ref, somme, "Murs", "", "Titre", "", "1", "U", "", "");
        AjouteArticleExportParRef(par_ref, somme, "Murs", "A", "x", "", "1", "U", "", "");
        AjouteArticleExportParRef(par_ref, somme, "Sols", "a", "x", "", "2", "U", "", "");
        ASSERT_EQ(par_ref.Count(), somme ? 1 : 2);
        EXPECT_EQ(par_ref.at(0).chapitre, somme ? "" : "Murs");
    }
    // Drawing kept only without summing; comment rows left out when summing; SESAME by
    // its six-character reference alone.
    CollectionExport dessin;
    AjouteArticleExportAvecDessin(dessin, 0, "D1", "", "Titre", "", "", "", "");
    EXPECT_EQ(dessin.at(0).dessin, "D1");
    CollectionExport commentaires;
    // The reference is empty here, which makes it a comment row; COM does not count as one. The
    // A12 rows then give 2 + 1 = 3.
    AjouteArticleExportAvecCommentaire(commentaires, -1, "", "COM", "Pose", "Pose", "1");
    AjouteArticleExportAvecCommentaire(commentaires, -1, "A12", "", "", "Vis", "2");
    AjouteArticleExportAvecCommentaire(commentaires, -1, "a12", "", "", "Autre", "1");
    ASSERT_EQ(commentaires.Count(), 1);
    EXPECT_EQ(commentaires.at(0).qte, 3);
    CollectionExport sesame;
    // Quantities are already in thousandths: 2,5 + 1,25 is 2500 + 1250 = 3750. The unit is not in
    // the key, so the second row joins the first and U stays.
    AjouteArticleExportParRefSeule(sesame, -1, "AB12  ", "", 2500, "x", "U  ");
    AjouteArticleExportParRefSeule(sesame, -1, "AB12  ", "", 1250, "y", "M  ");
    ASSERT_EQ(sesame.Count(), 1);
    EXPECT_EQ(sesame.at(0).qte, 3750);
    EXPECT_EQ(sesame.at(0).unite, "U  ");
}

TEST(LignesExport, ChaptersInTheOrderOfTheirFirstAppearance) {
    CollectionExport ch;
    // MURS finds murs whatever the case, and the empty chapter counts as one, placed third where
    // it first appears. Writers that group by chapter follow this order.
    for (const char* c : {"murs", "sols", "", "MURS", "", "sols"}) AjouteChapitreExport(ch, c);
    ASSERT_EQ(ch.Count(), 3);
    EXPECT_EQ(ch.at(0).chapitre, "murs");
    EXPECT_EQ(ch.at(1).chapitre, "sols");
    EXPECT_EQ(ch.at(2).chapitre, "");
}

TEST(LignesExport, ColumnFramesAndSeparators) {
    // G aligns left, padding and cutting at the end. D aligns right, padding in front and keeping
    // the last characters, so 1234567 gives 234567.
    EXPECT_EQ(CadreTexte("AB12345", 6, "G"), "AB1234");
    EXPECT_EQ(CadreTexte("411", 6, "D"), "   411");
    EXPECT_EQ(CadreTexte("1234567", 6, "D"), "234567");
    EXPECT_EQ(CadreTexte("", 3, "G"), "   ");
    EXPECT_EQ(Nettoie("<B>A;B</B>"), "A,B");
    // Only the separator in use is replaced inside a field, a semicolon by a comma and a bar by a
    // slash; the other character passes through. Without this a field would split in two when
    // read.
    EXPECT_EQ(Ligne({"a;b", "c|d"}, ';'), "a,b;c|d");
    EXPECT_EQ(Ligne({"a;b", "c|d"}, '|'), "a;b|c/d");
}

} // namespace
