// The filter dialog, the numeric range control and the default-filter window, driven as a
// user would.
#include "tests/support/Modales.h"
#include "tests/engine/filtres/FiltresFixture.h"

#include "controls/ControlBouton.h"
#include "controls/ControlOnglet.h"
#include "controls/ControlPeriode.h"
#include "core/services/DiversParametres.h"
#include "engine/filtres/ControlFiltreNumerique.h"
#include "engine/filtres/frmFiltre.h"
#include "engine/filtres/frmFiltreDefaut.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

using namespace filtres_test;
using FiltresTable::ListeFiltres;

TEST(ControlFiltreNumerique, ChecksEachBoundAndAnnouncesValidPairs) {
    ControlFiltreNumerique c;
    // Attached before Initialisation, so that the count of 0 below also proves that filling the
    // two fields announces nothing.
    QSignalSpy modifiees(&c, &ControlFiltreNumerique::BornesModifiees);
    c.Initialisation("Total HT", 10.5, 20, true);
    EXPECT_EQ(c.LibAttr->text(), "Total HT");
    EXPECT_EQ(c.ValMin->text(), "10,5");
    EXPECT_EQ(c.ValMax->text(), "20");
    // isHidden is asked because the control is not shown in this part: isVisible would be false
    // for its buttons whether they were hidden or not.
    EXPECT_TRUE(c.Valider->isHidden());
    EXPECT_TRUE(c.Quitter->isHidden());
    EXPECT_EQ(modifiees.count(), 0);

    // An empty bound is not a number: the field turns red and no signal goes out. The next valid
    // text turns it white again.
    c.ValMin->setText("");
    EXPECT_FALSE(c.EstValide(c.ValMin));
    EXPECT_EQ(c.ValMin->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(modifiees.count(), 0);
    c.ValMin->setText("5");
    EXPECT_TRUE(c.EstValide(c.ValMin));
    EXPECT_EQ(c.ValMin->palette().color(QPalette::Base), QColor(255, 255, 255));
    // Each announcement carries both bounds, also when only one was edited: 5 from the field just
    // typed and 20 from the other.
    ASSERT_EQ(modifiees.count(), 1);
    EXPECT_EQ(modifiees.at(0).at(0).toDouble(), 5);
    EXPECT_EQ(modifiees.at(0).at(1).toDouble(), 20);
    // A lower bound above the upper one goes through as it is.
    c.ValMax->setText("2,25");
    ASSERT_EQ(modifiees.count(), 2);
    EXPECT_EQ(modifiees.at(1).at(1).toDouble(), 2.25);
    c.ValMax->setText("abc");
    // One bad bound holds the signal back although the other is still valid.
    EXPECT_EQ(modifiees.count(), 2);

    ControlFiltreNumerique hors_filtre;
    // With the last argument false the control stands on its own and needs its buttons: Valider
    // hands over the bounds, here untouched, and Quitter has a signal of its own.
    hors_filtre.Initialisation("P", 1, 2, false);
    hors_filtre.show();
    EXPECT_FALSE(hors_filtre.Valider->isHidden());
    QSignalSpy validees(&hors_filtre, &ControlFiltreNumerique::BornesValidees);
    QSignalSpy abandon(&hors_filtre, &ControlFiltreNumerique::SaisieAbandonnee);
    Ecran::Clique(hors_filtre.Valider);
    Ecran::Clique(hors_filtre.Quitter);
    ASSERT_EQ(validees.count(), 1);
    EXPECT_EQ(validees.at(0).at(0).toDouble(), 1);
    EXPECT_EQ(abandon.count(), 1);
}

// Three filters in two categories, placed so that tab and list positions differ: "Dates" holds the
// first and third filters, "Montants" the second. The second tab of "Dates" is therefore the third
// filter of the list.
class DialogueFiltre : public Filtres {
protected:
    void SetUp() override {
        Filtres::SetUp();
        periode = FiltreDate("DateFacture");
        periode->CategFiltre = "Dates";
        periode->TitreFiltre = "Période";
        total = FiltreNumerique("TotalHT");
        total->CategFiltre = "Montants";
        payee = Filtre("Payee", "FILTRE:Payee:OUI;Payée:NON;Non payée");
        payee->CategFiltre = "Dates";
        payee->TitreFiltre = "Payée";
        // No description is read in these tests, so choices and labels are filled by hand. They
        // are paired by position: "NON" goes with "Non payée".
        for (const char* v : {"OUI", "NON"}) payee->ListeChoix.Add(v);
        for (const char* v : {"Payée", "Non payée"}) payee->ListeCommentChoix.Add(v);
        for (const auto& f : {periode, total, payee}) liste.Add(f);
        // Raised beforehand, so that a test can see the dialog lower it on opening and only OK
        // raise it again.
        G_frmMain().G_FiltreGeneralModifie = true;
    }
    void Ouvre(frmFiltre& d) {
        d.Initialisation("Factures", "Factures", &liste, "Dates", true);
        d.show();
    }
    // Tabs are numbered from 1, and the click goes through the key the tab control gives for that
    // number.
    void CliqueOnglet(frmFiltre& d, int i) { Ecran::CliqueOnglet(*d.Onglets, d.Onglets->GetCLE(i)); }
    // These pointers keep to the objects the list started with. After OK the list holds the
    // dialog's working filters instead, so results have to be read from `liste`.
    std::shared_ptr<ClassUnFiltre> periode, total, payee;
    ListeFiltres liste;
};

TEST_F(DialogueFiltre, OpensOnTheCategoryWithOneTabPerFilter) {
    frmFiltre d;
    Ouvre(d);
    EXPECT_FALSE(G_frmMain().G_FiltreGeneralModifie);
    EXPECT_EQ(d.windowTitle(), "Filtre");
    EXPECT_EQ(d.Onglets->GetNbOnglets(), 2);
    EXPECT_EQ(d.Onglets->GetUnOnglet(1)->Titre, "Période");
    // The tag is the filter's position in the whole list, counted from 1: the second tab belongs
    // to `payee`, the third filter.
    EXPECT_EQ(d.Onglets->GetUnOnglet(2)->Tag, "3");
    EXPECT_FALSE(d.FrameCache->isHidden());
    EXPECT_EQ(d.CategFiltre[0]->text(), "Dates");
    EXPECT_EQ(d.CategFiltre[1]->text(), "Montants");
    EXPECT_TRUE(d.CategFiltre[0]->isChecked());
    // Buttons beyond the number of categories are hidden; there are two here, so the third is.
    EXPECT_TRUE(d.CategFiltre[2]->isHidden());
    EXPECT_EQ(d.AucunFiltre->Caption(), "Désactiver tous les filtres");
    EXPECT_EQ(d.Valider->TypeBouton(), "OK");
    EXPECT_EQ(d.Annuler->TypeBouton(), "CANCEL");
    // The first tab's filter is ready under the panel, its editors out of reach; a click on
    // its tab shows it: a date filter not switched on.
    EXPECT_EQ(d.FiltreAffiche(), d.ListeTravail()->at(0).get());
    EXPECT_TRUE(d.ControlPeriode->isHidden());
    EXPECT_TRUE(d.CheckPasDeFiltre->isHidden());
    CliqueOnglet(d, 1);
    // The click lifts the covering panel, and the editor that fits the filter's kind appears, with
    // "no filter" ticked because the date is off.
    EXPECT_TRUE(d.FrameCache->isHidden());
    EXPECT_FALSE(d.ControlPeriode->isHidden());
    EXPECT_TRUE(d.CheckPasDeFiltre->isChecked());
    EXPECT_GE(d.width(), 600);

    // One category only: no category row.
    ListeFiltres une;
    une.Add(payee);
    frmFiltre d2;
    // The lone filter belongs to "Dates", so there is nothing to choose between, and even the
    // first category button is hidden.
    d2.Initialisation("Factures", "Factures", &une, "Dates", true);
    d2.show();
    EXPECT_TRUE(d2.CategFiltre[0]->isHidden());
}

TEST_F(DialogueFiltre, ChecksMarkTheTabAndOkReplacesTheTablesFilters) {
    frmFiltre d;
    Ouvre(d);
    CliqueOnglet(d, 2);
    EXPECT_TRUE(d.FrameCache->isHidden());
    ASSERT_EQ(d.ListValeurs->count(), 2);
    // The list shows labels, while the filter stores the value at the same position: ticking "Non
    // payée" records "NON".
    EXPECT_EQ(d.ListValeurs->item(1)->text(), "Non payée");
    d.ListValeurs->item(1)->setCheckState(Qt::Checked);
    // One tick has three effects: the "no filter" box is cleared, the tab gets its mark and the
    // button of its category turns yellow, so an active filter can be noticed from another tab.
    EXPECT_FALSE(d.CheckPasDeFiltre->isChecked());
    EXPECT_TRUE(d.Onglets->GetUnOnglet(2)->marqueur);
    EXPECT_EQ(d.CategFiltre[0]->palette().color(QPalette::Window), QColor(255, 255, 0));
    // Another tab keeps the checks of the first.
    CliqueOnglet(d, 1);
    EXPECT_EQ(Valeurs(*d.ListeTravail()->at(2)), QStringList({"NON"}));
    // The ticks went into the dialog's own copies; the table's filter is untouched until OK.
    EXPECT_TRUE(payee->ListeValeurs.isEmpty());
    // A period chosen in its lists switches the date filter on.
    ASSERT_TRUE(Ecran::ChoisitDansListe(*d.ControlPeriode->mois, "11"));
    ASSERT_TRUE(Ecran::ChoisitDansListe(*d.ControlPeriode->annee, "24"));
    ASSERT_TRUE(Ecran::ChoisitDansListe(*d.ControlPeriode->Amplitude, "3"));
    EXPECT_FALSE(d.CheckPasDeFiltre->isChecked());
    // The definition is in list order, so the date comes first although it was set after the value
    // filter.
    EXPECT_EQ(d.GetDefinitionFiltres(), "FILTRE_DATE:DateFacture:11;24;3\tFILTRE_VALS:Payee:NON\t");
    // Ticking "Ne pas appliquer ce filtre" leaves it out again.
    Ecran::Clique(d.CheckPasDeFiltre);
    EXPECT_EQ(d.GetDefinitionFiltres(), "FILTRE_VALS:Payee:NON\t");
    // A month on and back again: the period moved, the filter is on again.
    Ecran::Clique(d.ControlPeriode->MoisSuivant);
    Ecran::Clique(d.ControlPeriode->MoisPrecedent);
    // The month ends where it began, so it is the act of changing the period, and not a different
    // result, that switches the filter on. Ticking the box had kept month, year and amplitude,
    // which is why 11;24;3 returns below.
    EXPECT_FALSE(d.CheckPasDeFiltre->isChecked());

    const ListeFiltres* table = &liste;
    Ecran::Clique(d.Valider);
    // The raised flag tells the rest of the program that the filters changed. The list object
    // stays the same and only its content is replaced, so references to it remain valid.
    EXPECT_TRUE(G_frmMain().G_FiltreGeneralModifie);
    EXPECT_EQ(&liste, table);
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), "FILTRE_DATE:DateFacture:11;24;3\tFILTRE_VALS:Payee:NON\t");
}

