// What the program writes in a set form, on two editions of firms of their own: a garden
// firm's chart of interventions (its legends, its chosen point and its summary table file,
// byte for byte) and a building firm's grid of work items with title, separator and
// sub-total rows in the colours its parameter file gives (their inks, dark or light).
#include "charts/ControlGraphique.h"
#include "charts/frmGraphique.h"
#include "core/Codec.h"
#include "platform/Couleurs.h"
#include "platform/graphiques/GrapheQt.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranControles.h"

#include <QFile>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

const QString Jardins = QString::fromUtf8(
    "TITRE_APPLI\tJardins du Val\r\n"
    "LOOK\t2016\r\n"
    "MENU_BAR_MAIN\tOUI\r\n"
    "CATEGORIE\tChantiers\tCHANTIERS\tARBRE\tOUI\r\n"
    "TABLE\tInterventions\tDonnees\\Interventions.txt\tInterventions\r\n"
    "ATTRIBUT\tDate\tDate\tDATE\t8\r\n"
    "ATTRIBUT\tTravaux\tTravaux\tCHAINE\t20\r\n"
    "ATTRIBUT\tMontant\tMontant\tNUMERIQUE\t10\r\n"
    "GRAPHIQUE\tMontants\tGRAPHIQUE_MENSUEL:Date:Montant:Travaux:Élagage;65280:Taille;255:Tonte;16711680\t0\t\t\t"
    "Interventions par travaux\tJardins\r\n"
    "GRAPHIQUE\tNombre\tGRAPHIQUE_MENSUEL:Date\t16711680\t\t\tNombre d'interventions\tJardins\r\n");

// Élagage 600 + 400 in the first quarter and 1130 in the second (a whole total), Taille
// 465,5 (one decimal), Tonte 12,75 (two): 2608,25 in all, five interventions.
const QString Interventions = QString::fromUtf8(
    "EnTeTe:ClE_InTeRnE\tDate\tTravaux\tMontant\r\n"
    "0000001\t15/01/24\tÉlagage\t600\r\n"
    "0000002\t20/02/24\tÉlagage\t400\r\n"
    "0000003\t10/05/24\tÉlagage\t1130\r\n"
    "0000004\t02/08/24\tTaille\t465,5\r\n"
    "0000005\t20/11/24\tTonte\t12,75\r\n");

