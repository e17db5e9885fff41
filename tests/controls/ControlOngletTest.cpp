/*
 * Drives a tab strip through its own calls and through mouse events sent to the centre of a title,
 * then reads back keys, pictures, styles and positions. A strip is set up in a fixed order:
 * Initialisation gives it room, Add fills it, RefreshOnglets lays it out, and then its titles are
 * clicked or measured. Ranks start at 1. Positions are counted in units of 15 to the pixel, so a
 * width of 600 px reads 9000, while Pixels() gives a title's rectangle for the mouse.
 */
#include "controls/ControlOnglet.h"

#include "tests/controls/LookEssai.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranPeinture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using EssaiControles::BougeSouris;
using EssaiControles::LookTemporaire;

namespace {

struct Onglets : ::testing::Test {
    // Title "Un" gets the key "K_Un", the help "Aide Un" and the tag "T_Un"; the tests look for
    // these derived texts. Rank 0 appends, so the tabs keep the order of the list.
    void Prepare(ControlOnglet& o, std::initializer_list<const char*> titres) {
        o.resize(600, 200);
        o.show();
        o.Clear();
        o.Initialisation();
        for (const char* t : titres) o.Add(t, QStringLiteral("K_") + t, QStringLiteral("Aide ") + t, QStringLiteral("T_") + t, 0);
        o.RefreshOnglets();
    }
    void Clique(ControlOnglet& o, int i) { Ecran::Clique(&o, Qt::LeftButton, o.lblTitre(i).Pixels().center()); }
};

} // namespace

TEST_F(Onglets, AddAtARankShiftsTheOthers) {
    ControlOnglet o;
    Prepare(o, {"Un", "Deux", "Trois"});
    // Rank 1 puts the tab in front, so "K_Un" moves from rank 1 to 2, while rank 0 and a rank past
    // the end both append.
    o.Add("Zéro", "K0", "", "", 1);
    o.Add("Fin", "KF", "", "", 0);
    o.Add("Loin", "KL", "", "", 99);  // beyond the last: appended
    EXPECT_EQ(o.GetNbOnglets(), 6);
    const char* cles[] = {"K0", "K_Un", "K_Deux", "K_Trois", "KF", "KL"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(o.GetCLE(i), cles[i - 1]) << i;
    EXPECT_EQ(o.GetCLE(7), "");
    EXPECT_EQ(o.GetUnOnglet(7), nullptr);
    // After the insertion rank 2 is "Un". The record is changed in place, and the caption is read
    // after a new layout.
    o.GetUnOnglet(2)->Titre = "Changé";
    o.RefreshOnglets();
    EXPECT_EQ(o.lblTitre(2).Caption, "Changé");
}

TEST_F(Onglets, CapacityIsSetByInitialisation) {
    ControlOnglet o;
    // Before Initialisation there is no room at all: the first Add is refused with the message
    // about the maximum number.
    EXPECT_FALSE(o.Add("Avant", "A", "", "", 0));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "ERREUR: Nombre MAX d'onglets atteint !!");
    o.Initialisation();
    for (int i = 1; i <= 30; ++i) EXPECT_TRUE(o.Add(QStringLiteral("O%1").arg(i), QStringLiteral("K%1").arg(i), "", "", 0));
    EXPECT_FALSE(o.Add("O31", "K31", "", "", 0));
    // One message came from the Add before Initialisation and one from the 31st tab, so none of
    // the thirty accepted raised any.
    EXPECT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(o.GetNbOnglets(), 30);
    EXPECT_EQ(o.GetCLE(30), "K30");
}

TEST_F(Onglets, TabsSideBySideEachAsWideAsItsTitle) {
    ControlOnglet o;
    Prepare(o, {"Court", "Un titre bien plus long"});
    const QFontMetrics fm(o.font());
    for (int i : {1, 2}) {
        const QString t = o.lblTitre(i).Caption;
        // A title 40 px wide gives a middle of (40 + 8) * 15 = 720 units. Measuring with the
        // control's own font keeps the expectation valid whatever font is installed.
        EXPECT_EQ(o.imgMillieu(i).Width, (fm.horizontalAdvance(t) + 8) * 15) << i;
        EXPECT_EQ(o.imgMillieu(i).Left, o.imgGauche(i).Right());
        EXPECT_EQ(o.imgDroite(i).Left, o.imgMillieu(i).Right() - 7);  // half a pixel over the middle
        EXPECT_EQ(o.lblTitre(i).Left, o.imgMillieu(i).Left);
        EXPECT_EQ(o.lblTitre(i).Top, 60);
        EXPECT_EQ(o.imgGauche(i).Height, 360);
    }
    EXPECT_EQ(o.imgGauche(1).Left, 0);
    EXPECT_EQ(o.imgGauche(2).Left, o.imgDroite(1).Right());
    EXPECT_GT(o.imgMillieu(2).Width, o.imgMillieu(1).Width);
    EXPECT_DOUBLE_EQ(o.lnhaut().x1(), o.imgDroite(2).Right() - 1.4 * 15);
    EXPECT_DOUBLE_EQ(o.lnhaut().y1(), 375 - 1.25 * 15);
    EXPECT_EQ(o.bgfonce().Width, 600 * 15 + 20);
}

