// The treasury window on the demo's first quarter of 2025: charts, tables, grids, the
// reconciliation summary and what the mouse does.
#include "business/frmTresorerie.h"

#include "business/tresorerie/TablesTresorerie.h"
#include "controls/ControlOnglet.h"
#include "controls/VQ_popup.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Twips.h"
#include "platform/graphiques/GrapheQt.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/DemoChargee.h"
#include "tests/support/Modales.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests start from the loaded demo, with e pointed at its application and database and the
// period set to the first quarter. They build their own windows, so what they share is that state.
class FenetreTresorerie : public DemoChargee {
protected:
    void SetUp() override {
        // A program run earlier in this process may leave its quit request behind.
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        DemoChargee::SetUp();
        e.G_Application = appli;
        e.ControlBD = &bd;
        Periode(1, 25, 3);
    }
    void TearDown() override {
        // The treasury's working tables sit in the list held by e, not in the window alone; they
        // are taken out by name before the base fixture's teardown.
        for (const QString& nom : {TablesTresorerie::Caisse, TablesTresorerie::ReleveMens, TablesTresorerie::EcritureReleve,
                                   TablesTresorerie::BalEnc, TablesTresorerie::EcritureNonRappr})
            e.G_ListeTables.Remove(nom);
        DemoChargee::TearDown();
    }
    // Month, two-digit year and number of months: (1, 25, 3) runs from 01/25 to 03/25. It only
    // writes the state; an open window follows once Initialisation is called again.
    void Periode(short m, short a, short l) {
        e.G_MoisDebCourant = m;
        e.G_AnneeDebCourante = a;
        e.G_AmplitudeCourante = l;
    }
    // Without complet, the empty description is passed for both the deposits and the bank
    // statement, and the window then has no Caisse or Banque tab. An empty onglet opens on
    // Courbes.
    void Ouvre(frmTresorerie& f, const QString& onglet = QString(), bool complet = true) {
        f.Initialisation(appli->TitreTresorerie, appli->DescTresRecette, appli->DescTresDepense,
                         complet ? *appli->DescDepots : vide, complet ? *appli->DescReleveBanque : vide, true, onglet);
    }
    // An empty grid must give no rows: splitting an empty string would return one empty string,
    // which the size checks would count as a row.
    static QStringList Lignes(ControlTableur& t) {
        const QString v = t.GetTabValeurs(false);
        return v.isEmpty() ? QStringList() : v.split("\r\n");
    }
    static QStringList Cles(const ControlOnglet& o) {
        QStringList c;
        for (int i = 1; i <= o.GetNbOnglets(); ++i) c << o.GetCLE(i);
        return c;
    }

    DescsTresorerie vide;
};

