/*
 * Exercises the popup chooser in its two forms, a menu for short lists and a modal list window for
 * long or forced ones, and checks the number and key that ClicSurPopup reports. aff_popup returns
 * only once its menu or window is closed, so a test first queues the user's act on a zero timer,
 * then calls aff_popup, and reads the outcome after it. The remaining tests measure the height and
 * place of the list window in twips and the pixels of the menu's separators.
 */
#include "controls/VQ_popup.h"

#include "controls/frmChoixDansListe.h"
#include "core/ClassUneAdresse.h"
#include "tests/controls/LookEssai.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Ecran.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the user does once the menu or the list window is up.
void PendantAffichage(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// Chooses the visible menu entry i (1-based among the menu's slots).
void ChoisitDansMenu(VQ_popup& p, int slot) {
    // The popup is held by reference and used later, from inside aff_popup, so this has to be
    // queued before that call and the popup has to outlive it.
    PendantAffichage([&p, slot] {
        QAction* a = p.choix(slot);
        if (p.popup->isVisible() && a) {
            p.popup->setActiveAction(a);
            QTest::keyClick(p.popup, Qt::Key_Return);
        }
        // Also closes the menu when Return chose nothing, as on a greyed entry; otherwise
        // aff_popup would not return.
        p.popup->close();
    });
}

// Clicks line n (1-based) of the list window, or closes it when n is 0; records what the
// window looked like.
struct VueFenetre {
    // Stays false if no list window came up, which is how a test tells the window from the menu.
    bool vue = false;
    QStringList lignes;
    QStringList tags;
    QList<bool> gras;
    QList<QColor> couleurs;
    int hauteur = 0;
    int haut = 0;
    QString titre;
};

void ChoisitDansFenetre(int n, VueFenetre& vue) {
    PendantAffichage([n, &vue] {
        // With no modal window, or one of another class, the cast gives null and nothing is
        // recorded or clicked.
        auto* f = qobject_cast<frmChoixDansListe*>(QApplication::activeModalWidget());
        if (!f) return;
        vue.vue = true;
        vue.titre = f->windowTitle();
        vue.hauteur = f->HauteurTwips();
        vue.haut = f->TopTwips();
        for (int i = 0; i < f->ListeChoix->count(); ++i) {
            auto* l = f->ListeChoix->item(i);
            vue.lignes << l->text();
            vue.tags << frmChoixDansListe::TagLigne(l);
            vue.gras << l->font().bold();
            vue.couleurs << l->foreground().color();
        }
        // The lines are copied above, before any closing, because the window's items are not to be
        // read once it is gone.
        if (n <= 0) {
            f->reject();
            return;
        }
        auto* ligne = f->ListeChoix->item(n - 1);
        f->ListeChoix->setCurrentItem(ligne);
        // The line's rectangle is in viewport coordinates, so the click goes to the viewport, not
        // to the list itself.
        const QRect r = f->ListeChoix->visualItemRect(ligne);
        Ecran::Clique(f->ListeChoix->viewport(), Qt::LeftButton, r.center());
        if (f->isVisible()) f->reject();  // a line that cannot be chosen
    });
}

// The popup is a child of hote but also a member. Being declared second it is destroyed first and
// leaves its parent, so hote does not delete it again.
struct Popup : ::testing::Test {
    void Remplit(int n) {
        for (int i = 1; i <= n; ++i) p.AddItem(QStringLiteral("Article %1").arg(i), QStringLiteral("K%1").arg(i));
    }
    QWidget hote;
    VQ_popup p{&hote};
};

} // namespace

TEST_F(Popup, MenuUpTo29ItemsListWindowFrom30OrWhenForced) {
    struct Cas {
        int nb;
        bool forcer;
        bool fenetre;
    };
    // The limit lies between 29 and 30 items, and forcing opens the window even for one item. The
    // last item is chosen each time, so 31 also checks an item beyond the menu's thirty slots.
    const Cas cas[] = {{29, false, false}, {30, false, true}, {31, false, true}, {1, true, true}, {1, false, false}};
    for (const Cas& c : cas) {
        // The same popup serves all the cases, so the items of the one before have to go first.
        p.Clear();
        Remplit(c.nb);
        QSignalSpy clics(&p, &VQ_popup::ClicSurPopup);
        VueFenetre vue;
        if (c.fenetre)
            ChoisitDansFenetre(c.nb, vue);
        else
            ChoisitDansMenu(p, c.nb);
        p.aff_popup(c.forcer);
        EXPECT_EQ(vue.vue, c.fenetre) << c.nb;
        ASSERT_EQ(clics.count(), 1) << c.nb;
        // The number reported starts at 1 and is the item's place in the order of adding.
        EXPECT_EQ(clics[0][0].value<short>(), c.nb);
        EXPECT_EQ(clics[0][1].toString(), QStringLiteral("K%1").arg(c.nb));
    }
}

