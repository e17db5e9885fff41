/*
 * Checks how documents are opened, printed and handed to outside programs. Most tests install a
 * launcher that records each start in place of running it, together with a private desktop, then
 * compare program, arguments, working folder and waiting with what is expected. The office
 * printing tests replace that launcher with another and run a small script found first in PATH,
 * which leaves its arguments in a file. The last tests start real programs or touch the screen
 * directly. The application settings, environment and launcher are shared by the whole process, so
 * the fixtures put them back.
 */
#include "tests/support/Modales.h"
#include "core/DiversChemins.h"
#include "core/fenetres/DiversProgrammes.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "core/fenetres/frmAttente.h"
#include "core/fenetres/frmImpression.h"
#include "core/modele/ClassApplication.h"
#include "platform/Processus.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Pairs.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Plateforme::Processus::Lanceur;

// One start the launcher took instead of the system.
struct Depart {
    QString programme;
    QStringList arguments;
    QString dossier;
    bool attendu = false;  // started by the wait window
};

// The system's data folders (the type database lives there) after a folder of the test.
QByteArray AvantDossiersSysteme(const QString& dossier) {
    // Setting XDG_DATA_DIRS replaces its default, so the default of the desktop standard has to be
    // written out when the variable is unset or empty.
    const QByteArray systeme = qEnvironmentVariableIsEmpty("XDG_DATA_DIRS") ? QByteArray("/usr/local/share:/usr/share")
                                                                             : qgetenv("XDG_DATA_DIRS");
    return QFile::encodeName(dossier) + ':' + systeme;
}


