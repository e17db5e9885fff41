#include "tests/support/Modales.h"
#include "tests/grid/HoteTableurEssai.h"
#include "app/LogiquePrincipale.h"
#include "app/ModuleMain.h"
#include "app/frmMain.h"
#include "controls/navigateur/ControlWebBrowser.h"
#include "documents/ControlHTML.h"
#include "documents/frmHTML.h"
#include "platform/navigateur/Navigateur.h"
#include "business/ClassStock.h"
#include "core/modele/ClassDescStock.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlMenuXP.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "app/FenetresPrincipales.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassMenu.h"
#include "core/modele/ClassZoneClic.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "grid/FenetresTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/Processus.h"
#include "platform/Reglages.h"
#include "platform/Twips.h"
#include "grid/frmMotCle.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPage.h"
#include "charts/ControlGraphique.h"
#include "charts/frmGraphique.h"
#include "controls/frmChoixPeriode.h"
#include "controls/ControlBouton.h"
#include "tests/support/Xvfb.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace LogiquePrincipale;

namespace {

const QString CRLF = "\r\n";

const QString Schema = QString::fromUtf8(
    "TITRE_APPLI\tDevis et factures\r\n"
    "LOOK\t2016\r\n"
    "MENU_BAR_MAIN\tOUI\r\n"
    "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
    "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t30\r\n"
    "ATTRIBUT\tVille\tVille\tCHAINE\t25\r\n"
    "\r\n"
    "TABLE\tProduits\tDonnees\\Produits.txt\tProduits\r\n"
    "ATTRIBUT\tRéférence\tReference\tCHAINE\t10\r\n"
    "ATTRIBUT\tDésignation\tDesignation\tCHAINE\t40\r\n");

class FenetrePrincipale : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tALICE\ta\t0\r\n");
        Parametres(Schema);
        appli.Ecrit("Donnees/Clients.txt", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n"
                                                          "0000001\tDurand\tNantes\r\n"
                                                          "0000002\tMartin\tRennes\r\n"
                                                          "0000003\tPetit\tAngers\r\n"));
        appli.Ecrit("Donnees/Produits.txt",
                    Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tReference\tDesignation\r\n0000001\tP1\tPorte\r\n"));
    }
    // A left click on the table's row of the side menu, as the user does it.
    static bool CliqueMenu(frmMain& f, const QString& nom) {
        for (int r = 0; r < ControlMenuXP::NbRangees; ++r) {
            const PartieAffichage& p = f.MenuXP->LaTable(r);
            if (!p.Visible || p.Tag != nom) continue;
            return Ecran::CliqueMenuTables(*f.MenuXP, nom);
        }
        return false;
    }
    // Chooses the entry of that action in the main window's menu bar.
    static void Menu(frmMain& f, const QString& action) { Ecran::CliqueMenuBarre(*f.menuBar(), f.Action(action)); }
    // Clicks a data cell of the main grid (row from 1) and types over its text.
    static void TapeCellule(frmMain& f, int r, int c, const QString& texte) {
        GrilleFlex& g = *f.ControlTableur1->FlexGrid;
        Ecran::CliqueCellule(g, r, c);
        QLineEdit* zone = f.ControlTableur1->ZoneChaine;
        ASSERT_TRUE(zone->isVisible());
        zone->selectAll();
        QTest::keyClicks(zone, texte);
    }
};

} // namespace

TEST_F(FenetrePrincipale, TypicalRequestOpensTablesFromTheSideMenuThenCloses) {
    QString connexions, verrouClients, verrouApresProduits, compte, compteProduits, titre, clientsApres, marquee;
    QString cellule;
    long lignes = -1;
    int gauche = -1, largeur = -1;
    bool grilleVisible = false, clientsLibere = false, modifiee = false, maximisee = false;
    QStringList categories;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  titre = f.windowTitle();
                  maximisee = f.isMaximized();
                  connexions = Lit("quorvantalis.cnx");
                  for (int i = 0; i < f.MenuXP->nb_categories(); ++i) {
                      const UneCategorie& c = f.MenuXP->Categorie(i);
                      for (const UneTableMenu& t : c.tables) categories << c.Cle + "/" + t.Cle;
                  }
                  ASSERT_TRUE(CliqueMenu(f, "Clients"));
                  ASSERT_TRUE(G_frmMain().G_TableCourante);
                  EXPECT_EQ(G_frmMain().G_TableCourante->NomTable, "Clients");
                  marquee = f.MenuXP->table_marquee();
                  verrouClients = Lit("Donnees_Clients.txt.lck");
                  lignes = f.ControlTableur1->GetNbLignes();
                  compte = f.PanneauMessage->text();
                  grilleVisible = f.ControlTableur1->isVisible();
                  // Martin moves from Rennes to Brest.
                  TapeCellule(f, 2, 3, "Brest");
                  cellule = f.ControlTableur1->FlexGrid->TextMatrix(2, 3);
                  modifiee = f.ControlTableur1->G_DonneesModifies;
                  ASSERT_TRUE(CliqueMenu(f, "Produits"));
                  clientsApres = Lit("Donnees\\Clients.txt");
                  clientsLibere = !Existe("Donnees_Clients.txt.lck");
                  verrouApresProduits = Lit("Donnees_Produits.txt.lck");
                  compteProduits = f.PanneauMessage->text();
                  f.move(40, 30);
                  f.resize(900, 640);
                  gauche = f.geometry().x();
                  largeur = f.geometry().width();
              }),
              0);
    EXPECT_EQ(titre, "Devis et factures");
    EXPECT_TRUE(maximisee);
    EXPECT_EQ(connexions, "USER\tALICE\r\n");
    EXPECT_EQ(categories, (QStringList{"FICHIERS/Clients", "FICHIERS/Produits"}));
    EXPECT_EQ(marquee, "Clients");
    EXPECT_EQ(verrouClients, "ALICE\r\n");
    EXPECT_EQ(lignes, 3);
    EXPECT_EQ(compte, QString::fromUtf8("3 éléments"));
    EXPECT_TRUE(grilleVisible);
    EXPECT_EQ(cellule, "Brest");
    EXPECT_TRUE(modifiee);
    // Opening the next table saved the edit and released the first table's lock.
    EXPECT_TRUE(clientsApres.contains("0000002\tMartin\tBrest\r\n")) << clientsApres.toStdString();
    EXPECT_TRUE(clientsApres.contains("0000001\tDurand\tNantes\r\n"));
    EXPECT_TRUE(clientsLibere);
    EXPECT_EQ(verrouApresProduits, "ALICE\r\n");
    EXPECT_EQ(compteProduits, QString::fromUtf8("1 éléments"));
    // Closed: the user left the connections file, no lock is left, the placement is kept.
    EXPECT_EQ(Lit("quorvantalis.cnx"), "");
    EXPECT_FALSE(Existe("Donnees_Produits.txt.lck"));
    EXPECT_FALSE(Existe("Donnees_Clients.txt.lck"));
    EXPECT_EQ(Plateforme::Reglages::Lit("quorvantalis", "Settings", "MainWidth"), QString::number(largeur * 15));
    EXPECT_EQ(Plateforme::Reglages::Lit("quorvantalis", "Settings", "MainLeft"), QString::number(gauche * 15));
    EXPECT_EQ(Plateforme::Reglages::Lit("quorvantalis", "Settings", "mnuAffDossiersALICE"), "1");
}

