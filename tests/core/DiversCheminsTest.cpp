/*
 * Exercises the path helpers of Divers in two ways. The text functions run from one table of
 * inputs and expected results, with the application folder fixed so that relative paths have a
 * known base. The other tests work on real files in a DossierTemporaire: files are created through
 * Ecrit with local slashes, the helpers under test receive backslash paths built on Programme(),
 * and results on disk are checked through Local(). The error cases separate a missing file, which
 * mostly gives false, zero or empty text, from one that exists but cannot be read, which raises.
 */
#include "core/DiversChemins.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of the table. The operation text serves only the failure message; f is what runs, and
// both strings are decoded as UTF-8 before use.
struct CasTexte {
    const char* operation;
    // Each lambda has its own type, so std::function is what lets them share one column.
    std::function<QString(const QString&)> f;
    const char* entree;
    const char* attendu;
};

// Keeps the application folder of the run as it was.
struct AppPathTemporaire {
    // The initializer saves the old folder before the body overwrites it; assigning first would
    // lose it.
    explicit AppPathTemporaire(const QString& chemin) : ancien(G_frmMain().G_AppPath) { G_frmMain().G_AppPath = chemin; }
    // Restoring in the destructor also covers a test that leaves early on a failed ASSERT.
    ~AppPathTemporaire() { G_frmMain().G_AppPath = ancien; }
    QString ancien;
};

} // namespace

// Rows are compared as exact text, and the paths in them need not exist on disk.
TEST(DiversChemins, TextFunctionsOnEdgeInputs) {
    // CheminAbsolu puts this folder in front of relative paths: "x" gives "D:\Appli\x", and empty
    // input gives the folder with its trailing backslash.
    AppPathTemporaire app("D:\\Appli");
    // Only %20 is decoded: "%41" stays, and "a%2520b" stays because it does not contain the
    // sequence %20. One leading "./" is dropped, so "././a" gives ".\a", but "./" alone becomes
    // ".\".
    const auto url = [](const QString& s) { return Divers::UrlVersChemin(s); };
    // Only the backslash separates folders here, so "C:/a/b.txt" comes back whole and a path
    // ending in a backslash gives an empty name.
    const auto nom = [](const QString& s) { return Divers::NomDuFichier(s); };
    // The dot must come after the last backslash: "C:\a.d\b" has no extension. The letter case is
    // kept.
    const auto ext = [](const QString& s) { return Divers::Extension(s); };
    // Cuts at the last dot, so "b.tar.gz" gives "b.tar" and ".cfg" gives nothing, yet a final dot
    // with nothing after it stays: "b." gives "b.".
    const auto base = [](const QString& s) { return Divers::BaseNom(s); };
    // Cuts at the last backslash, which leaves "C:" without its backslash for "C:\b.txt". With no
    // backslash at all the answer is ".", the current folder.
    const auto dossier = [](const QString& s) { return Divers::DossierDuFichier(s); };
    // Differs from DossierDuFichier when there is no backslash: "b.txt" gives empty text in place
    // of ".".
    const auto dossier_ou_vide = [](const QString& s) { return Divers::DossierOuVide(s); };
    // A drive or a leading slash of either kind marks a path as absolute and leaves it untouched.
    // Slashes inside a relative path are not converted: "x/y" gives "D:\Appli\x/y".
    const auto absolu = [](const QString& s) { return Divers::CheminAbsolu(s); };
    const CasTexte cas[] = {
        {"UrlVersChemin", url, "images/Mon%20logo.jpg", "images\\Mon logo.jpg"},
        {"UrlVersChemin", url, "./a/b.htm", "a\\b.htm"},
        {"UrlVersChemin", url, "./", ".\\"},
        {"UrlVersChemin", url, "././a", ".\\a"},
        {"UrlVersChemin", url, "a%2520b", "a%2520b"},
        {"UrlVersChemin", url, "%41", "%41"},
        {"UrlVersChemin", url, "a%20%20b%2", "a  b%2"},
        {"UrlVersChemin", url, "", ""},
        {"NomDuFichier", nom, "C:\\a\\b.txt", "b.txt"},
        {"NomDuFichier", nom, "b.txt", "b.txt"},
        {"NomDuFichier", nom, "C:\\a\\", ""},
        {"NomDuFichier", nom, "C:/a/b.txt", "C:/a/b.txt"},
        {"NomDuFichier", nom, "", ""},
        {"Extension", ext, "C:\\a\\b.TXT", "TXT"},
        {"Extension", ext, "C:\\a.d\\b", ""},
        {"Extension", ext, "C:\\a\\b.", ""},
        {"Extension", ext, "C:\\a\\.cfg", "cfg"},
        {"Extension", ext, "x.tar.gz", "gz"},
        {"Extension", ext, "", ""},
        {"BaseNom", base, "C:\\a\\b.tar.gz", "b.tar"},
        {"BaseNom", base, "C:\\a\\b", "b"},
        {"BaseNom", base, "C:\\a\\b.", "b."},
        {"BaseNom", base, "C:\\a\\.cfg", ""},
        {"BaseNom", base, "", ""},
        {"DossierDuFichier", dossier, "C:\\a\\b.txt", "C:\\a"},
        {"DossierDuFichier", dossier, "C:\\b.txt", "C:"},
        {"DossierDuFichier", dossier, "C:\\a\\", "C:\\a"},
        {"DossierDuFichier", dossier, "C:\\a\\\\b", "C:\\a\\"},
        {"DossierDuFichier", dossier, "\\\\srv\\share\\f.txt", "\\\\srv\\share"},
        {"DossierDuFichier", dossier, "\\f.txt", ""},
        {"DossierDuFichier", dossier, "b.txt", "."},
        {"DossierDuFichier", dossier, "", "."},
        {"DossierOuVide", dossier_ou_vide, "C:\\a\\b.txt", "C:\\a"},
        {"DossierOuVide", dossier_ou_vide, "\\f.txt", ""},
        {"DossierOuVide", dossier_ou_vide, "b.txt", ""},
        {"DossierOuVide", dossier_ou_vide, "", ""},
        {"CheminAbsolu", absolu, "C:\\x", "C:\\x"},
        {"CheminAbsolu", absolu, "\\\\srv\\x", "\\\\srv\\x"},
        {"CheminAbsolu", absolu, "C:", "C:"},
        {"CheminAbsolu", absolu, "\\home\\x", "\\home\\x"},
        {"CheminAbsolu", absolu, "/home/x/sauvegardes", "/home/x/sauvegardes"},
        {"CheminAbsolu", absolu, "x/y", "D:\\Appli\\x/y"},
        {"CheminAbsolu", absolu, "Photos\\p.jpg", "D:\\Appli\\Photos\\p.jpg"},
        {"CheminAbsolu", absolu, "x", "D:\\Appli\\x"},
        {"CheminAbsolu", absolu, "", "D:\\Appli\\"},
    };
    for (const CasTexte& c : cas)
        EXPECT_EQ(c.f(QString::fromUtf8(c.entree)), QString::fromUtf8(c.attendu)) << c.operation << " " << c.entree;
}

