/*
 * Checks the Divers routines that write and copy text files, create folders, keep one-value
 * settings and record the install date, using real files in a temporary application folder. The
 * fixture points the shared G_frmMain() state at that folder and at a client named ClientTest, so
 * that paths and the settings store resolve there. The tests compare the raw bytes on disk with
 * what is expected, and look at the requests recorded by Repondeur() to see whether a message was
 * shown.
 */
#include "core/services/DiversParametres.h"

#include "core/Codec.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/chryptage.h"
#include "core/modele/ClassApplication.h"
#include "platform/Reglages.h"
#include "platform/Systeme.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A missing file gives the text <absent>, so a check can tell it from a file that exists but is
// empty.
QByteArray Octets(const QString& chemin) { return Disque::LitOctets(chemin).value_or("<absent>"); }

// An application folder of its own for each test, with the run's state put back after.
class DiversParametres : public ::testing::Test {
protected:
    // The old state is saved before anything is replaced, because G_frmMain() is shared by the
    // whole test program. The store section is removed so that a value left by an earlier run
    // cannot answer a read. Fenetre starts null, which the install date test relies on.
    void SetUp() override {
        ancienApp = G_frmMain().G_AppPath;
        ancienneApplication = G_frmMain().G_Application;
        ancienneFenetre = G_frmMain().Fenetre;
        G_frmMain().G_AppPath = appli.Programme();
        auto application = std::make_shared<ClassApplication>();
        application->NomClient = "ClientTest";
        G_frmMain().G_Application = application;
        G_frmMain().Fenetre = nullptr;
        Plateforme::Reglages::Supprime("ClientTest", "Settings");
        Repondeur().Vide();
    }
    void TearDown() override {
        G_frmMain().G_AppPath = ancienApp;
        G_frmMain().G_Application = ancienneApplication;
        G_frmMain().Fenetre = ancienneFenetre;
        Plateforme::Reglages::Supprime("ClientTest", "Settings");
    }
    // Gives the backslash form that the routines take; QDir reaches the same folder through
    // appli.Local().
    QString P(const QString& relatif) const { return appli.Programme() + '\\' + relatif; }

    DossierTemporaire appli;
    QString ancienApp;
    std::shared_ptr<ClassApplication> ancienneApplication;
    QWidget* ancienneFenetre = nullptr;
};

} // namespace

TEST_F(DiversParametres, WholeTextWriteIsExactAndReportsFailure) {
    ASSERT_TRUE(Divers::EcritFichierTexte("", P("vide.txt")));
    EXPECT_EQ(Octets(P("vide.txt")), "");
    // One byte per character is expected, as in Windows-1252: é becomes E9 and € becomes 80. The
    // tab and the CR LF pass unchanged, and no line end is added.
    ASSERT_TRUE(Divers::EcritFichierTexte(QString::fromUtf8("é€\tx\r\ny"), P("t.txt")));
    EXPECT_EQ(Octets(P("t.txt")), "\xe9\x80\tx\r\ny");
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // A folder that does not exist: one message after the last attempt, and false.
    const QString absent = P("absent\\t.txt");
    EXPECT_FALSE(Divers::EcritFichierTexte("x", absent));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + absent);
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);

    // A failed write leaves the old file whole.
    Repondeur().Vide();
    // U+4E00 has no byte in that character set, so the text cannot be written, and the bytes from
    // the earlier write must survive.
    EXPECT_FALSE(Divers::EcritFichierTexte(QString::fromUtf8("\u4E00"), P("t.txt")));
    EXPECT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Octets(P("t.txt")), "\xe9\x80\tx\r\ny");
    // The exact list also shows that the failed writes left no partial or temporary file behind.
    EXPECT_EQ(QDir(appli.Local()).entryList(QDir::Files), (QStringList{"t.txt", "vide.txt"}));
}