// A table shown as a server's page, the server down: the program's own page says so in French,
// with the address, whatever the system's language; nothing of the engine's own page.
TEST_F(FenetrePrincipale, AServerPageThatCannotBeReachedSaysSoInFrench) {
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(ferme.serverPort());
    ferme.close();
    Parametres(Schema + "\r\nTABLE\tPage\tHTML:http://127.0.0.1:" + port + "/page.php\tPage\r\n");
    QString texte;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(CliqueMenu(f, "Page"));
                  ControlWebBrowser* vue = nullptr;
                  for (ControlWebBrowser* n : f.findChildren<ControlWebBrowser*>())
                      if (n->isVisible()) vue = n;
                  ASSERT_TRUE(vue);
                  QWebEnginePage& page = *vue->WebBrowser->Vue()->page();
                  // Read again until the program's page is there; a read still pending when the
                  // window closes answers "" into lu, not into texte.
                  // Each read waits for its answer before the next, so that the reads never
                  // crowd out the page's own load.
                  auto lu = std::make_shared<QString>();
                  EXPECT_TRUE(QTest::qWaitFor(
                      [&] {
                          auto repondu = std::make_shared<bool>(false);
                          page.toPlainText([lu, repondu](const QString& t) {
                              *lu = t;
                              *repondu = true;
                          });
                          (void)QTest::qWaitFor([&] { return *repondu; }, DelaiAttente);
                          return lu->contains(QString::fromUtf8("Page inaccessible"));
                      },
                      DelaiAttente));
                  texte = *lu;
              }),
              0);
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Page inaccessible"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains("La page http://127.0.0.1:" + port + "/page.php?")) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8(" n'a pas pu être affichée."))) << texte.toStdString();
    EXPECT_FALSE(texte.contains("This site")) << texte.toStdString();
    EXPECT_FALSE(texte.contains("Ce site est inaccessible")) << texte.toStdString();
}

// With no table shown, the status bar counts nothing and "Enregistrer", which would save
// nothing, is not offered; a table brings both back, its close cross takes them away again.
TEST_F(FenetrePrincipale, WithoutATableNothingIsCountedNorOfferedToSave) {
    struct Etat {
        QString compte;
        bool enregistrer = false;
    };
    QList<Etat> vus;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  const auto note = [&] {
                      const int s = Ecran::SlotBarre(*f.MenuBarXP, "Enregistrer");
                      vus.append({f.PanneauMessage->text(), s >= 0 && f.MenuBarXP->ZoneClick(s).Visible});
                  };
                  note();
                  ASSERT_TRUE(CliqueMenu(f, "Clients"));
                  note();
                  ControlMenuBar& barre = *f.ControlTableur1->MenuXP;
                  ASSERT_TRUE(barre.CroixFermer().Visible);
                  ASSERT_TRUE(Ecran::Clique(&barre, Qt::LeftButton, barre.CroixFermer().Pixels().center()));
                  note();
              }),
              0);
    ASSERT_EQ(vus.size(), 3);
    EXPECT_EQ(vus[0].compte, "");
    EXPECT_FALSE(vus[0].enregistrer);
    EXPECT_EQ(vus[1].compte, QString::fromUtf8("3 éléments"));
    EXPECT_TRUE(vus[1].enregistrer);
    EXPECT_EQ(vus[2].compte, "");
    EXPECT_FALSE(vus[2].enregistrer);
}

TEST_F(FenetrePrincipale, ReadOnlyConnectionNeverWritesTheHoldersTable) {
    // Bob holds the table for writing when Alice opens it.
    appli.Ecrit("Donnees_Clients.txt.lck", "BOB\r\n");
    const QString avant = Lit("Donnees\\Clients.txt");
    bool actif = true, modifiee = false;
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ASSERT_TRUE(G_frmMain().G_TableCourante);
                  modifiee = !G_frmMain().G_TableCourante->Modification_tmp;
                  for (int i = 0; i < f.MenuBarXP->nb_boutons(); ++i)
                      if (f.MenuBarXP->Bouton(i).Cle == "Enregistrer") actif = f.MenuBarXP->Bouton(i).actif;
                  // Changed rows in the grid: "Enregistrer" is not offered, and the next display
                  // writes nothing. A read-only grid takes no typing, so the change is marked in code.
                  f.ControlTableur1->G_DonneesModifies = true;
                  EssaiAppli::OuvreTable(f, "Produits");
              }),
              0);
    EXPECT_TRUE(modifiee);
    EXPECT_FALSE(actif);
    EXPECT_EQ(Lit("Donnees\\Clients.txt"), avant);
    EXPECT_EQ(Lit("Donnees_Clients.txt.lck"), "BOB\r\n");
}

TEST_F(FenetrePrincipale, SameTableAgainSavesWithoutReloading) {
    QString apres;
    bool second = true;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  ASSERT_TRUE(EssaiAppli::TapeCellule(t, 2, t.G_Table->ListeAttribut.Item("Ville")->indice, "Lorient"));
                  // The same row of the side menu clicked again.
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Clients"));
                  // A grid read again would have left the cell the user was on.
                  second = t.FlexGrid->Row() != 2 || t.ZoneChaine->isHidden();
                  apres = Lit("Donnees\\Clients.txt");
              }),
              0);
    EXPECT_FALSE(second);
    // The save rewrote the file from the grid: the typed city with the other records.
    EXPECT_TRUE(apres.contains("0000002\tMartin\tLorient")) << apres.toStdString();
    EXPECT_TRUE(apres.contains("0000001\tDurand\tNantes"));
}