class SortiesExactes : public EssaiAppli::DossierAppli {
protected:
    // The summary table file's lines, as the chart writes them: 12 months shown by quarter,
    // each column 7 % wide (100 / 15).
    static QByteArray Tableau(const QStringList& lignes_categories, const QStringList& totaux, const QString& total) {
        const QString gauche =
            " style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; border-left: 1px solid #C0C0C0'";
        const QString droite = " style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0'";
        const QString police = "<font face='Times New Roman' size='2'>";
        QStringList l{"<table border=0 width='100%' align=center cellspacing='0' cellpadding='0'>", "<tr>",
                      "<td width='7%' align=center  bgcolor=#CCCCCC" + gauche + ">" + police + "&nbsp;</font></td>"};
        for (const char* t : {"T1-24", "T2-24", "T3-24", "T4-24", "Totaux", "%"})
            l << "<td width='7%' align=center  bgcolor=#CCCCCC " + droite + ">" + police + "<b>" + QString(t) + "</b></font></td>";
        for (const QString& ligne : lignes_categories) {
            // Name, four quarters, total and share, "|" between them.
            const QStringList c = ligne.split('|');
            l << "</tr><tr>" << "<td align=center " + gauche + ">" + police + "<b>" + c.at(0) + "</b></font></td>";
            for (int q = 1; q <= 4; ++q) l << "<td align=right " + droite + ">" + police + c.at(q) + "</font></td>";
            l << "<td align=right bgcolor=#EEEEEE " + droite + ">" + police + "<b>" + c.at(5) + "</b></font></td>";
            l << "<td align=right bgcolor=#EEEEEE " + droite + ">" + police + c.at(6) + "</font></td>";
        }
        l << "</tr><tr>" << "<td align=center " + gauche + ">" + police + "<b>Totaux</b></font></td>";
        for (const QString& t : totaux)
            l << "<td align=right bgcolor=#EEEEEE " + droite + ">" + police + "<b>" + t + "</b></font></td>";
        l << "<td align=right " + droite + ">" + police + "<b>" + total + "</b></font></td>";
        l << "<td align=right " + droite + ">" + police + "<b>&nbsp;</b></font></td>" << "</tr></table>";
        return Codec::VersAnsi(l.join("\r\n") + "\r\n");
    }
    QByteArray Fichier(const QString& chemin) const {
        QFile f(appli.Local() + "/" + chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(pas de fichier)");
    }
};

// The chart of amounts by work and the count, shown by quarter: each series and pie label is
// the work, ": " and its total in plain decimals ("Élagage: 2130", "Taille: 465,5",
// "Tonte: 12,75"), the chosen point its value rounded when its decimals are zero, and the
// summary table file holds the figures with two decimals, a count's too.
TEST_F(SortiesExactes, AChartsLegendsPointAndSummaryTableAreWrittenInTheirOwnForm) {
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    Parametres(Jardins);
    appli.Ecrit("Donnees/Interventions.txt", Codec::VersAnsi(Interventions));
    QStringList series, camembert, nombre;
    QString point;
    QByteArray montants, comptes;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  EtatApplication& e = G_frmMain();
                  e.G_MoisDebCourant = 1;
                  e.G_AnneeDebCourante = 24;
                  e.G_AmplitudeCourante = 12;
                  e.G_EchelleCourante = "Trimestre";
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      ControlGraphique& c = *g.Graphique;
                      for (int s = 0; s < c.Courbe->NbSeries(); ++s) series << c.Courbe->EtiquetteSerie(s);
                      montants = Fichier("ALICE/tableau.htm");
                      QApplication::processEvents();
                      if (const auto p = c.Courbe->PositionPoint(0, 0)) Ecran::Clique(c.Courbe, Qt::LeftButton, *p);
                      point = c.Valeur->text();
                      Ecran::Clique(c.OptionParCategorie);
                      Ecran::Clique(c.OptionCamembert);
                      for (int s = 0; s < c.Repartition->NbSeries(); ++s) camembert << c.Repartition->EtiquetteSerie(s);
                      Ecran::Clique(g.Onglets, Qt::LeftButton, g.Onglets->tabRect(1).center());
                      QApplication::processEvents();
                      for (int s = 0; s < c.Courbe->NbSeries(); ++s) nombre << c.Courbe->EtiquetteSerie(s);
                      comptes = Fichier("ALICE/tableau.htm");
                      g.reject();
                  });
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Interventions"));
                  Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Graphiques");
              }),
              0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(series.join(" | ").toStdString(), "Élagage: 2130 | Taille: 465,5 | Tonte: 12,75");
    EXPECT_EQ(camembert.join(" | ").toStdString(), "TOTAL: 2608,25 | Élagage: 2130 | Taille: 465,5 | Tonte: 12,75");
    EXPECT_EQ(point.toStdString(), "1000 (Élagage: 2130)");
    EXPECT_EQ(nombre.join(" | ").toStdString(), "TOUTES: 5");
    EXPECT_EQ(montants.toStdString(),
              Tableau({"Élagage|1000,00|1130,00|&nbsp;|&nbsp;|2130,00|81,7", "Taille|&nbsp;|&nbsp;|465,50|&nbsp;|465,50|17,8",
                       "Tonte|&nbsp;|&nbsp;|&nbsp;|12,75|12,75|0,5"},
                      {"1000,00", "1130,00", "465,50", "12,75"}, "2608,25")
                  .toStdString());
    EXPECT_EQ(comptes.toStdString(),
              Tableau({"TOUTES|2,00|1,00|1,00|1,00|5,00|100,0"}, {"2,00", "1,00", "1,00", "1,00"}, "5,00").toStdString());
}

