/*
 * Tests the price calculator from its command line to its window. The argument gives a file and a
 * descriptor, the descriptor names the columns, the columns are read into a table of bands, and
 * CalculePrix applies the band of the purchase price. Each stage is tested alone on small tables,
 * then the window tests run them in a row with AnalyseArgument, Initialisation and Form_Load. Load
 * errors come as a message text from the table reader and as a box from the window, which goes on
 * working without coefficients.
 */
#include "core/Codec.h"
#include "platform/Reglages.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"
#include "tools/tarivo/CalculsPrix.h"
#include "tools/tarivo/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Tarivo;

namespace {

// Replaces plain spaces with the no-break spaces used to group amounts.
QString N(const char* texte) { return QString::fromUtf8(texte).replace(' ', QChar(0x00A0)); }

// A coefficient table as the main program writes its table files.
const char* TableExemple =
    "ClE_InTeRnE\tLibelle\tPrix\tA\tB\r\n"
    "0000001\tPetits\t0\t2\t5\r\n"
    "0000002\tMoyens\t50\t1,8\t3\r\n"
    "0000003\tGrands\t100\t1,5\t0\r\n";

// The three lists run in parallel: one index is one band, made of its lowest price, its
// coefficient A and its coefficient B.
TableCoeffs Bandes(const QStringList& prix, const QStringList& a, const QStringList& b) { return {prix, a, b}; }
// The same bands as in TableExemple, so the window tests and the calculation tests expect the same
// figures.
const TableCoeffs Exemple = Bandes({"0", "50", "100"}, {"2", "1,8", "1,5"}, {"5", "3", "0"});

} // namespace

// The quotes go only as a pair. A lone quote is both the first and the last character, yet it is
// kept as the file name. The text is then cut at the bars, and what follows a second bar is
// dropped.
TEST(TarivoArgument, FileBarDescriptorInOptionalQuotes) {
    struct Cas { QString argument, fichier, descripteur; } cas[] = {
        {"\"\\app\\CoeffTarif.txt|CoeffTarif:Prix:A:B\"", "\\app\\CoeffTarif.txt", "CoeffTarif:Prix:A:B"},
        {"\\app\\c.txt|T:P:A:B|reste", "\\app\\c.txt", "T:P:A:B"},
        // A quote at one end only belongs to the path.
        {"\"\\app\\c.txt|T:P:A:B", "\"\\app\\c.txt", "T:P:A:B"},
        {"\\app\\c.txt|T:P:A:B\"", "\\app\\c.txt", "T:P:A:B\""},
        {"\\app\\c.txt", "\\app\\c.txt", ""},
        {"\"", "\"", ""},
    };
    for (const Cas& c : cas) {
        const Argument a = AnalyseArgument(c.argument);
        EXPECT_EQ(a.fichier, c.fichier) << c.argument.toStdString();
        EXPECT_EQ(a.descripteur, c.descripteur) << c.argument.toStdString();
    }
}

TEST(TarivoArgument, NoArgumentTakesTheDefaultFileSetting) {
    // With neither argument nor setting the file is empty, so no setting may be left over from
    // elsewhere when this test starts.
    EXPECT_EQ(AnalyseArgument(QString()).fichier, QString());
    Plateforme::Reglages::Ecrit("Tarivo", "Parametres", "FichierCoeffs", "\\app\\Coeffs.txt");
    const Argument a = AnalyseArgument(QString());
    // Removed before the checks: the settings outlive this test, and the one on the missing file
    // opens the window without an argument and needs no default file to be set.
    Plateforme::Reglages::Supprime("Tarivo", "Parametres", "FichierCoeffs");
    EXPECT_EQ(a.fichier, "\\app\\Coeffs.txt");
    // The file from the setting comes with the default descriptor, as the setting holds a path
    // alone.
    EXPECT_EQ(a.descripteur, "CoeffTarif:Prix:A:B");
}

// The parts are cut at the colons. Part 0, the table's name, is passed over, and a part that is
// not there gives an empty column name.
TEST(TarivoArgument, DescriptorPartsOneToThree) {
    const Colonnes c = LitDescripteur("CoeffTarif:Prix:A:B");
    EXPECT_EQ(c.prix, "Prix");
    EXPECT_EQ(c.a, "A");
    EXPECT_EQ(c.b, "B");
    const Colonnes court = LitDescripteur("T:P");
    EXPECT_EQ(court.prix, "P");
    EXPECT_TRUE(court.a.isEmpty());
}

