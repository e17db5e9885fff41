/*
 * Runs the whole program once per login and checks who can reach the users editor and what a file
 * saved by it grants at the next start. Lance hands the main window to a lambda; the lambda stores
 * what it sees in locals, and the expectations come after Lance has returned. A modal window or a
 * popup menu holds up the click that opens it, so its handler is registered before that click. The
 * last test makes several starts on one application folder, separated by NouveauProgramme, so that
 * password.dat is the link between them.
 */
#include "tests/support/Modales.h"
#include "app/frmMain.h"
#include "app/frmUtilisateurs.h"
#include "controls/ControlMenuXP.h"
#include "core/modele/ClassTable.h"
#include "platform/FinProgramme.h"
#include "tests/app/EssaiAppli.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

class MenuUtilisateurs : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        // The table has no DROIT_TABLE line, so it names no right; the last test writes its own
        // parameters to have rights to tick.
        Parametres("TITRE_APPLI\tDevis\r\n"
                   "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                   "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n"
                   "ATTRIBUT\tNom\tNom\tCHAINE\t30\r\n");
    }
    static void ClicLigne(frmUtilisateurs& e, int i) {
        Ecran::Clique(e.articles->viewport(), Qt::LeftButton, e.articles->visualItemRect(e.articles->topLevelItem(i)).center());
    }
    // Chooses an entry of the users list's right-click menu.
    static void Menu(frmUtilisateurs& e, const QString& entree) {
        // Registered first because the right click does not return while the menu is open. The
        // click lands 4 pixels above the bottom of the list, below the few rows these tests have,
        // so the entry acts on the user already shown.
        Ecran::QuandMenu(&e, entree);
        Ecran::Clique(e.articles->viewport(), Qt::RightButton, QPoint(4, e.articles->viewport()->height() - 4));
    }
    // What shows modal when the entry is chosen, closed at once.
    static QString FenetreOuverte(frmMain& f) {
        QString nom;
        QuandModaleWidget(
            &f,
            [&nom](QWidget& w) {
                nom = w.objectName();
                // The name is taken before the dialog is rejected; nom stays empty if this handler
                // does not run.
                if (auto* d = qobject_cast<QDialog*>(&w)) d->reject();
                return true;
            },
            false, "la fenêtre du menu");
        Ecran::CliqueMenuBarre(*f.menuBar(), {"Fichier", "Utilisateurs"});
        QCoreApplication::processEvents();
        return nom;
    }
};

} // namespace

TEST_F(MenuUtilisateurs, ASuperUserOpensTheEditorFromTheFileMenu) {
    Utilisateurs("USER\tALICE\ta\t0\tSUPERUTILISATEUR\r\nUSER\tBOB\ta\t0\r\n");
    // The locals start with the opposite of what is expected, so a step that did not run fails the
    // test.
    bool visible = false;
    QString ouverte;
    int lignes = 0;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  visible = f.Action("mnuUtilisateurs")->isVisible();
                  QuandModale<frmUtilisateurs>(&f, [&lignes](frmUtilisateurs& e) {
                      lignes = e.articles->topLevelItemCount();
                  });
                  ouverte = FenetreOuverte(f);
              }, "alice"),
              0);
    EXPECT_TRUE(visible);
    EXPECT_EQ(ouverte, "frmUtilisateurs");
    EXPECT_EQ(lignes, 2);
}

TEST_F(MenuUtilisateurs, AnyOtherUserNeitherSeesNorReachesIt) {
    // Bob's SUPERUTILISATEUR is in lower case. For a table right that would mean reading only, but
    // here it gives no access to the editor.
    Utilisateurs("USER\tALICE\ta\t0\tSUPERUTILISATEUR\r\nUSER\tBOB\ta\t0\tsuperutilisateur\r\n");
    bool visible = true;
    QStringList entrees;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  visible = f.Action("mnuUtilisateurs")->isVisible();
                  // The file menu as the user opens it.
                  ASSERT_TRUE(Ecran::CliqueMenuBarre(*f.menuBar(), {"Fichier"}));
                  QMenu* fichier = f.Menu("mnuFile");
                  for (QAction* a : fichier->actions())
                      if (a->isVisible() && !a->isSeparator()) entrees << a->text();
                  // A click on the title alone leaves the menu open, so it is closed by hand.
                  fichier->close();
              }, "bob"),
              0);
    EXPECT_FALSE(visible);
    // Without this check an empty list, left by a failed assertion in the lambda, would pass the
    // next one: ASSERT_TRUE leaves the lambda but not the test.
    EXPECT_FALSE(entrees.isEmpty());
    EXPECT_FALSE(entrees.contains("Utilisateurs")) << entrees.join(" | ").toStdString();
}

