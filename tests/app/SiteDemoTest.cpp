// The demo's web site as a new user reaches it from the main window: "GenerationInternet"
// on the tool bar fills the generation folder and shows the index page, the generated
// scripts pass node's check, and "Visu.Site" hands the site's address to the browser.
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "core/Codec.h"
#include "core/Dates.h"
#include "core/ControlFichier.h"
#include "core/cryptageV2.h"
#include "documents/frmHTML.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/MasqueFichiers.h"
#include "tests/web/PairFTP.h"
#include "tests/web/mysql/PairMySql.h"
#include "tests/support/EcranPage.h"
#include "tests/support/Ecoute.h"
#include "tests/web/site/Chromium.h"
#include "web/ListeMiroir.h"
#include "web/ServeurSiteLocal.h"
#include "web/OutilsPHP.h"
#include "web/transfert/frmTransfertInternet.h"
#include "web/frmCDROM.h"
#include "web/frmParamIntAvance.h"
#include "web/frmParamInternet.h"
#include "grid/ControlTableur.h"
#include "controls/ControlMenuXP.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/Xvfb.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <QAction>
#include <QCryptographicHash>
#include <QDate>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QDir>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QUrl>
#include <QTcpSocket>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// What one "Transf.Site" run ended with: its last message and its file log, oldest first.
struct FinTransfert {
    QString message;
    // The line that ends the message when the login went in plain text.
    QString avis;
    QStringList fichiers;
    // The log's lines about the connection itself (a login in plain text).
    QStringList connexion;
};

// PHP's built-in server on a folder, on a free port: it labels ".htm" pages as UTF-8
// whatever their <meta> says, as many servers do.
class ServeurPhp {
public:
    explicit ServeurPhp(const QString& dossier) {
        QTcpServer libre;
        libre.listen(QHostAddress::LocalHost);
        m_port = libre.serverPort();
        libre.close();
        m_php.setWorkingDirectory(dossier);
        m_php.start("php", {"-S", QString("127.0.0.1:%1").arg(m_port), "-t", dossier});
        if (!m_php.waitForStarted(10000)) {
            m_erreur = "php is missing: install the Debian package php8.2-cli";
            return;
        }
        if (AttendEcoute(m_port)) return;
        m_erreur = "php -S did not listen";
    }
    ~ServeurPhp() {
        m_php.terminate();
        if (!m_php.waitForFinished(5000)) m_php.kill();
        m_php.waitForFinished(5000);
    }
    QString Erreur() const { return m_erreur; }
    QString Adresse(const QString& page) const { return QString("http://127.0.0.1:%1/%2").arg(m_port).arg(page); }

private:
    QProcess m_php;
    quint16 m_port = 0;
    QString m_erreur;
};

// Clicks the element of the page shown in `vue` as a user does, then waits until the page it
// leads to, `page` (a file name), has loaded; false when the click or the page failed.
bool CliqueVers(QWebEngineView& vue, const QString& selecteur, const QString& page) {
    QSignalSpy fin(vue.page(), &QWebEnginePage::loadFinished);
    // A click made while the page still settles can go nowhere: the user clicks again.
    bool arrive = false;
    for (int essai = 0; essai < 2 && !arrive; ++essai) {
        if ((essai == 0 || fin.isEmpty()) && !Ecran::CliquePage(vue, selecteur)) return false;
        arrive = QTest::qWaitFor(
            [&] { return !fin.isEmpty() && fin.last().first().toBool() && vue.url().fileName() == page; }, DelaiAttente);
    }
    EXPECT_TRUE(arrive) << selecteur.toStdString() << " -> " << vue.url().toString().toStdString() << ", attendu " << page.toStdString();
    return arrive;
}

// The text of the page shown in `vue`, as the user reads it.
QString TexteDe(QWebEngineView& vue) {
    auto texte = std::make_shared<std::optional<QString>>();
    vue.page()->runJavaScript("document.body.innerText", QWebEngineScript::ApplicationWorld,
                              [texte](const QVariant& v) { *texte = v.toString(); });
    return QTest::qWaitFor([&] { return texte->has_value(); }, DelaiAttente) ? **texte : QString();
}

// The generated site served from its folder and shown in a browser window a user clicks in;
// a profile of its own keeps the basket's cookie to this window. The browser engine lives as
// long as the application's event loop: a test uses this window while the main window runs.
class SiteAffiche {
public:
    explicit SiteAffiche(const QString& dossier) : m_serveur(dossier) {
        Navigateur::PrepareMoteur();
        EXPECT_TRUE(m_serveur.Ecoute());
        m_fenetre.setWindowTitle(QStringLiteral("Site"));
        m_fenetre.resize(1000, 800);
        // The view (with its page) goes before the profile.
        m_vue = new QWebEngineView(&m_fenetre);
        auto* profil = new QWebEngineProfile(&m_fenetre);
        m_vue->setPage(new QWebEnginePage(profil, m_vue));
        m_vue->setGeometry(0, 0, 1000, 800);
        QObject::connect(m_vue->page(), &QWebEnginePage::titleChanged, [this](const QString& t) { m_titres << t; });
        m_fenetre.show();
    }
    QWebEngineView& Vue() { return *m_vue; }
    // Every title the pages took.
    QStringList Titres() const { return m_titres; }
    // The page's address typed in: true once it has loaded.
    bool Ouvre(const QString& page) {
        QSignalSpy fin(m_vue->page(), &QWebEnginePage::loadFinished);
        m_vue->load(QUrl(QString("http://127.0.0.1:%1/%2").arg(m_serveur.Port()).arg(page)));
        return fin.wait(20000) && fin.last().first().toBool();
    }
    bool Clique(const QString& selecteur, const QString& page) { return CliqueVers(*m_vue, selecteur, page); }
    // A product page's "Ajouter au panier" clicked; true once the basket shows.
    bool AjouteAuPanier() { return Clique("a[href^='javascript:put_panier']", "panier.htm"); }
    QString Texte() { return TexteDe(*m_vue); }

private:
    ServeurSiteLocal m_serveur;
    QWidget m_fenetre;
    QWebEngineView* m_vue;
    QStringList m_titres;
};

class SiteDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // Clicks the main window's tool-bar button of that key or caption.
    static void Bouton(frmMain& f, const QString& nom) { Ecran::CliqueBarre(*f.MenuBarXP, nom); }
    // A product whose name is markup and quotes: the pages show it as text.
    void AjouteProduitHostile() {
        QFile produits(appli.Local() + "/Donnees/Produits.txt");
        ASSERT_TRUE(produits.open(QIODevice::Append));
        produits.write(
            Codec::VersAnsi("\r\n0000700\tP<9>\tLampe \"</script>\" l'été\t10,00\t20\t\t\t5,00\t12,00\t01/01/26\tDEFAUT\t\t1\t"));
    }
    // Products whose names would end a script string, whatever the context they land in
    // (a "javascript:" address is percent-decoded before it runs): each tries to set the
    // visiting page's title. Their references are Q1, Q2...
    static QStringList Hostiles() {
        return {"X%27);top.document.title=%27PWNED%27;//", "Y%22);top.document.title=%22PWNED%22;//",
                "Z\\');top.document.title='PWNED';//", "W`+(top.document.title='PWNED')+`",
                "V</script><script>top.document.title='PWNED'</script>", "U'+(top.document.title='PWNED')+'"};
    }
    void AjouteProduitsHostiles() {
        QFile produits(appli.Local() + "/Donnees/Produits.txt");
        ASSERT_TRUE(produits.open(QIODevice::Append));
        for (qsizetype i = 0; i < Hostiles().size(); ++i)
            produits.write(Codec::VersAnsi(QString("\r\n%1\tQ%2\t%3\t10,00\t20\t\t\t5,00\t12,00\t01/01/26\tDEFAUT\t\t1\t")
                                               .arg(710 + i, 7, 10, QChar('0'))
                                               .arg(i + 1)
                                               .arg(Hostiles().at(i))));
    }
    // The product template given a picture of its own, named with accents (a copy of that
    // product photo), and the markup put at the end of its body.
    void BandeauDansLaFiche(const QString& photo, const QString& ajout) {
        ASSERT_TRUE(QFile::copy(appli.Local() + "/Donnees/Photos/" + photo,
                                appli.Local() + QString::fromUtf8("/SiteInternet/Modeles/Bandeau été.jpg")));
        QFile modele(appli.Local() + "/SiteInternet/Modeles/fiche.htm");
        ASSERT_TRUE(modele.open(QIODevice::ReadOnly));
        QString texte = Codec::DepuisAnsi(modele.readAll());
        modele.close();
        texte.replace("</body>", ajout + "</body>");
        ASSERT_TRUE(modele.open(QIODevice::WriteOnly | QIODevice::Truncate));
        modele.write(Codec::VersAnsi(texte));
    }
    // Yes to the question, "GenerationInternet" clicked; true when the index page was shown
    // (and closed). `ensuite` runs after, while the main window still runs.
    bool Genere(const std::function<void(frmMain&)>& ensuite = {}) {
        bool page_montree = false;
        EXPECT_EQ(LanceSansConnexion([&](frmMain& f) {
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                          page_montree = true;
                          Ecran::Clique(h.Quitter);
                      });
                      EXPECT_TRUE(Ecran::CliqueBarre(*f.MenuBarXP, "GenerationInternet"));
                      if (ensuite) ensuite(f);
                  }),
                  0);
        return page_montree;
    }
    // The generated page of the product whose reference is shown so.
    QString PageProduit(const QString& reference) const {
        const QDir site(appli.Local() + "/SiteInternet/Dynamique");
        for (const QString& nom : site.entryList({"Produits_*_fiche.htm"}))
            if (Lit("SiteInternet\\Dynamique\\" + nom).contains(": " + reference + "</p>")) return nom;
        return QString();
    }
    void AjouteParamInt(const QString& lignes) {
        QFile f(appli.Local() + "/ParamInt.dat");
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(Codec::VersAnsi(lignes));
    }
    // The demo's FTP settings pointed at the test's server.
    void VersPair(const PairFTP& pair) {
        QFile param(appli.Local() + "/ParamInt.dat");
        ASSERT_TRUE(param.open(QIODevice::ReadOnly));
        QString texte = Codec::DepuisAnsi(param.readAll());
        param.close();
        texte.replace("PORT_FTP\t2121", "PORT_FTP\t" + pair.Port());
        texte.replace("USERID_FTP\tdemo", "USERID_FTP\tessai");
        texte.replace("PASSWORD_FTP\t\r\n", "PASSWORD_FTP\tsecret123\r\n");
        ASSERT_TRUE(param.open(QIODevice::WriteOnly | QIODevice::Truncate));
        param.write(Codec::VersAnsi(texte));
    }
    // Yes to the question, "GenerationInternet" clicked, its index page closed.
    static void GenereSite(frmMain& f) {
        Repondeur().Repondra(Plateforme::Reponse::Oui);
        QuandModale<frmHTML>(&f, [](frmHTML& h) { Ecran::Clique(h.Quitter); });
        Bouton(f, "GenerationInternet");
    }
    // "Transf.Site" clicked, then the window's own button; its end awaited and the window closed.
    static void TransfSite(frmMain& f, QList<FinTransfert>& fins, const std::function<void(frmTransfertInternet&)>& avant = {}) {
        QuandModale<frmTransfertInternet>(&f, [&fins, avant](frmTransfertInternet& t) {
            if (avant) avant(t);
            const qsizetype messages = Repondeur().appels.size();
            Ecran::Clique(t.Transferer);
            QElapsedTimer chrono;
            chrono.start();
            while ((!t.Quitter->isEnabled() || t.Session.Internet.StillExecuting()) && chrono.elapsed() < 60000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            FinTransfert fin;
            if (Repondeur().appels.size() > messages) fin.message = Repondeur().appels.last().demande.texte;
            if (const qsizetype n = fin.message.indexOf("\r\n\r\nLe serveur FTP "); n >= 0) {
                fin.avis = fin.message.mid(n + 4);
                fin.message.truncate(n);
            }
            for (int i = t.ListCmdesExecute->count() - 1; i >= 0; --i) {
                const QString ligne = t.ListCmdesExecute->item(i)->text();
                (ligne.startsWith("Le serveur FTP ") ? fin.connexion : fin.fichiers) << ligne;
            }
            fins << fin;
            Ecran::Clique(t.Quitter);
        });
        Bouton(f, "Transf.Site");
    }
};

TEST_F(SiteDemo, GenerationFillsTheFolderAndShowsTheIndexPage) {
    AjouteProduitHostile();
    const bool page_montree = Genere();
    const QString question = Repondeur().appels.isEmpty() ? QString() : Repondeur().appels.first().demande.texte;
    EXPECT_EQ(question, QString::fromUtf8("Lancer la génération Internet ?")) << Repondeur().Textes().join("|").toStdString();
    EXPECT_EQ(Repondeur().appels.size(), 1) << Repondeur().Textes().join("|").toStdString();
    EXPECT_TRUE(page_montree);
    const QString site = "SiteInternet\\Dynamique\\";
    for (const char* f : {"produits.htm", "panier.htm", "catalogue.js", "common.js", "panier.js", "style.css",
                          "Produits_001_fiche.htm", "catalogue.php", "INIT_catalogue.php"})
        EXPECT_TRUE(Existe(site + f)) << f;
    // The folder's record names every file of the run, so that the next run may empty it.
    const QStringList notes = Lit(site + ".fichiers_du_site").split("\r\n");
    EXPECT_EQ(notes.mid(0, 2), (QStringList{"SITE_GENERE", "FICHIERS"}));
    EXPECT_TRUE(notes.contains("produits.htm") && notes.contains("Logo1.jpg")) << notes.join(" ").toStdString();
    const QString liste = Lit(site + "produits.htm");
    EXPECT_TRUE(liste.contains("Ordinateur portable 15 pouces")) << liste.toStdString();
    EXPECT_TRUE(liste.contains("&lt;/script&gt;"));
    EXPECT_FALSE(liste.contains("_TABLE_COURANTE"));
    EXPECT_TRUE(liste.contains("SARL DEMONSTRATION") && liste.contains("<img src='Logo1.jpg'")) << liste.toStdString();
    const QString fiche = Lit(site + "Produits_001_fiche.htm");
    EXPECT_TRUE(fiche.contains("put_panier('P001','Ordinateur portable 15 pouces','749,00'")) << fiche.toStdString();
    // The company's name and logo, the logo copied into the site.
    EXPECT_TRUE(fiche.contains("SARL DEMONSTRATION")) << fiche.toStdString();
    EXPECT_TRUE(fiche.contains("<img src='Logo1.jpg'"));
    EXPECT_TRUE(Existe(site + "Logo1.jpg"));
    const QString panier = Lit(site + "panier.htm");
    EXPECT_TRUE(panier.contains("function print_panier() {") && panier.contains("GetCookie('PanierDemo')"));
    // The hostile product's page: no markup of its own, its script string closed only by the page.
    QString hostile;
    for (int i = 1; i <= 40 && hostile.isEmpty(); ++i) {
        const QString p = Lit(site + QString("Produits_%1_fiche.htm").arg(i, 3, 10, QChar('0')));
        if (p.contains("P&lt;9&gt;")) hostile = p;
    }
    ASSERT_FALSE(hostile.isEmpty());
    EXPECT_FALSE(hostile.contains("</script>\""));
    EXPECT_TRUE(hostile.contains("put_panier('P\\x3C9\\x3E','Lampe \\&quot;\\x3C/script\\x3E\\&quot; l\\'&#233;t&#233;'"))
        << hostile.toStdString();
    const QString node = QStandardPaths::findExecutable("node");
    if (node.isEmpty()) {
        ADD_FAILURE() << "node is missing: install the Debian package nodejs";
        return;
    }
    for (const char* js : {"catalogue.js", "common.js", "panier.js"}) {
        QProcess p;
        p.start(node, {"--check", appli.Local() + "/SiteInternet/Dynamique/" + js});
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << js << p.readAllStandardError().toStdString();
    }
    for (const char* php : {"catalogue.php", "INIT_catalogue.php"}) {
        QProcess p;
        p.start("php", {"-l", appli.Local() + "/SiteInternet/Dynamique/" + php});
        p.waitForFinished(60000);
        EXPECT_EQ(p.exitCode(), 0) << php << p.readAllStandardOutput().toStdString();
    }
    EXPECT_TRUE(Lit(site + "INIT_catalogue.php").contains("'P001','Ordinateur portable 15 pouces','749,00'"));
}

