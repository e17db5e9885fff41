// Column formulas computed by the grid: one table of cases (formula, row, cell text and
// effect), then the passes (loading, edits, clicks, colour pass at load, sub-total rows), a
// sub-table line held as values, and the demo's computed columns.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/HoteFormulesTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Stands between rows and not after the last one in the texts loaded and compared here.
const QString CRLF = QStringLiteral("\r\n");

// Key, A, B, D1, D2, Statut, Res, Couleur, Coche.
std::shared_ptr<ClassTable> TableFormules() {
    // The columns follow the key in the order of the list below, and Ligne() repeats that order
    // cell by cell: a column added or moved here has to be changed there too. Each starts editable
    // and with a width of 1000, so a lock or a width of 0 seen later comes from a formula.
    auto t = TableAvecCle("Calculs");
    t->Libelle = "Calculs";
    t->dossier = "Donnees";
    const std::pair<const char*, const char*> champs[] = {
        {"A", "NUMERIQUE"}, {"B", "NUMERIQUE"}, {"D1", "DATE"},        {"D2", "DATE"},
        {"Statut", "CHAINE"}, {"Res", "CHAINE"}, {"Couleur", "COULEUR"}, {"Coche", "CADI"},
    };
    for (const auto& [nom, type] : champs) {
        auto a = AjouteColonne(*t, nom, type, 1000);
        a->Libelle = nom;
        a->Modifiable = true;
    }
    return t;
}

// The type decides how the text is read: FORMULE and IF take a keyword and words split by spaces,
// while DIFF_DATE and CALCUL_DATE take parts split by '|', as in "+|D1|A|m". The condition and the
// text for a false result serve the IF type and are left empty for the others.
std::shared_ptr<ClassFormule> Formule(const QString& type, const QString& texte, const QString& condition = {},
                                      const QString& faux = {}) {
    auto f = std::make_shared<ClassFormule>();
    f->TypeFormule = type;
    f->Formule = texte;
    f->condition = condition;
    f->FormuleFaux = faux;
    return f;
}

// A test adds formulas to the columns, loads rows with Charge(), changes cells, runs a pass and
// reads back texts, colours or locks. The row and click passes work on the grid's current row, so
// the row has to be set before one is run.
class FormulesGrille : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        // The global points into this fixture, so TearDown has to clear it before bd is destroyed.
        G_frmMain().ControlBD = &bd;
        MultiUser::G_Utilisateur = "DEFAUT";
        Disque::CreeDossier(dossier.Programme() + "\\DEFAUT");
        table = TableFormules();
        // Counts the signals sent when a formula's result changes a cell. Charge() sets the count
        // back to 0, so a test sees only what its own passes write.
        QObject::connect(&grille, &ControlTableur::ResultFormuleChange, [this] { ++evenements; });
        Repondeur().Vide();
    }
    void TearDown() override { G_frmMain().ControlBD = nullptr; }

    // The column shares the formula object with the test. A test can therefore edit the formula
    // after the load, or give the same one to several columns.
    void Ajoute(const QString& champ, const std::shared_ptr<ClassFormule>& f) {
        table->ListeAttribut.Item(champ)->ListeFormules.Add(f);
    }
    // Leaves row 1 current, as the passes need, and the signal count at zero. Formulas have to be
    // added beforehand if the load is to run them. Called a second time, it starts the grid over
    // with the same table, whose columns keep their formulas.
    void Charge(const QString& lignes, const QString& mode = "NORMAL") {
        grille.Initialisation(BdEssai(), table, "", false, false, mode, nullptr, "", -1);
        grille.AddLignes(lignes, false, false, true, true);
        G().SetRow(1);
        evenements = 0;
    }
    // Grid columns count from 1 with the key, so A is column 2, while the cells of a split row
    // count from 0.
    int Col(const QString& champ) const { return table->ListeAttribut.Item(champ)->indice; }
    QString Cellule(const QString& champ, int ligne = 1) { return G().TextMatrix(ligne, Col(champ)); }
    // Reading the colour moves the current cell and leaves it there: a test that runs a row pass
    // afterwards has to set its row again.
    quint32 Fond(const QString& champ, int ligne = 1) {
        G().SetRow(ligne);
        G().SetCol(Col(champ));
        return G().CellBackColor();
    }
    GrilleFlex& G() { return *grille.FlexGrid; }

    // Declared first and so destroyed last, after the grid and the database control.
    DossierTemporaire dossier;
    ControlBD bd;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
    int evenements = 0;
};

// Key, A, B, D1, D2, Statut, Res, Couleur, Coche.
QString Ligne(const QString& a, const QString& b, const QString& statut, const QString& res = "r0") {
    // D1 and D2 are fixed ten days apart, 01/01/24 and 11/01/24, which gives the 10 and the -10 of
    // the date cases. Res starts as r0 unless told otherwise, so a cell that still reads r0 was
    // not written. Couleur is empty and Coche is 0.
    return "0000001\t" + a + '\t' + b + "\t01/01/24\t11/01/24\t" + statut + '\t' + res + "\t\t0";
}

// What a case checks besides the cell's text: nothing more, the background, the lock, a column
// width of 0 or the column's type.
enum class Effet { Aucun, Fond, Verrou, Cachee, Type };

// The members a, b and statut fill a row made by Ligne(). The expected text is checked in every
// case, also where the formula only acts on the cell's look. The colour counts only with
// Effet::Fond, and an empty message means that none may appear.
struct Cas {
    const char* type;
    const char* formule;
    const char* condition;
    const char* faux;
    const char* colonne;
    const char* a;
    const char* b;
    const char* statut;
    const char* attendu;
    Effet effet;
    int fond;
    const char* message;
    // Effet::Type: the column's type afterwards.
    const char* type_attr = "PHOTO:1";
};

// The first base brings the table and the grid, the second brings GetParam(). GoogleTest makes a
// new fixture for each case, so a lock, a width or a column type changed by one case does not
// reach the next.
class CasFormulesGrille : public FormulesGrille, public ::testing::WithParamInterface<Cas> {};

