/*
 * Tests the backup program at three levels: its window with clicks, the real executable in a child
 * process, and the folder chooser. For the window a temporary folder serves as the program folder,
 * desc_save.txt is put there before the window loads, and a queue of paths replaces the chooser.
 * Questions go to Repondeur, which records them and gives the queued answers. Runs are judged by
 * the files left in the target, the texts of the window and, for unattended runs, the status. The
 * chooser tests set G_DossierChoisi before showing the dialog and read it again after it closes.
 */
#include "core/Codec.h"
#include "core/Disque.h"
#include "platform/Twips.h"
#include "tests/support/Ecran.h"
#include "tests/support/PetitDisque.h"
#include "tests/support/TestSupport.h"
#include "tools/remparo/frmChoixDossier.h"
#include "tools/remparo/frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Remparo;
using Plateforme::Boutons;
using Plateforme::Reponse;

namespace {

// Uses the program's own writer and ANSI coding, so the tests do not hold a second definition of
// the file's format.
QByteArray Reglages(const QStringList& sources, const QString& cible) {
    return Codec::VersAnsi(EcritDescSauvegarde({sources, cible}));
}

// A Remparo window on a temporary program folder; the folder picker answers from a queue.
struct Remparo_ {
    DossierTemporaire d;
    std::unique_ptr<frmMain> f;
    // Answers of the chooser, taken from the front; once the list is empty the answer is an empty
    // path, as if nothing had been chosen.
    QStringList choix;

    // A test that needs settings must write desc_save.txt before this call, because Form_Load
    // reads it. The chooser is replaced before the load, so no real dialog can open and block the
    // test.
    void Ouvre(const QString& ligne = QString()) {
        f = std::make_unique<frmMain>(d.Programme(), ligne);
        f->ChoisitDossier = [this] { return choix.isEmpty() ? QString() : choix.takeFirst(); };
        f->Form_Load();
    }
    // The path as the program writes it, with backslashes; d.Local() is for Qt calls.
    QString P(const QString& relatif) const { return d.Programme() + "\\" + relatif; }
    // Two files, one of them in a subfolder, and an existing target, as a run gives up when its
    // target is missing.
    void Arbre() {
        d.Ecrit("Docs/a.txt", "a");
        d.Ecrit("Docs/A/b.txt", "b");
        QDir(d.Local()).mkpath("Cible");
    }
};

// Window is the background of labels and other plain widgets.
QColor Fond(const QWidget* w) { return w->palette().color(QPalette::Window); }

// Clicks the first cell of row r of the folders' grid.
void CliqueLigne(QTableWidget& grille, int r) {
    // The cell's rectangle is in viewport coordinates, so the click must go to the viewport and
    // not to the grid.
    Ecran::Clique(grille.viewport(), Qt::LeftButton, grille.visualItemRect(grille.item(r, 0)).center());
}

} // namespace

TEST(RemparoFenetre, FirstStartHasEmptyGridAndNoTarget) {
    Remparo_ r;
    r.Ouvre();
    EXPECT_EQ(r.f->windowTitle(), "Sauvegardes différentielles");
    EXPECT_EQ(r.f->MSFlexGrid_TabSave->rowCount(), 0);
    EXPECT_EQ(r.f->MSFlexGrid_TabSave->columnCount(), 0);
    EXPECT_TRUE(r.f->NomDossierSave->text().isEmpty());
    EXPECT_FALSE(r.f->NomDossierSave->isEnabled());
    EXPECT_FALSE(r.f->FrameSaveEnCours->isVisible());

    Ecran::Clique(r.f->Sauvegarder);
    // No answer was queued, and the run still gets past the question to the missing target, which
    // makes the second box.
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels[0].demande.texte, "Lancer la sauvegarde différentielle ?");
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Confirmation");
    EXPECT_EQ(Repondeur().appels[0].demande.boutons, Boutons::OuiNon);
    EXPECT_EQ(Repondeur().appels[1].demande.texte, "Dossier de sauvegarde introuvable ! ... Abandon");
    EXPECT_EQ(Repondeur().appels[1].demande.titre, "Remparo");
    EXPECT_FALSE(r.f->FrameSaveEnCours->isVisible());
}

