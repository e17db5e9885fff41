// The grid's filters on the demo edition's tables: the row test, the filters prepared at
// the table's display, quick and saved filters, the "Filtrer" sub-menu and the user's
// default filter read back after a restart.
#include <QString>
#include <QStringList>
#include <ostream>

// Failures show texts (declared before GoogleTest's printers).
inline void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }
// The texts are joined with '|' and without quotes, so {"a|b"} and {"a", "b"} print alike in a
// failure; the comparison itself still tells them apart.
inline void PrintTo(const QStringList& textes, std::ostream* os) { *os << textes.join('|').toStdString(); }

#include "tests/support/Ecran.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Modales.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "controls/ControlBouton.h"
#include "controls/ControlOnglet.h"
#include "engine/filtres/FiltresTable.h"
#include "engine/filtres/ControlFiltreNumerique.h"
#include "engine/filtres/frmFiltre.h"
#include "engine/filtres/frmFiltreDefaut.h"
#include "controls/ControlPeriode.h"
#include "grid/ControlTableur.h"
#include "grid/LignesTableur.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// QV_SOURCE_DIR has to expand to a string literal, because it is glued to "/demo" at compile time.
// The fixture copies this folder and works in the copy, so what the tests write does not reach it.
const QString DossierDemo = QStringLiteral(QV_SOURCE_DIR "/demo");

// The fields follow the key in the order Date, Prix, Ville, so a row's cells stand at positions 0
// to 3. RowTest picks the filtered cell by these positions; adding or moving a field here means
// changing its choice of column.
std::shared_ptr<ClassTable> TableEssai() {
    auto t = TableAvecCle("Essai");
    for (const char* nom : {"Date", "Prix", "Ville"}) AjouteChamp(*t, nom);
    return t;
}

