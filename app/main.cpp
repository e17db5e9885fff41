#include "app/ModuleMain.h"
#include "platform/fenetres/ServiceMessagesQt.h"
#include "platform/navigateur/Navigateur.h"

#include <QApplication>

int main(int argc, char** argv) {
    Navigateur::PrepareMoteur();
    QApplication app(argc, argv);
    Plateforme::InstalleServiceMessagesQt();
    ModuleMain::PrepareApplication();
    // argv[0] as invoked: QCoreApplication::arguments() keeps it unresolved.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return ModuleMain::Main(arguments);
}