TEST_F(DiversParametres, TextCopyEndsEveryLineWithCrLf) {
    struct Cas { const char* nom; QByteArray source; QByteArray attendu; };
    // A last line without an ending gains CR LF and a lone LF becomes CR LF, but an empty source
    // stays empty. The bytes E9 A4 of the ansi row are not valid UTF-8, so the row shows that the
    // copy keeps such bytes as they are.
    const Cas cas[] = {
        {"sans_fin", "a\r\nb", "a\r\nb\r\n"},
        {"vide", "", ""},
        {"lf", "a\nb\n", "a\r\nb\r\n"},
        {"lignes_vides", "x\r\n\r\n", "x\r\n\r\n"},
        {"ansi", "\xe9\xa4", "\xe9\xa4\r\n"},
    };
    for (const Cas& c : cas) {
        appli.Ecrit(QString(c.nom) + ".src", c.source);
        Divers::CopieFichierTexte(P(QString(c.nom) + ".src"), P(QString(c.nom) + ".dst"), "", "", "", "", "");
        EXPECT_EQ(Octets(P(QString(c.nom) + ".dst")), c.attendu) << c.nom;
    }
    // A missing source leaves the target as it was.
    appli.Ecrit("garde.txt", "ancien");
    Divers::CopieFichierTexte(P("absent.txt"), P("garde.txt"));
    EXPECT_EQ(Octets(P("garde.txt")), "ancien");
    // A missing source returns quietly, whereas a target in a folder that does not exist throws.
    EXPECT_THROW(Divers::CopieFichierTexte(P("garde.txt"), P("absent\\x.txt")), Divers::ErreurFichier);
}

