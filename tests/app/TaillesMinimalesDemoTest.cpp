// The demo's windows shrunk by the user as far as they go: every text and control stays
// readable and apart (the checker of shown windows reads each), the charts' axes keep their
// figures, and the tab titles read on their pictures.
#include "app/frmMain.h"
#include "business/frmCompta.h"
#include "business/frmTresorerie.h"
#include "charts/frmStatistiques.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlOnglet.h"
#include "grid/ControlTableur.h"
#include "platform/Twips.h"
#include "platform/graphiques/GrapheQt.h"
#include "platform/navigateur/Navigateur.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPage.h"
#include "tests/support/Xvfb.h"
#include "web/frmCDROM.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWebEngineView>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class TaillesMinimalesDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The faults the checker finds in the window, each named after what was shown (and its
    // picture, with QV_ECRAN_IMAGES naming a folder).
    void Note(QWidget& w, const QString& quoi) {
        for (const QString& d : Ecran::Defauts(w)) defauts << quoi + " : " + d;
        if (const QString dossier = qEnvironmentVariable("QV_ECRAN_IMAGES"); !dossier.isEmpty())
            w.grab().save(dossier + "/minimum " + quoi + ".png");
    }
    QStringList defauts;
};

// The window shrunk as a user drags its corner inwards, once its layout holds it there.
QSize AuMinimum(QWidget& w) {
    w.resize(1, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.size() == w.minimumSize().expandedTo(w.minimumSizeHint()); }, DelaiAttente))
        << "le plus petit " << w.size().width() << "x" << w.size().height() << ", demandé par sa disposition "
        << w.minimumSizeHint().width() << "x" << w.minimumSizeHint().height();
    QApplication::processEvents();
    return w.size();
}

// The figures a chart writes along its value axis, as drawn (the component writes "..." for
// one it has no room for).
QStringList Figures(const Graphes::GrapheQt& g) {
    QStringList l;
    for (const QString& t : g.TextesDessines())
        if (QRegularExpression("^(-?[\\d\\s\u00a0,]+|\\.\\.\\.|…)$").match(t).hasMatch()) l << t;
    return l;
}

bool Entieres(const QStringList& f) { return f.size() >= 2 && !f.contains("...") && !f.contains(QString::fromUtf8("…")); }

// Whole figures, once the chart has laid its axis out: at least two, none cut.
void FiguresEntieres(const Graphes::GrapheQt& g, const QString& quoi) {
    (void)QTest::qWaitFor([&] { return Entieres(Figures(g)); }, DelaiAttente);
    const QStringList f = Figures(g);
    EXPECT_GE(f.size(), 2) << quoi.toStdString() << " : " << g.TextesDessines().join(" | ").toStdString();
    EXPECT_FALSE(f.contains("...") || f.contains(QString::fromUtf8("…")))
        << quoi.toStdString() << " : " << f.join(" | ").toStdString();
}

// The contrast of each unselected tab title with its picture, as the screen shows it.
QStringList TitresIllisibles(ControlOnglet& o) {
    QStringList l;
    for (int i = 1; i <= o.GetNbOnglets(); ++i) {
        if (i == o.IndexSelectionne() || !o.lblTitre(i).Visible) continue;
        const Ecran::Lecture lu = Ecran::LitEcran(o, o.lblTitre(i).Pixels());
        if (lu.contraste < 4.5)
            l << QString("%1 %2:1 sur %3").arg(o.lblTitre(i).Caption).arg(lu.contraste, 0, 'f', 1).arg(lu.fond.name());
    }
    return l;
}

// Turns the mouse wheel down over the page until the element `selecteur` is in reach of a
// click, as a user scrolls to it; false when it never comes.
bool DefileJusqua(QWebEngineView& vue, const QString& selecteur) {
    QWidget* rendu = vue.focusProxy() ? vue.focusProxy() : &vue;
    for (int tour = 0; tour < 20; ++tour) {
        if (Ecran::OuCliquer(vue, selecteur).trouve) return true;
        const QString avant = Ecran::EvaluePage(vue, "String(window.scrollY)").value_or(QVariant()).toString();
        const QPointF centre(rendu->width() / 2.0, rendu->height() / 2.0);
        QWheelEvent roue(centre, rendu->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(rendu, &roue);
        if (!QTest::qWaitFor(
                [&] { return Ecran::EvaluePage(vue, "String(window.scrollY)").value_or(QVariant()).toString() != avant; },
                DelaiAttente))
            return false;
    }
    return false;
}

// The treasury: each chart tab at the window's smallest size, its period band and legends
// whole (the checker) and its value axis written in figures, not in "...".
TEST_F(TaillesMinimalesDemo, TheTreasuryChartsKeepTheirFigures) {
    QV_RELANCE_SOUS_XVFB("TaillesMinimalesDemo.TheTreasuryChartsKeepTheirFigures", "1280x1024x24");
    QStringList illisibles;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
                      EssaiAppli::ChoisiraPeriode(&t, 1, 25, 3);
                      Ecran::Clique(t.ChoixPeriode);
                      EXPECT_EQ(AuMinimum(t), t.minimumSize());
                      const std::pair<const char*, Graphes::GrapheQt*> onglets[] = {
                          {"Courbes", t.Courbe}, {"Balance", t.Balance}, {"Encaissements", t.Encaissements}};
                      for (const auto& [cle, graphe] : onglets) {
                          Ecran::CliqueOnglet(*t.Onglets, cle);
                          FiguresEntieres(*graphe, cle);
                          Note(t, cle);
                      }
                      illisibles = TitresIllisibles(*t.Onglets);
                      t.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
              }),
              0);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
    // The demo's look is "2016": black titles on the unselected tabs' pictures.
    EXPECT_TRUE(illisibles.isEmpty()) << illisibles.join('\n').toStdString();
}