TEST_F(Popup, ItemsBeyondThirtyLiveOnlyInTheList) {
    Remplit(32);
    EXPECT_EQ(p.NbItems(), 32);
    EXPECT_EQ(p.choix(30)->text(), "Article 30");
    // Has the same text as item 30 but no menu slot. Ticking by text must therefore tick slot 30
    // alone, which the sum over the slots confirms.
    p.AddItem("Article 30", "X");  // item 33: no slot
    p.CheckItem("Article 30");
    EXPECT_TRUE(p.choix(30)->isChecked());
    int coches = 0;
    for (int i = 1; i <= 30; ++i) coches += p.choix(i)->isChecked();
    EXPECT_EQ(coches, 1);
    EXPECT_EQ(p.choix(31), nullptr);
    // Out-of-range indexes are ignored.
    p.CheckItemIndex(31, true);
    p.CheckItemIndex(0, true);
    p.EnableItemIndex(-3, false);
    EXPECT_FALSE(p.choix(1)->isChecked());
}

TEST_F(Popup, SeparatorsInMenuAndList) {
    // Named variables are needed because AddItem writes through its arguments: the text becomes a
    // dash and the key is emptied.
    QString vide, cle = "K";
    p.AddItem(vide, cle);
    EXPECT_EQ(vide, "-");
    EXPECT_EQ(cle, "");
    p.AddItem("-Clients-", "TITRE");
    p.AddItem("Choisir", "C");
    p.AddItem("--", "D");
    // Three spellings make a separator: a lone dash, a text between dashes, and two dashes.
    EXPECT_TRUE(p.choix(1)->isSeparator());
    EXPECT_TRUE(p.choix(2)->isSeparator());
    EXPECT_FALSE(p.choix(3)->isSeparator());
    EXPECT_TRUE(p.choix(4)->isSeparator());

    QSignalSpy clics(&p, &VQ_popup::ClicSurPopup);
    // Clicks on the three separator lines; the helper then closes the window, and the single count
    // after the loop covers the three tries.
    for (int n : {1, 2, 4}) {
        VueFenetre vue;
        ChoisitDansFenetre(n, vue);
        p.aff_popup(true);
        ASSERT_TRUE(vue.vue);
        EXPECT_EQ(vue.titre, "Choisir");
        // A heading loses its dashes and gets an arrow in front, while separators without a text
        // show as a blank line.
        EXPECT_EQ(vue.lignes, (QStringList{" ", "-----------------------> Clients", "Choisir", " "}));
        EXPECT_EQ(vue.tags, (QStringList{"SEP", "SEP", "CHOIX", "SEP"}));
        EXPECT_EQ(vue.gras, (QList<bool>{true, true, false, true}));
        EXPECT_EQ(vue.couleurs[0], QColor(0, 0, 255));
        EXPECT_EQ(vue.couleurs[2], QColor(0, 0, 0));
    }
    EXPECT_EQ(clics.count(), 0);
    VueFenetre vue;
    ChoisitDansFenetre(3, vue);
    p.aff_popup(true);
    ASSERT_EQ(clics.count(), 1);
    // Separators count in the numbering: the one real choice is item 3, not 1.
    EXPECT_EQ(clics[0][0].value<short>(), 3);
    EXPECT_EQ(clics[0][1].toString(), "C");
}

