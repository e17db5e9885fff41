/*
 * Checks the browser control from the building of its addresses up to real page loads, then the
 * window that hosts it and the screen checker's rule on web pages. The address helpers are static
 * and need no widget; the tests on the Navigation fixture share a shown ControlWebBrowser and call
 * Initialisation before they navigate or click. Loads end asynchronously, so a test that needs the
 * result sets its QSignalSpy before calling Navigate2, then waits with a time limit. Clicks go
 * through the Ecran helpers to the menu bar.
 */
#include "controls/navigateur/ControlWebBrowser.h"

#include "controls/ControlMenuBar.h"
#include "controls/navigateur/frmWeb.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <gtest/gtest.h>

// The time is an argument of AdresseAvecHeure, which keeps the expected strings fixed;
// HeureCourante changes at each run, so just its format is checked.
TEST(AdresseWeb, PhpPagesGetTheTimeOfDay) {
    struct Cas {
        const char* adresse;
        const char* attendu;
    };
    // The extension is matched whatever its letter case. HR follows "?" when the address has no
    // query and "&" when it has one: "LISTE.PHP?table=Clients" gains "&HR=10:11:12". Other pages
    // and the empty address come back unchanged.
    const Cas cas[] = {
        {"http://serveur/outils/liste.php", "http://serveur/outils/liste.php?HR=10:11:12"},
        {"http://serveur/outils/LISTE.PHP?table=Clients", "http://serveur/outils/LISTE.PHP?table=Clients&HR=10:11:12"},
        {"http://serveur/index.htm", "http://serveur/index.htm"},
        {"http://serveur/page.Php?a=1&b=2", "http://serveur/page.Php?a=1&b=2&HR=10:11:12"},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(ControlWebBrowser::AdresseAvecHeure(c.adresse, "10:11:12"), c.attendu) << c.adresse;
    EXPECT_TRUE(QTime::fromString(ControlWebBrowser::HeureCourante(), "HH:mm:ss").isValid());
}

TEST(AdresseWeb, ProgramPathsBecomeLocalFiles) {
    EXPECT_EQ(ControlWebBrowser::VersUrl("http://serveur/a.php?HR=1").toString(), "http://serveur/a.php?HR=1");
    EXPECT_EQ(ControlWebBrowser::VersUrl("data:text/html,x").scheme(), "data");
    // VersUrl receives single backslashes here, the literal doubles them. It must cut at the "?":
    // the part before becomes the path, the part after the query. Kept in the path, "?HR=10:11:12"
    // would count as part of the file's name.
    const QUrl locale = ControlWebBrowser::VersUrl("\\tmp\\pages\\accueil.php?HR=10:11:12");
    EXPECT_TRUE(locale.isLocalFile());
    EXPECT_EQ(locale.toLocalFile(), "/tmp/pages/accueil.php");
    EXPECT_EQ(locale.query(), "HR=10:11:12");
}

namespace {

// QtWebEngine pages run in a helper process; a page that never loads skips the test.
bool Attend(QSignalSpy& spy) { return QTest::qWaitFor([&spy] { return spy.count() > 0; }, DelaiAttente); }

// The control is shown but not initialised, so that a test can look at the bar as it is before
// Initialisation.
struct Navigation : ::testing::Test {
    Navigation() {
        controle.resize(600, 400);
        controle.show();
    }
    ControlWebBrowser controle;
};

} // namespace

TEST_F(Navigation, ToolBarButtonsAndLayout) {
    EXPECT_EQ(controle.MenuXP->nb_boutons(), 0);
    controle.Initialisation();
    ASSERT_EQ(controle.MenuXP->nb_boutons(), 3);
    // One row per button, in the bar's order: key, caption, help text. The keys matter beyond this
    // test, since CliqueBarre finds a button by its key.
    const char* attendus[][3] = {{"Precedent", "Précédente", "Page précédente"},
                                 {"Suivant", "Suivante", "Page suivante"},
                                 {"Actualiser", "Actualiser", "Actualiser"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controle.MenuXP->Bouton(i).Cle, attendus[i][0]);
        EXPECT_EQ(controle.MenuXP->Bouton(i).Libelle, attendus[i][1]);
        EXPECT_EQ(controle.MenuXP->Bouton(i).aide_en_ligne, attendus[i][2]);
        EXPECT_TRUE(controle.MenuXP->LibIcone(i).Visible);  // no icon file: the caption shows
    }
    // The bar takes the top 40 pixels over the whole width and the browser what is left: 400 - 40
    // = 360.
    EXPECT_EQ(controle.MenuXP->geometry(), QRect(0, 0, 600, 40));
    EXPECT_EQ(controle.WebBrowser->geometry(), QRect(0, 40, 600, 360));
    // 1500 twips wide: the browser keeps its width, the bar follows.
    controle.resize(100, 400);
    EXPECT_EQ(controle.WebBrowser->width(), 600);
    EXPECT_EQ(controle.MenuXP->width(), 100);
    EXPECT_EQ(controle.WebBrowser->height(), 360);
    controle.PutCroixFermer(true);
    EXPECT_TRUE(controle.MenuXP->CroixFermer().Visible);
    QSignalSpy croix(&controle, &ControlWebBrowser::CroixFermerClic);
    // The user clicks the bar's cross.
    controle.resize(600, 400);
    // Lets events still pending from the resize run before the cross's rectangle is read for the
    // click.
    QApplication::processEvents();
    Ecran::Clique(controle.MenuXP, Qt::LeftButton, controle.MenuXP->CroixFermer().Pixels().center());
    EXPECT_EQ(croix.count(), 1);
}

// Records the addresses the browser asks for and lets none go out.
class Intercepteur : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        demandes << info.requestUrl().toString();
        // A blocked request still ends the load, as a failed one. The test below therefore waits
        // for NavigationTerminee without looking at its success flag, and needs no server.
        info.block(true);
    }
    QStringList demandes;
};