// "Statistiques des factures" at its smallest size: its chart keeps its figures, its table
// and buttons whole.
TEST_F(TaillesMinimalesDemo, TheInvoicesStatisticsKeepTheirFigures) {
    QV_RELANCE_SOUS_XVFB("TaillesMinimalesDemo.TheInvoicesStatisticsKeepTheirFigures", "1280x1024x24");
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmStatistiques>(&f, [&](frmStatistiques& s) {
                      AuMinimum(s);
                      FiguresEntieres(*s.Courbe, "Statistiques des factures");
                      Note(s, "Statistiques des factures");
                      s.reject();
                  });
                  Ecran::CliqueSsBouton(*f.MenuBarXP, "Statistiques", "Statistiques_1");
              }),
              0);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

// "Export en comptabilité" keeps its own smallest size, 4000 x 3000 twips, where its settings
// scroll: each text whole and apart, its export buttons reached by the scroll bar.
TEST_F(TaillesMinimalesDemo, TheAccountingExportScrollsAtItsSmallestSize) {
    QV_RELANCE_SOUS_XVFB("TaillesMinimalesDemo.TheAccountingExportScrollsAtItsSmallestSize", "1280x1024x24");
    QSize taille;
    bool clic = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmCompta>(&f, [&](frmCompta& c) {
                      taille = AuMinimum(c);
                      Note(c, "Export en comptabilité");
                      // The last option, out of sight, is brought into view as a user scrolls.
                      clic = Ecran::Clique(c.OptionGenePeriode);
                      Note(c, QString::fromUtf8("Export en comptabilité, défilé"));
                      c.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Compta");
              }),
              0);
    EXPECT_EQ(taille, Twips::TailleVersPixels(4000, 3000));
    EXPECT_TRUE(clic);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

// A quote's record window at its smallest size (6000 x 5000 twips): "Exporter les devis" no
// longer lies over the tab titles, which read on their pictures; its six tabs share the
// strip's width, the last one in reach.
TEST_F(TaillesMinimalesDemo, AQuotesWindowKeepsItsButtonOffItsTabs) {
    QV_RELANCE_SOUS_XVFB("TaillesMinimalesDemo.AQuotesWindowKeepsItsButtonOffItsTabs", "1280x1024x24");
    QSize taille;
    QRect bouton, onglets;
    QStringList illisibles;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      taille = AuMinimum(w);
                      Note(w, "Devis");
                      const int n = w.Onglets->GetNbOnglets();
                      const QRect titres = w.Onglets->imgGauche(1).Pixels().united(w.Onglets->imgDroite(n).Pixels());
                      onglets = titres.translated(w.Onglets->mapTo(&w, QPoint()));
                      bouton = QRect(w.Bouton[0]->mapTo(&w, QPoint()), w.Bouton[0]->size());
                      illisibles = TitresIllisibles(*w.Onglets);
                      // The tab strip's last title is clicked where the user sees it.
                      Ecran::CliqueOnglet(*w.Onglets, w.Onglets->GetCLE(n));
                      Note(w, "Devis, dernier onglet");
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    // The window's own floor, 6000 x 5000 twips.
    EXPECT_EQ(taille, QSize(400, 334));
    EXPECT_FALSE(bouton.intersects(onglets)) << "bouton " << bouton.x() << "," << bouton.y() << " " << bouton.width()
                                             << "x" << bouton.height() << ", onglets jusqu'à " << onglets.right();
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
    EXPECT_TRUE(illisibles.isEmpty()) << illisibles.join('\n').toStdString();
}

// "Catalogue fournisseur" at its smallest size keeps its page, which scrolls: its "Fermer",
// reached with the wheel, closes the window.
TEST_F(TaillesMinimalesDemo, TheSupplierCatalogueKeepsItsPage) {
    QV_RELANCE_SOUS_XVFB("TaillesMinimalesDemo.TheSupplierCatalogueKeepsItsPage", "1280x1024x24");
    QSize page;
    bool fermee = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  QuandModale<frmCDROM>(&f, [&](frmCDROM& c) {
                      EXPECT_TRUE(QTest::qWaitFor([&] { return c.windowTitle() == "Catalogue fournisseur"; }, DelaiAttente));
                      AuMinimum(c);
                      page = c.brwWebBrowser->size();
                      Note(c, "Catalogue fournisseur");
                      QWebEngineView& vue = *c.brwWebBrowser->Vue();
                      EXPECT_TRUE(DefileJusqua(vue, "#fermer"));
                      EXPECT_TRUE(Ecran::CliquePage(vue, "#fermer"));
                      fermee = QTest::qWaitFor([&] { return !c.isVisible(); }, DelaiAttente);
                      if (!fermee) c.reject();
                  });
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(*f.ControlTableur1, "Catalogue fournisseur"));
              }),
              0);
    EXPECT_GE(page.width(), Twips::VersPixels(4500));
    EXPECT_GE(page.height(), Twips::VersPixels(3600));
    EXPECT_TRUE(fermee);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

} // namespace