// The four filters stay attached to one table for the whole test. Each case switches them all off,
// switches on at most one, then puts its cell in a row and asks for the verdict on a list of
// cells, on tab-separated text and through filters collected beforehand.
TEST(RowTest, PeriodRangeValuesAndEmptyCells) {
    auto t = TableEssai();
    auto date = std::make_shared<ClassUnFiltre>();
    date->NomAttribut = "Date";
    // This only gives the filter's kind. It refuses nothing until FiltrerLaDate is set along with
    // a first month, a year and a number of months, as the date cases do.
    date->IsFiltreDate = true;
    auto prix = std::make_shared<ClassUnFiltre>();
    prix->NomAttribut = "Prix";
    prix->IsFiltreNumerique = true;
    auto ville = std::make_shared<ClassUnFiltre>();
    ville->NomAttribut = "Ville";
    // A filter on a field that the table does not have. Once it holds a value the row is expected
    // to be refused; the filter is not skipped for want of a column.
    auto absent = std::make_shared<ClassUnFiltre>();
    absent->NomAttribut = "Inconnu";
    for (const auto& f : {date, prix, ville, absent}) t->ListeDesFiltres.Add(f);

    // The name of the filter also carries a variant: "date0" is the period with amplitude 0,
    // "villeNiL" accepts empty towns as well as Lyon, and "aucun" leaves everything off.
    struct Cas {
        const char* filtre;  // which filter is on
        const char* cellule;
        bool admise;
    };
    // With month 11, year 24 and amplitude 3 the period runs from 01/11/24 to 31/01/25, so
    // 01/02/25 is the first day out. The price bounds are inclusive: 10 and 20 pass, 9,99 and
    // 20,01 do not. A town cell may hold several values split by ';'; one match is enough, and
    // upper and lower case differ.
    const Cas cas[] = {
        // Three months from November 2024.
        {"date", "01/11/24", true}, {"date", "31/12/24", true}, {"date", "05/01/25", true},
        {"date", "05/01/2025", true}, {"date", "30/10/24", false}, {"date", "01/02/25", false},
        {"date", "2025-01-05", false}, {"date", "05/01", false}, {"date", "aa/01/25", false}, {"date", "", false},
        // Amplitude 0 refuses every row.
        {"date0", "15/11/24", false}, {"date0", "", false},
        {"prix", "10", true}, {"prix", "20", true}, {"prix", "15,5", true}, {"prix", "9,99", false},
        {"prix", "20,01", false}, {"prix", "", false}, {"prix", "abc", false},
        {"ville", "Lyon", true}, {"ville", "Paris;Lyon", true}, {"ville", "lyon", false}, {"ville", "Nice", false},
        {"ville", "", false}, {"villeNiL", "", true}, {"villeNiL", "Lyon", true}, {"villeNiL", "Nice", false},
        {"absent", "x", false}, {"aucun", "", true},
    };
    for (const Cas& c : cas) {
        // Without this the choices of the previous case would remain: "Lyon" added for a town case
        // would go on refusing rows in the cases after it.
        FiltresTable::DesactiveFiltres(*t->ListeDesFiltres);
        const QString quoi = QString::fromUtf8(c.filtre);
        if (quoi.startsWith("date")) {
            date->FiltrerLaDate = true;
            date->MoisDeb = 11;
            date->AnneeDeb = 24;
            date->Amplitude = quoi == "date0" ? 0 : 3;
        } else if (quoi == "prix") {
            prix->FiltrerNumerique = true;
            prix->ValMin = 10;
            prix->ValMax = 20;
        } else if (quoi.startsWith("ville")) {
            ville->ListeValeurs.Add("Lyon");
            // "NiL" among the values stands for an empty cell: with it "" passes, with "Lyon"
            // alone "" is refused.
            if (quoi == "villeNiL") ville->ListeValeurs.Add("NiL");
        } else if (quoi == "absent") {
            absent->ListeValeurs.Add("x");
        }
        // "absent" and "aucun" fall into the last branch, Ville's column. No active filter reads
        // that column then, so the text of the cell plays no part in their result.
        const int col = quoi.startsWith("date") ? 1 : quoi == "prix" ? 2 : 3;
        QStringList ligne = {"0000001", "", "", ""};
        ligne[col] = QString::fromUtf8(c.cellule);
        EXPECT_EQ(LignesTableur::PasseFiltres(*t, ligne), c.admise) << c.filtre << " " << c.cellule;
        // The row's text, its cells read in place, says the same; so do the filters taken
        // once for the rows of a load, the filtered cell last or cut short.
        const LignesTableur::FiltresActifs actifs(*t);
        const QString texte = ligne.join('\t');
        EXPECT_EQ(LignesTableur::PasseFiltres(*t, QStringView(texte)), c.admise) << c.filtre << " " << c.cellule;
        EXPECT_EQ(actifs.Passe(QStringView(texte)), c.admise) << c.filtre << " " << c.cellule;
        // The row ends with the filtered cell: for "prix" and 15,5 the text is the key, an empty
        // date and 15,5. No tab follows that cell, so its end has to be taken from the end of the
        // text.
        EXPECT_EQ(actifs.Passe(QStringView(ligne.mid(0, col + 1).join('\t'))), c.admise) << c.filtre << " " << c.cellule;
        // A row too short for the filtered cell is refused by an active filter only.
        EXPECT_EQ(LignesTableur::PasseFiltres(*t, {"0000001"}), quoi == "aucun") << c.filtre;
        EXPECT_EQ(actifs.Passe(QStringView(u"0000001")), quoi == "aucun") << c.filtre;
        // Here the row stops just before the filtered cell. A missing cell is not an empty one:
        // "villeNiL" accepts "" above but still refuses this row.
        EXPECT_EQ(actifs.Passe(QStringView(ligne.mid(0, col).join('\t'))), quoi == "aucun") << c.filtre;
    }
}

