// The accounting export window and its settings dialog without the main window: the
// period proposed, the hidden operations box, the CEGID rule, the save question and the
// refusals that come before the file dialog.
#include "business/frmCompta.h"
#include "business/frmComptaParams.h"
#include "controls/ControlDate.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the export window and its settings dialog by clicks and checks what they show, ask and
// write. Both depend on the global application state, so the fixture points G_AppPath at a
// temporary folder, clears the remembered period and installs a new ClassApplication before a
// test, then undoes this afterwards. Message boxes are answered and recorded by Repondeur(), and
// the settings are read back from ParamsCompta.dat.
class FenetreCompta : public ::testing::Test {
protected:
    void SetUp() override {
        ancien = G_frmMain().G_AppPath;
        G_frmMain().G_AppPath = dossier.Programme();
        G_frmMain().G_DateDebPeriode_Compta.clear();
        G_frmMain().G_DateFinPeriode_Compta.clear();
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
    }
    void TearDown() override {
        G_frmMain().G_AppPath = ancien;
        G_frmMain().G_Application.reset();
        G_frmMain().G_DateDebPeriode_Compta.clear();
        G_frmMain().G_DateFinPeriode_Compta.clear();
    }
    QString Fichier() const { return Disque::LitTexte(dossier.Programme() + "\\ParamsCompta.dat").value_or("<absent>"); }
    DossierTemporaire dossier;
    QString ancien;
};

TEST_F(FenetreCompta, ProposesThePeriodOfTheMainWindowAndKeepsTheLastOne) {
    EtatApplication& e = G_frmMain();
    // The end is the last day of the final month: three months from November 2009 run into the
    // next year, and February 2008 has 29 days.
    for (const auto& [mois, annee, amplitude, debut, fin] :
         {std::tuple{11, 9, 3, "01/11/09", "31/01/10"}, std::tuple{2, 8, 1, "01/02/08", "29/02/08"}}) {
        // The remembered period must be empty for the window to propose the one of the main
        // window.
        e.G_DateDebPeriode_Compta.clear();
        e.G_DateFinPeriode_Compta.clear();
        e.G_MoisDebCourant = short(mois), e.G_AnneeDebCourante = short(annee), e.G_AmplitudeCourante = short(amplitude);
        frmCompta f;
        f.Initialisation("Compta", {"F"}, {}, {}, {}, {}, {});
        EXPECT_EQ(f.DateDebPeriode->GetDate(), debut);
        EXPECT_EQ(f.DateFinPeriode->GetDate(), fin);
    }
    frmCompta f;
    f.Initialisation("Compta", {}, {}, {}, {}, {}, {});
    EXPECT_EQ(f.DateFinPeriode->GetDate(), "29/02/08");
}

TEST_F(FenetreCompta, ShowsTheSettingsAndHidesTheOperationsWithoutTheirTables) {
    // The flags are sales, purchases, bank, one file per journal and operations. Operations are on
    // in the file, so an unchecked box can be put down to the lack of operation tables. The length
    // 11 is one more than EBP takes.
    ASSERT_TRUE(Disque::EcritTexte(dossier.Programme() + "\\ParamsCompta.dat",
                                   "EXPORT_DEFAUT\t1\t0\t1\t0\t1\r\nLG_CPTES_TIERS\t11\r\n"));
    frmCompta f;
    f.Initialisation("Compta", {}, {}, {}, {}, {}, {});
    EXPECT_EQ(f.FormatExport->text(), "EBP");
    EXPECT_EQ(f.CodeVentes->text(), "VE");
    EXPECT_FALSE(f.ExportAchats->isChecked());
    EXPECT_FALSE(f.ExportOpComptables->isChecked());
    // isHidden() tells whether the box itself was hidden; isVisible() would be false for any
    // control here, as the window has not been shown.
    EXPECT_TRUE(f.ExportOpComptables->isHidden());
    frmCompta g;
    g.Initialisation("Compta", {}, {}, {"Op"}, {}, {}, {});
    EXPECT_TRUE(g.ExportOpComptables->isChecked());

    // EBP takes tiers accounts of 10 characters at most; an empty period exports nothing.
    g.show();
    Repondeur().Vide();
    Ecran::Clique(g.ExportEcritures);
    Ecran::Clique(g.ExportTiers);
    // Both buttons make the same check, hence the text twice.
    EXPECT_EQ(Repondeur().Textes(), QStringList(2, QString::fromUtf8("La longueur MAX des comptes tiers est limitée à 10 pour EBP !!")));
    // With the length back to 10 the first refusal no longer applies, and the period test can be
    // reached.
    g.LgCptesTiers->setText("10");
    g.DateDebPeriode->InitDate("01/02/08");
    g.DateFinPeriode->InitDate("31/01/08");
    Repondeur().Vide();
    Ecran::Clique(g.ExportEcritures);
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("La période à exporter est vide ou inversée !")});
}

TEST_F(FenetreCompta, TheDialogKeepsTheFormatAppliesTheCegidRuleAndAsksBeforeLosingChanges) {
    // With an operation table present, the box can be ticked; what clears it later is then the
    // CEGID rule alone.
    G_frmMain().G_Application->ListeTablesOpCompta.Add("Op");
    {
        frmComptaParams d;
        EXPECT_EQ(d.FormatExport->currentText(), "EBP");
        EXPECT_EQ(d.LgCptesTiers->currentText(), "10");
        EXPECT_FALSE(d.Modifies());
        d.show();
        Ecran::Clique(d.ExportOpComptables);
        EXPECT_TRUE(d.ExportOpComptables->isChecked());
        // Choosing CEGID clears the operations box, and the click that follows cannot tick it
        // again.
        d.FormatExport->setCurrentText("CEGID");
        EXPECT_FALSE(d.ExportOpComptables->isChecked());
        Ecran::Clique(d.ExportOpComptables);
        EXPECT_FALSE(d.ExportOpComptables->isChecked());
        // A pasted TAB would split the value: refused, nothing written.
        d.CpteImput->setText("47\t10");
        // Forgets earlier messages, so that the count of one below belongs to the refused save.
        Repondeur().Vide();
        Ecran::Clique(d.Valider);
        EXPECT_EQ(Fichier(), "<absent>");
        EXPECT_EQ(Repondeur().Textes().size(), 1);
        d.CpteImput->setText("4710000");
        // The answer is set before the click because the question is asked while the click is
        // handled. Cancelling keeps the dialog and its changes; answering yes saves them.
        Repondeur().Repondra(Plateforme::Reponse::Annuler);
        Ecran::Clique(d.Annuler);
        EXPECT_TRUE(d.Modifies());
        Repondeur().Repondra(Plateforme::Reponse::Oui);
        Ecran::Clique(d.Annuler);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "Voulez-vous sauvegarder les modifications ?");
    }
    // The last flag is 0 although the box was ticked at first: the CEGID rule is carried into the
    // file.
    EXPECT_TRUE(Fichier().contains("FORMAT_EXPORT\tCEGID\r\nEXPORT_DEFAUT\t1\t1\t1\t0\t0\r\n")) << Fichier().toStdString();
}

} // namespace
