// The generated site's PHP on PHP 8 and MariaDB: the insert script of a small table with
// hostile values and the listing functions, run by php on a private server.
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "tests/support/TableEssai.h"
#include "tests/web/mysql/PairMySql.h"
#include "web/OutilsPHP.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Each value strains a different layer: quotes for SQL and PHP strings, the backslash as escape
// character, a closing tag for the page, PHP variable interpolation, and characters outside ASCII.
const QString Hostiles[] = {"quote \" and ' here", "back\\slash", "</script><b>x</b>", "$x and {${y}}",
                            QString::fromUtf8("€ œ été")};

// Includes with a relative name resolve from dossier, the working folder. Error output follows the
// standard one, so a PHP message shows up in the text the tests examine.
QString Php(const QString& dossier, const QStringList& args, int* code = nullptr) {
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.start("php", args);
    p.waitForFinished(60000);
    if (code) *code = p.exitCode();
    return Codec::DepuisAnsi(p.readAllStandardOutput() + p.readAllStandardError());
}

// The assertion returns from this helper only: the calling test is marked failed but goes on.
void Ecrit(const QString& chemin, const QString& texte) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Codec::VersAnsi(texte));
}

TEST(PhpSite, HostileValuesReachMariaDBAndTheListingUnchanged) {
    ASSERT_FALSE(QStandardPaths::findExecutable("php").isEmpty()) << "php is missing: install php-cli and php-mysql";
    PairMySql pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    EtatApplication& e = G_frmMain();
    auto table = TableEssai("Produits", {"Reference", "Designation", "Prix"},
                            [](const QString& c) { return c == "Prix" ? QString("NUMERIQUE") : QString("CHAINE"); });
    for (const auto& a : table->ListeAttribut) {
        // Every field except the internal key is flagged for the insert script and for the site.
        a->DescInternet->DansBDscript = a->Nom != ClassTable::NomCleInterne;
        a->DescInternet->SurInternet = a->DescInternet->DansBDscript;
        a->Longueur = 10;
        a->Libelle = a->Nom;
    }
    e.G_ListeTables.Add(table, "Produits");
    QStringList lignes;
    int i = 0;
    // The hostile value is substituted last, so that nothing inside it can be taken for a
    // placeholder. The counter moves after the line is added: the first row is 0000001, R0, the
    // value, 12,5.
    for (const QString& h : Hostiles) lignes << QString("%1\tR%2\t%3\t12,5").arg(i + 1, 7, 10, QChar('0')).arg(i).arg(h), ++i;
    // A sixth row whose price is not a number; it must still be inserted, with 0 as its price.
    lignes << "0000099\tR99\tprix faux\tabc";
    QStringList flux;
    Collection<QString> tables;
    OutilsPHP::GeneDonneesTablePhp("Produits", lignes.join("\r\n"), flux, tables, nullptr);
    // A second table of the same order: its script follows in the same file.
    auto stock = TableEssai("Stock", {"Lieu"});
    stock->ListeAttribut.Item("Lieu")->DescInternet->DansBDscript = true;
    e.G_ListeTables.Add(stock, "Stock");
    OutilsPHP::GeneDonneesTablePhp("Stock", "0000001\tQuai 'A'\r\n0000002\tQuai B", flux, tables, nullptr);
    // The application's table list outlives this test, so both tables are taken out before the
    // first assertion that could end it early. Produits stays until FichierListes has run.
    e.G_ListeTables.Remove("Stock");
    QTemporaryDir dossier;
    Ecrit(dossier.path() + "/INIT_produits.php", flux.join("\r\n") + "\r\n");
    Ecrit(dossier.path() + "/produits.php", OutilsPHP::FichierListes(tables));
    e.G_ListeTables.Remove("Produits");
    // With -l php only parses, so a syntax error is reported against the generated file that holds
    // it, before any page runs.
    for (const char* f : {"INIT_produits.php", "produits.php"}) {
        int code = -1;
        const QString sortie = Php(dossier.path(), {"-l", f}, &code);
        EXPECT_EQ(code, 0) << f << ": " << sortie.toStdString();
    }
    // An error message from the client would make the result non-empty, so this also checks that
    // both tables were created.
    ASSERT_EQ(pair.Sql("CREATE TABLE essai.Produits (Attr1 VARCHAR(20), Attr2 VARCHAR(20), Attr3 VARCHAR(100), "
                       "Attr4 VARCHAR(20)) CHARACTER SET latin1; CREATE TABLE essai.Stock (Attr1 VARCHAR(20), Attr2 VARCHAR(20))"),
              "");
    // The site's page: its connection, the insert script, a listing and a failing listing.
    const QString port = pair.Serveur().section(':', 1);
    // The page is written as bytes of the single-byte charset, hence set_charset before the
    // includes. The LISTE markers let the listing be cut out of the output, and the last call
    // queries a table that does not exist.
    Ecrit(dossier.path() + "/page.php",
          "<?php\n$connexion_bd = new mysqli('127.0.0.1', '" + PairMySql::Login() + "', '" +
              OutilsPHP::LitteralPhp(PairMySql::MotDePasse()) + "', 'essai', " + port +
              ");\n$connexion_bd->set_charset('latin1');\ninclude 'INIT_produits.php';\ninclude 'produits.php';\n"
              "echo \"\\n<LISTE>\";\nPrintListeDB('', 'Produits', 'SELECT * FROM Produits ORDER BY Attr1');\n"
              "echo \"</LISTE>\\n\";\nPrintListeDB('', 'Produits', 'SELECT * FROM Absente');\n");
    int code = -1;
    // Logging to a file keeps PHP's messages apart from the page, so the checks at the end can
    // look at each one alone.
    const QString sortie = Php(dossier.path(), {"-d", "log_errors=1", "-d", "error_log=" + dossier.path() + "/log.txt", "page.php"},
                               &code);
    // Accents leave as character references: the page reads right whatever charset it is sent in.
    EXPECT_TRUE(sortie.contains("Cr&#233;ation de 6 instances dans la table Produits")) << sortie.toStdString();
    EXPECT_FALSE(std::any_of(sortie.begin(), sortie.end(), [](QChar c) { return c.unicode() >= 128; })) << sortie.toStdString();
    // Comparing hexadecimal tests the stored bytes, with no client conversion in between: row R1,
    // back\slash, must read 6261636B5C736C617368.
    for (qsizetype k = 0; k < qsizetype(std::size(Hostiles)); ++k) {
        const QString hexa = QString::fromLatin1(Codec::VersAnsi(Hostiles[k]).toHex().toUpper());
        EXPECT_EQ(pair.Sql(QString("SELECT HEX(Attr3) FROM essai.Produits WHERE Attr2='R%1'").arg(k)), hexa)
            << Hostiles[k].toStdString();
    }
    EXPECT_EQ(pair.Sql("SELECT Attr4 FROM essai.Produits WHERE Attr2='R99'"), "0");
    // Two rows, the first with its quotes intact, show that the second script in the same file ran
    // as well.
    EXPECT_EQ(pair.Sql("SELECT GROUP_CONCAT(Attr2 ORDER BY Attr2) FROM essai.Stock"), "Quai 'A',Quai B");
    // The first column is empty in all six rows, the five hostile ones and R99.
    EXPECT_EQ(pair.Sql("SELECT COUNT(*) FROM essai.Produits WHERE Attr1=''"), "6");
    const QString liste = sortie.section("<LISTE>", 1).section("</LISTE>", 0, 0);
    EXPECT_TRUE(liste.contains("&lt;/script&gt;&lt;b&gt;x&lt;/b&gt;")) << liste.toStdString();
    EXPECT_TRUE(liste.contains("$x and {${y}}"));
    EXPECT_TRUE(liste.contains("&#8364; &#339; &#233;t&#233;")) << liste.toStdString();
    EXPECT_FALSE(liste.contains("<b>x</b>"));
    EXPECT_TRUE(liste.contains("</table>"));
    // A failed query: "Erreur" on the page, MySQL's own text in the server's log only.
    EXPECT_TRUE(sortie.trimmed().endsWith("Erreur")) << sortie.toStdString();
    // The missing table's name must not reach the visitor; the log has to name it.
    EXPECT_FALSE(sortie.contains("Absente"));
    QFile log(dossier.path() + "/log.txt");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("essai.Absente"));
}

} // namespace
