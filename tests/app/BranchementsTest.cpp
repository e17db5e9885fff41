// The program's wiring, checked on the running main window: every area that is built is
// connected, and a cell whose window belongs to an area not built yet opens nothing and
// changes nothing.
#include "app/Branchements.h"
#include "app/FenetresPrincipales.h"
#include "app/MajMateriaux.h"
#include "app/frmMain.h"
#include "backup/frmExportTable.h"
#include "exchange/frmImportGene.h"
#include "grid/FonctionsTableur.h"
#include "grid/ImportsTableur.h"
#include "business/frmAlloueCpteCompta.h"
#include "recordform/ControlInfo.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "grid/ControlTableur.h"
#include "grid/HoteTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/liaison/frmEditTableFils.h"
#include "controls/ControlOnglet.h"
#include "recordform/frmEditOnglets.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <QMetaMethod>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Checks that hooks, hosts and signals lead from one area of the program to another, by launching
// it and using them. Some tests only ask whether a service or hook is set; others follow it
// through, opening child tables, the account dialog or the exchange windows and comparing files,
// cells or returned values. Window handlers are registered before the action that opens the window
// and fill locals that are checked after the run. The sub-table tests also depend on when a file
// is read, since they look at the disk while the child window is still open.
class Branchements : public EssaiAppli::DossierAppli {};

TEST_F(Branchements, EveryBuiltAreaIsConnectedAndTheRestWaits) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QList<::Branchements::Branchement> liste;
    bool fils = false, onglets_et_messages = false;
    QString lignes, par_gabarits, html;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // The leading :: is needed: inside the fixture, Branchements alone names the
                  // test class, not the program's namespace.
                  liste = ::Branchements::Liste();
                  fils = HoteTableur::Courant().Disponible(HoteTableur::Service::TableFils);
                  onglets_et_messages = HoteTableur::Courant().Disponible(HoteTableur::Service::Onglets) &&
                                        HoteTableur::Courant().Disponible(HoteTableur::Service::NouveauMessage);
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  lignes = f.ControlTableur1->GetTabValeurs(false);
                  // The same table is read once from the grid and once through the templates'
                  // host; the two texts must be equal, which shows that the host reaches this
                  // grid.
                  par_gabarits = Divers::HoteGabarits::Courant().GetTabValeurs(f.ControlTableur1, false);
                  Collection<QString> vignettes;
                  html = Divers::HoteGabarits::Courant().TableVersHtml("Clients", lignes, 0, vignettes, nullptr);
              }),
              0);
    // The program's own hosts are the ones the grids and the template filling reach.
    EXPECT_TRUE(fils);
    EXPECT_TRUE(onglets_et_messages);
    EXPECT_FALSE(lignes.isEmpty());
    EXPECT_EQ(par_gabarits, lignes);
    // The templates' table rendering is the web area's.
    EXPECT_TRUE(html.contains("<table ") && html.endsWith("</table>\r\n")) << html.toStdString();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(liste.isEmpty());
    QStringList en_attente;
    for (const auto& b : liste) {
        const QString nom = b.hote + "::" + b.service;
        // An area counts as built when its provider's source file exists in the source tree, so
        // adding that file is enough to make an unconnected service fail here.
        const bool construit = QFile::exists(QStringLiteral(QV_SOURCE_DIR "/") + b.fournisseur);
        // Three outcomes: a connected service must have its file, an unconnected one whose file
        // exists fails, and an unconnected one without a file is only listed.
        if (b.branche)
            EXPECT_TRUE(construit) << nom.toStdString() << " is connected to " << b.fournisseur.toStdString()
                                   << ", which does not exist";
        else if (construit)
            ADD_FAILURE() << nom.toStdString() << " is not connected although " << b.fournisseur.toStdString()
                          << " is built: connect it in app/Branchements.cpp";
        else
            en_attente << nom + " (" + b.fournisseur + ")";
    }
    // Printed for information; services still waiting do not fail the test.
    std::cout << "Waiting for their areas:\n  " << en_attente.join("\n  ").toStdString() << std::endl;
}