// Tables of a menu-bar category open in a window of their own, one-record tables in
// their record dialog; each holds the table's lock while it is open.
TEST_F(FenetrePrincipale, MenuBarTablesAndOneRecordTablesOpenInTheirOwnWindow) {
    Parametres(Schema + "\r\nCATEGORIE\tRéglages\tREGLAGES\tMENU\tOUI\r\n"
                        "TABLE\tTaux de TVA\tDonnees\\Taux.txt\tTaux\r\n"
                        "ATTRIBUT\tTaux\tTaux\tNUMERIQUE\t5\r\n"
                        "\r\nCATEGORIE\tSociété\tSOCIETE\tARBRE\tOUI\r\n"
                        "TABLE\tMa société\tSociete\\Societe.txt\tSociete\r\n"
                        "UNE_SEULE_INSTANCE\tOUI\r\n"
                        "ATTRIBUT\tRaison sociale\tRaison\tCHAINE\t30\r\n");
    struct Ouverture {
        QString table, mode, identifiant;
        bool ecriture = false;
        QString verrou;
    };
    QList<Ouverture> fils, infos;
    const auto Crochets = [&] {
        FenetresEssai().InfosFils = [&](const ArgsInfosFils& a, ClassUneAdresse&) {
            infos.append({a.nom_table, a.dossier_pere, a.identifiant, a.ModeEcriture, Lit("Societe_Societe.txt.lck")});
        };
    };
    QString titreMenu, entree, courante;
    bool visible = false, dansMenuXP = true, clique = false;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  QMenu* m = f.Menu("mnuCateg1");
                  titreMenu = m->title();
                  visible = m->menuAction()->isVisible();
                  entree = f.Action("mnuCateg1Table1")->text();
                  dansMenuXP = CliqueMenu(f, "Taux");
                  ASSERT_TRUE(CliqueMenu(f, "Clients"));
                  // The child-table window, as it shows; then closed.
                  QuandModale<frmEditTableFils>(&f, [&](frmEditTableFils& fenetre) {
                      auto* w = &fenetre;
                      fils.append({w->Tableur->G_Table ? w->Tableur->G_Table->NomTable : "", w->windowTitle(), "",
                                   w->EcritureActive(), Lit("Donnees_Taux.txt.lck")});
                      Ecran::Clique(w->Quitter);
                  });
                  Menu(f, "mnuCateg1Table1");
                  Crochets();
                  courante = G_frmMain().G_TableCourante ? G_frmMain().G_TableCourante->NomTable : "";
                  clique = CliqueMenu(f, "Societe");
              }),
              0);
    FenetresEssai() = EntreesTableurEssai();
    EXPECT_EQ(titreMenu, "REGLAGES");
    EXPECT_TRUE(visible);
    EXPECT_EQ(entree, "Taux de TVA");
    EXPECT_FALSE(dansMenuXP);
    ASSERT_EQ(fils.size(), 1);
    EXPECT_EQ(fils[0].table, "Taux");
    EXPECT_EQ(fils[0].mode, "Taux de TVA");
    EXPECT_TRUE(fils[0].ecriture);
    EXPECT_EQ(fils[0].verrou, "ALICE\r\n");
    EXPECT_EQ(courante, "Clients");
    EXPECT_TRUE(clique);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].table, "Societe");
    EXPECT_EQ(infos[0].mode, "Societe");
    EXPECT_EQ(infos[0].identifiant, "|0000001");
    EXPECT_TRUE(infos[0].ecriture);
    EXPECT_EQ(infos[0].verrou, "ALICE\r\n");
    EXPECT_TRUE(Existe("Societe\\Documents"));
    EXPECT_FALSE(Existe("Donnees_Taux.txt.lck"));
    EXPECT_FALSE(Existe("Societe_Societe.txt.lck"));
    EXPECT_FALSE(Existe("Donnees_Clients.txt.lck"));
}

// The start-up steps after the parameter file: the stock table's data file, and the
// materials update by its format. The program's own updates run: with no materials table
// here, the QZ update says so and leaves the day's file, the WK update names its missing file.
TEST_F(FenetrePrincipale, StartUpNamesTheStockFileAndRunsTheMaterialsUpdate) {
    Parametres(Schema + "\r\nGESTION_STOCK\t\tProduits::Reference:Reference:I1:QI1:Q1:C1:D1:I2:QI2:Q2:C2:D2\t\t\t\t\t\t\tNON\r\n");
    const QString dossier = appli.Programme() + "\\MajFournisseur";
    const QString fournisseur = "ficQBR" + QDate::currentDate().toString("yyMMdd") + "_1.xml";
    struct Cas {
        QString reglages;
        bool dossier_present;
        int messages, qz, wk;
        bool fournisseur_reste;
    };
    const Cas cas[] = {
        // The supplier folder is missing: said, no update.
        {"FORMAT_FICH_MAJ_MAT\tQZ\r\nPATH_DOSS_MAJ_MAT\t" + dossier + "\r\n", false, 1, 0, 0, false},
        // The day's supplier file is given to the update, which could not apply it: it stays.
        {"FORMAT_FICH_MAJ_MAT\tQZ\r\nPATH_DOSS_MAJ_MAT\t" + dossier + "\r\n", true, 0, 1, 0, true},
        {"FORMAT_FICH_MAJ_MAT\tWK\r\nPATH_FICH_MAJ_MAT\tprix.txt\r\nPATH_DOSS_MAJ_MAT\t" + dossier + "\r\n", true, 0,
         0, 1, true},
        {"FORMAT_FICH_MAJ_MAT\t\r\nPATH_FICH_MAJ_MAT\tprix.txt\r\n", true, 0, 0, 1, true},
        {"FORMAT_FICH_MAJ_MAT\tXX\r\nPATH_FICH_MAJ_MAT\tprix.txt\r\nPATH_DOSS_MAJ_MAT\t" + dossier + "\r\n", true, 0,
         0, 0, true},
    };
    for (const Cas& c : cas) {
        NouveauProgramme();
        Repondeur().Vide();
        appli.Ecrit("ParamAppli", Codec::VersAnsi(c.reglages));
        Disque::SupprimeDossier(dossier);
        if (c.dossier_present) appli.Ecrit("MajFournisseur/" + fournisseur, "<prix/>");
        QString stock;
        ASSERT_EQ(Lance([&](frmMain&) { stock = G_Stock().DescStock->NomFichierStock; }), 0);
        EXPECT_EQ(stock, "Donnees\\Produits.txt");
        const QStringList textes = Repondeur().Textes();
        EXPECT_EQ(textes.filter("MajFournisseur").size(), c.messages) << c.reglages.toStdString();
        EXPECT_EQ(textes.filter("(MateriauxMetres)").size(), c.qz) << c.reglages.toStdString();
        EXPECT_EQ(textes.filter("(prix.txt)").size(), c.wk) << c.reglages.toStdString();
        if (c.dossier_present) {
            EXPECT_EQ(Existe("MajFournisseur\\" + fournisseur), c.fournisseur_reste) << c.reglages.toStdString();
        }
    }
}

