/*
 * Checks Divers::CopiePageHtml, which copies an HTML page, gives it a companion folder named after
 * the target, brings in its pictures under numbered names and rewrites the links. Pages are
 * written to temporary folders and the results compared as bytes, because the files are in ANSI.
 * The fixture points the global application folder at a temporary one, since logos are looked up
 * there, and puts it back afterwards. The last test builds its own nested folders to see what
 * happens around the application folder.
 */
#include "core/services/DiversHtml.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QByteArray Octets(const QString& chemin) { return Disque::LitOctets(chemin).value_or("<absent>"); }

class DiversHtml : public ::testing::Test {
protected:
    void SetUp() override {
        ancienApp = G_frmMain().G_AppPath;
        // The application folder is global state, so the old value is kept for TearDown; otherwise
        // later tests would work in a folder that no longer exists.
        G_frmMain().G_AppPath = appli.Programme();
        Repondeur().Vide();
    }
    void TearDown() override { G_frmMain().G_AppPath = ancienApp; }

    DossierTemporaire appli;
    DossierTemporaire travail;
    QString ancienApp;
};

// The page mixes the link forms the copy must tell apart: one picture used twice, a space written
// as %20, a link climbing to the parent folder, a script and an ordinary link. The accented
// letters are single ANSI bytes, which would be damaged if the page were handled as UTF-8.
const QByteArray PageDevis =
    "<html><head><link rel=stylesheet href=\"devis_fichiers/style.css\"></head><body>\r\n"
    "<img src=\"devis_fichiers/image001.jpg\" alt=\"LogoPref2\">\r\n"
    "<IMG SRC=\"devis_fichiers/image%20002.png\">\r\n"
    "<img src=\"../haut.gif\">\r\n"
    "<script src=\"devis_fichiers/script.js\"></script>\r\n"
    "<img src=\"devis_fichiers/image001.jpg\">\r\n"
    "<a href=\"devis_fichiers/autre.htm\">\xe9t\xe9</a>\r\n"
    "</body></html>\r\n";

} // namespace