void EcritExecutable(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    // Without the execute permission the file would be passed over in the search through PATH.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A launcher recording what would have started, the application settings of the test,
// and a desktop with one program ("monedit", which runs cat) for the associations.
class AvecLanceur : public ::testing::Test {
protected:
    // Environment and settings are changed before the launcher is installed, so a test body starts
    // with everything in place. The base "bureau" holds the associations, and the empty folder
    // "vide" comes ahead of the system ones.
    AvecLanceur()
        : ancienneApplication(G_frmMain().G_Application),
          donnees("XDG_DATA_HOME", QFile::encodeName(dossier.Local() + "/bureau")),
          dossiersDonnees("XDG_DATA_DIRS", AvantDossiersSysteme(dossier.Local() + "/vide")) {
        G_frmMain().G_Application = application;
        QDir().mkpath(dossier.Local() + "/bureau/applications");
        QDir().mkpath(dossier.Local() + "/vide");
        // Two traps for whoever reads this entry. The first Exec line belongs to another group and
        // must be ignored, and in the right one "env" and "LANG=C" come before the real program,
        // which is cat.
        dossier.Ecrit("bureau/applications/monedit.desktop",
                      "[Desktop Action Autre]\nExec=autre %f\n[Desktop Entry]\nType=Application\nName=Editeur\n"
                      "Exec=env LANG=C cat %f\n");
        // The launcher has no direct sign of waiting, so it looks at the active modal window: a
        // frmAttente there means the start was made from the wait window. The answer is the value
        // of reussit, which a test can turn to false.
        lanceur.lance = [this](const QString& programme, const QStringList& arguments, const QString& dossier_) {
            departs.push_back({programme, arguments, dossier_,
                               qobject_cast<frmAttente*>(QApplication::activeModalWidget()) != nullptr});
            return reussit;
        };
        // Plays the tool that names the desktop entry of a type. An empty association means no
        // answer at all, and a real one ends with a newline, as a command's output does.
        lanceur.sortie = [this](const QString& programme, const QStringList& arguments) -> std::optional<QByteArray> {
            questions << programme + ' ' + arguments.join(' ');
            if (association.isEmpty()) return std::nullopt;
            return association + "\n";
        };
        Plateforme::Processus::InstalleLanceur(&lanceur);
    }
    ~AvecLanceur() override {
        // The installed launcher is a member of this object, so the global pointer is cleared
        // before the member disappears.
        Plateforme::Processus::InstalleLanceur(nullptr);
        G_frmMain().G_Application = ancienneApplication;
    }

    // The full path of cat on this machine, since its folder differs between systems.
    QString Chat() const { return QFileInfo(QStandardPaths::findExecutable("cat")).absoluteFilePath(); }

    // Must stay declared before the two Variable members: members are built in this order, and the
    // values of those variables contain the path of this folder.
    DossierTemporaire dossier;
    std::shared_ptr<ClassApplication> application = std::make_shared<ClassApplication>();
    std::shared_ptr<ClassApplication> ancienneApplication;
    Variable donnees;
    Variable dossiersDonnees;
    Lanceur lanceur;
    QList<Depart> departs;
    QStringList questions;
    QByteArray association;
    bool reussit = true;
};

using OuvreDocument = AvecLanceur;

TEST_F(OuvreDocument, EachTypeGoesToItsToolOrItsMessage) {
    // Empty files are enough, since the tools need to exist but are not run.
    for (const char* outil : {"word", "tableur", "lecteur", "plans"}) dossier.Ecrit(outil, "");
    const QString p = dossier.Programme();
    const QString lettre = dossier.Local() + "/lettre.doc";

    struct Cas {
        const char* extension;
        bool outils;             // the four tools configured
        bool associe;            // the desktop has a program for the type
        QString programme;       // "" when nothing starts; "chat" for the associated one
        QStringList arguments;
        bool attendu;
        QString message;
    };
    // The extension is matched whatever its letter case, and the file name keeps the case given.
    // Without a configured tool, DOC falls back on the associated program, and PPS goes there even
    // with the four tools set. A plan has no such fallback: fp3 gives its message although a
    // program is associated. TXT does nothing and says nothing.
    const Cas cas[] = {
        {"doc", true, true, dossier.Local() + "/word", {lettre}, true, ""},
        {"XLS", true, true, dossier.Local() + "/tableur", {lettre.chopped(3) + "XLS"}, true, ""},
        {"Pdf", true, false, dossier.Local() + "/lecteur", {lettre.chopped(3) + "Pdf"}, true, ""},
        {"DOC", false, true, "chat", {lettre.chopped(3) + "DOC"}, true, ""},
        {"PPS", true, true, "chat", {lettre.chopped(3) + "PPS"}, true, ""},
        {"doc", false, false, "", {}, false, "Outils Traitement de Texte non défini !!"},
        {"xls", false, false, "", {}, false, "Outils Tableur non défini !!"},
        {"pdf", false, false, "", {}, false, "Outils PDF non défini !!"},
        {"pps", true, false, "", {}, false, "Outils PPS non défini !!"},
        {"fp3", false, true, "", {}, false, "Outils PLAN non défini !!"},
        {"TXT", true, true, "", {}, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.extension);
        // The file's name takes the letter case of the case.
        dossier.Ecrit(QString("lettre.") + c.extension, "x");
        application->PathWORD = c.outils ? p + "\\word" : "";
        application->PathEXCEL = c.outils ? p + "\\tableur" : "";
        application->PathPDF = c.outils ? p + "\\lecteur" : "";
        application->PathPLAN = c.outils ? p + "\\plans" : "";
        association = c.associe ? "monedit.desktop" : "";
        departs.clear();
        Repondeur().Vide();

        // The path goes without its extension, which is passed apart: "lettre" and "XLS" lead to
        // "lettre.XLS".
        Divers::OuvreDocument(p + "\\lettre", c.extension);

        // On a file system that tells letter cases apart, "lettre.doc" and "lettre.DOC" would
        // otherwise lie side by side, and a later case could find the wrong one.
        QFile::remove(dossier.Local() + "/lettre." + c.extension);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(Repondeur().appels.isEmpty());
        } else {
            ASSERT_EQ(Repondeur().appels.size(), 1);
            EXPECT_EQ(Repondeur().Dernier().demande.texte, c.message);
            EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        }
        if (c.programme.isEmpty()) {
            EXPECT_TRUE(departs.isEmpty());
            continue;
        }
        ASSERT_EQ(departs.size(), 1);
        // "chat" is a marker for the associated program, whose path is known only when the test
        // runs.
        EXPECT_EQ(departs[0].programme, c.programme == "chat" ? Chat() : c.programme);
        EXPECT_EQ(departs[0].arguments, c.arguments);
        EXPECT_EQ(departs[0].attendu, c.attendu);
    }
}