// Tabs wider together than their strip share its width, the widest giving way first, each
// title elided then with its full text as tool tip; every title stays in reach of a click,
// and the strip once wide again lays them out at their titles' widths.
TEST_F(Onglets, TabsTooWideForTheStripShareItsWidth) {
    ControlOnglet o;
    Prepare(o, {"Devis", "Lignes", "Synthèse des achats de l'année écoulée", "Notice"});
    // Sized 5 so that ranks 1 to 4 index it directly.
    int naturels[5] = {};
    for (int i = 1; i <= 4; ++i) naturels[i] = o.imgMillieu(i).Width;
    QSignalSpy clics(&o, &ControlOnglet::OngletClick);
    // No RefreshOnglets follows: the layout is expected to follow the resize by itself.
    o.resize(250, 200);
    const int fin = o.imgDroite(4).Right();
    // The last tab must end between 3450 and 3750 units, so the strip is nearly filled and not
    // overrun.
    EXPECT_LE(fin, 250 * 15);
    EXPECT_GT(fin, 230 * 15);
    // The short titles keep their widths; the long one gives way.
    for (int i : {1, 2, 4}) EXPECT_EQ(o.imgMillieu(i).Width, naturels[i]) << i;
    EXPECT_LT(o.imgMillieu(3).Width, naturels[3]);
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(o.imgGauche(i).Left, o.imgDroite(i - 1).Right()) << i;
    QStringList peints;
    for (const Ecran::TextePeint& t : Ecran::PeintureDe(o).textes) peints << t.texte;
    for (const char* entier : {"Devis", "Lignes", "Notice"}) EXPECT_TRUE(peints.contains(entier)) << entier;
    EXPECT_EQ(peints.filter(QString::fromUtf8("Synthèse")).size(), 1) << peints.join('|').toStdString();
    EXPECT_TRUE(peints.filter(QString::fromUtf8("Synthèse")).value(0).endsWith(QString::fromUtf8("…")))
        << peints.join('|').toStdString();
    EXPECT_EQ(o.lblTitre(3).ToolTip, QString::fromUtf8("Aide Synthèse des achats de l'année écoulée"));
    Clique(o, 4);
    ASSERT_EQ(clics.size(), 1);
    EXPECT_EQ(clics.at(0).at(0).value<short>(), 4);
    o.resize(600, 200);
    EXPECT_EQ(o.imgMillieu(3).Width, naturels[3]);
}

TEST_F(Onglets, ClickSelectsAndRaisesEvenWhenAlreadySelected) {
    // Declared before the control, so it is destroyed after it.
    LookTemporaire look("2010");
    ControlOnglet o;
    Prepare(o, {"Un", "Deux", "Trois"});
    QSignalSpy clics(&o, &ControlOnglet::OngletClick);
    // Selecting by program raises no OngletClick; only the two clicks below are counted.
    o.SelectedWithIndex(1);
    EXPECT_EQ(clics.count(), 0);
    EXPECT_EQ(o.GetIndexOngletEnCours(), "1");
    Clique(o, 2);
    Clique(o, 2);
    ASSERT_EQ(clics.count(), 2);
    EXPECT_EQ(clics[1][0].value<short>(), 2);
    EXPECT_EQ(o.GetCleOngletEnCours(), "K_Deux");
    EXPECT_EQ(o.GetTagOngletEnCours(), "T_Deux");
    // Under 2010 only the selected tab takes look pictures; the title colours are the designed ones.
    EXPECT_EQ(o.imgMillieu(2).Image, "ImgSelMil2010");
    EXPECT_EQ(o.imgMillieu(1).Image, "imgUnselMillieu");
    EXPECT_EQ(o.Style(2).couleur, 0xFF8E42);
    EXPECT_EQ(o.Style(1).couleur, 0xC65D21);

    // With three tabs, ranks 4 and 0 are out of range and leave the selection on 2.
    o.SelectedWithIndex(4);
    o.SelectedWithIndex(0);
    EXPECT_EQ(o.GetIndexOngletEnCours(), "2");
    o.Clear();
    EXPECT_EQ(o.GetIndexOngletEnCours(), "");
    EXPECT_EQ(o.GetCleOngletEnCours(), "");
    EXPECT_FALSE(o.lblTitre(1).Visible);
}