// The generation closes the table shown: the main window then shows no table's state, as
// when its close cross closed it, neither its mark in the side menu, nor its count, nor a
// save to offer.
TEST_F(SiteDemo, AfterTheGenerationTheWindowShowsNoTablesState) {
    struct Etat {
        QString marquee, compte;
        bool enregistrer = false;
    };
    QList<Etat> vus;
    const auto note = [&vus](frmMain& f) {
        const int s = Ecran::SlotBarre(*f.MenuBarXP, "Enregistrer");
        vus.append({f.MenuXP->table_marquee(), f.PanneauMessage->text(), s >= 0 && f.MenuBarXP->ZoneClick(s).Visible});
    };
    EXPECT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  QApplication::processEvents();
                  note(f);
                  Repondeur().Repondra(Plateforme::Reponse::Oui);
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) { Ecran::Clique(h.Quitter); });
                  EXPECT_TRUE(Ecran::CliqueBarre(*f.MenuBarXP, "GenerationInternet"));
                  QApplication::processEvents();
                  note(f);
                  EXPECT_FALSE(f.ControlTableur1->isVisible());
              }),
              0);
    ASSERT_EQ(vus.size(), 2);
    EXPECT_EQ(vus[0].marquee.toStdString(), "Produits");
    EXPECT_TRUE(vus[0].compte.endsWith(QString::fromUtf8(" éléments"))) << vus[0].compte.toStdString();
    EXPECT_TRUE(vus[0].enregistrer);
    EXPECT_EQ(vus[1].marquee.toStdString(), "");
    EXPECT_EQ(vus[1].compte.toStdString(), "");
    EXPECT_FALSE(vus[1].enregistrer);
}

// The public pages and scripts show the products as customers see them: no purchase price,
// supplier reference, stock, update date or user of any product, in the list, the product
// pages or the data script.
TEST_F(SiteDemo, TheGeneratedPagesShowNoInternalField) {
    ASSERT_TRUE(Genere());
    const QStringList lignes = Lit("Donnees\\Produits.txt").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GT(lignes.size(), 2);
    const QStringList entete = lignes.first().split('\t');
    QStringList internes;
    for (const char* champ : {"PA", "RefFourn", "DateMaj", "DateInv"}) {
        const qsizetype c = entete.indexOf(QString::fromLatin1(champ));
        ASSERT_GE(c, 0) << champ;
        for (const QString& l : lignes.mid(1))
            if (const QString v = l.split('\t').value(c); !v.isEmpty() && !internes.contains(v)) internes << v;
    }
    ASSERT_TRUE(internes.contains("560,00") && internes.contains("INF-PC15")) << internes.join(' ').toStdString();
    const QString site = "SiteInternet\\Dynamique\\";
    QStringList pages = {"produits.htm", "catalogue.js", "panier.htm"};
    for (int i = 1; Existe(site + QString("Produits_%1_fiche.htm").arg(i, 3, 10, QChar('0'))); ++i)
        pages << QString("Produits_%1_fiche.htm").arg(i, 3, 10, QChar('0'));
    ASSERT_GT(pages.size(), 3);
    for (const QString& page : pages) {
        const QString texte = Lit(site + page);
        ASSERT_NE(texte, "<absent>") << page.toStdString();
        for (const QString& v : internes)
            EXPECT_FALSE(texte.contains(v)) << page.toStdString() << " montre " << v.toStdString();
    }
    // What the customer is shown stays: the names and the prices.
    EXPECT_TRUE(Lit(site + "produits.htm").contains("749,00"));
}

TEST_F(SiteDemo, NoKeepsTheFolder) {
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  Repondeur().Repondra(Plateforme::Reponse::Non);
                  Bouton(f, "GenerationInternet");
              }),
              0);
    EXPECT_TRUE(Existe("SiteInternet\\Dynamique\\.fichiers_du_site"));
}

TEST_F(SiteDemo, AMissingFolderIsSaid) {
    QDir(appli.Local() + "/SiteInternet/Dynamique").removeRecursively();
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  Repondeur().Repondra(Plateforme::Reponse::Oui);
                  Bouton(f, "GenerationInternet");
              }),
              0);
    EXPECT_EQ(Repondeur().Textes().join("|"),
              QString::fromUtf8("Lancer la génération Internet ?|Erreur: Le dossier de génération n'existe pas !! "
                                "(SiteInternet\\Dynamique)"));
}

// A generation folder that holds a table's data is refused before anything is deleted.
TEST_F(SiteDemo, AFolderHoldingATableIsRefusedAndKept) {
    QFile param(appli.Local() + "/ParamInt.dat");
    ASSERT_TRUE(param.open(QIODevice::ReadOnly));
    QString texte = Codec::DepuisAnsi(param.readAll());
    param.close();
    ASSERT_TRUE(texte.contains("PATH_GENE_INTERNET\tSiteInternet\\Dynamique"));
    texte.replace("PATH_GENE_INTERNET\tSiteInternet\\Dynamique", "PATH_GENE_INTERNET\tDonnees");
    ASSERT_TRUE(param.open(QIODevice::WriteOnly | QIODevice::Truncate));
    param.write(Codec::VersAnsi(texte));
    param.close();
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  Repondeur().Repondra(Plateforme::Reponse::Oui);
                  Bouton(f, "GenerationInternet");
              }),
              0);
    const QStringList textes = Repondeur().Textes();
    ASSERT_EQ(textes.size(), 2) << textes.join("|").toStdString();
    EXPECT_TRUE(textes[1].startsWith(QString::fromUtf8("Erreur: Le dossier de génération ne peut pas être vidé: il contient ")) &&
                textes[1].endsWith(" !! (Donnees)"))
        << textes[1].toStdString();
    EXPECT_TRUE(Existe("Donnees\\Produits.txt"));
    EXPECT_TRUE(Existe("SiteInternet\\Dynamique\\.fichiers_du_site"));
}

