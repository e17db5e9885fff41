// The treasury as a new user of the demo reaches it: the tool bar of the running main
// window, then "Choisir" January 2025 over three months.
#include "app/frmMain.h"
#include "business/frmTresorerie.h"
#include "controls/ControlOnglet.h"
#include "controls/ControlPeriode.h"
#include "controls/frmChoixPeriode.h"
#include "grid/ControlTableur.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/graphiques/GrapheQt.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Xvfb.h"

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Runs the demo's main window, opens the treasury from it and drives that modal window from a
// handler. Each test copies the demo folder, then hands LanceSansConnexion a lambda in which
// QuandModale receives the handler before the tool bar click that opens the window. The handler
// chooses a period when the test needs one, copies what it reads into locals of the test, and ends
// with reject() so that the run can go on. The expectations on those locals come after the run has
// returned 0.
class TresorerieDemo : public EssaiAppli::DossierAppli {};

TEST_F(TresorerieDemo, OpensFromTheToolBarAndFollowsThePeriod) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // Tells a treasury that did not open from one that opened with wrong figures, since the other
    // locals would keep their empty values in the first case.
    bool ouverte = false;
    int lignes = 0;
    QStringList etiquettes, onglets;
    QString alerte, periode_programme, recettes, onglet_caisse;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
                      ouverte = true;
                      // The answer to the period dialog is prepared before the click that asks for
                      // it: month 1, year 25, three months.
                      EssaiAppli::ChoisiraPeriode(&t, 1, 25, 3);
                      Ecran::Clique(t.ChoixPeriode);
                      lignes = t.Courbe->NbLignes();
                      // Each month takes 31 rows whatever its length, so the months start at rows
                      // 0, 31 and 62. By real days, March would start at row 59.
                      for (int r : {0, 31, 62}) etiquettes << t.Courbe->EtiquetteLigne(r);
                      // Tabs are numbered from 1, so the last index equals GetNbOnglets().
                      for (int i = 1; i <= t.Onglets->GetNbOnglets(); ++i) onglets << t.Onglets->GetCLE(i);
                      alerte = t.LabAlerte->text();
                      recettes = t.LabRecettesTTC->text();
                      t.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
                  // The table entry "TRESORERIE:CAISSE" opens it on the cash journal.
                  QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
                      onglet_caisse = t.Onglets->GetCleOngletEnCours();
                      t.reject();
                  });
                  G_frmMain().AfficheTable("JournalCaisse", false, false, true);
                  const EtatApplication& e = G_frmMain();
                  // Read once both windows are closed, as start month, year and number of months:
                  // "1/25/3" is the choice made in the first window.
                  periode_programme = QString("%1/%2/%3").arg(e.G_MoisDebCourant).arg(e.G_AnneeDebCourante).arg(
                      e.G_AmplitudeCourante);
              }),
              0);
    EXPECT_TRUE(ouverte);
    // Three months of 31 rows make 93, where the real days of January to March 2025 would make 90.
    EXPECT_EQ(lignes, 93);
    EXPECT_EQ(etiquettes, (QStringList{"Jan25", QString::fromUtf8("Fév25"), "Mar25"}));
    EXPECT_EQ(onglets, (QStringList{"Courbes", "Balance", "Encaissements", "Caisse", "Banque"}));
    EXPECT_EQ(alerte, "OK");
    // The thousands separator is a no-break space; an ordinary space here would make the
    // comparison fail.
    EXPECT_EQ(recettes, "4\u00a0646,40");
    // The period chosen in the treasury is the program's.
    EXPECT_EQ(periode_programme, "1/25/3");
    EXPECT_EQ(onglet_caisse, "Caisse");
}

