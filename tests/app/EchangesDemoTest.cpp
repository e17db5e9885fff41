// The demo's product exchanges reached from the Produits tool bar: import, merge, supplier
// prices, basket paste, text export read back, bar-code labels read by a bar-code reader
// and the products' PDF sheets sent to a private print server.
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/frmHTML.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/LectureExterne.h"

#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Drives the main window from inside the running program on a copy of the demo folder, then checks
// grid cells, message texts and files on disk. Each test hands LanceSansConnexion a lambda that
// works on the open window, and expects 0 back once the program has ended. A handler for a modal
// window must be registered before the click that opens it, and the recorded messages are emptied
// between steps so that each check reads its own. The label and print tests go on to outside
// programs, and the print one runs a private server whose printer is a socket of the test.
class EchangesDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    // Clicks the Produits tool-bar button of that caption.
    static bool Clique(ControlTableur& t, const QString& libelle) {
        // The first button with the caption wins, and its signal is emitted directly with its key
        // and tag. No mouse event is involved, so neither the button's place on the bar nor its
        // enabled state is tested here.
        for (int i = 0; i < t.MenuXP->nb_boutons(); ++i) {
            const UnBouton b = t.MenuXP->Bouton(i);
            if (b.Libelle != libelle) continue;
            emit t.MenuXP->BoutonClick(b.Cle, b.tag_bouton);
            return true;
        }
        // Non-fatal, so a caller that ignores the result still fails the test but runs on to its
        // next step.
        ADD_FAILURE() << "no button " << libelle.toStdString();
        return false;
    }
    // Row 0 holds the headings and is skipped, so entry i of the list is grid row i + 1.
    static QStringList Colonne(ControlTableur& t, const QString& champ) {
        const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
        QStringList l;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r) l << t.FlexGrid->TextMatrix(r, c);
        return l;
    }
    // Gives the grid row of the first match. P101 at list index 6 is row 7; an absent reference
    // gives -1 + 1 = 0, the heading row, so Cellule then returns a column title rather than
    // failing by itself.
    static int Ligne(ControlTableur& t, const QString& reference) {
        return int(Colonne(t, "Reference").indexOf(reference)) + 1;
    }
    static QString Cellule(ControlTableur& t, const QString& reference, const QString& champ) {
        return t.FlexGrid->TextMatrix(Ligne(t, reference), t.G_Table->ListeAttribut.Item(champ)->indice);
    }
    void Choisira(const QString& relatif) {
        // Everything before the last slash is the folder: "Echanges/tarifs_fournisseur.csv" gives
        // the folder Echanges of the copy and the name tarifs_fournisseur.csv.
        const QString dossier = appli.Local() + '/' + relatif.section('/', 0, -2);
        const QString nom = relatif.section('/', -1);
        // The strings are captured by value because the handler runs at a later click, when this
        // function has already returned.
        QuandModale<QFileDialog>(nullptr, [dossier, nom](QFileDialog& d) {
            d.setDirectory(dossier);
            // "fileNameEdit" is the object name inside Qt's own widget dialog, so this needs that
            // dialog and not the platform's native one.
            d.findChild<QLineEdit*>("fileNameEdit")->setText(nom);
            // QFileDialog::accept is protected, hence the call by name through the meta-object.
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
    // SelectLigneClick takes no row and works on the current one, so SetRow must come first. The
    // current row is left on the last of the list.
    static void Selectionne(ControlTableur& t, const QList<int>& lignes) {
        t.DeselectTout();
        for (int r : lignes) {
            t.FlexGrid->SetRow(r);
            t.SelectLigneClick("CTRL");
        }
    }
};

TEST_F(EchangesDemo, ImportMergePricesBasketAndExportFromTheToolBar) {
    const QString jour = QDate::currentDate().toString("dd/MM/yy");
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // A fatal assertion in this lambda leaves only the lambda: the program still
                  // closes and the code after LanceSansConnexion still runs.
                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, false));
                  ControlTableur& t = *f.ControlTableur1;
                  EXPECT_TRUE(Repondeur().Textes().isEmpty()) << Repondeur().Textes().join('|').toStdString();

                  Clique(t, "Importer");
                  EXPECT_EQ(Repondeur().Textes(), (QStringList{"Démarrer l'importation ?", "Import terminé !!"}));
                  // Six demo rows come first, so index 6 is where the imported rows start: they
                  // are appended, in file order.
                  EXPECT_EQ(Colonne(t, "Reference").mid(6), (QStringList{"P101", "P102", "P103"}));
                  EXPECT_EQ(Cellule(t, "P101", "UserMaj"), "IMPORT");
                  // CellBackColor takes no position and reads the current cell, so row and column
                  // are both set before it.
                  t.FlexGrid->SetRow(Ligne(t, "P102"));
                  t.FlexGrid->SetCol(t.G_Table->ListeAttribut.Item("Designation")->indice);
                  EXPECT_EQ(t.FlexGrid->CellBackColor(), 0x00FFFFu);

                  Repondeur().Vide();
                  Clique(t, "Fusionner");
                  EXPECT_EQ(Repondeur().Textes(), QStringList{"Fusion terminée !!"});
                  const std::pair<const char*, const char*> statuts[] = {
                      {"P001", "HAUSSE"}, {"P002", "EGAL"},   {"P003", "BAISSE"},
                      {"P004", "ANCIEN"}, {"P101", "ANCIEN"}, {"P007", "NOUVEAU"}};
                  // P101 exists only since the import above, so the merge has to be run after it
                  // for this table to hold.
                  for (const auto& [ref, statut] : statuts) EXPECT_EQ(Cellule(t, ref, "Statut"), statut) << ref;
                  EXPECT_EQ(Cellule(t, "P003", "PrixHT"), "269,00");
                  EXPECT_EQ(Cellule(t, "P007", "DateMaj"), jour);

                  Repondeur().Vide();
                  Choisira("Echanges/tarifs_fournisseur.csv");
                  Clique(t, "Tarifs fournisseur");
                  EXPECT_EQ(Repondeur().Textes(), QStringList{"Fusion terminée: 3 ligne(s) ont été mises à jour"});
                  EXPECT_EQ(Cellule(t, "P001", "PA"), "575,50");
                  EXPECT_EQ(Cellule(t, "P001", "PU"), "750,00");
                  EXPECT_EQ(Cellule(t, "P002", "PU"), "160,00");
                  EXPECT_EQ(Cellule(t, "P004", "PU"), "40,00");
                  EXPECT_EQ(Cellule(t, "P004", "UserMaj"), "IMPORT");

                  Repondeur().Vide();
                  QGuiApplication::clipboard()->setText(
                      "PANIER_PEYROLADE\r\nReference\tDesignation\tPrixHT\r\nK1\tVis\t1,50\r\nK2\tClou\t0,20\r\nK3\tColle\t4\r\n");
                  // The paste goes in just after the current row: with row 2 current, K1 to K3
                  // become rows 3 to 5, which are list indexes 2 to 4.
                  t.FlexGrid->SetRow(2);
                  Clique(t, "Coller un panier");
                  EXPECT_TRUE(Repondeur().Textes().isEmpty());
                  EXPECT_EQ(Colonne(t, "Reference").mid(2, 3), (QStringList{"K1", "K2", "K3"}));

                  // The export, written over the import file, is read back by the import.
                  const QStringList avant = Colonne(t, "Reference");
                  Repondeur().Vide();
                  Choisira("Echanges/import_produits.txt");
                  Clique(t, "Exporter en texte");
                  const QString ecrit = Lit("Echanges\\import_produits.txt");
                  EXPECT_TRUE(ecrit.startsWith("Reference\tDesignation\tPrixHT\tTauxTVA\tPA\tPU\r\nP001\t")) << ecrit.toStdString();
                  Clique(t, "Importer");
                  // Only the last text is compared, because the list was not emptied between the
                  // export and this import, which asks its own question first.
                  EXPECT_EQ(Repondeur().Textes().last(), "Import terminé !!");
                  const int n = int(avant.size());
                  // The import appends, so the first n rows are the originals and those from n on
                  // are the copies read back. Comparing the whole tail checks their number and
                  // order as well as their values.
                  EXPECT_EQ(Colonne(t, "Reference").mid(n), avant);
                  for (const char* champ : {"Designation", "PrixHT", "TauxTVA", "PA", "PU"})
                      EXPECT_EQ(Colonne(t, champ).mid(n), Colonne(t, champ).mid(0, n)) << champ;

                  // The catalogue window is not part of this program yet.
                  Repondeur().Vide();
                  Clique(t, "Catalogue");
                  EXPECT_EQ(Repondeur().Textes(),
                            QStringList{"Cette fonction n'est pas disponible dans cette version du programme."});
                  // Clears the changed flag set against the grid's data before the program closes,
                  // since this test is not about saving the altered rows.
                  t.G_DonneesModifies = false;
              }),
              0);
}

