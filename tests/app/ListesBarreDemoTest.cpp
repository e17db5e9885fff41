// The drop-down lists of the demo's buttons (tool bars, a record window's list button),
// opened as a user opens them on a real X screen: each opens under its own button, whatever
// the pointer's place on the button.
#include "controls/ControlMenuBar.h"
#include "grid/ControlTableur.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Xvfb.h"

#include <QCursor>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListesBarreDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
};

// Where the list opened by a click at that point of the widget opened, the pointer there;
// the list is closed again with Escape.
QRect ListeOuverte(QWidget* w, const QPoint& point) {
    QRect place;
    QTimer::singleShot(0, w, [&place] {
        (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, DelaiAttente);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            (void)QTest::qWaitForWindowExposed(menu, DelaiAttente);
            place = menu->frameGeometry();
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    QCursor::setPos(w->mapToGlobal(point));
    Ecran::Clique(w, Qt::LeftButton, point);
    if (place.isNull()) ADD_FAILURE() << "la liste ne s'est pas ouverte";
    return place;
}

// The same for the button `nom` of a tool bar, clicked on its arrow (or on the button when it
// only opens its list).
QRect ListeOuverte(ControlMenuBar& barre, const QString& nom) {
    const int s = Ecran::SlotBarre(barre, nom);
    if (s < 0) {
        ADD_FAILURE() << "pas de bouton " << nom.toStdString();
        return {};
    }
    const PartieAffichage& fleche = barre.ImageSsMenu(s);
    return ListeOuverte(&barre, (fleche.Visible ? fleche : barre.ZoneClick(s)).Pixels().center());
}

// The button and its arrow on the screen.
QRect PlaceBouton(const ControlMenuBar& barre, const QString& nom) {
    const int s = Ecran::SlotBarre(barre, nom);
    QRect r = barre.ZoneClick(s).Pixels() | barre.ImageSsMenu(s).Pixels();
    return QRect(barre.mapToGlobal(r.topLeft()), r.size());
}

} // namespace

TEST_F(ListesBarreDemo, UnderXvfbEachListOpensUnderItsButton) {
    QV_RELANCE_SOUS_XVFB("ListesBarreDemo.UnderXvfbEachListOpensUnderItsButton", "1280x1024x24");
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  f.resize(1200, 900);
                  struct Cas {
                      const char* table;  // "" for the main window's bar
                      const char* bouton;
                  };
                  for (const Cas& c : {Cas{"", "Statistiques"}, Cas{"Devis", "Documents"}, Cas{"Factures", "Filtrer"}}) {
                      SCOPED_TRACE(c.bouton);
                      ControlMenuBar* barre = f.MenuBarXP;
                      if (*c.table) {
                          ASSERT_TRUE(EssaiAppli::OuvreTable(f, c.table));
                          barre = f.ControlTableur1->MenuXP;
                      }
                      const QRect bouton = PlaceBouton(*barre, c.bouton);
                      const QRect liste = ListeOuverte(*barre, c.bouton);
                      // Its top edge at the bar's foot, its left edge at the button's.
                      EXPECT_EQ(liste.top(), bouton.bottom() + 1) << "bouton " << bouton.y() << "+" << bouton.height();
                      EXPECT_EQ(liste.left(), bouton.left());
                  }
              }),
              0);
}

// A record window's list button: "Autre client" of a quote.
TEST_F(ListesBarreDemo, UnderXvfbARecordButtonsListOpensUnderIt) {
    QV_RELANCE_SOUS_XVFB("ListesBarreDemo.UnderXvfbARecordButtonsListOpensUnderIt", "1280x1024x24");
    QRect bouton, liste;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      QWidget* b = Ecran::Bouton(w, "Autre client");
                      ASSERT_NE(b, nullptr);
                      // Its right part, where a user's pointer may well be.
                      const QPoint point(b->width() * 3 / 4, b->height() / 2);
                      liste = ListeOuverte(b, point);
                      bouton = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_EQ(liste.top(), bouton.bottom() + 1);
    EXPECT_EQ(liste.left(), bouton.left());
}
