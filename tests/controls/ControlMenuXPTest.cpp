/*
 * Checks a ControlMenuXP, a scrolling list of tables grouped under headings that open and close,
 * by clicking and hovering on it and reading back its parts. The Menu fixture pairs the control
 * with HoteMenu, which stands in for the main window: a click on a table reaches its Affiche
 * callback, is recorded in appels and gets the answer held in reponse. Categories must be added
 * before their tables, and Rafficher then assigns them to numbered display parts. Those numbers
 * count what is drawn, so they can differ from the category's own index. Heights and offsets are
 * in twips, 15 to a pixel.
 */
#include "controls/ControlMenuXP.h"

#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "tests/controls/LookEssai.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Ecran.h"

#include <QBuffer>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using EssaiControles::LookTemporaire;

namespace {

// One request to show a table, with the arguments in the order in which Affiche receives them.
struct AppelAffiche {
    QString nom;
    bool meme, mysql, stock;
};

// The main window's part of a table click, for one test.
struct HoteMenu {
    // The path belongs to G_frmMain(), which outlives the test, so the old value is kept here and
    // put back by the destructor.
    HoteMenu() : ancienAppPath(G_frmMain().G_AppPath) {
        G_frmMain().G_AppPath = dossier.Programme();
        principale.Affiche = [this](const QString& nom, bool meme, bool mysql, bool stock) {
            // Recorded before pendant runs, so a click made during the display would show up as a
            // further entry if it got through.
            appels.append({nom, meme, mysql, stock});
            if (pendant) pendant();
            return reponse;
        };
    }
    // Undoes what a test may have left in the global state, even when an ASSERT has ended it
    // early.
    ~HoteMenu() {
        G_frmMain().G_OngletsEnCours = false;
        G_frmMain().G_ListeTables.Clear();
        G_frmMain().G_AppPath = ancienAppPath;
    }
    PrincipaleEssai principale;
    DossierTemporaire dossier;
    QString ancienAppPath;
    QList<AppelAffiche> appels;
    bool reponse = true;
    // Optional action carried out in the middle of a display request, to test what the control
    // does while it waits for the answer.
    std::function<void()> pendant;
};

struct Menu : ::testing::Test {
    Menu() {
        menu.resize(200, 400);  // 3000 x 6000 twips
        menu.show();
    }
    // Fills categories of n tables each, keys "C<i>" and "T<i>_<j>".
    void Remplit(std::initializer_list<std::pair<int, bool>> categories) {
        int i = 0;
        for (const auto& [n, ouvert] : categories) {
            const QString c = QStringLiteral("C%1").arg(i);
            menu.add_categorie(c, QStringLiteral("Catégorie %1").arg(i), ouvert);
            // The first number is the category and the second the table, both from 0: the last key
            // for two categories of 50 is T1_49.
            for (int j = 0; j < n; ++j)
                menu.add_table(QStringLiteral("T%1_%2").arg(i).arg(j), QStringLiteral("Table %1.%2").arg(i).arg(j), c, "", "");
            ++i;
        }
    }
    // Parts are placed relative to the frame, so the frame's own position has to be added. It is
    // read at each call because scrolling changes it.
    QPoint Centre(const PartieAffichage& p) const {
        return p.Pixels(menu.FrameListe().Left, menu.FrameListe().Top).center();
    }
    void Clique(const PartieAffichage& p) { Ecran::Clique(&menu, Qt::LeftButton, Centre(p)); }

    // Declared before menu, so the application path is set before the control is built and
    // restored only after it is gone.
    HoteMenu hote;
    ControlMenuXP menu;
};

} // namespace

