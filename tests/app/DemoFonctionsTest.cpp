// The demo's table functions run in the main window: a price rise and a VAT rate on the
// products, the next invoice number from the tools menu, a help page, the guide and the folder of a new
// client; each change is still there once the program saved and ran again.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/ControlHTML.h"
#include "documents/frmHTML.h"
#include "platform/navigateur/Navigateur.h"
#include "engine/dialogues/frmProchaineCle.h"
#include "grid/ControlTableur.h"
#include "grid/frmAugmentation.h"
#include "grid/frmTVA.h"
#include "grid/liaison/frmEditTableFils.h"
#include "controls/ChampSaisie.h"
#include "platform/grille/GrilleFlex.h"
#include "controls/ControlOnglet.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecoute.h"

#include <QAction>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// Clicks a box and types over its text, as a user does.
void Retape(QWidget* zone, const QString& texte) {
    Ecran::Clique(zone);
    // Selecting the old text first makes the typed text replace it. Without this, typing "42" in a
    // box that shows "1" would leave both numbers in it.
    QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
    Ecran::Tape(zone, texte);
}

// The tests share one pattern: arm a handler for the dialog, click the command that opens it, then
// read the grid or the files. Those that check a save start the program a second time on the same
// folder copy.
class DemoFonctions : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // Clicks the grid's tool-bar button of that descriptor.
    static bool Fonction(ControlTableur& t, const QString& desc) { return EssaiAppli::ClicFonction(t, desc); }
    // The texts as the grid displays them, so a price reads "749,00". Row 0 holds the titles and
    // is skipped: the first item of the list is grid row 1.
    static QStringList Colonne(ControlTableur& t, const QString& champ) {
        const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
        QStringList l;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r) l << t.FlexGrid->TextMatrix(r, c);
        return l;
    }
    // Three readings of one column in the same row order, so they can be compared as whole lists.
    struct Colonnes {
        QStringList avant, apres, relu;
    };
    // A products' column command from its tool-bar button, its dialog answered by
    // `dialogue`; the column before, after, and as the next run of the program reads it.
    Colonnes CommandeProduits(const QString& desc, const QString& champ,
                              const std::function<void(ControlTableur&)>& dialogue) {
        // `dialogue` only arms the answer; it must run before `Fonction`, whose click opens the
        // dialog and returns once it is closed. The new column can therefore be read on the next
        // line.
        Colonnes c;
        // EXPECT is used here and not ASSERT, because a fatal assertion can only stand in a
        // function that returns void. If the run fails the lists stay empty, which the callers
        // catch by checking `avant`.
        EXPECT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                      ControlTableur& t = *f.ControlTableur1;
                      c.avant = Colonne(t, champ);
                      dialogue(t);
                      ASSERT_TRUE(Fonction(t, desc));
                      c.apres = Colonne(t, champ);
                      // No save command is given: this mark is what makes the program write the
                      // table when it closes, and the second run depends on it.
                      EXPECT_TRUE(t.G_DonneesModifies);
                  }),
                  0);
        NouveauProgramme();
        EXPECT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                      c.relu = Colonne(*f.ControlTableur1, champ);
                  }),
                  0);
        return c;
    }
};

// A rise of 10 percent: 749,00 x 1,10 = 823,90. Only the first product's amount is worked out
// here; the whole column is compared between the two runs.
TEST_F(DemoFonctions, PriceRiseShowsAndSurvivesTheSave) {
    const Colonnes c = CommandeProduits("AUGMENTATION:PrixHT", "PrixHT", [](ControlTableur& t) {
        QuandModale<frmAugmentation>(&t, [](frmAugmentation& d) {
            Retape(d.Augmentation, "10");
            Ecran::Clique(d.Valider);
        });
    });
    ASSERT_FALSE(c.avant.isEmpty());
    EXPECT_EQ(c.avant.first(), "749,00");
    EXPECT_EQ(c.apres.first(), "823,90");
    EXPECT_EQ(c.relu, c.apres);
}