TEST_P(CasFormulesGrille, CelluleEtEffet) {
    const Cas& c = GetParam();
    Ajoute(c.colonne, Formule(c.type, c.formule, c.condition, c.faux));
    Charge(Ligne(c.a, c.b, c.statut));
    // What runs at load is shown at load too: the edit's pass alone is looked at.
    Repondeur().Vide();
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule(c.colonne), QString::fromUtf8(c.attendu)) << c.formule;
    switch (c.effet) {
    case Effet::Aucun: break;
    case Effet::Fond: EXPECT_EQ(Fond(c.colonne), quint32(c.fond)) << c.formule; break;
    case Effet::Verrou: EXPECT_TRUE(grille.GetVerrouAttr(c.colonne)) << c.formule; break;
    case Effet::Cachee: EXPECT_EQ(G().ColWidth(Col(c.colonne)), 0) << c.formule; break;
    case Effet::Type: EXPECT_EQ(table->ListeAttribut.Item(c.colonne)->TypeAttr, c.type_attr) << c.formule; break;
    }
    // This also covers "VERROU NON": a formula that does not lock has to leave the column open.
    if (c.effet != Effet::Verrou) {
        EXPECT_FALSE(grille.GetVerrouAttr(c.colonne));
    }
    if (*c.message) {
        // The whole list of texts is compared, so a failure must be reported once and not once per
        // word or per branch.
        EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8(c.message)}) << c.formule;
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
    } else {
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(' ').toStdString();
    }
}