TEST(TarivoTable, ReadsBandsByColumnNameAndReportsWhatIsMissing) {
    // Columns are found by their title, so their order is free. A file that is empty or has just
    // its title line is reported as having no coefficient, not as lacking a column.
    struct Cas { const char* contenu; QString message; qsizetype bandes; } cas[] = {
        {TableExemple, "", 3},
        // Columns in another order, among others.
        {"K\tB\tX\tA\tPrix\r\n1\t5\tx\t2\t0\r\n", "", 1},
        {"K\tLibelle\tA\tB\r\n1\tx\t2\t5\r\n", MessageSansPrix, 0},
        // The first cell is never a column.
        {"Prix\tA\tB\r\n0\t2\t5\r\n", MessageSansPrix, 0},
        {"K\tPrix\tB\r\n1\t0\t5\r\n", MessageSansA, 0},
        {"K\tPrix\tA\r\n1\t0\t5\r\n", MessageSansB, 0},
        {"K\tPrix\tA\tB\r\n1\tTiTrE:\tx\tx\r\n", MessageAucunCoeff, 0},
        {"K\tPrix\tA\tB\r\n", MessageAucunCoeff, 0},
        {"", MessageAucunCoeff, 0},
        // Lines without a tab, with a price that is not a number, or too short are skipped.
        {"K\tPrix\tA\tB\r\nrien\r\n1\tabc\t1\t1\r\n2\t10\r\n3\t20\t\t\r\n4\t30\t1,2\t4\n", "", 2},
    };
    DossierTemporaire d;
    for (const Cas& c : cas) {
        const QString chemin = d.Programme() + "\\coeffs.txt";
        d.Ecrit("coeffs.txt", c.contenu);
        // Starts with a text so that a successful load must empty it; a message left untouched
        // would fail the first case.
        QString message = "non vide";
        const TableCoeffs t = ChargeTableCoeffs(chemin, LitDescripteur(DescripteurParDefaut), &message);
        EXPECT_EQ(message, c.message) << c.contenu;
        EXPECT_EQ(t.Nombre(), c.bandes) << c.contenu;
        // The lists must stay of equal length even when a band has empty cells, since a band is
        // read by one index in all three.
        EXPECT_EQ(t.ListeCoeffA.size(), t.Nombre());
        EXPECT_EQ(t.ListeCoeffB.size(), t.Nombre());
    }
    QString message;
    // Reads again the file written by the last case of the table, so a case added after that one
    // would change what is expected here.
    const TableCoeffs t = ChargeTableCoeffs(d.Programme() + "\\coeffs.txt", LitDescripteur(DescripteurParDefaut), &message);
    EXPECT_EQ(t.ListePrix, (QStringList{"20", "30"}));
    // The line at 20 has empty cells for A and B but is kept, with an empty text in its place; an
    // unusable price is what drops a line.
    EXPECT_EQ(t.ListeCoeffA, (QStringList{"", "1,2"}));
    ChargeTableCoeffs(d.Programme() + "\\absent.txt", LitDescripteur(DescripteurParDefaut), &message);
    // A file that does not exist gives the same message as an empty one.
    EXPECT_EQ(message, MessageAucunCoeff);
}