// A menu whose headings name things to choose (the drawing types' chapters): a keyed heading
// keeps its look and answers, a bare separator still does not.
TEST_F(Popup, KeyedHeadingsAnswerWhenTheMenuAllowsIt) {
    p.TitresChoisissables = true;
    p.AddItem("-Gros oeuvre-", "N:1");
    p.AddItem("Cloison", "N:2");
    // Has a key but no heading text, so it stays a separator even in this mode.
    p.AddItem("-", "SEP");
    p.AddItem("-Vide-", "");
    EXPECT_FALSE(p.choix(1)->isSeparator());
    EXPECT_TRUE(p.choix(1)->font().bold());
    EXPECT_TRUE(p.choix(3)->isSeparator());
    EXPECT_TRUE(p.choix(4)->isSeparator());
    QSignalSpy clics(&p, &VQ_popup::ClicSurPopup);
    ChoisitDansMenu(p, 1);
    p.aff_popup();
    // Of these three lines only the keyed heading answers. With the choice made from the menu just
    // before, that makes two signals, both for item 1.
    for (int n : {1, 3, 4}) {
        VueFenetre vue;
        ChoisitDansFenetre(n, vue);
        p.aff_popup(true);
        ASSERT_TRUE(vue.vue);
        EXPECT_EQ(vue.lignes.value(0), "-----------------------> Gros oeuvre");
        EXPECT_EQ(vue.tags, (QStringList{"CHOIX", "CHOIX", "SEP", "SEP"}));
        EXPECT_TRUE(vue.gras.value(0));
    }
    ASSERT_EQ(clics.count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(clics[i][0].value<short>(), 1);
        EXPECT_EQ(clics[i][1].toString(), "N:1");
    }
}

TEST_F(Popup, DashKeyAnswersFromTheMenuOnly) {
    p.AddItem("Tiret", "-");
    // One spy for both forms: the menu brings the count to 1, and the list window must leave it
    // there, since it treats a line whose key is a dash as one that cannot be chosen.
    QSignalSpy clics(&p, &VQ_popup::ClicSurPopup);
    ChoisitDansMenu(p, 1);
    p.aff_popup();
    ASSERT_EQ(clics.count(), 1);
    EXPECT_EQ(clics[0][1].toString(), "-");
    VueFenetre vue;
    ChoisitDansFenetre(1, vue);
    p.aff_popup(true);
    EXPECT_TRUE(vue.vue);
    EXPECT_EQ(clics.count(), 1);
}

TEST_F(Popup, DisabledItemCannotBeChosenInTheMenuButCanInTheList) {
    Remplit(3);
    // Greys the menu slot only. Return on it does nothing in the menu, while the list window does
    // not carry the state over and reports K2.
    p.EnableItemIndex(2, false);
    p.CheckItemIndex(3, true);
    EXPECT_FALSE(p.choix(2)->isEnabled());
    EXPECT_TRUE(p.choix(3)->isChecked());
    QSignalSpy clics(&p, &VQ_popup::ClicSurPopup);
    ChoisitDansMenu(p, 2);
    p.aff_popup();
    EXPECT_EQ(clics.count(), 0);
    VueFenetre vue;
    ChoisitDansFenetre(2, vue);
    p.aff_popup(true);
    ASSERT_EQ(clics.count(), 1);
    EXPECT_EQ(clics[0][1].toString(), "K2");

    // A new menu starts with every slot enabled and unticked, the first one too.
    p.EnableItemIndex(1, false);
    p.Clear();
    EXPECT_EQ(p.NbItems(), 0);
    EXPECT_TRUE(p.choix(1)->isEnabled());
    // After Clear the first slot stays visible although there are no items, while the second is
    // hidden.
    EXPECT_TRUE(p.choix(1)->isVisible());
    EXPECT_FALSE(p.choix(2)->isVisible());
    // The slots are reused, so refilling shows whether the grey of slot 2 or the tick of slot 3
    // came back with them.
    Remplit(3);
    EXPECT_TRUE(p.choix(2)->isEnabled());
    EXPECT_FALSE(p.choix(3)->isChecked());
}

TEST_F(Popup, ClosingTheListWithoutChoosingRaisesNothing) {
    Remplit(40);
    QSignalSpy clics(&p, &VQ_popup::ClicSurPopup);
    VueFenetre vue;
    // 0 closes the window without a click. Forty items open the window unforced, and all forty are
    // listed although the menu has thirty slots.
    ChoisitDansFenetre(0, vue);
    p.aff_popup();
    EXPECT_TRUE(vue.vue);
    EXPECT_EQ(vue.lignes.size(), 40);
    EXPECT_EQ(clics.count(), 0);
}