TEST_F(Onglets, SelectedWithCleKeepsTheLastMatch) {
    ControlOnglet o;
    o.resize(600, 200);
    o.Initialisation();
    o.Add("A", "X", "", "premier", 0);
    o.Add("B", "Y", "", "", 0);
    o.Add("C", "X", "", "dernier", 0);
    o.RefreshOnglets();
    // Keys are matched by case, so "x" selects nothing; "X" fits ranks 1 and 3 and the last one
    // wins.
    o.SelectedWithCle("x");
    EXPECT_EQ(o.GetIndexOngletEnCours(), "");
    o.SelectedWithCle("X");
    EXPECT_EQ(o.GetIndexOngletEnCours(), "3");
    EXPECT_EQ(o.GetTagOngletEnCours(), "dernier");
}

TEST_F(Onglets, PicturesAndTitleColoursByLook) {
    struct Cas {
        const char* look;
        const char* non_choisi;
        const char* choisi;
        bool noir;
    };
    // Look "2014" takes the 2013 pictures; "2009" and "2011" share the unselected picture and
    // differ in the selected one.
    const Cas cas[] = {{"2009", "imgUnselMillieu", "ImgSelMil2009", false}, {"2011", "imgUnselMillieu", "ImgSelMil2011", false},
                       {"2012", "imgUnselMillieu2012", "ImgSelMil2012", true}, {"2014", "imgUnselMillieu2013", "ImgSelMil2013", true},
                       {"2016", "imgUnselMillieu2016", "ImgSelMil2016", true}, {"", "imgUnselMillieu", "imgSelMil", false}};
    for (const Cas& c : cas) {
        LookTemporaire look(c.look);
        ControlOnglet o;
        Prepare(o, {"Un", "Deux"});
        o.SelectedWithIndex(2);
        EXPECT_EQ(o.imgMillieu(1).Image, c.non_choisi) << c.look;
        EXPECT_EQ(o.imgMillieu(2).Image, c.choisi) << c.look;
        // Both colours must be 0 where noir is true; where it is false at least one of them must
        // not be.
        EXPECT_EQ(o.CouleurSelTitre() == 0 && o.CouleurUnselTitre() == 0, c.noir) << c.look;
        // The templates stay overwritten for the next layout.
        o.RefreshOnglets();
        EXPECT_EQ(o.imgMillieu(2).Image, c.non_choisi) << c.look;
    }
}

TEST_F(Onglets, HoverUnderlinesAndMarkerStays) {
    ControlOnglet o;
    o.resize(600, 200);
    o.show();
    o.Initialisation();
    o.Add("Un", "1", "", "", 0);
    // The last argument gives this tab a marker, which must outlive hovering and selection.
    o.Add("Deux", "2", "", "", 0, true);
    o.Add("Trois", "3", "", "", 0);
    o.RefreshOnglets();
    o.SelectedWithIndex(1);
    EXPECT_TRUE(o.Style(2).marqueur);
    BougeSouris(&o, o.lblTitre(2).Pixels().center());
    EXPECT_TRUE(o.Style(2).souligne);
    EXPECT_EQ(o.Style(2).couleur, o.CouleurSelTitre());
    EXPECT_TRUE(o.Style(2).marqueur);
    BougeSouris(&o, o.lblTitre(1).Pixels().center());  // the selected one is not underlined
    EXPECT_FALSE(o.Style(1).souligne);
    EXPECT_FALSE(o.Style(2).souligne);
    BougeSouris(&o, o.lblTitre(3).Pixels().center());
    EXPECT_TRUE(o.Style(3).souligne);
    BougeSouris(&o, QPoint(590, 150));
    EXPECT_FALSE(o.Style(3).souligne);
    Clique(o, 2);
    EXPECT_TRUE(o.Style(2).marqueur);
    o.SetMarqueur(2, false);
    EXPECT_FALSE(o.Style(2).marqueur);
    // SetMarqueur changes the drawn style only; the tab's own record keeps its marker.
    EXPECT_TRUE(o.GetUnOnglet(2)->marqueur);
}
