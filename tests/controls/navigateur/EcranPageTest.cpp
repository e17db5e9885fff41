// The click helper inside a web page: it presses where the page draws the element, at any
// zoom, and refuses what a user could not see or reach.
#include "tests/support/EcranPage.h"

#include "platform/navigateur/Navigateur.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A page whose button writes in the title each click it receives, with the position it came at.
const QString Page = QStringLiteral(
    "<html><head><title>-</title><style>body{margin:0} button{position:absolute;width:80px;height:30px}</style>"
    "</head><body>"
    "<button id='b' style='left:150px;top:100px' onclick='document.title=\"clic \"+event.clientX+\" \"+event.clientY'>"
    "Essai</button>"
    "<button id='cache' style='left:10px;top:10px;visibility:hidden'>Caché</button>"
    "<button id='aucun' style='left:10px;top:50px;display:none'>Aucun</button>"
    "<button id='loin' style='left:10px;top:2000px'>Loin</button>"
    "<button id='dessous' style='left:300px;top:10px'>Dessous</button>"
    "<div style='position:absolute;left:290px;top:0;width:120px;height:60px;background:#ccc'></div>"
    "</body></html>");

struct PageEssai {
    QWidget fenetre;
    QWebEngineView* vue;
    PageEssai(double zoom = 1.0) {
        Navigateur::PrepareMoteur();
        fenetre.setWindowTitle(QStringLiteral("Essai"));
        fenetre.resize(500, 300);
        vue = new QWebEngineView(&fenetre);
        vue->setGeometry(20, 10, 460, 280);
        vue->setZoomFactor(zoom);
        QSignalSpy charge(vue->page(), &QWebEnginePage::loadFinished);
        vue->setHtml(Page);
        fenetre.show();
        EXPECT_TRUE(charge.wait(20000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return vue->focusProxy() && vue->focusProxy()->isVisible(); }, DelaiAttente));
    }
};

} // namespace

TEST(EcranPage, ClickLandsOnTheElementAtAnyZoom) {
    for (const double zoom : {1.0, 1.5}) {
        PageEssai p(zoom);
        ASSERT_TRUE(Ecran::CliquePage(*p.vue, "#b")) << zoom;
        // The button's centre, in the page's own pixels.
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.vue->title() == "clic 190 115"; }, DelaiAttente))
            << zoom << " " << p.vue->title().toStdString();
    }
}

TEST(EcranPage, ClickRefusesWhatAUserCouldNotReach) {
    PageEssai p;
    struct Cas {
        const char* selecteur;
        const char* raison;
    };
    const Cas cas[] = {
        {"#rien", "absent"},        {"#cache", "caché"},     {"#aucun", "caché"},
        {"#loin", "hors de la vue"}, {"#dessous", "couvert"},
    };
    for (const Cas& c : cas) EXPECT_NONFATAL_FAILURE(Ecran::CliquePage(*p.vue, c.selecteur), c.raison);
    // No click reached the page: its title, as the page answers after whatever it was doing.
    EXPECT_EQ(Ecran::EvaluePage(*p.vue, "document.title").value_or(QVariant()).toString().toStdString(), "-");
    EXPECT_EQ(p.vue->title(), "-");
}