// PA is PF less the discount; PU is PA x A when AX is checked, plus B when PB is checked. For 100
// less 10 %: PA = 90, band of 50, PU = 90 x 1,8 = 162, or 165 with B. The margin is (162 - 90) x
// quantity = 72, and its share 72 / 162 = 44 %. With no selling price the share is 0, which avoids
// a division by zero.
TEST(TarivoPrix, FromListPriceToMargins) {
    struct Cas {
        QString PF, Remise, Qte;
        bool AX, PB;
        QString PA, A, B, PU, MontantHT, MB, MBpourc;
    } cas[] = {
        {"100", "10", "1", true, false, "90,00", "1,8", "3", "162,00", "162,00", "72,00", "44"},
        {"100", "10", "1", true, true, "90,00", "1,8", "3", "165,00", "165,00", "75,00", "45"},
        {"100", "10", "3", true, false, "90,00", "1,8", "3", "162,00", "486,00", "216,00", "44"},
        // Both boxes unchecked: no selling price.
        {"100", "10", "1", false, false, "90,00", "1,8", "3", "0,00", "0,00", "-90,00", "0"},
        // A purchase price equal to a threshold takes that band.
        {"50", "0", "1", true, false, "50,00", "1,8", "3", "90,00", "90,00", "40,00", "44"},
        {"10000", "0", "1", true, true, N("10 000,00"), "1,5", "0", N("15 000,00"), N("15 000,00"), N("5 000,00"), "33"},
        {"", "10", "1", true, false, "0", "2", "5", "0,00", "0,00", "0,00", "0"},
        {"abc", "10", "1", true, true, "0", "2", "5", "5,00", "5,00", "5,00", "100"},
        {"100", "10", "x", true, false, "90,00", "1,8", "3", "162,00", "0", "0", "0"},
        {"99,999", "0", "1", true, false, "100,00", "1,5", "0", "150,00", "150,00", "50,00", "33"},
    };
    for (const Cas& c : cas) {
        const Sorties s = CalculePrix({c.PF, c.Remise, c.Qte, c.AX, c.PB}, Exemple);
        const std::string nom = (c.PF + "/" + c.Remise + "/" + c.Qte).toStdString();
        EXPECT_EQ(s.PA, c.PA) << nom;
        EXPECT_EQ(s.CoeffA, c.A) << nom;
        EXPECT_EQ(s.CoeffB, c.B) << nom;
        EXPECT_EQ(s.PU, c.PU) << nom;
        EXPECT_EQ(s.MontantHT, c.MontantHT) << nom;
        EXPECT_EQ(s.MB, c.MB) << nom;
        EXPECT_EQ(s.MBpourc, c.MBpourc) << nom;
    }
}

TEST(TarivoPrix, BandsAreWalkedInFileOrder) {
    // 0, 100, 50: the walk stops at 100 and never reaches 50.
    const Sorties s = CalculePrix({"90", "0", "1", true, false}, Bandes({"0", "100", "50"}, {"2", "1,5", "1,8"}, {"5", "0", "3"}));
    EXPECT_EQ(s.CoeffA, "2");
    EXPECT_EQ(s.CoeffB, "5");
    // Below the first threshold: no coefficient, so no selling price.
    const Sorties dessous = CalculePrix({"5", "0", "2", true, true}, Bandes({"10"}, {"2"}, {"1"}));
    EXPECT_EQ(dessous.CoeffA, "0");
    EXPECT_EQ(dessous.PU, "0,00");
    EXPECT_EQ(dessous.MBpourc, "0");
    // The margin is still worked out: (0 - 5) x 2 = -10.
    EXPECT_EQ(dessous.MB, "-10,00");
    // The kept band's empty or non-numeric cell counts as 0.
    const Sorties vide = CalculePrix({"60", "0", "1", true, true}, Bandes({"0", "50"}, {"2", ""}, {"5", "x"}));
    // 60 takes the band of 50 and stays with it; an unusable cell does not send the calculation
    // back to the band of 0.
    EXPECT_EQ(vide.CoeffA, "0");
    EXPECT_EQ(vide.CoeffB, "0");
    const Sorties sans = CalculePrix({"60", "0", "1", true, true}, {});
    EXPECT_EQ(sans.PU, "0,00");
}

namespace {

// The folder is declared before the window, so it is destroyed after it.
struct Tarivo_ : ::testing::Test {
    DossierTemporaire d;
    Tarivo::frmMain f;
    // Initialisation must come before Form_Load, which loads the table and does the first
    // calculation.
    void Ouvre(const QString& argument) {
        const Argument a = AnalyseArgument(argument);
        f.Initialisation(a.fichier, a.descripteur);
        f.Form_Load();
    }
    void OuvreExemple() {
        d.Ecrit("CoeffTarif.txt", TableExemple);
        Ouvre("\"" + d.Programme() + "\\CoeffTarif.txt|CoeffTarif:Prix:A:B\"");
    }
    // Base is the colour behind the text of an edit box, the one that turns red on bad input.
    static QColor Fond(const QLineEdit* b) { return b->palette().color(QPalette::Base); }
};

} // namespace

TEST_F(Tarivo_, ReadsTheFileNamedOnItsCommandLine) {
    OuvreExemple();
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(f.FichierCoeffs(), d.Programme() + "\\CoeffTarif.txt");
    EXPECT_EQ(f.Bandes().ListePrix, (QStringList{"0", "50", "100"}));
    EXPECT_EQ(f.windowTitle(), "Calculatrice Prix");
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // Closing this window ends the program, though it stays out of the task bar.
    EXPECT_TRUE(f.testAttribute(Qt::WA_QuitOnClose));
    // First computation at load: list price 0 takes the band of 0.
    EXPECT_EQ(f.PA->text(), "0,00");
    EXPECT_EQ(f.CoeffA->text(), "2");
    EXPECT_EQ(f.CoeffB->text(), "5");
}

