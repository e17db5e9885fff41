// The grid's own file dialog: its titles and filter, and the application folder made
// current again whatever the user did.
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "grid/ControlTableur.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Each pass starts in a folder that is not the application folder, so the last path check can only
// pass if the grid itself moves the process back. Title, filter and mode are captured while the
// dialog is open and compared once it has closed.
TEST(ChoixFichierTableur, TitlesFilterAndTheApplicationFolderBack) {
    DossierTemporaire appli;
    DossierTemporaire ailleurs;
    // The current folder belongs to the whole process, so it is saved here and restored at the
    // end. The checks are EXPECT, which do not leave the test, so a failed one still reaches the
    // restore.
    const QString ancien = QDir::currentPath();
    G_frmMain().G_AppPath = appli.Programme();
    ControlTableur grille;
    struct Cas {
        const char* mode;
        const char* titre;
        QFileDialog::AcceptMode genre;
        bool choisit;
    };
    // The two cases that cancel expect an empty result. AUTRE stands for an unknown mode: a save
    // dialog with no title.
    const Cas cas[] = {{"OUVRIR", "Ouvrir", QFileDialog::AcceptOpen, true},
                       {"SAVE", "Enregistrer", QFileDialog::AcceptSave, true},
                       {"SAVE_AS", "Enregistrer sous", QFileDialog::AcceptSave, false},
                       {"AUTRE", "", QFileDialog::AcceptSave, false}};
    ailleurs.Ecrit("donnees.txt", "x");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        QDir::setCurrent(ailleurs.Local());
        QString titre;
        QStringList filtres;
        QFileDialog::AcceptMode genre{};
        // An existing file for the open dialog, a new one for the save dialog.
        const QString nom = c.genre == QFileDialog::AcceptOpen ? "donnees.txt" : "nouveau.txt";
        // The handler has to be in place first, because ChoisirUnFichier returns only once the
        // dialog has been answered.
        QuandModale<QFileDialog>(nullptr, [&](QFileDialog& d) {
            titre = d.windowTitle().trimmed();
            filtres = d.nameFilters();
            genre = d.acceptMode();
            if (!c.choisit) return d.reject();
            d.setDirectory(ailleurs.Local());
            // This is the object name of the name field inside Qt's own widget dialog. The accept
            // slot is protected in QFileDialog, hence the call by name below.
            d.findChild<QLineEdit*>("fileNameEdit")->setText(nom);
            QMetaObject::invokeMethod(&d, "accept");
        });
        const QString choisi = grille.ChoisirUnFichier(c.mode, "txt");
        EXPECT_EQ(choisi, c.choisit ? Disque::Programme(ailleurs.Local() + '/' + nom) : QString());
        EXPECT_EQ(titre, c.titre);
        EXPECT_EQ(genre, c.genre);
        EXPECT_EQ(filtres, QStringList{"Fichiers txt (*.txt)"});
        EXPECT_EQ(QDir::currentPath(), QDir(appli.Local()).canonicalPath());
    }
    QDir::setCurrent(ancien);
    G_frmMain().G_AppPath.clear();
}

} // namespace
