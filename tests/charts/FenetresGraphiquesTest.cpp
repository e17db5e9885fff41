// The chart control and the chart window on a table held in memory.
#include "charts/ControlGraphique.h"
#include "charts/PageStatique.h"
#include "charts/frmGraphique.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"
#include "core/services/MultiUser.h"
#include "platform/graphiques/GrapheQt.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QPrinter>
#include <QProcess>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// Cells: 1 key, 2 DATE, 3 MONTANT, 4 ETAT, 5 CLIENT.
std::shared_ptr<ClassTable> Factures() {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = "Factures";
    short i = 0;
    for (const char* nom : {"ClE_InTeRnE", "DATE", "MONTANT", "ETAT", "CLIENT"}) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = nom;
        // The label, not the name, is what the chart title shows when zoomed: "client" for CLIENT.
        a->Libelle = QString(nom).toLower();
        // Positions start at 1 and must follow the order of the cells in Lignes.
        a->indice = ++i;
        // Dates and amounts are declared as plain text too; the charts read them all the same. No
        // field is a TABLO, which the faulty reference test relies on.
        a->TypeAttr = "CHAINE";
        t->ListeAttribut.Add(a, nom);
    }
    return t;
}

// The amounts add up to 185,5: 135,5 for Payé and 50 for Impayé. "Dupont" and "dupont" differ only
// by case, to check that the zoom list merges them.
const QStringList Lignes = {
    "0000001\t10/01/24\t100\tPayé\tDupont",  "0000002\t15/01/24\t50\tImpayé\tMartin",
    "0000003\t03/02/24\t25,5\tPayé\tdupont", "0000004\t03/03/24\t10\tPayé\tMartin",
};

// The period, the application folder and the user for one test, put back afterwards.
class Graphiques : public ::testing::Test {
protected:
    void SetUp() override {
        EtatApplication& e = G_frmMain();
        // Must come before the changes below. The assignment is the one defined in Periode, which
        // copies six members and not the whole application state.
        avant = e;
        utilisateur = MultiUser::G_Utilisateur;
        e.G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "ALICE";
        // The control writes its pages in the user's folder, where the tests read tableau.htm and
        // ratios.htm.
        QDir(dossier.Local()).mkdir("ALICE");
        e.G_Mode_MOIS_ou_SEMAINE = "MOIS";
        // Twelve months from January 2024, shown as "de 01/24 à 12/24".
        e.G_MoisDebCourant = 1;
        e.G_AnneeDebCourante = 24;
        e.G_AmplitudeCourante = 12;
        e.G_EchelleCourante = "Mois";
    }
    void TearDown() override {
        G_frmMain().G_AppPath = avant.G_AppPath;
        G_frmMain().G_MoisDebCourant = avant.G_MoisDebCourant;
        G_frmMain().G_AnneeDebCourante = avant.G_AnneeDebCourante;
        G_frmMain().G_AmplitudeCourante = avant.G_AmplitudeCourante;
        G_frmMain().G_EchelleCourante = avant.G_EchelleCourante;
        G_frmMain().G_Mode_MOIS_ou_SEMAINE = avant.G_Mode_MOIS_ou_SEMAINE;
        // Runs after each test of the fixture, though only the window test registers this table.
        G_frmMain().G_ListeTables.Remove("Factures");
        MultiUser::G_Utilisateur = utilisateur;
    }
    // Holds the settings that SetUp overwrites. Nothing copies them back as a block, so a member
    // added here also needs its line in the assignment below and in TearDown.
    struct Periode {
        QString G_AppPath, G_EchelleCourante, G_Mode_MOIS_ou_SEMAINE;
        short G_MoisDebCourant, G_AnneeDebCourante, G_AmplitudeCourante;
        Periode& operator=(const EtatApplication& e) {
            G_AppPath = e.G_AppPath;
            G_EchelleCourante = e.G_EchelleCourante;
            G_Mode_MOIS_ou_SEMAINE = e.G_Mode_MOIS_ou_SEMAINE;
            G_MoisDebCourant = e.G_MoisDebCourant;
            G_AnneeDebCourante = e.G_AnneeDebCourante;
            G_AmplitudeCourante = e.G_AmplitudeCourante;
            return *this;
        }
    } avant;
    QString utilisateur;
    DossierTemporaire dossier;
};