TEST_F(Menu, OneHeadingAtTheTopWithItsFirstRow) {
    menu.add_categorie("CLI", "Clients", true);
    menu.add_table("Clients", "Fichier clients", "CLI", "", "INTRANET");
    menu.add_table("Site", "Pages", "CLI", "", "HTML");
    menu.add_table("Autre", "Autre", "CLI", "", "XYZ");
    menu.Rafficher();
    EXPECT_TRUE(menu.ImageCategO(0).Visible);
    EXPECT_FALSE(menu.ImageCategF(0).Visible);
    // The heading takes 575 twips in all: its picture starts at 200, and the first row follows 375
    // lower.
    EXPECT_EQ(menu.ImageCategO(0).Top, 200);
    EXPECT_EQ(menu.LabCateg(0).Top, 290);
    EXPECT_EQ(menu.LabCateg(0).Caption, "Clients");
    EXPECT_EQ(menu.LabCateg(0).ToolTip, "Clients");
    EXPECT_EQ(menu.ImageTable(0).Top, 575);
    EXPECT_EQ(menu.LaTable(0).Top, 625);
    EXPECT_EQ(menu.IconeTable(0).Top, 615);
    EXPECT_EQ(menu.IconeTypeTable(0).Top, 660);
    EXPECT_EQ(menu.IconeTypeTable(0).Image, "ImageINTRANET");
    EXPECT_EQ(menu.IconeTypeTable(0).ToolTip, "Table implantée dans une base de données MySQL");
    EXPECT_EQ(menu.IconeTypeTable(1).Image, "ImageHTML");
    EXPECT_EQ(menu.IconeTypeTable(1).ToolTip, "Page Web ou Intranet");
    EXPECT_TRUE(menu.IconeTypeTable(2).Visible);  // an unknown type takes a place but no picture
    EXPECT_EQ(menu.IconeTypeTable(2).Image, "");
    // Three rows of 315 after the heading put the foot at 575 + 945 = 1520. Its own 105 twips
    // bring the list to 1625.
    EXPECT_EQ(menu.ImageFinCateg(0).Top, 575 + 3 * 315);
    EXPECT_EQ(menu.hauteur_liste(), 575 + 3 * 315 + 105);
    EXPECT_EQ(menu.FrameListe().Height, menu.hauteur_liste());
    EXPECT_EQ(menu.LaTable(1).Tag, "Site");
}

TEST_F(Menu, EmptyCategoryIsNotDrawnAndDuplicateKeepsTheFirst) {
    menu.add_categorie("VIDE", "Vide", true);
    menu.add_categorie("B", "Bureau", false);
    menu.add_categorie("B", "Autre nom", true);
    menu.add_table("T", "Table", "B", "", "");
    menu.Rafficher();
    EXPECT_EQ(menu.nb_categories(), 2);
    EXPECT_EQ(menu.Categorie(1).Libelle, "Bureau");
    EXPECT_FALSE(menu.Categorie(1).ouvert);
    // VIDE is counted as a category but takes no display part, so category 1 is shown in heading
    // 0.
    EXPECT_EQ(menu.LabCateg(0).Caption, "Bureau");
    EXPECT_TRUE(menu.ImageCategF(0).Visible);
    EXPECT_EQ(menu.ImageCategF(0).Top, 200);
    EXPECT_FALSE(menu.LabCateg(1).Visible);
    EXPECT_FALSE(menu.LaTable(0).Visible);
    menu.ouvre_categ("B");
    // An unknown key is ignored and leaves the other categories as they are.
    menu.ouvre_categ("inconnue");
    menu.Rafficher();
    EXPECT_TRUE(menu.LaTable(0).Visible);
}

TEST_F(Menu, CategoriesThatDoNotFitShowTheirHeadingOnly) {
    Remplit({{50, true}, {50, true}});
    menu.Rafficher();
    // The first category uses rows 0 to 49. The second finds no room for its 50 tables and is
    // reduced to its heading, without rows or foot.
    EXPECT_TRUE(menu.LaTable(49).Visible);
    EXPECT_FALSE(menu.LaTable(50).Visible);
    EXPECT_TRUE(menu.LabCateg(1).Visible);
    EXPECT_FALSE(menu.ImageFinCateg(1).Visible);
    EXPECT_EQ(menu.LabCateg(1).Caption, "Catégorie 1");

    Clique(menu.LabCateg(0));
    EXPECT_FALSE(menu.Categorie(0).ouvert);
    EXPECT_TRUE(menu.ImageCategF(0).Visible);
    // Closing the first category frees its rows, and the second one now takes them from row 0. The
    // click redraws the list by itself, without a call to Rafficher.
    EXPECT_EQ(menu.LaTable(0).Tag, "T1_0");
    EXPECT_TRUE(menu.LaTable(49).Visible);
    EXPECT_TRUE(menu.ImageFinCateg(1).Visible);
    Clique(menu.ImageCategF(0));  // the heading picture opens it again
    EXPECT_TRUE(menu.Categorie(0).ouvert);
}

