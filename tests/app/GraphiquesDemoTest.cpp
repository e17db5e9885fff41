// The demo's charts and statistics as a new user reaches them: the grid's "Statistiques"
// button of the running main window and the statistics entries of its tool bar, figures
// counted by hand from the demo's invoices, quotes and sales follow-up.
#include "charts/ControlAnaCom.h"
#include "charts/ControlGraphique.h"
#include "charts/PageStatique.h"
#include "charts/frmGraphique.h"
#include "charts/frmDescGraphique.h"
#include "charts/frmInfoCourbe.h"
#include "charts/frmStatistiques.h"
#include <QCheckBox>
#include "controls/ControlMenuBar.h"
#include "controls/ControlPiedTableur.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "grid/ControlTableur.h"
#include "platform/graphiques/GrapheQt.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPeinture.h"
#include "platform/Twips.h"
#include <QSplitter>
#include "tests/support/LectureExterne.h"
#include "tests/support/ServeurImpression.h"
#include "tests/support/Xvfb.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QAbstractTextDocumentLayout>
#include <QPrintDialog>
#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

const QString NBSP(QChar(0x00A0));

class GraphiquesDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The program's period, then the grid's chart button on that table.
    static void OuvreGraphiques(frmMain& f, const QString& table, int mois, int annee, int amplitude) {
        EtatApplication& e = G_frmMain();
        e.G_MoisDebCourant = mois;
        e.G_AnneeDebCourante = annee;
        e.G_AmplitudeCourante = amplitude;
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, table));
        Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Graphiques");
    }
    // Clicks the drawn point (bar, line point or slice) of a series and row.
    static bool CliquePoint(Graphes::GrapheQt& g, int serie, int ligne, bool double_clic = false) {
        QApplication::processEvents();
        const auto p = g.PositionPoint(serie, ligne);
        if (!p) {
            ADD_FAILURE() << "le point " << serie << "," << ligne << " n'est pas dessiné";
            return false;
        }
        return double_clic ? Ecran::DoubleClique(&g, *p) : Ecran::Clique(&g, Qt::LeftButton, *p);
    }
    static bool CliqueOnglet(QTabBar& onglets, int i) {
        return Ecran::Clique(&onglets, Qt::LeftButton, onglets.tabRect(i).center());
    }
    static QStringList Series(const Graphes::GrapheQt& g) {
        QStringList s;
        for (int i = 0; i < g.NbSeries(); ++i) s << g.EtiquetteSerie(i);
        return s;
    }
    // What a reader of a page cannot read as it shows: a table cell's text on more than one
    // line, a text drawn under 8 px.
    static QStringList Illisible(PageStatique& p) {
        QStringList d;
        for (QTextBlock b = p.document()->begin(); b.isValid(); b = b.next()) {
            if (b.text().trimmed().isEmpty()) continue;
            // A line break of the page's own (<br>) is no wrap.
            if (QTextCursor(b).currentTable() && b.layout()->lineCount() > 1 + b.text().count(QChar(0x2028)))
                d << "sur plusieurs lignes : " + b.text();
        }
        for (const Ecran::TextePeint& t : Ecran::PeintureDe(*p.viewport()).textes)
            if (t.pixels < 7.5) d << QString("%1 px : %2").arg(qRound(t.pixels)).arg(t.texte);
        return d;
    }
    // The page's last table (the report's own), as wide as it is laid out.
    static double LargeurTable(const PageStatique& p) {
        double l = 0;
        for (QTextFrame* f : p.document()->rootFrame()->childFrames())
            if (qobject_cast<QTextTable*>(f)) l = p.document()->documentLayout()->frameBoundingRect(f).width();
        return l;
    }
};