// Operators follow their operands: "A B *" with 2 and 3,5 gives 7,00, and dividing by 0 gives 0.
// The keyword sets the form: PRIX_DBL two decimals with grouped thousands, INT a rounded whole
// number (2,5 gives 3), DBL_4DBL four decimals. HEX puts the low byte first, 255 giving FF0000.
// DICO_LISTE_VALS goes by position: b is second in a;b;c and takes 2 from 1;2;3, but lists of
// unequal length give an empty text. An expected r0 means that the cell was left alone.
INSTANTIATE_TEST_SUITE_P(
    Cas, CasFormulesGrille,
    ::testing::Values(
        Cas{"FORMULE", "PRIX_DBL A B *", "", "", "Res", "2", "3,5", "", "7,00", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "PRIX_DBL A B -", "", "", "Res", "100", "12,5", "", "87,50", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "INT Absent", "", "", "Res", "", "", "", "0", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "INT A", "", "", "Res", "2,5", "", "", "3", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "INT A", "", "", "Res", "", "", "", "0", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DBL_4DBL A B /", "", "", "Res", "10", "0", "", "0,0000", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DBL_4DBL A B POW", "", "", "Res", "0", "2", "", "0,0000", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DBL_4DBL A B pow", "", "", "Res", "2", "3", "", "8,0000", Effet::Aucun, 0, ""},
        // Operators never remove entries: c times (b + c).
        Cas{"FORMULE", "PRIX_DBL A B Statut + *", "", "", "Res", "1", "2", "3", "15,00", Effet::Aucun, 0, ""},
        // An operator with fewer than two entries is a word (0).
        Cas{"FORMULE", "PRIX_DBL + A", "", "", "Res", "4", "", "", "4,00", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "PRIX_INT A B *", "", "", "Res", "1000", "2,5", "", "2\u00a0500", Effet::Aucun, 0, ""},
        // Words that are no field: one standing for itself reads as 0, as do a dotted number
        // and an underscore name that is no date word.
        Cas{"FORMULE", "PRIX_DBL A mot +", "", "", "Res", "4", "", "", "4,00", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "PRIX_DBL A 1.2.3 +", "", "", "Res", "4", "", "", "4,00", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "PRIX_DBL _Inconnu A +", "", "", "Res", "4", "", "", "4,00", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "PRIX_DBL A Inconnu.Champ +", "", "", "Res", "4", "", "", "r0", Effet::Aucun, 0,
            "ERREUR FORMULE:PRIX_DBL A Inconnu.Champ +"},
        Cas{"FORMULE", "PRIX_DBL A B *", "", "", "Res", "99999999999,99", "3", "", "299\u00a0999\u00a0999\u00a0999,97",
            Effet::Aucun, 0, ""},
        Cas{"FORMULE", "PRIX_DBL A B *", "", "", "Res", "0,07", "3", "", "0,21", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "PRIX_3DBL A", "", "", "Res", "1,2346", "", "", "1,235", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DBL_6DBL A B /", "", "", "Res", "1", "3", "", "0,333333", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "VIRE_ZERO 100", "", "", "Res", "", "", "", "100", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "VIRE_ZERO 1 4 /", "", "", "Res", "", "", "", "0,25", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "HEX A", "", "", "Res", "255", "", "", "FF0000", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "HEX Statut", "", "", "Res", "", "", "rouge", "000000", Effet::Aucun, 0, ""},
        // SOMME_FILS is no keyword of the grid: arithmetic.
        Cas{"FORMULE", "SOMME_FILS A", "", "", "Res", "5", "", "", "5,00", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR A B", "", "", "Res", "", "xyz", "", "xyz", Effet::Aucun, 0, ""},
        // One word: a field's text, a word standing for itself, a name read elsewhere; the
        // escapes are undone in the value too, and "Un" alone is no escape.
        Cas{"FORMULE", "STR Statut", "", "", "Res", "", "", "en cours", "en cours", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR Statut", "", "", "Res", "", "", "", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR _Inconnu", "", "", "Res", "", "", "", "_Inconnu", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR Statut", "", "", "Res", "", "", "xUnPoInTyUnEsPaCezUn2PoInT", "x.y z:", Effet::Aucun, 0,
            ""},
        Cas{"FORMULE", "STR Une\\_Unité\\.", "", "", "Res", "", "", "", "Une Unité.", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR Statut", "", "", "Res", "", "", "UnUU", "UnUU", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR à\\_relancer", "", "", "Res", "", "", "", "à relancer", Effet::Aucun, 0, ""},
        // The escapes are undone after the keyword's change: upper case leaves none.
        Cas{"FORMULE", "UCASE a\\_b", "", "", "Res", "", "", "", "AUNESPACEB", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR A B", "", "", "Res", "xyz", "", "", "xyz ", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "LEFT12 Statut", "", "", "Res", "", "", "abc", "a", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "ULEFT2 Statut", "", "", "Res", "", "", "abc", "AB", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "LCASE Statut A", "", "", "Res", "X", "", "AbC", "abc x", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "EVAL Statut", "", "", "Res", "7", "", "A", "7", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "REPLACE Statut a o", "", "", "Res", "", "", "banana", "bonono", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DICO_LISTE_VALS Statut A B", "", "", "Res", "a;b;c", "1;2;3", "b", "2", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DICO_LISTE_VALS Statut A B", "", "", "Res", "a;b;c", "1;2", "b", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DICO_INTERVALLE_TABLE Statut Tranches Seuil Taux", "", "", "Res", "", "", "x", "0",
            Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DICO_INTERVALLE_TABLE Statut Tranches Seuil", "", "", "Res", "", "", "5", "0", Effet::Aucun,
            0, ""},
        Cas{"FORMULE", "TEXTE_STR_LISTE_FILS A B", "", "", "Res", "1", "2", "", "1;2", Effet::Aucun, 0, ""},
        Cas{"IF", "STR payé", "Statut = OK", "STR dû", "Res", "", "", "OK", "payé", Effet::Aucun, 0, ""},
        Cas{"IF", "STR payé", "Statut = OK", "STR dû", "Res", "", "", "x", "dû", Effet::Aucun, 0, ""},
        Cas{"IF", "STR vide", "Statut = NIL", "", "Res", "", "", "", "vide", Effet::Aucun, 0, ""},
        Cas{"IF", "STR vide", "Statut = NIL", "", "Res", "", "", "x", "r0", Effet::Aucun, 0, ""},
        Cas{"IF", "STR x_NomAttr", "A > B", "STR non", "Res", "3", "2", "", "xRes", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "", "STR non", "Res", "", "", "", "oui", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "Statut IN a;OK;b", "STR non", "Res", "", "", "OK", "oui", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "Statut = en\\_cours", "STR non", "Res", "", "", "en cours", "oui", Effet::Aucun, 0, ""},
        // "&&" without spaces: both tested; the second fails.
        Cas{"IF", "STR oui", "Statut = OK&&A = 1", "STR non", "Res", "2", "", "OK", "non", Effet::Aucun, 0, ""},
        // Comparisons: numbers when both sides read as numbers, else texts (or 0 for < and >);
        // dates as day numbers.
        Cas{"IF", "STR oui", "A = Statut", "STR non", "Res", "1\u00a0234,5", "", "1234,50", "oui", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "A <> B", "STR non", "Res", "1,0", "1", "", "oui", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "A < B", "STR non", "Res", "abc", "1", "", "oui", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "A <= B", "STR non", "Res", "x", "x", "", "oui", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "A >= B", "STR non", "Res", "x", "y", "", "non", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "A < B", "STR non", "Res", "01/02/24", "15/01/24", "", "non", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "A > 2", "STR non", "Res", "10", "", "", "oui", Effet::Aucun, 0, ""},
        Cas{"IF", "STR oui", "Statut = OK&&A = 1", "STR non", "Res", "1", "", "OK", "oui", Effet::Aucun, 0, ""},
        // With spaces the second condition takes its field name as the operator.
        Cas{"IF", "STR oui", "Statut = OK && A = 1", "STR non", "Res", "1", "", "OK", "non", Effet::Aucun, 0,
            "Operateur comparaison inconnu !!"},
        Cas{"DIFF_DATE", "D1|D2|d", "", "", "Res", "", "", "", "10", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 D2 d", "", "", "Res", "", "", "", "10", Effet::Aucun, 0, ""},
        Cas{"CALCUL_DATE", "+|D1|A|m", "", "", "Res", "2", "", "", "01/03/24", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "LAST_DAY_MOIS D1 A", "", "", "Res", "2", "", "", "29/02/24", Effet::Aucun, 0, ""},
        Cas{"HERITAGE", "A Statut", "", "", "Res", "2", "", "OK", "2 OK", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STRCAT Statut \\_ A\\.B", "", "", "Res", "", "", "OK", "OK A.B", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR OBJET.Nom", "", "", "Res", "", "", "", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "BCKC &H0000FF", "", "", "Res", "", "", "", "r0", Effet::Fond, 0x0000FF, ""},
        Cas{"IF", "BCKC 65280", "A = B", "BCKC 255", "Res", "1", "2", "", "r0", Effet::Fond, 255, ""},
        Cas{"FORMULE", "VERROU OUI", "", "", "Res", "", "", "", "r0", Effet::Verrou, 0, ""},
        Cas{"FORMULE", "VISIBLE NON", "", "", "Res", "", "", "", "r0", Effet::Cachee, 0, ""},
        Cas{"FORMULE", "ATTR_TYPE PHOTO%1", "", "", "Res", "", "", "", "r0", Effet::Type, 0, ""},
        Cas{"FORMULE", "ATTR_TYPE _Statut", "", "", "Res", "", "", "DATE", "r0", Effet::Type, 0, "", "DATE"},
        Cas{"FORMULE", "ATTR_TYPE _Statut", "", "", "Res", "", "", "", "r0", Effet::Type, 0, "", "CHAINE"},
        Cas{"FORMULE", "ATTR_TYPE", "", "", "Res", "", "", "", "r0", Effet::Type, 0,
            "Erreur: Formule ATTR_TYPE INVALIDE !!", "CHAINE"},
        Cas{"FORMULE", "OBLIGATOIRE OUI", "", "", "Res", "", "", "", "r0", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "VERROU NON", "", "", "Res", "", "", "", "r0", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "CALCUL_DATE - D1 1 y", "", "", "Res", "", "", "", "01/01/23", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "CALCUL_DATE + D1 B", "", "", "Res", "", "x", "", "01/01/24", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "CALCUL_DATE + Statut 3 d", "", "", "Res", "", "", "", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 D2 m", "", "", "Res", "", "", "", "0", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D2 D1 d", "", "", "Res", "", "", "", "-10", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 D2 s", "", "", "Res", "", "", "", "864000", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 D1 d", "", "", "Res", "", "", "", "0", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "x", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "11/1/2024", "10", Effet::Aucun, 0, ""},
        // Two-digit years: 00 to 29 after 2000, the others before.
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "29/02/24", "59", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "31/12/29", "2191", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "05/01/30", "2196", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "31/02/24", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "00/01/24", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "1a/01/24", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "1/2", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE D1 Statut d", "", "", "Res", "", "", "/01/24", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "DIFF_DATE Statut D2 age", "", "", "Res", "", "", "12/01/04", "19", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "LAST_DAY_MOIS D1 Statut", "", "", "Res", "", "", "x", "", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "INT 255", "", "", "Couleur", "", "", "", "255", Effet::Fond, 255, ""},
        Cas{"FORMULE", "STR rouge", "", "", "Couleur", "", "", "", "rouge", Effet::Fond, 0, ""},
        Cas{"FORMULE", "STR x", "", "", "Coche", "", "", "", "0", Effet::Aucun, 0, ""},
        Cas{"FORMULE", "STR 1", "", "", "Coche", "", "", "", "1", Effet::Aucun, 0, ""},
        // Failures: the message names the formula, the cell keeps its text.
        Cas{"FORMULE", "LEFT A", "", "", "Res", "", "", "", "r0", Effet::Aucun, 0, "ERREUR FORMULE:LEFT A"},
        Cas{"FORMULE", "BCKC vert", "", "", "Res", "", "", "", "r0", Effet::Aucun, 0, "ERREUR FORMULE:BCKC vert"},
        Cas{"IF", "STR ok", "Statut = OK", "REPLACE A", "Res", "", "", "x", "r0", Effet::Aucun, 0,
            "ERREUR FORMULE:STR ok"},
        Cas{"IF", "STR ok", "Statut =", "", "Res", "", "", "", "r0", Effet::Aucun, 0, "ERREUR FORMULE:STR ok"},
        Cas{"FORMULE", "STR Inconnu.Champ", "", "", "Res", "", "", "", "r0", Effet::Aucun, 0,
            "ERREUR FORMULE:STR Inconnu.Champ"},
        Cas{"FORMULE", "PRIX_DBL 1e308 10 *", "", "", "Res", "", "", "", "r0", Effet::Aucun, 0,
            "ERREUR FORMULE:PRIX_DBL 1e308 10 *"},
        Cas{"FORMULE", "IMAGE absente.gif", "", "", "Res", "", "", "", "r0", Effet::Aucun, 0,
            "ERREUR FORMULE:IMAGE absente.gif"},
        Cas{"CALCUL_DATE", "+|Statut|1|d", "", "", "Res", "", "", "x", "r0", Effet::Aucun, 0,
            "ERREUR FORMULE:+|Statut|1|d"},
        Cas{"IF", "STR oui", "D1 < Statut", "STR non", "Res", "", "", "1/1/9999999999", "r0", Effet::Aucun, 0,
            "ERREUR FORMULE:STR oui"},
        Cas{"FORMULE", "HEX A", "", "", "Res", "-1", "", "", "r0", Effet::Aucun, 0, "ERREUR FORMULE:HEX A"}));

// The load runs less than an edit does: ordinary formulas write nothing, those marked
// ExecuterToujours write their value, and backgrounds are set all the same. The row pass at the
// end then runs them all.
TEST_F(FormulesGrille, WhileLoadingOnlyTheFormulasThatRunAlwaysWrite) {
    Ajoute("Res", Formule("FORMULE", "PRIX_DBL A B *"));
    auto toujours = Formule("FORMULE", "PRIX_DBL A B +");
    toujours->ExecuterToujours = true;
    Ajoute("Statut", toujours);
    Ajoute("Couleur", Formule("FORMULE", "BCKC 255"));
    int pendant = 0;
    // A second counter is needed, because Charge() resets the fixture's own and would hide signals
    // sent during the load.
    QObject::connect(&grille, &ControlTableur::ResultFormuleChange, [&] { ++pendant; });
    Charge(Ligne("2", "3", "s") + CRLF + Ligne("4", "5", "s"));
    EXPECT_EQ(pendant, 0);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(Cellule("Res", r), "r0");
        EXPECT_EQ(Fond("Couleur", r), 255u);
    }
    // The formula adds A and B of its own row: 2 and 3 give 5,00, then 4 and 5 give 9,00. Each row
    // is therefore computed as it comes in, not just the current one at the end.
    EXPECT_EQ(Cellule("Statut", 1), "5,00");
    EXPECT_EQ(Cellule("Statut", 2), "9,00");

    // An edit computes every formula and tells the host once per value written.
    G().SetRow(1);
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule("Res"), "6,00");
    // Only Res changed: Statut was computed again but already read 5,00. The second pass finds
    // both texts in place and sends nothing, so the count stays at 1.
    EXPECT_EQ(evenements, 1);
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(evenements, 1);
}

// A sub-total row computes no formula, yet its own pass still recomputes the sub-totals;
// the mode "MULTI_BASE" computes nothing, not even them.
TEST_F(FormulesGrille, SubTotalRowsAndModes) {
    table->GestionSsTotaux = true;
    table->NomAttrSsTotaux = "A";
    Ajoute("Res", Formule("FORMULE", "PRIX_DBL A B *"));
    // The key SsToTaUx: marks the second row as a sub-total. Its A cell is empty in the text, and
    // the load fills it with the sum of the rows above, here the single 2.
    const QString lignes = Ligne("2", "3", "") + CRLF + "SsToTaUx:\t\t3\t\t\tTotal\tr0\t\t";
    Charge(lignes);
    EXPECT_EQ(Cellule("A", 2), "2,00");
    // A wrong sum is put in by hand. The pass on the sub-total row has to bring 2,00 back, while
    // Res keeps r0 although its column has a formula.
    G().SetTextMatrix(2, Col("A"), "9");
    G().SetRow(2);
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule("Res", 2), "r0");
    EXPECT_EQ(Cellule("A", 2), "2,00");
    G().SetRow(1);
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule("Res", 1), "6,00");

    // The same rows in the mode that computes nothing: the 9 put in the sub-total stays, and row 1
    // keeps r0 where the normal mode gave 6,00.
    Charge(lignes, "MULTI_BASE");
    G().SetTextMatrix(2, Col("A"), "9");
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule("Res"), "r0");
    EXPECT_EQ(Cellule("A", 2), "9");
}