TEST(DiversChemins, FileAndFolderTests) {
    DossierTemporaire d;
    d.Ecrit("Donnees/Clients.txt", "x");
    const QString dossier = d.Programme() + "\\Donnees";
    const QString fichier = dossier + "\\Clients.txt";
    EXPECT_TRUE(Divers::FichierExiste(fichier));
    // The file was written as Clients.txt, so the name must be found whatever its letter case.
    EXPECT_TRUE(Divers::FichierExiste(dossier + "\\CLIENTS.TXT"));
    EXPECT_FALSE(Divers::FichierExiste(dossier));
    // A pattern is not expanded, although Clients.txt would match it.
    EXPECT_FALSE(Divers::FichierExiste(dossier + "\\*.txt"));
    EXPECT_FALSE(Divers::FichierExiste(""));
    EXPECT_FALSE(Divers::FichierExiste(dossier + "\\absent.txt"));
    EXPECT_TRUE(Divers::DossierExiste(dossier));
    EXPECT_FALSE(Divers::DossierExiste(fichier));
    EXPECT_FALSE(Divers::DossierExiste(""));
    EXPECT_FALSE(Divers::DossierExiste(d.Programme() + "\\absent"));
}

// The result tells whether something was deleted; the calls run in order, each on what the earlier
// ones left.
TEST(DiversChemins, DeleteFilesByPattern) {
    DossierTemporaire d;
    d.Ecrit("a.tmp", "1");
    d.Ecrit("B.TMP", "2");
    d.Ecrit("c.txt", "3");
    d.Ecrit("sans", "4");
    d.Ecrit("sous/d.tmp", "5");
    // The last check wants no recorded call, so those of earlier tests must not count.
    Repondeur().Vide();
    // Nothing to delete gives false in three forms: a missing name, a pattern without a match and
    // a folder, which this function leaves alone.
    EXPECT_FALSE(Divers::SupprimeFichier(d.Programme() + "\\absent.txt"));
    EXPECT_FALSE(Divers::SupprimeFichier(d.Programme() + "\\*.doc"));
    EXPECT_FALSE(Divers::SupprimeFichier(d.Programme() + "\\sous"));
    // Matching ignores case: both a.tmp and B.TMP go.
    EXPECT_TRUE(Divers::SupprimeFichier(d.Programme() + "\\*.tmp"));
    EXPECT_EQ(QDir(d.Local()).entryList(QDir::Files), (QStringList{"c.txt", "sans"}));
    // A pattern never reaches into sub-folders.
    EXPECT_TRUE(QFile::exists(d.Local() + "/sous/d.tmp"));
    // The question mark stands for one character, so c.txt goes and "sans" stays for the next
    // call.
    EXPECT_TRUE(Divers::SupprimeFichier(d.Programme() + "\\?.TXT"));
    // As in Windows patterns, "*.*" also takes names without a dot; "sans" is the file left to
    // prove it.
    EXPECT_TRUE(Divers::SupprimeFichier(d.Programme() + "\\*.*"));
    EXPECT_TRUE(QDir(d.Local()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST(DiversChemins, DeleteFolderWithContentAndIgnoreMissing) {
    DossierTemporaire d;
    d.Ecrit("x/y/z.txt", "1");
    // A read-only file deep in the tree must not stop the removal.
    QFile::setPermissions(d.Local() + "/x/y/z.txt", QFileDevice::ReadOwner);
    Divers::SupprimeDossier(d.Programme() + "\\x");
    EXPECT_FALSE(QDir(d.Local() + "/x").exists());
    // The folder is already gone here and the next path is empty. Neither call has a result to
    // check: the test holds as long as they return without raising.
    Divers::SupprimeDossier(d.Programme() + "\\x");
    Divers::SupprimeDossier("");
}

// Two files count as the same copy when their sizes are equal and their dates are close; the
// content is not varied here.
TEST(DiversChemins, SameCopyBySizeAndTime) {
    DossierTemporaire d;
    d.Ecrit("a", "12345");
    d.Ecrit("b", "12345");
    d.Ecrit("c", "123456");
    const QString a = d.Programme() + "\\a";
    const QString b = d.Programme() + "\\b";
    const QString c = d.Programme() + "\\c";
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
    struct Cas { int ecart; bool attendu; };
    // The limit is thirty seconds, included, in either direction: 30 and -30 are accepted, 31 and
    // -31 are not.
    for (const Cas cas : {Cas{0, true}, Cas{30, true}, Cas{-30, true}, Cas{31, false}, Cas{-31, false}}) {
        // Both dates are set again for each case, from the same t0, so the gap is exactly
        // cas.ecart.
        ASSERT_TRUE(Disque::FixeDateModification(a, t0));
        ASSERT_TRUE(Disque::FixeDateModification(b, t0.addSecs(cas.ecart)));
        EXPECT_EQ(Divers::IsMemeFichier(a, b), cas.attendu) << cas.ecart;
    }
    // With the date of a, file c differs only by its size, 6 bytes against 5.
    ASSERT_TRUE(Disque::FixeDateModification(c, t0));
    EXPECT_FALSE(Divers::IsMemeFichier(a, c));
    EXPECT_FALSE(Divers::IsMemeFichier(a, d.Programme() + "\\absent"));
    // A missing file is not the same as anything, not even itself.
    EXPECT_FALSE(Divers::IsMemeFichier(d.Programme() + "\\absent", d.Programme() + "\\absent"));
}

TEST(DiversChemins, ReadWholeTextAndSize) {
    DossierTemporaire d;
    d.Ecrit("vide.txt", "");
    // Windows-1252 bytes: 80 is the euro sign and A4 the currency sign. The CR LF pair and the
    // lone CR must both come through reading unchanged.
    d.Ecrit("t.txt", "l1\r\n\x80\xa4\tx\r");
    EXPECT_EQ(Divers::LitFichierTexte(d.Programme() + "\\vide.txt"), "");
    // A missing file reads as empty text without raising, unlike the unreadable one in the next
    // test.
    EXPECT_EQ(Divers::LitFichierTexte(d.Programme() + "\\absent.txt"), "");
    EXPECT_EQ(Divers::LitFichierTexte(d.Programme() + "\\t.txt"), QString::fromUtf8("l1\r\n€¤\tx\r"));
    // Size is in bytes on disk: 2 for "l1", 2 for CR LF, 2 for the signs, then tab, x and CR make
    // 9.
    EXPECT_EQ(Divers::TailleFichier(d.Programme() + "\\t.txt"), 9);
    EXPECT_EQ(Divers::TailleFichier(d.Programme() + "\\vide.txt"), 0);
    EXPECT_EQ(Divers::TailleFichier(d.Programme() + "\\absent.txt"), 0);
    // A folder has size 0, like a missing file.
    EXPECT_EQ(Divers::TailleFichier(d.Programme()), 0);
}

TEST(DiversChemins, UnreadableFileRaises) {
    DossierTemporaire d;
    SansPassePartout sans_passe_partout;
    // Permission bits do not bind a privileged user, who would read the file anyway, so the test
    // stops unless the restriction is active.
    ASSERT_TRUE(sans_passe_partout.Actif());
    const QString local = d.Ecrit("ferme.txt", "secret");
    QFile::setPermissions(local, QFileDevice::Permissions());
    EXPECT_THROW(Divers::LitFichierTexte(d.Programme() + "\\ferme.txt"), Divers::ErreurFichier);
    // Access is given back before the temporary folder goes out of scope; EXPECT_THROW does not
    // end the test, so this line is reached even when the check fails.
    QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