TEST_F(FenetreTresorerie, TheFirstQuarterOfTheDemo) {
    frmTresorerie f;
    Ouvre(f);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Trésorerie"));
    EXPECT_EQ(f.Periode->text(), QString::fromUtf8("de 01/25 à 03/25"));
    // The curve gives each month 31 rows, whatever its length: 3 x 31 = 93 for a quarter of 90
    // days. Months therefore start at rows 0, 31 and 62, the only rows with a label.
    ASSERT_EQ(f.Courbe->NbLignes(), 93);
    QStringList etiquettes;
    for (int r = 0; r < 93; ++r)
        if (!f.Courbe->EtiquetteLigne(r).isEmpty()) etiquettes << QString::number(r) + f.Courbe->EtiquetteLigne(r);
    EXPECT_EQ(etiquettes, (QStringList{"0Jan25", "31" + QString::fromUtf8("Fév25"), "62Mar25"}));
    // The last row closes March: 2201,60 at the end of February less the 60,00 and 1440,00 paid in
    // March leaves 701,60.
    EXPECT_DOUBLE_EQ(f.Courbe->Valeur(1, 92), 701.6);
    // January: 1377,60 invoiced against 900 of expenses; March: 60 against 1440.
    const QList<double> janvier = {f.Balance->Valeur(0, 0), f.Balance->Valeur(1, 0), f.Balance->Valeur(2, 0),
                                   f.Balance->Valeur(3, 0)};
    // Series 0 holds what the month has left over and series 2 the income that covers the
    // expenses, so the stacked pair reaches 477,60 + 900 = 1377,60. Series 3 draws the expenses
    // downwards, and series 1 serves a month in deficit, hence 0 here.
    EXPECT_EQ(janvier, (QList<double>{1377.6 - 900, 0, 900, -900}));
    EXPECT_DOUBLE_EQ(f.Balance->Valeur(1, 2), -60);
    EXPECT_TRUE(f.Balance->Empile());
    // The labels group thousands with a no-break space, so an ordinary space in the expected text
    // would not match. The third is the difference of the first two: 4646,40 - 2400,00 = 2246,40.
    EXPECT_EQ(f.LabRecettesTTC->text(), "4\u00a0646,40");
    EXPECT_EQ(f.LabDepensesTTC->text(), "2\u00a0400,00");
    EXPECT_EQ(f.LabDeltaTTC->text(), "2\u00a0246,40");
    EXPECT_EQ(f.LabRecPayesTTC->text(), "3\u00a0101,60");

    EXPECT_EQ(Cles(*f.Onglets), (QStringList{"Courbes", "Balance", "Encaissements", "Caisse", "Banque"}));
    // The window has not been shown, so isVisible would be false here; isVisibleTo tells whether
    // the widget would appear if the window were shown.
    EXPECT_TRUE(f.Courbe->isVisibleTo(&f));
    EXPECT_TRUE(f.LegendesCourbes->isVisibleTo(&f));
    // 512 701,60 - 0 + 1440 (the cheque of March) - 164 in the till = the statement's 1977,60.
    EXPECT_EQ(f.Lab512->text(), "701,60");
    EXPECT_EQ(f.LabDepNonRappr->text(), "1\u00a0440,00");
    EXPECT_EQ(f.LabCaisse->text(), "164,00");
    EXPECT_EQ(f.LabReleveCalcule->text(), "1\u00a0977,60");
    EXPECT_EQ(f.LabReleveBanque->text(), "1\u00a0977,60");
    EXPECT_EQ(f.LabDelta->text(), "0,00");
    EXPECT_EQ(f.LabAlerte->text(), "OK");

    const QStringList releve = Lignes(*f.ReleveMensuelBanque);
    ASSERT_EQ(releve.size(), 3);
    EXPECT_TRUE(releve[0].contains("31/01/25\t477,60\t-400,00\t-400,00\t")) << releve[0].toStdString();
    EXPECT_TRUE(releve[1].contains(QString::fromUtf8("¤877,60"))) << releve[1].toStdString();
    const QStringList caisse = Lignes(*f.Caisse);
    // The last column is a running balance: 724 received, less 500 deposited is 224, less 60 spent
    // is 164, as in LabCaisse.
    ASSERT_EQ(caisse.size(), 3);
    EXPECT_EQ(caisse[0], "27/02/25\t724,00\tRECETTE\tGarage Moreau\t724,00");
    EXPECT_EQ(caisse[1], "28/02/25\t500,00\tDEPOT\t\t224,00");
    EXPECT_EQ(caisse[2], "14/03/25\t60,00\tDEPENSE\tFournitures de bureau\t164,00");

    // The balance table, as the browser shows it.
    EXPECT_TRUE(f.tab_balance->Adresse().toLocalFile().endsWith("/DEFAUT/balance.htm"))
        << f.tab_balance->Adresse().toString().toStdString();
    // The spy is connected before the reload so that a load that ends at once is still recorded.
    // The count is tested first because wait only sees signals that come after it is called.
    QSignalSpy fini(f.tab_encaissements, &Navigateur::NavigationTerminee);
    f.tab_encaissements->Actualise();
    ASSERT_TRUE(fini.count() > 0 || fini.wait(20000)) << "QtWebEngine ne charge pas la page";
    EXPECT_TRUE(fini.last().at(0).toBool());
}