// Works on a private copy of the demo folder. The application path, the user and the list of
// tables are globals, so SetUp saves the first two, and TearDown puts them back and empties the
// list; otherwise a later test in the same run would inherit them.
class FiltresDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.CopieDossier(DossierDemo));
        ancien_dossier = G_frmMain().G_AppPath;
        ancien_utilisateur = MultiUser::G_Utilisateur;
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        Demarre();
        // Emptied last, so the messages a test reads come from its own actions and not from the
        // start.
        Repondeur().Vide();
    }
    void TearDown() override {
        G_frmMain().G_ListeTables.Clear();
        G_frmMain().G_AppPath = ancien_dossier;
        MultiUser::G_Utilisateur = ancien_utilisateur;
    }
    // A start of the program: the parameter file read into new table descriptors.
    void Demarre() {
        // Dropping the descriptors loses the filter choices held in memory, while the files in the
        // copied folder stay. Called in the middle of a test, this shows what really comes back
        // from disk.
        G_frmMain().G_ListeTables.Clear();
        appli = std::make_unique<ClassApplication>();
        bd.ChargeSchemaBD(*appli, G_frmMain().G_ListeTables, "BD2.bd2", bd.ChargeIntroBD2());
    }
    // The result is the number of rows shown: 7 for all the invoices, 4 when only the paid ones
    // pass.
    long Affiche(const QString& nom) {
        QString mode = "SELECT", dossier_pere;
        return ControlBDLiaison(bd).AfficheTableType(nom, "", &grille, mode, "", "", "", -1, false, dossier_pere, false, false, false);
    }
    // The table must be in the list, since the entry is dereferenced directly. The reference
    // belongs to the current start: after Demarre() it has to be asked for again.
    ClassTable& Table(const QString& nom) { return *G_frmMain().G_ListeTables.Item(nom); }
    // The grid on screen, where its tool bar is clicked.
    void Montre() {
        grille.resize(1200, 600);
        grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    }
    // The tab i of the filter window, clicked on its title.
    static void Onglet(frmFiltre& d, int i) { Ecran::CliqueOnglet(*d.Onglets, d.Onglets->GetCLE(i)); }
    // The entry `libelle` of the tool bar's "Filtrer" list.
    void Filtrer(const QString& libelle) { Ecran::CliqueSsBouton(*grille.MenuXP, "Filtrer", libelle); }
    // Rows count from 1, and column 2 comes right after the internal key; for invoices it holds
    // the document number. The order is the one on screen, so a comparison checks the order as
    // well as the rows kept.
    QStringList Numeros() {
        QStringList l;
        for (long i = 1; i <= grille.GetNbLignes(); ++i) l << grille.GetValUneCellule(i, 2);
        return l;
    }
    // Flattens each entry to key|tag|label, and gives an empty list when no button has the key
    // "Filtrer". A tag can hold '|' itself, as column widths do, so a split at '|' is only
    // reliable for the key.
    QStringList SousMenu() const {
        QStringList l;
        for (int i = 0; i < grille.MenuXP->nb_boutons(); ++i)
            if (grille.MenuXP->Bouton(i).Cle == "Filtrer")
                for (const auto& s : grille.MenuXP->Bouton(i).ss_boutons) l << s.Cle + "|" + s.tag_bouton + "|" + s.Libelle;
        return l;
    }
    // The text is stored in the ANSI encoding that the test also expects of the files the program
    // writes; left in UTF-8, the accents of "Mes payées" would not match in the menu.
    void Fichier(const QString& relatif, const char* utf8) const {
        dossier.Ecrit(relatif, Codec::VersAnsi(QString::fromUtf8(utf8)));
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the grid,
    // the database control and the application.
    DossierTemporaire dossier;
    std::unique_ptr<ClassApplication> appli;
    ControlBD bd;
    ControlTableur grille;
    QString ancien_dossier;
    QString ancien_utilisateur;
};

TEST_F(FiltresDemo, TableDisplayPreparesTheFiltersOnce) {
    EXPECT_EQ(Affiche("Factures"), 7);
    ClassTable& f = Table("Factures");
    EXPECT_TRUE(f.FiltreDejaInitialise);
    ASSERT_EQ(f.ListeDesFiltres.Count(), 4);
    const auto& periode = f.ListeDesFiltres.at(0);
    EXPECT_EQ(periode->NomAttribut, "Date");
    EXPECT_TRUE(periode->IsFiltreDate);
    const auto& payee = f.ListeDesFiltres.at(1);
    EXPECT_EQ(payee->ListeChoix.Count(), 2);
    // Position 1 is the unpaid choice; the dialog tests tick the line with this same number.
    EXPECT_EQ(payee->ListeCommentChoix.at(1), "Non payée");
    EXPECT_TRUE(f.ListeDesFiltres.at(2)->IsFiltreNumerique);
    // The clients' names, which a client's embedded invoice list filters on: read from the
    // clients' table when the filter window opens, not when the invoices are shown.
    const auto& client = f.ListeDesFiltres.at(3);
    EXPECT_EQ(client->NomAttribut, "NomPrenom");
    EXPECT_TRUE(client->ChoixALire);
    EXPECT_EQ(client->ListeChoix.Count(), 0);
    QStringList clients;
    // The reaction is registered before the click, since the click opens a modal window and comes
    // back once it is closed. It copies the choices while the window is open and then cancels,
    // which lets the test go on.
    QuandModale<frmFiltre>(&grille, [&](frmFiltre& d) {
        for (qsizetype i = 0; i < client->ListeChoix.Count(); ++i) clients << client->ListeChoix.at(i);
        Ecran::Clique(d.Annuler);
    });
    Montre();
    Ecran::CliqueBarre(*grille.MenuXP, "Filtrer");
    EXPECT_TRUE(clients.contains("Boulangerie Lemaire")) << clients.join('|').toStdString();
    EXPECT_FALSE(client->ChoixALire);
    EXPECT_FALSE(grille.IsFiltreActif());

    Affiche("Clients");
    const auto& ville = Table("Clients").ListeDesFiltres.at(0);
    EXPECT_TRUE(ville->TrierValeurs);
    // For a town the value stored and the text shown are the same, so the two lists must match,
    // unlike Payee, where NON is shown as "Non payée".
    EXPECT_TRUE(ville->ListeChoix.MemeListe(ville->ListeCommentChoix));
    EXPECT_GE(ville->ListeChoix.Count(), 2);
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // Choices made later survive the next display of the table.
    payee->ListeValeurs.Add("OUI");
    // No restart came in between, so payee still refers to the filter in use. The value OUI keeps
    // four invoices of the seven.
    EXPECT_EQ(Affiche("Factures"), 4);
    EXPECT_EQ(Numeros().join(" ").toStdString(), "F25-001 F24-001 F24-002 F26-002");
    EXPECT_TRUE(grille.IsFiltreActif());
}

