/*
 * Drives a ControlMenuBar with simulated mouse and keyboard input and compares its layout,
 * pictures and signals with expected values. The Barre fixture gives each test a shown bar of 800
 * by 40 pixels and an icon file in a temporary folder. Positions are held in twips, 15 to a pixel,
 * and become pixels where the mouse needs a point. A typical test adds buttons, calls Rafficher to
 * lay them out, then reads the parts by slot number, counted from 0 in the order of adding. Where
 * a click opens a list, ChoisiraLigne must be called before it, because the click returns only
 * once the list has closed.
 */
#include "controls/ControlMenuBar.h"

#include "controls/VQ_popup.h"
#include "controls/frmChoixDansListe.h"
#include "tests/controls/LookEssai.h"
#include "tests/support/TestSupport.h"
#include "tests/support/EcranControles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Encodes a plain square with a side of cote pixels as PNG bytes in memory. The fill comes before
// the save because a new QImage has undefined pixels.
QByteArray Png(int cote) {
    QImage image(cote, cote, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    QByteArray octets;
    // The buffer writes through the pointer, so octets holds the PNG data once save returns.
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// Gives the middle of a part in pixels, the unit of the simulated mouse events, whereas Left, Top,
// Width and Height are in twips.
QPoint Centre(const PartieAffichage& p) { return p.Pixels().center(); }

// Members are destroyed in reverse order, so the bar goes before the folder holding its icon. The
// last four members record what ChoisiraLigne found on the screen.
struct Barre : ::testing::Test {
    Barre() {
        icone = dossier.Programme() + "\\icone.png";
        dossier.Ecrit("icone.png", Png(18));  // 270 twips
        bar.resize(800, 40);                  // 600 twips high
        bar.show();
    }
    // Chooses line n of the sub-button list once it is up, menu or list window.
    void ChoisiraLigne(int n) {
        // A zero timer fires on the next pass of an event loop. When the click opens a list, that
        // is the list's own loop, so this code runs while the click is still waiting. When no list
        // opens, the timer stays pending until the test processes events.
        QTimer::singleShot(0, [this, n] {
            if (auto* f = qobject_cast<frmChoixDansListe*>(QApplication::activeModalWidget())) {
                vuFenetre = true;
                // Lines count from 1 and list items from 0, so n = 2 takes item(1).
                auto* l = f->ListeChoix->item(n - 1);
                f->ListeChoix->setCurrentItem(l);
                Ecran::Clique(f->ListeChoix->viewport(), Qt::LeftButton, f->ListeChoix->visualItemRect(l).center());
                // If the click did not close the window, its modal loop would go on and hold up
                // the test, so it is ended here.
                if (f->isVisible()) f->reject();
                return;
            }
            QMenu* m = bar.popup->popup;
            // With neither a window nor a menu up, both flags stay false, which is how a test sees
            // that no list came.
            if (!m->isVisible()) return;
            vuMenu = true;
            // Hidden actions are skipped, so the captions are those a user would see. Both lists
            // are appended to and not emptied here, so a test that compares them opens the menu
            // only once.
            for (QAction* a : m->actions())
                if (a->isVisible()) libellesMenu << a->text(), actifsMenu << a->isEnabled();
            if (QAction* a = bar.popup->choix(n)) {
                // Return acts on the active action, so the line has to be made active first. A
                // disabled action is not triggered.
                m->setActiveAction(a);
                QTest::keyClick(m, Qt::Key_Return);
            }
            // Ends the menu's loop when Return has chosen nothing, as on a disabled line.
            m->close();
        });
    }
    // The centre is worked out at the moment of the call, so the part must already have its place
    // in the layout.
    void Clique(const PartieAffichage& p) { Ecran::Clique(&bar, Qt::LeftButton, Centre(p)); }

    DossierTemporaire dossier;
    QString icone;
    ControlMenuBar bar;
    bool vuMenu = false, vuFenetre = false;
    QStringList libellesMenu;
    QList<bool> actifsMenu;
};

} // namespace

TEST_F(Barre, SlotsFromLeft100WithGapsOf50) {
    bar.add_bouton("Enregistrer", "T1", "Enregistrer", "Enregistrer la table", icone);
    bar.add_bouton("Suivant", "T2", "Suivant", "", icone);
    bar.Rafficher();
    // A slot is its caption plus 100 twips wide, and 50 twips separate two slots. For a caption of
    // 900 twips, slot 0 would run from 100 to 1100 and slot 1 would start at 1150.
    const int w = bar.LargeurTexte("Enregistrer") + 100;
    EXPECT_EQ(bar.LibIcone(0).Left, 100);
    EXPECT_EQ(bar.LibIcone(0).Width, w);
    EXPECT_EQ(bar.LibIcone(0).Top, 350);
    EXPECT_EQ(bar.ZoneClick(0).Right(), 100 + w);
    EXPECT_EQ(bar.ZoneClick(0).Height, 600);
    EXPECT_EQ(bar.ZoneClick(1).Left, 100 + w + 50);
    // An icon at 80 with a height of 270 ends at 350, exactly where the caption starts.
    EXPECT_EQ(bar.Icone(0).Top, 80);
    EXPECT_EQ(bar.Icone(0).Width, 270);
    // The icon is centred on the slot, 135 being half of its 270 twips. The tolerance of 1 covers
    // rounding to whole twips when w is odd.
    EXPECT_NEAR(bar.Icone(0).Left, 100 + w / 2.0 - 135, 1);
    EXPECT_TRUE(bar.LibIcone(0).Visible);
    EXPECT_FALSE(bar.ImageSsMenu(0).Visible);
}

TEST_F(Barre, SmallIconModeSlotsAreIconWidePlus50) {
    for (const char* cle : {"A", "B", "C"}) bar.add_bouton(cle, "", QStringLiteral("Libellé long %1").arg(cle), "", icone);
    bar.G_mode_reduit = true;
    bar.Rafficher();
    for (int s = 0; s < 3; ++s) {
        // The long captions have no effect on the widths: 270 of icon plus 50 makes 320, and the
        // gap of 50 makes the step 370. The slots start at 100, 470 and 840.
        EXPECT_EQ(bar.ZoneClick(s).Left, 100 + s * 370) << s;
        EXPECT_EQ(bar.ZoneClick(s).Width, 320) << s;
        EXPECT_EQ(bar.Icone(s).Top, 30) << s;
        // The 50 spare twips are split evenly, 25 on each side of the icon.
        EXPECT_EQ(bar.Icone(s).Left, 100 + s * 370 + 25) << s;
        EXPECT_FALSE(bar.LibIcone(s).Visible) << s;
        EXPECT_TRUE(bar.Icone(s).Visible) << s;
    }
}

TEST_F(Barre, ArrowFollowsTheSlotAndTheGapComesAfterIt) {
    bar.add_bouton("Outils", "", "Outils", "", icone);
    bar.add_ss_bouton("O1", "", "Un", "", "Outils");
    bar.add_bouton("Autre", "", "Autre", "", icone);
    bar.Rafficher();
    const int w = bar.LargeurTexte("Outils") + 100;
    EXPECT_TRUE(bar.ImageSsMenu(0).Visible);
    EXPECT_EQ(bar.ImageSsMenu(0).Left, 100 + w);
    EXPECT_EQ(bar.ImageSsMenu(0).Width, 165);
    // The arrow's 165 twips are added after the slot, and the usual gap of 50 is counted from the
    // arrow's right edge.
    EXPECT_EQ(bar.ZoneClick(1).Left, 100 + w + 165 + 50);
}

// Among icons alone too: a button without its icon shows its caption, inside the bar.
TEST_F(Barre, MissingIconShowsTheCaptionOnly) {
    for (const bool reduit : {false, true}) {
        // The grid's bar: 600 twips high, 400 for icons alone.
        bar.resize(600, reduit ? 27 : 40);
        // Without this the second pass would add keys that the bar already holds, and duplicates
        // are refused.
        bar.Clear();
        bar.add_bouton("A", "", QString::fromUtf8("Sans icône"), "", dossier.Programme() + "\\absent.gif");
        bar.add_bouton("B", "", "Vide", "", "");
        bar.add_bouton("C", "", "Avec", "", icone);
        bar.G_mode_reduit = reduit;
        bar.Rafficher();
        EXPECT_TRUE(bar.Icone(0).Picture.isNull());
        EXPECT_TRUE(bar.Icone(1).Picture.isNull());
        EXPECT_TRUE(bar.LibIcone(0).Visible) << reduit;
        EXPECT_TRUE(bar.LibIcone(1).Visible) << reduit;
        EXPECT_EQ(bar.LibIcone(2).Visible, !reduit);
        // The button without a picture keeps its caption width in both modes, while in small mode
        // the one with an icon shrinks to 320.
        EXPECT_EQ(bar.ZoneClick(0).Width, bar.LargeurTexte(QString::fromUtf8("Sans icône")) + 100) << reduit;
        if (reduit) {
            EXPECT_EQ(bar.ZoneClick(2).Width, 320);
            // At 27 pixels the bar is 405 twips high, which leaves only 55 below the usual caption
            // top of 350, so the caption has to sit higher here.
            EXPECT_LE(bar.LibIcone(0).Pixels().bottom(), bar.height());
        }
    }
}

TEST_F(Barre, ClickRaisesBoutonClickByKeyUnlessTheKeyOnlyOpensItsList) {
    struct Cas {
        const char* cle;
        bool avec_ss;
        bool clic_attendu;
        bool liste_attendue;
    };
    // The outcome depends on the key as well as on the sub-buttons. Couleur opens its list if it
    // has one and otherwise does nothing, TypesDessMEP raises the click even with a sub-button and
    // leaves the list to its arrow, and Imprimer simply raises the click.
    const Cas cas[] = {{"Couleur", true, false, true}, {"Couleur", false, false, false}, {"Liste12", true, false, true},
                       {"Videos_aide", true, false, true}, {"TypesDessMEP", true, true, false}, {"Imprimer", false, true, false},
                       {"Statistiques", true, false, true}, {"Align", false, false, false}};
    for (const Cas& c : cas) {
        bar.Clear();
        bar.add_bouton(c.cle, "TAG", "Bouton", "", icone);
        if (c.avec_ss) bar.add_ss_bouton("S1", "TS", "Premier", "", c.cle);
        bar.Rafficher();
        // The spies are made anew in each pass, so their counts cover one click only.
        QSignalSpy clics(&bar, &ControlMenuBar::BoutonClick);
        QSignalSpy ss(&bar, &ControlMenuBar::SsBoutonClick);
        vuMenu = false;
        ChoisiraLigne(1);
        Clique(bar.Icone(0));
        // If no list opened, the timer from ChoisiraLigne is still waiting. It is run off here so
        // that it cannot act on the list of the next pass.
        QCoreApplication::processEvents();
        EXPECT_EQ(clics.count(), c.clic_attendu ? 1 : 0) << c.cle;
        if (c.clic_attendu && clics.count()) {
            EXPECT_EQ(clics[0][0].toString(), c.cle);
            EXPECT_EQ(clics[0][1].toString(), "TAG");
        }
        EXPECT_EQ(ss.count(), c.liste_attendue ? 1 : 0) << c.cle;
        EXPECT_EQ(vuMenu, c.liste_attendue) << c.cle;
    }
}

TEST_F(Barre, ArrowOpensTheListOnMouseDown) {
    bar.add_bouton("TypesDessMEP", "PARENT", "Dessins", "", icone);
    bar.add_ss_bouton("S1", "T1", "Mur", "", "TypesDessMEP");
    bar.add_ss_bouton("S2", "T2", "Porte", "", "TypesDessMEP");
    bar.Rafficher();
    QSignalSpy ss(&bar, &ControlMenuBar::SsBoutonClick);
    QSignalSpy clics(&bar, &ControlMenuBar::BoutonClick);
    ChoisiraLigne(2);
    // Only the press is sent, without a release. The signal is already counted when the call
    // returns, because the line is chosen inside the list's own loop.
    Ecran::Appuie(&bar, Qt::LeftButton, Centre(bar.ImageSsMenu(0)));
    ASSERT_EQ(ss.count(), 1);
    EXPECT_EQ(ss[0][0].toString(), "S2");
    EXPECT_EQ(ss[0][1].toString(), "T2");
    // The second argument is the sub-button's own tag, the third that of the button it belongs to.
    EXPECT_EQ(ss[0][2].toString(), "PARENT");
    EXPECT_EQ(clics.count(), 0);
    EXPECT_EQ(libellesMenu, (QStringList{"Mur", "Porte"}));
}

TEST_F(Barre, SubButtonsWithoutCaptionAreNotListed) {
    bar.add_bouton("Outils", "P", "Outils", "", icone);
    bar.add_ss_bouton("A", "ta", "A", "", "Outils");
    bar.add_ss_bouton("B", "tb", "", "", "Outils");
    bar.add_ss_bouton("C", "tc", "C", "", "Outils");
    bar.Rafficher();
    QSignalSpy ss(&bar, &ControlMenuBar::SsBoutonClick);
    ChoisiraLigne(2);
    Clique(bar.LibIcone(0));
    EXPECT_EQ(libellesMenu, (QStringList{"A", "C"}));
    ASSERT_EQ(ss.count(), 1);
    EXPECT_EQ(ss[0][0].toString(), "C");
    EXPECT_EQ(ss[0][2].toString(), "P");
}

TEST_F(Barre, DisabledSubButtonIsGreyInTheMenuAndChoosableInTheListWindow) {
    bar.add_bouton("Outils", "P", "Outils", "", icone);
    for (int i = 1; i <= 3; ++i) bar.add_ss_bouton(QStringLiteral("S%1").arg(i), "", QStringLiteral("Ligne %1").arg(i), "", "Outils");
    bar.Rafficher();
    // Set after Rafficher on purpose: the list shows the new state without another layout.
    bar.PutActif("S2", false);
    QSignalSpy ss(&bar, &ControlMenuBar::SsBoutonClick);
    ChoisiraLigne(2);
    Clique(bar.ZoneClick(0));
    EXPECT_EQ(actifsMenu, (QList<bool>{true, false, true}));
    // Return on the greyed line triggers nothing, and ChoisiraLigne then closes the menu, so the
    // click ends without a signal.
    EXPECT_EQ(ss.count(), 0);

    // Three entries came up as a menu, thirty come up as a list window, where the inactive S2 can
    // still be chosen.
    for (int i = 4; i <= 30; ++i) bar.add_ss_bouton(QStringLiteral("S%1").arg(i), "", QStringLiteral("Ligne %1").arg(i), "", "Outils");
    ChoisiraLigne(2);
    Clique(bar.ZoneClick(0));
    EXPECT_TRUE(vuFenetre);
    ASSERT_EQ(ss.count(), 1);
    EXPECT_EQ(ss[0][0].toString(), "S2");
}

TEST_F(Barre, InactiveAtLayoutLeavesAGapGreyedAfterIgnoresTheMouse) {
    bar.add_bouton("A", "", "Premier", "", icone);
    bar.add_bouton("B", "", "Second", "", icone);
    bar.add_ss_bouton("B1", "", "Sous", "", "B");
    bar.add_bouton("C", "", "Troisième", "", icone);
    bar.PutActif("B", false);
    bar.Rafficher();
    const int wa = bar.LargeurTexte("Premier") + 100;
    const int wb = bar.LargeurTexte("Second") + 100;
    EXPECT_FALSE(bar.ZoneClick(1).Visible);
    EXPECT_FALSE(bar.Icone(1).Visible);
    EXPECT_TRUE(bar.ImageSsMenu(1).Visible);  // the arrow still opens the list
    // B keeps the width of its slot and arrow although its zone is hidden. C follows the arrow
    // directly, without the gap of 50 that comes after an active button.
    EXPECT_EQ(bar.ZoneClick(2).Left, 100 + wa + 50 + wb + 165);

    bar.PutActif("B", true);
    bar.Rafficher();
    // Switched off after the layout, A keeps its zone and icon and gets the inactive picture on
    // top, unlike B above, which was already off when Rafficher ran.
    bar.PutActif("A", false);
    EXPECT_TRUE(bar.ImageInactif(0).Visible);
    EXPECT_EQ(bar.ImageInactif(0).Left, bar.Icone(0).Left);
    QSignalSpy clics(&bar, &ControlMenuBar::BoutonClick);
    EssaiControles::BougeSouris(&bar, Centre(bar.ZoneClick(0)));
    EXPECT_FALSE(bar.ImageSelect().Visible);
    Ecran::Appuie(&bar, Qt::LeftButton, Centre(bar.ZoneClick(0)));
    EXPECT_FALSE(bar.ImageClic().Visible);
    Ecran::Relache(&bar, Qt::LeftButton, Centre(bar.ZoneClick(0)));
    EXPECT_EQ(clics.count(), 0);

    // A live button: hover frame under its caption, the arrow's frame when it has one.
    EssaiControles::BougeSouris(&bar, Centre(bar.ZoneClick(1)));
    EXPECT_TRUE(bar.ImageSelect().Visible);
    EXPECT_EQ(bar.ImageSelect().Left, bar.LibIcone(1).Left);
    EXPECT_EQ(bar.ImageSelect().Width, bar.LibIcone(1).Width);
    EXPECT_TRUE(bar.ImageSelectSs().Visible);
    EXPECT_EQ(bar.ImageSelectSs().Left, bar.ImageSsMenu(1).Left);
    Ecran::Appuie(&bar, Qt::LeftButton, Centre(bar.ZoneClick(2)));
    EXPECT_TRUE(bar.ImageClic().Visible);
    Ecran::Relache(&bar, Qt::LeftButton, Centre(bar.ZoneClick(2)));
    EXPECT_FALSE(bar.ImageClic().Visible);
    // The spy was already listening during the press on A, so a count of 1 also shows that A
    // raised nothing.
    ASSERT_EQ(clics.count(), 1);
    EXPECT_EQ(clics[0][0].toString(), "C");
    EssaiControles::BougeSouris(&bar, QPoint(bar.width() - 5, 5));
    EXPECT_FALSE(bar.ImageSelect().Visible);
}

TEST_F(Barre, ActiveByTagPrefixAndCheckFrame) {
    bar.add_bouton("A", "FCT_1", "A", "", icone);
    bar.add_bouton("B", "AUTRE", "B", "", icone);
    bar.add_ss_bouton("B1", "FCT_2", "B1", "", "B");
    bar.Rafficher();
    // The prefix is compared with each tag separately, so B1 is switched off while its parent B,
    // tagged AUTRE, stays active.
    bar.PutActifQdDebTag("FCT_", false);
    EXPECT_FALSE(bar.Bouton(0).actif);
    EXPECT_TRUE(bar.Bouton(1).actif);
    EXPECT_FALSE(bar.Bouton(1).ss_boutons[0].actif);
    EXPECT_TRUE(bar.ImageInactif(0).Visible);
    EXPECT_FALSE(bar.ImageInactif(1).Visible);
    // An empty prefix matches every tag, which makes it the way to switch the whole bar at once.
    bar.PutActifQdDebTag("", false);
    EXPECT_FALSE(bar.Bouton(1).actif);
    bar.PutActifQdDebTag("", true);
    EXPECT_TRUE(bar.Bouton(0).actif && bar.Bouton(1).actif && bar.Bouton(1).ss_boutons[0].actif);
    EXPECT_FALSE(bar.ImageInactif(0).Visible);

    bar.PutCoche("B", true);
    EXPECT_TRUE(bar.ImageCoche(1).Visible);
    bar.PutCoche("B1", true);  // sub-buttons are not searched
    bar.PutCoche("inconnu", true);
    EXPECT_FALSE(bar.ImageCoche(0).Visible);
    // A new layout drops the check frames, so they have to be set again after Rafficher.
    bar.Rafficher();
    EXPECT_FALSE(bar.ImageCoche(1).Visible);
}

TEST_F(Barre, BackgroundAndCaptionColourByName) {
    struct Cas {
        const char* fond;
        bool gene;
        const char* image;
        const char* select;
        int couleur;
    };
    // For 2009 and 2014 the gene flag changes the background, the hover frame and the caption
    // colour together. A year can borrow pictures from another one, as 2014 does from 2013, and
    // 2015 ends up with FondMetal.
    const Cas cas[] = {
        {"2009", true, "Look_2009_outils", "ImageSelect2009", 0xFFFFFF},
        {"2009", false, "Look_2009", "ImageSelect2009_table", 0x996600},
        {"2010", false, "Look_2010", "ImageSelect2009_table", 0x996600},
        {"2011", false, "Look_2011", "ImageSelect2009_table", 0x000000},
        {"2014", false, "Look_2013", "ImageSelect2013_table", 0x000000},
        {"2014", true, "Look_2013_outils", "ImageSelect2013", 0xFFFFFF},
        {"2016", false, "Look_2016", "ImageSelect2016_table", 0x000000},
        {"", false, "FondBleuClair", "ImageSelect2016_table", 0x000000},
        {"BLEU_FONCE", true, "FondBleuFonce", "ImageSelect2016_table", 0xFFFFFF},
        {"METAL", true, "FondMetal", "ImageSelect2016_table", 0xFFFFFF},
        {"2015", true, "FondMetal", "ImageSelect2016_table", 0xFFFFFF},
    };
    // All rows use the same bar and call no Rafficher, so each one also checks that PutFond
    // replaces the previous look at once.
    for (const Cas& c : cas) {
        bar.PutFond(c.fond, c.gene);
        EXPECT_TRUE(bar.ImageFond().Visible) << c.fond;
        EXPECT_EQ(bar.ImageFond().Image, c.image) << c.fond << c.gene;
        EXPECT_EQ(bar.ImageSelect().Image, c.select) << c.fond << c.gene;
        EXPECT_EQ(bar.CouleurLibelles(), c.couleur) << c.fond << c.gene;
    }
    bar.PutFond("AUCUN", false);
    EXPECT_FALSE(bar.ImageFond().Visible);
    // A path to an image file is accepted in place of a name. The picture then spans the bar, 800
    // pixels or 12000 twips.
    bar.PutFond(icone, false);
    EXPECT_TRUE(bar.ImageFond().Visible);
    EXPECT_FALSE(bar.ImageFond().Picture.isNull());
    EXPECT_EQ(bar.ImageFond().Width, 800 * 15);
}

TEST_F(Barre, CapacitiesAndDuplicateKeys) {
    EXPECT_TRUE(bar.add_bouton("A", "t", "Premier", "", icone));
    // A duplicate key is refused and changes nothing: the first caption and tag remain.
    EXPECT_FALSE(bar.add_bouton("A", "u", "Autre", "", icone));
    EXPECT_EQ(bar.Bouton(0).Libelle, "Premier");
    EXPECT_EQ(bar.Bouton(0).tag_bouton, "t");
    // With A already in place, i from 2 to 25 fills the bar to its limit of 25. No message has
    // appeared by then, so the duplicate was refused silently, whereas the 26th button reports an
    // error.
    for (int i = 2; i <= 25; ++i) EXPECT_TRUE(bar.add_bouton(QStringLiteral("K%1").arg(i), "", "x", "", ""));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_FALSE(bar.add_bouton("K26", "", "x", "", ""));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "ControlMenuBar.add_bouton: trop de boutons !!");
    EXPECT_EQ(bar.nb_boutons(), 25);

    // ASSERT stops at the first refusal instead of reporting up to a thousand of them.
    for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(bar.add_ss_bouton(QStringLiteral("S%1").arg(i), "", "s", "", "A"));
    EXPECT_FALSE(bar.add_ss_bouton("S1001", "", "s", "", "A"));
    EXPECT_EQ(bar.Bouton(0).nb_ss_boutons(), 1000);
    EXPECT_FALSE(bar.add_ss_bouton("X", "", "s", "", "inconnu"));
    // Empties the list but keeps the button itself, which is still read on the next line.
    bar.clear_ss_bouton("A");
    EXPECT_EQ(bar.Bouton(0).nb_ss_boutons(), 0);
    bar.Clear();
    EXPECT_EQ(bar.nb_boutons(), 0);
}