TEST_F(Menu, CapacitiesAndUnknownCategory) {
    // The captions are all the same, which is allowed: only the keys have to differ.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(menu.add_categorie(QStringLiteral("C%1").arg(i), "c", true));
    EXPECT_FALSE(menu.add_categorie("C20", "c", true));
    EXPECT_EQ(menu.nb_categories(), 20);
    for (int j = 0; j < 50; ++j) EXPECT_TRUE(menu.add_table(QStringLiteral("T%1").arg(j), "t", "C0", "", ""));
    EXPECT_FALSE(menu.add_table("T50", "t", "C0", "", ""));
    EXPECT_EQ(menu.Categorie(0).nb_tables(), 50);
    // Going over either limit just returns false, without a message.
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // An unknown category is treated far more severely than a full one: a message is shown and an
    // exception leaves add_table. Keys are compared with their case, so c0 does not find C0.
    EXPECT_THROW(menu.add_table("X", "x", "c0", "", ""), Plateforme::FinProgrammeDemandee);  // case counts
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "ERREUR ControlMenuXP: add_table ... Catégorie inconne !!");

    menu.Clear();
    EXPECT_EQ(menu.nb_categories(), 0);
    EXPECT_EQ(menu.decalage(), 0);
    EXPECT_EQ(menu.table_marquee(), "");
}

TEST_F(Menu, IconFromTheApplicationFolderOrTheStandardOne) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    hote.dossier.Ecrit("Icones/clients.png", png);
    menu.add_categorie("C", "C", true);
    // The path is relative to the application folder, which HoteMenu has set to the temporary one.
    menu.add_table("A", "A", "C", "Icones\\clients.png", "");
    menu.add_table("B", "B", "C", "Icones\\absent.png", "");
    menu.add_table("D", "D", "C", "", "");
    menu.Rafficher();
    EXPECT_FALSE(menu.IconeTable(0).Picture.isNull());
    EXPECT_TRUE(menu.IconeTable(1).Picture.isNull());
    // When the file cannot be found, Picture stays null and the row falls back to a named standard
    // image.
    EXPECT_EQ(menu.IconeTable(1).Image, "IconeStandard");
    EXPECT_TRUE(menu.IconeTable(2).Picture.isNull());
}

TEST_F(Menu, TableClickAsksTheMainWindowAndMarksTheTable) {
    // Declared before the control, so m2016 is built, drawn and destroyed with this look in scope.
    // The fixture's own menu is not used here.
    LookTemporaire look("2016");
    ControlMenuXP m2016;
    m2016.resize(200, 400);
    m2016.show();
    auto table = std::make_shared<ClassTable>();
    table->NomTable = "Devis";
    // This flag is what the click passes on as mysql. Factures is not put in the list, so its
    // click passes false.
    table->GetMySqlQdAffTable = true;
    G_frmMain().G_ListeTables.Add(table, "Devis");
    m2016.add_categorie("C", "Ventes", true);
    m2016.add_table("Factures", "Factures", "C", "", "");
    m2016.add_table("Devis", "Devis", "C", "", "");
    m2016.Rafficher();
    const auto centre = [&m2016](const PartieAffichage& p) {
        return p.Pixels(m2016.FrameListe().Left, m2016.FrameListe().Top).center();
    };

    Ecran::Clique(&m2016, Qt::LeftButton, centre(m2016.LaTable(1)));
    ASSERT_EQ(hote.appels.size(), 1);
    EXPECT_EQ(hote.appels[0].nom, "Devis");
    EXPECT_FALSE(hote.appels[0].meme);
    EXPECT_TRUE(hote.appels[0].mysql);
    EXPECT_TRUE(hote.appels[0].stock);
    // The mark is set only after the main window has answered true.
    EXPECT_EQ(m2016.table_marquee(), "Devis");
    EXPECT_TRUE(m2016.StyleLaTable(1).gras);
    EXPECT_TRUE(m2016.StyleLaTable(1).opaque);
    EXPECT_EQ(m2016.StyleLaTable(1).fond, Look::CouleurFondTableMarquee());
    EXPECT_EQ(m2016.StyleLaTable(1).couleur, Look::CouleurTexteTableMarquee());
    EXPECT_FALSE(m2016.StyleLaTable(0).opaque);
    EXPECT_FALSE(m2016.G_InitialisationEnCours);

    // The main window answers false for the table already shown: the mark stays.
    hote.reponse = false;
    Ecran::Clique(&m2016, Qt::LeftButton, centre(m2016.IconeTable(1)));
    EXPECT_EQ(hote.appels.size(), 2);
    EXPECT_EQ(m2016.table_marquee(), "Devis");
    // A table missing from the list asks without a MySQL refresh; refused, it is not marked.
    Ecran::Clique(&m2016, Qt::LeftButton, centre(m2016.LaTable(0)));
    ASSERT_EQ(hote.appels.size(), 3);
    EXPECT_FALSE(hote.appels[2].mysql);
    EXPECT_EQ(m2016.table_marquee(), "Devis");

    // While a record window is open, and during a display, clicks are ignored.
    G_frmMain().G_OngletsEnCours = true;
    Ecran::Clique(&m2016, Qt::LeftButton, centre(m2016.LaTable(0)));
    EXPECT_EQ(hote.appels.size(), 3);
    G_frmMain().G_OngletsEnCours = false;
    hote.pendant = [&] {
        // The flag is up only while the request is being answered, and it makes the control ignore
        // the nested click. The total of 4 below confirms this, since a nested request would have
        // made it 5.
        EXPECT_TRUE(m2016.G_InitialisationEnCours);
        Ecran::Clique(&m2016, Qt::LeftButton, centre(m2016.LaTable(1)));
    };
    Ecran::Clique(&m2016, Qt::LeftButton, centre(m2016.LaTable(0)));
    EXPECT_EQ(hote.appels.size(), 4);
    // A click on the row's background picture does nothing.
    hote.pendant = nullptr;
    // The point is 30 pixels in from the right edge and 2 pixels, or 30 twips, below the top of
    // the row. The icon starts 40 twips down and the label 50, so only the background picture is
    // under the mouse.
    Ecran::Clique(&m2016, Qt::LeftButton, m2016.ImageTable(0).Pixels(m2016.FrameListe().Left, m2016.FrameListe().Top).topRight() - QPoint(30, -2));
    EXPECT_EQ(hote.appels.size(), 4);
}