// A generation folder set to one of the program's data folders, or to one holding files no
// generation wrote, is refused by name and nothing of it is deleted; a second run empties
// the folder the first one wrote.
TEST_F(SiteDemo, DataFoldersAndForeignFilesAreRefusedAndKept) {
    appli.Ecrit("Settings/Reglage", "valeur");
    appli.Ecrit("Dumps/base.sql", "dump");
    appli.Ecrit("Mon site/mon_fichier.htm", "a moi");
    QDir(appli.Local()).mkpath("Site neuf");
    const QString params = Lit("ParamInt.dat");
    struct Cas {
        const char* dossier;
        QString refus;  // "" when accepted
        const char* garde;
    };
    const QString vidage = QString::fromUtf8("Erreur: Le dossier de génération ne peut pas être vidé: ");
    const Cas cas[] = {
        {"Params", vidage + QString::fromUtf8("il fait partie des données du logiciel (%1/Params) !! (Params)"),
         "Params/LogoPref1.jpg"},
        {"Donnees\\Photos",
         vidage + QString::fromUtf8("il fait partie des données du logiciel (%1/Donnees) !! (Donnees\\Photos)"),
         "Donnees/Photos/P0000039.jpg"},
        {"Settings", vidage + QString::fromUtf8("il fait partie des données du logiciel (%1/Settings) !! (Settings)"),
         "Settings/Reglage"},
        {"Dumps", vidage + QString::fromUtf8("il fait partie des données du logiciel (%1/Dumps) !! (Dumps)"),
         "Dumps/base.sql"},
        {"Mon site", vidage + QString::fromUtf8("il contient des fichiers que la génération n'a pas écrits "
                                                "(mon_fichier.htm) !! (Mon site)"),
         "Mon site/mon_fichier.htm"},
        {"Site neuf", QString(), "Site neuf/produits.htm"},
        {"Site neuf", QString(), "Site neuf/produits.htm"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.dossier);
        Repondeur().Vide();
        appli.Ecrit("ParamInt.dat", Codec::VersAnsi(QString(params).replace(
                                        "PATH_GENE_INTERNET\tSiteInternet\\Dynamique",
                                        QString("PATH_GENE_INTERNET\t") + c.dossier)));
        const QByteArray avant = Disque::LitOctets(appli.Programme() + '\\' + QString(c.garde).replace('/', '\\'))
                                     .value_or("<absent>");
        NouveauProgramme();
        const bool page = Genere();
        const QStringList textes = Repondeur().Textes();
        if (c.refus.isEmpty()) {
            EXPECT_TRUE(page);
            EXPECT_EQ(textes, QStringList{QString::fromUtf8("Lancer la génération Internet ?")});
            EXPECT_TRUE(Existe(QString(c.garde).replace('/', '\\')));
        } else {
            EXPECT_FALSE(page);
            EXPECT_EQ(textes, (QStringList{QString::fromUtf8("Lancer la génération Internet ?"), c.refus.arg(appli.Local())}));
            EXPECT_EQ(Disque::LitOctets(appli.Programme() + '\\' + QString(c.garde).replace('/', '\\')).value_or("<absent>"),
                      avant);
        }
    }
}

// A missing template stops the pages with a message; scripts, copies and the index page follow.
TEST_F(SiteDemo, AMissingTemplateIsSaidAndTheRunGoesOn) {
    ASSERT_TRUE(QFile::remove(appli.Local() + "/SiteInternet/Modeles/produits.htm"));
    const bool page_montree = Genere();
    EXPECT_TRUE(Repondeur().Textes().contains("ERREUR GENERATION: LISTE, SiteInternet\\Modeles, produits.htm"))
        << Repondeur().Textes().join("|").toStdString();
    EXPECT_TRUE(page_montree);
    for (const char* f : {"catalogue.js", "common.js", "catalogue.php", "style.css"})
        EXPECT_TRUE(Existe(QString("SiteInternet\\Dynamique\\") + f)) << f;
    EXPECT_FALSE(Existe("SiteInternet\\Dynamique\\produits.htm"));
}

TEST_F(SiteDemo, VisuSiteOpensTheAddress) {
    const QString sortie = appli.Local() + "/adresse.txt";
    const QString navigateur = appli.Local() + "/navigateur.sh";
    QFile s(navigateur);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + sortie + "'\n").toUtf8());
    s.close();
    s.setPermissions(s.permissions() | QFileDevice::ExeOwner);
    AjouteParamInt("ADRESSE_SITE_INTERNET\thttp://127.0.0.1:8088/site/accueil.htm\r\nPATH_NAVIGATEUR_INTERNET\t" +
                   Disque::Programme(navigateur));
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) { Bouton(f, "Visu.Site"); }), 0);
    (void)QTest::qWaitFor([&] { return QFile::exists(sortie); }, DelaiAttente);
    QFile lu(sortie);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly)) << Repondeur().Textes().join("|").toStdString();
    EXPECT_EQ(lu.readAll(), "http://127.0.0.1:8088/site/accueil.htm");
}

// Every file under a folder: its content and time, by path from the folder.
QMap<QString, QPair<QByteArray, QDateTime>> Arbre(const QString& racine) {
    QMap<QString, QPair<QByteArray, QDateTime>> fichiers;
    for (QDirIterator it(racine, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString chemin = it.next();
        fichiers.insert(QDir(racine).relativeFilePath(chemin),
                        {FichiersFTP::Lit(chemin), it.fileInfo().lastModified()});
    }
    return fichiers;
}

const QString SuccesFTP = QString::fromUtf8("Le transfert s'est terminé avec succès !!");

// The demo's settings sent to a real FTP server: generate, then "Transf.Site" twice.
TEST_F(SiteDemo, TransfSiteSendsTheGeneratedSiteWithoutItsTemplates) {
    PairFTP pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    VersPair(pair);
    QList<FinTransfert> fins;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  GenereSite(f);
                  TransfSite(f, fins);
                  TransfSite(f, fins);
              }),
              0);
    ASSERT_EQ(fins.size(), 2);
    EXPECT_EQ(fins.at(0).message, SuccesFTP) << Repondeur().Textes().join("|").toStdString();
    EXPECT_EQ(fins.at(1).message, QString::fromUtf8("Il n'y a rien à transférer !!"));
    const QString distant = pair.Racine() + "/";
    for (const char* f : {"accueil.htm", "Dynamique/produits.htm", "Dynamique/panier.js", "Dynamique/Produits_001_fiche.htm"})
        EXPECT_TRUE(QFile::exists(distant + f)) << f;
    EXPECT_EQ(FichiersFTP::Lit(distant + "Dynamique/produits.htm"),
              FichiersFTP::Lit(appli.Local() + "/SiteInternet/Dynamique/produits.htm"));
    EXPECT_FALSE(QDir(distant + "Modeles").exists());
}

// "Transf.Site" to a port where no server listens, with nothing to send: the folder list
// empty under "Uniquement liste dossiers", without and with a remote folder. The run never
// ends on the success message: without a remote folder there is nothing to ask the server,
// with one its folder commands fail and the end message names the failed connection.
TEST_F(SiteDemo, TransfSiteToNoServerNamesTheFailedConnection) {
    QV_RELANCE_SOUS_XVFB("SiteDemo.TransfSiteToNoServerNamesTheFailedConnection", "1280x1024x24");
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const QString ferme = QString::number(libre.serverPort());
    libre.close();
    for (const QString& repertoire : {QString(), QStringLiteral("www")}) {
        SCOPED_TRACE(repertoire.toStdString());
        NouveauProgramme();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        QString param = Lit("ParamInt.dat");
        for (const auto& [avant, apres] : {std::pair{QStringLiteral("PORT_FTP\t2121"), "PORT_FTP\t" + ferme},
                                           std::pair{QStringLiteral("PASSWORD_FTP\t\r\n"), QStringLiteral("PASSWORD_FTP\tsecret123\r\n")},
                                           std::pair{QStringLiteral("REPERTOIRE_FTP\t\r\n"), "REPERTOIRE_FTP\t" + repertoire + "\r\n"}}) {
            ASSERT_TRUE(param.contains(avant)) << avant.toStdString();
            param.replace(avant, apres);
        }
        appli.Ecrit("ParamInt.dat", Codec::VersAnsi(param));
        Repondeur().Vide();
        QList<FinTransfert> fins;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      TransfSite(f, fins, [](frmTransfertInternet& t) {
                          EXPECT_TRUE(t.DossiersATransferer->toPlainText().isEmpty());
                          Ecran::Clique(t.QueListeDossiers);
                      });
                  }),
                  0);
        const QStringList messages = Repondeur().Textes();
        ASSERT_EQ(fins.size(), 1);
        EXPECT_EQ(messages.value(0), QString::fromUtf8("Il n'y a aucun dossier à transférer !")) << messages.join("|").toStdString();
        EXPECT_FALSE(messages.contains(SuccesFTP)) << messages.join("|").toStdString();
        if (repertoire.isEmpty()) {
            // No folder to make or enter: nothing is asked of the server.
            EXPECT_EQ(fins.at(0).message, QString::fromUtf8("Il n'y a rien à transférer !!"));
            continue;
        }
        EXPECT_EQ(fins.at(0).message, QString::fromUtf8("Le transfert a échoué : des commandes ont échoué :\r\n"
                                                        "0:Connexion au serveur FTP impossible (code 7)"));
    }
}

