// The demo's side menu of tables on a real X screen, in a window of 1000 px: the mouse
// wheel over its entries scrolls it to the last groups, and its scroll bar leaves each
// heading's chevron and each table's mark uncovered.
#include "controls/ControlMenuXP.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Xvfb.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class MenuTablesDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
};

// One notch of the wheel, towards the end of the list, at that point of the widget, given to
// what the window shows there as the window system gives it.
void Molette(QWidget& w, const QPoint& point) {
    QWidget* fenetre = w.window();
    const QPoint dans_fenetre = w.mapTo(fenetre, point);
    QWidget* dessous = fenetre->childAt(dans_fenetre);
    ASSERT_NE(dessous, nullptr);
    const QPointF local = dessous->mapFrom(fenetre, dans_fenetre);
    QWheelEvent roue(local, dessous->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(dessous, &roue);
    QApplication::processEvents();
}

// The heading of the category captioned `libelle`, in the menu's pixels.
QRect Entete(const ControlMenuXP& menu, const QString& libelle) {
    for (int h = 0; h < ControlMenuXP::NbMaxCategories; ++h) {
        const PartieAffichage& l = menu.LabCateg(h);
        if (!l.Visible || l.Caption != libelle) continue;
        const PartieAffichage& image = menu.ImageCategO(h).Visible ? menu.ImageCategO(h) : menu.ImageCategF(h);
        return image.Pixels(menu.FrameListe().Left, menu.FrameListe().Top);
    }
    return {};
}

} // namespace

TEST_F(MenuTablesDemo, UnderXvfbTheWheelScrollsItAndItsBarCoversNoMark) {
    QV_RELANCE_SOUS_XVFB("MenuTablesDemo.UnderXvfbTheWheelScrollsItAndItsBarCoversNoMark", "1280x1024x24");
    QStringList vus_au_depart, vus_a_la_fin;
    QStringList couverts;
    bool barre = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  f.resize(1200, 1000);
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlMenuXP& menu = *f.MenuXP;
                  QScrollBar* defile = menu.MSFlexGrid1;
                  barre = defile->isVisible();
                  const auto vus = [&menu] {
                      QStringList l;
                      for (const char* c : {"Stock", "Métré et imports"}) {
                          const QRect e = Entete(menu, QString::fromUtf8(c));
                          if (!e.isEmpty() && e.top() >= 0 && e.bottom() < menu.height()) l << QString::fromUtf8(c);
                      }
                      return l;
                  };
                  vus_au_depart = vus();
                  // Over the first table's caption, as a user's pointer rests on the list.
                  QPoint sur_une_table;
                  for (int r = 0; r < ControlMenuXP::NbRangees && sur_une_table.isNull(); ++r)
                      if (menu.LaTable(r).Visible)
                          sur_une_table = Ecran::PointVisible(menu, menu.LaTable(r));
                  for (int tour = 0; tour < 40 && defile->value() < defile->maximum(); ++tour) Molette(menu, sur_une_table);
                  vus_a_la_fin = vus();
                  // Whatever the scroll, no heading's right end nor table mark lies under the bar.
                  const QRect sous_la_barre = defile->geometry();
                  for (int valeur : {0, defile->maximum()}) {
                      defile->setValue(valeur);
                      for (int h = 0; h < ControlMenuXP::NbMaxCategories; ++h)
                          for (const PartieAffichage* p : {&menu.ImageCategO(h), &menu.ImageCategF(h)})
                              if (p->Visible && p->Pixels(menu.FrameListe().Left, menu.FrameListe().Top).intersects(sous_la_barre))
                                  couverts << "en-tête " + menu.LabCateg(h).Caption;
                      for (int t = 0; t < ControlMenuXP::NbTypes; ++t) {
                          const PartieAffichage& p = menu.IconeTypeTable(t);
                          if (p.Visible && p.Pixels(menu.FrameListe().Left, menu.FrameListe().Top).intersects(sous_la_barre))
                              couverts << "marque " + p.ToolTip;
                      }
                  }
              }),
              0);
    ASSERT_TRUE(barre);
    EXPECT_TRUE(vus_au_depart.isEmpty()) << vus_au_depart.join(", ").toStdString();
    EXPECT_EQ(vus_a_la_fin.join(", ").toStdString(), "Stock, Métré et imports");
    EXPECT_TRUE(couverts.isEmpty()) << couverts.join(", ").toStdString();
}