// A record form's plan zone hands every drawing event to the form.
TEST_F(Branchements, APlanZonesDrawingEventsReachTheRecordForm) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList non_branches;
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) {
                  ControlInfo fiche;
                  // The zone is made by the hook the running program has installed, so the
                  // connections examined are the ones a real form gets.
                  QWidget* zone = ControlInfo::Crochets().CreeZoneCarto(&fiche);
                  // The signatures are in Qt's normalised form, without spaces, because
                  // indexOfSignal compares them as text and gives -1 for one it does not find.
                  for (const char* signal : {"ChangePlan()", "ChangeEchelle()", "NewDessin()",
                                             "MajDessin(ClassUnDessin*,QString)", "SupprDessin(ClassUnDessin*)",
                                             "SaisieDessinChangee()"}) {
                      const int i = zone->metaObject()->indexOfSignal(signal);
                      // A signal with a receiver has a connection to take away.
                      if (i < 0 || !QObject::disconnect(zone, zone->metaObject()->method(i), nullptr, QMetaMethod()))
                          non_branches << signal;
                  }
              }),
              0);
    EXPECT_TRUE(non_branches.isEmpty()) << non_branches.join(", ").toStdString();
}

} // namespace

namespace {

// Three nested tables: an article's Lignes cell leads to child rows, whose Options cell leads to a
// further table. The SAVE_DES_QUE_MODIF line stands under Options, the field the next test edits
// before it looks at the file.
const QString SchemaSousTable = QString::fromUtf8(
    "TITRE_APPLI\tSous-tables\r\n"
    "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
    "TABLE\tArticles\tDonnees\\Articles\tArticles\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
    "ATTRIBUT\tLignes\tLignes\tTABLE:Lignes\t10\r\n"
    "\r\n"
    "TABLE\tLignes\tDonnees\\Lignes\tLignes\tFILS\r\n"
    "ATTRIBUT\tDésignation\tDesignation\tCHAINE\t20\r\n"
    "ATTRIBUT\tOptions\tOptions\tTABLO:Options\t20\r\n"
    "SAVE_DES_QUE_MODIF\tOUI\r\n"
    "\r\n"
    "TABLE\tOptions\tDonnees\\Options\tOptions\tFILS\r\n"
    "ATTRIBUT\tLibellé\tLibelle\tCHAINE\t20\r\n");

using EssaiAppli::QuandFenetre;

// Clicks a cell by field name. On a sub-table field the click opens the child window, so its
// handler has to be registered beforehand.
void ClicCellule(ControlTableur& grille, int ligne, const QString& champ) {
    Ecran::CliqueCellule(*grille.FlexGrid, ligne, grille.G_Table->ListeAttribut.Item(champ)->indice);
}

} // namespace

TEST_F(Branchements, ASubTableEditedUnderAParentRecordIsSavedAtOnce) {
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    Parametres(SchemaSousTable);
    // The digits after "|" complete the child file's name: "|0000123" goes with Lignes0000123,
    // written just below.
    appli.Ecrit("Donnees/Articles", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tLignes\r\n0000001\tStylo\t|0000123\r\n"));
    appli.Ecrit("Donnees/Lignes0000123",
                Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tDesignation\tOptions\r\n0000201\tRecharge\t\r\n"));
    QString pendant;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Articles"));
                  // Read from the inside out: the click on Lignes at the end of the scenario runs
                  // this handler, whose click on Options runs the inner one; the file is read once
                  // the inner window has been validated.
                  QuandFenetre("Lignes", [&](frmEditTableFils& lignes) {
                      QuandFenetre("Options", [](frmEditTableFils& options) {
                          // A new option added by the window's "Nouveau" and typed in.
                          ControlTableur& t = *options.Tableur;
                          ASSERT_TRUE(EssaiAppli::CliqueBouton(t, "Nouveau"));
                          ASSERT_TRUE(EssaiAppli::TapeCellule(t, t.FlexGrid->Rows() - 1,
                                                              t.G_Table->ListeAttribut.Item("Libelle")->indice, "Doré"));
                          Ecran::Clique(options.Valider);
                      });
                      ClicCellule(*lignes.Tableur, 1, "Options");
                      // The sub-table came back into its cell: the child rows are on disk
                      // before the child-table window is left.
                      pendant = Lit("Donnees\\Lignes0000123");
                      // The answer is set before Quitter, so a question asked on leaving is
                      // answered with no. The text to check has already been read by then.
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      Ecran::Clique(lignes.Quitter);
                  });
                  ClicCellule(*f.ControlTableur1, 1, "Lignes");
              }),
              0);
    const QStringList lignes = pendant.split("\r\n");
    ASSERT_GE(lignes.size(), 2) << pendant.toStdString();
    // The row must keep its key and its first field; the option typed in may only show up after
    // them.
    EXPECT_TRUE(lignes.at(1).startsWith("0000201\tRecharge\t")) << pendant.toStdString();
    EXPECT_TRUE(lignes.at(1).contains(QString::fromUtf8("Doré"))) << pendant.toStdString();
}