TEST_F(EchangesDemo, LabelsShowInThePageWindowAndEveryCodeReadsBack) {
    // Without both tools the test ends here and is reported as passed, not as skipped.
    if (!LectureExterne::Present("chromium") || !LectureExterne::Present("zbarimg")) return;
    QString page;
    bool vue = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, false));
                  ControlTableur& t = *f.ControlTableur1;
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      // The flag is the only trace that the page window opened: a handler that
                      // never ran would otherwise go unnoticed.
                      vue = true;
                      h.close();
                  });
                  Selectionne(t, {1, 2, 3, 4});
                  // Selectionne left row 4 current. Moving to row 3 lets the check below show that
                  // making the labels keeps the current row.
                  t.FlexGrid->SetRow(3);
                  Clique(t, "Etiquettes");
                  EXPECT_EQ(t.FlexGrid->Row(), 3);
                  page = appli.Local() + "/DEFAUT/codes_barres_tmp.htm";
              }),
              0);
    EXPECT_TRUE(vue);
    ASSERT_TRUE(QFile::exists(page));
    // P001 x3, P002 x4, P003 x2, P004 x5.
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One such cell is counted per label: 3 + 4 + 2 + 5 = 14.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count("<td width='20%'"), 14);

    QTemporaryDir profil;
    const QString image = profil.path() + "/etiquettes.png";
    QProcess c;
    // A profile folder of its own keeps the run apart from the user's browser. The screenshot
    // covers only the window, so its size must be large enough for all the labels.
    c.start("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profil.path() + "/p",
                         "--window-size=1400,700", "--screenshot=" + image, QUrl::fromLocalFile(page).toString()});
    ASSERT_TRUE(c.waitForFinished(120000));
    ASSERT_TRUE(QFile::exists(image)) << c.readAllStandardError().toStdString();
    QProcess z;
    z.start("zbarimg", {"--quiet", "--raw", "-Scode39.enable", image});
    ASSERT_TRUE(z.waitForFinished(60000));
    QStringList codes = QString::fromLatin1(z.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The order in which the reader finds the codes on the picture does not matter; sorting leaves
    // only the references and their counts to compare.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"P001", "P001", "P001", "P002", "P002", "P002", "P002", "P003", "P003", "P004",
                                  "P004", "P004", "P004", "P004"}));
}

} // namespace