TEST_F(Menu, HoverHighlightAndMouseMove) {
    LookTemporaire look("2013");
    ControlMenuXP m;
    m.resize(200, 400);
    m.show();
    m.add_categorie("C", "Ventes", true);
    m.add_table("A", "Alpha", "C", "", "");
    m.add_table("B", "Beta", "C", "", "");
    m.Rafficher();
    m.marquer_une_table("B");
    // Read once for the whole test, because nothing here scrolls the frame.
    const int ox = m.FrameListe().Left, oy = m.FrameListe().Top;
    QSignalSpy mouvements(&m, &ControlMenuXP::MouseMove);

    EssaiControles::BougeSouris(&m, m.LaTable(0).Pixels(ox, oy).center());
    EXPECT_TRUE(m.StyleLaTable(0).souligne);
    EXPECT_EQ(m.StyleLaTable(0).couleur, Look::CouleurTexteSurvol());
    // Onto the frame's background (between the heading and the frame's right edge).
    EssaiControles::BougeSouris(&m, QPoint(m.LaTable(0).Pixels(ox, oy).right() + 8, m.ImageCategO(0).Pixels(ox, oy).top() - 3));
    // The frame's background does not end the hover. The row stays underlined until the mouse
    // reaches the control's own surface or another entry.
    EXPECT_TRUE(m.StyleLaTable(0).souligne);
    // Onto the control's own surface, left of the frame.
    EssaiControles::BougeSouris(&m, QPoint(2, 100));
    EXPECT_FALSE(m.StyleLaTable(0).souligne);
    EXPECT_EQ(m.StyleLaTable(0).couleur, Look::CouleurTexteTable());
    // The marked row keeps its colours and is not underlined.
    EssaiControles::BougeSouris(&m, m.LaTable(1).Pixels(ox, oy).center());
    EXPECT_FALSE(m.StyleLaTable(1).souligne);
    EXPECT_EQ(m.StyleLaTable(1).couleur, Look::CouleurTexteTableMarquee());
    EXPECT_TRUE(m.StyleLaTable(1).gras);
    EssaiControles::BougeSouris(&m, m.LabCateg(0).Pixels(ox, oy).center());
    EXPECT_EQ(m.StyleLabCateg(0).couleur, Look::CouleurTexteSurvol());
    EssaiControles::BougeSouris(&m, QPoint(2, 100));
    EXPECT_EQ(m.StyleLabCateg(0).couleur, Look::CouleurTexteCategorie());
    // Each of the six moves so far raised one event, including those over the frame's background
    // and the control itself.
    EXPECT_EQ(mouvements.count(), 6);
    // Over an icon: no event.
    EssaiControles::BougeSouris(&m, m.IconeTable(0).Pixels(ox, oy).center());
    EXPECT_EQ(mouvements.count(), 6);
}