// A lines cell without its file number ("", or a count and "|" alone, as an import leaves
// it) opens a child window of its own rows: the cell gets a new number first, the window
// shows none of the bare file an older version left, and a line typed there goes to the new
// file.
TEST_F(Branchements, AChildCellWithoutItsNumberGetsOneBeforeItsWindowOpens) {
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    Parametres(SchemaSousTable);
    appli.Ecrit("Donnees/Articles",
                Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tLignes\r\n0000001\tStylo\t\r\n0000002\tGomme\t2|\r\n"));
    // Kept as bytes, to be compared at the end with the file on disk.
    const QByteArray nu = Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tDesignation\tOptions\r\n0000201\tAncienne\t\r\n");
    appli.Ecrit("Donnees/Lignes", nu);
    // Starting at -1 tells a window that never opened from one that opened with no rows.
    int montrees[2] = {-1, -1};
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Articles", false, false, false));
                  ControlTableur& articles = *f.ControlTableur1;
                  // Row 1 has an empty cell and row 2 holds "2|", the two forms a cell without a
                  // number can take.
                  for (int r = 1; r <= 2; ++r) {
                      SCOPED_TRACE(r);
                      QuandFenetre("Lignes", [&](frmEditTableFils& lignes) {
                          ControlTableur& g = *lignes.Tableur;
                          // Counted before anything is added, so 0 means that the row of the bare
                          // file, "Ancienne", was not picked up.
                          montrees[r - 1] = g.GetNbLignes();
                          // A line is typed only under the first article. The second window is
                          // left untouched, and its cell must have received a number all the same.
                          if (r == 1) {
                              ASSERT_TRUE(EssaiAppli::CliqueBouton(g, "Nouveau"));
                              ClicCellule(g, 1, "Designation");
                              // The keys are sent straight to the editor, so it must be open on
                              // the cell before they are typed.
                              ASSERT_TRUE(g.ZoneChaine->isVisible());
                              QTest::keyClicks(g.ZoneChaine, QStringLiteral("Recharge"));
                              QTest::keyClick(g.ZoneChaine, Qt::Key_Return);
                              Ecran::Clique(lignes.Valider);
                          } else {
                              Ecran::Clique(lignes.Quitter);
                          }
                      });
                      ClicCellule(articles, r, "Lignes");
                  }
                  // Writes the articles, so that the numbers given to the two cells can be read
                  // back from the file.
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
              }),
              0);
    EXPECT_EQ(montrees[0], 0);
    EXPECT_EQ(montrees[1], 0);
    const QStringList rangees = Lit("Donnees\\Articles").split("\r\n");
    ASSERT_GE(rangees.size(), 3) << Lit("Donnees\\Articles").toStdString();
    // Takes the third field and then what follows its last "|". A cell saved as "2|0000124" would
    // give "0000124", seven characters, while "2|" left as it was would give none.
    const QString cellule1 = rangees.at(1).section('\t', 2), cellule2 = rangees.at(2).section('\t', 2);
    const QString no1 = cellule1.section('|', -1), no2 = cellule2.section('|', -1);
    EXPECT_EQ(no1.size(), 7) << cellule1.toStdString();
    // The count in front of the bar must survive when the number is added.
    EXPECT_TRUE(cellule2.startsWith("2|")) << cellule2.toStdString();
    EXPECT_EQ(no2.size(), 7) << cellule2.toStdString();
    // A number shared by both articles would make them share one child file.
    EXPECT_NE(no1, no2);
    EXPECT_TRUE(Lit("Donnees\\Lignes" + no1).contains("Recharge")) << Lit("Donnees\\Lignes" + no1).toStdString();
    QFile f(appli.Local() + "/Donnees/Lignes");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), nu);
}