TEST_F(FiltresDemo, QuickFilterHidesRowsThatTheSaveStillWrites) {
    Affiche("Factures");
    grille.FiltreRapide("Payee=NON");
    EXPECT_TRUE(G_frmMain().G_FiltreGeneralModifie);
    EXPECT_EQ(Numeros().join(" ").toStdString(), "F25-002 F24-003 F26-001");
    // The text still has all seven rows, hence six separators: three rows shown and four held
    // back. Rows dropped here would be lost when the table is saved.
    EXPECT_EQ(grille.GetTabValeurs(false).count("\r\n"), 6);
    EXPECT_TRUE(grille.IsFiltreActif());
    // "NiL" keeps the invoices whose Payee cell is empty. Four hold OUI and three NON, so none is
    // left.
    grille.FiltreRapide("Payee=NiL");
    EXPECT_EQ(grille.GetNbLignes(), 0);
    grille.FiltreRapide("");
    // The rows held back come after those shown.
    EXPECT_EQ(Numeros().join(" ").toStdString(), "F25-002 F24-003 F26-001 F25-001 F24-001 F24-002 F26-002");
    EXPECT_FALSE(grille.IsFiltreActif());

    // A saved filter: all off, its definition, a period of one month.
    grille.DesactiveFiltres();
    // Starts as true, so that the check below proves the call wrote it: the definition names no
    // columns.
    bool colonnes = true;
    // 1;25;1 reads as first month, year and number of months: January 2025 alone.
    EXPECT_TRUE(grille.AppliqueFiltrePredefini("FILTRE_DATE:Date:1;25;1\t", colonnes));
    EXPECT_FALSE(colonnes);
    grille.FiltreRapide("Payee=OUI;NON");
    // All seven rows, F25-002 of February among them: the January period no longer holds once the
    // quick filter is applied.
    EXPECT_EQ(grille.GetNbLignes(), 7);
}

// A quick filter and its removal read every row back as stored, whatever its fields (INFOS
// pairs, lists, documents): the same rows, none changed, the shown ones first.
TEST_F(FiltresDemo, AQuickFilterAndItsRemovalGiveBackEveryRowAsStored) {
    // Removing a filter leaves the rows in another order, so the texts are compared as sorted
    // lines: the same rows in any order, with duplicates still counted.
    const auto trie = [](QString texte) {
        QStringList lignes = texte.split("\r\n");
        lignes.sort();
        return lignes;
    };
    for (const auto& [table, filtre] : {std::pair{"Clients", "Ville=Lyon"}, std::pair{"Factures", "Payee=NON"}}) {
        SCOPED_TRACE(table);
        Affiche(table);
        const QStringList avant = trie(grille.GetTabValeurs(false));
        ASSERT_GT(avant.size(), 2);
        grille.FiltreRapide(filtre);
        // The filter has to keep some rows and hide others; if it kept all or none, the comparison
        // after it would say nothing about hidden rows.
        ASSERT_GT(grille.GetNbLignes(), 0);
        ASSERT_LT(grille.GetNbLignes(), avant.size());
        EXPECT_EQ(trie(grille.GetTabValeurs(false)), avant);
        grille.FiltreRapide("");
        EXPECT_EQ(grille.GetNbLignes(), avant.size());
        EXPECT_EQ(trie(grille.GetTabValeurs(false)), avant);
        EXPECT_EQ(trie(grille.GetTabValeurs(true)), avant);
    }
}

