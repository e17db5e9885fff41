/*
 * Exercises the folder chooser on a temporary tree: the drives offered, the folder it opens on and
 * the value it returns. The caller puts a starting path in G_DossierChoisi before the form is
 * shown. From then on the open folder and the highlighted line are separate things, and OK writes
 * back the highlighted one while cancelling leaves the caller's value alone. Paths enter and leave
 * in the program's backslash form, whereas the tree is addressed by local paths, so
 * Disque::Programme converts the expected results. Message boxes are recorded by Repondeur, which
 * lets a test check that an opening was silent.
 */
#include "controls/ControlBouton.h"
#include "controls/frmChoixDossier.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "platform/Twips.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

class ChoixDossier : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(dossier.Local()).mkpath(QStringLiteral("Archives/2024"));
        // Cleaned so that it can be compared as text with the path the form reports.
        racine = QDir::cleanPath(dossier.Local());
    }
    void Ouvre(frmChoixDossier& f, const QString& depart) {
        f.G_DossierChoisi = depart;
        f.show();
        // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
        // the helper that clicks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    }
    QString Lecteur(const frmChoixDossier& f) const { return f.LeDrive->currentData().toString(); }
    // Clicks or double-clicks a folder's line in the tree, once the tree shows it.
    static void CliqueDossier(frmChoixDossier& f, const QString& chemin, bool double_clic) {
        const QModelIndex i = f.Modele->index(chemin);
        ASSERT_TRUE(i.isValid()) << chemin.toStdString();
        f.LeDir->scrollTo(i);
        // The index can be valid before the view has laid out its line. Without this wait the
        // centre would come from an empty rectangle and the click would miss the folder.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.LeDir->visualRect(i).isValid(); })) << chemin.toStdString();
        const QPoint centre = f.LeDir->visualRect(i).center();
        // Item views receive mouse events on their viewport, and visualRect uses its coordinates.
        if (double_clic) Ecran::DoubleClique(f.LeDir->viewport(), centre);
        else Ecran::Clique(f.LeDir->viewport(), Qt::LeftButton, centre);
    }
    static void DoubleCliqueDossier(frmChoixDossier& f, const QString& chemin) { CliqueDossier(f, chemin, true); }

    DossierTemporaire dossier;
    QString racine;
};

TEST_F(ChoixDossier, DrivesAreTheRootTheHomeAndTheVolumes) {
    frmChoixDossier f;
    QStringList l = f.Lecteurs();
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[0], "/");
    EXPECT_EQ(l[1], QDir::homePath());
    // removeDuplicates returns how many entries it removed, so 0 means the home folder is not
    // listed again among the volumes.
    EXPECT_EQ(l.removeDuplicates(), 0);
    EXPECT_EQ(f.windowTitle(), "Choisir un dossier");
}