namespace {

// A print server of this test: cupsd on a private folder and port, with a raw queue whose
// AppSocket device is a listener of the test that keeps each job it receives.
class ServeurImpression {
public:
    bool Demarre() {
        // Listening on port 0 makes the system pick a free port. The probe is closed at once so
        // that cupsd, whose configuration needs the number beforehand, can take it.
        QTcpServer sonde;
        if (!sonde.listen(QHostAddress::LocalHost, 0)) return false;
        port = sonde.serverPort();
        sonde.close();
        if (!imprimante.listen(QHostAddress::LocalHost, 0)) return false;
        QObject::connect(&imprimante, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = imprimante.nextPendingConnection()) {
                // The index is kept rather than a reference, because a later connection appends to
                // the list and may move its elements. One job can arrive in several readyRead
                // signals, each added to the same entry.
                const int n = int(recus.size());
                recus.append(QByteArray());
                QObject::connect(s, &QTcpSocket::readyRead, [this, s, n] { recus[n] += s->readAll(); });
                QObject::connect(s, &QTcpSocket::disconnected, [this, s] {
                    // A job counts as finished only when its connection closes, so Attend does not
                    // return on a half-received document.
                    ++termines;
                    s->deleteLater();
                });
            }
        });
        const QString d = dossier.path();
        // Jobs are read by the backend under the print server's own user.
        QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                     QFileDevice::ExeGroup);
        for (const char* s : {"spool", "cache", "log", "state", "etc"}) QDir(d).mkpath(s);
        Ecrit(d + "/etc/cupsd.conf", QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nDefaultAuthType None\n"
                                                    "WebInterface No\nBrowsing No\n<Location />\n  Order allow,deny\n"
                                                    "  Allow all\n</Location>\n<Location /admin>\n  Order allow,deny\n"
                                                    "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n"
                                                    "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                         .arg(port));
        // The single arg call fills every %1, which puts all the server's working files under the
        // temporary folder. Only the programs and data come from the installed CUPS.
        Ecrit(d + "/etc/cups-files.conf",
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/spool\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n")
                  .arg(d));
        // With -f the server stays in the foreground, so the process started here is the one
        // Arrete terminates.
        cupsd.start("cupsd", {"-f", "-c", d + "/etc/cupsd.conf", "-s", d + "/etc/cups-files.conf"});
        if (!cupsd.waitForStarted(10000)) return false;
        // Being started does not mean accepting connections, so the port is polled. If it never
        // answers, the loop just ends and lpadmin's failure makes Demarre return false.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            if (s.waitForConnected(100)) break;
            QTest::qWait(100);
        }
        QProcess a;
        // The raw model sends documents unfiltered, which lets the test compare bytes. Placed
        // after -p, -E enables the queue and makes it accept jobs; before it, the option would ask
        // for encryption.
        a.start("lpadmin", {"-h", Serveur(), "-p", "qv", "-E", "-v",
                            QStringLiteral("socket://127.0.0.1:%1").arg(imprimante.serverPort()), "-m", "raw"});
        return a.waitForFinished(30000) && a.exitCode() == 0;
    }
    QString Serveur() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    // May be called twice, by a test and then by the destructor: on a process already ended, both
    // calls do nothing.
    void Arrete() {
        cupsd.terminate();
        cupsd.waitForFinished(10000);
    }
    ~ServeurImpression() { Arrete(); }
    bool Attend(int n) {
        // qWait runs the event loop, without which the socket handlers would receive nothing. The
        // limit is 600 waits of 100 ms, about 60 seconds.
        for (int i = 0; i < 600 && termines < n; ++i) QTest::qWait(100);
        return termines >= n;
    }

    QList<QByteArray> recus;
    int termines = 0;

