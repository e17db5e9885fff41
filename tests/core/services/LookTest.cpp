/*
 * Compares the colour that each Look function in one table returns for each look name with an
 * expected value. The fixture puts the look on a new ClassApplication and hands it to Look, and
 * the colour functions then answer from that object. Both the login object and the main window's
 * object are global, so TearDown removes them; otherwise the next test would start with a look
 * already chosen. Further tests cover names outside the list, which of the two objects is
 * consulted first, and the byte order of the colour integers.
 */
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/modele/ClassApplication.h"

#include <gtest/gtest.h>

namespace {

// Sets the login window's look for one test and takes it away afterwards.
class LookTest : public ::testing::Test {
protected:
    void TearDown() override {
        Look::DefinitApplicationLogin(nullptr);
        G_frmMain().G_Application.reset();
    }
    // May be called repeatedly in one test, since each object replaces the one before. The local
    // pointer ends with the call, so Look has to keep its own share of the object.
    void Choisit(const QString& look) {
        auto appli = std::make_shared<ClassApplication>();
        appli->Look = look;
        Look::DefinitApplicationLogin(appli);
    }
};

using Role = int (*)();
struct LigneCouleurs {
    const char* role;
    Role fonction;
    int valeurs[7];  // "2009", "2010", "2011", "2012", "2013", "2016", default
};

// Values are written 0xBBGGRR, not 0xRRGGBB: 0xD67563 is blue 0xD6, green 0x75, red 0x63.
const LigneCouleurs Table[] = {
    {"CouleurFondFenetre", Look::CouleurFondFenetre,
     {0xC08E71, 0xBF8E48, 0x664E3A, 0x85827E, 0xF2F2F2, 0xF2F2F2, 0xD67563}},
    {"CouleurFondFenetrePrincipale", Look::CouleurFondFenetrePrincipale,
     {0xC08E71, 0xBF8E48, 0x664E3A, 0x85827E, 0xF2F2F2, 0x333333, 0xD67563}},
    {"CouleurTexteTable", Look::CouleurTexteTable,
     {0xCC6602, 0xCC6602, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0xC65D21}},
    {"CouleurTexteCategorie", Look::CouleurTexteCategorie,
     {0xCC6602, 0xCC6602, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xC65D21}},
    {"CouleurTexteSurvol", Look::CouleurTexteSurvol,
     {0xCC6602, 0xCC6602, 0xFFFFFF, 0x666666, 0x666666, 0xFFFFFF, 0xFF8E42}},
    {"CouleurTexteTableMarquee", Look::CouleurTexteTableMarquee,
     {0xCC6600, 0xCC6600, 0x000000, 0x000000, 0x000000, 0x000000, 0xFFFFFF}},
    {"CouleurFondTableMarquee", Look::CouleurFondTableMarquee,
     {0xFAF0D8, 0xFAF0D8, 0xFAF0D8, 0xFAF0D8, 0xFAF0D8, 0x196EFB, 0xC95921}},
    {"CouleurFondTableur", Look::CouleurFondTableur,
     {0xF2D5CD, 0xECD4B0, 0xE9DAC7, 0xF2F2F2, 0xF2F2F2, 0xF2F2F2, 0xF7DFD6}},
    {"CouleurFondGrilleVide", Look::CouleurFondGrilleVide,
     {0xF2D5CD, 0xECD4B0, 0xE9DAC7, 0xF2F2F2, 0xF2F2F2, 0xF2F2F2, 0xDA7F68}},
    {"CouleurFondEntete", Look::CouleurFondEntete,
     {0xC08E71, 0xBF8E48, 0x664E3A, 0x85827E, 0xF2F2F2, 0xF2F2F2, 0xC95921}},
    {"CouleurFondPanneau", Look::CouleurFondPanneau,
     {0xF2D5CD, 0xECD4B0, 0xE9DAC7, 0xF2F2F2, 0xF2F2F2, 0xF2F2F2, 0xF7DFD6}},
};

} // namespace

TEST_F(LookTest, EveryRoleInEveryLook) {
    // The order must follow the columns of valeurs. "autre" matches no known look and therefore
    // sits at index 6, the default column.
    const char* const looks[] = {"2009", "2010", "2011", "2012", "2013", "2016", "autre"};
    for (int colonne = 0; colonne < 7; ++colonne) {
        Choisit(looks[colonne]);
        for (const LigneCouleurs& ligne : Table)
            EXPECT_EQ(ligne.fonction(), ligne.valeurs[colonne]) << ligne.role << " / " << looks[colonne];
    }
}

TEST_F(LookTest, LooksOutsideTheListTakeTheDefaultColours) {
    // Names are matched exactly: a space before or after a known year, or a letter behind it,
    // already leads to column 6. "2014" is not in this list because it has the colours of 2013.
    for (const char* look : {"2015", "", " 2016", "2016 ", "2008", "2013a", "LOOK"}) {
        Choisit(look);
        for (const LigneCouleurs& ligne : Table) EXPECT_EQ(ligne.fonction(), ligne.valeurs[6]) << ligne.role << " / '" << look << "'";
    }
}

TEST_F(LookTest, Looks2013And2014AreTheSame) {
    for (const LigneCouleurs& ligne : Table) {
        Choisit("2013");
        const int c2013 = ligne.fonction();
        Choisit("2014");
        EXPECT_EQ(ligne.fonction(), c2013) << ligne.role;
    }
}

TEST_F(LookTest, PanelColourOf2009AsTheLoaderWritesIt) {
    Choisit("2009");
    // 15914445 is 0xF2D5CD in decimal, the 2009 value of CouleurFondPanneau in the table.
    EXPECT_EQ(QString::number(Look::CouleurFondPanneau()), "15914445");
}

TEST_F(LookTest, LookComesFromTheLoginObjectForTheWholeRun) {
    EXPECT_EQ(Look::LookEnCours(), "");
    EXPECT_EQ(Look::CouleurFondFenetre(), 0xD67563);

    // Before the login window exists the main window's object is read.
    auto principale = std::make_shared<ClassApplication>();
    principale->Look = "2011";
    G_frmMain().G_Application = principale;
    EXPECT_EQ(Look::LookEnCours(), "2011");

    auto login = std::make_shared<ClassApplication>();
    login->Look = "2016";
    // The main window's object is still set to "2011" at this point, so the answer "2016" shows
    // that the login object takes precedence once there is one.
    Look::DefinitApplicationLogin(login);
    login.reset();  // the login window has closed; its object stays
    EXPECT_EQ(Look::LookEnCours(), "2016");
    EXPECT_EQ(Look::CouleurFondFenetrePrincipale(), 0x333333);
}

TEST_F(LookTest, ColourValuesHaveRedInTheLowByte) {
    // From high to low byte 0x196EFB gives 0x19, 0x6E, 0xFB, which are blue, green and red.
    const QColor c = Couleurs::VersQColor(0x196EFB);
    EXPECT_EQ(c.red(), 0xFB);
    EXPECT_EQ(c.green(), 0x6E);
    EXPECT_EQ(c.blue(), 0x19);
    EXPECT_EQ(Couleurs::VersQColor(0xD67563), QColor(0x63, 0x75, 0xD6));
}
