// The demo's statistics entries on its own invoices and quotes, figures counted by hand.
#include "charts/frmStatistiques.h"

#include "charts/PageStatique.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassStatistique.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "platform/graphiques/GrapheQt.h"
#include "tests/support/Ecran.h"
#include "tests/support/DemoChargee.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

namespace {

using DemoStatistiques = DemoChargee;
using DemoGraphiques = DemoChargee;

TEST_F(DemoStatistiques, InvoicesByYearBesideTheQuotes) {
    ASSERT_EQ(appli->ListeStatistiques.Count(), 2);
    EXPECT_EQ(appli->ListeStatistiques.at(1)->LibCompare, "Devis");
    e.G_Application = appli;

    QStringList series;
    // The figures are copied out of the window inside the block, so the window is already
    // destroyed when they are checked.
    double janvier = 0, devis_janvier = 0, fevrier = 0;
    {
        frmStatistiques f;
        f.Initialisation(2);
        // The same first and last year leaves one series for 2025. The quotes it is compared with
        // form the second series.
        f.AnneeDebut->setCurrentText("2025");
        f.AnneeFin->setCurrentText("2025");
        for (int s = 0; s < f.Courbe->NbSeries(); ++s) series << f.Courbe->EtiquetteSerie(s);
        janvier = f.Courbe->Valeur(0, 0);
        // The first argument is the series and the second the month, both from 0: (0, 1) is
        // February of the invoices and (1, 0) January of the quotes.
        fevrier = f.Courbe->Valeur(0, 1);
        devis_janvier = f.Courbe->Valeur(1, 0);
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    // F25-001 1148 in January, F25-002 2724 in February; quotes D25-001 and D25-002 in
    // January (1148 + 2724), D25-003 in February.
    EXPECT_EQ(series, QStringList({"2025 : 3872,00", "Devis : 4431,80"}));
    // The two months add up to the total in the series label: 1148 + 2724 = 3872. The quotes'
    // label has 559,80 more, the February quote.
    EXPECT_DOUBLE_EQ(janvier, 1148);
    EXPECT_DOUBLE_EQ(fevrier, 2724);
    EXPECT_DOUBLE_EQ(devis_janvier, 3872);

}

} // namespace

#include "charts/ChoixGraphique.h"
#include "charts/ControlGraphique.h"
#include "charts/frmGraphique.h"
#include "charts/frmInfoCourbe.h"
#include <QComboBox>
#include "core/modele/ClassUnGraphique.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <QLabel>

namespace {

TEST_F(DemoGraphiques, TheInvoicesChartAndTheRowsBehindAPoint) {
    e.ControlBD = &bd;
    // The period is twelve months from January 2025, the year being held on two digits.
    e.G_MoisDebCourant = 1;
    e.G_AnneeDebCourante = 25;
    e.G_AmplitudeCourante = 12;

    auto factures = tables.Item("Factures");
    // The same text feeds the window and, split on its line ends, the search for the rows behind a
    // point, so both work on the same rows in the same order.
    const QString lignes = bd.GetContenuUneBD(dossier.Programme() + "\\" + factures->NomFichier, *factures, true);
    QString total, point;
    {
        frmGraphique f;
        QString sommaire;
        // The description names a date, an amount and a category field, and leaves the category
        // table's three places empty.
        f.Initialisation("Factures", {ChoixGraphique::GraphiqueDeDescription("GRAPHIQUE:Date;TotalHT;NomPrenom:;;", "CA")},
                         sommaire, true, lignes);
        total = f.Graphique->Total->text();
        // Point 1 of series 0 is February, counting from 0, so F25-002 is expected among the rows
        // and F25-001 is not.
        point = f.Graphique->Calcul().LignesDuPoint(0, 1, lignes.split("\r\n"));
    }
    {
        frmInfoCourbe info;
        // The rows text was copied out of the chart window, which no longer exists here.
        info.Initialisation(factures, point);
        EXPECT_EQ(info.Tableur->FlexGrid->Rows(), 2);
        // The rows behind a point must open in a locked grid.
        EXPECT_TRUE(info.Tableur->GetEtatVerrouille());
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    // F25-001 1148 in January, F25-002 2724 in February.
    EXPECT_EQ(total, "3" + QString(QChar(0x00A0)) + "872");
    EXPECT_TRUE(point.contains("F25-002"));
    EXPECT_FALSE(point.contains("F25-001"));

}

} // namespace

#include <QRadioButton>
#include <QTabBar>

namespace {

TEST_F(DemoGraphiques, TheQuotesChartsBySummary) {
    e.ControlBD = &bd;
    e.G_MoisDebCourant = 1;
    e.G_AnneeDebCourante = 25;
    e.G_AmplitudeCourante = 12;

    auto devis = tables.Item("Devis");
    ASSERT_EQ(devis->ListeDesGraphiques.Count(), 3);
    ListeGraphiques liste;
    // The charts keep the table's order, and the window sorts them into summaries itself.
    for (const auto& g : devis->ListeDesGraphiques) liste << g;
    const QString lignes = bd.GetContenuUneBD(dossier.Programme() + "\\" + devis->NomFichier, *devis, true);
    QStringList boutons, onglets, totaux, zoom;
    {
        frmGraphique f;
        QString sommaire;
        f.Initialisation("Devis", liste, sommaire, true, lignes);
        f.show();
        for (int i = 0; i < 2; ++i) boutons << f.OptionSommaire.at(i)->text();
        for (int i = 0; i < f.Onglets->count(); ++i) onglets << f.Onglets->tabText(i);
        totaux << f.Graphique->Total->text();
        // Read before any other chart is chosen, so these entries belong to the first tab, "Par
        // client".
        for (int i = 0; i < f.Graphique->Zoom->count(); ++i) zoom << f.Graphique->Zoom->itemText(i);
        // Charts are numbered from 1 within the summary, so 2 is the tab "Total". It covers the
        // same quotes without splitting them, hence the same amount twice in the totals.
        f.AfficheGraphique(2);
        totaux << f.Graphique->Total->text();
        // The second button moves to the summary "Nombres", whose figure is a count of quotes and
        // not an amount.
        Ecran::Clique(f.OptionSommaire.at(1));
        totaux << f.Graphique->Total->text();
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(boutons, QStringList({"Montants", "Nombres"}));
    // Two of the three charts fall under "Montants", the summary shown at opening, which leaves
    // one for "Nombres".
    EXPECT_EQ(onglets, QStringList({"Par client", "Total"}));
    // 1148 + 2724 + 559,80 over 2025; three quotes.
    const QString nbsp(QChar(0x00A0));
    // Thousands are separated by a no-break space and decimals by a comma; a whole number such as
    // 3 is written without decimals.
    EXPECT_EQ(totaux, QStringList({"4" + nbsp + "431,80", "4" + nbsp + "431,80", "3"}));
    // The leading space is part of the entry's text.
    EXPECT_EQ(zoom.value(0), " Tous");
    EXPECT_TRUE(zoom.contains(QString::fromUtf8("Hôtel du Lac")));

}

} // namespace
