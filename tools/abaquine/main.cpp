// Abaquine, the tape calculator: one window, kept above the others, until it is closed.
#include "tools/abaquine/Divers.h"
#include "tools/abaquine/frmMain.h"

#include "platform/fenetres/ServiceMessagesQt.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Plateforme::InstalleServiceMessagesQt();
    Abaquine::PrepareApplication();
    Abaquine::frmMain fenetre(Abaquine::Divers::DossierProgramme(QString::fromLocal8Bit(argv[0])));
    fenetre.G_FichierIn = Abaquine::LigneCommande(QApplication::arguments());
    fenetre.Form_Load();
    return application.exec();
}
