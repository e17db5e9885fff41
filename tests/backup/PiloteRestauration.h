#pragma once
// "Restaurer" of the running main window on one archive, the restore window being W; and
// "Sauvegarder" into a folder.
#include "app/frmMain.h"
#include "backup/frmArchiver.h"
#include "controls/frmChoixDossier.h"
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

// "Fichier", "Sauvegarder" into the local folder, chosen with "Parcourir"; the window closed
// by "Annuler" when the backup leaves it open.
inline void SauvegardeParMenu(frmMain& f, const QString& dossier) {
    QuandModale<frmArchiver>(&f, [dossier](frmArchiver& a) {
        QuandModale<frmChoixDossier>(&a, [dossier](frmChoixDossier& c) {
            EXPECT_TRUE(c.OuvreDossier(dossier));
            Ecran::Clique(c.Valider);
        });
        Ecran::Clique(a.Parcourir);
        Ecran::CliqueBouton(a, "Sauvegarder");
        if (a.isVisible()) Ecran::CliqueBouton(a, "Annuler");
    });
    Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
}