TEST_F(GraphiquesDemo, InvoicesChartedByPaymentByClientAndCounted) {
    QStringList boutons, onglets, series_payees, series_clients, couleurs, totaux, zoom;
    QString point, valeur_point;
    QStringList vues, axes;
    bool verrouille = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      for (QRadioButton* b : g.OptionSommaire)
                          if (!b->isHidden()) boutons << b->text();
                      for (int i = 0; i < g.Onglets->count(); ++i) onglets << g.Onglets->tabText(i);
                      ControlGraphique& c = *g.Graphique;
                      series_payees = Series(*c.Courbe);
                      for (int s = 0; s < c.Courbe->NbSeries(); ++s) couleurs << c.Courbe->CouleurSerie(s).name();
                      totaux << c.Total->text();
                      for (int i = 0; i < c.Zoom->count(); ++i) zoom << c.Zoom->itemText(i);
                      // The component's earlier axes go once events run.
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      axes = c.Courbe->TextesDessines();
                      // Side by side by category, where the pie is offered; then stacked again.
                      vues << QString("empile %1 camembert %2").arg(c.Courbe->Empile()).arg(c.OptionCamembert->isVisibleTo(&g));
                      Ecran::Clique(c.OptionParCategorie);
                      vues << QString("empile %1 camembert %2").arg(c.Courbe->Empile()).arg(c.OptionCamembert->isVisibleTo(&g));
                      Ecran::Clique(c.OptionCamembert);
                      vues << QString("camembert %1 %2").arg(c.Repartition->isVisibleTo(&g)).arg(c.Courbe->isVisibleTo(&g));
                      Ecran::Clique(c.OptionCourbe);
                      vues << QString("courbe %1 %2").arg(c.Courbe->TypeCourant() == Graphes::Type::Courbe).arg(c.Courbe->NbLignes());
                      Ecran::Clique(c.OptionCumulCateg);
                      Ecran::Clique(c.OptionHisto);
                      vues << QString("empile %1 barres %2").arg(c.Courbe->Empile()).arg(c.Courbe->TypeCourant() == Graphes::Type::Barres);
                      // A double click on the unpaid bar of October 2024 lists its invoice.
                      QuandModale<frmInfoCourbe>(&g, [&](frmInfoCourbe& i) {
                          point = i.Tableur->GetTabValeurs(false);
                          verrouille = i.Tableur->GetEtatVerrouille();
                          i.reject();
                      });
                      CliquePoint(*c.Courbe, 0, 9);
                      valeur_point = c.Valeur->text();
                      CliquePoint(*c.Courbe, 0, 9, true);
                      Ecran::ChoisitDansListe(*c.Zoom, "Cabinet Dufresne");
                      totaux << c.Total->text();
                      Ecran::Clique(g.OptionSommaire.at(1));
                      onglets << "|";
                      for (int i = 0; i < g.Onglets->count(); ++i) onglets << g.Onglets->tabText(i);
                      series_clients = Series(*c.Courbe);
                      for (int s = 0; s < c.Courbe->NbSeries(); ++s) couleurs << c.Courbe->CouleurSerie(s).name();
                      totaux << c.Total->text();
                      // The clients' pie, then the count's tab, which has no category: its
                      // bars, not the clients' pie.
                      Ecran::Clique(c.OptionParCategorie);
                      Ecran::Clique(c.OptionCamembert);
                      vues << QString("camembert %1 %2").arg(c.Repartition->isVisibleTo(&g)).arg(c.Courbe->isVisibleTo(&g));
                      CliqueOnglet(*g.Onglets, 1);
                      vues << QString("nombre %1 %2 %3").arg(c.Repartition->isVisibleTo(&g)).arg(c.Courbe->isVisibleTo(&g))
                                  .arg(c.OptionHisto->isChecked());
                      totaux << c.Total->text();
                      g.reject();
                  });
                  // The three years of the demo's invoices.
                  OuvreGraphiques(f, "Factures", 1, 24, 36);
              }),
              0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(boutons.join("|").toStdString(), "Paiements|Clients");
    EXPECT_EQ(onglets.join("|").toStdString(), "Payées|||Par client|Nombre");
    // Series ranked by total, each labelled with it: OUI 1718 + 437,70 + 1148 + 1420, NON
    // 2866 + 2724 + 908; red and green as the descriptor gives them.
    EXPECT_EQ(series_payees.join("|").toStdString(), "NON: 6498|OUI: 4723,7");
    EXPECT_EQ(couleurs.mid(0, 2).join("|").toStdString(), "#ff0000|#00ff00");
    // By client, each with its colour from Clients.
    EXPECT_EQ(series_clients.join("|").toStdString(),
              "Garage Moreau: 3632|Cabinet Dufresne: 3138|Hôtel du Lac: 2866|Boulangerie Lemaire: 1585,7");
    EXPECT_EQ(couleurs.mid(2).join("|").toStdString(), "#00ff00|#0000ff|#ff8000|#ff0000");
    // 2024: 1718 + 437,70 + 2866; 2025: 1148 + 2724; 2026: 908 + 1420. Cabinet Dufresne:
    // 1718 + 1420. Seven invoices.
    EXPECT_EQ(totaux.join("|").replace(NBSP, " ").toStdString(), "11 221,70|3 138|11 221,70|7");
    EXPECT_EQ(vues.join(" | ").toStdString(), "empile 1 camembert 0 | empile 0 camembert 1 | camembert 1 0 | courbe 1 36 | "
                                              "empile 1 barres 1 | camembert 1 0 | nombre 0 1 1");
    EXPECT_TRUE(point.contains("F24-003")) << point.toStdString();
    EXPECT_EQ(point.count("\n"), 0) << point.toStdString();
    EXPECT_TRUE(verrouille);
    EXPECT_TRUE(valeur_point.startsWith("2866 (")) << valeur_point.toStdString();
    // The value axis writes its amounts as the figures do ("3 000", never "3000.0"), and the
    // 36 months keep whole labels, upright or one in two.
    // (The drawn text shows the program's U+00A0 as a plain space.)
    EXPECT_TRUE(axes.contains("3 000")) << axes.join(" | ").toStdString();
    EXPECT_TRUE(axes.contains("Jan24")) << axes.join(" | ").toStdString();
    for (const QString& t : axes) {
        EXPECT_FALSE(t.contains('.')) << t.toStdString();
        EXPECT_FALSE(t.contains(QChar(0x2026))) << t.toStdString();
    }
    EXPECT_EQ(zoom.value(0), " Tous");
    EXPECT_TRUE(zoom.contains("Cabinet Dufresne"));
}