TEST_F(DiversParametres, FoldersUnderTheApplicationFolder) {
    // Un exists beforehand, so the call has to accept an existing first level and still create the
    // two below it.
    QDir(appli.Local()).mkdir("Un");
    Divers::CreeDossiers("Un\\Deux\\Trois");
    EXPECT_TRUE(QDir(appli.Local() + "/Un/Deux/Trois").exists());
    Divers::CreeDossiers("");
    Divers::CreeDossiers("Un");
    EXPECT_EQ(QDir(appli.Local()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Un"});

    // The working folder belongs to the whole process, so it is put back once checked. The
    // comparison uses the canonical path because currentPath() may come back with links resolved.
    const QString ancien = QDir::currentPath();
    Divers::VaDossierAppli();
    EXPECT_EQ(QDir::currentPath(), QDir(appli.Local()).canonicalPath());
    QDir::setCurrent(ancien);
}

TEST_F(DiversParametres, OneValueSettingsFiles) {
    EXPECT_FALSE(Divers::DossierExiste(P("Settings")));
    // Found nowhere: empty, and neither the folder nor the file appears.
    EXPECT_EQ(Divers::LitParametre("periode_DUPONT"), "");
    EXPECT_FALSE(Divers::DossierExiste(P("Settings")));

    // This first write also creates the Settings folder, which the check above found absent.
    ASSERT_TRUE(Divers::EcritParametre("periode_DUPONT", QString::fromUtf8("1\t24\t12\tMois\r\né")));
    EXPECT_EQ(Octets(P("Settings\\periode_DUPONT")), "1\t24\t12\tMois\r\n\xe9");
    EXPECT_EQ(Divers::LitParametre("periode_DUPONT"), QString::fromUtf8("1\t24\t12\tMois\r\né"));
    ASSERT_TRUE(Divers::EcritParametre("periode_DUPONT", ""));
    EXPECT_EQ(Octets(P("Settings\\periode_DUPONT")), "");

    // An empty file wins over the older store.
    Plateforme::Reglages::Ecrit("ClientTest", "Settings", "periode_DUPONT", "ancien");
    EXPECT_EQ(Divers::LitParametre("periode_DUPONT"), "");

    // A value found only in the store moves into the file; the next read takes the file.
    Plateforme::Reglages::Ecrit("ClientTest", "Settings", "semaine_DUPONT", "5\t24\t4");
    EXPECT_EQ(Divers::LitParametre("semaine_DUPONT"), "5\t24\t4");
    EXPECT_EQ(Octets(P("Settings\\semaine_DUPONT")), "5\t24\t4");
    // The store is changed after the move to show which source answers: the old value can now come
    // only from the file.
    Plateforme::Reglages::Ecrit("ClientTest", "Settings", "semaine_DUPONT", "autre");
    EXPECT_EQ(Divers::LitParametre("semaine_DUPONT"), "5\t24\t4");
    // The store is only read.
    EXPECT_EQ(Plateforme::Reglages::Lit("ClientTest", "Settings", "semaine_DUPONT"), "autre");
}

TEST_F(DiversParametres, KeysCannotLeaveTheSettingsFolder) {
    // secret.txt sits one level above Settings, exactly where the first two keys would lead, and x
    // makes the Settings folder exist.
    appli.Ecrit("secret.txt", "secret");
    appli.Ecrit("Settings/x", "");
    for (const char* cle : {"..\\secret.txt", "../secret.txt", "a\\b", "a/b", "..", ""}) {
        // A refused key reads as empty and fails to write, without an exception. Both kinds of
        // separator are tried, then the parent folder and the empty name.
        EXPECT_EQ(Divers::LitParametre(cle), "") << cle;
        EXPECT_FALSE(Divers::EcritParametre(cle, "nouveau")) << cle;
    }
    EXPECT_EQ(Octets(P("secret.txt")), "secret");
    EXPECT_EQ(QDir(appli.Local() + "/Settings").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"x"});
}

TEST_F(DiversParametres, SettingsStoreNeedsTheApplicationSettings) {
    // The key has no file yet, so the read turns to the store, and that needs G_Application.
    G_frmMain().G_Application.reset();
    EXPECT_THROW(Divers::LitParametre("periode_X"), Divers::ErreurFichier);
    // A value already in its file needs no store.
    ASSERT_TRUE(Divers::EcritParametre("periode_X", "v"));
    EXPECT_EQ(Divers::LitParametre("periode_X"), "v");
}

TEST_F(DiversParametres, InstallDateIsWrittenOnceScrambled) {
    const QString jour = Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate()));
    Divers::EcritDateInstall();
    // A record is a name, a tab, the date and CR LF. The bytes of the line are shifted, and the
    // prefix is put in front afterwards, so it stays readable.
    const QByteArray clair = "DATE_INSTALL\t" + jour.toLatin1() + "\r\n";
    EXPECT_EQ(Octets(P("install.dat")), "CHRYPT:" + chryptage::DecaleOctets(clair, chryptage::DecalageB));

    // Not read before the main window exists.
    EXPECT_EQ(Divers::LitDateInstall(), "");
    QWidget fenetre;
    G_frmMain().Fenetre = &fenetre;
    EXPECT_EQ(Divers::LitDateInstall(), jour);

    // A record made on an earlier day stays.
    const QByteArray ancien = "DATE_INSTALL\t02/01/20\r\n";
    appli.Ecrit("install.dat", "CHRYPT:" + chryptage::DecaleOctets(ancien, chryptage::DecalageB));
    // install.dat is already there, so this call must not replace its date with today's.
    Divers::EcritDateInstall();
    EXPECT_EQ(Divers::LitDateInstall(), "02/01/20");

    // The last complete line wins; a line without a second field is skipped.
    const QByteArray plusieurs = "DATE_INSTALL\t01/01/20\r\nAUTRE\tx\r\nDATE_INSTALL\t03/03/21\r\nDATE_INSTALL\r\n";
    appli.Ecrit("install.dat", "CHRYPT:" + chryptage::DecaleOctets(plusieurs, chryptage::DecalageB));
    EXPECT_EQ(Divers::LitDateInstall(), "03/03/21");

    Disque::Supprime(P("install.dat"));
    EXPECT_EQ(Divers::LitDateInstall(), "");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(DiversParametres, InstallDateIgnoresAnUnwritableFolder) {
    // The folder is missing, so the record cannot be written. Unlike EcritFichierTexte, this
    // routine shows no message, and it does not create the folder either.
    G_frmMain().G_AppPath = P("absent");
    Divers::EcritDateInstall();
    EXPECT_FALSE(Divers::DossierExiste(P("absent")));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}