TEST_F(DialogueFiltre, CancelAndAllOffLeaveTheTablesFiltersAsTheyWere) {
    payee->ListeValeurs.Add("OUI");
    frmFiltre d;
    Ouvre(d);
    // A filter that is already active marks its tab on opening, before any click.
    EXPECT_TRUE(d.Onglets->GetUnOnglet(2)->marqueur);
    Ecran::Clique(d.AucunFiltre);
    EXPECT_FALSE(d.Onglets->GetUnOnglet(2)->marqueur);
    EXPECT_EQ(d.GetDefinitionFiltres(), "");
    Ecran::Clique(d.Annuler);
    // Switching all filters off touched only the working copies; Annuler drops them and leaves the
    // flag down.
    EXPECT_FALSE(G_frmMain().G_FiltreGeneralModifie);
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), "FILTRE_VALS:Payee:OUI\t");

    // The numeric filter of the other category, through its range control.
    frmFiltre d2;
    Ouvre(d2);
    Ecran::Clique(d2.CategFiltre[1]);
    ASSERT_EQ(d2.Onglets->GetNbOnglets(), 1);
    CliqueOnglet(d2, 1);
    EXPECT_FALSE(d2.ControlFiltreNumerique->isHidden());
    d2.ControlFiltreNumerique->ValMax->setText("1500");
    // Typing one bound is enough to switch the range on, with the other at its starting 0. The
    // definition covers every category, so the value filter under "Dates" is written too although
    // its tab is not on show.
    EXPECT_EQ(d2.GetDefinitionFiltres(), "FILTRE_NUMERIQUE:TotalHT:0;1500\tFILTRE_VALS:Payee:OUI\t");
    Ecran::Clique(d2.Valider);
    // OK put the working filters in the list, so the changed numeric filter is at index 1 while
    // `total` may still be the earlier object.
    EXPECT_TRUE(total->FiltrerNumerique || liste.at(1)->FiltrerNumerique);
    EXPECT_EQ(FiltresTable::GetDefinitionFiltres(liste), "FILTRE_NUMERIQUE:TotalHT:0;1500\tFILTRE_VALS:Payee:OUI\t");
}

