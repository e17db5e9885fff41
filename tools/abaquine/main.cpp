// Abaquine, the tape calculator: one window, kept above the others, until it is closed.
#include "platform/fenetres/Polices.h"
#include "platform/fenetres/TraductionsQt.h"
#include "tools/abaquine/Divers.h"
#include "tools/abaquine/frmMain.h"

#include "platform/fenetres/ServiceMessagesQt.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Plateforme::InstalleServiceMessagesQt();
    QApplication::setApplicationName(QStringLiteral("Abaquine"));
    Plateforme::PreparePolices();
    Plateforme::ChargeTraductionsQt();
    Abaquine::frmMain fenetre(Abaquine::Divers::DossierProgramme(QString::fromLocal8Bit(argv[0])));
    fenetre.G_FichierIn = Abaquine::LigneCommande(QApplication::arguments());
    fenetre.Form_Load();
    return application.exec();
}