TEST_F(Branchements, TheDemoSavesAQuoteLineAsSoonAsItsOptionsAreEdited) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QString cellule, pendant;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  // The cell is read before the record window opens; the number after its last "|"
                  // names the quote's file of lines.
                  cellule = devis.FlexGrid->TextMatrix(1, devis.G_Table->ListeAttribut.Item("Lignes")->indice);
                  // A quote's lines are its record window's second tab.
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& fenetre) {
                      Ecran::Clique(fenetre.Onglets, Qt::LeftButton, fenetre.Onglets->lblTitre(2).Pixels().center());
                      QuandFenetre("Options", [](frmEditTableFils& options) {
                          // A new option added by the window's "Nouveau" and typed in.
                          ControlTableur& t = *options.Tableur;
                          ASSERT_TRUE(EssaiAppli::CliqueBouton(t, "Nouveau"));
                          // The window's "Nouveau" puts the new row last, so its index is taken
                          // after the click.
                          const int r = t.FlexGrid->Rows() - 1;
                          ASSERT_TRUE(EssaiAppli::TapeCellule(t, r, t.G_Table->ListeAttribut.Item("Libelle")->indice,
                                                              "Pose comprise"));
                          ASSERT_TRUE(EssaiAppli::TapeCellule(t, r, t.G_Table->ListeAttribut.Item("PrixHT")->indice, "120"));
                          Ecran::Clique(options.Valider);
                      });
                      ClicCellule(*fenetre.ControlTableur, 1, "Options");
                      // Read while the record window is still open, and before the no given on
                      // leaving, so the text can only come from the save made when the options
                      // were validated.
                      pendant = Lit("Donnees\\LignesDevis" + cellule.section('|', -1));
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      Ecran::Clique(fenetre.Quitter);
                  });
                  EssaiAppli::DoubleClicLigne(devis, 1);
              }),
              0);
    // The cell shows its child rows' file number after its filler.
    ASSERT_EQ(cellule.section('|', -1), "0000014");
    // Section 1 is the first line after the header, the row whose options were edited.
    EXPECT_TRUE(pendant.section("\r\n", 1, 1).contains("Pose comprise")) << pendant.toStdString();
}

namespace {

// The record form's account button reaches the accounting area's dialog through its entry.
TEST_F(Branchements, TheRecordFormsAccountEntryOpensTheAllocationDialog) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QString titre, propose, tape, rendu;
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) {
                  // Checked before the call further down, which needs the hook to be set.
                  ASSERT_TRUE(ControlInfo::Crochets().AlloueCpteCompta);
                  // Emptied first, so that the account read at the end can only come from this
                  // dialog.
                  G_frmMain().G_CompteCompta_tmp.clear();
                  QuandModale<frmAlloueCpteCompta>(nullptr, [&](frmAlloueCpteCompta& d) {
                      titre = d.windowTitle();
                      propose = d.NoCompte->text();
                      QTest::keyClicks(d.NoCompte, "x- 1");
                      QTest::keyClick(d.NoCompte, Qt::Key_Backspace);
                      tape = d.NoCompte->text();
                      // insert changes the text without sending key events, so it does not go
                      // through whatever handles typed keys.
                      d.NoCompte->insert("-z");  // pasted: cleaned by "Valider"
                      Ecran::Clique(d.Valider);
                  });
                  ControlInfo::Crochets().AlloueCpteCompta(QString::fromUtf8("Bois du Jura"));
                  rendu = G_frmMain().G_CompteCompta_tmp;
              }),
              0);
    EXPECT_EQ(titre, "Compte comptable");
    // The proposal matches the first five letters of "Bois du Jura" in capitals, with the space
    // skipped.
    EXPECT_EQ(propose, "BOISD");
    // After BOISD, typing "x- 1" leaves only X and 1: the letter is raised to a capital, the dash
    // and the space are dropped, and the Backspace takes nothing away.
    EXPECT_EQ(tape, "BOISDX1");
    // Neither the dash nor the z of the inserted text is in the account handed back through
    // G_CompteCompta_tmp.
    EXPECT_EQ(rendu, "BOISDX1");
}

