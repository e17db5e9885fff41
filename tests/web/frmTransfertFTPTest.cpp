// Single transfers through the window, against a real pyftpdlib server.
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"
#include "tests/web/PairFTP.h"
#include "core/modele/ClassApplication.h"
#include "web/frmTransfertFTP.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using FichiersFTP::Ecrit;
using FichiersFTP::Lit;

// Runs single transfers through frmTransfertFTP and checks files on both sides, the messages shown
// and the shared flag G_frmMain().G_OK_tmp. SetUp installs fresh settings as the global
// application and writes two local files. A test then fills the window with Initialisation or
// Initialisation2 and passes it to Montre, which blocks until the window closes. The flag carries
// the outcome back, so it must be true before a window opens for a false to mean anything.
class TransfertFTP : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
        // Kept before Reglages replaces it, so that TearDown can put the former settings back.
        ancienne = G_frmMain().G_Application;
        Reglages();
        Ecrit(local.Local() + "/un.txt", "premier");
        Ecrit(local.Local() + "/deux.txt", "second");
    }
    // Builds a new object instead of resetting the old one, so a setting blanked by a test comes
    // back filled. It may be called in the middle of a test, since it also empties the recorded
    // messages and raises the flag.
    void Reglages() {
        Repondeur().Vide();
        appli = std::make_shared<ClassApplication>();
        appli->HostNameFTP = "127.0.0.1";
        appli->PortFTP = pair.Port();
        appli->UserIdFTP = "essai";
        appli->PassWordFTP = "secret123";
        G_frmMain().G_Application = appli;
        G_frmMain().G_OK_tmp = true;
    }
    void TearDown() override { G_frmMain().G_Application = ancienne; }

    // Shows the window modal as the callers do; a window left waiting (a refusal, a stop)
    // is closed through Quitter once its message has been shown.
    void Montre(frmTransfertFTP& f) {
        QTimer attente;
        // Runs inside the event loop of exec(). Quitter is pressed only once a message has been
        // recorded; a successful transfer records none, so its window has to close by itself.
        connect_quitter = QObject::connect(&attente, &QTimer::timeout, [&] {
            if (f.isVisible() && f.Quitter->isEnabled() && !Repondeur().appels.isEmpty()) Ecran::Clique(f.Quitter);
        });
        attente.start(50);
        // Last resort: hiding the window makes exec() return, so a stuck transfer fails its test
        // instead of hanging the run. With f as context, the pending call is dropped if f is
        // destroyed first.
        QTimer::singleShot(DelaiAttente, &f, [&] { f.hide(); });
        f.exec();
        QObject::disconnect(connect_quitter);
    }
    QString Distant(const QString& r) const { return pair.Racine() + "/" + r; }

    // The fixture is built anew for each test, so files sent by one test are not in the server
    // root of the next.
    PairFTP pair;
    DossierTemporaire local;
    std::shared_ptr<ClassApplication> appli, ancienne;
    QMetaObject::Connection connect_quitter;
};

TEST_F(TransfertFTP, SendsAndFetchesOneOrTwoFiles) {
    ASSERT_TRUE(QDir(pair.Racine()).mkpath("www/sous"));
    Ecrit(Distant("www/sous/a.txt"), "distant a");
    Ecrit(Distant("www/sous/b.txt"), "distant b");
    appli->RepertoireFTP = "www";
    struct Cas {
        const char* nom;
        QString sens, fi, fi2, ri, fl, fl2;
        // Expected maximum of the progress bar: 3 for one file, plus 1 when ri is filled, plus 1
        // for a second file. One file through "sous" gives 4, two files give 5.
        int commandes;
        QString fichier;
        QByteArray attendu;
    };
    const Cas cas[] = {
        {"one PUT", "PUT", "un.txt", "", "", "un.txt", "", 3, Distant("www/un.txt"), "premier"},
        {"two PUT", "PUT", "u.txt", "d.txt", "sous", "un.txt", "deux.txt", 5, Distant("www/sous/d.txt"), "second"},
        {"two GET", "GET", "a.txt", "b.txt", "sous", "a.txt", "b.txt", 5, local.Local() + "/b.txt", "distant b"},
        {"lower-case put fetches", "put", "a.txt", "", "sous", "copie.txt", "", 4, local.Local() + "/copie.txt",
         "distant a"},
        {"second local name empty", "PUT", "seul.txt", "ignore.txt", "", "un.txt", "", 3, Distant("www/seul.txt"),
         "premier"},
    };
    for (const Cas& c : cas) {
        G_frmMain().G_OK_tmp = true;
        frmTransfertFTP f;
        f.Initialisation2(c.sens, c.fi, c.fi2, c.ri, c.fl, c.fl2, local.Programme());
        Montre(f);
        EXPECT_TRUE(G_frmMain().G_OK_tmp) << c.nom;
        EXPECT_EQ(f.ProgressBar->maximum(), c.commandes) << c.nom;
        // In the two-file rows this is the second file, which arrives only if the sequence went on
        // after the first.
        EXPECT_EQ(Lit(c.fichier), c.attendu) << c.nom;
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << c.nom << ": " << Repondeur().Textes().join(" | ").toStdString();
    }
    EXPECT_FALSE(QFile::exists(Distant("www/sous/ignore.txt")));
}