// "Transf.Site" to a server that offers TLS: the login goes inside it, the server's certificate
// known to the system's authorities (SSL_CERT_FILE); to one that offers none, in plain text as
// such servers need, and the transfer window's log says so once, as the end message does. The
// site goes up either way.
TEST_F(SiteDemo, TransfSiteSendsTheLoginInPlainTextOnlyToAServerWithoutTls) {
    for (const PairFTP::Tls tls : {PairFTP::Tls::Propose, PairFTP::Tls::Aucun}) {
        const bool propose = tls == PairFTP::Tls::Propose;
        SCOPED_TRACE(propose ? "TLS proposé" : "sans TLS");
        // A fresh demo: no mirror of an earlier run.
        NouveauProgramme();
        QDir(appli.Local() + "/SiteInternet_INTERNET").removeRecursively();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        PairFTP pair(tls);
        ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
        VersPair(pair);
        VariableEnvironnement autorites("SSL_CERT_FILE", QFile::encodeName(pair.Autorites()));
        QList<FinTransfert> fins;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      QuandModale<frmHTML>(&f, [](frmHTML& h) { Ecran::Clique(h.Quitter); });
                      Bouton(f, "GenerationInternet");
                      TransfSite(f, fins);
                  }),
                  0);
        ASSERT_EQ(fins.size(), 1);
        EXPECT_EQ(fins.at(0).message, SuccesFTP) << Repondeur().Textes().join("|").toStdString();
        EXPECT_EQ(FichiersFTP::Lit(pair.Racine() + "/Dynamique/produits.htm"),
                  FichiersFTP::Lit(appli.Local() + "/SiteInternet/Dynamique/produits.htm"));
        const QStringList journal = pair.Journal();
        EXPECT_EQ(journal.filter(" PASS "), QStringList{propose ? "TLS PASS secret123" : "CLAIR PASS secret123"})
            << journal.join('\n').toStdString();
        if (propose) {
            EXPECT_EQ(journal.filter(QRegularExpression("^CLAIR (?!AUTH )")), QStringList()) << journal.join('\n').toStdString();
        }
        const QString clair = "Le serveur FTP 127.0.0.1:" + pair.Port() +
                              QString::fromUtf8(" ne propose pas de connexion chiffrée (TLS) : l'identifiant et le mot "
                                                "de passe ont été envoyés en clair.");
        EXPECT_EQ(fins.at(0).connexion, propose ? QStringList() : QStringList{clair});
        EXPECT_EQ(fins.at(0).avis, propose ? QString() : clair);
    }
}

// After the site went up, one edited page goes alone: the other files on the server keep
// their times, and the mirror's copy of the page is the new one.
TEST_F(SiteDemo, TransfSiteSendsAnEditedFileAlone) {
    PairFTP pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    VersPair(pair);
    QList<FinTransfert> fins;
    QMap<QString, QPair<QByteArray, QDateTime>> avant;
    const QByteArray page = FichiersFTP::Lit(appli.Local() + "/SiteInternet/accueil.htm") + "<p>Nouveaux horaires</p>";
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  GenereSite(f);
                  TransfSite(f, fins);
                  avant = Arbre(pair.Racine());
                  FichiersFTP::Ecrit(appli.Local() + "/SiteInternet/accueil.htm", page);
                  TransfSite(f, fins);
              }),
              0);
    ASSERT_EQ(fins.size(), 2);
    EXPECT_EQ(fins.at(0).message, SuccesFTP) << Repondeur().Textes().join("|").toStdString();
    EXPECT_EQ(fins.at(1).message, SuccesFTP) << Repondeur().Textes().join("|").toStdString();
    ASSERT_EQ(fins.at(1).fichiers.size(), 1) << fins.at(1).fichiers.join("|").toStdString();
    EXPECT_TRUE(fins.at(1).fichiers.at(0).startsWith("\\accueil.htm: ")) << fins.at(1).fichiers.at(0).toStdString();
    const auto apres = Arbre(pair.Racine());
    EXPECT_GT(avant.size(), 10);
    EXPECT_EQ(apres.keys(), avant.keys());
    for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
        if (it.key() == "accueil.htm") continue;
        EXPECT_EQ(apres.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(apres.value("accueil.htm").first, page);
    EXPECT_TRUE(Miroir::MemeCopie(appli.Programme() + "\\SiteInternet\\accueil.htm",
                                  appli.Programme() + "\\SiteInternet_INTERNET\\accueil.htm"));
    EXPECT_EQ(FichiersFTP::Lit(appli.Local() + "/SiteInternet_INTERNET/accueil.htm"), page);
}

// "Annuler" while the second file goes up: that upload completes, nothing after it is sent,
// and the next run sends the rest alone.
TEST_F(SiteDemo, AnnulerStopsTransfSiteAfterTheCurrentUpload) {
    PairFTP pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    VersPair(pair);
    QList<FinTransfert> fins;
    QStringList envois;
    QString statut;
    QMap<QString, QPair<QByteArray, QDateTime>> coupe, miroir;
    const auto annule_au_deuxieme = [&envois, &statut](frmTransfertInternet& t) {
        QObject::connect(&t.Session.Internet, &InternetFTP::StateChanged, &t, [&t, &envois, &statut](short e) {
            if (e != 5 || !t.Session.CommandeEnCours.startsWith("PUT ")) return;
            envois << t.Session.CommandeEnCours.section('"', 3, 3);
            if (envois.size() != 2) return;
            Ecran::Clique(t.Annuler);
            statut = t.mess_op->text();
        });
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  GenereSite(f);
                  TransfSite(f, fins, annule_au_deuxieme);
                  coupe = Arbre(pair.Racine());
                  miroir = Arbre(appli.Local() + "/SiteInternet_INTERNET");
                  TransfSite(f, fins);
              }),
              0);
    ASSERT_EQ(fins.size(), 2);
    EXPECT_EQ(fins.at(0).message, QString::fromUtf8("Le transfert a été annulé !"))
        << Repondeur().Textes().join("|").toStdString();
    ASSERT_EQ(envois.size(), 2) << envois.join("|").toStdString();
    EXPECT_EQ(statut, "ANNULATION en cours: veuillez patienter ...");
    // The two files whole, the one in progress included, and nothing else.
    const QString site = appli.Local() + "/SiteInternet/";
    EXPECT_EQ(coupe.size(), 2) << QStringList(coupe.keys()).join("|").toStdString();
    EXPECT_EQ(miroir.keys(), coupe.keys());
    for (auto it = coupe.cbegin(); it != coupe.cend(); ++it) {
        EXPECT_TRUE(envois.contains(QFileInfo(it.key()).fileName())) << it.key().toStdString();
        EXPECT_EQ(it.value().first, FichiersFTP::Lit(site + it.key())) << it.key().toStdString();
        EXPECT_EQ(FichiersFTP::Lit(appli.Local() + "/SiteInternet_INTERNET/" + it.key()), it.value().first);
    }
    // The rest went next time, the two already there left as they were.
    EXPECT_EQ(fins.at(1).message, SuccesFTP) << Repondeur().Textes().join("|").toStdString();
    const auto apres = Arbre(pair.Racine());
    EXPECT_GT(apres.size(), 10);
    for (auto it = apres.cbegin(); it != apres.cend(); ++it)
        EXPECT_EQ(it.value().first, FichiersFTP::Lit(site + it.key())) << it.key().toStdString();
    for (auto it = coupe.cbegin(); it != coupe.cend(); ++it)
        EXPECT_EQ(apres.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(fins.at(1).fichiers.size(), apres.size() - coupe.size()) << fins.at(1).fichiers.join("|").toStdString();
    EXPECT_FALSE(QDir(pair.Racine() + "/Modeles").exists());
}

