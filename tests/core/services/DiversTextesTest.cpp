#include "core/Disque.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassIncrustCopyright.h"
#include "core/modele/ClassApplication.h"
#include "platform/Processus.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <gtest/gtest.h>

TEST(RetireBalisesStyle, RemovesWrappingTags) {
    struct Cas { const char* texte; const char* attendu; };
    // A pair goes when its opening tag starts the text and its closing tag ends it, and nested
    // pairs are peeled in turn. What lies between is not matched: the row with un and deux loses
    // its first and last tags and keeps the two in the middle. An opening tag alone, or closed by
    // a different tag, stays. The six characters after the # of a colour need not be hexadecimal
    // digits.
    const Cas cas[] = {
        {"<B><I>valeur</I></B>", "valeur"},
        {"<b><i>valeur</i></b>", "valeur"},
        {"<FONT SIZE=2><P ALIGN=CENTER>12,50</P></FONT>", "12,50"},
        {"<P ALIGN=RIGHT><U>x</U></P>", "x"},
        {"<font size=3>x</font>", "x"},
        {"<P ALIGN=LEFT>x</P>", "x"},
        {"<SPAN STYLE='COLOR:#FF00aa'>rouge</SPAN>", "rouge"},
        {"<span style='color:#zzzzzz\">rouge</span>", "rouge"},
        {"<B><SPAN STYLE='COLOR:#000000'>x</SPAN></B>", "x"},
        {"<B>gras</I>", "<B>gras</I>"},
        {"<B>un</B> et <B>deux</B>", "un</B> et <B>deux"},
        {"<B></B>", ""},
        {"<B>", "<B>"},
        {"", ""},
        {"texte", "texte"},
        {"<P ALIGN=CENTER>x</FONT>", "<P ALIGN=CENTER>x</FONT>"},
        // Colour tags that overlap: left alone.
        {"<SPAN STYLE='COLOR:#</SPAN>", "<SPAN STYLE='COLOR:#</SPAN>"},
        {"<SPAN STYLE='COLOR:#abcdef'></SPAN>", ""},
        {"<SPAN STYLE='COLOR:#abcd></SPAN>", "<SPAN STYLE='COLOR:#abcd></SPAN>"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Divers::RetireBalisesStyle(c.texte), c.attendu) << c.texte;
}

TEST(IsDansListe, ComparesElementsExactly) {
    struct Cas { const char *liste, *valeur, *sep; bool attendu; };
    // Case counts for values and for separators. A separator may be longer than one character:
    // A||B splits into A and B, so |B is not an element. An empty separator makes the whole list
    // one element. A trailing separator adds an empty last element, yet an empty list holds
    // nothing, not even the empty value.
    const Cas cas[] = {
        {"A;B;C", "B", ";", true},   {"A;B;C", "b", ";", false},  {"", "", ";", false},
        {"", "A", ";", false},       {"A;;C", "", ";", true},     {"A;B", "A;B", "", true},
        {"A;B", "A", "", false},     {"A||B", "B", "||", true},   {"A||B", "|B", "||", false},
        {"A;B;", "", ";", true},     {"AxB", "B", "X", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Divers::IsDansListe(c.liste, c.valeur, c.sep), c.attendu) << c.liste << " / " << c.valeur;
}

namespace {
// Stands for an object item, held by raw pointer in the mixed collection and by shared pointer in
// the typed one.
struct Objet : QObject {};
} // namespace

TEST(IsCleCollection, TellsTextsFromObjects) {
    Objet objet;
    Collection<QVariant> melange;
    melange.Add(QString("texte"), "T");
    melange.Add(12, "N");
    melange.Add(QVariant::fromValue(static_cast<QObject*>(&objet)), "O");
    // Keys are found whatever their case, so t finds T. Both functions answer false for an absent
    // key, so neither can be used as the opposite of the other.
    EXPECT_TRUE(Divers::IsCleCollection("t", melange));
    EXPECT_TRUE(Divers::IsCleCollection("N", melange));
    EXPECT_FALSE(Divers::IsCleCollection("O", melange));
    EXPECT_FALSE(Divers::IsCleCollection("absent", melange));
    EXPECT_TRUE(Divers::IsObjetCollection("o", melange));
    EXPECT_FALSE(Divers::IsObjetCollection("T", melange));
    EXPECT_FALSE(Divers::IsObjetCollection("absent", melange));

    Collection<QString> textes;
    textes.Add("x", "Cle");
    EXPECT_TRUE(Divers::IsCleCollection("CLE", textes));
    EXPECT_FALSE(Divers::IsObjetCollection("CLE", textes));

    // Here the items are objects, so the same key gets the reverse of the two answers seen with
    // the text collection.
    Collection<std::shared_ptr<Objet>> objets;
    objets.Add(std::make_shared<Objet>(), "Cle");
    EXPECT_FALSE(Divers::IsCleCollection("cle", objets));
    EXPECT_TRUE(Divers::IsObjetCollection("cle", objets));
    EXPECT_FALSE(Divers::IsObjetCollection("autre", objets));
}

TEST(RemplaceParamsUrl, FillsPlaceholdersInOrder) {
    Divers::ParametresLien p;
    p.AdresseSiteInternet = "http://exemple.test";
    p.PathOutils = "/outils";
    p.PathOutilsInt = "/outils-int";
    p.ServeurSql = "srv";
    p.BaseSql = "base";
    p.ServeurSqlInt = "srv2:3306";
    // The & would start another parameter and the # would cut the address short, so this value
    // must come out as b%26se%20%232.
    p.BaseSqlInt = "b&se #2";
    struct Cas { const char *texte, *attendu; };
    // The order of replacement matters because _PATH_OUTILS is also the beginning of
    // _PATH_OUTILS_INT. Were the shorter name filled first, the second row would give
    // /outils_INT/a.php.
    const Cas cas[] = {
        {"_SITE_INTERNET/page.php", "http://exemple.test/page.php"},
        {"_PATH_OUTILS_INT/a.php", "/outils-int/a.php"},
        {"_PATH_OUTILS/a.php", "/outils/a.php"},
        // Server and base only, each value encoded: no login or password in an address.
        {"x.php?_PARAMS_BD_INTRANET", "x.php?SERVEUR_SQL=srv&BASE_SQL=base"},
        {"x.php?_PARAMS_BD_INTERNET", "x.php?SERVEUR_SQL=srv2%3A3306&BASE_SQL=b%26se%20%232"},
        {"_site_internet", "_site_internet"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Divers::RemplaceParamsUrl(c.texte, p), c.attendu) << c.texte;

    // A value holding a later placeholder is filled too.
    p.AdresseSiteInternet = "_PATH_OUTILS";
    // This works because _SITE_INTERNET is filled before _PATH_OUTILS, whose turn then finds the
    // text just put in.
    EXPECT_EQ(Divers::RemplaceParamsUrl("_SITE_INTERNET", p), "/outils");

    const Divers::ParametresLien vides;
    EXPECT_EQ(Divers::RemplaceParamsUrl("_PARAMS_BD_INTRANET", vides), "SERVEUR_SQL=&BASE_SQL=");
}

TEST(RemplaceParamsUrl, ReadsTheMainWindowsSettings) {
    auto& etat = G_frmMain();
    // This copy of the shared pointer keeps the earlier settings alive while the test swaps in its
    // own.
    const auto avant = etat.G_Application;
    etat.G_Application.reset();
    // The form with one argument takes its values from G_Application and throws when there is
    // none.
    EXPECT_THROW(Divers::RemplaceParamsUrl("_SITE_INTERNET"), std::logic_error);
    auto appli = std::make_shared<ClassApplication>();
    appli->AdresseSiteInternet = "http://site.test";
    appli->PathOutils = "/o";
    appli->PathOutilsInt = "/oi";
    appli->ServeurSql = "s";
    appli->BaseSql = "b";
    // The logins and passwords are set so that the exact comparison below would fail if one of
    // them reached the address.
    appli->LoginSql = "l";
    appli->PasswordSql = "p";
    appli->ServeurSqlInt = "si";
    appli->BaseSqlInt = "bi";
    appli->LoginSqlInt = "li";
    appli->PasswordSqlInt = "pi";
    etat.G_Application = appli;
    EXPECT_EQ(Divers::RemplaceParamsUrl("_SITE_INTERNET_PATH_OUTILS_INT_PATH_OUTILS?_PARAMS_BD_INTRANET&_PARAMS_BD_INTERNET"),
              "http://site.test/oi/o?SERVEUR_SQL=s&BASE_SQL=b&SERVEUR_SQL=si&BASE_SQL=bi");
    etat.G_Application = avant;
}


namespace {

// The pixels that are not white, in pixels.
QRect Encre(const QImage& image) {
    // The union starts from a null rectangle, so a picture without ink returns one for which
    // isNull() is true. Pale pixels at the edge of smoothed letters count as ink too.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) r |= QRect(x, y, 1, 1);
    return r;
}

class Incrustation : public ::testing::Test {
protected:
    // At 15 twips a pixel, 400 x 300 pixels make the 6000 x 4500 twips used in the expected
    // positions.
    Divers::ZoneImage Zone() const {
        Divers::ZoneImage z;
        z.image = QImage(400, 300, QImage::Format_RGB32);
        z.image.fill(Qt::white);
        z.police = QFont(QApplication::font());
        z.police.setPointSizeF(10);
        return z;
    }
    // The text's size in twips, measured with the font the routine will use.
    static QSizeF Mesure(const Divers::ZoneImage& z, const ClassIncrustCopyright& inc) {
        QFont f = z.police;
        // A Taille of 0 means that the zone keeps its own font size, so the measurement must do
        // the same.
        if (inc.Taille > 0) f.setPointSizeF(inc.Taille);
        f.setBold(inc.Gras);
        f.setItalic(inc.Italique);
        f.setUnderline(inc.Souligne);
        // Giving the image to the metrics makes them use its resolution rather than the screen's,
        // as drawing on it does.
        const QFontMetricsF m(f, &z.image);
        return QSizeF(m.horizontalAdvance(inc.LeCopyright) * 15, m.height() * 15);
    }
};

} // namespace

TEST_F(Incrustation, PlacesTheTextLikeAKeypad) {
    // Expected top-left corner of the text in twips, from the picture's 6000 x 4500.
    struct Cas { const char* position; char h; char v; };
    // Rows 1 to 3 are at the top and 7 to 9 at the bottom, each from left to right. The letters g,
    // c, d give the side and h, m, b the height. A position that does not begin with a digit from
    // 1 to 9 is placed like 8, at the bottom centre.
    const Cas cas[] = {
        {"1 - En haut à gauche", 'g', 'h'}, {"2", 'c', 'h'}, {"3", 'd', 'h'},
        {"4", 'g', 'm'}, {"5 - Au milieu centré", 'c', 'm'}, {"6", 'd', 'm'},
        {"7", 'g', 'b'}, {"8", 'c', 'b'}, {"9 - En bas à droite", 'd', 'b'},
        {"x", 'c', 'b'}, {"", 'c', 'b'}, {"0", 'c', 'b'},
    };
    for (const Cas& c : cas) {
        Divers::ZoneImage z = Zone();
        ClassIncrustCopyright inc;
        inc.LeCopyright = "© Durand";
        inc.Position = QString::fromUtf8(c.position);
        const QSizeF t = Mesure(z, inc);
        Divers::PositionCopyright(inc, z, float(t.width()), float(t.height()));
        // The margin is 100 twips at the left, right and bottom, and 50 at the top. A text 1500
        // twips wide would start at 100 on the left, 2250 in the centre and 4400 on the right.
        const double x = c.h == 'g' ? 100 : c.h == 'd' ? 6000 - t.width() - 100 : 3000 - t.width() / 2;
        const double y = c.v == 'h' ? 50 : c.v == 'm' ? 2250 - t.height() / 2 : 4500 - t.height() - 100;
        const QRect encre = Encre(z.image);
        ASSERT_FALSE(encre.isNull()) << c.position;
        // The ink lies inside the text's box.
        const QRectF boite(x / 15 - 2, y / 15 - 2, t.width() / 15 + 4, t.height() / 15 + 4);
        EXPECT_TRUE(boite.contains(QRectF(encre))) << c.position;
        // Printing moved the position to the start of the next line.
        EXPECT_DOUBLE_EQ(z.CurrentX, 0) << c.position;
        // The sizes were passed as float while y is worked out in double, so the two may differ
        // slightly.
        EXPECT_NEAR(z.CurrentY, y + t.height(), 0.01) << c.position;
        EXPECT_EQ(z.DrawMode, 10);
    }
}

TEST_F(Incrustation, TakesColourAndFontAttributes) {
    Divers::ZoneImage z = Zone();
    ClassIncrustCopyright inc;
    inc.LeCopyright = "XXXX";
    inc.Position = "5";
    inc.Couleur = 0x0000FF;  // red in the low byte
    inc.Taille = 0;
    inc.Gras = true;
    inc.Italique = true;
    inc.Souligne = true;
    // 600 x 300 is a made-up text size: this test looks at the attributes, not at the place.
    Divers::PositionCopyright(inc, z, 600, 300);
    EXPECT_DOUBLE_EQ(z.police.pointSizeF(), 10);
    EXPECT_TRUE(z.police.bold());
    EXPECT_TRUE(z.police.italic());
    EXPECT_TRUE(z.police.underline());
    EXPECT_EQ(z.couleur, QColor(255, 0, 0));
    // Smoothed edges mix red with white, so a single pixel close to pure red is enough, and both
    // loops stop there.
    bool rouge = false;
    for (int y = 0; y < z.image.height() && !rouge; ++y)
        for (int x = 0; x < z.image.width() && !rouge; ++x) {
            const QColor p = z.image.pixelColor(x, y);
            rouge = p.red() > 200 && p.green() < 60 && p.blue() < 60;
        }
    EXPECT_TRUE(rouge);

    // The zone is used again with its font already bold and at size 10, so the second call must
    // set each attribute afresh rather than only switch some on.
    inc.Taille = 14;
    inc.Gras = false;
    Divers::PositionCopyright(inc, z, 600, 300);
    EXPECT_DOUBLE_EQ(z.police.pointSizeF(), 14);
    EXPECT_FALSE(z.police.bold());
}

class OuvreEtAttend : public ::testing::Test {
protected:
    // Writes a shell script that its owner may execute, without which it could not be started, and
    // returns its name in the backslash form given to OuvreEtAttend.
    QString Script(const QString& nom, const QByteArray& corps) {
        const QString local = dossier.Ecrit(nom, "#!/bin/sh\n" + corps + "\n");
        QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dossier.Programme() + "\\" + nom;
    }
    DossierTemporaire dossier;
};

TEST_F(OuvreEtAttend, ReturnsTheProgramsExitCode) {
    // Exit code 1 means that the quoted argument did not arrive as the single word a b. The
    // working folder is written to ici.txt beside the script, and 7 differs from the 10 given for
    // a file that cannot be opened.
    const QString prog = Script("sortie.sh", "[ \"$1\" = \"a b\" ] || exit 1\npwd > \"$(dirname \"$0\")/ici.txt\"\nexit 7");
    QDir(dossier.Local()).mkdir("travail");
    EXPECT_EQ(Divers::OuvreEtAttend(prog, "\"a b\"", dossier.Programme() + "\\travail", 1, 20), 7);
    const auto ici = Disque::LitTexte(dossier.Programme() + "\\ici.txt");
    ASSERT_TRUE(ici.has_value());
    // pwd ends its output with a newline, hence the trim, and the path it prints may have its
    // links resolved.
    EXPECT_EQ(ici->trimmed(), QDir(dossier.Local() + "/travail").canonicalPath());
    EXPECT_EQ(Divers::OuvreEtAttend(prog, "autre", "", 1, 20), 1);
}

TEST_F(OuvreEtAttend, UnopenableFileGivesTen) {
    EXPECT_EQ(Divers::OuvreEtAttend(dossier.Programme() + "\\absent.pdf", "", "", 1, 20), 10);
    EXPECT_EQ(Divers::OuvreEtAttend("", "", "", 1, 20), 10);
}

TEST_F(OuvreEtAttend, DocumentsGoToTheDesktopWithoutWaiting) {
    dossier.Ecrit("lettre.pdf", "%PDF-1.4\n");
    QStringList ouverts;
    bool reussit = true;
    Plateforme::Processus::Lanceur lanceur;
    // The fake launcher notes the path and answers with reussit, so no viewer is opened. It
    // captures local variables by reference and lives on the stack itself, so it has to be
    // uninstalled before the test returns.
    lanceur.ouvre = [&](const QString& chemin) {
        ouverts << chemin;
        return reussit;
    };
    Plateforme::Processus::InstalleLanceur(&lanceur);
    // The name is given in another case than the file's, and the launcher still receives the real
    // local path. The 0 means that the document was handed over.
    EXPECT_EQ(Divers::OuvreEtAttend(dossier.Programme() + "\\LETTRE.PDF", "", "", 1, 20), 0);
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_EQ(ouverts[0], dossier.Local() + "/lettre.pdf");
    reussit = false;
    // A refusal by the launcher gives the same 10 as a file that is not there.
    EXPECT_EQ(Divers::OuvreEtAttend(dossier.Programme() + "\\lettre.pdf", "", "", 1, 20), 10);
    Plateforme::Processus::InstalleLanceur(nullptr);
}

TEST_F(OuvreEtAttend, ExpandsEnvironmentVariablesInTheName) {
    const QString prog = Script("var.sh", "exit 3");
    qputenv("QV_DOSSIER_ESSAI", dossier.Programme().toLocal8Bit());
    EXPECT_EQ(Divers::OuvreEtAttend("%QV_DOSSIER_ESSAI%\\var.sh", "", "", 1, 20), 3);
    qunsetenv("QV_DOSSIER_ESSAI");
    // With the variable gone the name no longer leads to the script, so the result is that of a
    // file that cannot be opened.
    EXPECT_EQ(Divers::OuvreEtAttend("%QV_DOSSIER_ESSAI%\\var.sh", "", "", 1, 20), 10);
}

TEST(EchappeJavaScript, NothingEndsTheStringTheScriptOrTheAttribute) {
    // Each row holds a value, its form inside a script string and its form inside an HTML
    // attribute. The attribute form starts from the script form, then encodes double quotes and
    // ampersands for HTML and writes % as \x25. A double quote thus becomes \" in a script and
    // \&quot; in an attribute. The opening angle bracket is written \x3C so that a closing script
    // tag cannot end the block.
    const struct {
        const char* valeur;
        const char* script;
        const char* attribut;
    } cas[] = {
        {"l'été \"x\"", "l\\'été \\\"x\\\"", "l\\'été \\&quot;x\\&quot;"},
        {"</script>", "\\x3C/script\\x3E", "\\x3C/script\\x3E"},
        {"a\\b\r\n&", "a\\\\b\\r\\n&", "a\\\\b\\r\\n&amp;"},
        {"\xe2\x80\xa8\xe2\x80\xa9", "\\u2028\\u2029", "\\u2028\\u2029"},
        // A "javascript:" address is percent-decoded before its script runs: no "%" is left.
        {"X%27);x=1;//%22", "X%27);x=1;//%22", "X\\x2527);x=1;//\\x2522"},
        {"`${x}`", "\\x60${x}\\x60", "\\x60${x}\\x60"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Divers::EchappeJavaScript(QString::fromUtf8(c.valeur)), QString::fromUtf8(c.script)) << c.valeur;
        EXPECT_EQ(Divers::EchappeJavaScriptAttribut(QString::fromUtf8(c.valeur)), QString::fromUtf8(c.attribut))
            << c.valeur;
    }
}
