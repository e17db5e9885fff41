// The generated site's JavaScript run under node on a small table: data, common functions,
// queries, listing and the basket, with hostile values; the viewer's basket decoding.
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "tests/support/TableEssai.h"
#include "tests/web/site/Chromium.h"
#include "web/GenerationPanier.h"
#include "web/OutilsPHP.h"
#include "web/OutilsSCRIPT.h"
#include "web/frmCDROM.h"
#include "web/frmGenerationInternet.h"
#include "web/ServeurSiteLocal.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/EcranPage.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <optional>
#include <gtest/gtest.h>

namespace {

// These values go between tabs in a row, so none of them may hold a tab. None holds a ";" either,
// because a TEXTE value has that turned into <br>. The last one is a backslash followed by the
// letter n, two characters that must not come back as a line end.
const QString Hostiles[] = {"quote \" and ' here", "back\\slash", "</script><b>x</b>", "$x and {${y}}", "€ œ",
                            "line\\nbreak"};

// node on a script; its standard output. An absent node fails, naming its package.
QString Node(const QString& dossier, const QString& script, const QStringList& args = {}) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    // The failure is recorded and an empty string returned, so the caller goes on: its JSON parses
    // to an empty object and its own checks fail after this message.
    if (node.isEmpty()) {
        ADD_FAILURE() << "node is missing: install the Debian package nodejs";
        return QString();
    }
    // The script goes through a file rather than the command line, which spares it any quoting.
    // The name is fixed, so a later call in the same folder overwrites it.
    QFile f(dossier + "/essai.js");
    f.open(QIODevice::WriteOnly);
    f.write(script.toUtf8());
    f.close();
    QProcess p;
    // The scripts read common.js, p.js, panier.js and bloc.js by bare name, which node resolves
    // against this directory.
    p.setWorkingDirectory(dossier);
    p.start(node, QStringList{f.fileName()} + args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Site files are Windows-1252, as the generation writes them.
void Ecrit(const QString& chemin, const QString& texte) {
    QFile f(chemin);
    // In a helper, ASSERT_TRUE leaves just this function: the test is marked failed but its next
    // line still runs.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Codec::VersAnsi(texte));
}

// Parses a generated file with node --check, without running it. A value that closes its string
// too early and leaves bad syntax is reported here with the file's name, before a test meets it as
// a wrong result.
void Verifie(const QString& dossier, const QString& fichier) {
    QProcess p;
    p.start(QStandardPaths::findExecutable("node"), {"--check", dossier + '/' + fichier});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << fichier.toStdString() << ": " << p.readAllStandardError().toStdString();
}

// Puts an application and a four-column table, Produits, into the program's global state for the
// length of one test. A test normally calls Genere to write p.js and common.js into the temporary
// folder, then Execute to run them and read back a value and the page text. Basket settings, where
// a test needs them, go in through Panier before the basket texts are produced.
class ScriptsSite : public ::testing::Test {
protected:
    void SetUp() override {
        appli->PathGeneInternetLocal = dossier.path();
        e.G_Application = appli;
        // One column for each kind of value: Reference is CHAINE, Designation TEXTE, Prix
        // NUMERIQUE and Maj DATE. The rows of the tests follow this order, so adding or moving a
        // column means changing them too.
        table = TableEssai("Produits", {"Reference", "Designation", "Prix", "Maj"}, [](const QString& c) {
            return c == "Prix" ? QString("NUMERIQUE") : c == "Maj" ? QString("DATE") : c == "Designation" ? QString("TEXTE")
                                                                                                          : QString("CHAINE");
        });
        // The internal key is skipped and keeps its own settings; the four visible columns are
        // opened to the script data, the search and the site.
        for (const auto& a : table->ListeAttribut) {
            if (a->Nom == ClassTable::NomCleInterne) continue;
            a->DescInternet->DansBDscript = true;
            a->DescInternet->SearchBDscript = true;
            a->DescInternet->SurInternet = true;
            a->Longueur = 10;
            a->Libelle = a->Nom;
        }
        // The writers receive the name "Produits", not the table object, so the table has to be
        // registered under that name before Genere is called.
        e.G_ListeTables.Add(table, "Produits");
    }
    void TearDown() override {
        // Both globals outlive the fixture. Without this, the next test would meet a table and an
        // application left over from this one.
        e.G_ListeTables.Remove("Produits");
        e.G_Application = avant;
    }
    // The data file of rows (values after the internal key) and common.js, written.
    void Genere(const QStringList& rangs, const ClassUneGeneInternet* ordre = nullptr) {
        QStringList lignes;
        // The rows share one internal key. The scripts address a record by its place, counted from
        // 1, so the tests need no distinct keys.
        for (const QString& r : rangs) lignes << "0000001\t" + r;
        QStringList flux;
        Collection<QString> tables;
        // This call comes first because it fills both flux, the text of the data, and tables,
        // which the query writers below take as input.
        OutilsSCRIPT::GeneDonneesTableScript("Produits", lignes.join("\r\n"), flux, tables, ordre);
        QString texte = flux.join("\r\n") + "\r\n";
        using namespace OutilsSCRIPT;
        // The prefix "p_" becomes part of the function names, which is why the tests call
        // p_GetAttr or p_SelectBD, while functions of common.js such as DiffDate have no prefix.
        texte += EcritIsUneTableScript("p_", tables) + EcritGetAttr("p_", tables) + EcritInitComboWithBD("p_", tables) +
                 EcritSelectBD("p_", tables) + EcritSelectAllBD("p_", tables) + EcritPrintTitreListeClasse("p_", tables) +
                 EcritPrintLigneListeClasse("p_", tables) + EcritPrintFinListe("p_") + EcritPrintListeDB("p_");
        Ecrit(dossier.path() + "/p.js", texte);
        Ecrit(dossier.path() + "/common.js", FichierCommun());
        Verifie(dossier.path(), "p.js");
        Verifie(dossier.path(), "common.js");
    }
    // A basket in euros with its title row and delete icon.
    void Panier(const QString& nom) {
        // FichierPanier and ScriptPanier take no basket as argument, so these settings must be in
        // place before they are called.
        appli->panier.PanierPresent = true;
        appli->panier.NomPanier = nom;
        appli->panier.SymboleMonnaie = "€";
        appli->panier.TailleTitre = "2";
        appli->panier.PathAccesImageDelPanier = "suppr.gif";
    }
    // Runs common.js and p.js in one context with a document that keeps what is written,
    // then corps; prints JSON.stringify of its result.
    QJsonValue Execute(const QString& corps) {
        // Two steps matter here. The function lit rebuilds characters from the single-byte file:
        // bytes 128 to 159 go through the list, the others keep their number as character code.
        // And corps is embedded as a one-element JSON array followed by [0], since a QJsonDocument
        // holds an array or an object, not a bare string; the JSON escapes make it a valid script
        // literal. For instance, 1+1 becomes ["1+1"][0]. The result is the value of the last
        // expression, hence the bodies ending in ";a".
        const QString script =
            "const fs=require('fs'),vm=require('vm');"
            "const ctx={document:{ecrit:'',write(s){this.ecrit+=s;}}};vm.createContext(ctx);"
            "const lit=f=>Array.from(fs.readFileSync(f),o=>String.fromCharCode(o>=128&&o<160?[8364,129,8218,402,8222,8230,8224,8225,710,8240,352,8249,338,141,381,143,144,8216,8217,8220,8221,8226,8211,8212,732,8482,353,8250,339,157,382,376][o-128]:o)).join('');"
            "for (const f of ['common.js','p.js']) vm.runInContext(lit(f),ctx);"
            "const r=vm.runInContext(" + QString::fromUtf8(QJsonDocument(QJsonArray{corps}).toJson(QJsonDocument::Compact)) +
            "[0],ctx);process.stdout.write(JSON.stringify({r:r,ecrit:ctx.document.ecrit}));";
        // A result of undefined is dropped by JSON.stringify, and inside an array it turns into
        // null. Tests that care about undefined therefore compare it within the script.
        const QJsonObject o = QJsonDocument::fromJson(Node(dossier.path(), script).toUtf8()).object();
        // Replaced at each call: every Execute starts a new node process with an empty document,
        // so neither page text nor script variables carry over.
        ecrit = o.value("ecrit").toString();
        return o.value("r");
    }

    // Members are initialised in declaration order: e must stay above avant, which reads the
    // current application through it before SetUp replaces that application.
    EtatApplication& e = G_frmMain();
    std::shared_ptr<ClassApplication> avant = e.G_Application;
    std::shared_ptr<ClassApplication> appli = std::make_shared<ClassApplication>();
    std::shared_ptr<ClassTable> table;
    QTemporaryDir dossier{QDir::tempPath() + "/site-XXXXXX"};
    QString ecrit;
};

TEST_F(ScriptsSite, HostileValuesComeBackUnchangedFromTheData) {
    QStringList rangs;
    for (const QString& h : Hostiles) rangs << "R\t" + h + "\t1\t01/01/2004";
    Genere(rangs);
    const QJsonArray r = Execute("var a=[];for (var i=1;i<=nb_Produits;i++) a.push(p_GetAttr('Produits','Designation',i));a")
                             .toArray();
    // The size is asserted before the loop, which reads Hostiles with the same index; r[0] holds
    // record 1.
    ASSERT_EQ(r.size(), qsizetype(std::size(Hostiles)));
    for (qsizetype i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].toString(), Hostiles[i]);
    // Shown in a list, each value is page text: no markup of its own, TEXTE lines kept.
    Execute("p_PrintListeDB('Produits',p_SelectAllBD('Produits'))");
    EXPECT_FALSE(ecrit.contains("<b>x</b>")) << ecrit.toStdString();
    EXPECT_TRUE(ecrit.contains("&lt;/script&gt;&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_TRUE(ecrit.contains("</table></form>"));
}

// Covers what reading back may change: "un;deux" becomes two lines joined by <br>, "12,5" keeps
// its comma, "abc" in a numeric column reads as "0", and an unknown column gives undefined.
TEST_F(ScriptsSite, TexteLinesAndNumbersAsWritten) {
    Genere({"A\tun;deux\t12,5\t01/01/2004", "B\tx\tabc\t02/01/2004"});
    EXPECT_EQ(Execute("[p_GetAttr('Produits','Designation',1),p_GetAttr('Produits','Prix',1),"
                      "p_GetAttr('Produits','Prix',2),p_GetAttr('Produits','Inconnu',1)===undefined]")
                  .toArray(),
              (QJsonArray{"un<br>deux", "12,5", "0", true}));
}

// Checks that a selection returns record numbers joined by tabs, and an empty text when nothing
// matches or the table is unknown. "C" looks for a part of the value and minds case: "amp" finds
// Lampe, "lam" does not. Prix compares as a number: below 12,6 come 12,5 and 3, where a text
// comparison would leave out 3. With several values, OU accepts a record equal to one of them; ET
// finds none, as a reference cannot equal both Lampe and Table.
TEST_F(ScriptsSite, SelectBDCases) {
    Genere({"Lampe\td\t12,5\t01/03/2004", "Table\td\t3\t15/06/2004", "Chaise\td\t40\t01/01/2005"});
    struct Cas {
        const char* appel;
        const char* attendu;
    };
    const Cas cas[] = {
        {"p_SelectBD('Produits','Reference','C','amp','OU')", "1"},
        {"p_SelectBD('Produits','Reference','C','lam','OU')", ""},
        {"p_SelectBD('Produits','Prix','<','12,6','OU')", "1\t2"},
        {"p_SelectBD('Produits','Prix','>','12,4','OU')", "1\t3"},
        {"p_SelectBD('Produits','Reference','=','Lampe\\tTable','OU')", "1\t2"},
        {"p_SelectBD('Produits','Reference','=','Lampe\\tTable','ET')", ""},
        {"p_SelectBD('Produits','Reference','=','','OU')", ""},
        {"p_SelectBD('Inconnue','Reference','=','Lampe','OU')", ""},
        {"p_SelectAllBD('Produits')", "1\t2\t3"},
        {"String(p_IsUneTableScript('Produits'))+p_IsUneTableScript('X')", "10"},
    };
    // String() is needed because QJsonValue::toString gives an empty text for a number. It also
    // makes undefined read as "undefined", distinct from an empty selection. In the last case the
    // inner String makes "1" and 0 join into "10" instead of adding up to 1.
    for (const Cas& c : cas) EXPECT_EQ(Execute(QString("String(") + c.appel + ")").toString(), c.attendu) << c.appel;
    // More values than the old fixed flags: each keeps its own.
    QStringList beaucoup;
    // Forty values match no row and Chaise comes forty-first, so the expected "3" proves that the
    // end of a long list is still looked at.
    for (int i = 0; i < 40; ++i) beaucoup << "v" + QString::number(i);
    beaucoup << "Chaise";
    EXPECT_EQ(Execute("String(p_SelectBD('Produits','Reference','=','" + beaucoup.join("\\t") + "','OU'))").toString(), "3");
}

TEST_F(ScriptsSite, CommonFunctionCases) {
    // Even without rows the data file has to load and define nb_Produits, which one of the cases
    // reads as 0.
    Genere({});
    struct Cas {
        const char* appel;
        const char* attendu;
    };
    // Dates are read day first. From 01/01/2004 to 01/03/2004 there are 31 + 29 = 60 days, 2004
    // being a leap year, and going back over that whole year gives -366. From 09/08 to 08/09 there
    // are 22 + 8 = 30 days; read month first, the result would be negative. A union gives the
    // second list, then what only the first one holds. List functions also accept a bare number,
    // as CardListeDB(7) does, which counts 1.
    const Cas cas[] = {
        {"DiffDate('01/01/2004','01/03/2004')", "60"},
        {"DiffDate('31/12/2003','01/01/2004')", "1"},
        {"DiffDate('05/05/2005','05/05/2005')", "0"},
        {"DiffDate('01/01/2005','01/01/2004')", "-366"},
        {"DiffDate('09/08/2008','08/09/2008')", "30"},
        {"[bissextile(1900),bissextile(2000),bissextile(2004)]", "false,true,true"},
        {"UnionListeDB('1\\t2','2\\t3')", "2\t3\t1"},
        {"InterListeDB(5,'3\\t5')+'|'+InterListeDB(4,'3\\t5')", "5|"},
        {"[CardListeDB(''),CardListeDB(7),CardListeDB('3\\t7')]", "0,1,2"},
        {"VireLesCotes('\"a\"b\\'c')", "a b c"},
        {"[verif_date('01/02/2003'),verif_date('1/2')]", "0,"},
        {"[new MakeArray(3)[3],new MakeArray(3)[0],new MakeArray(0).length].join('|')", "||0"},
        {"nb_Produits", "0"},
        // A link's value: nothing a "javascript:" address would decode into a quote.
        {"AttrBD('a%27\\'<\\\\')", "a%2527&#39;&lt;"},
        // Inside a "javascript:" address: letters and script escapes, percent-encoded.
        {"AttrScriptBD('a%27\\'\"<\\\\`é')", "a%5Cu002527%5Cu0027%5Cu0022%5Cu003c%5Cu005c%5Cu0060%5Cu00e9"},
        {"AttrScriptBD('Lampe 2,5 m_x.y-z')", "Lampe%202%2C5%20m_x.y-z"},
        {"[AttrScriptBD(''),AttrScriptBD(null)].join('|')", "|"},
        // Decoded as the browser does, then read as the script's string: the value, unchanged.
        {"(function(v){return Function(\"return '\"+decodeURIComponent(AttrScriptBD(v))+\"'\")()===v})"
         "('x\\');y//%27\\u2028\\ud83d\\ude00é\\n</script>')",
         "true"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Execute(QString("String(") + c.appel + ")").toString(), c.attendu) << c.appel;
    // A plain text search: the word followed by a parenthesis fails here even inside a comment of
    // common.js.
    EXPECT_FALSE(OutilsSCRIPT::FichierCommun().contains("eval("));
}

TEST_F(ScriptsSite, ConditionsAndRowsPastTenThousand) {
    QStringList rangs;
    // Prix is i % 2, so the odd rows hold 1. From 1 to 10003 there are 5002 of them, the last
    // being R10003.
    for (int i = 1; i <= 10003; ++i) rangs << QString("R%1\td\t%2\t01/01/2004").arg(i).arg(i % 2);
    ClassUneGeneInternet ordre;
    ordre.Initialisation("Produits", "BD", "", "p.js");
    Genere(rangs);
    EXPECT_EQ(Execute("[nb_Produits,p_GetAttr('Produits','Reference',10003)].join('|')").toString(), "10003|R10003");
    // The second generation overwrites p.js with the rows that meet the condition. They are
    // numbered afresh without gaps, so R10003 moves from record 10003 to record 5002.
    ordre.InitCondition("Prix=1");
    Genere(rangs, &ordre);
    EXPECT_EQ(Execute("[nb_Produits,p_GetAttr('Produits','Reference',5002)].join('|')").toString(), "5002|R10003");
}

// panier.js and the inline block in one page whose cookies node keeps.
TEST_F(ScriptsSite, BasketAddPrintDeleteAndHandOver) {
    // The apostrophe in the name has to survive both the quoting in the scripts and the cookie's
    // name.
    Panier("Mon'Panier");
    Ecrit(dossier.path() + "/panier.js", OutilsSCRIPT::FichierPanier());
    QString bloc = OutilsHTML::ScriptPanier(true);
    // Keeps what follows the first script tag and stops before the first print_panier() call. Left
    // in, that call would print as the block loads, before the test has put anything in the
    // basket.
    bloc = bloc.section("<script language=javascript>", 1).section("print_panier();", 0, 0);
    Ecrit(dossier.path() + "/bloc.js", bloc);
    Verifie(dossier.path(), "panier.js");
    Verifie(dossier.path(), "bloc.js");
    // The script stands in for a browser. Its cookie setter splits at the first "=", keeps the
    // pair in jar and deletes it when the expiry date is past, so deletion works as on a page.
    // Writes to defaultStatus are recorded in order and calls to history.go are counted. Articles
    // are numbered from 0: del_article_panier(2) removes Lampe, the third. The page text is copied
    // into avant before integre_panier runs, so that later output cannot mix with it.
    const QString script = R"JS(
const fs=require('fs'),vm=require('vm');
const jar={};const statuts=[];let ecrit='';let recharges=0;
const document={write(s){ecrit+=s;},get cookie(){return Object.entries(jar).map(([k,v])=>k+'='+v).join('; ');},
 set cookie(c){const [nv,...attrs]=c.split(';');const i=nv.indexOf('=');const n=nv.slice(0,i),v=nv.slice(i+1);
  const exp=attrs.find(a=>a.trim().startsWith('expires='));
  if (exp&&new Date(exp.trim().slice(8))<new Date()) delete jar[n]; else jar[n]=v;}};
const window={set defaultStatus(s){statuts.push(s);}};
const ctx={document,window,location:{pathname:'/boutique/pages/panier.htm'},history:{go(){recharges++;}},alert(){},escape,unescape};
vm.createContext(ctx);
const lit=f=>Array.from(fs.readFileSync(f),o=>String.fromCharCode(o>=128&&o<160?[8364,129,8218,402,8222,8230,8224,8225,710,8240,352,8249,338,141,381,143,144,8216,8217,8220,8221,8226,8211,8212,732,8482,353,8250,339,157,382,376][o-128]:o)).join('');
vm.runInContext(lit('panier.js'),ctx);
vm.runInContext(lit('bloc.js'),ctx);
vm.runInContext("put_panier('A1','Chaise <b>\"x\"</b>','10,00','8,36','65,60','2');put_panier('B2','Table','-12,50','1','1','1');put_panier('C3','Lampe','3','1','1','1');",ctx);
vm.runInContext("del_article_panier(2);print_panier();",ctx);
const avant=ecrit;
vm.runInContext("integre_panier();",ctx);
process.stdout.write(JSON.stringify({page:avant,statuts,reste:vm.runInContext("GetCookie('Mon\\'Panier')",ctx),recharges}));
)JS";
    const QJsonObject o = QJsonDocument::fromJson(Node(dossier.path(), script).toUtf8()).object();
    const QString page = o.value("page").toString();
    EXPECT_TRUE(page.contains("Chaise &lt;b&gt;&quot;x&quot;&lt;/b&gt;")) << page.toStdString();
    EXPECT_FALSE(page.contains("Lampe"));
    // The total is 10,00 × 2 - 12,50 × 1 = 7.5. It proves that commas are read as decimals, that a
    // negative price counts, and that Lampe's 3 is gone.
    EXPECT_TRUE(page.contains(">7.5 €<")) << page.toStdString();
    EXPECT_TRUE(page.contains("Total €"));
    EXPECT_EQ(o.value("recharges").toInt(), 1);
    // The cookie must be gone once the basket is handed over. GetCookie has to answer null itself:
    // undefined would be dropped from the JSON, and isNull is false for a missing key.
    EXPECT_TRUE(o.value("reste").isNull());
    const QJsonArray statuts = o.value("statuts").toArray();
    // The hand-over writes the status twice, the basket first and then a single blank. The size is
    // asserted since both entries are read below.
    ASSERT_EQ(statuts.size(), 2);
    EXPECT_EQ(statuts[1].toString(), " ");
    // The viewer's decoder is run on the text the page really produced, so the two sides cannot
    // drift apart. The order differs from put_panier's arguments: the quantity, given last, comes
    // fourth here.
    EXPECT_EQ(frmCDROM::DecodePanier(statuts[0].toString()),
              "A1\tChaise <b>\"x\"</b>\t10,00\t2\t8,36\t65,60\nB2\tTable\t-12,50\t1\t1\t1");
}

TEST_F(ScriptsSite, HostileValuesReachChromiumAsText) {
    QStringList rangs;
    for (const QString& h : Hostiles) rangs << "R\t" + h + "\t1\t01/01/2004";
    Genere(rangs);
    Ecrit(dossier.path() + "/page.htm",
          "<html><head><script src=\"common.js\"></script><script src=\"p.js\"></script></head><body>"
          "<script>p_PrintListeDB('Produits',p_SelectAllBD('Produits'));</script>"
          "<pre id=\"brut\"></pre><script>var t='';for (var i=1;i<=nb_Produits;i++) t+=p_GetAttr('Produits','Designation',i)+'|';"
          "document.getElementById('brut').textContent=t;</script></body></html>");
    const QString dom = DomChromiumSite(dossier.path(), "page.htm");
    QStringList attendus;
    // Chromium writes the page out again with "<" and ">" of a text node escaped but its double
    // quotes plain, hence the &quot; turned back.
    for (const QString& h : Hostiles) attendus << h.toHtmlEscaped().replace("&quot;", "\"");
    EXPECT_TRUE(dom.contains("<pre id=\"brut\">" + attendus.join('|') + "|</pre>")) << dom.toStdString();
    EXPECT_FALSE(dom.contains("<b>x</b>"));
    EXPECT_TRUE(dom.contains("&lt;/script&gt;&lt;b&gt;x&lt;/b&gt;"));
}

// A listing's "javascript:" link as a visitor clicks it in a browser window: the page's own
// script receives each row's value unchanged, and no value's code runs.
TEST_F(ScriptsSite, AScriptLinkOfTheListingHandsItsValueAndRunsNothing) {
    // The values try different ways out of the link's string: a quote written plainly,
    // percent-encoded or after a backslash, a double quote, a backtick, and markup that would end
    // the link. The last is ordinary text whose accents and "&" must arrive intact.
    const QStringList valeurs = {"X%27);document.title=%27PWNED%27;//",
                                 "Y');document.title='PWNED';//",
                                 "Z\\');document.title='PWNED';//",
                                 "W\");document.title=\"PWNED\";//",
                                 "V`+(document.title='PWNED')+`",
                                 "U</a><img src=x onerror=document.title='PWNED'>",
                                 "T%5C%27);document.title=%27PWNED%27;//",
                                 QString::fromUtf8("l'été & co")};
    // The address takes the row's Reference in place of _Reference, while the link sits in the
    // Designation column. The value under test is thus in the address, and the visible text is a
    // plain D1, D2 and so on.
    for (const auto& a : table->ListeAttribut)
        if (a->Nom == "Designation") a->DescInternet->Callback = "javascript:voir('_Reference')";
    QStringList rangs;
    for (qsizetype i = 0; i < valeurs.size(); ++i) rangs << valeurs[i] + "\tD" + QString::number(i + 1) + "\t1\t01/01/2004";
    Genere(rangs);
    Ecrit(dossier.path() + "/liste.htm",
          "<html><head><meta charset=\"windows-1252\"><title>liste</title>"
          "<script src=\"common.js\"></script><script src=\"p.js\"></script>"
          "<script>var vus=[];function voir(v){vus.push(v);document.getElementById('vu').textContent=JSON.stringify(vus);}"
          "</script></head><body><pre id=\"vu\"></pre>"
          "<script>p_PrintListeDB('Produits',p_SelectAllBD('Produits'));</script></body></html>");
    Navigateur::PrepareMoteur();
    ServeurSiteLocal serveur(dossier.path());
    ASSERT_TRUE(serveur.Ecoute());
    QWidget fenetre;
    fenetre.setWindowTitle("Liste");
    fenetre.resize(1000, 700);
    auto* vue = new QWebEngineView(&fenetre);
    vue->setGeometry(0, 0, 1000, 700);
    QStringList titres;
    // Connected before the load so that a title set and then put back is still noticed; reading
    // the title at the end would miss it.
    QObject::connect(vue->page(), &QWebEnginePage::titleChanged, [&titres](const QString& t) { titres << t; });
    // The spy exists before load is called, so the end of loading cannot slip by unseen.
    QSignalSpy charge(vue->page(), &QWebEnginePage::loadFinished);
    vue->load(QUrl(QString("http://127.0.0.1:%1/liste.htm").arg(serveur.Port())));
    fenetre.show();
    ASSERT_TRUE(charge.wait(20000));
    ASSERT_TRUE(charge.first().first().toBool());
    // The view's focus proxy is the inner widget that receives mouse input, and it can appear
    // later than loadFinished. A click sent earlier would have nothing to land on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vue->focusProxy() && vue->focusProxy()->isVisible(); }, DelaiAttente));
    // What the page's script received, as the page shows it.
    const auto vus = [&] {
        // Before the first click the element is empty, which is not valid JSON and so gives an
        // empty array, of size 0.
        const QString texte = Ecran::EvaluePage(*vue, "document.getElementById('vu').textContent").value_or(QString()).toString();
        return QJsonDocument::fromJson(texte.toUtf8()).array();
    };
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        // The selector takes the link that lies inside the table row numbered i + 1, rows counting
        // from 1 and i from 0.
        ASSERT_TRUE(Ecran::CliquePage(*vue, QString("a[href^='javascript:voir']:is(tr:nth-of-type(%1) *)").arg(i + 1)))
            << i;
        // Waiting for the list to reach i + 1 entries before the next click keeps the values in
        // row order, as the comparison by index below needs.
        EXPECT_TRUE(QTest::qWaitFor([&] { return vus().size() == i + 1; }, DelaiAttente)) << i;
    }
    const QJsonArray recus = vus();
    ASSERT_EQ(recus.size(), valeurs.size());
    for (qsizetype i = 0; i < valeurs.size(); ++i) EXPECT_EQ(recus[i].toString().toStdString(), valeurs[i].toStdString()) << i;
    // What a value's code would have done shows in the page itself: its title, an element
    // with a handler of its own.
    EXPECT_EQ(Ecran::EvaluePage(*vue, "document.title+'|'+document.querySelectorAll('[onerror],img').length")
                  .value_or(QString())
                  .toString()
                  .toStdString(),
              "liste|0");
    EXPECT_EQ(vue->title(), "liste");
    EXPECT_FALSE(titres.contains("PWNED")) << titres.join('|').toStdString();
}

// The listing functions show a row's picture thumbnail, as the static list page does.
TEST_F(ScriptsSite, TheListingsShowTheProductPicture) {
    auto photo = std::make_shared<ClassAttribut>();
    photo->Nom = photo->Libelle = "Photo";
    photo->TypeAttr = "PHOTO";
    photo->Longueur = 10;
    // Counted before the column is added, so the number is the next free place. The PHP listing
    // reads the column under this number, as Attr followed by indice.
    photo->indice = short(table->ListeAttribut.Count() + 1);
    photo->DescInternet->DansBDscript = photo->DescInternet->SurInternet = true;
    table->ListeAttribut.Add(photo, photo->Nom);
    // The data keep the number of a record whose thumbnail is there.
    QTemporaryDir app;
    QDir(app.path()).mkpath("Donnees/Photos");
    // The name is "P", the number held in the row, then "T.jpg": 0000012 gives P0000012T.jpg. The
    // content is no real picture, as the test looks at names alone.
    Ecrit(app.path() + "/Donnees/Photos/P0000012T.jpg", "jpg");
    const QString app_avant = e.G_AppPath;
    // toNativeSeparators leaves "/" as it is on Linux, so the replacement is what gives
    // backslashes there too.
    e.G_AppPath = QDir::toNativeSeparators(app.path()).replace('/', '\\');
    table->dossier = "Donnees";
    Genere({"A\tun\t12,5\t01/01/2004\t0000012"});
    // The program's folder is put back as soon as the script data are written; running them in
    // node does not need it.
    e.G_AppPath = app_avant;
    Execute("p_PrintListeDB('Produits',p_SelectAllBD('Produits'))");
    EXPECT_TRUE(ecrit.contains("<img src='P0000012T.jpg'>")) << ecrit.toStdString();

    QStringList php;
    Collection<QString> tables;
    OutilsPHP::GeneDonneesTablePhp("Produits", "0000001\tA\tun\t12,5\t01/01/2004\t0000012", php, tables, nullptr);
    const QString listes = OutilsPHP::FichierListes(tables);
    // In PHP the picture's name is put together for each row at run time, so the test looks for
    // the expression, not for a finished name.
    const QString img = "<img src='\".$PATH_BD.\"P\".HtmlBD($data['Attr" + QString::number(photo->indice) + "']).\"T.jpg'>";
    EXPECT_TRUE(listes.contains(img)) << listes.toStdString();
    const QString php_cli = QStandardPaths::findExecutable("php");
    ASSERT_FALSE(php_cli.isEmpty()) << "php is missing (scripts/setup.sh installs php-cli)";
    Ecrit(dossier.path() + "/listes.php", listes);
    QProcess lint;
    // The option -l checks the syntax and does not run the page, so the functions and data it
    // relies on need not exist.
    lint.start(php_cli, {"-l", dossier.path() + "/listes.php"});
    ASSERT_TRUE(lint.waitForFinished(60000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardOutput().toStdString();
}

// Every writer's text for a small fixture, byte for byte (Windows-1252, CR LF) against the
// files of tests/fixtures/site; QV_GOLDEN_REECRIT=1 writes them again after a wanted change.
TEST_F(ScriptsSite, WritersMatchTheirGoldenFiles) {
    Panier("Panier");
    appli->panier.PoliceTitre = "Arial";
    appli->panier.GrasTitre = true;
    appli->panier.PathAccesImageDelPanier = "suppr.gif";
    // One small text gathers the awkward cases: a ";" in a TEXTE value, a double quote, a closing
    // script tag, a "$" name, a number that is none, and a backslash at the very end of a value,
    // where it could swallow the closing quote.
    const QString lignes = "0000001\tA1\tun;deux\t12,5\t01/01/2004\r\n0000002\tB\"2\t</script>$x\\\tabc\t02/02/2004";
    QStringList js, php;
    Collection<QString> tables, tables_php;
    // Both data writers run before the list below is built, as they fill the collections that the
    // other writers take.
    OutilsSCRIPT::GeneDonneesTableScript("Produits", lignes, js, tables, nullptr);
    OutilsPHP::GeneDonneesTablePhp("Produits", lignes, php, tables_php, nullptr);
    using namespace OutilsSCRIPT;
    const std::pair<const char*, QString> cas[] = {
        {"donnees.js", js.join("\r\n") + "\r\n"},
        {"requetes.js", EcritIsUneTableScript("p_", tables) + EcritGetAttr("p_", tables) +
                            EcritInitComboWithBD("p_", tables) + EcritSelectBD("p_", tables) +
                            EcritSelectAllBD("p_", tables) + EcritPrintTitreListeClasse("p_", tables) +
                            EcritPrintLigneListeClasse("p_", tables) + EcritPrintFinListe("p_") + EcritPrintListeDB("p_")},
        {"common.js", FichierCommun()},
        {"panier.js", FichierPanier()},
        {"bloc_panier.htm", OutilsHTML::ScriptPanier(true) + OutilsHTML::ScriptMontantFranc()},
        {"INIT_produits.php", php.join("\r\n") + "\r\n"},
        {"produits.php", OutilsPHP::FichierListes(tables_php)},
    };
    const QString dossier_golden = QStringLiteral(QV_FIXTURES "/site/");
    const bool reecrit = qgetenv("QV_GOLDEN_REECRIT") == "1";
    for (const auto& [nom, texte] : cas) {
        QFile f(dossier_golden + nom);
        // In this mode nothing is compared and the test passes whatever was written, so the new
        // files have to be read through before they are kept.
        if (reecrit) {
            QDir().mkpath(dossier_golden);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(Codec::VersAnsi(texte));
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
        // The file is opened without text mode, so no line end is converted and a lost CR shows.
        // EXPECT lets the loop go on, which reports the other differing files in the same run.
        EXPECT_EQ(f.readAll(), Codec::VersAnsi(texte)) << nom;
    }
}

// Every character beyond ASCII in the form its place reads: a reference in the page, the
// script's own escape in a script element, CSS's in a style element.
TEST(PagesSite, CharactersBeyondAsciiAsTheirPlaceReadsThem) {
    // In a script a lone backslash before é is absorbed into the escape, while an escaped pair
    // stays and the escape follows it. The tag name is matched whole and without regard to case:
    // SCRIPT counts, scriptx does not. An unclosed script runs to the end of the text. CSS gets
    // six digits, the most an escape may have, so a following letter or digit cannot be read as
    // part of it.
    const struct {
        const char* page;
        const char* attendu;
    } cas[] = {
        {"<p title='été'>€ 😀</p>", "<p title='&#233;t&#233;'>&#8364; &#128512;</p>"},
        {"<SCRIPT type=x>var a='é\\é\\\\é';</SCRIPT>é", "<SCRIPT type=x>var a='\\u00E9\\u00E9\\\\\\u00E9';</SCRIPT>&#233;"},
        {"<style>p:before{content:'€'}</style>", "<style>p:before{content:'\\0020AC'}</style>"},
        {"<script>var b='é'", "<script>var b='\\u00E9'"},
        {"a < b é <scriptx>é", "a < b &#233; <scriptx>&#233;"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Codec::Transpose(QString::fromUtf8(c.page), Codec::Forme::Page, Codec::Jeu::Ascii).toStdString(),
                  std::string(c.attendu))
            << c.page;
    // Here the whole text is script, comments included. A character beyond 16 bits becomes two
    // escapes, its surrogate pair, where the page form uses one reference.
    EXPECT_EQ(Codec::Transpose(QString::fromUtf8("var x='œ';// é 😀"), Codec::Forme::Script, Codec::Jeu::Ascii).toStdString(),
              "var x='\\u0153';// \\u00E9 \\uD83D\\uDE00");
}

// The text after "PANIER=" is decoded from both %XX and %uXXXX, in either letter case. An
// incomplete or malformed sequence stays as written: "%4" at the end, "%zz", "%u12G4". A message
// holding just 12 gives an empty basket.
TEST(frmCDROM, DecodePanierCases) {
    struct Cas {
        const char* message;
        QString attendu;
    };
    const Cas cas[] = {
        {"PANIER=A1%09Chaise%0910%2C00%092%098%2C36%0965%2C60", "A1\tChaise\t10,00\t2\t8,36\t65,60"},
        {"PANIER=ab%0acd%0Aef", "ab\ncd\nef"},
        {"PANIER=%u20AC et %u0153uvre %E9t%E9", QString::fromUtf8("€ et œuvre été")},
        {"PANIER=fin%4", "fin%4"},
        {"PANIER=%zz%u12G4ok", "%zz%u12G4ok"},
        {"PANIER=12", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(frmCDROM::DecodePanier(c.message), c.attendu) << c.message;
}

// A name is made of the table, the key and the file, joined by "_". The number serves when the key
// is empty, padded to three digits: 7 gives 007, and 1234 stays whole. A character that file names
// cannot hold becomes one "_", so the ten in the last case give ten.
TEST(GenerationInternet, PageNamesKeepToFileNames) {
    EXPECT_EQ(GenerationInternet::NomPage("Produits", "A12", 4, "fiche.htm"), "Produits_A12_fiche.htm");
    EXPECT_EQ(GenerationInternet::NomPage("Produits", "", 7, "fiche.htm"), "Produits_007_fiche.htm");
    EXPECT_EQ(GenerationInternet::NomPage("Produits", "", 1234, "f.htm"), "Produits_1234_f.htm");
    EXPECT_EQ(GenerationInternet::NomPage("P", "a/b\\c:d*e?f\"g<h>i|j\tk", 1, "f.htm"), "P_a_b_c_d_e_f_g_h_i_j_k_f.htm");
}

TEST(GenerationInternet, FoldersThatHoldWhatMustStayAreRefused) {
    QTemporaryDir racine{QDir::tempPath() + "/appli-XXXXXX"};
    EtatApplication& e = G_frmMain();
    const QString app_avant = e.G_AppPath;
    e.G_AppPath = racine.path();
    QDir(racine.path()).mkpath("Site/Gene");
    QDir(racine.path()).mkpath("Modeles");
    ClassApplication appli;
    auto ordre = std::make_shared<ClassUneGeneInternet>();
    // This order places its models in Site\Modeles, which makes that folder, what lies under it
    // and its parent Site unfit as a destination.
    ordre->Initialisation("", "LISTE", "Site\\Modeles", "liste.htm");
    appli.ListGenerationInternet.Add(ordre);
    QDir(racine.path()).mkpath("Site/Modeles");
    QDir(racine.path()).mkpath("Params");
    QDir(racine.path()).mkpath("Site/Etranger");
    // The unnamed QFile creates an empty page and closes it at the end of the statement. With no
    // note about it, the page counts as someone else's and the folder is refused.
    QFile(racine.path() + "/Site/Etranger/page.htm").open(QIODevice::WriteOnly);
    QDir(racine.path()).mkpath("Site/Genere");
    QFile(racine.path() + "/Site/Genere/page.htm").open(QIODevice::WriteOnly);
    // Genere is noted after its page exists, with false; EnCours is noted while empty, with true,
    // and receives its page later. Both must be accepted, so the order of these lines matters.
    ASSERT_TRUE(GenerationInternet::NoteFichiersDuSite(racine.path() + "/Site/Genere", false));
    QDir(racine.path()).mkpath("Site/EnCours");
    ASSERT_TRUE(GenerationInternet::NoteFichiersDuSite(racine.path() + "/Site/EnCours", true));
    QFile(racine.path() + "/Site/EnCours/page.htm").open(QIODevice::WriteOnly);
    struct Cas {
        QString dossier;
        bool refuse;
    };
    const Cas cas[] = {
        {racine.path() + "/Site/Gene", false},   {racine.path(), true},
        {QDir::homePath(), true},                {racine.path() + "/Site", true},
        {"/", true},                             {racine.path() + "/Params", true},
        {racine.path() + "/Site/Modeles/x", true}, {racine.path() + "/Site/Etranger", true},
        {racine.path() + "/Site/Genere", false}, {racine.path() + "/Site/EnCours", false},
    };
    // RefusDossier answers with a text when it refuses and with an empty one when it accepts,
    // hence the negation.
    for (const Cas& c : cas)
        EXPECT_EQ(!GenerationInternet::RefusDossier(appli, c.dossier).isEmpty(), c.refuse) << c.dossier.toStdString();
    e.G_AppPath = app_avant;
}

} // namespace