TEST_F(FenetreTresorerie, TabsPanelsAndTheChartOrTableChoice) {
    // Tab names are matched in exact case: BALANCE opens its tab, while balance falls back to
    // Courbes. Asking for CAISSE in a window without that tab leaves no current tab, hence the
    // empty key.
    struct Cas {
        const char* onglet;
        bool complet;
        const char* cle;
    } cas[] = {{"BALANCE", true, "Balance"},     {"balance", true, "Courbes"}, {"ENCAISSEMENTS", true, "Encaissements"},
               {"CAISSE", true, "Caisse"},       {"", false, "Courbes"},      {"CAISSE", false, ""}};
    for (const Cas& c : cas) {
        frmTresorerie f;
        Ouvre(f, c.onglet, c.complet);
        EXPECT_EQ(f.Onglets->GetCleOngletEnCours(), c.cle) << c.onglet;
        EXPECT_EQ(f.OptionGraphique->isVisibleTo(&f), QString(c.cle) == "Balance" || QString(c.cle) == "Encaissements");
        EXPECT_TRUE(f.OptionGraphique->isChecked());
        EXPECT_EQ(f.Caisse->isVisibleTo(&f), QString(c.cle) == "Caisse");
        if (!c.complet) {
            EXPECT_EQ(f.Onglets->GetNbOnglets(), 3);
            EXPECT_FALSE(f.LigneRappr->isVisibleTo(&f));
            EXPECT_EQ(f.LabCaisse->text(), "0,00");
            EXPECT_EQ(f.LabReleveBanque->text(), "0,00");
        }
    }
    frmTresorerie f;
    Ouvre(f, "BALANCE");
    f.show();
    Ecran::Clique(f.OptionTableau);
    EXPECT_TRUE(f.tab_balance->isVisibleTo(&f));
    EXPECT_FALSE(f.Balance->isVisibleTo(&f));
    // Leaving the tab drops the choice of the table: on return the chart is back.
    Ecran::CliqueOnglet(*f.Onglets, "Encaissements");
    Ecran::CliqueOnglet(*f.Onglets, "Balance");
    EXPECT_TRUE(f.Balance->isVisibleTo(&f));
    EXPECT_FALSE(f.tab_balance->isVisibleTo(&f));
    // The cash journal has no legend: its grid takes that height too.
    Ecran::CliqueOnglet(*f.Onglets, "Caisse");
    const int sans_legende = f.Caisse->height();
    Ecran::CliqueOnglet(*f.Onglets, "Banque");
    EXPECT_EQ(sans_legende - f.ReleveMensuelBanque->height(), Twips::VersPixels(2415));
    // The width asked for is below the window's minimum of 4000 twips, which must hold; one pixel
    // is allowed for rounding.
    f.resize(Twips::VersPixels(3000), Twips::VersPixels(2000));
    QApplication::processEvents();
    EXPECT_GE(f.width(), Twips::VersPixels(4000) - 1);
}

TEST_F(FenetreTresorerie, CaptionsFollowTheTheme) {
    for (const auto& [look, couleur] : {std::pair{"2016", QColor(Qt::black)}, std::pair{"2013", QColor(Qt::black)},
                                        std::pair{"2010", QColor(Qt::white)}}) {
        appli->Look = look;
        frmTresorerie f;
        Ouvre(f);
        EXPECT_EQ(f.LabCaisse->palette().color(QPalette::WindowText), couleur) << look;
        EXPECT_EQ(f.LabRecettesTTC->palette().color(QPalette::WindowText), couleur) << look;
    }
}

// The reused window must keep nothing of its first quarter: totals or cash rows left over or added
// twice would differ from those of a window opened straight on February and March.
TEST_F(FenetreTresorerie, AnotherPeriodEqualsAFreshOpening) {
    frmTresorerie f;
    Ouvre(f);
    Periode(2, 25, 2);
    f.Initialisation(appli->TitreTresorerie, appli->DescTresRecette, appli->DescTresDepense, appli->DescDepots,
                     appli->DescReleveBanque, false, "");
    frmTresorerie neuve;
    Ouvre(neuve);
    EXPECT_EQ(f.Chiffres().CumulPaye, neuve.Chiffres().CumulPaye);
    EXPECT_EQ(f.Chiffres().DetailRappr, neuve.Chiffres().DetailRappr);
    EXPECT_EQ(f.Courbe->NbLignes(), 62);
    EXPECT_EQ(f.LabAlerte->text(), neuve.LabAlerte->text());
    EXPECT_EQ(Lignes(*f.Caisse), Lignes(*neuve.Caisse));
}