// Three years of invoices and of quotes: the summary table keeps each month, "Totaux" and "%"
// on one line in a readable size and scrolls sideways; the figures read as the program
// writes amounts, the count's ticks are whole, and no legend entry is cut.
TEST_F(GraphiquesDemo, ALongPeriodKeepsTheSummaryTablesAndLegendsReadable) {
    QStringList illisible, textes, graduations;
    int defile = 0;
    QString tableau;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      ControlGraphique& c = *g.Graphique;
                      EssaiAppli::ChoisiraPeriode(&g, 1, 24, 36);
                      Ecran::Clique(c.ChoixPeriode);
                      QApplication::processEvents();
                      illisible << Illisible(*c.tableau);
                      defile = c.tableau->horizontalScrollBar()->maximum();
                      tableau = c.tableau->toPlainText();
                      // The clients' pie: its legend holds five entries, the total first.
                      Ecran::Clique(g.OptionSommaire.at(1));
                      Ecran::Clique(c.OptionParCategorie);
                      Ecran::Clique(c.OptionCamembert);
                      QApplication::processEvents();
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      textes << c.Repartition->TextesDessines();
                      // The count.
                      Ecran::Clique(g.Onglets, Qt::LeftButton, g.Onglets->tabRect(1).center());
                      QApplication::processEvents();
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      graduations = c.Courbe->TextesDessines();
                      illisible << Illisible(*c.tableau);
                      g.reject();
                  });
                  OuvreGraphiques(f, "Factures", 1, 25, 12);
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      illisible << Illisible(*g.Graphique->tableau);
                      g.reject();
                  });
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Graphiques");
              }),
              0);
    EXPECT_EQ(illisible.join(" | ").toStdString(), "");
    EXPECT_GT(defile, 0);
    tableau.replace(NBSP, " ");
    for (const char* t : {"Jan24", "Déc26", "Totaux", "%", "2866,00", "11221,70"})
        EXPECT_TRUE(tableau.contains(QString::fromUtf8(t))) << t << " " << tableau.toStdString();
    const QString legende = textes.join(" | ").replace(NBSP, " ");
    EXPECT_TRUE(legende.contains("TOTAL: 11221,7")) << legende.toStdString();
    EXPECT_TRUE(legende.contains("Boulangerie Lemaire: 1585,7")) << legende.toStdString();
    EXPECT_FALSE(legende.contains(QChar(0x2026))) << legende.toStdString();
    // Seven invoices, never two in a month: ticks 0 and 1, nothing between.
    EXPECT_TRUE(graduations.contains("0") && graduations.contains("1")) << graduations.join(" | ").toStdString();
    for (const QString& t : graduations) EXPECT_FALSE(t.contains(',')) << t.toStdString();
}