TEST_F(OuvreDocument, APlanStartsInItsFolderWithoutWaiting) {
    dossier.Ecrit("visionneuse", "");
    dossier.Ecrit("plans/etage.FP3", "x");
    application->PathPLAN = dossier.Programme() + "\\visionneuse";
    const QString courant = QDir::currentPath();

    Divers::OuvreDocument(dossier.Programme() + "\\plans\\etage", "FP3");

    ASSERT_EQ(departs.size(), 1);
    EXPECT_EQ(departs[0].programme, dossier.Local() + "/visionneuse");
    // The plan viewer gets the bare file name, which makes sense only with the working folder
    // checked next.
    EXPECT_EQ(departs[0].arguments, QStringList{"etage.FP3"});
    EXPECT_EQ(departs[0].dossier, dossier.Local() + "/plans");
    EXPECT_FALSE(departs[0].attendu);
    // The folder is given to the new program alone. The working directory of this process stays as
    // it was, so other relative paths are not disturbed.
    EXPECT_EQ(QDir::currentPath(), courant);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(OuvreDocument, AMissingFileOrToolIsSaid) {
    application->PathWORD = dossier.Programme() + "\\absent\\word";
    // Both the file and the tool are missing, and the message speaks of the file: it is checked
    // first. The second call, with the file present, reaches the check of the tool.
    Divers::OuvreDocument(dossier.Programme() + "\\absent", "doc");
    dossier.Ecrit("lettre.doc", "x");
    Divers::OuvreDocument(dossier.Programme() + "\\lettre", "doc");
    EXPECT_EQ(Repondeur().Textes(),
              (QStringList{"FICHIER ABSENT !!", "Erreur: Outils inexistant: " + dossier.Programme() + "\\absent\\word"}));
    EXPECT_TRUE(departs.isEmpty());
}

using LanceOutil = AvecLanceur;

TEST_F(LanceOutil, ArgumentsSwitchAndWaiting) {
    dossier.Ecrit("POWERPNT.EXE", "");
    dossier.Ecrit("bas/powerpnt.exe", "");
    // attendre is what goes in, attendreApres what the same variable holds after the call, and
    // attendu whether the wait window was really used.
    struct Cas {
        const char* programme;
        QString argument;
        bool sans_guillemets;
        bool attendre;
        QStringList arguments;
        bool attendu;
        bool attendreApres;
    };
    // The first row gets "/s" ahead of the document and is waited for. With sans_guillemets set,
    // as in the fourth row, there is no "/s" and no waiting, and attendre comes back false though
    // it went in true. An empty argument gives an empty list, not a list with one empty text.
    const Cas cas[] = {
        {"POWERPNT.EXE", "C:\\a b\\diapo.pps", false, true, {"/s", "C:\\a b\\diapo.pps"}, true, true},
        {"bas\\powerpnt.exe", "diapo.pps", false, false, {"diapo.pps"}, false, false},
        // Nothing in the argument is read as a command.
        {"bas\\powerpnt.exe", "x\" ; rm -rf ~ ; \"", false, false, {"x\" ; rm -rf ~ ; \""}, false, false},
        {"POWERPNT.EXE", "a b", true, true, {"a b"}, false, false},
        {"POWERPNT.EXE", "", true, false, {}, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.programme + (" " + c.argument)).toStdString());
        departs.clear();
        // LanceOutil can write to this variable, so each case works on a copy and the table stays
        // as it is.
        bool attendre = c.attendre;
        Divers::LanceOutil(dossier.Programme() + "\\" + c.programme, c.argument, c.sans_guillemets, attendre);
        EXPECT_EQ(attendre, c.attendreApres);
        ASSERT_EQ(departs.size(), 1);
        EXPECT_EQ(departs[0].programme, dossier.Local() + "/" + QString(c.programme).replace('\\', '/'));
        // Arguments are compared as a list: "C:\a b\diapo.pps" must arrive as one item in spite of
        // its space.
        EXPECT_EQ(departs[0].arguments, c.arguments);
        EXPECT_EQ(departs[0].attendu, c.attendu);
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // A start that fails once the tool exists is silent, waited for or not.
    reussit = false;
    for (bool attendre : {true, false}) {
        Divers::LanceOutil(dossier.Programme() + "\\POWERPNT.EXE", "x", false, attendre);
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

using ProgrammeAssocie = AvecLanceur;

TEST_F(ProgrammeAssocie, FromTheDesktopEntryOfTheType) {
    dossier.Ecrit("note.txt", "x");
    const QString note = dossier.Programme() + "\\note.txt";
    association = "monedit.desktop";
    // An empty path and a missing file are settled before the desktop is asked, as the empty list
    // of questions shows.
    EXPECT_EQ(Divers::ProgrammeAssocie(""), "");
    EXPECT_EQ(Divers::ProgrammeAssocie(dossier.Programme() + "\\absent.txt"), "");
    EXPECT_TRUE(questions.isEmpty());

    // The entry runs "env LANG=C cat %f", and the answer is cat itself, by its full path and in
    // the program's form.
    EXPECT_EQ(Divers::ProgrammeAssocie(note), Disque::Programme(Chat()));
    EXPECT_EQ(questions, QStringList{"xdg-mime query default text/plain"});

    // Nothing associated, an entry that no folder holds, an entry without a program.
    association = "";
    EXPECT_EQ(Divers::ProgrammeAssocie(note), "");
    association = "inconnu.desktop";
    EXPECT_EQ(Divers::ProgrammeAssocie(note), "");
    dossier.Ecrit("bureau/applications/vide.desktop", "[Desktop Entry]\nName=Vide\n");
    association = "vide.desktop";
    EXPECT_EQ(Divers::ProgrammeAssocie(note), "");
    // "a-b.desktop" may be "a/b.desktop".
    dossier.Ecrit("bureau/applications/kde/editeur.desktop", "[Desktop Entry]\nExec=\"cat\" %U\n");
    // The file lies in the subfolder "kde" while the association has a dash. The quotes around cat
    // and the trailing %U must not end up in the program name.
    association = "kde-editeur.desktop";
    EXPECT_EQ(Divers::ProgrammeAssocie(note), Disque::Programme(Chat()));
}

// No launcher is installed here, so the real xdg-mime is run and its answer is parsed. The private
// folders make that answer the same on every machine.
TEST(ProgrammeAssocieReel, AsksTheDesktopsOwnTool) {
    ASSERT_TRUE(Pairs::Present("xdg-mime", "xdg-utils"));
    DossierTemporaire d;
    d.Ecrit("config/mimeapps.list", "[Default Applications]\ntext/plain=monedit.desktop\n");
    d.Ecrit("donnees/applications/monedit.desktop", "[Desktop Entry]\nType=Application\nExec=cat %f\n");
    QDir().mkpath(d.Local() + "/vide");
    Variable config("XDG_CONFIG_HOME", QFile::encodeName(d.Local() + "/config"));
    // Points at a folder without settings, so that the associations of the machine cannot take
    // part.
    Variable configs("XDG_CONFIG_DIRS", QFile::encodeName(d.Local() + "/vide"));
    Variable donnees("XDG_DATA_HOME", QFile::encodeName(d.Local() + "/donnees"));
    Variable dossiers("XDG_DATA_DIRS", AvantDossiersSysteme(d.Local() + "/vide"));
    d.Ecrit("note.txt", "x");
    EXPECT_EQ(Divers::ProgrammeAssocie(d.Programme() + "\\note.txt"),
              Disque::Programme(QFileInfo(QStandardPaths::findExecutable("cat")).absoluteFilePath()));
}

using ImprimeFichier = AvecLanceur;

TEST_F(ImprimeFichier, GoesToLpOrSaysWhyNot) {
    dossier.Ecrit("liste.txt", "x");
    // The file goes to lp by its local path, with its own folder as the working folder.
    Divers::ImprimeFichier(nullptr, dossier.Programme() + "\\liste.txt");
    ASSERT_EQ(departs.size(), 1);
    EXPECT_EQ(departs[0].programme, "lp");
    EXPECT_EQ(departs[0].arguments, QStringList{dossier.Local() + "/liste.txt"});
    EXPECT_EQ(departs[0].dossier, dossier.Local());
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // Three failures in turn: no such file in a folder that exists, no such folder, then a file
    // that is there but whose print program does not start. The messages are the ones of codes 2,
    // 3 and 31 in the table of the next test.
    Divers::ImprimeFichier(nullptr, dossier.Programme() + "\\absent.txt");
    Divers::ImprimeFichier(nullptr, dossier.Programme() + "\\absent\\liste.txt");
    reussit = false;
    Divers::ImprimeFichier(nullptr, dossier.Programme() + "\\liste.txt");
    EXPECT_EQ(Repondeur().Textes(), (QStringList{"Le fichier était introuvable", "Le chemin d'accès était introuvable",
                                                 "aucun programme d'impression (lp) n'a pu être lancé pour ce "
                                                 "fichier !!!"}));
    for (const auto& appel : Repondeur().appels) {
        EXPECT_EQ(appel.demande.titre, "Erreur");
        EXPECT_EQ(appel.demande.icone, Plateforme::Icone::Critique);
    }
}

TEST(ImprimeFichierMessages, OneTextPerCode) {
    // The codes 0 and 32 have no text: the function answers with an empty one instead of a general
    // message.
    const std::pair<int, QString> cas[] = {
        {31, "aucun programme d'impression (lp) n'a pu être lancé pour ce fichier !!!"},
        {1, "La mémoire système était insuffisante, le fichier exécutable\rétait endommagé ou les réadressages "
            "n'étaient pas valides."},
        {2, "Le fichier était introuvable"},
        {3, "Le chemin d'accès était introuvable"},
        {5, "une erreur de partage ou de protection réseau s'est produite."},
        {11, "Le fichier exécutable n'était pas valide"},
        {0, ""},
        {32, ""},
    };
    for (const auto& [code, texte] : cas) EXPECT_EQ(Divers::MessageEchecImpression(code), texte) << code;
}

// A stand-in for LibreOffice: it writes its arguments beside itself, makes the PDF asked
// for by "--convert-to", and ends with the code of the file "code" beside it (0 without).
class Bureautique : public AvecLanceur {
protected:
    // The private "bin" goes ahead of the existing PATH, so this soffice is found before an
    // installed one, while the script still finds sh, dirname and the rest.
    Bureautique() : chemin("PATH", QFile::encodeName(dossier.Local() + "/bin:") + qgetenv("PATH")) {
        QDir().mkpath(dossier.Local() + "/bin");
        // The loop remembers the previous word, so the word after --outdir becomes the output
        // folder, and the last word is the document. For lettre.odt it writes lettre.pdf there.
        // The arguments are saved one per line before the exit code is chosen, so a failing run
        // leaves them too.
        EcritExecutable(dossier.Local() + "/bin/soffice",
                        "#!/bin/sh\n"
                        "ici=$(dirname \"$0\")\n"
                        "printf '%s\\n' \"$@\" > \"$ici/arguments\"\n"
                        "sortie=''; avant=''; dernier=''\n"
                        "for a in \"$@\"; do [ \"$avant\" = --outdir ] && sortie=$a; avant=$a; dernier=$a; done\n"
                        "if [ -n \"$sortie\" ]; then b=$(basename \"$dernier\"); printf '%%PDF' > \"$sortie/${b%.*}.pdf\"; fi\n"
                        "[ -f \"$ici/code\" ] && exit $(cat \"$ici/code\")\n"
                        "exit 0\n");
        dossier.Ecrit("lettre.odt", "x");
        // This launcher takes the place of the recording one and sets nothing but the opening of
        // files. The script is therefore really run, and what would be shown on the desktop is
        // noted in ouverts.
        lanceurOuvre.ouvre = [this](const QString& chemin_) {
            ouverts << chemin_;
            return true;
        };
        Plateforme::Processus::InstalleLanceur(&lanceurOuvre);
        // The chosen printer outlives a test, so it is reset here and again in the destructor.
        ImprimanteCourante::Reinitialise();
        // Starts at false, so that true after a print can come only from an accepted dialog.
        G_frmMain().G_OK_tmp = false;
    }
    ~Bureautique() override { ImprimanteCourante::Reinitialise(); }

    QStringList Arguments() const {
        QFile f(dossier.Local() + "/bin/arguments");
        // No file means that the script has not run, which gives an empty list.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Answers the print dialog when it shows.
    void RepondDialogue(bool imprimer) {
        // Has to be called before the print, because the modal dialog holds up the caller until a
        // button is clicked.
        QuandModale<frmImpression>(nullptr, [imprimer](frmImpression& d) {
            Ecran::Clique(imprimer ? d.Valider : d.Annuler);
        });
    }

    Variable chemin;
    Lanceur lanceurOuvre;
    QStringList ouverts;
};

TEST_F(Bureautique, PrintsOnTheChosenPrinterAfterTheDialog) {
    // A name with a space, to show that the printer stays one argument after --pt.
    ImprimanteCourante::Choisit("Bureau 2");
    RepondDialogue(true);
    Divers::ImprimeViaBureautique("WORD", dossier.Programme() + "\\lettre.odt", false);
    EXPECT_TRUE(G_frmMain().G_OK_tmp);
    EXPECT_EQ(Arguments(), (QStringList{"--headless", "--pt", "Bureau 2", dossier.Local() + "/lettre.odt"}));
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // A failed print is said, with the program's own title.
    dossier.Ecrit("bin/code", "3");
    // The script now ends with code 3, which counts as a failed print. The dialog is accepted
    // again, since the failure comes after it.
    RepondDialogue(true);
    Divers::ImprimeViaBureautique("EXCEL", dossier.Programme() + "\\lettre.odt", false);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur lors de l'impression !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, QGuiApplication::applicationDisplayName());
}

TEST_F(Bureautique, ACancelledDialogStartsNothing) {
    RepondDialogue(false);
    Divers::ImprimeViaBureautique("WORD", dossier.Programme() + "\\lettre.odt", false);
    EXPECT_FALSE(G_frmMain().G_OK_tmp);
    // The script writes this file whenever it runs, so its absence proves that nothing was
    // started.
    EXPECT_FALSE(QFile::exists(dossier.Local() + "/bin/arguments"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Bureautique, PreviewIsThePdfShownByTheDesktop) {
    // No dialog answer is prepared: a preview goes straight to the conversion.
    Divers::ImprimeViaBureautique("WORD", dossier.Programme() + "\\lettre.odt", true);
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_TRUE(ouverts[0].endsWith("/lettre.pdf"));
    EXPECT_TRUE(QFile::exists(ouverts[0]));
    const QStringList a = Arguments();
    // Four fixed words, the output folder and the document. The folder's name is not known in
    // advance, so the fifth item is left out of the comparison.
    ASSERT_EQ(a.size(), 6);
    EXPECT_EQ(a.mid(0, 4), (QStringList{"--headless", "--convert-to", "pdf", "--outdir"}));
    EXPECT_EQ(a[5], dossier.Local() + "/lettre.odt");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // The folder is still there after the call, with the PDF that the desktop was asked to show,
    // so the test removes it.
    QDir(QFileInfo(ouverts[0]).absolutePath()).removeRecursively();
}

TEST_F(Bureautique, WithoutAnOfficeSuiteTheToolIsUndefined) {
    // PATH is reduced to an empty folder, which hides the script as well as any installed suite.
    Variable seul("PATH", QFile::encodeName(dossier.Local() + "/vide"));
    Divers::ImprimeViaBureautique("WORD", dossier.Programme() + "\\lettre.odt", true);
    // "Word" is not "WORD": the program name is compared with its letter case, and this one gets
    // the spreadsheet message.
    Divers::ImprimeViaBureautique("Word", dossier.Programme() + "\\lettre.odt", true);
    EXPECT_EQ(Repondeur().Textes(), (QStringList{"Outils Traitement de Texte non défini !!", "Outils Tableur non défini !!"}));
    EXPECT_TRUE(ouverts.isEmpty());
}

TEST(LanceEtAttend, RealProgramsAndTheirExitCodes) {
    EXPECT_EQ(Divers::LanceEtAttend("/bin/true"), 0);
    // The double quotes group words: the line gives sh two arguments, "-c" and "exit 3", the same
    // as the list in the next check.
    EXPECT_EQ(Divers::LanceEtAttend("sh -c \"exit 3\""), 3);
    EXPECT_EQ(Divers::LanceEtAttend("sh", {"-c", "exit 3"}), 3);
    // No shell reads the line: the ";" reaches the program as text.
    DossierTemporaire d;
    const QString temoin = d.Local() + "/temoin";
    // "test -n" succeeds on a text that is not empty, so 0 means the whole text came as one
    // argument. A shell reading the line would have run touch and left the file.
    EXPECT_EQ(Divers::LanceEtAttend("test -n \"a; touch " + temoin + "\""), 0);
    EXPECT_FALSE(QFile::exists(temoin));
    // A program path in the program's form.
    EXPECT_EQ(Divers::LanceEtAttend(Disque::Programme("/bin/sh") + " -c \"exit 2\""), 2);

    // A program that cannot be started throws, so that it is not mistaken for one that ran and
    // ended with an error code.
    EXPECT_THROW(Divers::LanceEtAttend(d.Programme() + "\\absent -x"), Divers::ErreurLancement);
    EXPECT_THROW(Divers::LanceEtAttend(""), Divers::ErreurLancement);
}

TEST(SupportLectureSeule, ProbeFileInTheApplicationFolder) {
    DossierTemporaire d;
    const QString ancien = G_frmMain().G_AppPath;
    G_frmMain().G_AppPath = d.Programme();
    EXPECT_FALSE(Divers::IsSupportLectureSeule());
    // The probe stays in the folder after the check, holding a single space.
    EXPECT_EQ(Disque::LitOctets(d.Programme() + "\\test_droit.txt").value_or("<absent>"), " ");
    // An old probe is replaced.
    d.Ecrit("test_droit.txt", "ancien");
    EXPECT_FALSE(Divers::IsSupportLectureSeule());
    EXPECT_EQ(Disque::LitOctets(d.Programme() + "\\test_droit.txt").value_or("<absent>"), " ");

    // A probe that cannot be replaced, a folder that is not there.
    QFile::remove(d.Local() + "/test_droit.txt");
    // Makes a folder called test_droit.txt with a file in it. A folder that is not empty can be
    // neither deleted like a file nor opened for writing, whoever runs the test. The probe file
    // had to be removed first to free the name.
    d.Ecrit("test_droit.txt/garde", "x");
    EXPECT_TRUE(Divers::IsSupportLectureSeule());
    // A folder that does not exist is reported as read-only too.
    G_frmMain().G_AppPath = d.Programme() + "\\absent";
    EXPECT_TRUE(Divers::IsSupportLectureSeule());
    G_frmMain().G_AppPath = ancien;
}

TEST(FenetreAuPremierPlan, OnTopAtItsPlaceWithoutFocus) {
    QWidget fenetre;
    fenetre.setFixedSize(200, 80);
    Divers::FenetreAuPremierPlan(&fenetre, 30, 40, 200, 110);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(fenetre.testAttribute(Qt::WA_ShowWithoutActivating));
    // The position asked for is that of the frame, title bar included, hence frameGeometry and not
    // geometry.
    EXPECT_EQ(fenetre.frameGeometry().topLeft(), QPoint(30, 40));
    // A null window has to be accepted. The check is simply that the call returns.
    Divers::FenetreAuPremierPlan(nullptr, 0, 0, 1, 1);
}

TEST(Curseur, ScreenPositionInPixels) {
    QCursor::setPos(123, 45);
    EXPECT_EQ(Divers::CurseurX(), 123);
    EXPECT_EQ(Divers::CurseurY(), 45);
}

TEST(NomOrdinateur, TheVariableWhenSet) {
    // The variable takes precedence over the real name of the machine, and gives the test a known
    // answer.
    Variable nom("ComputerName", "POSTE-7");
    EXPECT_EQ(Divers::NomOrdinateur(), "POSTE-7");
}

} // namespace