// The building firm's work items: a title row in black and bold on the title colour, a
// separator in white on it, a sub-total in black and bold on the sub-total colour, whatever
// colours the firm chose, dark or light; the window checker takes them as meant.
TEST_F(SortiesExactes, TitleSeparatorAndSubTotalRowsTakeTheirInksOnTheFirmsColours) {
    struct Cas {
        const char* titres;
        const char* ss_totaux;
        QColor fond_titres, fond_ss_totaux;
    } cas[] = {{"&H400000", "&H004000", QColor(0, 0, 0x40), QColor(0, 0x40, 0)},
               {"&HF0F0F0", "&HE0FFFF", QColor(0xF0, 0xF0, 0xF0), QColor(0xFF, 0xFF, 0xE0)}};
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    appli.Ecrit("Donnees/Situations.txt",
                Codec::VersAnsi(QString::fromUtf8("EnTeTe:ClE_InTeRnE\tOuvrage\tLot\tMontant\r\n"
                                                  "TiTrE:\tChantier Durand\t\t\r\n"
                                                  "0000001\tMaçonnerie\tGros œuvre\t1200,00\r\n"
                                                  "SePaRaTeUr:\t\t\t\r\n"
                                                  "0000002\tCharpente\tGros œuvre\t800,00\r\n"
                                                  "SsToTaUx:\tSous-total\t\t2000,00\r\n")));
    for (const Cas& c : cas) {
        NouveauProgramme();
        Parametres(QString::fromUtf8("TITRE_APPLI\tBâtiments Roux\r\nLOOK\t2016\r\nMENU_BAR_MAIN\tOUI\r\n"
                                     "CATEGORIE\tChantiers\tCHANTIERS\tARBRE\tOUI\r\n"
                                     "TABLE\tSituations\tDonnees\\Situations.txt\tSituations\r\n"
                                     "ATTRIBUT\tOuvrage\tOuvrage\tCHAINE\t30\r\n"
                                     "ATTRIBUT\tLot\tLot\tCHAINE\t20\r\n"
                                     "ATTRIBUT\tMontant\tMontant\tNUMERIQUE\t12\r\n"
                                     "CALCUL_COLONNE\tSOMME_DBL\r\n") +
                   "GESTION_TITRES\tOUI\t" + c.titres + "\t#000040\r\n" + "GESTION_SEPARATEURS\tOUI\t#C0C0C0\r\n" +
                   "GESTION_SS_TOTAUX\tOUI\tMontant\tOuvrage\t" + c.ss_totaux + "\t#004000\r\n");
        QStringList lignes;
        ASSERT_EQ(Lance([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Situations"));
                      GrilleFlex& g = *f.ControlTableur1->FlexGrid;
                      for (int r = 1; r < g.Rows(); ++r) {
                          const QString mot = g.TextMatrix(r, 0);
                          if (mot.isEmpty()) continue;
                          g.SetRow(r);
                          g.SetCol(1);
                          lignes << QString("%1 %2 sur %3%4")
                                        .arg(mot, Couleurs::VersQColor(int(g.CellForeColor())).name(),
                                             Couleurs::VersQColor(int(g.CellBackColor())).name())
                                        .arg(g.CellFontBold() ? " gras" : "");
                      }
                      // What the window shows of them, through the window checker.
                      EXPECT_TRUE(Ecran::Defauts(f).isEmpty()) << Ecran::Defauts(f).join('\n').toStdString();
                  }),
                  0);
        const QString titres = c.fond_titres.name(), ss_totaux = c.fond_ss_totaux.name();
        EXPECT_EQ(lignes.join(" | "), QStringList({"TiTrE #000000 sur " + titres + " gras", "SePaRaTeUr #ffffff sur " + titres,
                                                   "SsToTaUx #000000 sur " + ss_totaux + " gras"})
                                          .join(" | "))
            << c.titres;
    }
}

} // namespace