// On paper the three years' table is cut into slices of months, each led by the categories
// again: every word lies on its sheet and every month is printed once.
TEST_F(GraphiquesDemo, OnPaperTheLongSummaryTableIsCutIntoSlicesThatHoldOnTheSheet) {
    for (const char* p : {"cupsd", "lpadmin", "pdftotext"}) ASSERT_TRUE(LectureExterne::Present(p)) << p;
    ServeurImpression serveur;
    ASSERT_TRUE(serveur.DemarreCommeImprimante());
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      QuandModale<QPrintDialog>(&g, [&](QPrintDialog& d) {
                          auto* boutons = d.findChild<QDialogButtonBox*>();
                          ASSERT_TRUE(boutons);
                          Ecran::Clique(boutons->button(QDialogButtonBox::Ok));
                      });
                      Ecran::Clique(g.Graphique->Imprimer);
                      EXPECT_TRUE(QTest::qWaitFor([&] { return serveur.termines >= 1; }, 60000));
                      g.reject();
                  });
                  OuvreGraphiques(f, "Factures", 1, 24, 36);
              }),
              0);
    ASSERT_EQ(serveur.travaux.size(), 1);
    appli.Ecrit("tableau.pdf", serveur.travaux.first());
    QProcess texte;
    texte.start("pdftotext", {"-bbox", appli.Local() + "/tableau.pdf", "-"});
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QString mots = QString::fromUtf8(texte.readAllStandardOutput());
    const QRegularExpressionMatch page = QRegularExpression("<page width=\"([\\d.]+)\"").match(mots);
    ASSERT_TRUE(page.hasMatch()) << mots.left(300).toStdString();
    const double largeur = page.captured(1).toDouble();
    QStringList lus, dehors;
    for (const QRegularExpressionMatch& m :
         QRegularExpression("<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>").globalMatch(mots)) {
        lus << m.captured(3);
        if (m.captured(1).toDouble() < 0 || m.captured(2).toDouble() > largeur) dehors << m.captured(3);
    }
    EXPECT_EQ(dehors.join(" ").toStdString(), "");
    const QStringList mois = {"Jan", "Fév", "Mar", "Avr", "Mai", "Jui", "Jul", "Aou", "Sep", "Oct", "Nov", "Déc"};
    for (const char* an : {"24", "25", "26"})
        for (const QString& m : mois) EXPECT_EQ(lus.count(m + an), 1) << (m + an).toStdString();
    EXPECT_EQ(lus.count("%"), 1);
    // Each slice is led by the categories.
    EXPECT_GE(lus.count("NON"), 3);
}

// The statistics of the main tool bar and the salesmen's ratio report: every figure in a
// readable size on one line, the report as wide as its frame and no wider than its salesmen
// and totals.
TEST_F(GraphiquesDemo, TheStatisticsAndTheRatioReportReadWhole) {
    QStringList illisible;
    double table = 0, cadre = 0;
    int colonnes = 0;
    QString ratios;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  for (const char* entree : {"Statistiques_1", "Statistiques_2"}) {
                      QuandModale<frmStatistiques>(&f, [&](frmStatistiques& s) {
                          Ecran::ChoisitDansListe(*s.AnneeDebut, "2024");
                          illisible << Illisible(*s.tableau);
                          s.reject();
                      });
                      Ecran::CliqueSsBouton(*f.MenuBarXP, "Statistiques", entree);
                  }
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      auto* rapport = g.findChild<ControlAnaCom*>();
                      ASSERT_TRUE(rapport);
                      QApplication::processEvents();
                      illisible << Illisible(*rapport->tableau);
                      table = LargeurTable(*rapport->tableau);
                      cadre = rapport->tableau->viewport()->width();
                      for (QTextFrame* t : rapport->tableau->document()->rootFrame()->childFrames())
                          if (auto* tableau = qobject_cast<QTextTable*>(t)) colonnes = tableau->columns();
                      ratios = rapport->tableau->toPlainText();
                      g.reject();
                  });
                  OuvreGraphiques(f, "SuiviCommercial", 1, 25, 12);
              }),
              0);
    EXPECT_EQ(illisible.join(" | ").toStdString(), "");
    EXPECT_GT(table, cadre * 0.9);
    EXPECT_LE(table, cadre);
    // Commerciaux, Martin, Durand, TOTAUX: the spacers' span of 50 adds no empty column.
    EXPECT_EQ(colonnes, 4);
    EXPECT_TRUE(ratios.contains("5597")) << ratios.toStdString();
}