TEST_F(DialogueFiltre, DefaultFilterIsStoredPerUserAndTable) {
    bool colonnes = false;
    frmFiltreDefaut f;
    f.PutInitColonnesDansFiltreDefaut = [&](bool avec) { colonnes = avec; };
    // Definition, table, user and shown columns, in that order; user and table make up the key the
    // value is stored under.
    f.Initialisation("FILTRE_VALS:Payee:NON\t", "Factures", "TESTEUR", "Numero:1000|Client:900");
    f.show();
    EXPECT_EQ(f.windowTitle(), "Enregistrement du filtre par defaut");
    // Storing the columns is the user's choice: the box starts unticked and the columns are left
    // out unless it is ticked.
    EXPECT_FALSE(f.MemoColonnes->isChecked());
    Ecran::Clique(f.MemoColonnes);
    Ecran::Clique(f.Valider);
    EXPECT_TRUE(colonnes);
    EXPECT_EQ(Divers::LitParametre("filtre_TESTEUR_Factures"),
              "FILTRE_VALS:Payee:NON\t\tCOLONNES_AFFICHEES:Numero:1000|Client:900");

    // No filter set: an empty value, columns ticked or not, and the flag cleared.
    frmFiltreDefaut vide;
    // `colonnes` is still true from the first window, so the false expected below must come from
    // this one.
    vide.PutInitColonnesDansFiltreDefaut = [&](bool avec) { colonnes = avec; };
    vide.Initialisation("", "Factures", "AUTRE", "Numero:1000");
    vide.show();
    Ecran::Clique(vide.MemoColonnes);
    Ecran::Clique(vide.Valider);
    EXPECT_FALSE(colonnes);
    // The file check tells an empty value that was stored from one that was not stored at all.
    EXPECT_TRUE(Existe("Settings/filtre_AUTRE_Factures"));
    EXPECT_EQ(Divers::LitParametre("filtre_AUTRE_Factures"), "");

    // Annuler writes nothing and leaves the flag.
    colonnes = true;
    frmFiltreDefaut annule;
    annule.PutInitColonnesDansFiltreDefaut = [&](bool avec) { colonnes = avec; };
    annule.Initialisation("FILTRE_VALS:Payee:OUI\t", "Factures", "TESTEUR", "");
    annule.show();
    Ecran::Clique(annule.Annuler);
    // Had the callback run, it would have set the flag to false, as the box was left unticked. The
    // stored text is still that of the first window.
    EXPECT_TRUE(colonnes);
    EXPECT_EQ(Divers::LitParametre("filtre_TESTEUR_Factures"),
              "FILTRE_VALS:Payee:NON\t\tCOLONNES_AFFICHEES:Numero:1000|Client:900");
}