TEST(RemparoFenetre, ConfirmationNonDoesNothing) {
    Remparo_ r;
    r.Arbre();
    r.d.Ecrit("desc_save.txt", Reglages({r.P("Docs")}, r.P("Cible")));
    r.Ouvre();
    Repondeur().Repondra(Reponse::Non);
    Ecran::Clique(r.f->Sauvegarder);
    // One box, the question itself: a refusal stops before the target is even looked at.
    EXPECT_EQ(Repondeur().appels.size(), 1);
    EXPECT_FALSE(Disque::Existe(r.P("Cible\\Docs")));
}

TEST(RemparoFenetre, AddAndRemoveSources) {
    Remparo_ r;
    QDir(r.d.Local()).mkpath("x/Docs");
    QDir(r.d.Local()).mkpath("y/Docs");
    QDir(r.d.Local()).mkpath("Cible");
    r.Ouvre();
    QTableWidget* grille = r.f->MSFlexGrid_TabSave;

    // The grid is empty here, which has its own message, different from the one for a grid with
    // nothing selected.
    Ecran::Clique(r.f->DelDossier);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Aucun dossier à supprimer !!"});

    r.choix = {r.P("x\\Docs")};
    Ecran::Clique(r.f->AddDossier);
    ASSERT_EQ(grille->rowCount(), 1);
    EXPECT_EQ(grille->horizontalHeaderItem(0)->text(), "Dossiers à sauvegarder");
    EXPECT_EQ(grille->item(0, 0)->text(), r.P("x\\Docs"));
    EXPECT_EQ(r.f->Sources(), QStringList{r.P("x\\Docs")});
    EXPECT_TRUE(r.f->ParametresModifies());

    // The same folder twice is allowed; another folder of the same name is not.
    r.choix = {r.P("x\\Docs"), r.P("y\\Docs")};
    Ecran::Clique(r.f->AddDossier);
    // Forgets the boxes seen so far, so that the count below covers the refusal alone.
    Repondeur().Vide();
    Ecran::Clique(r.f->AddDossier);
    EXPECT_EQ(grille->rowCount(), 2);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Les dossiers "));

    // Nothing chosen: nothing changes.
    Ecran::Clique(r.f->AddDossier);
    EXPECT_EQ(grille->rowCount(), 2);

    Repondeur().Vide();
    // Takes the selection away, to reach the message for a grid that has rows but no current one.
    grille->setCurrentCell(-1, -1);
    Ecran::Clique(r.f->DelDossier);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Veuillez choisir le dossier à supprimer !!"});
    // The lower row goes first, so row 0 keeps its number for the next click.
    CliqueLigne(*grille, 1);
    Ecran::Clique(r.f->DelDossier);
    CliqueLigne(*grille, 0);
    Ecran::Clique(r.f->DelDossier);
    EXPECT_EQ(grille->rowCount(), 0);
    // Removing the last folder also removes the column and its title, back to the state of a first
    // start.
    EXPECT_EQ(grille->columnCount(), 0);
    EXPECT_TRUE(r.f->Sources().isEmpty());

    r.choix = {r.P("y\\Docs")};
    Ecran::Clique(r.f->AddDossier);
    // The title has to be set again when a folder is added to a grid that had lost its column.
    EXPECT_EQ(grille->horizontalHeaderItem(0)->text(), "Dossiers à sauvegarder");
}

TEST(RemparoFenetre, TargetMayNotLieInsideASource) {
    Remparo_ r;
    QDir(r.d.Local()).mkpath("Docs/Sauve");
    r.Ouvre();
    // The first path answers AddDossier and the second Parcourir, so the clicks must stay in this
    // order.
    r.choix = {r.P("Docs"), r.P("Docs\\Sauve")};
    Ecran::Clique(r.f->AddDossier);
    Ecran::Clique(r.f->Parcourir);
    EXPECT_TRUE(r.f->Cible().isEmpty());
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Le dossier de sauvegarde " + r.P("Docs\\Sauve") +
                                                       " se trouve dans le dossier à sauvegarder " + r.P("Docs") + " !!");
    // The ".." leads back to Docs itself: paths are resolved before they are compared, and a
    // target equal to a source is refused as well.
    r.choix = {r.P("Docs\\Sauve\\..")};
    Ecran::Clique(r.f->Parcourir);
    EXPECT_TRUE(r.f->Cible().isEmpty());

    // A name the ANSI settings file cannot hold is refused rather than lost.
    Repondeur().Vide();
    r.choix = {r.P(QString::fromUtf8("\u4E00"))};
    Ecran::Clique(r.f->Parcourir);
    EXPECT_TRUE(r.f->Cible().isEmpty());
    EXPECT_EQ(Repondeur().appels.size(), 1);
}