// Laid out as they open: the invoices' summary by client shows its four clients and
// "Totaux" whole under a chart that keeps its options' height; the year comparison opens with
// its splitter 6500 twips down, its chart above; the ratio report's period stands clear of
// both sides of its frame.
TEST_F(GraphiquesDemo, TheSummaryTableTheYearsChartAndThePeriodShowWhole) {
    int defilement = -1, lignes_clients = 0, hauteur_graphes = 0, hauteur_options = 0;
    QString totaux;
    int barre = 0, haut_courbe = 0, hauteur_courbe = 0, hauteur_page = 0;
    QRectF texte_periode;
    QRect cadre_periode;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      Ecran::Clique(g.OptionSommaire.at(1));
                      ControlGraphique& c = *g.Graphique;
                      // The summary once written and laid out: whole, under charts of their height.
                      (void)QTest::qWaitFor(
                          [&] {
                              return c.tableau->toPlainText().contains("Totaux") &&
                                     c.tableau->verticalScrollBar()->maximum() == 0 &&
                                     c.Separation->sizes().value(0) >= c.Separation->widget(0)->minimumSizeHint().height();
                          },
                          DelaiAttente);
                      defilement = c.tableau->verticalScrollBar()->maximum();
                      totaux = c.tableau->toPlainText();
                      lignes_clients = totaux.count("\n");
                      hauteur_graphes = c.Separation->sizes().value(0);
                      hauteur_options = c.Separation->widget(0)->minimumSizeHint().height();
                      g.reject();
                  });
                  OuvreGraphiques(f, "Factures", 1, 24, 36);
                  QuandModale<frmStatistiques>(&f, [&](frmStatistiques& s) {
                      // Its splitter where the window places it once laid out.
                      (void)QTest::qWaitFor(
                          [&] {
                              return std::abs(s.Separation->geometry().top() + s.Separation->sizes().value(0) -
                                              Twips::VersPixels(6500)) <= 2 &&
                                     s.Courbe->height() > s.tableau->height();
                          },
                          DelaiAttente);
                      barre = s.Separation->geometry().top() + s.Separation->sizes().value(0);
                      haut_courbe = s.Courbe->geometry().top();
                      hauteur_courbe = s.Courbe->height();
                      hauteur_page = s.tableau->height();
                      s.reject();
                  });
                  Ecran::CliqueSsBouton(*f.MenuBarXP, "Statistiques", "Statistiques_1");
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      auto* rapport = g.findChild<ControlAnaCom*>();
                      ASSERT_TRUE(rapport);
                      QApplication::processEvents();
                      const Ecran::Peinture p = Ecran::PeintureDe(*rapport->Periode);
                      if (!p.textes.isEmpty()) texte_periode = p.textes.first().boite;
                      cadre_periode = rapport->Periode->rect();
                      g.reject();
                  });
                  OuvreGraphiques(f, "SuiviCommercial", 1, 25, 12);
              }),
              0);
    EXPECT_EQ(defilement, 0) << totaux.toStdString();
    EXPECT_TRUE(totaux.contains("Totaux")) << totaux.toStdString();
    EXPECT_TRUE(totaux.contains("Boulangerie Lemaire")) << totaux.toStdString();
    EXPECT_GE(hauteur_graphes, hauteur_options);
    EXPECT_NEAR(barre, Twips::VersPixels(6500), 2);
    EXPECT_GT(hauteur_courbe, hauteur_page) << haut_courbe;
    ASSERT_FALSE(texte_periode.isEmpty());
    EXPECT_GE(texte_periode.left() - cadre_periode.left(), 3) << texte_periode.left();
    EXPECT_GE(cadre_periode.right() - texte_periode.right(), 3) << texte_periode.right();
}

// An invoice dated with its century falls in no period, and the chart says so; the rows
// behind a bar, double-clicked on the screen, are listed with their footer's totals.
TEST_F(GraphiquesDemo, RowsInNoPeriodAreToldAndTheBarsRowsAreTotalled) {
    QFile factures(appli.Local() + "/Donnees/Factures.txt");
    ASSERT_TRUE(factures.open(QIODevice::ReadOnly));
    QByteArray texte = factures.readAll();
    factures.close();
    ASSERT_TRUE(texte.contains("\tF24-001\t12/03/24\t"));
    texte.replace("\tF24-001\t12/03/24\t", "\tF24-001\t12/03/2024\t");
    appli.Ecrit("Donnees/Factures.txt", texte);
    QString sans_periode, total;
    QStringList pied;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      ControlGraphique& c = *g.Graphique;
                      sans_periode = c.SansPeriode->isVisibleTo(&g) ? c.SansPeriode->text() : QString();
                      total = c.Total->text();
                      // The unpaid bar of October 2024, where the chart draws it.
                      auto* dessin = qobject_cast<QChart*>(c.Courbe->Dessin());
                      ASSERT_TRUE(dessin && !dessin->series().isEmpty());
                      auto* vue = qobject_cast<QChartView*>(dessin->scene()->views().value(0));
                      ASSERT_TRUE(vue);
                      const QPointF milieu =
                          dessin->mapToPosition(QPointF(9, c.Courbe->Valeur(0, 9) / 2), dessin->series().first());
                      const QPoint point = vue->mapFromScene(dessin->mapToScene(milieu));
                      QuandModale<frmInfoCourbe>(&g, [&](frmInfoCourbe& i) {
                          ControlPiedTableur& p = *i.Tableur->PiedTableur;
                          for (int z = 0; z < p.nb_zones(); ++z) pied << p.Zone(z).Caption;
                          i.reject();
                      });
                      Ecran::Clique(vue->viewport(), Qt::LeftButton, point);
                      Ecran::DoubleClique(vue->viewport(), point);
                      g.reject();
                  });
                  EtatApplication& e = G_frmMain();
                  e.G_MoisDebCourant = 1;
                  e.G_AnneeDebCourante = 24;
                  e.G_AmplitudeCourante = 36;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  EXPECT_TRUE(Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Graphiques"));
              }),
              0);
    EXPECT_EQ(sans_periode, QString::fromUtf8("1 ligne sans période"));
    // 11 221,70 less the 1 718 of the invoice dated 12/03/2024.
    EXPECT_EQ(total.replace(NBSP, " ").toStdString(), "9 503,70");
    EXPECT_TRUE(pied.contains("S(Total HT)=2866,00")) << pied.join('|').toStdString();
}