private:
    static void Ecrit(const QString& chemin, const QString& texte) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(texte.toUtf8());
    }
    // Declared before cupsd and so destroyed after it: the folder is removed once the server using
    // it has stopped.
    QTemporaryDir dossier;
    QProcess cupsd;
    QTcpServer imprimante;
    quint16 port = 0;
};

TEST_F(EchangesDemo, TheProductSheetsGoToThePrintQueue) {
    if (!LectureExterne::Present("cupsd") || !LectureExterne::Present("lp")) return;
    ServeurImpression serveur;
    ASSERT_TRUE(serveur.Demarre());
    // The CUPS client tools take their server from CUPS_SERVER and their default queue from
    // PRINTER, so both are set before the program runs.
    VariableEnvironnement cups("CUPS_SERVER", serveur.Serveur().toLatin1());
    VariableEnvironnement imprimante("PRINTER", "qv");
    QStringList messages, sans_serveur;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, false));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1, 2});
                  Clique(t, "Imprimer les fiches");
                  messages = Repondeur().Textes();
                  // The message only says that printing is under way. Both jobs must have reached
                  // the listener before the server is stopped, or they could be lost with it.
                  ASSERT_TRUE(serveur.Attend(2));
                  serveur.Arrete();
                  Repondeur().Vide();
                  Selectionne(t, {1});
                  Clique(t, "Imprimer les fiches");
                  sans_serveur = Repondeur().Textes();
              }),
              0);
    EXPECT_EQ(messages, QStringList{"2 document(s) en cours d'impression..."});
    QList<QByteArray> attendus;
    for (const char* nom : {"P0000401.pdf", "P0000402.pdf"}) {
        QFile f(QStringLiteral(QV_SOURCE_DIR "/demo/Donnees/Photos/") + nom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        attendus << f.readAll();
    }
    QList<QByteArray> recus = serveur.recus;
    // Jobs may arrive in either order, so both lists are sorted before their bytes are compared.
    std::sort(recus.begin(), recus.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(recus, attendus);
    // The print server down: each failure is said, none is counted.
    EXPECT_EQ(sans_serveur, (QStringList{"Erreur lors de l'impression !!", "Erreur lors de l'impression !!",
                                         "Aucun document n'a pu être imprimé !!"}));
}

} // namespace