// The reconciliation's months as the user reads them: a month without a real balance shows
// no Delta, the computed balance on white; one with a balance shows their difference.
TEST_F(TresorerieDemo, AMonthWithoutARealBalanceShowsNoDelta) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList mois;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
                      // Six months, because the demo has a real balance for January to March only:
                      // April to June exercise the empty case.
                      EssaiAppli::ChoisiraPeriode(&t, 1, 25, 6);
                      Ecran::Clique(t.ChoixPeriode);
                      Ecran::CliqueOnglet(*t.Onglets, "Banque");
                      GrilleFlex& g = *t.ReleveMensuelBanque->FlexGrid;
                      // Finds a column by its title in row 0, so the test does not depend on the
                      // order of the columns; -1 means that no title matches.
                      const auto colonne = [&](const QString& titre) {
                          for (int c = 0; c < g.Cols(); ++c)
                              if (g.TextMatrix(0, c) == titre) return c;
                          return -1;
                      };
                      const int date = colonne("Mois"), calcule = colonne(QString::fromUtf8("Solde banque calculé")),
                                reel = colonne(QString::fromUtf8("Solde banque réel")), delta = colonne("Delta");
                      for (int r = 1; r < g.Rows(); ++r) {
                          // CellBackColor() takes no coordinates and answers for the current cell,
                          // so the row and column must be set before it is read.
                          g.SetRow(r);
                          g.SetCol(calcule);
                          // One line per month: date, real balance, Delta, then the colour of the
                          // computed balance in hexadecimal. QString::number writes no leading
                          // zeros, so 0x00ff00 reads "ff00" and 0x0000ff reads "ff".
                          mois << QStringList{g.TextMatrix(r, date), g.TextMatrix(r, reel), g.TextMatrix(r, delta),
                                              QString::number(g.CellBackColor(), 16)}
                                      .join('|');
                      }
                      t.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
              }),
              0);
    // A Delta of 0,00 goes with ff00 and one of -500,00 with ff. In "30/04/25|||ffffff" the real
    // balance and the Delta are both empty, which is not the same as a zero.
    EXPECT_EQ(mois.join('\n').toStdString(), "31/01/25|-400,00|0,00|ff00\n"
                                              "28/02/25|1\u00a0977,60|-500,00|ff\n"
                                              "31/03/25|1\u00a0977,60|-500,00|ff\n"
                                              "30/04/25|||ffffff\n31/05/25|||ffffff\n30/06/25|||ffffff");
}

// The amounts on the charts' axes read as the window's figures do: "15 000", never "15000".
TEST_F(TresorerieDemo, TheAxesWriteTheirAmountsInTheProgramsForm) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList axes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
                      EssaiAppli::ChoisiraPeriode(&t, 1, 25, 3);
                      Ecran::Clique(t.ChoixPeriode);
                      // Each chart's tab is shown before the texts are collected, since they are
                      // read from what the chart has drawn.
                      for (const char* cle : {"Courbes", "Balance", "Encaissements"}) {
                          Ecran::CliqueOnglet(*t.Onglets, cle);
                          // Objects left to deleteLater() by the tab change are destroyed now,
                          // instead of waiting for the event loop to come round.
                          QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      }
                      for (Graphes::GrapheQt* g : {t.Courbe, t.Balance, t.Encaissements}) axes << g->TextesDessines();
                      t.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
              }),
              0);
    // Keeps only texts that are wholly an amount: "Jan25" is left out, "-1 500,00" stays. The
    // no-break space is listed because \s does not cover it by default, and the point is let in so
    // that the check below can refuse it.
    const QRegularExpression nombre("^-?[\\d\\s\u00a0.,]+$");
    QStringList nombres;
    for (const QString& t : axes)
        if (nombre.match(t).hasMatch()) nombres << t;
    ASSERT_FALSE(nombres.isEmpty()) << axes.join(" | ").toStdString();
    bool milliers = false;
    for (const QString& n : nombres) {
        // Four digits in a row mean a missing separator: "15000" is caught, "15 000" passes.
        EXPECT_FALSE(QRegularExpression("\\d{4}").match(n).hasMatch()) << n.toStdString();
        EXPECT_FALSE(n.contains('.')) << n.toStdString();
        // At least one amount must show a separator; otherwise axes holding only values under 1000
        // would pass without testing the grouping.
        milliers = milliers || n.contains(' ') || n.contains(QChar(0xA0));
    }
    EXPECT_TRUE(milliers) << nombres.join(" | ").toStdString();
}

