// The mirror's command list on small trees the tests build.
#include "tests/support/TestSupport.h"
#include "core/Disque.h"
#include "web/ListeMiroir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class ListeMiroirTest : public ::testing::Test {
public:
    void SetUp() override {
        Repondeur().Vide();
        src = dossier.Programme() + "\\site";
        for (const char* f : {"index.htm", "pageNULL_SUR_INTERNET.htm", ".cache", "a/f1.htm", "a/x/f2.htm", "b/f3.htm",
                              "b/z/f4.htm"})
            Fichier(f, "contenu de " + QByteArray(f));
        QDir().mkpath(dossier.Local() + "/site/a/y");
        l.DossierSource = src;
        l.DossierMiroir = Miroir::DossierMiroirDe("NORMAL", src);
    }
    void Fichier(const QString& relatif, const QByteArray& octets) {
        const QString chemin = dossier.Local() + "/site/" + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // The mirror as a successful run leaves it: every file copied with its time.
    void Miroite() {
        for (const QString r : {"\\index.htm", "\\pageNULL_SUR_INTERNET.htm", "\\a\\f1.htm", "\\a\\x\\f2.htm",
                                 "\\b\\f3.htm", "\\b\\z\\f4.htm"}) {
            Disque::CreeDossier(l.DossierMiroir + r.left(r.lastIndexOf('\\')));
            ASSERT_TRUE(Disque::Copie(src + r, l.DossierMiroir + r));
        }
    }
    QString Put(const QString& r, const QString& distant) const {
        return "PUT \"" + src + r + "\" \"" + distant + "\"";
    }
    QStringList Liste() {
        EXPECT_TRUE(Miroir::GenereListeCommandes(l));
        EXPECT_TRUE(Miroir::OptimiseListeCommandes(l));
        return l.ListeCommandesFTP;
    }

    DossierTemporaire dossier;
    QString src;
    ListeMiroir l;
};

TEST_F(ListeMiroirTest, ChildrenComeBeforeGrandchildren) {
    ASSERT_TRUE(Miroir::ListeSousDossiers(l, src, "."));
    EXPECT_EQ(l.DossiersDuTransfert, (QStringList{".\\a", ".\\b", ".\\a\\x", ".\\a\\y", ".\\b\\z"}));
}

TEST_F(ListeMiroirTest, AFirstRunSendsEveryFileInItsFolder) {
    l.RepertoireBase = "www";
    EXPECT_EQ(Liste(), (QStringList{
                           "MKDIR \"www\"", "CD \"www\"",
                           Put("\\index.htm", "index.htm"), Put("\\pageNULL_SUR_INTERNET.htm", "page.htm"),
                           "MKDIR \"a\"", "CD \"a\"", Put("\\a\\f1.htm", "f1.htm"), "CDUP",
                           "MKDIR \"b\"", "CD \"b\"", Put("\\b\\f3.htm", "f3.htm"), "CDUP",
                           "MKDIR \"a\"", "CD \"a\"", "MKDIR \"x\"", "CD \"x\"", Put("\\a\\x\\f2.htm", "f2.htm"),
                           "CDUP", "CDUP",
                           "MKDIR \"b\"", "CD \"b\"", "MKDIR \"z\"", "CD \"z\"", Put("\\b\\z\\f4.htm", "f4.htm"),
                           "CDUP", "CDUP"}));
    // The mirror's folders are made as the visits are listed.
    EXPECT_TRUE(Disque::EstDossier(l.DossierMiroir + "\\a\\y"));
}

// The remote bases entered before the files: the run's base, then the attachments' folder
// in mode "PJ" only. Both modes leave out the same folders and keep the mirror beside the folder.
TEST_F(ListeMiroirTest, EachModeEntersItsRemoteBases) {
    const struct {
        QString mode, base, pj;
        QStringList debut;
    } cas[] = {
        {"PJ", "www", "pieces", {"MKDIR \"www\"", "CD \"www\"", "MKDIR \"pieces\"", "CD \"pieces\""}},
        {"PJ", "", "pieces", {"MKDIR \"pieces\"", "CD \"pieces\""}},
        {"PJ", "www", "", {"MKDIR \"www\"", "CD \"www\""}},
        {"NORMAL", "", "pieces", {}},
        {"", "www", "pieces", {"MKDIR \"www\"", "CD \"www\""}},
    };
    for (const auto& c : cas) {
        l.ModeTransfert = c.mode;
        l.RepertoireBase = c.base;
        l.DossierPJ = c.pj;
        l.PasTransferer = {"b"};
        const QStringList liste = Liste();
        const auto n = c.debut.size();
        EXPECT_EQ(liste.mid(0, n), c.debut) << c.mode.toStdString() << '/' << c.base.toStdString();
        EXPECT_EQ(liste.mid(n, 2), (QStringList{Put("\\index.htm", "index.htm"), Put("\\pageNULL_SUR_INTERNET.htm", "page.htm")}))
            << c.mode.toStdString();
        EXPECT_FALSE(liste.contains(Put("\\b\\f3.htm", "f3.htm"))) << c.mode.toStdString();
    }
    EXPECT_EQ(Miroir::DossierMiroirDe("PJ", src), src + "_INTERNET");
}