TEST(RemparoFenetre, ClosingAsksWhenSettingsChanged) {
    Remparo_ r;
    QDir(r.d.Local()).mkpath("Cible");
    r.Ouvre();
    r.choix = {r.P("Cible")};
    Ecran::Clique(r.f->Parcourir);
    EXPECT_EQ(r.f->NomDossierSave->text(), r.P("Cible"));

    // The same window is closed twice: Annuler must keep it open with its changes and write
    // nothing, so that Oui still has something to save.
    Repondeur().Repondra(Reponse::Annuler);
    EXPECT_FALSE(r.f->close());
    EXPECT_TRUE(r.f->isVisible());
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "Les paramètres de sauvegarde ont été modifiés ! Sauvegarder avec de quitter ?");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Boutons::OuiNonAnnuler);
    EXPECT_TRUE(r.f->ParametresModifies());
    EXPECT_FALSE(Disque::Existe(r.f->FichierReglages()));

    Repondeur().Repondra(Reponse::Oui);
    EXPECT_TRUE(r.f->close());
    // The file is read back with the program's reader, so writer and reader are checked against
    // each other.
    EXPECT_EQ(ChargeListeDossiers(r.f->FichierReglages()).cible, r.P("Cible"));
}

TEST(RemparoFenetre, ValiderWritesWithoutQuestionAndReportsAFailedWrite) {
    Remparo_ r;
    r.Ouvre();
    r.choix = {r.d.Programme()};
    Ecran::Clique(r.f->AddDossier);
    Ecran::Clique(r.f->Valider);
    // Neither a confirmation nor the question asked on closing may appear, since the changes have
    // just been saved.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_FALSE(r.f->isVisible());
    EXPECT_EQ(ChargeListeDossiers(r.f->FichierReglages()).sources, QStringList{r.d.Programme()});

    // A program folder that cannot be written keeps the window and the changes.
    Remparo_ r2;
    // Built by hand because Ouvre passes the temporary folder itself; here the program folder does
    // not exist, so the settings file cannot be created.
    r2.f = std::make_unique<frmMain>(r2.P("absent"), QString());
    r2.f->ChoisitDossier = [&] { return r2.d.Programme(); };
    r2.f->Form_Load();
    Ecran::Clique(r2.f->AddDossier);
    Ecran::Clique(r2.f->Valider);
    EXPECT_TRUE(r2.f->isVisible());
    // The changes must still count as unsaved after the failure, or closing the window would lose
    // them without a question.
    EXPECT_TRUE(r2.f->ParametresModifies());
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Les paramètres de sauvegarde n'ont pas pu"));
}

