// The main window's table display ends with the footer totals of the grid.
#include "controls/ControlPiedTableur.h"
#include "grid/BalisesStyle.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Shared fixture for the tests below. Each one prepares the application folder first, then runs
// the whole program on it, and mostly gathers what the grid shows into locals that are judged once
// the program has returned.
class AffichageTotaux : public EssaiAppli::DossierAppli {};

// The parameter text puts each CALCUL_COLONNE line right after the ATTRIBUT it totals, so Client
// gets a count of distinct values and Total HT a sum. The footer captions are read from the
// running window after a real login.
TEST_F(AffichageTotaux, DisplayComputesTheFooterTotals) {
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    Parametres(QString::fromUtf8("TITRE_APPLI\tFactures\r\n"
                                 "CATEGORIE\tVentes\tVENTES\tARBRE\tOUI\r\n"
                                 "TABLE\tFactures\tDonnees\\Factures.txt\tFactures\r\n"
                                 "ATTRIBUT\tClient\tClient\tCHAINE\t30\r\n"
                                 "CALCUL_COLONNE\tNOMBRE_DIFFERENT\r\n"
                                 "ATTRIBUT\tTotal HT\tTotalHT\tNUMERIQUE\t12\r\n"
                                 "CALCUL_COLONNE\tSOMME_DBL\r\n"));
    // Durand and durand differ only by case and count as one client, so three rows give
    // Nb(Client)=2. The amounts use decimal commas and one has no decimals: 100,50 + 20 + 1,25 =
    // 121,75.
    appli.Ecrit("Donnees/Factures.txt", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tClient\tTotalHT\r\n"
                                                        "0000001\tDurand\t100,50\r\n"
                                                        "0000002\tMartin\t20\r\n"
                                                        "0000003\tdurand\t1,25\r\n"));
    QStringList pied;
    EssaiAppli::PiloteConnexion connexion([](frmLogin& login) { EssaiAppli::Saisit(login, "alice", "a"); });
    ModuleMain::AuDemarrage = [&pied](frmMain& f) {
        // The zero delay puts the work off until the event loop runs. With the window as context,
        // the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, &f, [&f, &pied] {
            EXPECT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
            const ControlPiedTableur& zones = *f.ControlTableur1->PiedTableur;
            // The captions are copied out while the window is still open, because the comparison
            // comes after Main has returned.
            for (int i = 0; i < zones.nb_zones(); ++i) pied << zones.Zone(i).Caption;
            f.close();
        });
    };
    ASSERT_EQ(ModuleMain::Main({Executable()}), 0);
    // Comparing the full list also fixes the order of the zones and rules out an extra one.
    EXPECT_EQ(pied, (QStringList{"Nb(Client)=2", "S(Total HT)=121,75"}));
}