TEST_F(Navigation, PhpRequestCarriesTheTime) {
    controle.Initialisation();
    controle.Navigate2("http://127.0.0.1:9/outils/liste.php?table=A");
    // Read straight after Navigate2, without waiting: this is the address asked for, not that of a
    // page already loaded.
    const QUrl demandee = controle.WebBrowser->Adresse();
    // Only the beginning is compared, since the time that follows "HR=" is that of the call.
    EXPECT_TRUE(demandee.toString().startsWith("http://127.0.0.1:9/outils/liste.php?table=A&HR=")) << demandee.toString().toStdString();
    controle.Navigate2("http://127.0.0.1:9/index.htm");
    EXPECT_EQ(controle.WebBrowser->Adresse().toString(), "http://127.0.0.1:9/index.htm");

    // What actually goes out.
    Intercepteur intercepteur;
    QWebEngineProfile* profil = controle.WebBrowser->Vue()->page()->profile();
    profil->setUrlRequestInterceptor(&intercepteur);
    // Takes the interceptor off the profile on every way out, including the early return of a
    // failed ASSERT. It is declared after the interceptor, so it is destroyed first and the
    // profile never keeps a pointer to a dead object.
    struct Retire {
        QWebEngineProfile* p;
        ~Retire() { p->setUrlRequestInterceptor(nullptr); }
    } retire{profil};
    QSignalSpy fin(controle.WebBrowser, &Navigateur::NavigationTerminee);
    controle.Navigate2("http://127.0.0.1:9/outils/Liste.PHP");
    ASSERT_TRUE(Attend(fin)) << "QtWebEngine ne charge pas la page";
    // Must stop the test when nothing was recorded: last() on an empty list is invalid.
    ASSERT_FALSE(intercepteur.demandes.isEmpty());
    EXPECT_TRUE(intercepteur.demandes.last().startsWith("http://127.0.0.1:9/outils/Liste.PHP?HR=")) << intercepteur.demandes.last().toStdString();
}

TEST_F(Navigation, TitleAndStatusTextOfALocalPage) {
    DossierTemporaire dossier;
    // The script changes the title once and writes two status texts, so the order of the signals
    // can be checked against the order of its statements.
    dossier.Ecrit("page.htm",
                  "<html><head><title>Premier titre</title></head><body>"
                  "<script>window.status = 'Enregistrement OK'; document.title = 'Second titre';"
                  "window.defaultStatus = 'Pret';</script></body></html>");
    controle.Initialisation();
    QSignalSpy titres(&controle, &ControlWebBrowser::TitleChange);
    QSignalSpy statuts(controle.WebBrowser, &Navigateur::StatusTextChange);
    QSignalSpy fin(controle.WebBrowser, &Navigateur::NavigationTerminee);
    controle.Navigate2(dossier.Programme() + "\\page.htm");
    ASSERT_TRUE(Attend(fin)) << "QtWebEngine ne charge pas la page";
    // Attend shows only that the load ended; the signal's first argument says whether it
    // succeeded.
    ASSERT_TRUE(fin[0][0].toBool());
    (void)QTest::qWaitFor([&] { return !titres.isEmpty() && titres.last()[0].toString() == "Second titre"; }, DelaiAttente);
    ASSERT_FALSE(titres.isEmpty());
    EXPECT_EQ(titres.last()[0].toString(), "Second titre");
    (void)QTest::qWaitFor([&] { return statuts.count() >= 2; }, DelaiAttente);
    // Exactly two texts are allowed: an extra one, even empty, fails here. The ASSERT also
    // protects the two indexed reads that follow.
    ASSERT_EQ(statuts.count(), 2);
    EXPECT_EQ(statuts[0][0].toString(), "Enregistrement OK");
    EXPECT_EQ(statuts[1][0].toString(), "Pret");

    // Back and forward, and both with nothing to go to, are harmless.
    QSignalSpy fin2(controle.WebBrowser, &Navigateur::NavigationTerminee);
    controle.Navigate2("data:text/html,<title>Deux</title>");
    ASSERT_TRUE(Attend(fin2));
    // The title tells which page of the history is shown: "Second titre" for the local file,
    // "Deux" for the data page.
    Ecran::CliqueBarre(*controle.MenuXP, "Precedent");
    (void)QTest::qWaitFor([&] { return controle.WebBrowser->Titre() == "Second titre"; }, DelaiAttente);
    EXPECT_EQ(controle.WebBrowser->Titre(), "Second titre");
    Ecran::CliqueBarre(*controle.MenuXP, "Suivant");
    (void)QTest::qWaitFor([&] { return controle.WebBrowser->Titre() == "Deux"; }, DelaiAttente);
    EXPECT_EQ(controle.WebBrowser->Titre(), "Deux");
    Ecran::CliqueBarre(*controle.MenuXP, "Suivant");
}

