// The child-table window showing a technical notice: the lines that apply to a model and
// its characteristics, with their prices and quantities.
#include "LiaisonFixture.h"

#include "core/ClassUneAdresse.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"

namespace liaison_test {
namespace {

// Adds to the binding fixture the table "UneNewNT", whose columns the notice is computed from, and
// one window opened on it by Ouvre().
class Notice : public Liaison {
protected:
    void SetUp() override {
        Liaison::SetUp();
        // The application-wide pointer is borrowed from the fixture's own bd, so TearDown resets
        // it before the base class takes its data down.
        G_frmMain().ControlBD = &bd;
        Table("UneNewNT", {{"Designation"}, {"LesModeles"}, {"CarExist"}, {"CarEff"}, {"NCompris"}, {"PrendreQte"},
                           {"CNCompris"}, {"Qte"}});
    }
    void TearDown() override {
        G_frmMain().ControlBD = nullptr;
        Liaison::TearDown();
    }
    void Ouvre(const QStringList& lignes) {
        // The file must be in place before the window is initialised on the table. Given an empty
        // list, it holds the header line only.
        Pose("Donnees/UneNewNT", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tDesignation\tLesModeles\tCarExist\tCarEff\tNCompris"
                                                 "\tPrendreQte\tCNCompris\tQte\r\n" +
                                                 lignes.join("\r\n")));
        fenetre.Initialisation("NORMAL", "Notice", "UneNewNT", "", sortie, "", "", "", true, "", "", false);
    }
    GrilleFlex& G() { return *fenetre.Tableur->FlexGrid; }
    frmEditTableFils fenetre;
    ClassUneAdresse sortie;
};

// Each case is one row of the notice. The first price or quantity given for a characteristic
// counts, so A is worth 10 and not 12, and "a¦5" matches A whatever the case. Row "A;C" takes the
// price of C, 7, but keeps 5 as quantity because C has none.
TEST_F(Notice, LinesShownHiddenPricedAndCounted) {
    const struct {
        const char* ligne;  // Designation, LesModeles, CarExist, CarEff, NCompris, PrendreQte, CNCompris, Qte
        bool montree;
        const char* prix;
        const char* qte;
    } cas[] = {
        {"toujours\t\t\t\t1\tOUI\tp\tq", true, "p", "q"},
        {"autre modele, caracteristique choisie\tM2\tA\t\t1\tOUI\tp\tq", true, "10", "5"},
        {"autre modele\tM2;M3\t\t\t1\tOUI\tp\tq", false, "p", "q"},
        {"ce modele\tM2;M1\t\t\t1\tOUI\tp\tq", true, "p", "q"},
        {"caracteristique effacee\t\tA\tB\t1\tOUI\tp\tq", false, "p", "q"},
        {"sans prix\t\tB\t\t1\tOUI\tp\tq", true, "p", "q"},
        {"pas exactement 1\t\tA\t\t01\tNON\tp\tq", true, "p", "q"},
        {"la derniere l'emporte\t\tA;C\t\t1\tOUI\tp\tq", true, "7", "5"},
        {"aucune choisie\t\tD\t\t1\tOUI\tp\tq", false, "p", "q"},
    };
    QStringList lignes;
    // The leading tab leaves the internal key cell empty, so the case text starts at Designation.
    for (const auto& c : cas) lignes << QString("\t") + QString::fromUtf8(c.ligne);
    Ouvre(lignes);
    ASSERT_EQ(G().Rows(), int(std::size(cas)) + 1);
    // D has a price entry but is not among the chosen "A;B;C", so the row that needs it is hidden
    // with "p" and "q" untouched.
    fenetre.AffichageNT("M1", "A;B;C", QString::fromUtf8("A¦10;A¦12;C¦7;¦9;D¦1¦2;E"), QString::fromUtf8("a¦5;Z¦1"));
    for (int i = 0; i < int(std::size(cas)); ++i) {
        const int r = i + 1;
        // A hidden line stays in the grid with height 0, so row numbers still follow the cases.
        EXPECT_EQ(G().RowHeight(r) > 0, cas[i].montree) << cas[i].ligne;
        // Counting the key as 0, CNCompris is cell 7 of the file and Qte cell 8; the grid holds
        // them one column further right, at 8 and 9.
        EXPECT_EQ(G().TextMatrix(r, 8), cas[i].prix) << cas[i].ligne;
        EXPECT_EQ(G().TextMatrix(r, 9), cas[i].qte) << cas[i].ligne;
    }
}

// With an empty choice, a row whose CarExist is blank still shows, while the one asking for A is
// reduced to height 0.
TEST_F(Notice, NoCharacteristicHidesTheLinesThatNeedOne) {
    Ouvre({"\tcommune\t\t\t\t\t\t\t", "\toption\t\tA\t\t\t\t\t"});
    fenetre.AffichageNT("M1", "", "", "");
    EXPECT_GT(G().RowHeight(1), 0);
    EXPECT_EQ(G().RowHeight(2), 0);
}

TEST_F(Notice, AnEmptyNoticeOrAnotherTableIsLeftAlone) {
    Ouvre({});
    fenetre.AffichageNT("M1", "A", QString::fromUtf8("A¦1"), "");
    // Rows() counts the header, so at most one means that no line was created.
    EXPECT_LE(G().Rows(), 1);
    Pose("Donnees/Lignes", "EnTeTe:ClE_InTeRnE\tDesignation\tQte\r\n\tA\t1");
    frmEditTableFils autre;
    autre.Initialisation("NORMAL", "Lignes", "Lignes", "", sortie, "", "", "", true, "", "", false);
    // Guarantees that the loop below has a data row to look at; with the header alone it would
    // check nothing.
    ASSERT_EQ(autre.Tableur->FlexGrid->Rows(), 2);
    autre.AffichageNT("M1", "A", QString::fromUtf8("A¦1"), "");
    for (int r = 1; r < autre.Tableur->FlexGrid->Rows(); ++r) EXPECT_GT(autre.Tableur->FlexGrid->RowHeight(r), 0);
}

} // namespace
} // namespace liaison_test