// The generated listing and basket as a browser runs them from the site's folder: a
// product page's link puts the hostile product into the basket, another product's page adds
// it, and the basket's delete icon takes the first one out.
TEST_F(SiteDemo, TheGeneratedListingAndBasketRunInChromium) {
    AjouteProduitHostile();
    const QString dossier = appli.Local() + "/SiteInternet/Dynamique";
    QString avant, apres;
    Genere([&](frmMain&) {
        const QString fiche = PageProduit("P&lt;9&gt;");
        ASSERT_FALSE(fiche.isEmpty());
        SiteAffiche site(dossier);
        ASSERT_TRUE(site.Ouvre(fiche));
        ASSERT_TRUE(site.AjouteAuPanier());
        avant = site.Texte();
        ASSERT_TRUE(site.Ouvre(PageProduit("P002")));
        ASSERT_TRUE(site.AjouteAuPanier());
        ASSERT_TRUE(site.Clique("a[href^='javascript:del_article_panier(0)']", "panier.htm"));
        apres = site.Texte();
    });
    const QString liste = DomChromiumSite(dossier, "produits.htm");
    const QString dynamique = liste.section("<h2>", 1);
    EXPECT_TRUE(dynamique.contains("Ordinateur portable 15 pouces")) << dynamique.toStdString();
    EXPECT_FALSE(dynamique.contains("Lampe"));
    EXPECT_TRUE(liste.section("<h2>", 0, 0).contains("Lampe \"&lt;/script&gt;\" l'été")) << liste.toStdString();
    EXPECT_TRUE(avant.contains("Lampe \"</script>\" l'été")) << avant.toStdString();
    EXPECT_FALSE(apres.contains("Lampe")) << apres.toStdString();
    EXPECT_TRUE(apres.contains("Écran 24 pouces")) << apres.toStdString();
}

// The list page links each product to its own page: a visitor who clicks a product there
// reaches its page, and its "Ajouter au panier" fills the basket.
TEST_F(SiteDemo, TheListPageLeadsToEachProductsPageByAClick) {
    const QString dossier = appli.Local() + "/SiteInternet/Dynamique";
    QStringList liens;
    QString fiche, titre, panier, script_fiche, script_titre;
    Genere([&](frmMain&) {
        SiteAffiche site(dossier);
        ASSERT_TRUE(site.Ouvre("produits.htm"));
        auto reponse = std::make_shared<std::optional<QStringList>>();
        site.Vue().page()->runJavaScript("Array.from(document.links,a=>a.getAttribute('href'))",
                                         QWebEngineScript::ApplicationWorld,
                                         [reponse](const QVariant& v) { *reponse = v.toStringList(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return reponse->has_value(); }, DelaiAttente));
        liens = **reponse;
        fiche = PageProduit("P002");
        ASSERT_FALSE(fiche.isEmpty());
        ASSERT_TRUE(site.Clique("a[href='" + fiche + "']", fiche));
        titre = site.Vue().title();
        ASSERT_TRUE(site.AjouteAuPanier());
        panier = site.Texte();
        // The script's listing below the title links its rows the same way (scrolled to, as
        // a visitor would).
        ASSERT_TRUE(site.Ouvre("produits.htm"));
        auto cible = std::make_shared<std::optional<QString>>();
        site.Vue().page()->runJavaScript("var a=document.querySelector(\"h2 ~ * a[href$='_fiche.htm']\");"
                                         "a.scrollIntoView();a.getAttribute('href')",
                                         QWebEngineScript::ApplicationWorld,
                                         [cible](const QVariant& v) { *cible = v.toString(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return cible->has_value(); }, DelaiAttente));
        script_fiche = **cible;
        ASSERT_TRUE(site.Clique("h2 ~ * a[href$='_fiche.htm']", script_fiche));
        script_titre = site.Vue().title();
    });
    EXPECT_TRUE(QDir(dossier).exists(script_fiche)) << script_fiche.toStdString();
    EXPECT_EQ(script_titre, "Ordinateur portable 15 pouces");
    // Every product's page is linked, and every page linked is there.
    const QStringList pages = QDir(dossier).entryList({"Produits_*_fiche.htm"});
    EXPECT_GE(pages.size(), 5);
    for (const QString& p : pages) EXPECT_TRUE(liens.contains(p)) << p.toStdString() << "\n" << liens.join('|').toStdString();
    for (const QString& l : liens) {
        if (l.endsWith("_fiche.htm")) {
            EXPECT_TRUE(pages.contains(l)) << l.toStdString();
        }
    }
    EXPECT_EQ(titre, "Écran 24 pouces");
    EXPECT_TRUE(panier.contains("Écran 24 pouces")) << panier.toStdString();
}

// Products named to end a script string: their pages' "Ajouter au panier" puts each one
// into the basket, which shows each name as text, and no name's code ever runs.
TEST_F(SiteDemo, HostileNamesRunNothingFromTheirPages) {
    AjouteProduitsHostiles();
    const QString dossier = appli.Local() + "/SiteInternet/Dynamique";
    QStringList titres;
    QString panier;
    Genere([&](frmMain&) {
        QStringList pages;
        for (qsizetype i = 1; i <= Hostiles().size(); ++i) {
            pages << PageProduit("Q" + QString::number(i));
            ASSERT_FALSE(pages.last().isEmpty()) << i;
        }
        // Each product's page in turn, its link clicked, the basket it leads to waited for.
        SiteAffiche site(dossier);
        for (const QString& page : pages) {
            ASSERT_TRUE(site.Ouvre(page)) << page.toStdString();
            ASSERT_TRUE(site.AjouteAuPanier()) << page.toStdString();
        }
        titres = site.Titres();
        panier = site.Texte();
    });
    EXPECT_FALSE(titres.isEmpty());
    EXPECT_FALSE(titres.contains("PWNED")) << titres.join('|').toStdString();
    for (const QString& h : Hostiles()) EXPECT_TRUE(panier.contains(h)) << h.toStdString() << "\n" << panier.toStdString();
}