// Shrunk by the user as far as it goes, the treasury window keeps, on each of its tabs, its
// period band, totals and legends whole and apart (the checker of shown windows reads it).
TEST_F(TresorerieDemo, AtItsSmallestSizeEachTabShowsItsBandAndLegendsWhole) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QSize taille, minimum;
    QStringList onglets, defauts;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
                      EssaiAppli::ChoisiraPeriode(&t, 1, 25, 3);
                      Ecran::Clique(t.ChoixPeriode);
                      // Qt holds a resize to the window's minimum size, so asking for 1 by 1 gives
                      // the smallest size a user can reach.
                      t.resize(1, 1);
                      // The layout sets the floor once its events have run.
                      (void)QTest::qWaitFor([&] { return t.size() == t.minimumSize(); }, DelaiAttente);
                      // Both sizes are copied while the window is alive. The result of the wait is
                      // dropped because comparing them after the run reports a wait that timed
                      // out.
                      taille = t.size();
                      minimum = t.minimumSize();
                      for (int i = 1; i <= t.Onglets->GetNbOnglets(); ++i) {
                          const QString cle = t.Onglets->GetCLE(i);
                          onglets << cle;
                          Ecran::CliqueOnglet(*t.Onglets, cle);
                          // The tab's key goes before each defect, as one list gathers those of
                          // all the tabs.
                          for (const QString& d : Ecran::Defauts(t)) defauts << cle + " : " + d;
                      }
                      t.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
              }),
              0);
    EXPECT_EQ(taille, minimum);
    // The floor itself must be low enough: at 96 dpi, 15 twips to the pixel, 12000 twips are 800
    // pixels.
    EXPECT_LT(taille.width(), Twips::VersPixels(12000));
    EXPECT_EQ(onglets.size(), 5);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

// On a real X screen the treasury window draws its curve over the demo's quarter: its
// picture is left in the temporary folder, and the tabs' bars paint in colour.
TEST_F(TresorerieDemo, UnderXvfbTheWindowDraws) {
    // The first string repeats this test's suite and name, so it must change with them. The screen
    // is larger than the 1100 by 800 window.
    QV_RELANCE_SOUS_XVFB("TresorerieDemo.UnderXvfbTheWindowDraws", "1280x1024x24");
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // Counts the distinct vivid colours of a picture, reading one pixel in three each way; a null
    // image gives 0.
    const auto couleurs = [](const QImage& image) {
        QSet<QRgb> vues;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) {
                const QColor c = image.pixelColor(x, y);
                // The saturation threshold leaves out white, greys and black. The mask keeps the
                // high four bits of each channel, so near shades count once: FF2010 and F32618
                // both become F02010.
                if (c.saturation() > 120) vues.insert(c.rgb() & 0xF0F0F0);
            }
        return vues.size();
    };
    QImage courbe, barres;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmTresorerie>(&f, [&](frmTresorerie& t) {
                      EssaiAppli::ChoisiraPeriode(&t, 1, 25, 3);
                      t.resize(1100, 800);
                      Ecran::Clique(t.ChoixPeriode);
                      // Each picture once the window draws its colours.
                      const auto peinte = [&](QImage& image) {
                          return QTest::qWaitFor(
                              [&] {
                                  // Each poll takes a new picture, and the last one stays in image
                                  // even on a timeout, so the saved file shows what the window had
                                  // drawn.
                                  image = t.grab().toImage();
                                  return couleurs(image) >= 2;
                              },
                              DelaiAttente);
                      };
                      (void)peinte(courbe);
                      // The curve's picture must be taken before this click, which replaces the
                      // curve with the bars.
                      Ecran::CliqueOnglet(*t.Onglets, "Balance");
                      (void)peinte(barres);
                      t.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
              }),
              0);
    // The picture stays null if the handler did not run, and there is then nothing to save.
    ASSERT_FALSE(courbe.isNull());
    EXPECT_TRUE(courbe.save(QDir::tempPath() + "/tresorerie-courbe.png"));
    EXPECT_TRUE(barres.save(QDir::tempPath() + "/tresorerie-balance.png"));
    // Reports a wait that ran out, since its result was dropped in the handler.
    EXPECT_GE(couleurs(courbe), 2);
    EXPECT_GE(couleurs(barres), 2);
}

} // namespace