TEST_F(GraphiquesDemo, SalesFollowUpFullAndShortReports) {
    QStringList boutons;
    QString complet, court;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      for (QRadioButton* b : g.OptionSommaire)
                          if (!b->isHidden()) boutons << b->text();
                      complet = Disque::LitTexte(ControlAnaCom::CheminRatios()).value_or("<absent>");
                      Ecran::Clique(g.OptionSommaire.at(1));
                      court = Disque::LitTexte(ControlAnaCom::CheminRatios()).value_or("<absent>");
                      g.reject();
                  });
                  OuvreGraphiques(f, "SuiviCommercial", 1, 25, 12);
              }),
              0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(boutons.join("|"), "Complet|Court");
    // 2025: Martin creates two files, proposes twice and sells three (1378 + 3269 + 950,
    // two referrals, one fair); Durand creates two, proposes twice, one signed then cancelled.
    const auto ligne = [](const QString& page, const QString& libelle) {
        const int i = page.indexOf(libelle);
        return i < 0 ? QString() : page.mid(i, page.indexOf("</tr>", i) - i);
    };
    EXPECT_TRUE(complet.contains(QString::fromUtf8("<b>Martin</b>"))) << complet.toStdString();
    EXPECT_LT(complet.indexOf("<b>Martin</b>"), complet.indexOf("<b>Durand</b>"));
    EXPECT_TRUE(complet.contains("de 01/25 à 12/25"));
    EXPECT_EQ(complet.count("colspan='50'"), 4) << complet.toStdString();
    const QString ventes = ligne(complet, "Nb ventes nettes");
    EXPECT_TRUE(ventes.contains(">3<") && ventes.contains(">0<")) << ventes.toStdString();
    EXPECT_TRUE(ligne(complet, "Nb annul").contains(">1<")) << complet.toStdString();
    EXPECT_TRUE(complet.contains(">5597<")) << complet.toStdString();
    EXPECT_TRUE(court.contains(QString::fromUtf8("Nb créations clients(A):")));
    EXPECT_FALSE(court.contains("Nb ventes nettes")) << court.toStdString();
}

TEST_F(GraphiquesDemo, StatisticsFromTheMainToolBarOverThreeYears) {
    QStringList series;
    QList<double> janvier;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmStatistiques>(&f, [&](frmStatistiques& s) {
                      s.AnneeDebut->setCurrentText("2024");
                      s.AnneeFin->setCurrentText("2026");
                      series = Series(*s.Courbe);
                      for (int i = 0; i < s.Courbe->NbSeries(); ++i) janvier << s.Courbe->Valeur(i, 0);
                      s.reject();
                  });
                  Ecran::CliqueSsBouton(*f.MenuBarXP, "Statistiques", "Statistiques_2");
              }),
              0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    // Each year's invoices beside its quotes: 2024 5021,70 in both, 2025 3872 and 4431,80,
    // 2026 2328 and 1388; January 2026 holds F26-001.
    EXPECT_EQ(series.join("|").toStdString(),
              "2024 : 5021,70|Devis : 5021,70|2025 : 3872,00|Devis : 4431,80|2026 : 2328,00|Devis : 1388,00");
    EXPECT_EQ(janvier.value(4), 908);
}