// The demo's payments: the sub-total rows read "Sous-total" against the right of their
// label column, not the tag the file holds, in a table whose cells have no styles; a save
// after a change writes the tag back as it was.
TEST_F(AffichageTotaux, SubTotalLabelsShowTheirTextAndKeepTheirTag) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList libelles;
    QList<int> alignements;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Reglements"));
                  ControlTableur& t = *f.ControlTableur1;
                  GrilleFlex& g = *t.FlexGrid;
                  const int c = t.G_Table->ListeAttribut.Item("Mode")->indice;
                  // Becomes the first row whose column 0 is empty, that is an ordinary payment and
                  // neither a title nor a sub-total. It stays -1 when there is none.
                  int donnee = -1;
                  for (int r = 1; r < g.Rows(); ++r) {
                      if (g.TextMatrix(r, 0) != "SsToTaUx") {
                          if (donnee < 0 && g.TextMatrix(r, 0).isEmpty()) donnee = r;
                          continue;
                      }
                      libelles << g.TextMatrix(r, c);
                      // CellAlignment takes no position and answers for the current cell, so row
                      // and column must be set before it is read.
                      g.SetRow(r);
                      g.SetCol(c);
                      alignements << g.CellAlignment();
                  }
                  ASSERT_GT(donnee, 0);
                  // A change typed into a payment's mode, then the tool bar's save.
                  ASSERT_TRUE(Ecran::CliqueCellule(g, donnee, c));
                  ASSERT_TRUE(t.ZoneChaine->isVisible());
                  // Selecting everything makes the typed word replace the old mode instead of
                  // being added to it.
                  t.ZoneChaine->selectAll();
                  QTest::keyClicks(t.ZoneChaine, "Carte");
                  QTest::keyClick(t.ZoneChaine, Qt::Key_Return);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
              }),
              0);
    // On an empty list the two loops below would check nothing and the test would pass.
    ASSERT_FALSE(libelles.isEmpty());
    for (const QString& l : libelles) EXPECT_EQ(l, "Sous-total");
    for (const int a : alignements) EXPECT_EQ(a, int(Alignement::DroiteCentre));
    const QString fichier = Lit("Donnees\\Reglements.txt");
    EXPECT_TRUE(fichier.contains("\tCarte\t")) << fichier.toStdString();
    // One tagged label per sub-total row seen in the grid: a label saved as the plain text on show
    // would make the count fall short.
    EXPECT_EQ(fichier.count("\t<P ALIGN=RIGHT>Sous-total</P>\t"), libelles.size()) << fichier.toStdString();
}

// The demo's payments, their title and sub-total rows looked at in the grid: each writes in
// black and bold, whatever its ground.
class TitresReglements : public AffichageTotaux {
protected:
    // The caller must have copied the demo and set its colours beforehand, since the program is
    // launched here. Faulty rows are collected rather than asserted one by one, so a single run
    // names them all with their colour.
    void Verifie() {
        QStringList autres;
        int speciales = 0;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Reglements"));
                      ControlTableur& t = *f.ControlTableur1;
                      GrilleFlex& g = *t.FlexGrid;
                      const int c = t.G_Table->ListeAttribut.Item("Mode")->indice;
                      for (int r = 1; r < g.Rows(); ++r) {
                          const QString mot = g.TextMatrix(r, 0);
                          if (mot != "TiTrE" && mot != "SsToTaUx") continue;
                          ++speciales;
                          g.SetRow(r);
                          g.SetCol(c);
                          // A colour value of 0 is black, and both conditions must hold for the
                          // row to pass.
                          if (g.CellForeColor() != 0 || !g.CellFontBold())
                              autres << mot + " " + g.TextMatrix(r, c) + Couleurs::VersQColor(int(g.CellForeColor())).name();
                      }
                  }),
                  0);
        // Proves that the loop met at least one title or sub-total row.
        EXPECT_GT(speciales, 0);
        EXPECT_TRUE(autres.isEmpty()) << autres.join('\n').toStdString();
    }
};

// On the demo's own light colours.
TEST_F(TitresReglements, BlackOnTheDemosColours) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    Verifie();
}

// On the dark red the program takes when the parameter file gives no colour.
TEST_F(TitresReglements, BlackOnTheDefaultDarkRed) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QString bd2 = Lit("BD2.bd2");
    const QString demo = bd2;
    // The pattern runs up to the carriage return, so only the fields after OUI go and the line
    // ending stays.
    bd2.replace(QRegularExpression("GESTION_TITRES\tOUI\t[^\r]*"), "GESTION_TITRES\tOUI");
    bd2.replace(QRegularExpression("GESTION_SS_TOTAUX\tOUI\tMontant\tMode\t[^\r]*"), "GESTION_SS_TOTAUX\tOUI\tMontant\tMode");
    // If neither pattern matched, the run would merely repeat the test on the demo's own colours,
    // so it stops here.
    ASSERT_NE(bd2, demo);
    Parametres(bd2);
    Verifie();
}

} // namespace