TEST_F(Graphiques, TheControlDrawsRankedSeriesFiguresAndTheSummaryTable) {
    ControlGraphique c;
    QStringList categories = {"Impayé"};
    // The list of categories is passed by reference and grows during the call. The colour "255"
    // goes with the one category given, Impayé.
    ASSERT_TRUE(c.Initialisation("Ventes *USER", Factures(), Lignes, "DATE", "MONTANT", "ETAT", categories, {"255"}, 0,
                                 "CLIENT", true));
    // The category found in the rows is appended to the host's list and ranks first.
    EXPECT_EQ(categories, QStringList({"Impayé", "Payé"}));
    ASSERT_EQ(c.Courbe->NbSeries(), 2);
    // Series are ranked by total: Payé with 100 + 25,5 + 10 = 135,5 comes before Impayé with 50,
    // whatever their order in the list.
    EXPECT_EQ(c.Courbe->EtiquetteSerie(0), "Payé: 135,5");
    // The colour follows its category to the second place. Red sits in the low byte, so 255 is
    // pure red.
    EXPECT_EQ(c.Courbe->CouleurSerie(1), QColor(255, 0, 0));
    EXPECT_EQ(c.Courbe->NbLignes(), 12);
    EXPECT_EQ(c.Courbe->EtiquetteLigne(1), "Fév24");
    EXPECT_DOUBLE_EQ(c.Courbe->Valeur(0, 2), 10);
    EXPECT_TRUE(c.Courbe->Empile());
    EXPECT_EQ(c.Periode->text(), "de 01/24 à 12/24");
    EXPECT_EQ(c.Total->text(), "185,50");
    // The average is per invoice and not per month: 185,5 / 4 = 46,375, rounded to 46,38.
    EXPECT_EQ(c.Moyenne->text(), "46,38");
    EXPECT_EQ(c.LabMoyEchelle->text(), "Moy.mensuelle:");
    // The zoom list: " Tous" first, values once whatever their case.
    QStringList zoom;
    for (int i = 0; i < c.Zoom->count(); ++i) zoom << c.Zoom->itemText(i);
    EXPECT_EQ(zoom, QStringList({" Tous", "Dupont", "Martin"}));
    const auto page = Disque::LitTexte(dossier.Programme() + "\\ALICE\\tableau.htm");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains("<b>Payé</b>"));
    EXPECT_FALSE(c.tableau->toPlainText().isEmpty());

    // Changing the zoom is enough to recompute the chart. Martin's two invoices give 50 + 10 = 60.
    c.Zoom->setCurrentText("Martin");
    EXPECT_EQ(c.Total->text(), "60");
    // The *USER marker is gone from the title but the space before it stays, hence the two spaces.
    EXPECT_EQ(c.Courbe->Titre(), "Ventes  - client Martin");

    c.show();
    // Grouping by category replaces the stacked bars and brings up the pie option.
    Ecran::Clique(c.OptionParCategorie);
    EXPECT_FALSE(c.Courbe->Empile());
    EXPECT_TRUE(c.OptionCamembert->isVisibleTo(&c));
    // The pie's first entry is the legend-only total.
    EXPECT_EQ(c.Repartition->EtiquetteSerie(0), "TOTAL: 60");
    EXPECT_DOUBLE_EQ(c.Repartition->Valeur(0, 0), 0);
}