// A client's chart description: its cell opens "Graphique" on the invoices' attributes, and
// the choice comes back into the cell and the file.
TEST_F(GraphiquesDemo, AClientCellDescribesItsChart) {
    QString titre, lue, cellule, fichier;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& g = *f.ControlTableur1;
                  const int c = g.G_Table->ListeAttribut.Item("Graphique")->indice;
                  QuandModale<frmDescGraphique>(&f, [&](frmDescGraphique& d) {
                      titre = d.windowTitle();
                      ControlDescGraphique& x = *d.m_ControlDescGraphique;
                      lue = x.ChoixAttrDate->currentText() + ";" + x.ChoixAttrMontant->currentText() + ";" +
                            x.ChoixAttrCategorie->currentText();
                      Ecran::Clique(x.CheckTableAssocie);
                      Ecran::ChoisitDansListe(*x.ChoixTableAssocie, "Clients");
                      Ecran::ChoisitDansListe(*x.ChoixAttrCategAssocie, "Nom");
                      Ecran::ChoisitDansListe(*x.ChoixAttrCouleurAssocie, "Couleur");
                      Ecran::CliqueBouton(d, "OK");
                  });
                  Ecran::CliqueCellule(*g.FlexGrid, 1, c);
                  cellule = g.FlexGrid->TextMatrix(1, c);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  fichier = Lit("Donnees\\Clients.txt");
              }),
              0);
    EXPECT_EQ(titre, "Graphique");
    EXPECT_EQ(lue, "Date;TotalHT;NomPrenom");
    EXPECT_EQ(cellule.toStdString(), "GRAPHIQUE:Date;TotalHT;NomPrenom:Clients;Nom;Couleur");
    EXPECT_TRUE(fichier.contains("\tGRAPHIQUE:Date;TotalHT;NomPrenom:Clients;Nom;Couleur")) << fichier.toStdString();
}

// The green and the red pixels of a picture, every other one counted.
std::pair<int, int> Couleurs(const QImage& image) {
    int verts = 0, rouges = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 200 && c.red() < 60 && c.blue() < 60) ++verts;
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++rouges;
        }
    return {verts, rouges};
}

// On a real X screen the chart window draws its bars: its picture is left in the
// temporary folder and holds the invoices' colours.
TEST_F(GraphiquesDemo, UnderXvfbTheChartWindowDraws) {
    QV_RELANCE_SOUS_XVFB("GraphiquesDemo.UnderXvfbTheChartWindowDraws", "1280x1024x24");
    QImage image;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      g.resize(1100, 800);
                      // Its picture once the bars show in the invoices' colours.
                      (void)QTest::qWaitFor(
                          [&] {
                              image = g.grab().toImage();
                              const auto [verts, rouges] = Couleurs(image);
                              return verts > 50 && rouges > 50;
                          },
                          DelaiAttente);
                      g.reject();
                  });
                  OuvreGraphiques(f, "Factures", 1, 24, 36);
              }),
              0);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir::tempPath() + "/graphiques-factures.png"));
    const auto [verts, rouges] = Couleurs(image);
    EXPECT_GT(verts, 50);
    EXPECT_GT(rouges, 50);
}


// The colour the chart paints the first bars in, as its bar set holds it.
QString CouleurBarres(const Graphes::GrapheQt& g) {
    auto* dessin = qobject_cast<QChart*>(g.Dessin());
    if (!dessin) return "<aucun graphique>";
    for (QAbstractSeries* s : dessin->series())
        if (auto* barres = qobject_cast<QAbstractBarSeries*>(s); barres && !barres->barSets().isEmpty())
            return barres->barSets().first()->color().name();
    return "<aucune barre>";
}

// A chart of one series drawn again after another tab keeps its line's colour: the invoices'
// count and the quotes' total (16711680, blue), at each visit.
TEST_F(GraphiquesDemo, UnderXvfbATabDrawnAgainKeepsItsColour) {
    QV_RELANCE_SOUS_XVFB("GraphiquesDemo.UnderXvfbATabDrawnAgainKeepsItsColour", "1280x1024x24");
    struct Cas {
        const char* table;
        int sommaire, onglet, autre;
    };
    const Cas cas[] = {{"Factures", 1, 1, 0}, {"Devis", 0, 1, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.table);
        NouveauProgramme();
        Repondeur().Vide();
        QStringList visites;
        QString onglet;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                          g.resize(1100, 800);
                          if (c.sommaire > 0) Ecran::Clique(g.OptionSommaire.at(c.sommaire));
                          onglet = g.Onglets->tabText(c.onglet);
                          for (int tab : {c.onglet, c.autre, c.onglet, c.autre, c.onglet}) {
                              CliqueOnglet(*g.Onglets, tab);
                              if (tab == c.onglet) visites << CouleurBarres(*g.Graphique->Courbe);
                          }
                          QApplication::processEvents();
                          g.grab().save(QDir::tempPath() + "/graphiques-" + QString(c.table) + "-second.png");
                          g.reject();
                      });
                      OuvreGraphiques(f, c.table, 1, 24, 36);
                  }),
                  0);
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
        EXPECT_EQ(onglet, QString(c.table) == "Factures" ? "Nombre" : "Total");
        EXPECT_EQ(visites.join(" ").toStdString(), "#0000ff #0000ff #0000ff");
    }
}

