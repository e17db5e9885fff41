// The file and colour choosers: titles, filters, what a choice and a cancel give back.
#include "tests/support/Modales.h"
#include "engine/dialogues/ChoixBD.h"
#include "DialoguesFixture.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>

namespace dialogues_test {
namespace {

// Drives the file and colour choosers of ChoixBD through Qt dialogs. A chooser blocks until its
// dialog closes, so a test first queues the answer, with Repond or QuandModale, and then makes the
// call. Repond also records the title, filters and mode in vu, which the test reads afterwards.
// The choosers can move the process's current directory, so SetUp saves it and TearDown puts it
// back.
class Choix : public Dialogues {
protected:
    void SetUp() override {
        Dialogues::SetUp();
        ancien = QDir::currentPath();
    }
    void TearDown() override {
        QDir::setCurrent(ancien);
        Dialogues::TearDown();
    }
    struct Vu {
        QString titre;
        QStringList filtres;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    };
    // Answers the next file dialog with the local path (empty: cancel).
    void Repond(const QString& chemin) {
        // The handler runs after Repond has returned, so it holds its own copy of the path. It
        // fills vu before it answers, so a cancelled dialog is recorded too.
        QuandModale<QFileDialog>(nullptr, [this, chemin](QFileDialog& d) {
            vu = {d.windowTitle(), d.nameFilters(), d.acceptMode()};
            if (chemin.isEmpty()) {
                d.reject();
                return;
            }
            // As the user types it (selectFile leaves a focused name box alone).
            d.setDirectory(QFileInfo(chemin).path());
            // This is the object name inside Qt's own file dialog; a native one has no such child.
            d.findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(chemin).fileName());
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
    QString ancien;
    Vu vu;
};

TEST_F(Choix, FilterFromTheListOrTheSuffix) {
    EXPECT_EQ(ChoixBD::FiltreFichiers("cab", ""), "Les fichiers (*.cab)|*.cab");
    EXPECT_EQ(ChoixBD::FiltreFichiers("cab", "*.jpg;*.jpeg;*.pdf"),
              "Les fichiers (*.jpg;*.jpeg;*.pdf)|*.jpg;*.jpeg;*.pdf");
}

TEST_F(Choix, OpenGivesTheProgramPathAndTheApplicationFolderBack) {
    Pose("Ailleurs/archive.cab", "cab");
    QDir::setCurrent(Local("Ailleurs"));
    Repond(Local("Ailleurs/archive.cab"));
    EXPECT_EQ(ChoixBD(bd).ChoisirUnFichier("OUVRIR", "", "*.jpg;*.cab", ""), Chemin("Ailleurs\\archive.cab"));
    EXPECT_EQ(vu.titre, "Ouvrir");
    EXPECT_EQ(vu.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(vu.filtres, QStringList({"Les fichiers (*.jpg *.cab)"}));
    EXPECT_EQ(QDir::currentPath(), QDir(Local("")).canonicalPath());
}

TEST_F(Choix, SaveModesAndCancel) {
    const struct {
        const char* mode;
        const char* titre;
    } cas[] = {{"SAVE", "Enregistrer"}, {"SAVE_AS", "Enregistrer sous"}, {"ouvrir", ""}};
    // Modes are compared with their case: "ouvrir" is not "OUVRIR", so it gets an untitled save
    // dialog. The typed name replaces the proposed ecritures.txt.
    for (const auto& c : cas) {
        Repond(Local(QString("sortie_") + c.mode + ".txt"));
        EXPECT_EQ(ChoixBD(bd).ChoisirUnFichier(c.mode, "txt", "", "ecritures.txt"), Chemin(QString("sortie_") + c.mode + ".txt"));
        EXPECT_EQ(vu.titre.trimmed(), c.titre) << c.mode;
        EXPECT_EQ(vu.mode, QFileDialog::AcceptSave) << c.mode;
        EXPECT_EQ(vu.filtres, QStringList({"Les fichiers (*.txt)"}));
    }
    // Leaves the application folder, so that the last check can show that a cancel does not move
    // the directory.
    QDir::setCurrent(ancien);
    Repond("");
    EXPECT_EQ(ChoixBD(bd).ChoisirUnFichier("OUVRIR", "cab", "", ""), "");
    EXPECT_EQ(QDir::currentPath(), ancien);
}

TEST_F(Choix, ColourCancelledOrChosen) {
    QuandModale<QColorDialog>(nullptr, [](QColorDialog& d) { d.reject(); });
    // A cancel gives -1 because 0 is a real choice, black, as the second call shows.
    EXPECT_EQ(ChoixBD(bd).ChoisirUneCouleur(0x123456), -1);
    QuandModale<QColorDialog>(nullptr, [](QColorDialog& d) {
        d.setCurrentColor(Qt::black);
        d.accept();
    });
    EXPECT_EQ(ChoixBD(bd).ChoisirUneCouleur(0xFFFFFF), 0);
}

} // namespace
} // namespace dialogues_test
