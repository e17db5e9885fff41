#include "tools/pretoval/frmMain.h"

#include "platform/fenetres/ServiceMessagesQt.h"

#include <QApplication>

// The command line is ignored: the main program passes an empty argument.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Plateforme::InstalleServiceMessagesQt();
    Pretoval::PrepareApplication();
    Pretoval::frmMain fenetre;
    fenetre.Form_Load();
    return app.exec();
}