TEST(FenetreWeb, OpensItsAddressAndClosesByTheCross) {
    frmWeb f;
    f.Initialisation(" ", "data:text/html,<title>Page</title>");
    // The title given is not shown: the window's bar stays blank, whatever the page's title.
    EXPECT_EQ(f.windowTitle(), " ");
    EXPECT_EQ(f.size(), QSize(867, 800));
    QSignalSpy titres(f.ControlWebBrowser1, &ControlWebBrowser::TitleChange);
    // exec blocks until the window closes, so the checks are queued beforehand and run once its
    // event loop turns. The click must come last: it closes the window, and that is what lets exec
    // return.
    QTimer::singleShot(0, &f, [&f] {
        EXPECT_EQ(f.ControlWebBrowser1->geometry(), QRect(0, 0, f.width(), f.height()));
        EXPECT_TRUE(f.ControlWebBrowser1->WebBrowser->Adresse().toString().startsWith("data:"));
        // The window shows no cross of its own (its title bar closes it); once the bar shows
        // one, a click on it closes the window.
        f.ControlWebBrowser1->PutCroixFermer(true);
        ControlMenuBar* barre = f.ControlWebBrowser1->MenuXP;
        EXPECT_TRUE(barre->CroixFermer().Visible);
        Ecran::Clique(barre, Qt::LeftButton, barre->CroixFermer().Pixels().center());
    });
    f.exec();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), " ");
}

// A page laid over a caption or a button hides it: the checker names what it covers, and
// lets a page beside them pass.
TEST(FenetreWeb, ThePageOfABrowserCoversWhatItLiesOver) {
    for (const bool dessus : {true, false}) {
        SCOPED_TRACE(dessus ? "page posée dessus" : "page à côté");
        QWidget f;
        f.setWindowTitle(QStringLiteral("Fiche web"));
        f.resize(400, 300);
        auto* legende = new QLabel(QStringLiteral("Adresse"), &f);
        legende->setGeometry(10, 10, 80, 26);
        auto* bouton = new QPushButton(QStringLiteral("Actualiser"), &f);
        bouton->setGeometry(100, 10, 100, 26);
        // The caption and the button both fill rows 10 to 35. A page starting at 28 covers their
        // last 8 rows; one starting at 40 leaves 4 rows free below them. Both pages end at the
        // window's bottom, 300.
        auto* vue = new Navigateur(&f);
        // Over the lower third of the button, as the page of "Fiche web" lay over its buttons.
        vue->setGeometry(dessus ? QRect(0, 28, 400, 272) : QRect(0, 40, 400, 260));
        vue->Navigue(QUrl(QStringLiteral("data:text/html,<p>Page</p>")));
        // The property stands while the window is shown and its events run; its text says that the
        // test reads the defects itself.
        f.setProperty("ecran_hors_regle", "les défauts sont lus par le test");
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
        QApplication::processEvents();
        // An invalid QVariant removes a dynamic property, so the direct call to Defauts sees the
        // window without it.
        f.setProperty("ecran_hors_regle", QVariant());
        const QStringList d = Ecran::Defauts(f);
        if (dessus) {
            EXPECT_TRUE(d.join('\n').contains(QStringLiteral("QLabel « Adresse » à 10,10 80×26 : couvert par la page de")))
                << d.join('\n').toStdString();
            // The button's bottom left corner, at row 35, lies under the page, while its centre,
            // near row 23, stays clear: a partial cover is enough to be reported.
            EXPECT_TRUE(d.join('\n').contains(QStringLiteral("QPushButton « Actualiser » à 100,10 100×26 : son coin bas gauche est couvert par")))
                << d.join('\n').toStdString();
        } else {
            // The whole list must be empty, so a defect of another kind in this small window would
            // fail the case too.
            EXPECT_TRUE(d.isEmpty()) << d.join('\n').toStdString();
        }
    }
}