TEST_F(DialogueFiltre, SaveButtonsHandOverTheWorkingDefinitionAndTheColumns) {
    frmFiltre d;
    Ouvre(d);
    int menus = 0;
    // The dialog does not know the table's columns or the filter menu; its owner supplies both
    // through these two callbacks.
    d.ColonnesAffichees = [] { return QStringLiteral("Numero:1000"); };
    d.RefaitMenuFiltres = [&] { ++menus; };
    CliqueOnglet(d, 2);
    d.ListValeurs->item(0)->setCheckState(Qt::Checked);
    // The saving window is answered as the user would: a name, then OK.
    QuandSaisie(&d, "Nouveau filtre utilisateur", "Payées");
    // The answer has to be arranged before this click, because the saving window opens and closes
    // within it.
    Ecran::Clique(d.EnregistrerSous);
    EXPECT_EQ(menus, 1);
    // The definition is that of the working copies, before any OK in the dialog. The columns are
    // absent because their box was not ticked in the saving window, and the menu was rebuilt once
    // for the one filter saved.
    EXPECT_EQ(Codec::DepuisAnsi(Octets("FiltresUser/Factures_TESTEUR.dat")), "Payées\tFILTRE_VALS:Payee:OUI\t\r\n");
    // The dialog stays open and the table's filters are untouched.
    EXPECT_TRUE(payee->ListeValeurs.isEmpty());
}

} // namespace