TEST_F(Tarivo_, ShowsTheFiguresOfTheExample) {
    OuvreExemple();
    f.PF->setText("100");
    f.Remise->setText("10");
    EXPECT_EQ(f.PA->text(), "90,00");
    EXPECT_EQ(f.CoeffA->text(), "1,8");
    EXPECT_EQ(f.CoeffB->text(), "3");
    EXPECT_EQ(f.PU->text(), "162,00");
    EXPECT_EQ(f.MontantHT->text(), "162,00");
    EXPECT_EQ(f.MB->text(), "72,00");
    EXPECT_EQ(f.MBpourc->text(), "44");
    // PB starts unchecked, so this click adds B: 162 + 3 = 165.
    Ecran::Clique(f.PB);
    EXPECT_EQ(f.PU->text(), "165,00");
    EXPECT_EQ(f.MBpourc->text(), "45");
    // AX starts checked, so this click takes the product PA x A away and B alone is left as the
    // price.
    Ecran::Clique(f.AX);
    EXPECT_EQ(f.PU->text(), "3,00");
    for (QLineEdit* b : {f.PA, f.CoeffA, f.CoeffB, f.PU, f.MontantHT, f.MB, f.MBpourc}) EXPECT_TRUE(b->isReadOnly());
}

TEST_F(Tarivo_, BadInputTurnsRedAndKeepsTheFocus) {
    OuvreExemple();
    f.activateWindow();
    // Focus exists only in an active window, so the focus checks below mean nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, DelaiAttente));
    f.PF->setFocus();
    f.PF->setText("abc");
    EXPECT_EQ(Fond(f.PF), QColor(255, 0, 0));
    EXPECT_EQ(f.PA->text(), "0");
    f.Qte->setFocus(Qt::TabFocusReason);
    // Pending events are run first, so that a focus handed back through the event queue has
    // arrived when it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.PF);

    // An empty box is white and may be left.
    f.PF->setText("");
    EXPECT_EQ(Fond(f.PF), QColor(Qt::white));
    EXPECT_EQ(f.PA->text(), "0");
    f.Qte->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Qte);

    // The quantity has its own check: a bad one reddens its box and sets the total to "0", and a
    // good one brings back the white.
    f.Qte->setText("x");
    EXPECT_EQ(Fond(f.Qte), QColor(255, 0, 0));
    EXPECT_EQ(f.MontantHT->text(), "0");
    f.Qte->setText("2");
    EXPECT_EQ(Fond(f.Qte), QColor(Qt::white));
}

TEST_F(Tarivo_, TypedPointBecomesAComma) {
    OuvreExemple();
    f.PF->clear();
    QTest::keyClicks(f.PF, "12.5");
    EXPECT_EQ(f.PF->text(), "12,5");
    EXPECT_EQ(f.PA->text(), "12,50");
}

TEST_F(Tarivo_, MissingFileIsReportedAndTheWindowStillWorks) {
    // With no argument and no default file set, there is no table to load.
    Ouvre(QString());
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Aucun coefficient A et B trouvé !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Tarivo");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
    EXPECT_EQ(Repondeur().Dernier().demande.icone, Plateforme::Icone::Aucune);
    EXPECT_TRUE(f.isVisible());
    f.PF->setText("100");
    EXPECT_EQ(f.PA->text(), "100,00");
    // The purchase price needs no table and is still worked out; without a band the coefficients
    // and the selling price are zero.
    EXPECT_EQ(f.CoeffA->text(), "0");
    EXPECT_EQ(f.PU->text(), "0,00");
}

TEST_F(Tarivo_, MissingColumnIsReported) {
    d.Ecrit("c.txt", "K\tPrix\tA\r\n1\t0\t2\r\n");
    // The first part of the descriptor, T, matches nothing in the file and still raises no error:
    // only the column names are looked up.
    Ouvre(d.Programme() + "\\c.txt|T:Prix:A:B");
    // The whole list is compared, so the missing column must be told once, without a second box
    // about missing coefficients.
    EXPECT_EQ(Repondeur().Textes(), QStringList{"ERREUR: Attribut B INEXISTANT !!"});
    EXPECT_EQ(f.Bandes().Nombre(), 0);
}