// A server that labels the pages as UTF-8 (PHP's own) shows the site's accents right: the
// pages and scripts carry none of their own bytes beyond ASCII.
TEST_F(SiteDemo, AccentsReadRightFromAServerThatSaysUtf8) {
    AjouteProduitHostile();
    Genere();
    const QString dossier = appli.Local() + "/SiteInternet/Dynamique";
    for (const QString& nom : QDir(dossier).entryList({"*.htm", "*.js"}, QDir::Files)) {
        const QByteArray octets = FichiersFTP::Lit(dossier + '/' + nom);
        EXPECT_FALSE(std::any_of(octets.begin(), octets.end(), [](char c) { return static_cast<unsigned char>(c) >= 128; }))
            << nom.toStdString();
    }
    ServeurPhp php(dossier);
    ASSERT_TRUE(php.Erreur().isEmpty()) << php.Erreur().toStdString();
    const QString liste = DomChromium(php.Adresse("produits.htm"));
    for (const char* texte : {"Les écrans et portables", "Écran 24 pouces", "Lampe \"&lt;/script&gt;\" l'été"})
        EXPECT_TRUE(liste.contains(QString::fromUtf8(texte))) << texte << "\n" << liste.toStdString();
    // The script's listing, from the JavaScript data.
    EXPECT_TRUE(liste.section("<h2>", 1).contains(QString::fromUtf8("Écran 24 pouces"))) << liste.toStdString();
    EXPECT_FALSE(liste.contains(QChar(0xFFFD))) << liste.toStdString();
    const QString fiche = DomChromium(php.Adresse(PageProduit("P002")));
    EXPECT_TRUE(fiche.contains(QString::fromUtf8("<title>Écran 24 pouces</title>"))) << fiche.toStdString();
    EXPECT_TRUE(fiche.contains(QString::fromUtf8("Référence: P002"))) << fiche.toStdString();
    EXPECT_TRUE(fiche.contains(QString::fromUtf8("159,00 €"))) << fiche.toStdString();
}

// A product's picture reaches its page's own folder in the site, and shows there when the
// site is served; pages declare their Windows-1252 text, so that accents read right from disk.
TEST_F(SiteDemo, PicturesAndAccentsShowFromTheGeneratedFolder) {
    // A picture of the template itself, named with accents.
    ASSERT_NO_FATAL_FAILURE(BandeauDansLaFiche("P0000039.jpg", QString::fromUtf8("<p><img src=\"Bandeau été.jpg\"></p>")));
    Genere();
    const QString dossier = appli.Local() + "/SiteInternet/Dynamique";
    const QString fiche = PageProduit("P001");
    ASSERT_FALSE(fiche.isEmpty());
    const QString texte = Lit("SiteInternet\\Dynamique\\" + fiche);
    const QString image = texte.section("<img border=0 src=\"", 1).section('"', 0, 0);
    ASSERT_TRUE(image.startsWith("./" + fiche.section('.', 0, 0) + "_fichiers/")) << texte.toStdString();
    EXPECT_EQ(FichiersFTP::Lit(dossier + '/' + image), FichiersFTP::Lit(appli.Local() + "/Donnees/Photos/P0000039.jpg"));
    // Each page's pictures as the served site shows them: source and width.
    const auto images = [&](const QString& page) {
        QFile essai(dossier + "/essai.htm");
        if (!essai.open(QIODevice::WriteOnly)) return QString();
        essai.write(("<html><body><pre id='r'></pre><iframe id='f' src='" + page +
                     "'></iframe><script>document.getElementById('f').onload=function(){var d=this.contentDocument,t=[];"
                     "for (var i of d.images) t.push(i.getAttribute('src')+'='+i.naturalWidth);"
                     "document.getElementById('r').textContent=t.join(';');};</script></body></html>")
                        .toUtf8());
        essai.close();
        return DomChromiumSite(dossier, "essai.htm").section("<pre id=\"r\">", 1).section("</pre>", 0, 0);
    };
    const QString sur_fiche = images(fiche);
    EXPECT_TRUE(sur_fiche.contains(image + "=")) << sur_fiche.toStdString();
    EXPECT_FALSE(sur_fiche.contains("=0")) << sur_fiche.toStdString();
    // The logo, the product's picture and the template's own.
    EXPECT_EQ(sur_fiche.split(';').size(), 3) << sur_fiche.toStdString();
    // The list's thumbnails, copied beside it.
    const QString sur_liste = images("produits.htm");
    EXPECT_TRUE(sur_liste.contains("P0000039T.jpg=") && sur_liste.contains("Logo1.jpg=")) << sur_liste.toStdString();
    EXPECT_FALSE(sur_liste.contains("=0")) << sur_liste.toStdString();
    for (const char* page : {"produits.htm", "panier.htm"})
        EXPECT_TRUE(Lit(QString("SiteInternet\\Dynamique\\") + page).contains("<meta charset=\"windows-1252\">")) << page;
    const QString disque = DomChromium(QUrl::fromLocalFile(dossier + "/produits.htm").toString());
    EXPECT_TRUE(disque.contains(QString::fromUtf8("Les écrans et portables"))) << disque.toStdString();
}

