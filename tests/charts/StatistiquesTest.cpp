// The statistics window on a table file of a temporary application folder.
#include "charts/frmStatistiques.h"

#include "charts/PageStatique.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassStatistique.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "platform/graphiques/GrapheQt.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture that puts two small table files on disk, declares them in the global application state
// and offers four statistics descriptions. The tests pick a statistic by its position counted from
// 1, so Initialisation(1) opens the first description of SetUp. The state is global to the
// process, hence the saving in SetUp and the restoring in TearDown.
class Statistiques : public ::testing::Test {
protected:
    void SetUp() override {
        EtatApplication& e = G_frmMain();
        appli_avant = e.G_Application;
        chemin_avant = e.G_AppPath;
        utilisateur = MultiUser::G_Utilisateur;
        e.G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "ALICE";
        QDir(dossier.Local()).mkpath("ALICE");
        QDir(dossier.Local()).mkpath("Donnees");
        // The rows are dated from the current year because the window opens on a range ending this
        // year; fixed dates would drift out of it as time passes.
        const int an = QDate::currentDate().year();
        // Two rows fall in March of this year, one with a padded date and one written 5/3, and
        // total 10 + 5 = 15. The third, 7, falls in January of last year. The years have two
        // digits, the form that lands in a period.
        dossier.Ecrit("Donnees/Factures", Codec::VersAnsi(QString("EnTeTe:ClE_InTeRnE\tDATE\tMONTANT\tCLIENT\r\n"
                                                                  "0000001\t15/03/%1\t10\tDupont\r\n"
                                                                  "0000002\t5/3/%2\t5\tMartin\r\n"
                                                                  "0000003\t01/01/%3\t7\tDupont\r\n")
                                                              .arg(an % 100, 2, 10, QChar('0'))
                                                              .arg(an % 100)
                                                              .arg((an - 1) % 100, 2, 10, QChar('0'))));
        dossier.Ecrit("Donnees/Devis", Codec::VersAnsi(QString("EnTeTe:ClE_InTeRnE\tDATE\tMONTANT\tCLIENT\r\n"
                                                               "0000001\t15/03/%1\t100\tDupont\r\n")
                                                           .arg(an % 100, 2, 10, QChar('0'))));
        for (const char* nom : {"Factures", "Devis"}) {
            auto t = std::make_shared<ClassTable>();
            t->NomTable = nom;
            t->NomFichier = QString("Donnees\\") + nom;
            short i = 0;
            for (const char* a : {"ClE_InTeRnE", "DATE", "MONTANT", "CLIENT"}) {
                auto attr = std::make_shared<ClassAttribut>();
                attr->Nom = a;
                // The label differs from the column name in case only, so a title reading "Client
                // : Martin" shows that the label is displayed and not the name CLIENT.
                attr->Libelle = QString(a) == "CLIENT" ? "Client" : a;
                // Indices run from 1 to 4 in the order of the header line written above; a
                // different order here would make DATE or MONTANT read another cell.
                attr->indice = ++i;
                t->ListeAttribut.Add(attr, a);
            }
            e.G_ListeTables.Add(t, nom);
        }
        auto appli = std::make_shared<ClassApplication>();
        // The order fixes the numbers the tests use: 1 compares years with a CLIENT filter, 2
        // compares Factures with Devis, 3 asks for 0 years and 4 names a table, Absente, that is
        // not in G_ListeTables.
        for (const char* desc : {"COMPARE_ANNEES:2:CLIENT::Factures;DATE;MONTANT",
                                 "COMPARE_TABLES:1:::Factures;DATE;MONTANT:Devis;DATE;MONTANT:Devis",
                                 "COMPARE_ANNEES:0:::Factures;DATE;", "COMPARE_ANNEES:1:::Absente;DATE;"}) {
            auto s = std::make_shared<ClassStatistique>();
            s->Titre = "Ventes";
            s->Initialisation(desc);
            appli->ListeStatistiques.Add(s);
        }
        e.G_Application = appli;
    }
    void TearDown() override {
        EtatApplication& e = G_frmMain();
        e.G_Application = appli_avant;
        e.G_AppPath = chemin_avant;
        // The tables were added to the global list under these keys, so they are taken out by key;
        // otherwise the next SetUp would add the same names again.
        e.G_ListeTables.Remove("Factures");
        e.G_ListeTables.Remove("Devis");
        MultiUser::G_Utilisateur = utilisateur;
    }
    std::shared_ptr<ClassApplication> appli_avant;
    QString chemin_avant, utilisateur;
    DossierTemporaire dossier;
};