TEST_F(DemoFonctions, VatRateOnEveryProductShowsAndSurvivesTheSave) {
    const Colonnes c = CommandeProduits("TVA:TauxTVA", "TauxTVA", [](ControlTableur& t) {
        QuandModale<frmTVA>(&t, [](frmTVA& d) {
            d.TxTVA->setCurrentText("5,5");
            Ecran::Clique(d.Valider);
        });
    });
    ASSERT_FALSE(c.avant.isEmpty());
    // No product may have this rate beforehand, otherwise an untouched row could pass for a
    // changed one.
    EXPECT_FALSE(c.avant.contains("5,5"));
    // Builds a list as long as the column with "5,5" in each place, so one row left out is enough
    // to fail.
    EXPECT_EQ(c.apres, QStringList(c.avant.size(), "5,5"));
    EXPECT_EQ(c.relu, c.apres);
}

TEST_F(DemoFonctions, NextInvoiceNumberFromTheToolsMenu) {
    QString montre, relu;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // The menu entry is looked up by its object name, and its visible text is
                  // checked apart from that.
                  QAction* entree = f.findChild<QAction*>("TABLE_PROCHAIN_NO1");
                  ASSERT_NE(entree, nullptr);
                  EXPECT_TRUE(entree->isVisible());
                  EXPECT_EQ(entree->text(), "Factures");
                  QuandModale<frmProchaineCle>(&f, [&](frmProchaineCle& d) {
                      montre = d.NoProchaineCle->text();
                      Retape(d.NoProchaineCle, "42");
                      // The second numbering type is chosen by its position; the check after the
                      // next run shows that its text is "Année+Numéro".
                      Ecran::ChoisitDansListe(*d.TypeNumerotation, d.TypeNumerotation->itemText(1));
                      Ecran::Clique(d.Valider);
                  });
                  Ecran::CliqueMenuBarre(*f.menuBar(), entree);
              }),
              0);
    EXPECT_EQ(montre, "1");
    // The dialog shows the next number, but the file keeps the one before it: 42 typed gives 41
    // stored. Only the first line of the file is compared.
    EXPECT_EQ(Lit("nofilecle_Factures").section("\r\n", 0, 0), "NO_CLE\t41");
    NouveauProgramme();
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmProchaineCle>(&f, [&](frmProchaineCle& d) {
                      // The second run only reads: number and type are joined in one string, then
                      // the dialog is cancelled so that it confirms nothing.
                      relu = d.NoProchaineCle->text() + " " + d.TypeNumerotation->currentText();
                      Ecran::Clique(d.Annuler);
                  });
                  Ecran::CliqueMenuBarre(*f.menuBar(), f.findChild<QAction*>("TABLE_PROCHAIN_NO1"));
              }),
              0);
    EXPECT_EQ(relu, QString::fromUtf8("42 Année+Numéro"));
}

using EssaiAppli::QuandFenetre;