// The text and ink of a cell of a shown table, its first run of text.
std::pair<QString, QString> Cellule(QTextTable& t, int ligne, int colonne) {
    const QTextTableCell cellule = t.cellAt(ligne, colonne);
    for (QTextFrame::iterator it = cellule.begin(); !it.atEnd(); ++it)
        for (QTextBlock::iterator f = it.currentBlock().begin(); !f.atEnd(); ++f)
            if (!f.fragment().text().trimmed().isEmpty() || f.fragment().text().contains(QChar(0x00A0)))
                return {f.fragment().text(),
                        f.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush)
                            ? f.fragment().charFormat().foreground().color().name()
                            : QString("encre du texte")};
    return {};
}

// "Factures et devis" over 2024 to 2026: a year's months are coloured against the row above
// them, the quotes of the year before. February 2025's 2724 beats February 2024's quote of
// 1718 (green) where the invoices of February 2024 were none; March 2025 with nothing after
// no quote in March 2024 is left plain, where March 2024 invoiced 1718. The progression
// still follows the invoices' year before (3872 / 5021,70). The window holds at 5000 twips.
TEST_F(GraphiquesDemo, UnderXvfbTheYearsAreColouredAgainstTheRowAbove) {
    QV_RELANCE_SOUS_XVFB("GraphiquesDemo.UnderXvfbTheYearsAreColouredAgainstTheRowAbove", "1280x1024x24");
    QStringList lignes;
    std::pair<QString, QString> fevrier, mars, progression;
    QSize minimum, reduite;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmStatistiques>(&f, [&](frmStatistiques& s) {
                      Ecran::ChoisitDansListe(*s.AnneeDebut, "2024");
                      Ecran::ChoisitDansListe(*s.AnneeFin, "2026");
                      QApplication::processEvents();
                      s.grab().save(QDir::tempPath() + "/statistiques-factures-devis.png");
                      QTextTable* table = nullptr;
                      for (QTextFrame* t : s.tableau->document()->rootFrame()->childFrames())
                          if (auto* tt = qobject_cast<QTextTable*>(t)) table = tt;
                      ASSERT_TRUE(table);
                      for (int r = 1; r < table->rows(); ++r) lignes << Cellule(*table, r, 0).first;
                      // Row 3: 2025, under the quotes of 2024; column 2 February, 3 March.
                      fevrier = Cellule(*table, 3, 2);
                      mars = Cellule(*table, 3, 3);
                      progression = Cellule(*table, 3, table->columns() - 1);
                      minimum = s.minimumSize();
                      s.resize(200, 200);
                      (void)QTest::qWaitFor([&] { return s.isVisible() && s.size() != QSize(200, 200); }, DelaiAttente);
                      reduite = s.size();
                      s.grab().save(QDir::tempPath() + "/statistiques-minimum.png");
                      s.reject();
                  });
                  Ecran::CliqueSsBouton(*f.MenuBarXP, "Statistiques", "Statistiques_2");
              }),
              0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(lignes.join("|").toStdString(), "2024|Devis|2025|Devis|2026|Devis");
    EXPECT_EQ(fevrier.first.replace(NBSP, " ").toStdString(), "2724,00");
    EXPECT_EQ(fevrier.second.toStdString(), "#00bb00");
    EXPECT_EQ(mars.second.toStdString(), "encre du texte") << mars.first.toStdString();
    EXPECT_EQ(progression.first.replace(NBSP, " ").trimmed().toStdString(), "-22,9");
    EXPECT_EQ(progression.second.toStdString(), "#dd0000");
    EXPECT_GE(minimum.width(), Twips::VersPixels(5000));
    EXPECT_GE(minimum.height(), Twips::VersPixels(5000));
    EXPECT_GE(reduite.width(), Twips::VersPixels(5000));
    EXPECT_GE(reduite.height(), Twips::VersPixels(5000));
}

} // namespace