TEST_F(DiversHtml, PageWithCompanionFolderLogosAndLinks) {
    // The alternate text LogoPref2 in the page names this file, so the first picture must arrive
    // with the content "logo2" and not "img1".
    appli.Ecrit("Params/LogoPref2.jpg", "logo2");
    travail.Ecrit("a/devis.htm", PageDevis);
    travail.Ecrit("a/devis_fichiers/image001.jpg", "img1");
    travail.Ecrit("a/devis_fichiers/image 002.png", "img2");
    travail.Ecrit("a/devis_fichiers/script.js", "js");
    travail.Ecrit("a/devis_fichiers/style.css", "css");
    travail.Ecrit("haut.gif", "haut");
    // This older file in the target's companion folder must be gone afterwards, as the listing
    // below requires.
    travail.Ecrit("b/offre_fichiers/ancien.jpg", "vieux");
    const QString b = travail.Programme() + "\\b";

    QString tampon = "ancien texte";
    // With true as last argument, "<link" becomes "<!link", which turns the style sheet off in the
    // copy; the tests that pass false keep the tag.
    Divers::CopiePageHtml(tampon, travail.Programme() + "\\a\\devis.htm", b + "\\offre.htm", true);

    const QByteArray attendu =
        "<html><head><!link rel=stylesheet href=\"offre_fichiers/style.css\"></head><body>\r\n"
        "<img src=\"./offre_fichiers/Img001.jpg\" alt=\"LogoPref2\">\r\n"
        "<IMG SRC=\"./offre_fichiers/Img002.png\">\r\n"
        "<img src=\"../haut.gif\">\r\n"
        "<script src=\"offre_fichiers/script.js\"></script>\r\n"
        "<img src=\"./offre_fichiers/Img001.jpg\">\r\n"
        "<a href=\"offre_fichiers/autre.htm\">\xe9t\xe9</a>\r\n"
        "</body></html>\r\n";
    EXPECT_EQ(Octets(b + "\\offre.htm"), attendu);
    // The buffer ends up holding the decoded text of the written page, and its former content is
    // replaced, not added to.
    EXPECT_EQ(tampon, Codec::DepuisAnsi(attendu));
    // The companion folder is replaced by a copy of the source's, plus the numbered pictures.
    EXPECT_EQ(QDir(travail.Local() + "/b/offre_fichiers").entryList(QDir::Files),
              (QStringList{"image 002.png", "image001.jpg", "Img001.jpg", "Img002.png", "Img004.jpg", "script.js",
                           "style.css"}));
    EXPECT_EQ(Octets(b + "\\offre_fichiers\\Img001.jpg"), "logo2");
    // The link said image%20002.png: the name is decoded to find "image 002.png" on disk, then
    // replaced by a numbered one without a space.
    EXPECT_EQ(Octets(b + "\\offre_fichiers\\Img002.png"), "img2");
    EXPECT_EQ(Octets(b + "\\offre_fichiers\\Img004.jpg"), "img1");
    // The source is untouched.
    EXPECT_EQ(Octets(travail.Programme() + "\\a\\devis.htm"), PageDevis);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(DiversHtml, OnlyHtmlPagesAndOnlyBeforeTheLastTenCharacters) {
    travail.Ecrit("page.txt", "<img src=\"x.jpg\">..........");
    QString tampon;
    Divers::CopiePageHtml(tampon, travail.Programme() + "\\page.txt", travail.Programme() + "\\copie.txt", false);
    EXPECT_FALSE(Disque::Existe(travail.Programme() + "\\copie.txt"));
    // A name that is nothing but the extension is refused like the text file above, without a
    // message.
    Divers::CopiePageHtml(tampon, ".htm", travail.Programme() + "\\x.htm", false);
    EXPECT_FALSE(Disque::Existe(travail.Programme() + "\\x.htm"));

    // A link ending in the last ten characters is not seen; equal base names rename nothing.
    travail.Ecrit("p.jpg", "p");
    // The page has 25 characters and the quote closing p.jpg is the 24th, inside the last ten, so
    // the picture link is left alone and the page comes out unchanged.
    const QByteArray page = "<link x><img src=\"p.jpg\">";
    travail.Ecrit("Page.HTML", page);
    travail.Ecrit("dst/x", "");
    Divers::CopiePageHtml(tampon, travail.Programme() + "\\Page.HTML", travail.Programme() + "\\dst\\Page.htm", false);
    EXPECT_EQ(Octets(travail.Programme() + "\\dst\\Page.htm"), page);
    EXPECT_FALSE(Disque::Existe(travail.Programme() + "\\dst\\Page_fichiers"));

    // The words at the end push the link out of the last ten characters, so the same picture is
    // now copied and numbered. The mention of Page_fichiers in the alternate text stays, as source
    // and target share the base name Page. The mixed-case extension .HTML is accepted too.
    const QByteArray longue = "<img src=\"p.jpg\" alt=\"Page_fichiers/x\"> fin de page";
    travail.Ecrit("Page.HTML", longue);
    Divers::CopiePageHtml(tampon, travail.Programme() + "\\Page.HTML", travail.Programme() + "\\dst\\Page.htm", false);
    EXPECT_EQ(Octets(travail.Programme() + "\\dst\\Page.htm"),
              "<img src=\"./Page_fichiers/Img001.jpg\" alt=\"Page_fichiers/x\"> fin de page");
    EXPECT_EQ(Octets(travail.Programme() + "\\dst\\Page_fichiers\\Img001.jpg"), "p");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(DiversHtml, PageWithoutFolderTakesTheApplicationFolder) {
    // The twelve dots keep the link tag clear of the last ten characters. The table marker must
    // pass through untouched, as this copy does not fill templates.
    appli.Ecrit("modele.htm", "<p>_TABLE_COURANTE</p><link a>............");
    // Plain names are those of the application folder, the current folder there.
    const QString ancien = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back right after the call,
    // before any check.
    QDir::setCurrent(appli.Local());
    QString tampon;
    Divers::CopiePageHtml(tampon, "modele.htm", "fichier_tmp.htm", true);
    QDir::setCurrent(ancien);
    EXPECT_EQ(Octets(appli.Programme() + "\\fichier_tmp.htm"), "<p>_TABLE_COURANTE</p><!link a>............");
}

TEST_F(DiversHtml, CopyOntoItselfKeepsTheCompanionFolder) {
    travail.Ecrit("p.htm", "<img src=\"p_fichiers/a.jpg\">..........");
    travail.Ecrit("p_fichiers/a.jpg", "a");
    QString tampon;
    Divers::CopiePageHtml(tampon, travail.Programme() + "\\p.htm", travail.Programme() + "\\p.htm", false);
    // Source and target companion folders are the same here; replacing one with a copy of the
    // other would delete the picture before it could be read.
    EXPECT_EQ(Octets(travail.Programme() + "\\p_fichiers\\a.jpg"), "a");
    EXPECT_EQ(Octets(travail.Programme() + "\\p_fichiers\\Img001.jpg"), "a");
    EXPECT_EQ(Octets(travail.Programme() + "\\p.htm"), "<img src=\"./p_fichiers/Img001.jpg\">..........");
}

// Links of a model page that climb out of the application folder, or name an address: nothing
// is read from outside it, nothing is written outside the copy's folder, and those links stay
// as they are; a script beside the page still comes along.
TEST(DiversHtmlLiens, NothingIsReadOrWrittenOutsideTheApplicationFolder) {
    // The application folder lies one level inside the temporary one, so a link that climbs out
    // lands on files the test controls. Those outside contain SECRET, which makes a leak easy to
    // find in any copied file.
    DossierTemporaire racine;
    racine.Ecrit("x.htm", "SECRET x");
    racine.Ecrit("y.js", "SECRET y");
    racine.Ecrit("appli/z.js", "dedans z");
    racine.Ecrit("appli/A/x.JS", "dedans js");
    const QString app = racine.Programme() + "\\appli";
    const QString ancien = G_frmMain().G_AppPath;
    G_frmMain().G_AppPath = app;
    const QString dehors = QUrl::fromLocalFile(racine.Local() + "/x.htm").toString();
    struct Cas {
        QString page, cible, lien;
        // The link in the copy, and the file it brought (relative to the application folder).
        QString nouveau, copie;
    };
    // In these cases the link must come out exactly as it went in. Only the plain names x.JS and
    // z.js bring a file along; "./../z.js" from A stays within the application folder but is not
    // copied either.
    const Cas cas[] = {
        {"page.htm", "C\\copie.htm", "./../x.htm", "./../x.htm", ""},
        {"page.htm", "C\\copie.htm", "..\\x.htm", "..\\x.htm", ""},
        {"page.htm", "C\\copie.htm", "a/../../x.htm", "a/../../x.htm", ""},
        // Read from beside the folder into it.
        {"A\\page.htm", "A\\C\\copie.htm", "./../../y.js", "./../../y.js", ""},
        // Read inside the folder, written beside it.
        {"A\\B\\page.htm", "C\\copie.htm", "./../../z.js", "./../../z.js", ""},
        {"page.htm", "C\\copie.htm", dehors, dehors, ""},
        {"page.htm", "C\\copie.htm", racine.Local() + "/x.htm", racine.Local() + "/x.htm", ""},
        {"A\\page.htm", "C\\copie.htm", "x.JS", "x.JS", "C\\x.JS"},
        {"A\\page.htm", "C\\copie.htm", "./../z.js", "./../z.js", ""},
        {"page.htm", "C\\copie.htm", "z.js", "z.js", "C\\z.js"},
    };
    for (const Cas& c : cas) {
        const QString page = app + '\\' + c.page, cible = app + '\\' + c.cible;
        racine.Ecrit("appli/" + QString(c.page).replace('\\', '/'),
                     "<html><body><script SRC=\"" + c.lien.toUtf8() + "\"></script><iframe SRC=\"" +
                         c.lien.toUtf8() + "\"></iframe>..........</body></html>");
        // Both target folders are emptied for each case, so a file brought by an earlier one
        // cannot satisfy or spoil the checks.
        for (const QString& d : {app + "\\C", app + "\\A\\C"}) {
            Disque::SupprimeDossier(d);
            Disque::CreeDossier(d);
        }
        QString tampon;
        Divers::CopiePageHtml(tampon, page, cible, false);
        const QByteArray copie = Octets(cible);
        EXPECT_TRUE(copie.contains("<script SRC=\"" + c.nouveau.toUtf8() + "\">")) << c.lien.toStdString() << "\n" << copie.toStdString();
        // The whole application folder is searched, not just the target, so content from outside
        // is found wherever it was written.
        const QMap<QString, QByteArray> dans = ContenusDossier(racine.Local() + "/appli");
        for (auto it = dans.begin(); it != dans.end(); ++it)
            EXPECT_FALSE(it.value().contains("SECRET")) << c.lien.toStdString() << ": " << it.key().toStdString();
        // An empty copie means that no file is expected, and the check then passes without looking
        // at the disk.
        EXPECT_TRUE(c.copie.isEmpty() || Disque::EstFichier(app + '\\' + c.copie)) << c.lien.toStdString();
        // Beside the application folder, only what the test put there.
        EXPECT_EQ(QDir(racine.Local()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"appli", "x.htm", "y.js"}))
            << c.lien.toStdString();
        EXPECT_EQ(Octets(racine.Programme() + "\\y.js"), "SECRET y");
    }
    // This looks one level above the listing in the loop, in the parent of the temporary folder
    // itself.
    EXPECT_FALSE(QFile::exists(QFileInfo(racine.Local()).path() + "/z.js"));
    // Without the fixture the path is restored by hand; the checks above are EXPECT, which do not
    // leave the test, so a failure still reaches this line.
    G_frmMain().G_AppPath = ancien;
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
}