TEST_F(DemoFonctions, ProductsPickedIntoAQuote) {
    QString cellule, pendant;
    QStringList references;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  // Read before the record window opens, since its last part, after the final "|",
                  // completes the name of the quote's lines file further down.
                  cellule = devis.FlexGrid->TextMatrix(1, devis.G_Table->ListeAttribut.Item("Lignes")->indice);
                  // A quote's lines are its record window's second tab.
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& fenetre) {
                      Ecran::Clique(fenetre.Onglets, Qt::LeftButton, fenetre.Onglets->lblTitre(2).Pixels().center());
                      ControlTableur& lignes = *fenetre.ControlTableur;
                      // Three windows are nested here, so the handlers are armed from the outside
                      // in: the quote's window first, then, from within it and before the button
                      // is clicked, the product list that opens over it.
                      QuandFenetre("Produits", [](frmEditTableFils& produits) {
                          // Two products ticked, as a user ticks them.
                          GrilleFlex& g = *produits.Tableur->FlexGrid;
                          // The ticks go in the grid's own tick column, on rows 1 and 2, which are
                          // the products P001 and P002 expected below.
                          Ecran::CliqueCellule(g, 1, produits.Tableur->ColCadi());
                          Ecran::CliqueCellule(g, 2, produits.Tableur->ColCadi());
                          Ecran::Clique(produits.Valider);
                      });
                      // After the source table come pairs of fields, source>destination, separated
                      // by semicolons: a product's `PrixHT` fills the line's `PrixUnitaire`. The
                      // text must be the button's descriptor exactly, since it is used to find the
                      // button.
                      ASSERT_TRUE(Fonction(lignes, "CADI:Produits:Reference>Reference;Designation>Designation;"
                                                   "PrixHT>PrixUnitaire;TauxTVA>TauxTVA"));
                      references = Colonne(lignes, "Reference");
                      Ecran::Clique(fenetre.Valider);
                  });
                  EssaiAppli::DoubleClicLigne(devis, 1);
                  // Read while the main window is still open, so the lines must have been written
                  // when the quote's window was validated and not by the save on closing.
                  pendant = Lit("Donnees\\LignesDevis" + cellule.section('|', -1));
              }),
              0);
    EXPECT_TRUE(references.contains("P001")) << references.join(',').toStdString();
    EXPECT_TRUE(references.contains("P002"));
    // The picked lines are in the quote's lines file, their amounts computed.
    EXPECT_TRUE(pendant.contains(QString::fromUtf8("\tP001\tOrdinateur portable 15 pouces\t")))
        << pendant.toStdString();
}

TEST_F(DemoFonctions, NewClientGetsItsFolder) {
    QString cle;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  // The row count is taken before the click, so the check that follows proves that
                  // exactly one row was added before the current row is taken for the new client.
                  const int lignes = t.FlexGrid->Rows();
                  Ecran::CliqueBarre(*t.MenuXP, "NewArticle");
                  ASSERT_EQ(t.FlexGrid->Rows(), lignes + 1);
                  // A new client is numbered at once; its folder is named after the number.
                  cle = t.FlexGrid->TextMatrix(t.FlexGrid->Row(), t.G_Table->ListeAttribut.Item("Code")->indice);
              }),
              0);
    EXPECT_EQ(cle, "0000005");
    // Looks for a file inside the client's folder, so an empty folder would not be enough.
    EXPECT_TRUE(QFile::exists(appli.Local() + "/Dossiers/Client_" + cle + "/lisez-moi.txt")) << cle.toStdString();
}

