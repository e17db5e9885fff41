#include "tests/support/Modales.h"
#include "app/frmMain.h"
#include "app/frmUtilisateurs.h"
#include "controls/ControlMenuXP.h"
#include "core/modele/ClassTable.h"
#include "platform/FinProgramme.h"
#include "tests/app/EssaiAppli.h"

#include <QAction>
#include <QCheckBox>
#include <QTreeWidget>

namespace {

class MenuUtilisateurs : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Parametres("TITRE_APPLI\tDevis\r\n"
                   "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                   "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n"
                   "ATTRIBUT\tNom\tNom\tCHAINE\t30\r\n");
    }
    // What shows modal when the entry is chosen, closed at once.
    static QString FenetreOuverte(frmMain& f) {
        QString nom;
        QTimer::singleShot(0, &f, [&nom] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                nom = w->objectName();
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            }
        });
        f.Action("mnuUtilisateurs")->trigger();
        QCoreApplication::processEvents();
        return nom;
    }
};

} // namespace

TEST_F(MenuUtilisateurs, ASuperUserOpensTheEditorFromTheFileMenu) {
    Utilisateurs("USER\tALICE\ta\t0\tSUPERUTILISATEUR\r\nUSER\tBOB\ta\t0\r\n");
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
    Utilisateurs("USER\tALICE\ta\t0\tSUPERUTILISATEUR\r\nUSER\tBOB\ta\t0\tsuperutilisateur\r\n");
    bool visible = true;
    QString ouverte = "<rien>";
    ASSERT_EQ(Lance([&](frmMain& f) {
                  visible = f.Action("mnuUtilisateurs")->isVisible();
                  ouverte = FenetreOuverte(f);
              }, "bob"),
              0);
    EXPECT_FALSE(visible);
    EXPECT_EQ(ouverte, "");
}

// What the editor saves is what the next start logs in with and grants.
TEST_F(MenuUtilisateurs, UsersSavedByTheEditorAreWhatTheNextStartApplies) {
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
                      e->articles->setCurrentItem(e->articles->topLevelItem(1));
                      Repondeur().Repondra(Plateforme::Reponse::OK);
                      e->ClicSurPopup(6, "DETRUIRE");
                      // Bob comes, reads the customers and may not see the products.
                      e->articles->setCurrentItem(e->articles->topLevelItem(0));
                      e->CreerUtilisateur->bouton->click();
                      e->Utilisateur->selectAll();
                      QTest::keyClicks(e->Utilisateur, "Bob");
                      QTest::keyClicks(e->Motdepasse, "b0b");
                      e->LProfil[0]->click();
                      // Carl is a copy of Bob who also writes the products.
                      e->ClicSurPopup(3, "COPIER_USER");
                      e->ClicSurPopup(4, "COLLER_USER");
                      e->Utilisateur->selectAll();
                      QTest::keyClicks(e->Utilisateur, "Carl");
                      e->Profil[1]->click();
                      for (int i = 0; i < e->articles->topLevelItemCount(); ++i)
                          noms << e->articles->topLevelItem(i)->text(0);
                      e->Valider->bouton->click();
                  });
                  f.Action("mnuUtilisateurs")->trigger();
              }, "alice"),
              0);
    EXPECT_EQ(droits, QStringList({"Clients", "Produits"}));
    EXPECT_EQ(noms, QStringList({"ALICE", "Bob", "Carl"}));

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
    ASSERT_EQ(Lance([&](frmMain& f) {
                  tablesBob = Tables(f);
                  editeurBob = f.Action("mnuUtilisateurs")->isVisible();
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  ecritureBob = G_frmMain().G_TableCourante->ModeEcriture;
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
                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, true));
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
    EXPECT_THROW(ModuleMain::Main({Executable()}), Plateforme::FinProgrammeDemandee);
    EXPECT_TRUE(Repondeur().Textes().contains("Utilisateur ou Mot de passe invalide!"));
}