// Every file of a generated site byte for byte against tests/fixtures/site/genere: the pages
// (today's date masked) as files, the copied pictures and documents by their digest, and the
// template folder's working copy of the last page. The run holds the demo's products, names
// with markup, quotes and accents, and a product template naming a picture of its own (with
// accents), a script and a logo by their file names. QV_GOLDEN_REECRIT=1 writes the
// reference again after a wanted change.
TEST_F(SiteDemo, TheGeneratedSiteMatchesItsGoldenFiles) {
    AjouteProduitHostile();
    AjouteProduitsHostiles();
    ASSERT_NO_FATAL_FAILURE(BandeauDansLaFiche(
        "P0000040.jpg", QString::fromUtf8("<p><img src=\"Bandeau été.jpg\"> <img src=\"LogoPref1.jpg\">"
                                          "<script src=\"outils.js\"></script></p>")));
    ASSERT_TRUE(Genere());
    const QString aujourdhui = Dates::NormaliseDate(QDate::currentDate().toString("dd/MM/yyyy"));
    const QString site = appli.Local() + "/SiteInternet/Dynamique";
    // Path relative to the application folder -> what is compared.
    QMap<QString, QByteArray> obtenus;
    QStringList empreintes;
    const auto garde = [&](const QString& local, const QString& relatif) {
        const QByteArray octets = FichiersFTP::Lit(local);
        if (relatif.endsWith(".jpg") || relatif.endsWith(".gif") || relatif.endsWith(".pdf"))
            empreintes << relatif + '\t' + QString::number(octets.size()) + '\t' +
                              QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
        else
            obtenus[relatif] = QByteArray(octets).replace(aujourdhui.toLatin1(), "JJ/MM/AA");
    };
    QStringList notes;
    QStringList presents;
    for (QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        const QString relatif = f.mid(site.size() + 1);
        if (relatif == ".fichiers_du_site") {
            notes = Lit("SiteInternet\\Dynamique\\.fichiers_du_site").split("\r\n");
            continue;
        }
        presents << relatif;
        garde(f, "Dynamique/" + relatif);
    }
    garde(appli.Local() + "/SiteInternet/Modeles/fichier_tmp.htm", "Modeles/fichier_tmp.htm");
    // The record names every other file of the run, in the order the folder lists them.
    ASSERT_GT(notes.size(), 3);
    EXPECT_EQ(notes.mid(0, 2), (QStringList{"SITE_GENERE", "FICHIERS"}));
    EXPECT_EQ(notes.last(), "");
    QStringList notes_triees = notes.mid(2, notes.size() - 3);
    notes_triees.sort();
    presents.sort();
    EXPECT_EQ(notes_triees, presents);
    empreintes.sort();
    obtenus["empreintes.txt"] = empreintes.join("\n").toUtf8() + '\n';

    const QString golden = QStringLiteral(QV_FIXTURES "/site/genere/");
    if (qgetenv("QV_GOLDEN_REECRIT") == "1") {
        QDir(golden).removeRecursively();
        for (auto it = obtenus.cbegin(); it != obtenus.cend(); ++it) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(golden + it.key()).path()));
            QFile f(golden + it.key());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(it.value());
        }
        return;
    }
    QStringList attendus;
    for (QDirIterator it(golden, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        attendus << it.next().mid(golden.size());
    attendus.sort();
    EXPECT_EQ(attendus, obtenus.keys());
    for (const QString& nom : attendus) {
        QFile f(golden + nom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        EXPECT_EQ(QString::fromLatin1(obtenus.value(nom)).toStdString(), QString::fromLatin1(f.readAll()).toStdString())
            << nom.toStdString();
    }
}

// The generated PHP listing under PHP's own server, its rows from a real MariaDB that ran
// the generated insert script.
TEST_F(SiteDemo, TheGeneratedPhpListingRunsOnMariaDB) {
    AjouteProduitHostile();
    Genere();
    PairMySql pair;
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    const QString dossier = appli.Local() + "/SiteInternet/Dynamique";
    const QString init = Lit("SiteInternet\\Dynamique\\INIT_catalogue.php");
    const QString colonnes = init.section("INSERT INTO `Produits`(", 1).section(')', 0, 0);
    ASSERT_FALSE(colonnes.isEmpty()) << init.toStdString();
    ASSERT_EQ(pair.Sql("CREATE TABLE essai.Produits (" + colonnes.split(',').join(" VARCHAR(255), ") +
                       " VARCHAR(255)) CHARACTER SET latin1"),
              "");
    QFile page(dossier + "/liste.php");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(("<?php\n$connexion_bd = new mysqli('127.0.0.1', '" + PairMySql::Login() + "', '" +
                OutilsPHP::LitteralPhp(PairMySql::MotDePasse()) + "', 'essai', " + pair.Serveur().section(':', 1) +
                ");\n$connexion_bd->set_charset('latin1');\nob_start();\ninclude 'INIT_catalogue.php';\n$init=ob_get_clean();\n"
                "include 'catalogue.php';\necho '<html><body><p id=\"init\">'.$init.'</p>';\n"
                "PrintListeDB('', 'Produits', 'SELECT * FROM Produits ORDER BY Attr2');\necho '</body></html>';\n")
                   .toUtf8());
    page.close();
    QString dom;
    {
        ServeurPhp php(dossier);
        ASSERT_TRUE(php.Erreur().isEmpty()) << php.Erreur().toStdString();
        dom = DomChromium(php.Adresse("liste.php"));
    }
    EXPECT_TRUE(dom.contains("Ordinateur portable 15 pouces")) << dom.toStdString();
    EXPECT_TRUE(dom.contains("Lampe \"&lt;/script&gt;\" l'été")) << dom.toStdString();
    EXPECT_FALSE(dom.contains("<b>x</b>"));
    EXPECT_TRUE(dom.contains("</table>"));
    // PHP's server sends the page as UTF-8, which the page does not override: the accents of
    // the values, of the column titles and of the insert script's own text read right all the same.
    for (const char* texte : {"Écran 24 pouces", "Désignation", "Création de"})
        EXPECT_TRUE(dom.contains(QString::fromUtf8(texte))) << texte << "\n" << dom.toStdString();
    EXPECT_FALSE(dom.contains(QChar(0xFFFD))) << dom.toStdString();
}

// Produits, "Catalogue": the generated site in the viewer; its basket comes back as rows.
TEST_F(SiteDemo, ABasketFromTheGeneratedSiteBecomesRows) {
    QString avant, apres, titre;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  GenereSite(f);
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  avant = t.GetTabValeurs(false);
                  QuandModale<frmCDROM>(&f, [&](frmCDROM& c) {
                      QElapsedTimer chrono;
                      chrono.start();
                      while (c.brwWebBrowser->Titre() != "Catalogue" && chrono.elapsed() < 30000)
                          QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                      titre = c.brwWebBrowser->Titre();
                      // The product's link on the list, its "Ajouter au panier", then the
                      // basket's "Envoyer le panier au logiciel", each clicked.
                      QWebEngineView& vue = *c.brwWebBrowser->Vue();
                      const QString fiche = PageProduit("P001");
                      ASSERT_FALSE(fiche.isEmpty());
                      ASSERT_TRUE(QTest::qWaitFor([&] { return vue.focusProxy() && vue.focusProxy()->isVisible(); }, DelaiAttente));
                      // The list is there once the page has loaded whole: a link clicked while the
                      // page still loads its pictures may lead nowhere.
                      const auto chargee = [&] {
                          auto etat = std::make_shared<QString>();
                          vue.page()->runJavaScript("document.readyState", QWebEngineScript::ApplicationWorld,
                                                    [etat](const QVariant& v) { *etat = v.toString(); });
                          return QTest::qWaitFor([&] { return !etat->isEmpty(); }, DelaiAttente) && *etat == "complete";
                      };
                      EXPECT_TRUE(QTest::qWaitFor(chargee, DelaiAttente)) << vue.url().toString().toStdString();
                      EXPECT_TRUE(QTest::qWaitFor([&] { return Ecran::OuCliquer(vue, "a[href='" + fiche + "']").trouve; }, DelaiAttente))
                          << vue.url().toString().toStdString();
                      ASSERT_TRUE(CliqueVers(vue, "a[href='" + fiche + "']", fiche));
                      ASSERT_TRUE(CliqueVers(vue, "a[href^='javascript:put_panier']", "panier.htm"));
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      ASSERT_TRUE(Ecran::CliquePage(vue, "a[href^='javascript:integre_panier']"));
                      while (G_frmMain().G_Panier.isEmpty() && chrono.elapsed() < 40000)
                          QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                      c.reject();
                  });
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Catalogue"));
                  apres = t.GetTabValeurs(false);
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(titre, "Catalogue");
    EXPECT_EQ(apres.count("\tP001\t"), avant.count("\tP001\t") + 1) << Repondeur().Textes().join("|").toStdString();
}

// "Paramètres Internet": the password typed masked and saved; "Avancé ..." unticks a folder.
TEST_F(SiteDemo, InternetSettingsSaveAndAFolderIsLeftOut) {
    // The file would be group-readable under this mask, were it not written for its owner alone.
    const MasqueFichiers masque_ouvert;
    bool masque = false;
    QStringList dossiers;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmParamInternet>(&f, [&](frmParamInternet& d) {
                      masque = d.PassWordFTP->echoMode() == QLineEdit::Password;
                      // The password typed over the one shown, as the user clicks the box and retypes it.
                      Ecran::Clique(d.PassWordFTP);
                      QTest::keyClick(d.PassWordFTP, Qt::Key_A, Qt::ControlModifier);
                      Ecran::Tape(d.PassWordFTP, "mot2passe");
                      QuandModale<frmParamIntAvance>(&d, [&](frmParamIntAvance& a) {
                          for (QTreeWidgetItem* n : a.ListeDossiers->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
                              dossiers << n->text(0);
                          for (QTreeWidgetItem* n : a.ListeDossiers->findItems("Dynamique", Qt::MatchExactly | Qt::MatchRecursive))
                              Ecran::CliqueCoche(*a.ListeDossiers, n);
                          Ecran::Clique(a.Valider);
                      });
                      Ecran::Clique(d.Avance);
                      Ecran::Clique(d.Valider);
                  });
                  EssaiAppli::CliqueMenu(f, "mnuInternet");
              }),
              0);
    EXPECT_TRUE(masque);
    EXPECT_TRUE(dossiers.contains("Dynamique") && dossiers.contains("Modeles")) << dossiers.join(",").toStdString();
    ControlFichier lecteur;
    const QString param = cryptageV2::ChargeFichierBD2(appli.Programme() + "\\ParamInt.dat", lecteur);
    EXPECT_TRUE(param.contains("PATH_SS_DOSSIER_PAS_TRANSFERER\tDynamique")) << param.toStdString();
    EXPECT_TRUE(param.contains("PATH_SS_DOSSIER_PAS_TRANSFERER\tModeles"));
    // Saved, not in clear on the disk, in a file its owner alone may read.
    EXPECT_TRUE(param.contains("PASSWORD_FTP\tmot2passe"));
    EXPECT_FALSE(FichiersFTP::Lit(appli.Local() + "/ParamInt.dat").contains("mot2passe"));
    EXPECT_EQ(QFile(appli.Local() + "/ParamInt.dat").permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

} // namespace