TEST_F(Graphiques, AFaultyReferenceOrTooManyCategoriesDrawNothingAndSaySo) {
    ControlGraphique c;
    QStringList categories;
    // A dotted reference needs a TABLO field before the dot. ETAT is plain text, so the call
    // returns false after one message.
    EXPECT_FALSE(c.Initialisation("T", Factures(), Lignes, "ETAT.X", "", "", categories, {}, 0, "", true));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "ERREUR: Graphique attr date: ETAT.X, ETAT n'est pas de type TABLO !!");

    Repondeur().Vide();
    QStringList beaucoup;
    for (int i = 0; i < 5000; ++i) beaucoup << QString::number(i);
    // Five thousand categories are over the limit, and the control reports it instead of drawing
    // part of them.
    EXPECT_FALSE(c.Initialisation("T", Factures(), Lignes, "DATE", "", "ETAT", beaucoup, {}, 0, "", true));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, MessageCapacite);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    // 4997 given and the two found in the rows: 4999 are accepted.
    beaucoup.resize(4997);
    Repondeur().Vide();
    EXPECT_TRUE(c.Initialisation("T", Factures(), Lignes, "DATE", "", "ETAT", beaucoup, {}, 0, "", true));
}

TEST_F(Graphiques, WithoutCategoryOneSeriesOfTotalsInTheTotalColour) {
    ControlGraphique c;
    QStringList categories;
    ASSERT_TRUE(c.Initialisation("T", Factures(), Lignes, "DATE", "", "", categories, {}, 65280, "", true));
    // With no category field, all rows fall into one series, so neither a legend nor the category
    // choices are shown.
    ASSERT_EQ(c.Courbe->NbSeries(), 1);
    // 65280 is 0x00FF00, the middle byte alone, hence pure green.
    EXPECT_EQ(c.Courbe->CouleurSerie(0), QColor(0, 255, 0));
    EXPECT_FALSE(c.Courbe->Legende());
    EXPECT_FALSE(c.FrameCategorie->isVisibleTo(&c));
    EXPECT_FALSE(c.Lab_moyenne->isVisibleTo(&c));
    // With no amount field, each row counts for one: four rows give 4, and the average is hidden.
    EXPECT_EQ(c.Total->text(), "4");
}

TEST_F(Graphiques, TheWindowGroupsChartsBySummaryAndKeepsTheRowsOfEachCondition) {
    auto table = Factures();
    G_frmMain().G_ListeTables.Add(table, "Factures");
    const auto graphique = [](const char* onglet, const char* sommaire, const char* condition) {
        auto g = std::make_shared<ClassUnGraphique>();
        // This form separates its fields with colons and gives only the date and the amount.
        g->InitDescGraphique(onglet, "GRAPHIQUE_MENSUEL:DATE:MONTANT");
        // The condition selects the rows of this chart alone; an empty one keeps them all.
        g->InitCondition(QString::fromUtf8(condition));
        g->Sommaire = sommaire;
        return g;
    };
    const ListeGraphiques liste = {graphique("Tout", "CA", ""), graphique("Payées", "Etat", "ETAT=Payé"),
                                   graphique("Impayées", "Etat", "ETAT=Impayé")};
    frmGraphique f;
    // The text given here is overwritten with the name of the first summary, which the window
    // opens on.
    QString sommaire = "ignoré";
    f.Initialisation("Factures", liste, sommaire, true, Lignes.join("\r\n"));
    EXPECT_EQ(sommaire, "CA");
    EXPECT_EQ(f.OptionSommaire.at(0)->text(), "CA");
    EXPECT_EQ(f.OptionSommaire.at(1)->text(), "Etat");
    EXPECT_TRUE(f.OptionSommaire.at(1)->isVisibleTo(&f));
    // Only as many buttons are visible as there are summaries, two here.
    EXPECT_FALSE(f.OptionSommaire.at(2)->isVisibleTo(&f));
    EXPECT_EQ(f.Onglets->count(), 1);
    EXPECT_EQ(f.Graphique->Total->text(), "185,50");

    f.show();
    // The second summary opens on its first chart, Payées, with 135,50 out of the 185,50.
    Ecran::Clique(f.OptionSommaire.at(1));
    ASSERT_EQ(f.Onglets->count(), 2);
    EXPECT_EQ(f.Onglets->tabText(1), "Impayées");
    EXPECT_EQ(f.Graphique->Total->text(), "135,50");
    // Charts are numbered from 1 here and tabs from 0: chart 2 is the tab at index 1, Impayées,
    // worth 50.
    f.AfficheGraphique(2);
    EXPECT_EQ(f.Graphique->Total->text(), "50");
}