TEST(RemparoFenetre, RunShowsProgressAndEndsGreen) {
    Remparo_ r;
    r.Arbre();
    r.d.Ecrit("desc_save.txt", Reglages({r.P("Docs")}, r.P("Cible")));
    r.Ouvre();
    EXPECT_EQ(r.f->MSFlexGrid_TabSave->rowCount(), 1);
    EXPECT_EQ(r.f->NomDossierSave->text(), r.P("Cible"));
    // Measured before the run, as the progress frame makes the window taller.
    const int hauteur = r.f->height();

    Ecran::Clique(r.f->Sauvegarder);
    // The confirmation is the one box of a successful run.
    EXPECT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(r.f->FrameSaveEnCours->isVisible());
    EXPECT_GT(r.f->height(), hauteur);
    EXPECT_EQ(r.f->MessOp->text(), "Sauvegarde TERMINEE");
    EXPECT_EQ(Fond(r.f->MessOp), QColor(0, 255, 0));
    EXPECT_EQ(r.f->FichiersCrees->text(), "2 fichiers créés");
    EXPECT_EQ(r.f->FichiersModifies->text(), "0 fichier modifié");
    // Docs\a.txt and Docs\A\b.txt: two files found, two copied, and the bar ends on the same
    // figure.
    EXPECT_EQ(r.f->TotalFichiers->text(), "2 / 2");
    EXPECT_EQ(r.f->ProgressBarSave->value(), 2);
    EXPECT_EQ(r.f->ListFichiersCopies->count(), 2);
    // The last file handled is the one in the subfolder, so a.txt came first. The path keeps the
    // "." that stands for the source folder itself.
    EXPECT_EQ(r.f->FichierEnCours->text(), r.P("Docs\\.\\A\\b.txt"));
    // After a run the window can just be left: the three other buttons are hidden and the settings
    // are locked.
    EXPECT_TRUE(r.f->Valider->isHidden());
    EXPECT_TRUE(r.f->Sauvegarder->isHidden());
    EXPECT_TRUE(r.f->Annuler->isHidden());
    EXPECT_FALSE(r.f->AddDossier->isEnabled());
    EXPECT_FALSE(r.f->Parcourir->isEnabled());
    EXPECT_TRUE(r.f->Quitter->isEnabled());
    EXPECT_TRUE(Disque::EstFichier(r.P("Cible\\Docs\\A\\b.txt")));
}

TEST(RemparoFenetre, RunWithAFailedCopyDoesNotEndGreen) {
    Remparo_ r;
    r.Arbre();
    // A folder stands where the copy of a.txt should go, so that one copy must fail whatever
    // rights the test runs with.
    QDir(r.d.Local()).mkpath("Cible/Docs/a.txt");
    r.d.Ecrit("desc_save.txt", Reglages({r.P("Docs")}, r.P("Cible")));
    r.Ouvre();
    Ecran::Clique(r.f->Sauvegarder);
    EXPECT_TRUE(r.f->MessOp->text().startsWith("Sauvegarde TERMINEE AVEC ERREURS"));
    EXPECT_NE(Fond(r.f->MessOp), QColor(0, 255, 0));
    EXPECT_TRUE(r.f->Trace->toPlainText().contains("lors de la copie du fichier: " + r.P("Docs\\a.txt")));
    // The report names the original, not the copy that could not be made.
    EXPECT_EQ(r.f->DernierBilan().nonCopies, QStringList{r.P("Docs\\a.txt")});
}