// Each row pass asks for the sub-totals; inside a batch (a bulk load holds one) they are
// computed when the batch ends.
TEST_F(FormulesGrille, RowPassesOfABatchComputeTheSubTotalsAtItsEnd) {
    table->GestionSsTotaux = true;
    table->NomAttrSsTotaux = "A";
    // Doubles B. The formula is not marked to run always, so the load does not write it: A keeps
    // the 1 and the 2 of the text, and the first sub-total is 3,00.
    Ajoute("A", Formule("FORMULE", "INT B 2 *"));
    Charge(Ligne("1", "1", "") + CRLF + Ligne("2", "2", "") + CRLF + "SsToTaUx:\t\t\t\t\tTotal\t\t\t");
    EXPECT_EQ(Cellule("A", 3), "3,00");
    {
        // While this object lives the sub-totals are held back, and they are computed when it is
        // destroyed at the closing brace. The inner block exists for that: the checks after it
        // need the batch to be over.
        ControlTableur::LotSsTotaux lot(grille);
        for (int r = 1; r <= 2; ++r) {
            G().SetRow(r);
            G().SetTextMatrix(r, Col("B"), "5");
            grille.CalculeFormulesLigne(false);
            // The row's own A is already 10 at this point, yet the sub-total still shows the old
            // sum.
            EXPECT_EQ(Cellule("A", 3), "3,00");
        }
    }
    EXPECT_EQ(Cellule("A", 1), "10");
    // Both rows have B at 5, so A is 10 twice and the sum is 20,00. INT writes no decimals, the
    // sub-total writes two.
    EXPECT_EQ(Cellule("A", 3), "20,00");
}