// Entries and buttons whose window the program holds show and open it; the others stay out.
TEST_F(FenetrePrincipale, EntriesShowOnlyWithTheirWindowAndRouteToIt) {
    QString entete = Schema;
    entete.replace("MENU_BAR_MAIN\tOUI\r\n", "MENU_BAR_MAIN\tOUI\r\nARCHIVAGE\tOUI\r\nPARAM_METRE\tOUI\r\n"
                                             "TRESORERIE\tTrésorerie\t\t\t\t\r\n"
                                             "UN_MENU\tExporter les produits\tEXPORT\tProduits\r\n"
                                             "UN_MENU\tMots clés clients\tMOTS_CLES\tClients\r\n");
    entete += "\r\nTABLE\tBanque\tTRESORERIE:Banque\tBanque\r\nATTRIBUT\tDate\tDate\tDATE\t8\r\n";
    Parametres(entete);
    const auto Visibles = [](frmMain& f) {
        QStringList v;
        for (const char* nom : {"mnuParamMetre", "mnuArchiver", "mnuRestaurer", "MENU_AIDE1", "MENU_AIDE2"})
            if (f.Action(nom)->isVisible()) v << nom;
        if (f.Menu("mnuOutils")->menuAction()->isVisible()) v << "mnuOutils";
        for (int i = 0; i < f.MenuBarXP->nb_boutons(); ++i) v << f.MenuBarXP->Bouton(i).Cle;
        return v;
    };
    QStringList sans, avec, appels;
    ASSERT_EQ(Lance([&](frmMain& f) { sans = Visibles(f); }), 0);
    // The keyword browser, the take-off settings, the treasury, the backups and the table
    // export are the program's own: their entries show from the start.
    EXPECT_EQ(sans, QStringList({"mnuParamMetre", "mnuArchiver", "mnuRestaurer", "MENU_AIDE1", "MENU_AIDE2", "mnuOutils",
                                 "Enregistrer", "Tresorerie"}));

    auto& fen = G_FenetresPrincipales();
    NouveauProgramme();
    ASSERT_EQ(Lance([&](frmMain& f) {
                  fen.Export = [&] { appels << "export " + G_frmMain().G_TableCourante->NomTable; };
                  // The program connects the treasury at start-up: the test takes its place.
                  fen.Tresorerie = [&](const QString& onglet) { appels << "tresorerie " + onglet; };
                  fen.ParamMetre = [&](ClassApplication& a) { appels << "metre " + a.Titre; };
                  fen.Archiver = [&] {
                      appels << "archiver " + QString(G_frmMain().G_TableCourante ? "table" : "aucune") +
                                    (Existe("Donnees_Clients.txt.lck") ? " verrou" : "");
                  };
                  avec = Visibles(f);
                  Menu(f, "mnuParamMetre");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  Menu(f, "MENU_AIDE1");
                  Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie");
                  // A treasury entry of the table list opens its tab and leaves the table shown.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  EXPECT_FALSE(EssaiAppli::OuvreTable(f, "Banque"));
                  EXPECT_EQ(G_frmMain().G_TableCourante->NomTable, "Clients");
                  Menu(f, "mnuArchiver");
              }),
              0);
    fen = FenetresPrincipales();
    EXPECT_EQ(avec, QStringList({"mnuParamMetre", "mnuArchiver", "mnuRestaurer", "MENU_AIDE1", "MENU_AIDE2", "mnuOutils",
                                 "Enregistrer", "Tresorerie"}));
    EXPECT_EQ(appels, QStringList({"metre Devis et factures", "export Produits", "tresorerie ", "tresorerie Banque",
                                   "archiver aucune"}));
}

// The closing request reminds of an overdue online backup: Yes opens the backup window and
// the program goes on, the user still connected; No closes.
TEST_F(FenetrePrincipale, OverdueBackupReminderKeepsTheProgramOpenOnYes) {
    QString entete = Schema;
    entete.replace("MENU_BAR_MAIN\tOUI\r\n", "MENU_BAR_MAIN\tOUI\r\nARCHIVAGE\tOUI\tEN_LIGNE\thttp://sauvegarde\r\n");
    Parametres(entete);
    appli.Ecrit("ParamAppli", "DATE_LAST_SAVE\t01/01/20\r\n");
    int sauvegardes = 0;
    bool ouverte = false;
    QString connexions;
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Repondeur().Repondra(Plateforme::Reponse::Non);
    ASSERT_EQ(Lance([&](frmMain& f) {
                  // The program connects its backup window at start-up: the test takes its place.
                  G_FenetresPrincipales().Sauvegarde = [&sauvegardes] { ++sauvegardes; };
                  f.close();
                  ouverte = f.isVisible();
                  connexions = Lit("quorvantalis.cnx");
              }),
              0);
    G_FenetresPrincipales() = FenetresPrincipales();
    const QString question = QString::fromUtf8("Vous n'avez pas fait de sauvegarde depuis le 01/01/20 !\r\n\r\n"
                                               "Voulez-vous sauvegarder maintenant ?");
    EXPECT_EQ(Repondeur().Textes(), QStringList({question, question}));
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(connexions, "USER\tALICE\r\n");
    EXPECT_EQ(Lit("quorvantalis.cnx"), "");
}

// The demo's side menu opens wide enough for its longest label ("Types de dessins MEP",
// "Synthèse des achats"), marked or not; its splitter still narrows it.
TEST_F(FenetrePrincipale, TheSideMenuOpensWideEnoughForItsLabels) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList coupes;
    int avant = 0, apres = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ControlMenuXP& m = *f.MenuXP;
                  QApplication::processEvents();
                  QFont gras = m.font();
                  gras.setBold(true);
                  const int droite = m.width() - (m.findChild<QScrollBar*>()->isVisible() ? m.findChild<QScrollBar*>()->width() : 0);
                  const auto verifie = [&](const PartieAffichage& p, const QFont& police) {
                      if (!p.Visible) return;
                      const QRect r = p.Pixels(m.FrameListe().Left, m.FrameListe().Top);
                      if (r.left() + QFontMetrics(police).horizontalAdvance(p.Caption) > std::min(r.right(), droite))
                          coupes << p.Caption;
                  };
                  for (int h = 0; h < ControlMenuXP::NbMaxCategories; ++h) verifie(m.LabCateg(h), m.font());
                  for (int r = 0; r < ControlMenuXP::NbRangees; ++r) verifie(m.LaTable(r), gras);
                  avant = m.width();
                  // Dragged to the left by the splitter.
                  QWidget* separation = f.SeparXP->isVisible() ? static_cast<QWidget*>(f.SeparXP) : f.Separation;
                  const QPoint centre = separation->rect().center();
                  QTest::mousePress(separation->windowHandle() ? separation->windowHandle() : f.windowHandle(),
                                    Qt::LeftButton, {}, separation->mapTo(&f, centre));
                  QTest::mouseMove(f.windowHandle(), separation->mapTo(&f, centre) - QPoint(60, 0));
                  QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, separation->mapTo(&f, centre) - QPoint(60, 0));
                  apres = m.width();
              }),
              0);
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join(" | ").toStdString();
    EXPECT_GT(avant, Twips::VersPixels(1700));
    EXPECT_LT(apres, avant);
}

// Under a real X server, Qt's colour dialog that a client's "Couleur" cell opens speaks
// French: the program loads Qt's own translations at start-up.
TEST_F(FenetrePrincipale, UnderXvfbQtsColourDialogSpeaksFrench) {
    QV_RELANCE_SOUS_XVFB("FenetrePrincipale.UnderXvfbQtsColourDialogSpeaksFrench", "1280x1024x24");
    ModuleMain::PrepareApplication();
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QStringList textes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int c = t.G_Table->ListeAttribut.Item("Couleur")->indice;
                  QuandModale<QColorDialog>(&f, [&](QColorDialog& d) {
                      for (const auto* b : d.findChildren<QAbstractButton*>()) textes << QString(b->text()).remove('&');
                      for (const auto* l : d.findChildren<QLabel*>()) textes << QString(l->text()).remove('&');
                      d.reject();
                  });
                  // The cell shows its colour button, which opens the dialog.
                  ASSERT_TRUE(Ecran::CliqueCellule(*t.FlexGrid, 1, c));
                  ASSERT_TRUE(Ecran::Clique(t.ZoneCouleur));
              }),
              0);
    EXPECT_TRUE(textes.contains("Annuler")) << textes.join(" | ").toStdString();
    for (const char* anglais : {"Cancel", "Basic colors", "Pick Screen Color", "Custom colors"})
        EXPECT_FALSE(textes.contains(anglais)) << anglais;
}