TEST_F(ListeMiroirTest, AnExcludedFolderKeepsItsSubFolders) {
    l.PasTransferer = {"a", "b\\z"};
    const QStringList c = Liste();
    EXPECT_EQ(c.mid(2), (QStringList{"MKDIR \"b\"", "CD \"b\"", Put("\\b\\f3.htm", "f3.htm"), "CDUP",
                                     "MKDIR \"a\"", "CD \"a\"", "MKDIR \"x\"", "CD \"x\"",
                                     Put("\\a\\x\\f2.htm", "f2.htm"), "CDUP", "CDUP"}));
    // Exact case only.
    l.PasTransferer = {"A"};
    EXPECT_TRUE(Liste().contains(Put("\\a\\f1.htm", "f1.htm")));
}

TEST_F(ListeMiroirTest, OnlyChangedFilesGo) {
    Miroite();
    struct Cas {
        const char* nom;
        std::function<void(ListeMiroirTest&)> change;
        QStringList attendu;
    };
    const QString f1 = "\\a\\f1.htm";
    const Cas cas[] = {
        {"nothing changed", [](ListeMiroirTest&) {}, {}},
        {"same size, two seconds later",
         [](ListeMiroirTest& t) {
             t.Fichier("a/f1.htm", "CONTENU DE a/f1.htm");
             Disque::FixeDateModification(t.src + "\\a\\f1.htm",
                                          Disque::DateModification(t.l.DossierMiroir + "\\a\\f1.htm").addSecs(2));
         },
         {"MKDIR \"a\"", "CD \"a\"", Put(f1, "f1.htm"), "CDUP"}},
        {"mirror copy missing",
         [](ListeMiroirTest& t) { QFile::remove(Disque::Local(t.l.DossierMiroir + "\\b\\z\\f4.htm")); },
         {"MKDIR \"a\"", "CD \"a\"", Put(f1, "f1.htm"), "CDUP", "MKDIR \"b\"", "CD \"b\"", "MKDIR \"z\"", "CD \"z\"",
          Put("\\b\\z\\f4.htm", "f4.htm"), "CDUP", "CDUP"}},
    };
    for (const Cas& c : cas) {
        c.change(*this);
        EXPECT_EQ(Liste(), c.attendu) << c.nom;
    }
    // "Tout retransférer" sends everything; only the visit of a folder without files goes.
    l.ToutRetransferer = true;
    EXPECT_EQ(Liste().size(), 24);
}

TEST_F(ListeMiroirTest, EmptyVisitsGoButNeverTheBaseOrAListOfThree) {
    Miroite();
    l.RepertoireBase = "www";
    EXPECT_EQ(Liste(), (QStringList{"MKDIR \"www\"", "CD \"www\""}));
    l.RepertoireBase.clear();
    l.QueListeDossiers = true;
    l.DossiersATransferer = "a";
    EXPECT_EQ(Liste(), (QStringList{"MKDIR \"a\"", "CD \"a\"", "CDUP"}));
}

TEST_F(ListeMiroirTest, TypedLinesStayInsideTheFolder) {
    l.QueListeDossiers = true;
    l.DossiersATransferer = "b\\z\r\n..\\..\\etc\r\n\\tmp\r\nC:\\Windows\r\nabsent\r\n\r\na/x";
    EXPECT_TRUE(Miroir::GenereListeCommandes(l));
    EXPECT_EQ(l.DossiersDuTransfert, (QStringList{".\\b\\z", ".\\a\\x"}));
    const QStringList m = Repondeur().Textes();
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m.at(0), QString::fromUtf8("Attention: le dossier suivant n'est pas dans le dossier à transférer :\r\n..\\..\\etc"));
    EXPECT_EQ(m.at(3), QString::fromUtf8("Attention: le dossier suivant n'existe pas :\r\n") + src + "\\absent");
}

TEST_F(ListeMiroirTest, NamesThatCannotBeQuotedAreLeftOutAndLogged) {
    Fichier("b/dit \"non\".htm", "x");
    const QStringList c = Liste();
    EXPECT_FALSE(c.join('\n').contains("non"));
    ASSERT_EQ(l.JournalFichiers.size(), 1);
    EXPECT_TRUE(l.JournalFichiers.at(0).contains("dit \"non\".htm"));
}

