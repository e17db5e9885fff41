#include "app/frmMain.h"
#include "app/frmUtilisateurs.h"
#include "tests/app/EssaiAppli.h"

#include <QAction>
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
    // Runs the program as this user; pilote drives the main window once it shows.
    int Lance(const QString& utilisateur, std::function<void(frmMain&)> pilote) {
        EssaiAppli::PiloteConnexion connexion(
            [utilisateur](frmLogin& login) { EssaiAppli::Saisit(login, utilisateur, "a"); });
        ModuleMain::AuDemarrage = [pilote](frmMain& f) {
            QTimer::singleShot(0, &f, [&f, pilote] {
                pilote(f);
                f.close();
            });
        };
        return ModuleMain::Main({Executable()});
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
    ASSERT_EQ(Lance("alice", [&](frmMain& f) {
                  visible = f.Action("mnuUtilisateurs")->isVisible();
                  QTimer::singleShot(0, &f, [&lignes] {
                      if (auto* e = qobject_cast<frmUtilisateurs*>(QApplication::activeModalWidget()))
                          lignes = e->articles->topLevelItemCount();
                  });
                  ouverte = FenetreOuverte(f);
              }),
              0);
    EXPECT_TRUE(visible);
    EXPECT_EQ(ouverte, "frmUtilisateurs");
    EXPECT_EQ(lignes, 2);
}

TEST_F(MenuUtilisateurs, AnyOtherUserNeitherSeesNorReachesIt) {
    Utilisateurs("USER\tALICE\ta\t0\tSUPERUTILISATEUR\r\nUSER\tBOB\ta\t0\tsuperutilisateur\r\n");
    bool visible = true;
    QString ouverte = "<rien>";
    ASSERT_EQ(Lance("bob", [&](frmMain& f) {
                  visible = f.Action("mnuUtilisateurs")->isVisible();
                  ouverte = FenetreOuverte(f);
              }),
              0);
    EXPECT_FALSE(visible);
    EXPECT_EQ(ouverte, "");
}
