#include "tools/abaquine/Bande.h"

#include "tests/tools/abaquine/Affichage.h"

#include <gtest/gtest.h>

using namespace Abaquine;

namespace {

const QString NB = QString(QChar(0x00A0));

// A tape past its start: edits recompute, 14 rows visible, focus on row 0.
class BandeTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.Occupe = false;
        b.FixeNbLignesVisibles(14);
        b.DonneFocusNombre(0);
    }
    // Keys typed into the number box that holds the focus, one after the other.
    void Tape(const QString& touches) {
        for (const QChar c : touches) {
            ASSERT_EQ(b.FocusCourant().type, TypeBoite::Nombre);
            b.ToucheNombre(b.FocusCourant().ligne, c);
        }
    }
    Bande b;
};

ParamsAbaquine Formats(const char* deux, const char* trois, const char* milliers) {
    ParamsAbaquine p;
    p.G_2Chiffres = deux;
    p.G_3Chiffres = trois;
    p.G_Milliers = milliers;
    return p;
}

} // namespace

TEST(FormateNombre, FollowsTheThreeSwitches) {
    struct Cas {
        const char *deux, *trois, *milliers;
        double valeur;
        bool resultat;
        QString attendu;
    };
    const Cas cas[] = {
        // two decimals, grouped
        {"1", "0", "1", 15909.03, true, "15" + NB + "909,03"},
        {"1", "0", "1", 756, false, "756,00"},
        {"1", "0", "1", 1256.256, false, "1" + NB + "256,256"},
        {"1", "0", "1", 1.123456789, false, "1,1234568"},
        {"1", "0", "1", 2.675, true, "2,68"},
        {"1", "0", "1", -1234567.5, true, "-1" + NB + "234" + NB + "567,50"},
        {"1", "0", "1", 0, true, "0,00"},
        // both switches on: two decimals win
        {"1", "1", "1", 16.6, true, "16,60"},
        // three decimals
        {"0", "1", "1", 16.6034, true, "16,603"},
        {"0", "1", "1", 1516.6, false, "1" + NB + "516,600"},
        {"0", "1", "0", 1516.6, true, "1516,600"},
        {"1", "0", "0", 1516.6, true, "1516,60"},
        {"1", "0", "0", 1516.123456, false, "1516,123456"},
        // no fixed decimals, grouped
        {"0", "0", "1", 0, true, ""},
        {"0", "0", "1", 0.5, true, ",5"},
        {"0", "0", "1", 1516, false, "1" + NB + "516"},
        {"0", "0", "1", 1516.123456, true, "1" + NB + "516,12346"},
        {"0", "0", "1", 3e10, true, "30000000000"},
        // nothing on: the plain text of the value
        {"0", "0", "0", 1516.6, true, "1516,6"},
        {"0", "0", "0", 0, false, "0"},
        // an unknown switch value is no fixed format either
        {"x", "0", "1", 1516.6, true, "1516,6"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormateNombre(c.valeur, c.resultat, Formats(c.deux, c.trois, c.milliers)), c.attendu)
            << c.deux << c.trois << c.milliers << " " << c.valeur;
    EXPECT_EQ(FormateNombre(std::numeric_limits<double>::infinity(), true, ParamsAbaquine()), "Erreur");
    EXPECT_EQ(SeparateurDecimal(), ",");
}

TEST_F(BandeTest, DemonstrationTapeShowsItsTotal) {
    b.Occupe = true;
    EXPECT_EQ(b.ChargeDemo(), 3);
    EXPECT_EQ(b.Nombre(3), "");  // nothing computed while loading
    b.Occupe = false;
    b.Recalcule(true);
    EXPECT_EQ(b.Nombre(0), "13" + NB + "896,78");
    EXPECT_EQ(b.Nombre(1), "756,00");
    EXPECT_EQ(b.Nombre(3), "15" + NB + "909,03");
    EXPECT_EQ(b.StyleNombre(3), (Style{true, CouleurResultat}));
    EXPECT_EQ(b.StyleOp(3), (Style{true, CouleurResultat}));
    EXPECT_EQ(b.StyleNombre(2), (Style{false, CouleurOrdinaire}));
}

TEST_F(BandeTest, TypingANumberAnOperatorAndEnter) {
    Tape("12+3\r");
    EXPECT_EQ(b.Op(1), "+");
    EXPECT_EQ(b.Op(2), "=");
    EXPECT_EQ(b.Nombre(0), "12,00");
    EXPECT_EQ(b.Nombre(1), "3,00");
    EXPECT_EQ(b.Nombre(2), "15,00");
    EXPECT_EQ(b.FocusCourant(), (Focus{TypeBoite::Nombre, 3}));
    EXPECT_EQ(b.LigneCourante, 3);
    EXPECT_FALSE(b.FocusSurOperateur);
}

TEST_F(BandeTest, EnterMovesWithoutWritingAnOperator) {
    // First number: no operator on its row, so Enter only moves on.
    Tape("5\r");
    EXPECT_EQ(b.Op(1), "");
    EXPECT_EQ(b.FocusCourant().ligne, 1);
    // A row whose next row already has an operator: Enter moves there and keeps it.
    b.ChangeOp(3, "-");
    b.DonneFocusNombre(2);
    b.ChangeOp(2, "+");
    Tape("\r");
    EXPECT_EQ(b.Op(3), "-");
    EXPECT_EQ(b.FocusCourant().ligne, 3);
}

TEST_F(BandeTest, KeysOfTheNumberBoxes) {
    Tape("1.5");
    EXPECT_EQ(b.Nombre(0), "1,5");  // "." typed as the decimal comma
    Tape("a x");
    EXPECT_EQ(b.Nombre(0), "1,5");  // letters and spaces are dropped
    Tape("\b");
    EXPECT_EQ(b.Nombre(0), "1,");
    // A focused number is selected whole: typing replaces it.
    b.DonneFocusNombre(1);
    b.DonneFocusNombre(0);
    EXPECT_EQ(b.SelectionNombre(0), (Selection{0, 2}));
    Tape("7");
    EXPECT_EQ(b.Nombre(0), "7");
    // Operator boxes take operators only, and hold one.
    b.ToucheOp(5, 'x');
    b.ToucheOp(5, '\b');
    EXPECT_EQ(b.Op(5), "");
    b.ToucheOp(5, '*');
    b.ToucheOp(5, '/');
    EXPECT_EQ(b.Op(5), "/");
}

TEST_F(BandeTest, EveryEditRecomputesTheRowsBelow) {
    Tape("10+5\r");  // rows 0..2, result 15
    Tape("*2\r");    // row 3 stays empty; row 4 "*" 2, row 5 its result
    EXPECT_EQ(b.Op(4), "*");
    EXPECT_EQ(b.Nombre(5), "30,00");
    b.ChangeNombre(0, "20");
    EXPECT_EQ(b.Nombre(2), "25,00");
    EXPECT_EQ(b.Nombre(5), "50,00");
}

TEST_F(BandeTest, RowsBelowAResult) {
    Tape("10+5\r");
    // A number without operator below a result starts a new total.
    Tape("100+1\r");
    EXPECT_EQ(b.Nombre(5), "101,00");
    // An operator right below a result continues from it.
    Bande c;
    c.Occupe = false;
    c.ChangeNombre(0, "10");
    c.ChangeOp(1, "=");
    c.ChangeOp(2, "-");
    c.ChangeNombre(2, "4");
    c.ChangeOp(3, "=");
    EXPECT_EQ(c.Nombre(1), "10,00");
    EXPECT_EQ(c.Nombre(3), "6,00");
}

TEST_F(BandeTest, DivisionByZeroAndEmptyTape) {
    Tape("8/0\r");
    EXPECT_EQ(b.Nombre(2), "0,00");
    Bande vide;
    vide.Occupe = false;
    vide.DonneFocusNombre(0);
    vide.ToucheNombre(0, '=');
    EXPECT_EQ(vide.Op(1), "=");
    EXPECT_EQ(vide.Nombre(1), "0,00");
    EXPECT_EQ(vide.FocusCourant().ligne, 2);
}

TEST_F(BandeTest, TextThatIsNoNumberIsSkipped) {
    b.ChangeNombre(0, "5");
    b.ChangeOp(1, "+");
    b.ChangeNombre(1, "1,2,3");
    b.ChangeOp(2, "=");
    EXPECT_EQ(b.Nombre(2), "5,00");
    EXPECT_EQ(b.Nombre(1), "1,2,3");
    // Texts the tape files cannot hold are refused.
    EXPECT_FALSE(b.ChangeNombre(1, QString::fromUtf8("5€€\u4E00")));
    EXPECT_EQ(b.Nombre(1), "1,2,3");
}

TEST_F(BandeTest, LastRowsMoveTheTapeUpByThree) {
    b.ChangeNombre(0, "1000");
    for (int i = 1; i <= 95; ++i) {
        b.ChangeOp(i, "+");
        b.ChangeNombre(i, "1");
    }
    b.DonneFocusNombre(96);
    b.ChangeNombre(96, "1");
    b.ChangeOp(96, "+");
    // "=" on row 96: row 97 is the result row, the focus on row 98.
    b.ToucheNombre(96, '=');
    EXPECT_EQ(b.Op(97), "=");
    EXPECT_EQ(b.Nombre(97), "1" + NB + "096,00");
    EXPECT_EQ(b.FocusCourant().ligne, 98);
    // A digit on row 98 shifts first: the digit stands alone on row 95.
    b.ToucheNombre(98, '4');
    EXPECT_EQ(b.Nombre(95), "4");
    EXPECT_EQ(b.SelectionNombre(95), (Selection{1, 0}));
    EXPECT_EQ(b.FocusCourant(), (Focus{TypeBoite::Nombre, 95}));
    EXPECT_EQ(b.LigneCourante, 95);
    EXPECT_EQ(b.Op(94), "=");
    for (int r = 97; r < NbLignes; ++r) {
        EXPECT_EQ(b.Op(r), "") << r;
        EXPECT_EQ(b.Nombre(r), "") << r;
    }
    // No recompute ran during the shift: row 94 still shows the old total...
    EXPECT_EQ(b.Nombre(94), "1" + NB + "096,00");
    EXPECT_EQ(b.StyleNombre(94).couleur, CouleurResultat);
    // ...and the next change counts without the three rows that left.
    b.ChangeOp(96, "=");
    EXPECT_EQ(b.Nombre(94), "94,00");  // the rows 1000, +1, +1 that left no longer count
    EXPECT_EQ(b.Nombre(96), "4,00");   // row 95 starts a new total
}

TEST_F(BandeTest, OtherKeysOnTheLastRowsAreDropped) {
    b.ChangeNombre(99, "5");
    b.ChangeNombre(3, "9");
    b.DonneFocusNombre(99);
    b.ToucheNombre(99, '+');
    EXPECT_EQ(b.Nombre(96), "5");
    EXPECT_EQ(b.Nombre(0), "9");
    EXPECT_EQ(b.Op(97), "");
    EXPECT_EQ(b.FocusCourant().ligne, 96);
    EXPECT_EQ(b.SelectionNombre(96), (Selection{1, 0}));
}

TEST_F(BandeTest, DigitAndSeparatorImages) {
    b.ClicChiffre(4);
    b.ClicChiffre(2);
    b.ClicVirgule();
    b.ClicChiffre(5);
    EXPECT_EQ(b.Nombre(0), "42,5");
    EXPECT_EQ(b.FocusCourant().ligne, 0);  // the focus does not move
    // The images act on the current row's selection.
    b.FixeSelectionNombre(0, {0, 2});
    b.ClicChiffre(7);
    EXPECT_EQ(b.Nombre(0), "7,5");
    EXPECT_EQ(b.SelectionNombre(0), (Selection{1, 0}));
}

TEST_F(BandeTest, OperatorImages) {
    b.ClicChiffre(9);
    b.ClicFonction(2);  // "*" as if typed: written on row 1
    EXPECT_EQ(b.Op(1), "*");
    EXPECT_EQ(b.LigneCourante, 1);
    b.ClicChiffre(3);
    b.ClicEgale();
    EXPECT_EQ(b.Nombre(2), "27,00");
    // With the focus on an operator box, the image changes that operator.
    b.FocusOp(1);
    EXPECT_TRUE(b.FocusSurOperateur);
    b.ClicFonction(0);
    EXPECT_EQ(b.Op(1), "+");
    EXPECT_EQ(b.Nombre(2), "12,00");
    EXPECT_EQ(b.FocusCourant(), (Focus{TypeBoite::Operateur, 1}));
}

TEST_F(BandeTest, CurrencyKeys) {
    b.ChangeNombre(0, "100");
    b.ClicMonnaie(1);  // euros into francs
    EXPECT_EQ(b.Op(1), "*");
    EXPECT_EQ(b.Nombre(1), "6,55957");
    EXPECT_EQ(b.Op(2), "=");
    EXPECT_EQ(b.Nombre(2), "655,96");
    EXPECT_EQ(b.FocusCourant().ligne, 3);
    EXPECT_EQ(b.LigneCourante, 3);
    b.ChangeNombre(3, "655,957");
    b.DonneFocusNombre(3);
    b.ClicMonnaie(0);  // francs into euros
    EXPECT_EQ(b.Op(4), "/");
    EXPECT_EQ(b.Nombre(5), "100,00");
    // Nothing on the last row.
    b.DonneFocusNombre(99);
    b.ChangeNombre(99, "1");
    b.ClicMonnaie(0);
    EXPECT_EQ(b.LigneCourante, 99);
    EXPECT_EQ(b.Nombre(99), "1");
}

TEST_F(BandeTest, CurrencyKeyNearTheEndMeetsTheShift) {
    b.ChangeNombre(96, "10");
    b.DonneFocusNombre(96);
    b.ClicMonnaie(1);  // row 97 gets the rate; its "=" shifts and is dropped
    EXPECT_EQ(b.Op(94), "*");
    EXPECT_EQ(b.Nombre(94), "6,55957");
    EXPECT_EQ(b.Nombre(93), "10");
    EXPECT_EQ(b.Op(95), "");
    EXPECT_EQ(b.FocusCourant().ligne, 94);
}

TEST_F(BandeTest, ClearKey) {
    Tape("12+3\r");
    b.AfficheLignes(20);
    b.AidesVisibles = true;
    b.ClicC();
    for (int i = 0; i < NbLignes; ++i) {
        EXPECT_EQ(b.Op(i), "");
        EXPECT_EQ(b.Nombre(i), "");
        EXPECT_FALSE(b.StyleNombre(i).gras);
    }
    EXPECT_EQ(b.PremiereLigne(), 0);
    EXPECT_EQ(b.FocusCourant(), (Focus{TypeBoite::Nombre, 0}));
    EXPECT_EQ(b.LigneCourante, 0);
    EXPECT_FALSE(b.AidesVisibles);
}

TEST_F(BandeTest, ViewAndScrolling) {
    EXPECT_EQ(Bande::LignesPourHauteur(3505), 14);
    EXPECT_EQ(Bande::LignesPourHauteur(1505), 6);
    EXPECT_EQ(Bande::LignesPourHauteur(625), 2);  // halves go to even
    EXPECT_EQ(Bande::LignesPourHauteur(875), 4);
    EXPECT_EQ(b.MaxDefilement(), 86);
    b.AfficheLignes(500);
    EXPECT_EQ(b.PremiereLigne(), 86);
    EXPECT_TRUE(b.LigneVisible(99));  // the last scroll position shows row 99
    b.AfficheLignes(-3);
    EXPECT_EQ(b.PremiereLigne(), 0);
    // Moving onto a hidden row makes it the last visible row.
    Tape("1");
    for (int i = 0; i < 20; ++i) Tape("+");
    EXPECT_EQ(b.FocusCourant().ligne, 20);
    EXPECT_EQ(b.PremiereLigne(), 7);
    b.FixeNbLignesVisibles(6);
    EXPECT_EQ(b.MaxDefilement(), 94);
}

TEST_F(BandeTest, TapeTextHasOneLinePerRow) {
    b.ChangeNombre(0, "13896,78");
    b.ChangeOp(1, "+");
    b.ChangeNombre(1, "756,00");
    const QString texte = b.EcritBande();
    const QStringList lignes = texte.split("\r\n");
    ASSERT_EQ(lignes.size(), 101);
    EXPECT_TRUE(lignes.last().isEmpty());
    EXPECT_EQ(lignes[0], "0\t\t13896,78");
    EXPECT_EQ(lignes[1], "1\t+\t756,00");
    EXPECT_EQ(lignes[99], "99\t\t");
    EXPECT_EQ(texte.count('\n'), 100);
    EXPECT_EQ(texte.count('\r'), 100);

    Bande relue;
    relue.Occupe = true;
    relue.LitBande(texte);
    EXPECT_EQ(relue.EcritBande(), texte);
}

TEST_F(BandeTest, ReadingATapeTakesRowsByLinePosition) {
    for (int i = 0; i < NbLignes; ++i) b.ChangeNombre(i, "7");
    b.Occupe = true;
    const QString texte = QStringLiteral("0\t\t1\r\n"
                                         "1\t+\t2\r\n"
                                         "5\t+\t12\r\n"      // third line: row 2, whatever its index
                                         "3\t+\r\n"          // two fields: skipped
                                         "4\t+\t5\tx\r\n"    // four fields: skipped
                                         "5\t=\t\r\n"
                                         "6\t\t\r\n"
                                         "7\t-\t\r\n"
                                         "8\t\t8\r\n"
                                         "9\t*\t9");          // ten lines in all
    EXPECT_EQ(b.LitBande(texte), 9);
    EXPECT_EQ(b.Op(2), "+");
    EXPECT_EQ(b.Nombre(2), "12");
    EXPECT_EQ(b.Nombre(3), "7");
    EXPECT_EQ(b.Op(3), "");
    EXPECT_EQ(b.Nombre(4), "7");
    EXPECT_EQ(b.Op(5), "=");
    EXPECT_EQ(b.Nombre(6), "");
    EXPECT_EQ(b.Nombre(10), "7");  // beyond the last line rows keep their content
    EXPECT_EQ(b.Nombre(99), "7");
}

TEST_F(BandeTest, ReadingATapeScrollsToItsLastCompleteRow) {
    struct Cas {
        int derniere, visibles, premiere, focus;
    };
    const Cas cas[] = {{40, 14, 28, 41}, {99, 14, 86, 99}, {3, 14, 0, 4}, {0, 6, 0, 1}};
    for (const Cas& c : cas) {
        Bande t;
        t.Occupe = false;
        t.FixeNbLignesVisibles(c.visibles);
        QString texte;
        for (int i = 0; i < NbLignes; ++i)
            texte += QString::number(i) + (i <= c.derniere && i > 0 ? "\t+\t1\r\n" : "\t\t\r\n");
        EXPECT_EQ(t.LitBande(texte), c.derniere);
        EXPECT_EQ(t.PremiereLigne(), c.premiere) << c.derniere;
        t.PlaceFocusApres(c.derniere);
        EXPECT_EQ(t.FocusCourant(), (Focus{TypeBoite::Nombre, c.focus})) << c.derniere;
        EXPECT_TRUE(t.LigneVisible(c.focus));
    }
}

TEST_F(BandeTest, LoadingWhileBusyComputesNothing) {
    b.Occupe = true;
    b.LitBande("0\t\t2\r\n1\t*\t3\r\n2\t=\t\r\n");
    EXPECT_EQ(b.Nombre(2), "");
    Bande c;
    c.Occupe = false;
    c.LitBande("0\t\t2\r\n1\t*\t3\r\n2\t=\t\r\n");
    EXPECT_EQ(c.Nombre(2), "6,00");
}

TEST_F(BandeTest, FocusRules) {
    b.ChangeNombre(4, "123");
    b.CurseurEnFin = true;
    b.FocusNombre(4);
    EXPECT_EQ(b.SelectionNombre(4), (Selection{3, 0}));
    EXPECT_FALSE(b.CurseurEnFin);
    b.ChangeOp(6, "+");
    b.FocusOp(6);
    EXPECT_TRUE(b.FocusSurOperateur);
    EXPECT_EQ(b.LigneCourante, 6);
    EXPECT_EQ(b.SelectionOp(6), (Selection{0, 1}));
    // While busy a focus changes nothing of the tape's state.
    b.Occupe = true;
    b.FocusNombre(8);
    EXPECT_EQ(b.LigneCourante, 6);
    EXPECT_TRUE(b.FocusSurOperateur);
}