TEST_F(Statistiques, TheWindowOpensOnTheLastYearsWithFiltersAndTheirPage) {
    const int an = QDate::currentDate().year();
    frmStatistiques f;
    f.Initialisation(1);
    // An unexpected message box would be recorded here, and its text is printed on failure.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    // The description asks for 2 years, so the range runs from last year to this one.
    EXPECT_EQ(f.AnneeDebut->currentText(), QString::number(an - 1));
    EXPECT_EQ(f.AnneeFin->currentText(), QString::number(an));
    ASSERT_EQ(f.Courbe->NbSeries(), 2);
    EXPECT_EQ(f.Courbe->EtiquetteSerie(1), QString::number(an) + " : 15,00");
    // Both indices count from 0: series 1 is this year and row 2 is March, where 10 and 5 add up.
    EXPECT_DOUBLE_EQ(f.Courbe->Valeur(1, 2), 15);
    EXPECT_EQ(f.Courbe->CouleurSerie(0), QColor(0, 126, 255));
    // Factures holds two distinct clients, so three entries leave one beyond them.
    EXPECT_EQ(f.ValZoom->count(), 3);
    f.ValZoom->setCurrentText("Martin");
    // Martin's only row is the 5 of March, so Dupont's 10 has left the cell.
    EXPECT_DOUBLE_EQ(f.Courbe->Valeur(1, 2), 5);
    EXPECT_EQ(f.Courbe->Titre(), "Ventes - Client : Martin");
    // The page is read back from disk after the filter changed, which shows that choosing a value
    // rewrites the file as well as the curve.
    const auto page = Disque::LitTexte(frmStatistiques::CheminPage());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->contains(" - Client : Martin"));
    f.Echelle->setCurrentText("Trimestre");
    EXPECT_EQ(f.Courbe->NbLignes(), 4);
    // A last year before the first is put back on the first.
    f.AnneeFin->setCurrentText(QString::number(an - 1));
    EXPECT_EQ(f.AnneeFin->currentText(), QString::number(an - 1));
    EXPECT_FALSE(f.tableau->toPlainText().isEmpty());
}

TEST_F(Statistiques, ComparedTablesMissingTablesAndAnEmptyYearRange) {
    frmStatistiques f;
    f.Initialisation(2);
    // One year with a compared table still gives two series, the table's own and the compared one.
    ASSERT_EQ(f.Courbe->NbSeries(), 2);
    // The compared series is labelled with the last field of the description, not with a year, and
    // its total is the single Devis row of 100.
    EXPECT_TRUE(f.Courbe->EtiquetteSerie(1).startsWith("Devis : 100,00"));
    EXPECT_EQ(f.Courbe->CouleurSerie(1), QColor(100, 254, 205));

    frmStatistiques vide;
    vide.Initialisation(3);
    // A range of 0 years is refused with exactly one message. The count relies on the window
    // opened just before having raised none.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur dans le choix des années");

    // The recorded calls are emptied so that the call at position 0 below belongs to the missing
    // table and not to the year error.
    Repondeur().Vide();
    frmStatistiques absente;
    absente.Initialisation(4);
    ASSERT_FALSE(Repondeur().appels.isEmpty());
    EXPECT_TRUE(Repondeur().appels.at(0).demande.texte.contains("Absente"));
}

// A date written with its century falls in no period: the window leaves it out of its totals
// and says, in red beside them, how many rows it left out.
TEST_F(Statistiques, RowsWhoseDateFallsInNoPeriodAreToldOnScreen) {
    const int an = QDate::currentDate().year();
    {
        // This window lives in its own block and is destroyed before the file changes. The rows of
        // SetUp all have a period, so the label must stay hidden.
        frmStatistiques f;
        f.Initialisation(1);
        f.show();
        // In Qt a child is not visible while its window is hidden, so without showing the window
        // first the check below would pass whatever the label's state.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
        EXPECT_FALSE(f.SansPeriode->isVisible());
    }
    // The marker %1 appears twice and one argument fills both places; %2 receives the year with
    // its century. That last row is worth 40, so the total would read 55 instead of 15 if it were
    // counted.
    dossier.Ecrit("Donnees/Factures", Codec::VersAnsi(QString("EnTeTe:ClE_InTeRnE\tDATE\tMONTANT\tCLIENT\r\n"
                                                              "0000001\t15/03/%1\t10\tDupont\r\n"
                                                              "0000002\t5/3/%1\t5\tMartin\r\n"
                                                              "0000004\t15/03/%2\t40\tDupont\r\n")
                                                          .arg(an % 100, 2, 10, QChar('0'))
                                                          .arg(an)));
    frmStatistiques f;
    f.Initialisation(1);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(f.Courbe->EtiquetteSerie(1), QString::number(an) + " : 15,00");
    EXPECT_TRUE(f.SansPeriode->isVisible());
    EXPECT_EQ(f.SansPeriode->text(), QString::fromUtf8("1 ligne sans période"));
    EXPECT_FALSE(f.SansPeriode->toolTip().isEmpty());
    // A visible widget can still have no width or lie under another one. The width is checked
    // here, and the lookup at the label's centre below must return the label itself.
    EXPECT_GT(f.SansPeriode->width(), 0);
    EXPECT_TRUE(Ecran::Defauts(f).isEmpty()) << Ecran::Defauts(f).join("\n").toStdString();
    EXPECT_EQ(f.childAt(f.SansPeriode->mapTo(&f, f.SansPeriode->rect().center())), f.SansPeriode);
}

} // namespace