// What the editor saves is what the next start logs in with and grants; under the usual
// umask of 022 the file it writes, which holds the password hashes, is its owner's alone.
TEST_F(MenuUtilisateurs, UsersSavedByTheEditorAreWhatTheNextStartApplies) {
    struct Masque {
        // The mask belongs to the whole process, so the destructor puts the old one back even when
        // an ASSERT returns early. With 022 a plain creation with mode 0666 gives 0644, readable
        // by others; 0600 has to come from the writer itself.
        mode_t ancien = ::umask(022);
        ~Masque() { ::umask(ancien); }
    } masque;
    Parametres("TITRE_APPLI\tDevis\r\n"
               "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
               "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n"
               "DROIT_TABLE\tClients\r\n"
               "ATTRIBUT\tNom\tNom\tCHAINE\t30\r\n"
               "\r\n"
               "TABLE\tProduits\tDonnees\\Produits.txt\tProduits\r\n"
               "DROIT_TABLE\tProduits\r\n"
               "ATTRIBUT\tNom\tNom\tCHAINE\t30\r\n");
    appli.Ecrit("Donnees/Clients.txt", "EnTeTe:ClE_InTeRnE\tNom\r\n0000001\tDurand\r\n");
    appli.Ecrit("Donnees/Produits.txt", "EnTeTe:ClE_InTeRnE\tNom\r\n0000001\tPorte\r\n");
    Utilisateurs("USER\tALICE\ta\t0\tCLIENTS\tPRODUITS\tSUPERUTILISATEUR\r\nUSER\tDAN\td\t0\tCLIENTS\r\n");

    QStringList droits, noms;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  QuandModale<frmUtilisateurs>(&f, [&](frmUtilisateurs& editeur) {
                      auto* e = &editeur;
                      droits = e->ListeDroits;
                      // Dan goes.
                      ClicLigne(*e, 1);
                      // The answer is queued first, because Supprimer asks for confirmation before
                      // it returns.
                      Repondeur().Repondra(Plateforme::Reponse::OK);
                      Menu(*e, "Supprimer");
                      // Bob comes, reads the customers and may not see the products.
                      ClicLigne(*e, 0);
                      Ecran::Clique(e->CreerUtilisateur);
                      e->Utilisateur->selectAll();
                      QTest::keyClicks(e->Utilisateur, "Bob");
                      QTest::keyClicks(e->Motdepasse, "b0b");
                      // LProfil holds the read boxes and Profil the write boxes, both in the order
                      // of the rights: 0 is Clients, 1 is Produits.
                      Ecran::Clique(e->LProfil[0]);
                      // Carl is a copy of Bob who also writes the products.
                      Menu(*e, "Copier");
                      Menu(*e, "Coller");
                      e->Utilisateur->selectAll();
                      QTest::keyClicks(e->Utilisateur, "Carl");
                      Ecran::Clique(e->Profil[1]);
                      // The names are read before Valider, which closes the window.
                      for (int i = 0; i < e->articles->topLevelItemCount(); ++i)
                          noms << e->articles->topLevelItem(i)->text(0);
                      Ecran::Clique(e->Valider);
                  });
                  Ecran::CliqueMenuBarre(*f.menuBar(), {"Fichier", "Utilisateurs"});
              }, "alice"),
              0);
    EXPECT_EQ(droits, QStringList({"Clients", "Produits"}));
    EXPECT_EQ(noms, QStringList({"ALICE", "Bob", "Carl"}));
    EXPECT_EQ(QFile::permissions(appli.Local() + "/password.dat") &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFileDevice::Permissions());

    const auto Tables = [](frmMain& f) {
        QStringList t;
        for (int i = 0; i < f.MenuXP->nb_categories(); ++i)
            for (const UneTableMenu& m : f.MenuXP->Categorie(i).tables) t << m.Cle;
        return t;
    };
    // Bob: his password, the customers for reading only, no products, no users editor.
    NouveauProgramme();
    QStringList tablesBob;
    bool editeurBob = true, ecritureBob = true, verrouBob = true;
    // The password was typed as b0b in the editor and is given here as B0B: case does not count.
    ASSERT_EQ(Lance([&](frmMain& f) {
                  tablesBob = Tables(f);
                  editeurBob = f.Action("mnuUtilisateurs")->isVisible();
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ecritureBob = G_frmMain().G_TableCourante->ModeEcriture;
                  // The lock file's name is the table's path with the separator turned into an
                  // underscore; opening for reading leaves none.
                  verrouBob = Existe("Donnees_Clients.txt.lck");
              }, "bob", "B0B"),
              0);
    EXPECT_EQ(tablesBob, QStringList({"Clients"}));
    EXPECT_FALSE(editeurBob);
    EXPECT_FALSE(ecritureBob);
    EXPECT_FALSE(verrouBob);

    // Carl, the copy: Bob's password, and the products for writing.
    NouveauProgramme();
    QStringList tablesCarl;
    bool ecritureCarl = false;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  tablesCarl = Tables(f);
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ecritureCarl = G_frmMain().G_TableCourante->ModeEcriture;
              }, "carl", "b0b"),
              0);
    EXPECT_EQ(tablesCarl, QStringList({"Clients", "Produits"}));
    EXPECT_TRUE(ecritureCarl);

    // Dan was deleted: his login is refused, and he gives up.
    NouveauProgramme();
    Repondeur().Vide();
    EssaiAppli::PiloteConnexion connexion([](frmLogin& login) {
        EssaiAppli::Saisit(login, "dan", "d");
        QTest::keyClick(login.txtUserName, Qt::Key_Escape);
    });
    // Main is called directly, since no main window comes up to hand to a lambda; giving up at the
    // login ends the program by this exception.
    EXPECT_THROW(ModuleMain::Main({Executable()}), Plateforme::FinProgrammeDemandee);
    EXPECT_TRUE(Repondeur().Textes().contains("Utilisateur ou Mot de passe invalide!"));
}