// Adds nothing to the base fixture; it groups the exchange tests in a suite of their own.
class BranchementsEchanges : public EssaiAppli::DossierAppli {};

// The windows the import and export functions open that belong to areas not built yet say
// so and change nothing.
TEST_F(BranchementsEchanges, TheExchangeWindowsOpenFromTheGrid) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList messages;
    QString avant, apres;
    bool import_gene = false, export_table = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  // The whole table as text, compared after both windows have been opened and
                  // dismissed.
                  avant = t.GetTabValeurs(false);
                  Repondeur().Vide();
                  // The table export is the backup area's: closed, it writes nothing.
                  QuandModale<frmExportTable>(&f, [&](frmExportTable& d) {
                      export_table = true;
                      d.hide();
                  });
                  t.Callback("EXPORT_TABLE");
                  // Read after the export alone; what the import may say later is not part of this
                  // check.
                  messages = Repondeur().Textes();
                  // The text import's dialog is the exchange area's: closed, it imports nothing.
                  QObject contexte;
                  QuandModale<frmImportGene>(&contexte, [&](frmImportGene& d) {
                      import_gene = true;
                      d.reject();
                  });
                  t.Callback("IMPORT_GENE");
                  apres = t.GetTabValeurs(false);
              }),
              0);
    // The export window has to open without any message being shown.
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_TRUE(export_table);
    EXPECT_TRUE(import_gene);
    EXPECT_EQ(apres, avant);
}

// The start-up price update, its settings dialog and the quote import are the exchange
// area's once the program runs.
TEST_F(BranchementsEchanges, TheMaterialsUpdateAndTheImportsAreConnected) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    bool wk = false, qz = false, param = false, devis = false, gene = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) {
                  // The hooks are converted to bool and not called, so no price update or import
                  // starts during the test.
                  wk = bool(Divers::MajMateriaux().MajMateriauxWK);
                  qz = bool(Divers::MajMateriaux().MajMateriauxQZ);
                  param = bool(G_FenetresPrincipales().ParamMetre);
                  // The quote import is found by name among the grid functions' callbacks, unlike
                  // the others, which are members of their own.
                  devis = G_FonctionsTableur().rappels.contains("ImportProDevis");
                  gene = bool(G_FenetresEchange().ImportGene);
              }),
              0);
    EXPECT_TRUE(wk && qz && param && devis && gene);
}

} // namespace

namespace {

// Asks the grids' host for its three stock services and the linked grids' host for its own.
TEST_F(Branchements, TheStockIsTheProgramsOwn) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QList<bool> services;
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) {
                  for (const auto s : {HoteTableur::Service::Stock, HoteTableur::Service::EditeurStock,
                                       HoteTableur::Service::InfoRefStock})
                      services << HoteTableur::Courant().Disponible(s);
                  services << HoteLiaison::Courant().Disponible(HoteLiaison::Service::Stock);
              }),
              0);
    // Comparing the whole list also fixes its length: if the scenario did not run, the list is
    // empty and the test fails.
    EXPECT_EQ(services, QList<bool>({true, true, true, true}));
}

} // namespace