TEST_F(Barre, CloseCrossAtTheRightEdge) {
    QSignalSpy croix(&bar, &ControlMenuBar::CroixFermerClic);
    EXPECT_FALSE(bar.CroixFermer().Visible);
    bar.PutCroixFermer(true);
    // The cross sits 300 twips in from the right edge: 12000 - 300 = 11700 here, and 7500 - 300 =
    // 7200 after the resize below, which moves it without a Rafficher.
    EXPECT_EQ(bar.CroixFermer().Left, 800 * 15 - 300);
    EXPECT_EQ(bar.CroixFermer().Top, 120);
    Clique(bar.CroixFermer());
    EXPECT_EQ(croix.count(), 1);
    bar.resize(500, 40);
    EXPECT_EQ(bar.CroixFermer().Left, 500 * 15 - 300);
}

// A bar narrower than its buttons leaves the last ones off and lists them behind an arrow at
// its end: a plain button is chosen there, a button with a list through its sub-menu, and a
// bar wide enough again shows them all.
TEST_F(Barre, ButtonsPastTheBarsEndAreReachedThroughItsArrow) {
    for (int i = 1; i <= 9; ++i)
        bar.add_bouton(QStringLiteral("B%1").arg(i), QStringLiteral("T%1").arg(i), QStringLiteral("Fonction numéro %1").arg(i), "", icone);
    bar.add_ss_bouton("S1", "TS1", "Première entrée", "", "B9");
    bar.add_ss_bouton("S2", "TS2", "Seconde entrée", "", "B9");
    bar.Rafficher();
    // Holds slot numbers, which start at 0, while the keys start at B1. Slot 8 is therefore B9,
    // the last button.
    QList<int> debordent;
    for (int s = 0; s < bar.nb_boutons(); ++s)
        if (bar.Deborde(s)) debordent << s;
    ASSERT_FALSE(debordent.isEmpty());
    EXPECT_EQ(debordent.last(), 8);
    const PartieAffichage& fleche = bar.FlecheDebord();
    ASSERT_TRUE(fleche.Visible);
    // QRect::right() is the last pixel inside the rectangle, so the limit is width - 1.
    EXPECT_LE(fleche.Pixels().right(), bar.width() - 1);
    for (int s = 0; s < bar.nb_boutons(); ++s) {
        if (bar.Deborde(s)) {
            EXPECT_FALSE(bar.ZoneClick(s).Visible) << s;
            EXPECT_FALSE(bar.ImageSsMenu(s).Visible) << s;
        } else {
            // The buttons that remain must end before the arrow, otherwise it would cover the last
            // of them.
            EXPECT_LE(bar.ZoneClick(s).Right(), fleche.Left) << s;
        }
    }
    QSignalSpy clics(&bar, &ControlMenuBar::BoutonClick);
    QSignalSpy ss(&bar, &ControlMenuBar::SsBoutonClick);
    const int premier = debordent.first();
    EXPECT_TRUE(Ecran::CliqueBarre(bar, QStringLiteral("B%1").arg(premier + 1)));
    ASSERT_EQ(clics.count(), 1);
    EXPECT_EQ(clics[0][0].toString(), QStringLiteral("B%1").arg(premier + 1));
    EXPECT_TRUE(Ecran::CliqueSsBouton(bar, "B9", "Seconde entrée"));
    ASSERT_EQ(ss.count(), 1);
    EXPECT_EQ(ss[0][0].toString(), "S2");
    EXPECT_EQ(ss[0][2].toString(), "T9");
    // The button itself leads its own list in the sub-menu.
    EXPECT_TRUE(Ecran::CliqueBarre(bar, "B9"));
    ASSERT_EQ(clics.count(), 2);
    EXPECT_EQ(clics[1][0].toString(), "B9");

    // The width in sizeHint has room for every button, so at that size nothing is left off and the
    // arrow disappears.
    bar.resize(bar.sizeHint().width(), bar.height());
    QApplication::processEvents();
    EXPECT_FALSE(bar.FlecheDebord().Visible);
    for (int s = 0; s < bar.nb_boutons(); ++s) EXPECT_FALSE(bar.Deborde(s)) << s;
    EXPECT_TRUE(bar.ZoneClick(8).Visible);
}