TEST_F(FormulesGrille, AClickFormulaLocksTheCellBeforeTheEdit) {
    // Both branches act on the lock: a row whose Statut is "clos" locks A, and any other status
    // opens it again.
    auto clic = Formule("IF", "VERROU OUI", "Statut = clos", "VERROU NON");
    // Puts the formula in the pass made at a click, the one CalculeFormulesClick() runs.
    clic->ExecuterClick = true;
    Ajoute("A", clic);
    Charge(Ligne("1", "2", "clos"));
    grille.CalculeFormulesClick();
    EXPECT_TRUE(grille.GetVerrouAttr("A"));
    // The status is changed straight in the grid and no row pass follows, so the second click has
    // to read the cell as it stands and take the false branch.
    G().SetTextMatrix(1, Col("Statut"), "ouvert");
    grille.CalculeFormulesClick();
    EXPECT_FALSE(grille.GetVerrouAttr("A"));
}

TEST_F(FormulesGrille, ColourPassAtLoadWhenFormulasAreOff) {
    // With this set the load writes no value, not even for a formula marked to run always, so
    // Statut keeps "s". The background formulas still run, in a pass of their own.
    table->DesactiverFormulesChargement = true;
    table->GestionSsTotaux = true;
    Ajoute("Res", Formule("IF", "BCKC &H00FF00", "A = B", "BCKC &H0000FF"));
    auto valeur = Formule("FORMULE", "PRIX_DBL A B *");
    valeur->ExecuterToujours = true;
    Ajoute("Statut", valeur);
    // Three rows: A equal to B, A different from B, and a sub-total with 1 in both. The last one
    // meets the condition too, so it would take the first row's colour if it were treated as an
    // ordinary row.
    Charge(Ligne("1", "1", "s") + CRLF + Ligne("1", "2", "s") + CRLF + "SsToTaUx:\t1\t1\t\t\t\t\t\t");
    EXPECT_EQ(Fond("Res", 1), 0x00FF00u);
    EXPECT_EQ(Fond("Res", 2), 0x0000FFu);
    EXPECT_NE(Fond("Res", 3), 0x00FF00u);
    EXPECT_EQ(Cellule("Statut", 1), "s");
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // The word is no colour number. The colour pass reports it under its own prefix, "ERREUR
    // FORMULE BCKC:", where the row pass says "ERREUR FORMULE:". The earlier formulas are still in
    // the table but give no message.
    Ajoute("Couleur", Formule("FORMULE", "BCKC rouge"));
    Charge(Ligne("1", "1", "s"));
    EXPECT_EQ(Repondeur().Textes(), QStringList{"ERREUR FORMULE BCKC:BCKC rouge"});
}

