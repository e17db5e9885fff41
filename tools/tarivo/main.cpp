#include "tools/tarivo/frmMain.h"

#include "platform/fenetres/ServiceMessagesQt.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Plateforme::InstalleServiceMessagesQt();
    Tarivo::PrepareApplication();
    // The main program passes "file|descriptor" as one argument; a command line typed by
    // hand may have split it at its spaces.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const Tarivo::Argument argument = Tarivo::AnalyseArgument(arguments.join(' '));

    Tarivo::frmMain fenetre;
    fenetre.Initialisation(argument.fichier, argument.descripteur);
    fenetre.Form_Load();
    return app.exec();
}