TEST_F(ListeMiroirTest, NoSubFolderMeansNoFile) {
    QDir(dossier.Local() + "/site/a").removeRecursively();
    QDir(dossier.Local() + "/site/b").removeRecursively();
    l.RepertoireBase = "www";
    EXPECT_EQ(Liste(), (QStringList{"MKDIR \"www\"", "CD \"www\""}));
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Il n'y a aucun dossier à transférer !")});
}

TEST_F(ListeMiroirTest, ABackupSendsDataFilesWithTheDateSuffix) {
    for (const char* f : {"ParamInt.dat", "PASSWORD.DAT", "ParamAppli", "nofileinstance", "NoFileX", "Clients/clients.txt",
                          "Autre/x.txt", "Settings/Theme", "Saves/save.dat"})
        Fichier(f, "x");
    QDir(dossier.Local() + "/site/a").removeRecursively();
    QDir(dossier.Local() + "/site/b").removeRecursively();
    QFile::remove(dossier.Local() + "/site/index.htm");
    QFile::remove(dossier.Local() + "/site/pageNULL_SUR_INTERNET.htm");
    l.ModeTransfert = "SAUVEGARDE";
    l.DossierMiroir = Miroir::DossierMiroirDe("SAUVEGARDE", src);
    l.RepertoireBase = "sauvegardes";
    l.ArchivageDossier = "poste1";
    l.ArchivageDate = "240131";
    l.DossiersTables = {"Clients"};
    l.PasTransferer = {"Clients"};  // not read in this mode
    EXPECT_EQ(l.DossierMiroir, src + "\\IMAGE_SAVE");
    EXPECT_EQ(Liste(), (QStringList{"MKDIR \"sauvegardes\"", "CD \"sauvegardes\"", "MKDIR \"poste1\"", "CD \"poste1\"",
                                    Put("\\nofileinstance", "nofileinstance.240131"),
                                    Put("\\ParamInt.dat", "ParamInt.dat.240131"),
                                    Put("\\PASSWORD.DAT", "PASSWORD.DAT.240131"),
                                    "MKDIR \"Clients\"", "CD \"Clients\"",
                                    Put("\\Clients\\clients.txt", "clients.txt.240131"), "CDUP",
                                    "MKDIR \"Saves\"", "CD \"Saves\"", Put("\\Saves\\save.dat", "save.dat.240131"), "CDUP",
                                    "MKDIR \"Settings\"", "CD \"Settings\"", Put("\\Settings\\Theme", "Theme.240131"),
                                    "CDUP"}));
    EXPECT_EQ(Miroir::TexteSaveDat("240131", "ALICE", "POSTE1", "10.0.0.1"),
              "DATE\t31/01/24\r\nUTILISATEUR\tALICE\r\nORDINATEUR\tPOSTE1\r\nIP\t10.0.0.1");
}

TEST_F(ListeMiroirTest, ABackupWithoutItsFolderOrDateIsRefused) {
    l.ModeTransfert = "SAUVEGARDE";
    struct Cas {
        QString dossier, date, message;
    };
    for (const Cas& c : {Cas{"", "240131", "ERREUR Archivage_Dossier"}, Cas{"poste1", "", "ERREUR Archivage_Date"}}) {
        Repondeur().Vide();
        l.ArchivageDossier = c.dossier;
        l.ArchivageDate = c.date;
        EXPECT_FALSE(Miroir::GenereListeCommandes(l));
        EXPECT_EQ(Repondeur().Textes(), QStringList{c.message});
    }
}

TEST_F(ListeMiroirTest, TheLocalFileOfACommand) {
    const struct {
        QString commande, attendu;
    } cas[] = {
        {Put("\\a\\f1.htm", "f1.htm"), "\\a\\f1.htm"},
        {Put("\\index.htm", "index.htm"), "\\index.htm"},
        {"PUT \"\\ailleurs\\f.htm\" \"f.htm\"", ""},
        {"MKDIR \"a\"", ""},
        {"CDUP", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(Miroir::FichierDeCommande(l, c.commande), c.attendu) << c.commande.toStdString();
}

TEST_F(ListeMiroirTest, AStopEndsTheListing) {
    bool arret = false;
    l.ArretDemande = &arret;
    l.Cede = [&] { arret = l.DossiersDuTransfert.size() >= 2; };
    EXPECT_FALSE(Miroir::GenereListeCommandes(l));
    EXPECT_EQ(l.DossiersDuTransfert.size(), 2);
}

} // namespace