TEST_F(Graphiques, APageIsNotPrintedWithoutAPrinter) {
    PageStatique p;
    // A run with no printer, whatever this machine has installed.
    ImprimanteCourante::Choisit(QString());
    // The destructor restores the printer choice on every way out, including the early return of a
    // failed ASSERT, so later tests do not inherit the empty printer.
    struct Remise {
        ~Remise() { ImprimanteCourante::Reinitialise(); }
    } remise;
    ASSERT_TRUE(ImprimanteCourante::Nom().isEmpty());
    p.Imprime();
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "L'imprimante n'est pas disponible !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}

} // namespace

namespace {

TEST_F(Graphiques, ThePrintedSummaryTableReadsBackFromItsPdf) {
    ControlGraphique c;
    QStringList categories;
    ASSERT_TRUE(c.Initialisation("T", Factures(), Lignes, "DATE", "MONTANT", "ETAT", categories, {}, 0, "", true));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dossier.Local() + "/tableau.pdf";
    imprimante.setOutputFileName(pdf);
    // Prints the table that Initialisation filled, into a PDF file, so no real printer is needed.
    c.tableau->ImprimeSur(imprimante);
    QProcess texte;
    // pdftotext is a separate program that must be installed on the machine. Its -layout option
    // keeps the columns and "-" sends the text to standard output.
    texte.start("pdftotext", {"-layout", pdf, "-"});
    // False if the program cannot start or takes more than 30 seconds, which ends the test before
    // the output is read.
    ASSERT_TRUE(texte.waitForFinished(30000));
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
    EXPECT_TRUE(lu.contains("Payé")) << lu.toStdString();
    EXPECT_TRUE(lu.contains("Totaux")) << lu.toStdString();
    EXPECT_TRUE(lu.contains("185,50")) << lu.toStdString();
}

} // namespace

#include "charts/ControlAnaCom.h"

namespace {

std::shared_ptr<ClassTable> Suivi(bool complet) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = "Suivi";
    short i = 0;
    for (const char* nom : {"ClE_InTeRnE", "Utilisateur", "DateCreation", "DateR1", "NoDossier", "DatePreSigne",
                            "DateVerifie", "DateSigne", "DateConfirme", "DateAnnRen", "DatePreAnnule", "DateAnnule",
                            "TME", "Origine", "DateR2", "DateRPlus", "DateVisiteTerrain", "NomPrenom"}) {
        // Skipping Origine also skips its number, so the fields after it move down by one: DateR2
        // gets 14 instead of 15.
        if (!complet && QString(nom) == "Origine") continue;
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = nom;
        a->indice = ++i;
        t->ListeAttribut.Add(a, nom);
    }
    return t;
}

TEST_F(Graphiques, TheRatioReportIsWrittenForTheMonthsOfThePeriod) {
    ControlAnaCom c;
    // Cells follow the order of Suivi(true). The first row is signed on 03/02/24 (cell 8) for 1200
    // (cell 13); the second was created in 2023, before the period, and has neither.
    const QStringList lignes = {"1\tJean\t10/02/24\t\t1\t\t\t03/02/24\tx\t\t\t\t1200\tFoire\t\t\t\tA",
                                "2\tJean\t10/02/23\t\t1\t\t\t\t\t\t\t\t\t\t\t\t\tB"};
    c.Initialisation("Suivi commercial", Suivi(true), lignes, true, "RATIO_MIRVAUD");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(c.Periode->text(), "de 01/24 à 12/24");
    const auto page = Disque::LitTexte(dossier.Programme() + "\\ALICE\\ratios.htm");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains("<b>Jean</b>"));
    // The 1200 of the signed row is the whole turnover in the report.
    EXPECT_TRUE(page->contains("CA TTC:</font></td>\r\n<td align='center'><font size='1'>1200</font>"));
    EXPECT_TRUE(c.tableau->toPlainText().contains("Suivi commercial"));

    // The same control is used again on a table without Origine: the calculation fails and is
    // reported in one message.
    c.Initialisation("Suivi commercial", Suivi(false), lignes, false, "ACTIVITE_HARVETIN");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur ControlAnaCom: Fonction Calculer !!");
}

} // namespace