TEST_F(FiltresDemo, DefaultFilterOfTheUserComesBackAfterARestart) {
    Affiche("Factures");
    // The name is made of the user and the table. SetUp made DEFAUT the current user, so this
    // entry, February 2025 for one month, is the one to be read back.
    ASSERT_TRUE(Divers::EcritParametre("filtre_DEFAUT_Factures", "FILTRE_DATE:Date:2;25;1\t"));
    // Another user keeps his own.
    ASSERT_TRUE(Divers::EcritParametre("filtre_AUTRE_Factures", "FILTRE_VALS:Payee:OUI\t"));
    Demarre();
    // Set after the restart, which made new descriptors, and before the first display, which
    // prepares the filters. F25-002 is unpaid, so had this default applied as well, no row would
    // be left.
    Table("Factures").FiltreParDefaut = "Payee=OUI";
    EXPECT_EQ(Affiche("Factures"), 1);
    EXPECT_EQ(Numeros(), QStringList({"F25-002"}));
    // The default named a filter: the table's own default filter did not apply.
    EXPECT_TRUE(Table("Factures").ListeDesFiltres.at(1)->ListeValeurs.isEmpty());
    EXPECT_FALSE(grille.G_InitColonnesDansFiltreDefaut);

    // A default holding only columns sets them, and the table's default filter applies too.
    ASSERT_TRUE(Divers::EcritParametre("filtre_DEFAUT_Factures", "\tCOLONNES_AFFICHEES:NoDocument:1200|NomPrenom:0"));
    Demarre();
    Table("Factures").FiltreParDefaut = "Payee=OUI";
    // Both texts act on the same Payee filter and add up: OUI from the default, then NON from the
    // initial filter, so all seven rows pass. The order of the values checked below shows which
    // one is applied first.
    Table("Factures").FiltreInitial = "Payee=NON";
    EXPECT_EQ(Affiche("Factures"), 7);
    EXPECT_EQ(Table("Factures").ListeAttribut.Item("NoDocument")->LargeurColonne, 1200);
    EXPECT_EQ(Table("Factures").ListeAttribut.Item("NomPrenom")->LargeurColonne, 0);
    EXPECT_TRUE(grille.G_InitColonnesDansFiltreDefaut);
    QStringList valeurs;
    for (const QString& v : *Table("Factures").ListeDesFiltres.at(1)->ListeValeurs) valeurs << v;
    EXPECT_EQ(valeurs, QStringList({"OUI", "NON"}));
}

TEST_F(FiltresDemo, FilterDialogReloadsTheRowsOnlyWhenConfirmed) {
    Affiche("Factures");
    Montre();
    // Unpaid invoices: the "État" category, the "Payée" tab, the "Non payée" line.
    const auto non_payees = [](frmFiltre& d) {
        // The category comes first, because the tab numbers count within the category shown.
        Ecran::Clique(d.CategFiltre[1]);
        Onglet(d, 1);
        d.ListValeurs->item(1)->setCheckState(Qt::Checked);
    };
    QuandModale<frmFiltre>(&grille, [&](frmFiltre& d) {
        non_payees(d);
        Ecran::Clique(d.Annuler);
    });
    Ecran::CliqueBarre(*grille.MenuXP, "Filtrer");
    EXPECT_FALSE(G_frmMain().G_FiltreGeneralModifie);
    EXPECT_EQ(grille.GetNbLignes(), 7);
    EXPECT_FALSE(grille.IsFiltreActif());

    QuandModale<frmFiltre>(&grille, [&](frmFiltre& d) {
        non_payees(d);
        Ecran::Clique(d.Valider);
    });
    Ecran::CliqueBarre(*grille.MenuXP, "Filtrer");
    EXPECT_EQ(Numeros().join(" ").toStdString(), "F25-002 F24-003 F26-001");
    EXPECT_TRUE(grille.IsFiltreActif());
}