TEST_F(TransfertFTP, AFailureComesBackToTheCaller) {
    ASSERT_TRUE(QDir(pair.Racine()).mkpath("www"));
    // The GET below aims at this existing file; its old text must survive when the remote file is
    // absent.
    Ecrit(local.Local() + "/garde.txt", "ancien");
    struct Cas {
        const char* nom;
        QString sens, fi, ri, fl;
    };
    const Cas cas[] = {
        {"GET of a missing file", "GET", "absent.txt", "", "garde.txt"},
        {"CD refused: nothing sent", "PUT", "un.txt", "absent", "un.txt"},
        {"PUT of a missing local file", "PUT", "x.txt", "", "manque.txt"},
    };
    for (const Cas& c : cas) {
        G_frmMain().G_OK_tmp = true;
        frmTransfertFTP f;
        f.Initialisation(c.sens, c.fi, c.ri, c.fl, local.Programme());
        Montre(f);
        EXPECT_FALSE(G_frmMain().G_OK_tmp) << c.nom;
    }
    EXPECT_EQ(Lit(local.Local() + "/garde.txt"), "ancien");
    // Only files are listed, so the folder www does not count. A PUT that went on after the
    // refused CD would leave un.txt here, in the root.
    EXPECT_EQ(QDir(pair.Racine()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_EQ(QDir(pair.Racine() + "/www").entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
}

TEST_F(TransfertFTP, MissingSettingsAreRefusedBeforeAnyConnection) {
    struct Cas {
        // Names the setting to blank for this row. With nullptr all settings stay filled and the
        // empty file name causes the refusal.
        QString ClassApplication::*champ;
        QString fichier;
        QString message;
    };
    const Cas cas[] = {
        {nullptr, "", QString::fromUtf8("Aucun fichier à transférer !!")},
        {&ClassApplication::HostNameFTP, "f", QString::fromUtf8("Indiquer le HostName FTP dans les paramètres Internet !!")},
        {&ClassApplication::UserIdFTP, "f", QString::fromUtf8("Indiquer le UserId FTP dans les paramètres Internet !!")},
        {&ClassApplication::PassWordFTP, "f", QString::fromUtf8("Indiquer le PassWord FTP dans les paramètres Internet !!")},
    };
    for (const Cas& c : cas) {
        // Undoes the blank setting of the previous row and clears its message, so exactly one
        // message is expected below.
        Reglages();
        if (c.champ) (*appli).*c.champ = QString();
        frmTransfertFTP f;
        f.Initialisation("PUT", c.fichier, "", "un.txt", local.Programme());
        Montre(f);
        EXPECT_EQ(Repondeur().Textes(), QStringList{c.message});
        EXPECT_FALSE(G_frmMain().G_OK_tmp);
        EXPECT_EQ(f.ProgressBar->value(), 0);
    }
    EXPECT_EQ(QDir(pair.Racine()).entryList(QDir::Files), QStringList{});
}

TEST_F(TransfertFTP, TraceModeListsStatesAndCommandsNewestFirst) {
    appli->ModeTraceFTP = true;
    frmTransfertFTP f;
    f.Initialisation("PUT", "un.txt", "", "un.txt", local.Programme());
    Montre(f);
    EXPECT_TRUE(G_frmMain().G_OK_tmp);
    // Fatal because item() gives null outside the list, and items 0 to 3 are read through below.
    ASSERT_GT(f.ListMessages->count(), 3);
    // The disconnection states come after CLOSE.
    EXPECT_EQ(f.ListMessages->item(0)->text(), QString::fromUtf8("La déconnexion avec l'ordinateur hôte est réussie"));
    EXPECT_EQ(f.ListMessages->item(2)->text(), "CLOSE");
    EXPECT_EQ(f.ListMessages->item(3)->text(),
              QString::fromUtf8("L'exécution de la demande est terminée et toutes les données ont été reçues"));
    // New lines go on top, so the first command issued is the last item.
    EXPECT_EQ(f.ListMessages->item(f.ListMessages->count() - 1)->text(), "PUT \"un.txt\" \"un.txt\"");
    EXPECT_EQ(Lit(Distant("un.txt")), "premier");

    frmTransfertFTP sans;
    appli->ModeTraceFTP = false;
    sans.Initialisation("PUT", "un.txt", "", "un.txt", local.Programme());
    Montre(sans);
    EXPECT_EQ(sans.height(), 2000 / 15);
    EXPECT_EQ(sans.ListMessages->count(), 0);
}

TEST_F(TransfertFTP, AStopEndsAfterTheCommandInProgress) {
    appli->RepertoireFTP = "www";
    frmTransfertFTP f;
    f.Initialisation2("PUT", "un.txt", "deux.txt", "", "un.txt", "deux.txt", local.Programme());
    bool clique = false;
    QObject::connect(&f.Session.Internet, &InternetFTP::StateChanged, [&](short e) {
        // The state can come back during the transfer; clique makes sure that Annuler is pressed
        // once.
        if (e == 5 && !clique) {
            clique = true;
            Ecran::Clique(f.Annuler);
        }
    });
    Montre(f);
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Transfert arrêté par l'utilisateur !!")});
    EXPECT_FALSE(G_frmMain().G_OK_tmp);
    // The test did not create www, so its presence shows that the command running at the click was
    // completed. Its emptiness shows that neither file was sent afterwards.
    EXPECT_TRUE(QDir(pair.Racine() + "/www").exists());
    EXPECT_EQ(QDir(pair.Racine() + "/www").entryList(QDir::Files), QStringList{});
}

} // namespace