TEST_F(ChoixDossier, OpensOnTheCallersFolderWithItsDrive) {
    frmChoixDossier f;
    Ouvre(f, dossier.Programme() + "\\Archives");
    EXPECT_EQ(f.DossierOuvert(), racine + "/Archives");
    // The added slash makes the match stop at a folder boundary, so that a drive "/a/b" does not
    // match "/a/bc". The root already ends in one and is used as it is.
    EXPECT_TRUE(f.DossierOuvert().startsWith(Lecteur(f) == "/" ? QStringLiteral("/") : Lecteur(f) + '/'));
    EXPECT_EQ(f.Valider->Caption(), "OK");
    EXPECT_EQ(f.Annuler->Caption(), "Annuler");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(ChoixDossier, EmptyValueOpensTheApplicationsFolder) {
    EtatApplication& e = G_frmMain();
    const QString avant = e.G_AppPath;
    e.G_AppPath = dossier.Programme() + "\\Archives";
    frmChoixDossier f;
    Ouvre(f, QString());
    // The application's path is shared state; it is put back as soon as the form has opened so
    // that later tests find it unchanged.
    e.G_AppPath = avant;
    EXPECT_EQ(f.DossierOuvert(), racine + "/Archives");
    EXPECT_EQ(f.LeDir->currentIndex(), f.Modele->index(racine + "/Archives"));
}

TEST_F(ChoixDossier, MissingFolderOpensTheCurrentFolderSilently) {
    frmChoixDossier f;
    Ouvre(f, dossier.Programme() + "\\Nulle part");
    // The fallback for a missing folder is the process's current directory, not the application's
    // folder used for an empty value.
    EXPECT_EQ(f.DossierOuvert(), QDir::cleanPath(QDir::currentPath()));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(ChoixDossier, OkReturnsTheHighlightedFolder) {
    frmChoixDossier f;
    Ouvre(f, dossier.Programme());
    // A single click highlights without opening; OK takes it.
    CliqueDossier(f, racine + "/Archives", false);
    EXPECT_EQ(f.LeDir->currentIndex(), f.Modele->index(racine + "/Archives"));
    // The open folder is still the root after the single click, so OK must take its value from the
    // highlighted line.
    EXPECT_EQ(f.DossierOuvert(), racine);
    Ecran::Clique(f.Valider);
    EXPECT_EQ(f.G_DossierChoisi, Disque::Programme(racine + "/Archives"));
    EXPECT_FALSE(f.isVisible());

    // A double-click opens.
    frmChoixDossier g;
    Ouvre(g, dossier.Programme());
    DoubleCliqueDossier(g, racine + "/Archives");
    // The first double-click has to open Archives before the line of its child can appear in the
    // tree.
    DoubleCliqueDossier(g, racine + "/Archives/2024");
    // The model supplies the font, and bold marks the opened folder.
    EXPECT_EQ(g.Modele->data(g.Modele->index(racine + "/Archives/2024"), Qt::FontRole).value<QFont>().bold(), true);
    Ecran::Clique(g.Valider);
    EXPECT_EQ(g.G_DossierChoisi, Disque::Programme(racine + "/Archives/2024"));
}

TEST_F(ChoixDossier, CancelAndCloseBoxKeepTheCallersValue) {
    const QString depart = dossier.Programme() + "\\Archives";
    frmChoixDossier f;
    Ouvre(f, depart);
    DoubleCliqueDossier(f, racine + "/Archives/2024");
    Ecran::Clique(f.Annuler);
    EXPECT_EQ(f.G_DossierChoisi, depart);
    frmChoixDossier g;
    Ouvre(g, depart);
    // The parent of the open folder keeps its line in the tree, so one can also move up by
    // double-clicking it.
    DoubleCliqueDossier(g, racine);
    g.close();
    EXPECT_EQ(g.G_DossierChoisi, depart);
}

TEST_F(ChoixDossier, UnreadableDriveIsReportedAndTheListsGoBack) {
    frmChoixDossier f;
    Ouvre(f, dossier.Programme() + "\\Archives");
    f.LeDrive->addItem(QStringLiteral("/media/absent"), QStringLiteral("/media/absent-qv-essai"));
    // Adding an entry to a filled list does not select it; this line causes the change of drive.
    // The path does not exist, so the form reports it once, keeps the open folder and selects
    // another drive.
    f.LeDrive->setCurrentIndex(f.LeDrive->count() - 1);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Lecteur indisponible !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_EQ(f.DossierOuvert(), racine + "/Archives");
    EXPECT_NE(Lecteur(f), "/media/absent-qv-essai");
}

TEST_F(ChoixDossier, ChangingTheDriveOpensIt) {
    frmChoixDossier f;
    Ouvre(f, dossier.Programme());
    // Entry 1 is the home folder, as the test of the drive list establishes.
    f.LeDrive->setCurrentIndex(1);
    EXPECT_EQ(f.DossierOuvert(), QDir::cleanPath(QDir::homePath()));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(ChoixDossier, ResizingKeepsTheMinimumAndTheMargins) {
    frmChoixDossier f;
    Ouvre(f, dossier.Programme());
    // A size below the minimum is brought back to 5000 by 3000 twips at once.
    f.resize(100, 100);
    EXPECT_EQ(f.size(), Twips::TailleVersPixels(5000, 3000));
    f.resize(600, 400);
    QCoreApplication::processEvents();
    // The margins are fixed in twips and taken from the new size: at 15 twips to the pixel, 400 is
    // 27 pixels, which leaves 573 of 600. The buttons are placed from the right and bottom edges,
    // 1400 twips from one to the next, so they move with the corner and keep their spacing.
    EXPECT_EQ(f.LeDir->width(), 600 - Twips::VersPixels(400));
    EXPECT_EQ(f.LeDrive->width(), f.LeDir->width());
    EXPECT_EQ(f.LeDir->height(), 400 - Twips::VersPixels(480 + 1000));
    EXPECT_EQ(f.Annuler->x(), 600 - Twips::VersPixels(1400));
    EXPECT_EQ(f.Valider->x(), 600 - Twips::VersPixels(2800));
    EXPECT_EQ(f.Valider->y(), 400 - Twips::VersPixels(900));
    EXPECT_EQ(f.Annuler->y(), f.Valider->y());
}

} // namespace
