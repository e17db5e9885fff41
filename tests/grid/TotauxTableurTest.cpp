// Sub-total rows, footer totals and child-row aggregates, on small tables built here and on
// the demo's invoices.
#include "controls/ControlPiedTableur.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/OutilsHTML.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassUnFiltre.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/TotauxTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Rows are joined with this on loading, and the grid's own text is split on it again.
const QString CRLF = QStringLiteral("\r\n");
// Groups the thousands in sub-total amounts. The expected texts need this exact character, as an
// ordinary space would not compare equal.
const QChar NBSP(0x00A0);

// ---- Texts ----

TEST(TextesTotaux, SubTotalCells) {
    // An amount has a fixed number of decimals and grouped thousands, while a quantity drops its
    // trailing zeros and is not grouped: with three decimals allowed, 1234.5 stays "1234,5".
    struct Cas {
        double somme;
        bool qte;
        int nb_dec;
        QString attendu;
    } cas[] = {
        {0, false, 2, "0,00"},
        {3.5, true, 2, "3,5"},
        {3.5, false, 2, "3,50"},
        {3.5, false, 3, "3,500"},
        {1234567.891, false, 2, QString("1") + NBSP + "234" + NBSP + "567,89"},
        {-1250, false, 2, QString("-1") + NBSP + "250,00"},
        {1234.5, true, 3, "1234,5"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TotauxTableur::TexteSsTotal(c.somme, c.qte, c.nb_dec), c.attendu) << c.somme;
}

TEST(TextesTotaux, FooterKindsAndForms) {
    using TotauxTableur::CalculPied;
    // Names are matched with case, and an unknown name starting with SOMME_ falls back to the
    // whole-number sum.
    EXPECT_EQ(TotauxTableur::CalculDe("SOMME_DBL"), CalculPied::SommeDecimale);
    EXPECT_EQ(TotauxTableur::CalculDe("SOMME_INT"), CalculPied::SommeEntiere);
    EXPECT_EQ(TotauxTableur::CalculDe("SOMME_AUTRE"), CalculPied::SommeEntiere);
    EXPECT_EQ(TotauxTableur::CalculDe("NOMBRE_DIFFERENT"), CalculPied::NombreDifferent);
    EXPECT_EQ(TotauxTableur::CalculDe("somme_dbl"), CalculPied::Aucun);
    EXPECT_EQ(TotauxTableur::CalculDe(""), CalculPied::Aucun);

    struct Cas {
        double v;
        const char* attendu;
    } entiers[] = {{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {2.4999, "2"}, {0.5, "0"}, {-0.4, "0"},
                   {4000000000.0, "4000000000"}};
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A small negative must not
    // come out as "-0", and 4000000000 checks that the value is not squeezed into a signed 32-bit
    // integer.
    for (const Cas& c : entiers) EXPECT_EQ(TotauxTableur::EntierPair(c.v), c.attendu) << c.v;

    // Footer amounts keep fixed decimals but, unlike sub-total cells, do not group thousands:
    // 12345.678 gives "12345,68". The whole-number forms ignore the number of decimals passed.
    EXPECT_EQ(TotauxTableur::TextePied(CalculPied::SommeDecimale, "Prix", 12.5, 2), "S(Prix)=12,50");
    EXPECT_EQ(TotauxTableur::TextePied(CalculPied::SommeDecimale, "Prix", 12.5, 3), "S(Prix)=12,500");
    EXPECT_EQ(TotauxTableur::TextePied(CalculPied::SommeDecimale, "Prix", 12345.678, 2), "S(Prix)=12345,68");
    EXPECT_EQ(TotauxTableur::TextePied(CalculPied::SommeDecimale, "Prix", -0.5, 2), "S(Prix)=-0,50");
    EXPECT_EQ(TotauxTableur::TextePied(CalculPied::SommeEntiere, "Nb", 2.5, 2), "S(Nb)=2");
    EXPECT_EQ(TotauxTableur::TextePied(CalculPied::NombreDifferent, "Ville", 2, 2), "Nb(Ville)=2");
}

// With no usable cell the numeric aggregates give "0" and the others an empty text. Words are
// skipped, and the extremes start from the first number read, not from zero: -5, -2,25 and -7 have
// a maximum of -2,25. A first text that is not a real date, such as 31/02/06, stays the result
// whatever date follows, and between equal dates the first spelling is kept. A cell holding one
// space still counts as filled.
TEST(TextesTotaux, ChildAggregates) {
    struct Cas {
        const char* operateur;
        QStringList cellules;
        QString attendu;
    } cas[] = {
        {"SOMME_FILS", {}, "0"},
        {"NB_FILS_TABLO", {}, "0"},
        {"MIN_FILS", {}, "0"},
        {"MAX_FILS", {}, "0"},
        {"MIN_FILS_DATE", {}, ""},
        {"LISTE_STR_FILS", {}, ""},
        {"SOMME_FILS", {"1,5", "2", "abc", ""}, "3,5"},
        {"SOMME_FILS", {"1 000,25", "-0,5"}, "999,75"},
        {"NB_FILS_TABLO", {"a", "", " ", "12"}, "3"},
        {"MIN_FILS", {"5", "-3", "abc", ""}, "-3"},
        {"MAX_FILS", {"abc", ""}, "0"},
        {"MAX_FILS", {"-5", "-2,25", "-7"}, "-2,25"},
        {"MIN_FILS_DATE", {"15/03/06", "02/01/06", ""}, "02/01/06"},
        {"MIN_FILS_DATE", {"à voir", "02/01/06"}, "à voir"},
        {"MIN_FILS_DATE", {"31/02/06", "02/01/06"}, "31/02/06"},
        {"MAX_FILS_DATE", {"02/01/06", "2/1/06"}, "02/01/06"},
        {"MAX_FILS_DATE", {"02/01/06", "", "15/03/06", "01/01/99"}, "15/03/06"},
        {"MAX_FILS_DATE", {"01/01/1900", "01/01/2100"}, "01/01/2100"},
        {"LISTE_STR_FILS", {"a", "", "b"}, "a, b"},
        {"LISTE_STR_FILS", {"a", "a"}, "a, a"},
        {"LISTE_STRCAT_FILS", {"a", "", "b"}, "ab"},
        {"TEXTE_STR_FILS", {"a", "", "b"}, "a;b"},
        {"TEXTE_STR_LISTE_FILS", {"a", "", "b"}, "a;b"},
        {"LISTE_HTML_PHOTOS", {"0000001", "", "0000002"}, "0000001;0000002"},
        {"liste_str_fils", {"a"}, ""},
        {"CAT_TABLO_FILS", {"a"}, ""},
    };
    for (const Cas& c : cas) {
        // An aggregate keeps what it has gathered, so each case needs its own. Cells are fed in
        // row order, which matters for the lists and for ties between dates.
        TotauxTableur::AgregatFils agregat(c.operateur);
        for (const QString& cellule : c.cellules) agregat.Ajoute(cellule);
        EXPECT_EQ(agregat.Resultat(), c.attendu) << c.operateur << " " << c.cellules.join('|').toStdString();
        EXPECT_EQ(agregat.ListePhotos(), QString(c.operateur) == "LISTE_HTML_PHOTOS");
    }
}

// ---- Grids ----

// Key, label, quantity "Qte", price, town, count, a hidden amount and a field whose
// computation has no footer zone.
std::shared_ptr<ClassTable> TableLignes() {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = "Lignes";
    t->Libelle = "Lignes";
    t->dossier = "Donnees";
    t->CreerCleInterne();
    struct Champ {
        const char* nom;
        const char* libelle;
        const char* type;
        bool visible;
    };
    const Champ champs[] = {
        {"Lib", "Libellé", "CHAINE", true},    {"Qte", "Quantité", "NUMERIQUE", true},
        {"Prix", "Prix", "NUMERIQUE", true},   {"Ville", "Ville", "CHAINE", true},
        {"Nb", "Nombre", "NUMERIQUE", true},   {"Cache", "Caché", "NUMERIQUE", false},
        {"Autre", "Autre", "NUMERIQUE", true},
    };
    // The order of this list fixes the column numbers, so it has to match the cell order of the
    // row texts below. The width is the same throughout because no total depends on it.
    for (const Champ& c : champs) AjouteColonne(*t, c.nom, c.type, 900, c.visible)->Libelle = c.libelle;
    t->GestionTitres = t->GestionSeparateurs = t->GestionSsTotaux = true;
    // Names are separated by ";". These are the columns summed into each sub-total row, unless a
    // test replaces the list.
    t->NomAttrSsTotaux = "Qte;Prix";
    return t;
}

// Row texts: a data row, a title row, a separator row and a sub-total row holding `stocke`.
QString D(const QString& qte, const QString& prix, const QString& ville = "Paris") {
    // The counter is shared by all the tests, so no two data rows get the same key.
    static int n = 0;
    // The price text fills four cells: Prix, Nb, Cache and Autre. D("1", "1,5") therefore feeds
    // 1,5 to the decimal sum and to the whole-number sum at once.
    return QString("%1\tligne\t%2\t%3\t%4\t%3\t%3\t%3").arg(++n, 7, 10, QChar('0')).arg(qte, prix, ville);
}
// Only the Prix cell is filled: a title adds to price totals and nothing to quantities, counts or
// towns.
QString T(const QString& prix) { return "TiTrE:\tChapitre\t\t" + prix + "\t\t\t\t"; }
const QString Sep = "SePaRaTeUr:\t\t\t\t\t\t\t\t";
// The stored text goes in both summed columns. "Total" lands in the town column, where the footer
// counts it as one more distinct text.
QString S(const QString& stocke = "") { return "SsToTaUx:\tSous-total\t" + stocke + "\t" + stocke + "\tTotal\t\t\t"; }

class GrilleTotaux : public ::testing::Test {
protected:
    // The application object is made anew for each test, so a number of decimals set by one does
    // not reach the next. The responder is emptied for the same reason, as tests check that no
    // message was raised.
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
        MultiUser::G_Utilisateur = "DEFAUT";
        Disque::CreeDossier(dossier.Programme() + "\\DEFAUT");
        table = TableLignes();
        Repondeur().Vide();
    }
    void TearDown() override {
        G_frmMain().G_Application.reset();
    }
    // Can be called repeatedly on the same grid, since Initialisation drops the rows of the load
    // before. It also reads the table's settings, so a test changes footer computations and
    // filters before calling it.
    void Charge(const QStringList& lignes, const QString& mode = "SELECT", bool barre = false) {
        grille.Initialisation(BdEssai(), table, "", barre, false, mode, nullptr, "", -1);
        grille.AddLignes(lignes.join(CRLF), false, false, true, true);
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    // Column numbers are looked up by field name, so a test does not depend on the position of a
    // field.
    int Col(const char* nom) const { return table->ListeAttribut.Item(nom)->indice; }
    // The Qte and Prix cells of every sub-total row, top to bottom.
    QStringList SsTotaux() {
        // Row 0 holds no data, so the scan starts at 1. The marker is compared without the colon
        // that ends it in the row texts, as the grid does not keep it.
        QStringList s;
        for (int r = 1; r < G().Rows(); ++r)
            if (G().TextMatrix(r, 0) == "SsToTaUx") s << G().TextMatrix(r, Col("Qte")) + "|" + G().TextMatrix(r, Col("Prix"));
        return s;
    }
    QStringList Pied() const {
        QStringList z;
        // Zones are read in the footer's own order, so comparing the whole list also checks that
        // no extra zone appears.
        for (int i = 0; i < grille.PiedTableur->nb_zones(); ++i) z << grille.PiedTableur->Zone(i).Caption;
        return z;
    }

    // Declared first and so destroyed last, which keeps the folder in place until the grid is
    // gone.
    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

// A sub-total row sums the rows after the previous sub-total, or from the top for the first one.
// In the first case 1 + 2,5 gives 3,5 and 10 + 2,5 gives 12,50, then the sum restarts at zero. A
// sub-total with nothing above it shows zeros rather than empty cells.
TEST_F(GrilleTotaux, SubTotalGrouping) {
    struct Cas {
        const char* nom;
        QStringList lignes;
        QStringList attendu;
    } cas[] = {
        {"two groups", {D("1", "10"), D("2,5", "2,5"), S(), D("4", "1 000"), S()}, {"3,5|12,50", "4|1" + QString(NBSP) + "000,00"}},
        {"first row and empty group", {S(), D("1", "1"), S(), S()}, {"0|0,00", "1|1,00", "0|0,00"}},
        {"titles count, separators hold nothing", {T("100"), D("1", "1"), Sep, S()}, {"1|101,00"}},
        {"words and empty cells add nothing", {D("abc", ""), D("", "x"), D("2", "3"), S()}, {"2|3,00"}},
        {"stored sums never add up", {D("1", "1"), S("999"), D("2", "2"), S("999")}, {"1|1,00", "2|2,00"}},
        {"rows after the last sub-total change nothing", {D("1", "1"), S(), D("5", "5")}, {"1|1,00"}},
        {"negative amounts", {D("-1", "-1250"), D("0,5", "0,25"), S()}, {"-0,5|-1" + QString(NBSP) + "249,75"}},
    };
    for (const Cas& c : cas) {
        // The load already works the sums out, and the explicit call after it must give the same
        // texts: computing again over filled sub-total rows adds nothing twice.
        Charge(c.lignes);
        grille.CalculeSsTotaux();
        EXPECT_EQ(SsTotaux(), c.attendu) << c.nom;
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << c.nom;
    }
}

TEST_F(GrilleTotaux, SubTotalsWithThreeDecimalsAndTheirFileText) {
    // Set before the load, as the sums are written during it. Only the price follows this setting;
    // the quantity stays "3,5".
    G_frmMain().G_Application->SteNbDecMonnaie = 3;
    Charge({D("1", "10"), D("2,5", "2,5"), S()});
    grille.CalculeSsTotaux();
    EXPECT_EQ(SsTotaux(), QStringList{"3,5|12,500"});
    // The sums are cell texts: they go to the file with the row.
    EXPECT_EQ(grille.GetTabValeurs(false).split(CRLF).at(2).section('\t', 0, 3), "SsToTaUx:\tSous-total\t3,5\t12,500");
    // Sums written by the grid itself must not mark the data as modified.
    EXPECT_FALSE(grille.G_DonneesModifies);
}

TEST_F(GrilleTotaux, CurrentCellAfterSubTotals) {
    Charge({D("1", "1"), S(), D("2", "2"), S()});
    // Writing the sums moves the grid's current cell, so the computation has to put it back where
    // the user left it.
    G().SetRow(3);
    G().SetCol(2);
    grille.CalculeSsTotaux();
    EXPECT_EQ(G().Row(), 3);
    EXPECT_EQ(G().Col(), 2);
    // Without a current row the cursor ends on the last cell written.
    G().SetRow(0);
    // Row 4 is the last sub-total row and Prix the last of the summed columns, hence the final
    // position.
    grille.CalculeSsTotaux();
    EXPECT_EQ(G().Row(), 4);
    EXPECT_EQ(G().Col(), Col("Prix"));
}

TEST_F(GrilleTotaux, NothingWrittenWithoutSubTotalColumns) {
    struct Cas {
        bool gestion;
        const char* noms;
    } cas[] = {{true, ""}, {false, "Qte;Prix"}, {true, "Inconnu"}, {true, ";"}};
    for (const Cas& c : cas) {
        // Loaded as a sub-total row whose stored sums stand, then the settings of the case.
        table->GestionSsTotaux = true;
        // With no column named, the load leaves the stored 7 alone. Otherwise it would already
        // have replaced it with the sum, and the case could not tell whether the later call wrote
        // anything.
        table->NomAttrSsTotaux.clear();
        Charge({D("1", "1"), S("7")});
        table->GestionSsTotaux = c.gestion;
        table->NomAttrSsTotaux = c.noms;
        G().SetRow(1);
        G().SetCol(2);
        grille.CalculeSsTotaux();
        // Neither the cells nor the current position may change when there is no column to sum,
        // whether the list is empty, unknown or only a separator.
        EXPECT_EQ(SsTotaux(), QStringList{"7|7"}) << c.noms;
        EXPECT_EQ(G().Row(), 1);
        EXPECT_EQ(G().Col(), 2);
    }
    // An unknown name leaves the other columns summed.
    table->GestionSsTotaux = true;
    table->NomAttrSsTotaux = "Inconnu;Prix";
    grille.CalculeSsTotaux();
    // Qte is no longer listed and keeps its stored 7, while Prix gets the sum of the one row
    // above.
    EXPECT_EQ(SsTotaux(), QStringList{"7|1,00"});
}

// Every row pass asks for the sub-totals: a load computes them once, after its last row.
TEST_F(GrilleTotaux, LoadRecomputesSubTotalsOnceAtTheEnd) {
    QStringList vus;
    // Context object of the connection: it is destroyed before the list the lambda writes to and
    // before the grid, which cuts the link at the end of the test.
    QObject passes;
    // Stands in for the row formulas: each row pass asks for the sub-totals, then notes what the
    // first sub-total row shows at that moment.
    QObject::connect(&grille, &ControlTableur::PasseFormulesLigne, &passes, [&](bool) {
        grille.CalculeSsTotaux();
        vus << grille.FlexGrid->TextMatrix(2, Col("Prix"));
    });
    Charge({D("1", "1"), S("999"), D("2", "2"), D("3", "3"), S("999")});
    // During the load the stored sums stay as they were (the first pass comes before row 2).
    EXPECT_EQ(vus, (QStringList{""} + QStringList(4, "999")));
    // The second sum covers rows 3 and 4, 2 + 3 = 5. The calls made during the passes were held
    // back until the load ended.
    EXPECT_EQ(SsTotaux(), (QStringList{"1|1,00", "5|5,00"}));
    // The cursor is back on the last row loaded, as after its own row pass.
    EXPECT_EQ(G().Row(), 5);

    // A further load of one row.
    grille.AddLignes(D("4", "4"), false, false, false, false);
    // One more row means one more pass. It comes after the last sub-total row, so neither sum
    // moves.
    EXPECT_EQ(vus.size(), 6);
    EXPECT_EQ(SsTotaux(), (QStringList{"1|1,00", "5|5,00"}));

    // Writing a whole column recomputes once too.
    vus.clear();
    grille.PutValColonne("Prix", "10");
    // Six rows give six passes. The first comes before row 2 is written and still sees the old
    // sum; the others see the raw "10" just put there, until the single computation at the end
    // replaces it with 10,00.
    EXPECT_EQ(vus, (QStringList{"1,00"} + QStringList(5, "10")));
    // Two rows of 10 above the second sub-total make 20,00. The value written into the sub-total
    // rows themselves is not added.
    EXPECT_EQ(SsTotaux(), (QStringList{"1|10,00", "5|20,00"}));
}

// A table without formulas: the stored sums are put right at load, follow an edit, and a
// new sub-total row, a cut or a deletion recomputes them.
TEST_F(GrilleTotaux, SubTotalsWithoutFormulas) {
    // Editing, cutting and deleting through the interface need these rights on both the table and
    // its fields, and they are set before the load.
    for (const auto& a : table->ListeAttribut) a->Modifiable = true;
    table->ModeEcriture = table->Modification = table->Modification_tmp = true;
    table->Creation = table->Suppression = table->CopierColler = true;
    Charge({D("1", "1"), S("999"), D("2", "2"), D("3", "3"), S("7")}, "NORMAL", true);
    // No formula pass is connected here, so it is the load itself that replaces the stored 999 and
    // 7.
    EXPECT_EQ(SsTotaux(), (QStringList{"1|1,00", "5|5,00"}));
    EXPECT_FALSE(grille.G_DonneesModifies);

    grille.resize(1200, 400);
    grille.BrancheEvenements();
    // The bar laid out as the binding does once the grid is ready.
    grille.InitFonctions();
    grille.RefreshBoutonsMenu();
    grille.show();
    // The clicks go through the screen, so the window must really be showing first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    ClicCellule(grille, 3, Col("Prix"));
    // Typing in the editor reaches the cell at once, and the group's sum follows: 12,5 + 3 =
    // 15,50. The other group is unchanged.
    grille.ZoneNumerique->setText("12,5");
    EXPECT_EQ(G().TextMatrix(3, Col("Prix")), "12,5");
    EXPECT_EQ(SsTotaux(), (QStringList{"1|1,00", "5|15,50"}));

    // A sub-total row made under row 3 takes that row's sum at once.
    ControlBD bd;
    ControlBD* ancienne = G_frmMain().ControlBD;
    // The bar's command runs with this control as the run's own. The former pointer is put back
    // straight after, because bd is local to the test.
    G_frmMain().ControlBD = &bd;
    G().SetRow(3);
    Ecran::CliqueBarre(*grille.MenuXP, "SsTotaux");
    G_frmMain().ControlBD = ancienne;
    EXPECT_EQ(G().TextMatrix(4, 0), "SsToTaUx");
    // The new row splits the group in two: row 3 alone gives 2 and 12,50, and what remains below
    // gives 3 and 3,00.
    EXPECT_EQ(SsTotaux(), (QStringList{"1|1,00", "2|12,50", "3|3,00"}));

    // A cut, and a deletion, recompute them.
    grille.popup_ClicSurPopup(0, "COUPER:3");
    EXPECT_EQ(SsTotaux(), (QStringList{"1|1,00", "0|0,00", "3|3,00"}));
    // The answer is queued before the click, as the deletion asks for confirmation while the click
    // is being handled.
    Repondeur().Repondra(Plateforme::Reponse::OK);
    G().SetRow(1);
    grille.DeselectTout();
    Ecran::CliqueBarre(*grille.MenuXP, "DelArticle");
    // Row 1 was the only row of the first group, so its sub-total falls to zero and the row itself
    // stays.
    EXPECT_EQ(SsTotaux(), (QStringList{"0|0,00", "0|0,00", "3|3,00"}));
}

// A batch holds back the sub-totals asked for during its lifetime and computes them once, when the
// outermost one is destroyed.
TEST_F(GrilleTotaux, BatchesNestAndComputeOnlyWhenAsked) {
    // The stored sums stand after the load.
    table->NomAttrSsTotaux.clear();
    Charge({D("1", "1"), S("7")});
    table->NomAttrSsTotaux = "Qte;Prix";
    {
        ControlTableur::LotSsTotaux externe(grille);
        {
            ControlTableur::LotSsTotaux interne(grille);
            // Asked for in the inner batch, whose end must not trigger it: the stored 7 still
            // stands until the outer scope closes.
            grille.CalculeSsTotaux();
        }
        EXPECT_EQ(SsTotaux(), QStringList{"7|7"});
    }
    EXPECT_EQ(SsTotaux(), QStringList{"1|1,00"});
    // A wrong value is planted so that a computation would show. A batch in which nobody asked for
    // the sub-totals must leave it there.
    G().SetTextMatrix(2, Col("Prix"), "7");
    { ControlTableur::LotSsTotaux rien(grille); }
    EXPECT_EQ(SsTotaux(), QStringList{"1|7"});
}

TEST_F(GrilleTotaux, FooterKinds) {
    // Zones come out in column order, not in the order set here. The hidden column has its zone
    // like the others, while SOMME_AUTRE gives none in the grid, and the captions use each field's
    // label, not its name.
    table->ListeAttribut.Item("Ville")->CalculColonne = "NOMBRE_DIFFERENT";
    table->ListeAttribut.Item("Nb")->CalculColonne = "SOMME_INT";
    table->ListeAttribut.Item("Prix")->CalculColonne = "SOMME_DBL";
    table->ListeAttribut.Item("Cache")->CalculColonne = "SOMME_DBL";
    table->ListeAttribut.Item("Autre")->CalculColonne = "SOMME_AUTRE";
    struct Cas {
        const char* nom;
        QStringList lignes;
        QStringList attendu;
    } cas[] = {
        {"no rows", {}, {"S(Prix)=0,00", "Nb(Ville)=0", "S(Nombre)=0", "S(Caché)=0,00"}},
        {"halves to even", {D("1", "1,5"), D("1", "1")}, {"S(Prix)=2,50", "Nb(Ville)=1", "S(Nombre)=2", "S(Caché)=2,50"}},
        {"halves to even up", {D("1", "1,5"), D("1", "2")}, {"S(Prix)=3,50", "Nb(Ville)=1", "S(Nombre)=4", "S(Caché)=3,50"}},
        {"decimals", {D("1", "10"), D("1", "2,5"), D("1", "abc"), D("1", "")}, {"S(Prix)=12,50", "Nb(Ville)=1", "S(Nombre)=12", "S(Caché)=12,50"}},
        {"towns, case ignored, empty cells no town",
         {D("1", "1", "Paris"), D("1", "1", "paris"), D("1", "1", "Lyon"), D("1", "1", "")},
         {"S(Prix)=4,00", "Nb(Ville)=2", "S(Nombre)=4", "S(Caché)=4,00"}},
        {"sub-total rows left out of sums, counted as texts; titles summed",
         {T("100"), D("1", "1", "Lyon"), S("50")},
         {"S(Prix)=101,00", "Nb(Ville)=2", "S(Nombre)=1", "S(Caché)=1,00"}},
    };
    // Nb holds the price text, so 1,5 + 1 = 2,5 shows as 2 and 1,5 + 2 = 3,5 as 4. In the last
    // case the price sums the title and the row, 100 + 1, and leaves out the sub-total's 50; the
    // towns are "Lyon" and the sub-total's "Total".
    for (const Cas& c : cas) {
        Charge(c.lignes);
        ASSERT_TRUE(grille.G_CalculPresent);
        grille.CalculerLesColonnes();
        EXPECT_EQ(Pied(), c.attendu) << c.nom;
    }
    // Works on the rows of the last case. No cell has changed, yet the new number of decimals must
    // be enough to have the footer redone.
    G_frmMain().G_Application->SteNbDecMonnaie = 3;
    grille.CalculerLesColonnes();
    EXPECT_EQ(Pied().first(), "S(Prix)=101,000");
}

// The footer is worked out again only when something it shows may have changed: asked twice
// it keeps its totals, and it follows a cell changed while the grid is not redrawn, a row
// added or removed, and its zones made again.
TEST_F(GrilleTotaux, FooterFollowsEveryChangeAfterItWasFilled) {
    table->ListeAttribut.Item("Prix")->CalculColonne = "SOMME_DBL";
    Charge({D("1", "1,5"), D("1", "2")});
    // The load alone has filled the footer, before any explicit call.
    EXPECT_EQ(Pied(), QStringList{"S(Prix)=3,50"});
    grille.CalculerLesColonnes();
    EXPECT_EQ(Pied(), QStringList{"S(Prix)=3,50"});
    grille.SetRedraw(false);
    G().SetTextMatrix(1, Col("Prix"), "10");
    grille.SetRedraw(true);
    grille.CalculerLesColonnes();
    // 10 + 2: the change made while drawing was off has been noticed.
    EXPECT_EQ(Pied(), QStringList{"S(Prix)=12,00"});
    // A third row priced 3 brings the total to 10 + 2 + 3 = 15, and removing the first row then
    // leaves 5.
    G().AddItem(D("1", "3").section('\t', 1), 3);
    grille.CalculerLesColonnes();
    EXPECT_EQ(Pied(), QStringList{"S(Prix)=15,00"});
    G().RemoveItem(1);
    grille.CalculerLesColonnes();
    EXPECT_EQ(Pied(), QStringList{"S(Prix)=5,00"});
    // Overwrites the caption from outside. The rows are unchanged, so a footer that watched only
    // the cells would leave this false zero on show.
    grille.PiedTableur->maj_zone("Prix", "S(Prix)=0");
    grille.CalculerLesColonnes();
    EXPECT_EQ(Pied(), QStringList{"S(Prix)=5,00"});
}

TEST_F(GrilleTotaux, FooterLeavesOutRowsAFilterSetAside) {
    table->ListeAttribut.Item("Prix")->CalculColonne = "SOMME_DBL";
    auto filtre = std::make_shared<ClassUnFiltre>();
    filtre->NomAttribut = "Prix";
    filtre->IsFiltreNumerique = filtre->FiltrerNumerique = true;
    filtre->ValMin = 10;
    filtre->ValMax = 1000;
    // The filter is attached before the load, which is when rows are set aside. The 5 is under the
    // minimum of 10, leaving 20 + 30,5 = 50,50.
    table->ListeDesFiltres->Add(filtre);
    Charge({D("1", "5"), D("1", "20"), D("1", "30,5")});
    ASSERT_EQ(grille.GetNbLignes(), 2);
    grille.CalculerLesColonnes();
    EXPECT_EQ(Pied(), QStringList{"S(Prix)=50,50"});
}

TEST_F(GrilleTotaux, NoFooterInListModes) {
    table->ListeAttribut.Item("Prix")->CalculColonne = "SOMME_DBL";
    // In these modes the column's computation is ignored altogether: no zone is made, and asking
    // for the totals does nothing and raises no message.
    for (const char* mode : {"SUPER_DICO", "CADI", "ARCHIVE"}) {
        Charge({D("1", "5")}, mode);
        EXPECT_FALSE(grille.G_CalculPresent) << mode;
        grille.CalculerLesColonnes();
        EXPECT_TRUE(Pied().isEmpty()) << mode;
        EXPECT_TRUE(Repondeur().appels.isEmpty());
    }
}

TEST_F(GrilleTotaux, ChildAggregatesOverTheGridRows) {
    // Each kind of row is present, with words and dates placed in the price and town cells so that
    // one load serves numbers, texts and dates.
    Charge({T("100"), D("1,5", "a", "02/01/06"), D("2", "", "15/03/06"), S("100"), D("abc", "b", "")});
    const int qte = Col("Qte"), prix = Col("Prix"), ville = Col("Ville");
    G().SetRow(2);
    G().SetCol(3);
    // 1,5 + 2, as the word is skipped and the sub-total's 100 left out. The maximum of the same
    // column is 2 for the same reason.
    EXPECT_EQ(grille.GetCalculColonne(qte, "SOMME_FILS"), "3,5");
    EXPECT_EQ(grille.GetCalculColonne(prix, "SOMME_FILS"), "100");
    // The title's 100, "a" and "b" count; the empty cell and the sub-total row do not. The lists
    // below take the same three cells.
    EXPECT_EQ(grille.GetCalculColonne(prix, "NB_FILS_TABLO"), "3");
    EXPECT_EQ(grille.GetCalculColonne(prix, "LISTE_STR_FILS"), "100, a, b");
    EXPECT_EQ(grille.GetCalculColonne(prix, "LISTE_STRCAT_FILS"), "100ab");
    EXPECT_EQ(grille.GetCalculColonne(ville, "MIN_FILS_DATE"), "02/01/06");
    EXPECT_EQ(grille.GetCalculColonne(ville, "MAX_FILS_DATE"), "15/03/06");
    EXPECT_EQ(grille.GetCalculColonne(qte, "MAX_FILS"), "2");
    EXPECT_EQ(grille.GetCalculColonne(qte, "somme_fils"), "");
    // Nothing moved.
    EXPECT_EQ(G().Row(), 2);
    EXPECT_EQ(G().Col(), 3);

    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
    // After a new initialisation the grid has no rows, and the aggregates give their empty
    // results.
    EXPECT_EQ(grille.GetCalculColonne(qte, "SOMME_FILS"), "0");
    EXPECT_EQ(grille.GetCalculColonne(qte, "LISTE_STR_FILS"), "");
}

TEST_F(GrilleTotaux, PhotoTagsFromTheParentTablesFolder) {
    // Each folder holds only one of the two photos, so the tag produced tells which folder was
    // searched. A key whose photo is not found there adds nothing.
    dossier.Ecrit("Parents/Photos/P0000002.jpg", "jpg");
    dossier.Ecrit("Donnees/Photos/P0000001.jpg", "jpg");
    auto pere = std::make_shared<ClassTable>();
    pere->dossier = "Parents";
    grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", pere, "", 0);
    grille.AddLignes(QStringList{D("1", "0000001"), D("1", "0000002")}.join(CRLF), false, false, true, true);
    const QString balise =
        "<br><img src='../Parents/Photos/P0000002.jpg' border='0' width='700' "
        "style='max-width:700px;max-height:1000px;width:expression(Math.min(this.width, 700));"
        "height:expression(Math.min(this.height,1000));'><br>";
    EXPECT_EQ(grille.GetCalculColonne(Col("Prix"), "LISTE_HTML_PHOTOS"), balise);

    // Without a parent, the grid's own table.
    ControlTableur seule;
    seule.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
    seule.AddLignes(QStringList{D("1", "0000001"), D("1", "0000002")}.join(CRLF), false, false, true, true);
    // The same tag is expected with the folder and the photo exchanged: only the first key has its
    // file under the table's own folder.
    EXPECT_EQ(seule.GetCalculColonne(Col("Prix"), "LISTE_HTML_PHOTOS"),
              QString(balise).replace("Parents", "Donnees").replace("P0000002", "P0000001"));
    EXPECT_EQ(OutilsHTML::BalisePhotoHtml("", "Donnees\\Photos"), "");
}

// The demo's invoices and quotations show their amounts' totals under the grid.
TEST(DemoTotaux, InvoicesFooter) {
    DossierTemporaire dossier;
    const QString demo = QStringLiteral(QV_SOURCE_DIR "/demo");
    // The test works on a copy, so the demo itself stays as it is.
    ASSERT_TRUE(dossier.CopieDossier(demo));
    G_frmMain().G_AppPath = dossier.Programme();
    MultiUser::G_Utilisateur = "DEFAUT";
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;
    bd.ChargeSchemaBD(appli, tables, "BD2.bd2", bd.ChargeIntroBD2());
    // The quote totals read their lines through the run's database control.
    G_frmMain().ControlBD = &bd;
    G_frmMain().G_ListeTables = tables;
    Repondeur().Vide();
    ControlTableur grille;
    struct Cas {
        const char* table;
        QStringList pied;
    } cas[] = {{"Factures", {"S(Total HT)=11221,70", "S(Total TTC)=13466,04"}},
               {"Devis", {"S(Total HT)=10841,50", "S(TVA)=2168,30", "S(Total TTC)=13009,80"}}};
    // The amounts must agree with each other as well as with the files: for the quotations
    // 10841,50 + 2168,30 = 13009,80.
    for (const Cas& c : cas) {
        auto table = tables.Item(c.table);
        // The run's control is set at this point, so BdEssai returns bd rather than the shared
        // one. One grid serves both tables in turn, which also checks that the first one's zones
        // are gone.
        grille.Initialisation(BdEssai(), table, "", true, false, "SELECT", nullptr, "", -1);
        grille.AddLignes(bd.GetContenuUneBD(dossier.Programme() + "\\" + table->NomFichier, *table, true), false, false,
                         true, true);
        ASSERT_TRUE(grille.G_CalculPresent);
        grille.CalculerLesColonnes();
        QStringList pied;
        for (int i = 0; i < grille.PiedTableur->nb_zones(); ++i) pied << grille.PiedTableur->Zone(i).Caption;
        EXPECT_EQ(pied, c.pied) << c.table;
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(' ').toStdString();
    // bd and the tables belong to this test, so the global pointer and list are cleared before
    // they go.
    G_frmMain().ControlBD = nullptr;
    G_frmMain().G_ListeTables.Clear();
}

} // namespace