// Notes a resize of the watched window below a floor.
class GuetteRedimension : public QObject {
public:
    GuetteRedimension(QWidget& w, QSize plancher, bool& vu) : m_w(w), m_plancher(plancher), m_vu(vu) {
        w.installEventFilter(this);
    }
    ~GuetteRedimension() override { m_w.removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &m_w && e->type() == QEvent::Resize) {
            const QSize s = static_cast<QResizeEvent*>(e)->size();
            if (s.width() < m_plancher.width() || s.height() < m_plancher.height()) m_vu = true;
        }
        return false;
    }

private:
    QWidget& m_w;
    QSize m_plancher;
    bool& m_vu;
};

// On a bare X server, where no window manager maximises it, the main window takes the
// screen's free room, never shrinks below its layout's floor (asked by the program, or by
// another program through the X server), and the demo's longest tool bar (Produits) reaches
// each of its functions: on the bar inside the window, or behind the arrow at its end (the
// demo walk chooses them there).
TEST_F(FenetrePrincipale, UnderXvfbWithoutAWindowManagerTheWindowTakesTheScreenAndItsBarReachesEveryFunction) {
    QV_RELANCE_SOUS_XVFB("FenetrePrincipale.UnderXvfbWithoutAWindowManagerTheWindowTakesTheScreenAndItsBarReachesEveryFunction",
                         "1024x768x24");
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QRect cadre, dispo;
    QSize reduite, par_le_serveur;
    bool grille_dedans = false;
    const QSize plancher = Twips::TailleVersPixels(8000, 6000);
    QStringList hors_atteinte;
    int debordent = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  dispo = f.screen()->availableGeometry();
                  // The window system's answer comes once the window shows.
                  (void)QTest::qWaitFor([&] { return f.frameGeometry().size() == dispo.size(); }, DelaiAttente);
                  cadre = f.frameGeometry();
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Produits"));
                  ControlMenuBar& barre = *f.ControlTableur1->MenuXP;
                  const QRect dans_fenetre(barre.mapTo(&f, QPoint(0, 0)), barre.size());
                  for (int s = 0; s < barre.nb_boutons(); ++s) {
                      if (barre.Deborde(s)) {
                          ++debordent;
                          continue;
                      }
                      const QRect zone = barre.ZoneClick(s).Pixels().translated(dans_fenetre.topLeft());
                      if (barre.ZoneClick(s).Visible && !f.rect().contains(zone)) hors_atteinte << barre.Bouton(s).Libelle;
                  }
                  if (debordent > 0) {
                      const QRect fleche = barre.FlecheDebord().Pixels().translated(dans_fenetre.topLeft());
                      if (!barre.FlecheDebord().Visible || !f.rect().contains(fleche)) hors_atteinte << "flèche";
                  }
                  f.resize(300, 200);
                  QApplication::processEvents();
                  reduite = f.size();
                  // Another program asking the X server for a smaller window: no window
                  // manager holds the floor, the window's own resize puts it back. The
                  // server's answer is seen as the resize it brings, which the window undoes
                  // within the same event.
                  bool sous_plancher = false;
                  const GuetteRedimension guetteur(f, plancher, sous_plancher);
                  f.windowHandle()->resize(400, 300);
                  (void)QTest::qWaitFor([&] { return sous_plancher; }, DelaiAttente);
                  EXPECT_TRUE(sous_plancher);
                  (void)QTest::qWaitFor([&] { return f.width() >= plancher.width() && f.height() >= plancher.height(); }, DelaiAttente);
                  QApplication::processEvents();
                  par_le_serveur = f.size();
                  grille_dedans = f.rect().contains(QRect(f.ControlTableur1->mapTo(&f, QPoint(0, 0)), f.ControlTableur1->size()));
              }),
              0);
    EXPECT_EQ(cadre.size(), dispo.size());
    EXPECT_EQ(cadre.topLeft(), dispo.topLeft());
    EXPECT_GE(reduite.width(), plancher.width());
    EXPECT_GE(reduite.height(), plancher.height());
    EXPECT_EQ(par_le_serveur, plancher);
    EXPECT_TRUE(grille_dedans);
    EXPECT_GT(debordent, 0);
    EXPECT_TRUE(hors_atteinte.isEmpty()) << hors_atteinte.join(" | ").toStdString();
}

// The view toggles hide the side menu and the tool bar, the grid takes their room, and the
// next start of the same user keeps them hidden.
TEST_F(FenetrePrincipale, ViewTogglesFreeTheRoomAndLastToTheNextStart) {
    QRect avant, sansMenu, sansBarre;
    bool menuVisible = true, barreVisible = true;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  avant = f.ControlTableur1->geometry();
                  Menu(f, "mnuAffDossiers");
                  sansMenu = f.ControlTableur1->geometry();
                  menuVisible = f.MenuXP->isVisible();
                  Menu(f, "mnuAffBarreMenu");
                  sansBarre = f.ControlTableur1->geometry();
                  barreVisible = f.MenuBarXP->isVisible();
              }),
              0);
    EXPECT_FALSE(menuVisible);
    EXPECT_FALSE(barreVisible);
    EXPECT_LT(sansMenu.left(), avant.left());
    EXPECT_GT(sansMenu.width(), avant.width());
    EXPECT_EQ(sansBarre.top(), 0);
    EXPECT_GT(avant.top(), 0);
    EXPECT_EQ(Plateforme::Reglages::Lit("quorvantalis", "Settings", "mnuAffDossiersALICE"), "0");
    EXPECT_EQ(Plateforme::Reglages::Lit("quorvantalis", "Settings", "mnuAffBarreMenuALICE"), "0");

    NouveauProgramme();
    bool coche = true;
    menuVisible = barreVisible = true;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  coche = f.Action("mnuAffDossiers")->isChecked();
                  menuVisible = f.MenuXP->isVisible();
                  barreVisible = f.MenuBarXP->isVisible();
              }),
              0);
    EXPECT_FALSE(coche);
    EXPECT_FALSE(menuVisible);
    EXPECT_FALSE(barreVisible);
    Plateforme::Reglages::Supprime("quorvantalis", "Settings");
}

