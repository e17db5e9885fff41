#pragma once
// "Restaurer" of the running main window on one archive, the restore window being W.
#include "app/frmMain.h"
#include "platform/FinProgramme.h"
#include "tests/app/EssaiAppli.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

// True when the restore ended the program.
template <typename W>
bool RestaureParMenu(frmMain& f, const QString& archive) {
    bool fin = false;
    QuandModale<W>(&f, [&](W& r) {
        QuandModale<QFileDialog>(&r, [&](QFileDialog& d) {
            d.setDirectory(QFileInfo(archive).path());
            d.findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(archive).fileName());
            QMetaObject::invokeMethod(&d, "accept");
        });
        // The restore ends the program from inside this window's loop: the ending is caught
        // here, never let through the loop, and the window is closed as usual.
        try {
            Ecran::Clique(r.Restaurer);
        } catch (const Plateforme::FinProgrammeDemandee&) {
            fin = true;
        }
        r.reject();
    });
    try {
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Restaurer");
    } catch (const Plateforme::FinProgrammeDemandee&) {
        fin = true;
    }
    return fin;
}