// The host keeps each formula prepared for its table: an edited formula is prepared again,
// and another table reads its own columns, though its fields bear the same names.
TEST_F(FormulesGrille, PreparedFormulasFollowTheirTextAndTheirTable) {
    auto f = Formule("FORMULE", "PRIX_DBL A B *");
    Ajoute("Res", f);
    Charge(Ligne("2", "3", ""));
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule("Res"), "6,00");
    // The object stays the same and only its text changes. If the prepared form were found by the
    // object alone, the pass would still multiply and give 6,00, where 2 + 3 has to give 5,00.
    f->Formule = "PRIX_DBL A B +";
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule("Res"), "5,00");

    auto autre = TableAvecCle("Autres");
    // Res, B and A stand in columns 2, 3 and 4 here, against 7, 3 and 2 in the first table. With
    // the old columns the sum would be the empty Res plus 10; the right cells give 10 + 1 = 11,00.
    // The type CHAINE does not keep a text from being used as a number.
    for (const char* nom : {"Res", "B", "A"}) AjouteColonne(*autre, nom, "CHAINE", 1000);
    autre->ListeAttribut.Item("Res")->ListeFormules.Add(f);
    grille.Initialisation(BdEssai(), autre, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes("0000001\t\t10\t1", false, false, true, true);
    G().SetRow(1);
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(G().TextMatrix(1, 2), "11,00");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// One formula in two columns is prepared for each, and an edit reaches both.
TEST_F(FormulesGrille, AFormulaSharedByTwoColumnsFollowsItsEditInBoth) {
    // The word ends in the name of the column being computed, giving xRes in one and xStatut in
    // the other. A prepared form shared by both columns would write the same text twice.
    auto f = Formule("FORMULE", "STR x_NomAttr");
    Ajoute("Res", f);
    Ajoute("Statut", f);
    Charge(Ligne("2", "3", ""));
    // Going back to x after y tries a text already seen once, not only a new one.
    for (const char* debut : {"x", "y", "x"}) {
        f->Formule = QString("STR %1_NomAttr").arg(debut);
        grille.CalculeFormulesLigne(false);
        EXPECT_EQ(Cellule("Res"), debut + QString("Res"));
        EXPECT_EQ(Cellule("Statut"), debut + QString("Statut"));
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// A value written leaves the current cell where it was and the column selection on it, as
// the cell effects of coloured columns do.
TEST_F(FormulesGrille, AWrittenValueLeavesTheCurrentCellAndCollapsesTheColumnSelection) {
    Ajoute("Res", Formule("FORMULE", "PRIX_DBL A B *"));
    Ajoute("Couleur", Formule("FORMULE", "INT 255"));
    Charge(Ligne("2", "3", ""));
    for (const char* colonne : {"Res", "Couleur"}) {
        // Emptied so that the pass has something to write: a text already in place is not written
        // again, and the check on the selection would then prove nothing.
        G().SetTextMatrix(1, Col(colonne), "");
        G().SetCol(Col("A"));
        // The selection spreads from A to Statut before the pass. Afterwards both of its ends have
        // to be on A.
        G().SetColSel(Col("Statut"));
        grille.CalculeFormulesLigne(false);
        EXPECT_EQ(G().Col(), Col("A")) << colonne;
        EXPECT_EQ(G().ColSel(), Col("A")) << colonne;
    }
    EXPECT_EQ(Cellule("Res"), "6,00");
    // Checked after the loop, because Fond() itself moves the current cell.
    EXPECT_EQ(Fond("Couleur"), 255u);
}

// Every pass asked for counts, one that has nothing to run included.
TEST_F(FormulesGrille, PassesAskedForAreCounted) {
    Ajoute("Res", Formule("FORMULE", "PRIX_DBL A B *"));
    // One reference serves both loads: the host stays with the grid when the grid is initialised
    // again, and its counts go on adding up.
    const HoteFormulesTableur& hote = grille.HoteFormules();
    Charge(Ligne("2", "3", "") + CRLF + Ligne("1", "1", ""));
    EXPECT_EQ(hote.PassesLigne(), 2) << "one per row loaded";
    // Two passes are counted so far. The row loaded here asks for the third and the call below for
    // the fourth, although the mode lets no formula run.
    Charge(Ligne("2", "3", ""), "MULTI_BASE");
    grille.CalculeFormulesLigne(false);
    grille.CalculeFormulesClick();
    grille.CalculeFormulesBckc();
    EXPECT_EQ(hote.PassesLigne(), 4);
    EXPECT_EQ(hote.PassesClick(), 1);
    EXPECT_EQ(hote.PassesBckc(), 1);
    EXPECT_EQ(Cellule("Res"), "r0") << "nothing runs in this mode";
}

TEST_F(FormulesGrille, AChildGridReadsItsParentRow) {
    // For the child grid the parent is a table description and one row of text: the key 0000009,
    // then Nom. The name OBJET.Nom in a formula is looked up in that row.
    auto pere = std::make_shared<ClassTable>();
    pere->NomTable = "Devis";
    pere->CreerCleInterne();
    AjouteChamp(*pere, "Nom");
    // The prefix is accepted in capitals and in small letters, so both words read the same parent
    // cell; STR then joins them with a space.
    Ajoute("Res", Formule("FORMULE", "STR OBJET.Nom objet.Nom"));
    grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", pere, "0000009\tMartin", -1);
    grille.AddLignes(Ligne("1", "2", ""), false, false, true, true);
    G().SetRow(1);
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(Cellule("Res"), "Martin Martin");
}

// Names read on the current row: fields, the parent row, the date words and literals.
TEST_F(FormulesGrille, GeneralNamesAndTheirWrites) {
    auto pere = std::make_shared<ClassTable>();
    pere->NomTable = "Devis";
    pere->CreerCleInterne();
    AjouteChamp(*pere, "Nom");
    AjouteColonne(*table, "_AN_COURANT", "CHAINE", 1000);
    // A column of this type keeps the rows of a sub-table in a single cell; the write further down
    // shows how they are packed.
    AjouteColonne(*table, "Sous", "TABLO:Lignes", 1000);
    grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", pere, "0000009\tMartin", -1);
    // Ligne() fills the key and the eight usual columns. The two columns added above take "caché"
    // and an empty cell.
    grille.AddLignes(Ligne("12,5", "2", "réglé") + "\tcaché\t", false, false, true, true);
    G().SetRow(1);
    // Taken once, so that the expected day, month and year come from the same date.
    const QDate d = QDate::currentDate();
    // Field names match in any case ("a" reads A), but a date word only as written:
    // "_mois_courant" stays as it is. What follows the second dot is ignored, so OBJET.Nom.suite
    // gives Martin. Asked as DOUBLE, the current date is 0 while the year stays a number. Inside
    // this test the struct hides the Cas of the parameterised one.
    struct Cas {
        const char* nom;
        const char* sortie;
        QString attendu;
    } cas[] = {
        {"A", "STRING", "12,5"},
        {"a", "DOUBLE", "12,5"},
        {"statut", "STRING", "réglé"},
        {"objet.Nom", "STRING", "Martin"},
        {"OBJET.Nom.suite", "STRING", "Martin"},
        {"12.5", "STRING", "12.5"},
        {"1.000.000", "STRING", "1.000.000"},
        {"_DATE_COURANTE", "STRING", d.toString("dd/MM/yy")},
        {"_DATE_COURANTE", "DOUBLE", "0"},
        {"_ANNEE_COURANTE", "STRING", QString::number(d.year())},
        {"_ANNEE_COURANTE", "DOUBLE", QString::number(d.year())},
        {"_MOIS_COURANT", "STRING", d.toString("MM")},
        {"_mois_courant", "STRING", "_mois_courant"},
        // A field named like a date word hides it.
        {"_AN_COURANT", "STRING", "caché"},
        {"mot", "STRING", "mot"},
        {"", "STRING", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(grille.GetValAttrGeneral(c.nom, c.sortie), c.attendu) << c.nom << " " << c.sortie;
    // The same names as numbers, a text that is none reading as 0.
    const std::pair<const char*, double> nombres[] = {
        {"A", 12.5}, {"b", 2},  {"statut", 0},          {"objet.Nom", 0},     {"12.5", 12.5},
        {"1.000.000", 0}, {"mot", 0}, {"_DATE_COURANTE", 0}, {"_ANNEE_COURANTE", d.year()}, {"_mois_courant", 0},
        {"_AN_COURANT", 0}, {"", 0},
    };
    // Reads the same names without going through a text. "1.000.000", kept as it is above, is 0 as
    // a number, while "12.5" is read with its dot.
    for (const auto& [nom, attendu] : nombres) EXPECT_EQ(grille.GetNombreAttrGeneral(nom), attendu) << nom;

    grille.PutValAttrGeneral("Statut", "payé", "", "");
    // A plain name that is no field is ignored on writing, with no exception, whereas the dotted
    // Absent.Col below throws.
    grille.PutValAttrGeneral("Inconnu", "x", "", "");
    // The last two arguments name the separators of the text received: CRLF between rows and a tab
    // between cells. In the cell they become '|' and the character 00A4, so the packed rows do not
    // clash with the tabs and line ends of the table that holds them.
    grille.PutValAttrGeneral("Sous", "EnTeTe:a\tb\r\n1\t2", "\r\n", "\t");
    // Goes into the parent row held by the grid, from which the read below gets Durand and no
    // longer Martin.
    grille.PutValAttrGeneral("OBJET.Nom", "Durand", "", "");
    EXPECT_EQ(Cellule("Statut"), "payé");
    EXPECT_EQ(Cellule("Sous"), QString("EnTeTe:a") + QChar(0x00A4) + "b|1" + QChar(0x00A4) + "2");
    EXPECT_EQ(grille.GetValAttrGeneral("OBJET.Nom"), "Durand");
    EXPECT_THROW(grille.PutValAttrGeneral("Absent.Col", "x", "", ""), std::exception);
    // A grid without a parent. Reading OBJET.Nom gives an empty text, but writing to it throws,
    // since there is no row to take the value.
    ControlTableur seule;
    seule.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
    seule.AddLignes(Ligne("1", "2", ""), false, false, true, true);
    seule.FlexGrid->SetRow(1);
    EXPECT_EQ(seule.GetValAttrGeneral("OBJET.Nom"), "");
    EXPECT_THROW(seule.PutValAttrGeneral("OBJET.Nom", "x", "", ""), std::exception);
}

// The date functions read their names on the grid's current row.
TEST_F(FormulesGrille, DateFunctionsOnTheCurrentRow) {
    // B is -10, so that subtracting it adds: 01/01/24 less -10 days is 11/01/24.
    Charge(Ligne("1", "-10", ""));
    // C adds or subtracts, D takes a difference, L gives the last day of a month. Adding a month
    // stops at the month's end: 31/01/24 becomes 29/02/24. A capital M counts days, as does a unit
    // left out, and a difference asked in "y" also comes out in days. A count that is no number,
    // as in Res, is 0 when adding. For the last day, 1 is the date's own month, 2 the next and 0
    // the one before.
    struct Cas {
        char fonction;
        const char* arguments;
        const char* attendu;
    } cas[] = {
        {'C', "+|31/01/24|1|m", "29/02/24"},
        {'C', "+|29/02/24|1|y", "28/02/25"},
        {'C', "+|D1|3", "04/01/24"},
        {'C', "+|D1|3|M", "04/01/24"},
        {'C', "+|D1|Res", "01/01/24"},
        {'C', "-|D1|B", "11/01/24"},
        {'C', "+||2", ""},
        {'D', "29/02/00|28/02/01|age", "0"},
        {'D', "15/06/75|15/06/25|age", "50"},
        {'D', "01/03/24|01/02/24|d", "-29"},
        {'D', "01/03/24|01/02/24|y", "-29"},
        {'D', "D1|D2|d", "10"},
        {'D', "|D2|d", ""},
        {'L', "15/01/24|2", "29/02/24"},
        {'L', "15/01/24|1", "31/01/24"},
        {'L', "15/01/24|0", "31/12/23"},
        {'L', "15/01/24|Statut", ""},
    };
    for (const Cas& c : cas) {
        const QString r = c.fonction == 'C'   ? grille.CalculDate(c.arguments)
                          : c.fonction == 'D' ? grille.CalculDiffDate(c.arguments)
                                              : grille.LastDayMois(c.arguments);
        EXPECT_EQ(r, c.attendu) << c.fonction << " " << c.arguments;
    }
}

// A sub-table line held as values: Qte, Prix, Montant, Total, Jours.
class FormulesObjet : public FormulesGrille {
protected:
    void SetUp() override {
        // Has to come first: it makes the table given to Initialisation just below and sets the
        // globals.
        FormulesGrille::SetUp();
        // The line's formulas read nothing of the grid, only its database control.
        grille.Initialisation(BdEssai(), table, "", false, false, "NORMAL", nullptr, "", -1);
        // A line is a list with the key at 0, Qte at 1, Prix at 2, Montant at 3, Total at 4, Jours
        // at 5, D1 at 6 and D2 at 7. The tests build their lines and check results by these
        // positions, one less than the grid's column numbers.
        sous = TableAvecCle("Lignes");
        for (const char* n : {"Qte", "Prix", "Montant", "Total", "Jours", "D1", "D2"}) AjouteChamp(*sous, n);
    }
    // Adds to a column of the sub-table, where Ajoute() adds to the table shown in the grid.
    void Formule2(const char* champ, const std::shared_ptr<ClassFormule>& f) {
        sous->ListeAttribut.Item(champ)->ListeFormules.Add(f);
    }
    std::shared_ptr<ClassTable> sous;
};

TEST_F(FormulesObjet, FormulasOfALineHeldAsValues) {
    Formule2("Montant", Formule("FORMULE", "PRIX_DBL Qte Prix *"));
    // Total has to read the Montant computed in the same pass and not the empty one received: 10
    // times 4 gives 40,00, then 40,00 times 2 gives 80,00.
    Formule2("Total", Formule("FORMULE", "PRIX_DBL Montant 2 *"));
    auto premier = Formule("FORMULE", "STR premier");
    // A formula with this mark is not run on a line held as values, so Qte keeps 10 and the
    // product above stays right.
    premier->ExecuterFirst = true;
    Formule2("Qte", premier);
    // The cell's actions end the formula at once, whatever their words.
    Formule2("Prix", Formule("FORMULE", "BCKC rouge"));
    // Neither action writes to the cell or gives a message, though the same "BCKC rouge" is
    // reported by the grid's colour pass. Prix keeps its 4.
    Formule2("Prix", Formule("FORMULE", "VERROU"));
    // With two words the date word is not replaced, and A, which is no column of this table,
    // stands for itself. The result is the text as written.
    Formule2("Jours", Formule("FORMULE", "STR _DATE_COURANTE A"));
    QStringList valeurs{"0000001", "10", "4", "", "", "", "01/01/24", "11/01/24"};
    grille.CalculeFormulesObjet(*sous, valeurs);
    EXPECT_EQ(valeurs, QStringList({"0000001", "10", "4", "40,00", "80,00", "_DATE_COURANTE A", "01/01/24",
                                    "11/01/24"}));
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // A line with the sub-total key comes back as it was, although its Qte and Prix would give a
    // Montant.
    QStringList ss_total{"SsToTaUx", "10", "4", "", "", "", "", ""};
    const QStringList avant = ss_total;
    grille.CalculeFormulesObjet(*sous, ss_total);
    EXPECT_EQ(ss_total, avant);
}

TEST_F(FormulesObjet, DatesAreReadInTheLineNotInTheGrid) {
    // The grid's current row holds other dates under the same names.
    Charge("0000001\t\t\t01/06/24\t30/06/24\t\t\t\t0");
    // The grid's own dates are 29 days apart, so a result of 10 shows that D1 and D2 were read in
    // the line.
    Formule2("Jours", Formule("FORMULE", "DIFF_DATE D1 D2 d"));
    // Qte is 3, so the line's 01/01/24 becomes 04/01/24; the D1 of the grid would have led to
    // 04/06/24.
    Formule2("Montant", Formule("CALCUL_DATE", "+|D1|Qte|d"));
    QStringList valeurs{"0000001", "3", "", "", "", "", "01/01/24", "11/01/24"};
    grille.CalculeFormulesObjet(*sous, valeurs);
    EXPECT_EQ(valeurs.at(5), "10");
    EXPECT_EQ(valeurs.at(3), "04/01/24");
}

TEST_F(FormulesObjet, AFailureNamesTheFormulaAndTheLineKeepsItsValues) {
    Formule2("Montant", Formule("FORMULE", "DICO_LISTE_VALS Qte Absent Prix"));
    // The list stops at Prix, one place before Montant. The formula that fails must neither write
    // a value nor make the list longer.
    QStringList valeurs{"0000001", "1", "2"};
    grille.CalculeFormulesObjet(*sous, valeurs);
    EXPECT_EQ(valeurs, QStringList({"0000001", "1", "2"}));
    EXPECT_EQ(Repondeur().Textes(), QStringList{"ERREUR FORMULE:DICO_LISTE_VALS Qte Absent Prix"});
}

// The demo edition: line amounts and VAT of the quote lines, quote totals from their lines.
class FormulesDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests write files of their own, so they work on a copy and leave the demo folder as
        // it is.
        ASSERT_TRUE(dossier.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        G_frmMain().G_AppPath = dossier.Programme();
        G_frmMain().ControlBD = &bd;
        MultiUser::G_Utilisateur = "DEFAUT";
        bd.ChargeSchemaBD(appli, G_frmMain().G_ListeTables, "BD2.bd2", bd.ChargeIntroBD2());
        Repondeur().Vide();
    }
    void TearDown() override {
        // Both globals outlive the fixture: the pointer would be left on a destroyed object, and
        // the tables would pass to the next test.
        G_frmMain().ControlBD = nullptr;
        G_frmMain().G_ListeTables.Clear();
    }
    // The suffix picks the lines of one parent: the table's file name followed by the parent's
    // link key, such as 0000014. Without it the table's own file is read.
    QString Lignes(ClassTable& table, const QString& suffixe = {}) {
        return bd.GetContenuUneBD(dossier.Programme() + "\\" + table.NomFichier + suffixe, table, true);
    }
    int Col(ClassTable& t, const char* champ) { return t.ListeAttribut.Item(champ)->indice; }

    DossierTemporaire dossier;
    ClassApplication appli;
    ControlBD bd;
    ControlTableur grille;
};

TEST_F(FormulesDemo, QuoteLinesAndTotalsFillAtLoadAndFollowEdits) {
    auto lignes = G_frmMain().G_ListeTables.Item("LignesDevis");
    // The stored text is the reference: the amounts computed again by the grid have to give back
    // the same characters, decimals included.
    const QString stockees = Lignes(*lignes, "0000014");
    // Emptied amounts are filled again at load.
    QStringList vides;
    for (QString l : stockees.split(CRLF)) {
        QStringList v = l.split('\t');
        // Splitting counts from 0 and grid columns from 1, hence the - 1.
        v[Col(*lignes, "MontantHT") - 1].clear();
        vides << v.join('\t');
    }
    grille.Initialisation(BdEssai(), lignes, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes(vides.join(CRLF), false, false, true, true);
    // Equal texts mean that each emptied amount was filled again during the load, with no edit,
    // and that no other cell changed.
    EXPECT_EQ(grille.GetTabValeurs(false), stockees);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(' ').toStdString();

    // The inner grid remains the same object through the second Initialisation, so this reference
    // also serves the quotes further down.
    GrilleFlex& g = *grille.FlexGrid;
    g.SetRow(3);
    g.SetTextMatrix(3, Col(*lignes, "Quantite"), "3");
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(g.TextMatrix(3, Col(*lignes, "MontantHT")), "165,00");
    // The tax follows the new amount within the same pass: 33,00 is 20 % of 165,00. Taken from the
    // amount before the edit, it would lag one pass behind.
    EXPECT_EQ(g.TextMatrix(3, Col(*lignes, "MontantTVA")), "33,00");

    auto devis = G_frmMain().G_ListeTables.Item("Devis");
    const QString stocke = Lignes(*devis);
    grille.Initialisation(BdEssai(), devis, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes(stocke, false, false, true, true);
    EXPECT_EQ(grille.GetTabValeurs(false), stocke);
    g.SetRow(1);
    // Only the total is emptied. The pass computes it again from the quote's lines, which are not
    // in this grid but in their own file, and the whole text must match the stored one again.
    g.SetTextMatrix(1, Col(*devis, "TotalHT"), "");
    grille.CalculeFormulesLigne(false);
    EXPECT_EQ(grille.GetTabValeurs(false), stocke);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(' ').toStdString();
}

// A link cell whose key is no plain file name reads no child rows: the total is 0, and the
// file the key names is never read.
TEST_F(FormulesDemo, ALinkKeyThatIsNoFileNameReadsNoRows) {
    // A single line of 99,00, so a total of 99,00 says that a file was read and 0,00 that none
    // was.
    const QByteArray lignes("EnTeTe:ClE_InTeRnE\tReference\tDesignation\tQuantite\tPrixUnitaire\tMontantHT\tTauxTVA"
                            "\tMontantTVA\tOptions\r\n0000001\tP\tD\t1\t99,00\t99,00\t20\t19,80\t");
    // The same content goes under a proper name in Donnees and, just below, in the folder above
    // it, where the first key leads. Both files exist, so a total of 0,00 comes from the key and
    // not from a file that could not be found.
    dossier.Ecrit("Donnees/LignesDevisX", lignes);
    dossier.Ecrit("LignesDevis", lignes);
    auto devis = G_frmMain().G_ListeTables.Item("Devis");
    grille.Initialisation(BdEssai(), devis, "", false, false, "NORMAL", nullptr, "", -1);
    grille.AddLignes(Lignes(*devis), false, false, true, true);
    GrilleFlex& g = *grille.FlexGrid;
    for (const char* cle : {"|\\..\\..\\LignesDevis", "|X"}) {
        g.SetRow(1);
        // The link cell holds '|' and then the key. The key is added to the file name of the lines
        // table, so "|X" leads to Donnees/LignesDevisX.
        g.SetTextMatrix(1, Col(*devis, "Lignes"), cle);
        grille.CalculeFormulesLigne(false);
        // "|X" also checks the test itself: it has to find its file, otherwise the 0,00 of the
        // other key would prove nothing.
        const QString attendu = QString(cle) == "|X" ? "99,00" : "0,00";
        EXPECT_EQ(g.TextMatrix(1, Col(*devis, "TotalHT")), attendu) << cle;
    }
    // A key that is no file name is not reported: the total is worked out as if there were no
    // lines, and no message appears.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(' ').toStdString();
}

} // namespace
