#include "app/LogiquePrincipale.h"
#include "app/ModuleMain.h"
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlMenuXP.h"
#include "core/ClassTable.h"
#include "engine/ClassApplication.h"
#include "engine/ClassMenu.h"
#include "engine/ClassZoneClic.h"
#include "grid/ControlTableur.h"
#include "platform/Reglages.h"
#include "tests/app/EssaiAppli.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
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
};

} // namespace

TEST_F(FenetrePrincipale, TypicalRequestOpensTablesFromTheSideMenuThenCloses) {
    QString connexions, verrouClients, verrouApresProduits, compte, titre;
    long lignes = -1;
    bool grilleVisible = false, clientsLibere = false;
    QStringList categories;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  titre = f.windowTitle();
                  connexions = Lit("quorvantalis.cnx");
                  for (int i = 0; i < f.MenuXP->nb_categories(); ++i) {
                      const UneCategorie& c = f.MenuXP->Categorie(i);
                      for (const UneTableMenu& t : c.tables) categories << c.Cle + "/" + t.Cle;
                  }
                  // What a click on a side-menu table asks of the window.
                  EXPECT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  verrouClients = Lit("Donnees_Clients.txt.lck");
                  lignes = f.ControlTableur1->GetNbLignes();
                  compte = f.PanneauMessage->text();
                  grilleVisible = f.ControlTableur1->isVisible();
                  EXPECT_TRUE(G_frmMain().AfficheTable("Produits", false, false, true));
                  clientsLibere = !Existe("Donnees_Clients.txt.lck");
                  verrouApresProduits = Lit("Donnees_Produits.txt.lck");
                  f.move(40, 30);
                  f.resize(900, 640);
              }),
              0);
    EXPECT_EQ(titre, "Devis et factures");
    EXPECT_EQ(connexions, "USER\tALICE\r\n");
    EXPECT_EQ(categories, (QStringList{"FICHIERS/Clients", "FICHIERS/Produits"}));
    EXPECT_EQ(verrouClients, "ALICE\r\n");
    EXPECT_EQ(lignes, 3);
    EXPECT_EQ(compte, QString::fromUtf8("3 éléments"));
    EXPECT_TRUE(grilleVisible);
    EXPECT_TRUE(clientsLibere);
    EXPECT_EQ(verrouApresProduits, "ALICE\r\n");
    // Closed: the user left the connections file, no lock is left, the placement is kept.
    EXPECT_EQ(Lit("quorvantalis.cnx"), "");
    EXPECT_FALSE(Existe("Donnees_Produits.txt.lck"));
    EXPECT_EQ(Plateforme::Reglages::Lit("quorvantalis", "Settings", "MainWidth"), QString::number(900 * 15));
    EXPECT_EQ(Plateforme::Reglages::Lit("quorvantalis", "Settings", "mnuAffDossiersALICE"), "1");
}

TEST_F(FenetrePrincipale, ReadOnlyConnectionNeverWritesTheHoldersTable) {
    // Bob holds the table for writing when Alice opens it.
    appli.Ecrit("Donnees_Clients.txt.lck", "BOB\r\n");
    const QString avant = Lit("Donnees\\Clients.txt");
    bool actif = true, modifiee = false;
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  ASSERT_TRUE(G_frmMain().G_TableCourante);
                  modifiee = !G_frmMain().G_TableCourante->Modification_tmp;
                  for (int i = 0; i < f.MenuBarXP->nb_boutons(); ++i)
                      if (f.MenuBarXP->Bouton(i).Cle == "Enregistrer") actif = f.MenuBarXP->Bouton(i).actif;
                  // Changed rows in the grid: neither the save nor the next display writes them.
                  f.ControlTableur1->G_DonneesModifies = true;
                  f.mnuFileSave_Click();
                  G_frmMain().AfficheTable("Produits", false, false, true);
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
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  f.ControlTableur1->G_DonneesModifies = true;
                  second = G_frmMain().AfficheTable("Clients", false, false, true);
                  apres = Lit("Donnees\\Clients.txt");
              }),
              0);
    EXPECT_FALSE(second);
    // The save rewrote the file from the grid: same records.
    EXPECT_TRUE(apres.contains("0000002\tMartin\tRennes"));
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

// The demo edition with a table shown, saved as a picture: QV_DEMO names a laid-out demo
// folder, QV_CAPTURE the picture file. Skipped unless both are set.
TEST_F(FenetrePrincipale, DemoEditionCapture) {
    const QString demo = qEnvironmentVariable("QV_DEMO"), capture = qEnvironmentVariable("QV_CAPTURE");
    if (demo.isEmpty() || capture.isEmpty()) GTEST_SKIP() << "QV_DEMO et QV_CAPTURE non définis";
    QDir::setCurrent(demo);
    ModuleMain::AuDemarrage = [capture](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, capture] {
            f.resize(1100, 700);
            EXPECT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
            f.MenuXP->marquer_une_table("Clients");
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.grab().save(capture));
            f.close();
        });
    };
    EXPECT_EQ(ModuleMain::Main({demo + "/quorvantalis"}), 0);
}