// Every copy of a secret ends its owner's alone: the users' and the Internet settings' files
// by their name (also when the installation left the original open to all), any file its
// owner alone may read; whether the run copies it again or finds its older copy up to date
// but open to all. A file open to all stays so.
TEST(RemparoFenetre, EveryCopyOfASecretEndsPrivate) {
    // p600 leaves the file to its owner alone; p644 also lets the group and the others read it.
    const QFile::Permissions p600 = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions p644 = p600 | QFile::ReadGroup | QFile::ReadOther;
    struct Cas {
        const char* nom;
        QFile::Permissions source;
        bool a_jour;  // the older copy has the original's time: not copied again
        // Expected for the copy at the end. It is false for public.txt alone, which has neither a
        // known name nor a private original.
        bool prive;
    };
    const Cas cas[] = {
        {"password.dat", p600, true, true},   {"ParamInt.dat", p644, true, true},
        {"notes.txt", p600, true, true},      {"public.txt", p644, true, false},
        {"A/password.dat", p600, false, true}, {"A/ParamInt.dat", p644, false, true},
    };
    Remparo_ r;
    QDir(r.d.Local()).mkpath("Cible/Docs/A");
    // One time for all the files, so that original and copy can be given exactly the same one.
    const QDateTime heure = QDateTime::currentDateTime().addSecs(-3600);
    for (const Cas& c : cas) {
        const QString source = r.d.Local() + "/Docs/" + c.nom, copie = r.d.Local() + "/Cible/Docs/" + c.nom;
        r.d.Ecrit(QString("Docs/") + c.nom, "secret");
        // The copies to be replaced start with another content, so finding "secret" at the end
        // proves that they were copied again.
        r.d.Ecrit(QString("Cible/Docs/") + c.nom, c.a_jour ? "secret" : "ancien");
        ASSERT_TRUE(QFile::setPermissions(source, c.source));
        // The older copies all start open to all, so a private one at the end is the work of the
        // run.
        ASSERT_TRUE(QFile::setPermissions(copie, p644));
        QFile s(source), d(copie);
        // A file's time can be set only while it is open. ReadWrite does not empty it, and both
        // files close at the end of each turn.
        ASSERT_TRUE(s.open(QIODevice::ReadWrite) && d.open(QIODevice::ReadWrite));
        ASSERT_TRUE(s.setFileTime(heure, QFileDevice::FileModificationTime));
        // An equal time makes the copy up to date; one day older makes it due for copying.
        ASSERT_TRUE(d.setFileTime(c.a_jour ? heure : heure.addDays(-1), QFileDevice::FileModificationTime));
    }
    r.d.Ecrit("desc_save.txt", Reglages({r.P("Docs")}, r.P("Cible")));
    r.Ouvre();
    Ecran::Clique(r.f->Sauvegarder);
    EXPECT_EQ(r.f->MessOp->text(), "Sauvegarde TERMINEE") << r.f->Trace->toPlainText().toStdString();
    // Just the two files under A are copied again. The four others are up to date, so those among
    // them that end private were protected without a copy.
    EXPECT_EQ(r.f->FichiersModifies->text(), "2 fichiers modifiés");
    for (const Cas& c : cas) {
        const QString copie = r.d.Local() + "/Cible/Docs/" + c.nom;
        EXPECT_EQ(Disque::EstPrive(copie), c.prive) << c.nom;
        QFile f(copie);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "secret") << c.nom;
    }
}

// The whole command line must be the word: one more word or quotes around it and the window starts
// in the ordinary way.
TEST(RemparoFenetre, GoInAnyCaseOnly) {
    struct Cas { const char* ligne; bool automatique; } cas[] = {
        {"GO", true}, {"go", true}, {"Go", true}, {"GO x", false}, {"\"GO\"", false}, {"", false}};
    for (const Cas& c : cas) {
        // Form_Load is not called, so no run starts; the mode is known from the constructor on.
        const frmMain f(QStringLiteral("\\tmp"), QString::fromUtf8(c.ligne));
        EXPECT_EQ(f.ModeAutomatique(), c.automatique) << c.ligne;
    }
}

TEST(RemparoFenetre, UnattendedRunAsksNothingAndEndsWithItsStatus) {
    {
        Remparo_ r;
        r.Arbre();
        r.d.Ecrit("desc_save.txt", Reglages({r.P("Docs")}, r.P("Cible")));
        r.Ouvre("go");
        // The spy is set up after the window has loaded, which works because the run starts later,
        // from the event loop. wait() sees only a signal sent while it waits, so a run finished
        // inside Form_Load would make it fail.
        QSignalSpy fin(r.f.get(), &frmMain::FinAutomatique);
        ASSERT_TRUE(fin.wait(10000));
        EXPECT_EQ(fin.at(0).at(0).toInt(), 0);
        // With nobody to answer, one box would hold the run up; messages go to Trace instead.
        EXPECT_TRUE(Repondeur().appels.isEmpty());
        EXPECT_TRUE(Disque::EstFichier(r.P("Cible\\Docs\\A\\b.txt")));
    }
    {
        // A missing source and a missing target: reported, never asked.
        Remparo_ r;
        r.d.Ecrit("desc_save.txt", Reglages({r.P("Absente")}, r.P("Nulle")));
        r.Ouvre("GO");
        QSignalSpy fin(r.f.get(), &frmMain::FinAutomatique);
        ASSERT_TRUE(fin.wait(10000));
        // Status 1 tells the caller that the run failed; a complete one gives 0.
        EXPECT_EQ(fin.at(0).at(0).toInt(), 1);
        EXPECT_TRUE(Repondeur().appels.isEmpty());
        EXPECT_TRUE(r.f->Trace->toPlainText().contains("Dossier de sauvegarde introuvable ! ... Abandon"));
    }
    {
        Remparo_ r;
        r.Arbre();
        // The missing source comes first in the list, so the copy of Docs checked below shows that
        // the run went on after it.
        r.d.Ecrit("desc_save.txt", Reglages({r.P("Absente"), r.P("Docs")}, r.P("Cible")));
        r.Ouvre("GO");
        QSignalSpy fin(r.f.get(), &frmMain::FinAutomatique);
        ASSERT_TRUE(fin.wait(10000));
        // One missing source is enough for status 1, even though the other folder was saved.
        EXPECT_EQ(fin.at(0).at(0).toInt(), 1);
        EXPECT_TRUE(Repondeur().appels.isEmpty());
        EXPECT_TRUE(r.f->Trace->toPlainText().contains("Le dossier à sauvegarder " + r.P("Absente") + " est introuvable"));
        EXPECT_TRUE(Disque::EstFichier(r.P("Cible\\Docs\\a.txt")));
    }
}