TEST_F(Popup, RemoveItemOnlySaysItIsNotSupported) {
    Remplit(2);
    p.RemoveItem(1);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "VQuorn_popup: RemoveItem => Fonction non implantée");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
    // The message is the whole effect: both items are still there, so a caller cannot rely on this
    // to shorten a list.
    EXPECT_EQ(p.NbItems(), 2);
}

TEST(ChoixDansListe, HeightFollowsTheNumberOfLines) {
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    // Screen sizes are in pixels and the window's measures in twips, at 15 to the pixel.
    const int hauteur_zone = zone.height() * 15;
    struct Cas {
        int lignes;
        int hauteur;  // twips; 0: the work area's
    };
    // 25 lines of 230 twips make 5750, whereas 21 lines are expected at 6015 although 21 x 230 is
    // 4830. The last row always overflows: on a work area 1080 pixels high, 16200 / 230 + 5 = 75
    // lines would need 17250 twips, so the height stops at 16200.
    const Cas cas[] = {{21, 6015}, {25, 5750}, {hauteur_zone / 230 + 5, 0}};
    for (const Cas& c : cas) {
        ClassUneAdresse retour;
        frmChoixDansListe f;
        f.Initialisation(&retour);
        for (int i = 0; i < c.lignes; ++i) f.AddItem(QStringLiteral("L%1").arg(i));
        // Placed before InitHauteurMax, which takes the position into account: a window as high as
        // the work area goes to its top, the others stay 10 pixels below it.
        f.move(zone.left() + 10, zone.top() + 10);
        f.InitHauteurMax();
        const int attendu = c.hauteur ? c.hauteur : hauteur_zone;
        // The tolerance of 15 twips is one pixel, for heights such as 5750 that are not a whole
        // number of pixels.
        EXPECT_NEAR(f.HauteurTwips(), attendu, 15) << c.lignes;
        if (!c.hauteur) EXPECT_EQ(f.TopTwips(), zone.top() * 15) << c.lignes;
        else EXPECT_EQ(f.TopTwips(), (zone.top() + 10) * 15) << c.lignes;
    }
}

TEST(ChoixDansListe, ListLowOnTheScreenMovesUpToFit) {
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    ClassUneAdresse retour;
    frmChoixDansListe f;
    f.Initialisation(&retour);
    for (int i = 0; i < 25; ++i) f.AddItem(QStringLiteral("L%1").arg(i));
    // Leaves 100 pixels below the top, but 5750 twips need about 383. The window has to move up
    // until its bottom meets that of the work area.
    f.move(zone.left(), zone.top() + zone.height() - 100);
    f.InitHauteurMax();
    EXPECT_NEAR(f.TopTwips(), (zone.top() + zone.height()) * 15 - 5750, 15);
}

// The menu's separators are lines: no stray caption ("-") printed beside them.
TEST_F(Popup, ASeparatorIsALineWithoutText) {
    p.AddItem("Trier", "T");
    p.AddItem("-", "");
    p.AddItem("", "");
    p.AddItem("Filtrer", "F");
    // Opened with popup, which returns at once, unlike aff_popup, so the menu can be photographed
    // while it is up.
    p.popup->popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.popup, DelaiAttente));
    const QImage image = p.popup->grab().toImage();
    for (int slot : {2, 3}) {
        const QRect r = p.popup->actionGeometry(p.choix(slot));
        ASSERT_TRUE(p.choix(slot)->isSeparator());
        // Starts at white and keeps the darkest grey found in the first 30 pixels of the row,
        // where a stray caption would begin.
        int plus_sombre = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 30 && x <= r.right(); ++x)
                plus_sombre = std::min(plus_sombre, qGray(image.pixel(x, y)));
        // A printed character is near black; the separator line itself is a light grey.
        EXPECT_GT(plus_sombre, 110) << "séparateur " << slot;
    }
    // A caption, for comparison, is printed dark.
    const QRect r = p.popup->actionGeometry(p.choix(1));
    int plus_sombre = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) plus_sombre = std::min(plus_sombre, qGray(image.pixel(x, y)));
    // The same limit of 110 seen from the other side: if real captions were drawn lighter than
    // that, the check on the separators would pass without proving anything.
    EXPECT_LT(plus_sombre, 110);
    p.popup->close();
}