TEST_F(FenetreTresorerie, PointsDetailsListsAndCopies) {
    frmTresorerie f;
    Ouvre(f);
    f.show();
    // Bars and line points clicked where they are drawn.
    const auto point = [](Graphes::GrapheQt* g, int serie, int ligne) {
        return g->PositionPoint(serie, ligne).value_or(QPoint(-1, -1));
    };
    Ecran::CliqueOnglet(*f.Onglets, "Balance");
    // Series 2 alone is worth 900 in January, but the caption gives the month's whole income, both
    // stacked parts together.
    ASSERT_TRUE(Ecran::Clique(f.Balance, Qt::LeftButton, point(f.Balance, 2, 0)));
    EXPECT_EQ(f.Valeur->text(), "01/25: 1\u00a0377,60");
    // March: the bar of its second series, the first drawing none that month.
    ASSERT_TRUE(Ecran::Clique(f.Balance, Qt::LeftButton, point(f.Balance, 1, 2)));
    EXPECT_EQ(f.Valeur->text(), "03/25: -60,00");
    Ecran::CliqueOnglet(*f.Onglets, "Courbes");
    // Row 61 is 31 + 30, the last of February's 31 rows; rows past a short month's end show its
    // last day, here 28/02/25.
    ASSERT_TRUE(Ecran::Clique(f.Courbe, Qt::LeftButton, point(f.Courbe, 1, 61)));
    EXPECT_EQ(f.Valeur->text(), "28/02/25: 2\u00a0201,60");

    QStringList detail, non_rapprochees;
    QString titre;
    // The handler is set before the double click, as a modal window holds up the call that opens
    // it. It copies what the checks need, then closes the window.
    QuandModale<frmEditTableFils>(&f, [&](frmEditTableFils& d) {
        titre = d.windowTitle();
        detail = Lignes(*d.Tableur);
        d.reject();
    });
    // A double click on March's bar details that month.
    Ecran::CliqueOnglet(*f.Onglets, "Balance");
    Ecran::DoubleClique(f.Balance, point(f.Balance, 1, 2));
    EXPECT_EQ(titre, "Balance") << Repondeur().Textes().join('\n').toStdString();
    ASSERT_EQ(detail.size(), 1) << detail.join('\n').toStdString();
    EXPECT_TRUE(detail[0].startsWith("14/03/25\tA25-003\tFournitures de bureau\t60,00")) << detail[0].toStdString();

    QuandModale<frmEditTableFils>(&f, [&](frmEditTableFils& d) {
        titre = d.windowTitle();
        non_rapprochees = Lignes(*d.Tableur);
        d.reject();
    });
    Ecran::CliqueOnglet(*f.Onglets, "Banque");
    Ecran::Clique(f.ListeDepNonRappr);
    EXPECT_EQ(titre, QString::fromUtf8("Dépenses non rapprochées"));
    ASSERT_EQ(non_rapprochees.size(), 1);
    EXPECT_TRUE(non_rapprochees[0].startsWith("05/03/25\tA25-002\tBois et quincaillerie (CHEQUE 2000001)\t1440,00"))
        << non_rapprochees[0].toStdString();

    // Text is put on the clipboard first so that its absence at the end proves the picture
    // replaced it.
    QApplication::clipboard()->setText("avant");
    // A left click on the bar chart opens no menu; a right click offers "Copier", which copies
    // the chart's picture.
    Ecran::CliqueOnglet(*f.Onglets, "Balance");
    Ecran::Clique(f.Balance, Qt::LeftButton, point(f.Balance, 2, 0));
    EXPECT_EQ(f.popup->NbItems(), 0);
    Ecran::QuandMenu(&f, "Copier");
    Ecran::Clique(f.Balance, Qt::RightButton);
    ASSERT_EQ(f.popup->NbItems(), 1);
    EXPECT_EQ(f.popup->Items()[0].Libelle, "Copier");
    EXPECT_EQ(f.popup->Items()[0].MotCle, "COPIER_B");
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(donnees);
    EXPECT_TRUE(donnees->hasImage());
    EXPECT_FALSE(donnees->hasText());
}

} // namespace