// The real program, started as a scheduler would start it.
TEST(RemparoProgramme, GoRunsUnattendedAndExitsWithItsStatus) {
    DossierTemporaire d;
    // The program is started through a link in the temporary folder and takes that folder as its
    // own, so it reads the desc_save.txt written there.
    ASSERT_TRUE(QFile::link(QStringLiteral(REMPARO_EXE), d.Local() + "/remparo"));
    d.Ecrit("Docs/a.txt", "a");
    d.Ecrit("Docs/Sous/b.txt", "b");
    QDir(d.Local()).mkpath("Cible");
    const QDateTime autrefois(QDate(2019, 6, 1), QTime(8, 30, 0));
    // An old time tells a copy that keeps its original's time from one stamped at the moment of
    // the run.
    ASSERT_TRUE(Disque::FixeDateModification(d.Programme() + "\\Docs\\Sous\\b.txt", autrefois));
    const QString src = d.Programme() + "\\Docs";
    const QString cible = d.Programme() + "\\Cible";

    auto lance = [&] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // No display is needed, so the test also runs where there is none.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(d.Local() + "/remparo", {"GO"});
        // Not ASSERT_TRUE, which needs a function returning void, while this lambda returns a
        // value.
        EXPECT_TRUE(p.waitForFinished(30000));
        return std::make_pair(p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()));
    };

    d.Ecrit("desc_save.txt", Reglages({src}, cible));
    auto [code, erreurs] = lance();
    EXPECT_EQ(code, 0) << erreurs.toStdString();
    // The subfolder is made in the target along with its file.
    EXPECT_EQ(*Disque::LitTexte(cible + "\\Docs\\Sous\\b.txt"), "b");
    EXPECT_EQ(Disque::DateModification(cible + "\\Docs\\Sous\\b.txt"), autrefois);

    // Nothing to copy the second time: the copy keeps its time.
    ASSERT_TRUE(Disque::FixeDateModification(cible + "\\Docs\\a.txt", Disque::DateModification(src + "\\a.txt")));
    const QDateTime avant = Disque::DateModification(cible + "\\Docs\\a.txt");
    std::tie(code, erreurs) = lance();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Disque::DateModification(cible + "\\Docs\\a.txt"), avant);

    d.Ecrit("desc_save.txt", Reglages({src}, d.Programme() + "\\Nulle"));
    std::tie(code, erreurs) = lance();
    // The status and the text on standard error are all that a scheduler gets, so a failure must
    // show in both.
    EXPECT_NE(code, 0);
    EXPECT_TRUE(erreurs.contains("Dossier de sauvegarde introuvable ! ... Abandon")) << erreurs.toStdString();
}