// A picture home page with click zones: a click inside a zone opens its table as the side
// menu does, a click elsewhere opens nothing.
TEST_F(FenetrePrincipale, HomePagePictureZoneOpensItsTable) {
    QString entete = Schema;
    entete.replace("MENU_BAR_MAIN\tOUI\r\n",
                   "MENU_BAR_MAIN\tOUI\r\nFOND_PAGE\taccueil\r\nZONE_CLIC_PIXELS\t10;10:100;60:Produits\r\n");
    Parametres(entete);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(appli.Local() + "/accueil.jpg"));
    bool imageVisible = false;
    QString apresDehors = "?", apresZone, marquee;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  imageVisible = f.fond_page->isVisible();
                  Ecran::Clique(f.fond_page, Qt::LeftButton, QPoint(200, 150));
                  apresDehors = G_frmMain().G_TableCourante ? G_frmMain().G_TableCourante->NomTable : "";
                  Ecran::Clique(f.fond_page, Qt::LeftButton, QPoint(100, 60));
                  apresZone = G_frmMain().G_TableCourante ? G_frmMain().G_TableCourante->NomTable : "";
                  marquee = f.MenuXP->table_marquee();
              }),
              0);
    EXPECT_TRUE(imageVisible);
    EXPECT_EQ(apresDehors, "");
    EXPECT_EQ(apresZone, "Produits");
    EXPECT_EQ(marquee, "Produits");
}

// The demo's home page is a web page: its zones take the clicks, as a picture's do. A click
// on "Clients" opens the table as the side menu does, one beside the zones opens nothing,
// and "Aide" shows the help page.
class AccueilDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
};

TEST_F(AccueilDemo, TheHomePagesZonesOpenTheirTableOrTheHelp) {
    QString dehors = "?", clients, marquee, aide;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_NE(f.fond_page_htm, nullptr);
                  Navigateur& page = *f.fond_page_htm->WebBrowser;
                  ASSERT_TRUE(QTest::qWaitFor([&] { return page.Titre() == "Accueil" && page.Vue()->focusProxy(); }, DelaiAttente));
                  // A point of the page, in its pixels, as the view shows it.
                  auto point = [&](int x, int y) { return page.Vue()->mapTo(f.fond_page_htm, QPoint(x, y)); };
                  Ecran::Clique(f.fond_page_htm, Qt::LeftButton, point(600, 60));
                  dehors = G_frmMain().G_TableCourante ? G_frmMain().G_TableCourante->NomTable : "";
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      EXPECT_TRUE(QTest::qWaitFor([&] { return h.Page->WebBrowser->Titre() == "Aide"; }, DelaiAttente));
                      aide = h.Page->WebBrowser->Titre();
                      EssaiAppli::Ferme(h, h.Quitter);
                  });
                  Ecran::Clique(f.fond_page_htm, Qt::LeftButton, point(140, 400));
                  Ecran::Clique(f.fond_page_htm, Qt::LeftButton, point(140, 160));
                  clients = G_frmMain().G_TableCourante ? G_frmMain().G_TableCourante->NomTable : "";
                  marquee = f.MenuXP->table_marquee();
              }),
              0);
    EXPECT_EQ(dehors, "");
    EXPECT_EQ(aide, "Aide");
    EXPECT_EQ(clients, "Clients");
    EXPECT_EQ(marquee, "Clients");
}

// The main window brought down to its minimum size: the home page's title keeps to its line
// above the one under it, and the charts' period chooser shows each label clear of the lists
// and buttons beside it; the window checker finds nothing in either.
TEST_F(AccueilDemo, AtTheMinimumSizeTheHomePageAndThePeriodChooserKeepTheirTextsApart) {
    QStringList boites, chevauchements, defauts_accueil, defauts_periode, contre;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_NE(f.fond_page_htm, nullptr);
                  Navigateur& page = *f.fond_page_htm->WebBrowser;
                  ASSERT_TRUE(QTest::qWaitFor([&] { return page.Titre() == "Accueil"; }, DelaiAttente));
                  ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized(); }, DelaiAttente));
                  f.setWindowState(Qt::WindowNoState);
                  f.resize(f.minimumSize());
                  QWebEngineView& vue = *page.Vue();
                  // The page laid out again at the view's new width.
                  ASSERT_TRUE(QTest::qWaitFor(
                      [&] {
                          return f.size() == f.minimumSize() &&
                                 Ecran::EvaluePage(vue, "innerWidth").value_or(QVariant()).toInt() == qRound(vue.width() / vue.zoomFactor());
                      },
                      20000));
                  // The boxes the page's texts are drawn in: the title, the line under it, the zones.
                  boites = Ecran::EvaluePage(
                               vue, "Array.from(document.querySelectorAll('h1,p,div.zone')).map(function(e){"
                                    "var r=document.createRange();r.selectNodeContents(e);var b=r.getBoundingClientRect();"
                                    "return [e.textContent.trim(),b.left,b.top,b.right,b.bottom].join(';');})")
                               .value_or(QVariant())
                               .toStringList();
                  defauts_accueil = Ecran::Defauts(f);
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      QuandModale<frmChoixPeriode>(&g, [&](frmChoixPeriode& d) {
                          defauts_periode = Ecran::Defauts(d);
                          // A label a pixel or less from a list or a button touches it.
                          for (QLabel* l : d.findChildren<QLabel*>()) {
                              if (!l->isVisible() || l->text().isEmpty()) continue;
                              const QRect r(l->mapTo(&d, QPoint()), l->size());
                              for (QWidget* w : d.findChildren<QWidget*>()) {
                                  const bool boite = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
                                  if (!w->isVisible() || !boite) continue;
                                  if (r.adjusted(-1, -1, 1, 1).intersects(QRect(w->mapTo(&d, QPoint()), w->size())))
                                      contre << l->text() + " / " + w->metaObject()->className();
                              }
                          }
                          Ecran::Clique(d.Annuler);
                      });
                      Ecran::Clique(g.Graphique->ChoixPeriode);
                      g.reject();
                  });
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Graphiques");
              }),
              0);
    ASSERT_GE(boites.size(), 7) << boites.join(" | ").toStdString();
    // "text;left;top;right;bottom"
    const auto Boite = [](const QString& b) {
        const QStringList v = b.split(';');
        return QRectF(QPointF(v.at(1).toDouble(), v.at(2).toDouble()), QPointF(v.at(3).toDouble(), v.at(4).toDouble()));
    };
    for (int i = 0; i < boites.size(); ++i)
        for (int j = i + 1; j < boites.size(); ++j) {
            if (Boite(boites.at(i)).intersects(Boite(boites.at(j))))
                chevauchements << boites.at(i) + " / " + boites.at(j);
        }
    EXPECT_EQ(chevauchements.join(" | ").toStdString(), "");
    EXPECT_EQ(defauts_accueil, QStringList());
    EXPECT_EQ(defauts_periode, QStringList());
    EXPECT_EQ(contre.join(" | ").toStdString(), "");
}