TEST_F(FiltresDemo, BadDescriptionStopsThePreparationWithItsMessage) {
    auto mauvais = std::make_shared<ClassUnFiltre>();
    mauvais->DescFiltre = "FILTRE:Payee";
    // Position 0 puts the bad filter ahead of the table's own, so the preparation fails before it
    // reaches them: the next one, now at position 1, still has no field name.
    Table("Factures").ListeDesFiltres.Add(mauvais, QString(), 0);
    // This filter would keep four rows; seven rows shown means that it was not applied after the
    // failure.
    Table("Factures").FiltreInitial = "Payee=OUI";
    EXPECT_EQ(Affiche("Factures"), 7);
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Erreur format Filtre !!"}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_FALSE(Table("Factures").FiltreDejaInitialise);
    EXPECT_TRUE(Table("Factures").ListeDesFiltres.at(1)->NomAttribut.isEmpty());
}

// The visible flags are changed before a display, which decides whether the button exists at all.
// Once it does, changes to the files or to the descriptor only need InitFiltresPredefinis().
TEST_F(FiltresDemo, FilterMenuListsAllOffPredefinedAndSavedFilters) {
    // No visible filter, no "Filtrer" button: nothing is added and no folder is made.
    for (const auto& f : Table("Factures").ListeDesFiltres) f->FiltreVisible = false;
    Affiche("Factures");
    EXPECT_TRUE(SousMenu().isEmpty());
    EXPECT_FALSE(QDir(dossier.Local() + "/FiltresUser").exists());

    for (const auto& f : Table("Factures").ListeDesFiltres) f->FiltreVisible = true;
    Affiche("Factures");
    EXPECT_TRUE(QDir(dossier.Local() + "/FiltresUser").exists());
    EXPECT_EQ(SousMenu(), QStringList({"FILTRE_0||Désactiver tous les filtres", "SEP_0||-",
                                       "FILTRE_1|Payee=NON|Factures non payées"}));

    // The widths in braces leave the label and come back at the end of the tag as
    // COLONNES_AFFICHEES. The second line has no tab and gives no entry.
    Fichier("FiltresUser/Factures_public.dat",
            "Janvier{NoDocument:1500|NomPrenom:900}\tFILTRE_DATE:Date:1;25;1\t\r\nsans tabulation\r\n");
    Fichier("FiltresUser/Factures_DEFAUT.dat", "Mes payées\tFILTRE_VALS:Payee:OUI\t\r\nTout\t\r\n");
    Fichier("FiltresUser/Factures_AUTRE.dat", "Pas à moi\t\r\n");
    grille.InitFiltresPredefinis();
    // One counter runs through the groups: 0 all off, 1 predefined, 2 shared, 3 and 4 private.
    // Each separator takes the number of the entry before it. The list is rebuilt, not added to,
    // and the file of the user AUTRE gives nothing.
    EXPECT_EQ(SousMenu(),
              QStringList({"FILTRE_0||Désactiver tous les filtres", "SEP_0||-", "FILTRE_1|Payee=NON|Factures non payées",
                           "SEP_1||-",
                           "FILTRE_USER_2|FILTRE_DATE:Date:1;25;1\t\tCOLONNES_AFFICHEES:NoDocument:1500|NomPrenom:900|Janvier",
                           "SEP_2||-", "FILTRE_USER_3|FILTRE_VALS:Payee:OUI\t|Mes payées", "FILTRE_USER_4||Tout"}));

    // Neither the all-off entry nor predefined filters: no separators, numbers from 0.
    Table("Factures").DesactiverTousLesFiltres = false;
    Table("Factures").FiltresPredefinis.Clear();
    grille.InitFiltresPredefinis();
    QStringList cles;
    for (const QString& e : SousMenu()) cles << e.section('|', 0, 0);
    EXPECT_EQ(cles, QStringList({"FILTRE_USER_0", "FILTRE_USER_1", "FILTRE_USER_2"}));
}