// An older copy of a secret that cannot be made private (the backup disk is read-only): the
// unattended run names the cause and the file, and does not end as a sound backup.
TEST(RemparoProgramme, ASecretsCopyThatCannotBeMadePrivateIsTold) {
    DossierTemporaire d;
    ASSERT_TRUE(QFile::link(QStringLiteral(REMPARO_EXE), d.Local() + "/remparo"));
    d.Ecrit("Docs/password.dat", "secret");
    d.Ecrit("Cible/Docs/password.dat", "secret");
    ASSERT_TRUE(QFile::setPermissions(d.Local() + "/Docs/password.dat", QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(d.Local() + "/Cible/Docs/password.dat",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    const QDateTime heure = QDateTime::currentDateTime().addSecs(-3600);
    ASSERT_TRUE(Disque::FixeDateModification(d.Programme() + "\\Docs\\password.dat", heure));
    // Both files have the same time, so the copy is up to date and protecting it is the one thing
    // left to do.
    ASSERT_TRUE(Disque::FixeDateModification(d.Programme() + "\\Cible\\Docs\\password.dat", heure));
    const QString cible = d.Programme() + "\\Cible";
    d.Ecrit("desc_save.txt", Reglages({d.Programme() + "\\Docs"}, cible));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    // Must be set before start(): Qt calls it in the child, between the fork and the launch of the
    // program.
    p.setChildProcessModifier(PetitDisque::LectureSeule(d.Local() + "/Cible"));
    p.start(d.Local() + "/remparo", {"GO"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString erreurs = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1) << erreurs.toStdString();
    // The message joins the program's own error number with the system's text for a read-only file
    // system, then names the copy.
    EXPECT_TRUE(erreurs.contains(QString::fromUtf8("Erreur 70 (") + Disque::TexteErreur(EROFS) +
                                 ") lors de la protection du fichier: " + cible + "\\Docs\\password.dat."))
        << erreurs.toStdString();
    // The copy is indeed still open to others, so a status of 0 would have been false.
    EXPECT_FALSE(Disque::EstPrive(cible + "\\Docs\\password.dat"));
}

TEST(ChoixDossier, OpensAtTheGivenFolderOrTheDefaultOne) {
    DossierTemporaire d;
    QDir(d.Local()).mkpath("Sous/Plus");
    // A path in another letter case and with a backslash at its end is brought to the folder's
    // real name. An empty or missing folder leads to the default one, and the root stays the root.
    struct Cas { QString depart, attendu; } cas[] = {
        {d.Programme() + "\\Sous", d.Programme() + "\\Sous"},
        {d.Programme() + "\\sous\\", d.Programme() + "\\Sous"},
        {QString(), frmChoixDossier::DossierParDefaut()},
        {d.Programme() + "\\Absent", frmChoixDossier::DossierParDefaut()},
        {"\\", "\\"}};
    for (const Cas& c : cas) {
        frmChoixDossier f;
        // Must be set before show(), which opens the list at this folder.
        f.G_DossierChoisi = c.depart;
        f.show();
        EXPECT_EQ(f.LeDir->Path(), c.attendu) << c.depart.toStdString();
        EXPECT_EQ(f.LeDrive->currentIndex() >= 0, true);
        Ecran::Clique(f.Valider);
        // OK writes back the folder as listed, so even an empty or missing start ends with a real
        // path.
        EXPECT_EQ(f.G_DossierChoisi, c.attendu);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
}

TEST(ChoixDossier, FolderListShowsParentsThenChildrenAndOpensALine) {
    DossierTemporaire d;
    QDir(d.Local()).mkpath("B");
    QDir(d.Local()).mkpath("a");
    // A hidden folder, which must not be listed: the three last lines are the folder and its two
    // other children.
    QDir(d.Local()).mkpath(".cache");
    frmChoixDossier f;
    f.G_DossierChoisi = d.Programme();
    f.show();
    ListeDossiers* l = f.LeDir;
    const int n = l->count();
    ASSERT_GE(n, 3);
    EXPECT_EQ(l->CheminLigne(0), "\\");
    EXPECT_EQ(l->CheminLigne(n - 3), d.Programme());
    // Small "a" comes before capital "B", so the order ignores letter case; by character code B
    // would be first.
    EXPECT_EQ(l->CheminLigne(n - 2), d.Programme() + "\\a");
    EXPECT_EQ(l->CheminLigne(n - 1), d.Programme() + "\\B");
    l->setCurrentRow(n - 1);
    // The return key opens the current line, which the selection alone does not do.
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(l->Path(), d.Programme() + "\\B");
    Ecran::Clique(f.Annuler);
    // The list had moved on to B, but Annuler gives back the folder the dialog was opened with.
    EXPECT_EQ(f.G_DossierChoisi, d.Programme());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

// One click or the arrow keys highlight a line without opening it; OK takes that folder.
TEST(ChoixDossier, OkTakesTheHighlightedLine) {
    DossierTemporaire d;
    QDir(d.Local()).mkpath("B");
    QDir(d.Local()).mkpath("a");
    for (const bool clavier : {false, true}) {
        frmChoixDossier f;
        f.G_DossierChoisi = d.Programme();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
        ListeDossiers* l = f.LeDir;
        // The last line, since B comes last among the children.
        const int b = l->count() - 1;
        ASSERT_EQ(l->CheminLigne(b), d.Programme() + "\\B");
        if (clavier) {
            // The click lands on the line above, "a", and the down arrow moves on to B, so both
            // ways highlight the same line.
            Ecran::Clique(l->viewport(), Qt::LeftButton, l->visualItemRect(l->item(b - 1)).center());
            QTest::keyClick(l, Qt::Key_Down);
        } else {
            Ecran::Clique(l->viewport(), Qt::LeftButton, l->visualItemRect(l->item(b)).center());
        }
        // The open folder has not changed; the choice comes from the highlighted line when OK is
        // clicked.
        EXPECT_EQ(l->Path(), d.Programme());
        Ecran::Clique(f.Valider);
        EXPECT_EQ(f.G_DossierChoisi, d.Programme() + "\\B") << clavier;
    }
}

TEST(ChoixDossier, AnnulerLeavesTheFolderUnchanged) {
    frmChoixDossier f;
    f.show();
    Ecran::Clique(f.Annuler);
    // The list was showing a default folder, but a cancelled dialog must not hand it over as a
    // choice.
    EXPECT_TRUE(f.G_DossierChoisi.isEmpty());
    EXPECT_FALSE(f.isVisible());
}

TEST(ChoixDossier, UnavailableVolumeGoesBackToTheStartFolder) {
    DossierTemporaire d;
    frmChoixDossier f;
    f.G_DossierChoisi = d.Programme();
    f.show();
    // A volume whose folder does not exist is added by hand, in place of a drive that has been
    // taken out.
    f.LeDrive->addItem(d.Programme() + "\\lecteur_absent");
    f.LeDrive_Change(f.LeDrive->count() - 1);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Lecteur indisponible !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_EQ(f.LeDir->Path(), d.Programme());
    const QString volume = f.LeDrive->itemText(f.LeDrive->currentIndex());
    // The volume shown must go back too, to one that holds the folder. Which one depends on the
    // machine's mounts: the root, or a mount point above the temporary folder.
    EXPECT_TRUE(volume == "\\" || d.Programme().startsWith(volume + "\\")) << volume.toStdString();

    Repondeur().Vide();
    f.LeDrive_Change(0);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(f.LeDir->Path(), "\\");
}

TEST(ChoixDossier, KeepsItsMinimumSizeAndLaysOutFromTheRightAndBottom) {
    frmChoixDossier f;
    EXPECT_EQ(f.windowTitle(), "Choisir un dossier");
    f.show();
    // Far below the minimum of 5000 by 3000 twips, which must hold.
    f.resize(10, 10);
    EXPECT_GE(f.width(), Twips::VersPixels(5000));
    EXPECT_GE(f.height(), Twips::VersPixels(3000));
    f.resize(600, 420);
    // Lets the resize reach the layout before the positions are read.
    QCoreApplication::processEvents();
    // Distances are subtracted in twips and then turned into pixels. At 96 dots per inch a pixel
    // is 15 twips: 600 pixels are 9000 twips, less 2800 leaves 6200, or 413 pixels.
    EXPECT_EQ(f.Valider->x(), Twips::VersPixels(Twips::DePixels(600) - 2800));
    EXPECT_EQ(f.Annuler->x(), Twips::VersPixels(Twips::DePixels(600) - 1400));
    EXPECT_EQ(f.Valider->y(), Twips::VersPixels(Twips::DePixels(420) - 900));
    EXPECT_EQ(f.LeDir->width(), Twips::VersPixels(Twips::DePixels(600) - 400));
}