// Each case builds its own control, so no scroll position carries over. No table is clicked, so
// HoteMenu is not needed.
TEST(MenuDefile, ShorterListPullsTheScrolledFrameDown) {
    // Heights: a heading 575, a row 315, a foot 105. The control is 4005 twips high.
    struct Cas {
        std::vector<int> tables;  // categories, all open
        std::vector<int> fermees;  // headings closed in turn, scrolled to row 4
        int hauteur_liste;
        int decalage;
    };
    // In the first case C0 takes 575 + 4 * 315 + 105 = 1940 and two closed headings add 1150,
    // giving 3090. That leaves 915 of the 4005 twips free, so the frame moves down from -1400 to
    // -485. In the second case the list shrinks to 2200 and 1805 are free, more than the 1400
    // scrolled, so the offset stops at 0.
    const Cas cas[] = {
        {{4, 3, 8}, {1, 2}, 1940 + 2 * 575, -1400 + (4005 - 3090)},
        {{3, 9}, {1}, 1625 + 575, 0},
    };
    for (const Cas& c : cas) {
        ControlMenuXP menu;
        menu.resize(200, 267);
        menu.show();
        for (size_t i = 0; i < c.tables.size(); ++i) {
            const QString cle = QStringLiteral("C%1").arg(i);
            menu.add_categorie(cle, cle, true);
            for (int j = 0; j < c.tables[i]; ++j) menu.add_table(QStringLiteral("T%1_%2").arg(i).arg(j), "t", cle, "", "");
        }
        menu.Rafficher();
        EXPECT_TRUE(menu.MSFlexGrid1->isVisible());
        menu.MSFlexGrid1->setValue(4);
        // One step of the scroller is 350 twips, so row 4 gives -1400.
        EXPECT_EQ(menu.decalage(), -1400);
        EXPECT_EQ(menu.FrameListe().Top, -1400);
        for (int h : c.fermees) {
            // Worked out again for each heading, because closing the one before may have moved
            // both the heading and the frame.
            const QPoint p = menu.LabCateg(h).Pixels(menu.FrameListe().Left, menu.FrameListe().Top).center();
            // A heading scrolled above the top edge could not be clicked, and the case would then
            // test nothing.
            ASSERT_GT(p.y(), 0);
            Ecran::Clique(&menu, Qt::LeftButton, p);
        }
        EXPECT_EQ(menu.hauteur_liste(), c.hauteur_liste);
        EXPECT_EQ(menu.decalage(), c.decalage);
        EXPECT_EQ(menu.FrameListe().Top, c.decalage);
    }
}

TEST_F(Menu, ScrollerRowsRoundHalvesToEven) {
    struct Cas {
        int hauteur, lignes;
    };
    // The height is divided by 350 and an exact half goes to the even number: 3675 gives 10.5 and
    // becomes 10, 525 gives 1.5 and becomes 2, 175 gives 0.5 and becomes 0.
    for (const Cas c : {Cas{3675, 10}, Cas{3850, 11}, Cas{525, 2}, Cas{175, 0}, Cas{3500, 10}})
        EXPECT_EQ(ControlMenuXP::LignesScroller(c.hauteur), c.lignes) << c.hauteur;
    // 100 pixels are 1500 twips, less than the 1625 that a heading, three rows and a foot need, so
    // the scroller has to appear.
    menu.resize(200, 100);
    Remplit({{3, true}});
    menu.Rafficher();
    EXPECT_TRUE(menu.MSFlexGrid1->isVisible());
    EXPECT_EQ(menu.MSFlexGrid1->geometry(), QRect(200 - 17, 0, 17, 100));
    menu.resize(200, 400);
    // At 400 pixels, or 6000 twips, the list fits again. The resize alone hides the scroller, and
    // the frame has the full 3000 twips of width.
    EXPECT_FALSE(menu.MSFlexGrid1->isVisible());
    EXPECT_EQ(menu.FrameListe().Width, 3000);
}