// The price calculator's entry starts it from the application folder with its table's
// file and settings; a calculator that is not there says so.
TEST_F(FenetrePrincipale, ToolsMenuStartsTheCalculatorsFromTheApplicationFolder) {
    QString entete = Schema;
    entete.replace("MENU_BAR_MAIN\tOUI\r\n", "MENU_BAR_MAIN\tOUI\r\nCALCULETTE_PRIX\tOUI\tProduits:Designation:A:B\r\n");
    Parametres(entete);
    appli.Ecrit("tarivo", "");
    struct Lancement {
        QString programme;
        QStringList arguments;
        QString dossier;
    };
    QList<Lancement> lancements;
    Plateforme::Processus::Lanceur lanceur;
    lanceur.lance = [&](const QString& p, const QStringList& a, const QString& d) {
        lancements.append({p, a, d});
        return true;
    };
    Plateforme::Processus::InstalleLanceur(&lanceur);
    bool outils = false, tarivo = false, monnexa = true;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  outils = f.Menu("mnuOutils")->menuAction()->isVisible();
                  tarivo = f.Action("Tarivo")->isVisible();
                  monnexa = f.Action("Monnexa")->isVisible();
                  Menu(f, "Tarivo");
                  f.LanceCalculette("Monnexa");
              }),
              0);
    Plateforme::Processus::InstalleLanceur(nullptr);
    EXPECT_TRUE(outils);
    EXPECT_TRUE(tarivo);
    EXPECT_FALSE(monnexa);
    ASSERT_EQ(lancements.size(), 1);
    EXPECT_EQ(lancements[0].programme, appli.Local() + "/tarivo");
    EXPECT_EQ(lancements[0].arguments,
              QStringList({appli.Programme() + "\\Donnees\\Produits.txt|Produits:Designation:A:B"}));
    EXPECT_EQ(lancements[0].dossier, appli.Local());
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Erreur: Outils inexistant: " + appli.Local() + "/monnexa"}));
}

// While a table is being shown, the window's commands are turned away; the function entries
// of the "Outils" menu still run.
TEST_F(FenetrePrincipale, CommandsWaitForTheTableDisplayToEnd) {
    QString entete = Schema;
    entete.replace("MENU_BAR_MAIN\tOUI\r\n", "MENU_BAR_MAIN\tOUI\r\nUN_MENU\tMots clés\tMOTS_CLES\tClients\r\n"
                                             "UN_MENU_MOTS_CLE\tMots clés produits\tMOTS_CLES\tProduits\r\n");
    Parametres(entete);
    QStringList mots;
    // The program's keyword browser opens on the entry's table.
    QuandModale<frmMotCle>(nullptr, [&mots](frmMotCle& f) {
        if (f.TablePere()) mots << f.TablePere()->NomTable;
        f.reject();
    });
    bool pendant = false, autre = true, coche = false, ouverte = false, fait = false;
    frmMain* fenetre = nullptr;
    // The grid asks its host for its own grid while the table is being bound: the main
    // window's host is there by then.
    const auto pendant_affichage = [&](ControlTableur& g, int) -> ControlTableur* {
        if (fenetre && &g == fenetre->ControlTableur1 && !fait) {
            fait = true;
            pendant = fenetre->AffichageEnCours();
            // A display the program asks for while one is under way, not a click.
            autre = G_frmMain().AfficheTable("Produits", false, false, true);
            Menu(*fenetre, "mnuAffDossiers");
            coche = fenetre->Action("mnuAffDossiers")->isChecked();
            Menu(*fenetre, "TABLE_MOTS_CLE1");
            Menu(*fenetre, "MENU_AIDE1");
            Menu(*fenetre, "mnuAPropos");
            Menu(*fenetre, "mnuFileExit");
            ouverte = fenetre->isVisible();
        }
        return nullptr;
    };
    ASSERT_EQ(Lance([&](frmMain& f) {
                  fenetre = &f;
                  FenetresEssai().InitMonIdControle = pendant_affichage;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
              }),
              0);
    G_FenetresPrincipales() = FenetresPrincipales();
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(autre);
    EXPECT_TRUE(coche);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(mots, QStringList({"Clients"}));
}

// The first display of a table makes its folders and copies its default documents, never
// over a document already there; the status-bar texts of long operations come and go.
TEST_F(FenetrePrincipale, FirstDisplayMakesTheFoldersAndDefaultDocuments) {
    QString schema = Schema;
    schema.replace("TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n",
                   "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\nDOCUMENTS_PAR_DEFAUT\tModeles\\lettre.txt;"
                   "Modeles\\tarif.txt;Modeles\\absent.txt\r\n");
    Parametres(schema);
    appli.Ecrit("Modeles/lettre.txt", "lettre type");
    appli.Ecrit("Modeles/tarif.txt", "tarif neuf");
    appli.Ecrit("Donnees/Documents/tarif.txt", "tarif du client");
    QString enCours, vide = "?", defile;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  f.MessageEnCours("Chargement ...");
                  enCours = f.PanneauEnCours->text();
                  f.MessageEnCours("");
                  vide = f.PanneauEnCours->text() + f.PanneauEnCours->styleSheet();
                  f.MessageDefile("Ligne 3");
                  defile = f.PanneauDefile->text();
              }),
              0);
    for (const char* d : {"Donnees\\Courbes", "Donnees\\Documents", "Donnees\\Photos", "Donnees\\Archives"})
        EXPECT_TRUE(Existe(d)) << d;
    EXPECT_EQ(Lit("Donnees\\Documents\\lettre.txt"), "lettre type");
    EXPECT_EQ(Lit("Donnees\\Documents\\tarif.txt"), "tarif du client");
    EXPECT_FALSE(Existe("Donnees\\Documents\\absent.txt"));
    EXPECT_EQ(enCours, "Chargement ...");
    EXPECT_EQ(vide, "");
    EXPECT_EQ(defile, "Ligne 3");
}

TEST(LogiquePrincipale, NetworkFolderTakesTheDriveThatMapsIt) {
    EXPECT_EQ(DossierSurLecteur("\\\\srv\\data\\app", {"c: [Systeme]", "z: [\\\\srv\\data]"}), "z:\\app");
    EXPECT_EQ(DossierSurLecteur("\\\\srv\\data\\app", {"c: [Systeme]"}), "\\\\srv\\data\\app");
    EXPECT_EQ(DossierSurLecteur("\\opt\\qv", {"z: [\\opt]"}), "\\opt\\qv");
}

TEST(LogiquePrincipale, DefaultPeriodsEndWithToday) {
    struct Cas { int amplitude; short mois, annee; };
    const Cas cas[] = {{6, 10, 23}, {1, 3, 24}, {12, 4, 23}};
    for (const Cas& c : cas) {
        short m = 0, a = 0;
        PeriodeMoisDefaut(QDate(2024, 3, 15), static_cast<short>(c.amplitude), m, a);
        EXPECT_EQ(m, c.mois) << c.amplitude;
        EXPECT_EQ(a, c.annee) << c.amplitude;
    }
    short s = 0, a = 0;
    PeriodeSemaineDefaut(QDate(2024, 3, 15), s, a);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(a, 24);
}