// "Aide" shows its page in the address window; here the page comes from a web server of
// this machine.
TEST_F(DemoFonctions, HelpPageFromALocalWebServer) {
    // Listening without a port number lets the system pick a free one. The number is noted and the
    // socket closed, because Python's server has to bind that same port.
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const quint16 port = libre.serverPort();
    libre.close();
    const QString python = QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty()) << "python3 absent";
    QProcess serveur;
    // Python's http.server logs its requests on the error channel. Merging the channels lets the
    // final `readAll` find the GET line there.
    serveur.setProcessChannelMode(QProcess::MergedChannels);
    serveur.start(python, {"-m", "http.server", QString::number(port), "--bind", "127.0.0.1", "--directory",
                           appli.Local() + "/Aide"});
    ASSERT_TRUE(serveur.waitForStarted());
    // Stops the server on whichever way the test ends, including an ASSERT that returns early. It
    // is declared after `serveur`, so it is destroyed first and the process object is still valid
    // in its destructor.
    struct Arret {
        QProcess& p;
        ~Arret() {
            p.terminate();
            p.waitForFinished(5000);
        }
    } arret{serveur};
    // `waitForStarted` only says that the process exists; Python still needs time before it
    // listens, and a page asked for too early would fail.
    ASSERT_TRUE(AttendEcoute(port)) << "le serveur web ne répond pas";
    const QString adresse = QStringLiteral("URL|http://127.0.0.1:%1/clients.htm").arg(port);
    QString parametres = Lit("BD2.bd2");
    // The button's descriptor is replaced in the settings before the program reads them. The same
    // string is then passed to `Fonction`, which finds the button by it, so both must stay
    // identical.
    parametres.replace("URL|Aide\\clients.htm", adresse);
    appli.Ecrit("BD2.bd2", Codec::VersAnsi(parametres));
    QString titre;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmHTML>(&f, [&](frmHTML& w) {
                      (void)QTest::qWaitFor([&] { return w.Page->WebBrowser->Titre() == "Aide - Clients"; }, DelaiAttente);
                      // Read whether or not the wait succeeded, so that a failure shows the title
                      // that was actually there.
                      titre = w.Page->WebBrowser->Titre();
                      EssaiAppli::Ferme(w, w.Quitter);
                  });
                  ASSERT_TRUE(Fonction(*f.ControlTableur1, adresse));
              }),
              0);
    EXPECT_EQ(titre, "Aide - Clients");
    // The title alone could come from a local file; the server's log proves that the page was
    // asked for over HTTP.
    EXPECT_TRUE(serveur.readAll().contains("GET /clients.htm"));
}

// "Guide" opens the guide with the program the desktop associates with its type: here a
// program of the test, named by a private desktop configuration, that records its argument.
TEST_F(DemoFonctions, GuideOpensWithTheDesktopsProgram) {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdg-mime").isEmpty()) << "xdg-mime absent";
    // The script writes its arguments, one per line, to a temporary file and then renames it. The
    // .args file thus appears complete, and waiting for it to exist is enough.
    const QString enreg = appli.Ecrit("outils/enreg.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && "
                                                        "mv \"$0.tmp\" \"$0.args\"\n");
    QFile::setPermissions(enreg, QFile::permissions(enreg) | QFileDevice::ExeOwner);
    appli.Ecrit("xdg/config/mimeapps.list", "[Default Applications]\ntext/plain=enreg.desktop\n");
    // The desktop entry that mimeapps.list names for text/plain; `%f` is replaced by the path of
    // the file to open.
    appli.Ecrit("xdg/donnees/applications/enreg.desktop",
                "[Desktop Entry]\nType=Application\nName=Enreg\nExec=" + QFile::encodeName(enreg) + " %f\n");
    QDir().mkpath(appli.Local() + "/xdg/vide");
    Variable config("XDG_CONFIG_HOME", QFile::encodeName(appli.Local() + "/xdg/config"));
    // Points the system-wide configuration at an empty folder, so the machine's own associations
    // cannot win over the test's.
    Variable configs("XDG_CONFIG_DIRS", QFile::encodeName(appli.Local() + "/xdg/vide"));
    Variable donnees("XDG_DATA_HOME", QFile::encodeName(appli.Local() + "/xdg/donnees"));
    // /usr/share stays in the list for the shared MIME database, which is needed to recognise a
    // .txt file as text/plain.
    Variable dossiers("XDG_DATA_DIRS", QFile::encodeName(appli.Local() + "/xdg/vide") + ":/usr/share");
    QByteArray recu;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ASSERT_TRUE(Fonction(*f.ControlTableur1, "DOCUMENTATION:Aide\\guide.txt"));
                  QFile args(enreg + ".args");
                  (void)QTest::qWaitFor([&] { return args.exists(); }, DelaiAttente);
                  if (args.open(QIODevice::ReadOnly)) recu = args.readAll();
              }),
              0);
    // The backslash of the descriptor has become a slash, and the path is still relative to the
    // application folder. The final line break comes from the script's printf.
    EXPECT_EQ(recu, "Aide/guide.txt\n");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('/').toStdString();
}

} // namespace