TEST_F(FiltresDemo, DialogFiltersSurviveARestartAsDefaultAndAsASavedFilter) {
    // Each criterion removes one row that the two others keep: F25-001 is paid, F25-003 at 500,00
    // is under 1000, F25-004 is in March. A criterion lost on the way would therefore show in the
    // result.
    Fichier("Donnees/Factures.txt",
            "EnTeTe:ClE_InTeRnE\tNoDocument\tDate\tNomPrenom\tDevis\tTotalHT\tTotalTTC\tPayee\tListePaiements"
            "\tNoClient\tRemise\tTVA196\tTVA20\tTVA55\tEcheance\tArticles\r\n"
            "0000024\tF25-001\t15/01/25\tA\tD1\t1148,00\t1377,60\tOUI\t\t\t\t\t\t\t\t\r\n"
            "0000025\tF25-002\t05/02/25\tB\tD2\t2724,00\t3268,80\tNON\t\t\t\t\t\t\t\t\r\n"
            "0000026\tF25-003\t20/02/25\tC\tD3\t500,00\t600,00\tNON\t\t\t\t\t\t\t\t\r\n"
            "0000027\tF25-004\t10/03/25\tD\tD4\t1500,00\t1800,00\tNON\t\t\t\t\t\t\t\t\r\n"
            "0000028\tF25-005\t28/01/25\tE\tD5\t1200,00\t1440,00\tNON\t\t\t\t\t\t\t\t\r\n");
    ASSERT_EQ(Affiche("Factures"), 5);
    Montre();
    // Each window the dialog opens is answered once it shows.
    QuandModale<frmFiltre>(&grille, [&](frmFiltre& fenetre) {
        auto* d = &fenetre;
        // January and February 2025, unpaid, from 1000 to 3000 excluding tax.
        Onglet(*d, 1);
        ASSERT_TRUE(Ecran::ChoisitDansListe(*d->ControlPeriode->mois, "01"));
        ASSERT_TRUE(Ecran::ChoisitDansListe(*d->ControlPeriode->annee, "25"));
        ASSERT_TRUE(Ecran::ChoisitDansListe(*d->ControlPeriode->Amplitude, "2"));
        // Until this click tab 1 was the period; after it tab 1 is "Payée".
        Ecran::Clique(d->CategFiltre[1]);
        Onglet(*d, 1);
        d->ListValeurs->item(1)->setCheckState(Qt::Checked);
        Onglet(*d, 2);
        d->ControlFiltreNumerique->ValMin->setText("1000");
        d->ControlFiltreNumerique->ValMax->setText("3000");
        // Registered before the button is clicked, because that click opens a second modal window
        // on top of this one. The name prompt below is prepared in the same way.
        QuandModale<frmFiltreDefaut>(&grille, [](frmFiltreDefaut& defaut) { Ecran::Clique(defaut.Valider); });
        Ecran::Clique(d->EnregistrerDefaut);
        QuandSaisie(&grille, "Nouveau filtre utilisateur", "Mes factures");
        Ecran::Clique(d->EnregistrerSous);
        Ecran::Clique(d->Valider);
    });
    Ecran::CliqueBarre(*grille.MenuXP, "Filtrer");
    // One part per active filter, each ended by a tab, in the order period, paid state, amount.
    // 1;25;2 is January 2025 for two months.
    const QString definition = "FILTRE_DATE:Date:1;25;2\tFILTRE_VALS:Payee:NON\tFILTRE_NUMERIQUE:TotalHT:1000;3000\t";
    EXPECT_EQ(Numeros(), QStringList({"F25-002", "F25-005"}));
    EXPECT_EQ(Divers::LitParametre("filtre_DEFAUT_Factures"), definition);
    QFile prive(dossier.Local() + "/FiltresUser/Factures_DEFAUT.dat");
    ASSERT_TRUE(prive.open(QIODevice::ReadOnly));
    EXPECT_EQ(Codec::DepuisAnsi(prive.readAll()), "Mes factures\t" + definition + "\r\n");

    // Next start: the default applies at the first display...
    Demarre();
    EXPECT_EQ(Affiche("Factures"), 2);
    EXPECT_EQ(Numeros(), QStringList({"F25-002", "F25-005"}));
    // ...and the saved filter, picked in the menu after all filters were switched off.
    Montre();
    Filtrer(QString::fromUtf8("Désactiver tous les filtres"));
    EXPECT_EQ(grille.GetNbLignes(), 5);
    const QStringList menu = SousMenu();
    // The click after this needs the entry, so the test stops here if it is absent and prints the
    // whole menu.
    ASSERT_FALSE(menu.filter("|Mes factures").isEmpty()) << menu.join("\n").toStdString();
    Filtrer("Mes factures");
    EXPECT_EQ(Numeros(), QStringList({"F25-002", "F25-005"}));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}

} // namespace