TEST(LogiquePrincipale, MenuSlotsKeepTheirListPosition) {
    ListePartagee<std::shared_ptr<ClassMenu>> liste;
    const auto Ajoute = [&](const QString& lib, bool super) {
        auto m = std::make_shared<ClassMenu>();
        m->Libelle = lib;
        m->Fonction = "MOTS_CLES";
        m->Argument = lib;
        m->SeulementSuperUser = super;
        liste.Add(m);
    };
    Ajoute("B", true);
    Ajoute("A", false);
    const auto ordinaire = Emplacements(liste, 12, false);
    EXPECT_FALSE(ordinaire.at(0).visible);  // the companion stays hidden too
    EXPECT_TRUE(ordinaire.at(1).visible);
    EXPECT_EQ(ordinaire.at(1).tag, "MOTS_CLES:A");
    EXPECT_TRUE(Emplacements(liste, 12, true).at(0).visible);
    for (int i = 0; i < 10; ++i) Ajoute(QString::number(i), false);
    EXPECT_EQ(Emplacements(liste, 8, false).size(), 8);
}

TEST(LogiquePrincipale, ThemeIcons) {
    EXPECT_EQ(IconeEnregistrer("2013"), "Icones\\enregistrer_2012.gif");
    EXPECT_EQ(IconeEnregistrer("2015"), "Icones\\enregistrer.gif");
    EXPECT_EQ(IconeEnregistrer("2010"), "Icones\\enregistrer_2010.gif");
    EXPECT_EQ(IconeTresorerie("2016"), "Icones\\tresorerie_2012.gif");
}

TEST(LogiquePrincipale, ToolBarButtonsInOrder) {
    ClassApplication a;
    a.Tresorerie = true;
    a.Documentation = true;
    for (const char* lib : {"X", "X", "Y", "X"}) {
        auto d = std::make_shared<ClassUneDocumentation>();
        d->LibCourt = lib;
        d->PathDocumentation = "doc.pdf";
        a.ListeDocuments.Add(d);
    }
    QStringList cles;
    for (const BoutonBarre& b : BoutonsBarre(a, "2015")) cles << b.cle + (b.parent.isEmpty() ? "" : "<" + b.parent);
    // The fourth X is a button the bar refuses as a repeated key.
    EXPECT_EQ(cles, (QStringList{"Enregistrer", "Tresorerie", "X", "X_2<X", "Y", "X"}));
}

TEST(LogiquePrincipale, WriteStateNeedsAllThreeFlags) {
    for (int bits = 0; bits < 8; ++bits) {
        ClassTable t;
        t.ModeEcriture = bits & 1;
        t.Modification = bits & 2;
        t.Modification_tmp = bits & 4;
        EXPECT_EQ(EtatEcriture(t), bits == 7) << bits;
    }
}

TEST(LogiquePrincipale, HtmlTablePageAddress) {
    ClassApplication a;
    a.PathOutils = "X";
    a.PathOutilsInt = "http://int";
    EXPECT_EQ(AdressePageHtml("HTML:_PATH_OUTILS_INT/p.php", a, "PC1"), "http://int/p.php?ordi=PC1");
    EXPECT_EQ(AdressePageHtml("HTML:_PATH_OUTILS/p.php?a=1", a, "PC1"), "X/p.php?a=1&ordi=PC1");
}

TEST(LogiquePrincipale, DocumentationReferences) {
    const auto r = LitDocumentation("aide\\page.htm\t8000\t6000");
    EXPECT_EQ(r.chemin, "aide\\page.htm");
    EXPECT_EQ(r.largeur, 8000);
    EXPECT_EQ(LitDocumentation("page.htm\tabc\t6000").largeur, 0);
    EXPECT_EQ(LitDocumentation("page.htm\t8000").hauteur, 0);
    EXPECT_EQ(Genre("Outils\\Calc.EXE"), GenreDocumentation::Programme);
    EXPECT_EQ(Genre("Http://site"), GenreDocumentation::Adresse);
    EXPECT_EQ(Genre("a.html"), GenreDocumentation::PageHtml);
    EXPECT_EQ(Genre("a.HTM"), GenreDocumentation::Associe);
}

TEST(LogiquePrincipale, BackupReminder) {
    ClassApplication a;
    a.Archivage_EnLigne = a.Archivage = a.Avertir_Archivage = true;
    a.Frequence_Archivage = 7;
    a.DateDerniereSauvegarde = "01/03/24";
    EXPECT_TRUE(RappelSauvegarde(a, QDate(2024, 3, 9)));
    EXPECT_FALSE(RappelSauvegarde(a, QDate(2024, 3, 7)));
    a.Archivage = false;
    EXPECT_FALSE(RappelSauvegarde(a, QDate(2024, 3, 9)));
    a.Archivage = true;
    a.DateDerniereSauvegarde.clear();
    EXPECT_FALSE(RappelSauvegarde(a, QDate(2024, 3, 9)));
    a.Frequence_Archivage = 0;
    EXPECT_TRUE(RappelSauvegarde(a, QDate(2024, 3, 9)));
}

TEST(LogiquePrincipale, ZonesHitOnTheirEdgesFirstDeclaredWins) {
    ListePartagee<std::shared_ptr<ClassZoneClic>> zones;
    for (const char* d : {"10;20:110;70:Clients", "50;20:200;70:Produits"}) {
        auto z = std::make_shared<ClassZoneClic>();
        z->Initialisation(d, false);
        zones.Add(z);
    }
    EXPECT_EQ(ZoneTouchee(zones, 10, 20), 0);
    EXPECT_EQ(ZoneTouchee(zones, 110, 70), 0);
    EXPECT_EQ(ZoneTouchee(zones, 111, 70), 1);
    EXPECT_EQ(ZoneTouchee(zones, 300, 70), -1);
}

TEST(LogiquePrincipale, MenuTags) {
    QString f, a;
    EXPECT_TRUE(DecoupeTag("MOTS_CLES:Clients", f, a));
    EXPECT_EQ(f, "MOTS_CLES");
    EXPECT_EQ(a, "Clients");
    EXPECT_FALSE(DecoupeTag("MOTS_CLES", f, a));
    EXPECT_FALSE(DecoupeTag("A:B:C", f, a));
}

TEST(LogiquePrincipale, Layout) {
    EntreeDisposition e;
    e.largeur = 12000;
    e.hauteur = 9000;
    e.hauteur_barre = 900;
    e.separation_left = 2000;
    e.menu_width = 2000;
    e.image_largeur = 2000;
    e.image_hauteur = 1000;
    Disposition d = Dispose(e);
    EXPECT_EQ(d.grille, QRect(2135, 900, 12000 - 2135 - 200, 9000 - 900 - 1200));
    EXPECT_EQ(d.image.left(), 2135 + (d.grille.width() - 2000) / 3);
    e.barre_visible = false;
    e.menu_visible = false;
    d = Dispose(e);
    EXPECT_EQ(d.grille.left(), 0);
    EXPECT_EQ(d.grille.top(), 0);
    EXPECT_EQ(d.grille.width(), 12000 - 200);
}
