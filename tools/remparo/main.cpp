#include "core/Disque.h"
#include "tools/remparo/frmMain.h"

#include "platform/fenetres/ServiceMessagesQt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folder of the program as invoked (a link to it keeps its own folder, and so its own
// settings file).
QString DossierProgramme(const QString& argv0) {
    QString chemin = argv0;
    if (!chemin.contains('/')) {
        const QString trouve = QStandardPaths::findExecutable(chemin);
        if (!trouve.isEmpty()) chemin = trouve;
    }
    return Disque::Programme(QDir::cleanPath(QFileInfo(chemin).absolutePath()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Plateforme::InstalleServiceMessagesQt();
    Remparo::PrepareApplication();
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    Remparo::frmMain fenetre(DossierProgramme(QString::fromLocal8Bit(argv[0])), arguments.join(' '));
    QObject::connect(&fenetre, &Remparo::frmMain::FinAutomatique, &app, [](int code) { QCoreApplication::exit(code); });
    fenetre.Form_Load();
    return app.exec();
}
