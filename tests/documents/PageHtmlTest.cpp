/*
 * Drives the HTML page control and its window through real loads in the Qt WebEngine view, then
 * checks the files, buttons, titles and printed sheets that result. A test first writes its pages
 * into the temporary application folder, then calls an Initialisation method, and waits for the
 * control's end-of-display signal before it reads the page. Message boxes are recorded by a shared
 * responder, so a test can count them and read the last one. The printing tests either send output
 * to PDF files or run a print server, and let pdfinfo judge the sheets.
 */
#include "controls/ControlBouton.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "documents/ControlHTML.h"
#include "documents/Impression.h"
#include "documents/LogiqueHTML.h"
#include "documents/frmHTML.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/Ecran.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"
#include "tests/documents/DossierDocuments.h"
#include "tests/support/Ecoute.h"
#include "tests/support/Pairs.h"
#include "tests/support/ServeurImpression.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

class PagesHtml : public DossierDocuments {
protected:
    // Waits for the page to have loaded.
    static bool Charge(ControlHTML& c) {
        // The load has already been started when this spy is made, and a signal emitted earlier
        // would not be seen. Nothing that runs the event loop may therefore come between
        // Initialisation and this call. The result is false after 20 seconds without the signal.
        QSignalSpy fin(&c, &ControlHTML::FinAffichagePage);
        return fin.wait(20000);
    }
    // The report page with that text shown in its window, once loaded.
    bool OuvreRapport(frmHTML& f, const QString& texte) {
        // The file has to exist before Initialisation names it. The name goes in without an
        // extension and resolves to rapport.htm in the application folder.
        Ecrit("rapport.htm", "<html><body>" + texte + "</body></html>");
        QString page = "rapport";
        f.Initialisation(page, false, "", false);
        f.show();
        return Charge(*f.Page);
    }
    // A value read from the page by the program's own script world (the page's scripts
    // may be off).
    static QVariant Lit(ControlHTML& c, const QString& script) {
        QVariant r;
        bool fait = false;
        // The script's answer comes back later through the callback, so the wait below keeps
        // events running until fait is set. Without an answer in time, r stays an invalid
        // QVariant, which reads as 0 or false.
        c.WebBrowser->Vue()->page()->runJavaScript(script, 1 /* ApplicationWorld */, [&](const QVariant& v) {
            r = v;
            fait = true;
        });
        (void)QTest::qWaitFor([&] { return fait; }, DelaiAttente);
        return r;
    }

};

TEST_F(PagesHtml, PathsNameTheirPage) {
    // Only this .html file is on disk, which is what separates two rows below: page.html exists
    // and keeps its extension, while autre.html does not and becomes autre.htm.
    Ecrit("aide/page.html", "<p>x</p>");
    struct Cas { QString chemin; QString fichier; bool incorrect; };
    const QString app = G_frmMain().G_AppPath;
    // A relative path is placed under the application folder and gets .htm unless it already ends
    // so; a full path keeps its folder. "C:page", a drive with no backslash after it, is refused
    // and gives an empty file name.
    const Cas cas[] = {
        {"Clients\\Documents\\D0000123", app + "\\Clients\\Documents\\D0000123.htm", false},
        {"Clients\\Documents\\D0000123.htm", app + "\\Clients\\Documents\\D0000123.htm", false},
        {"accueil", app + "\\accueil.htm", false},
        {app + "\\aide\\page.html", app + "\\aide\\page.html", false},
        {app + "\\aide\\autre.html", app + "\\aide\\autre.htm", false},
        {"C:page", "", true},
    };
    for (const Cas& c : cas) {
        const LogiqueHTML::Page p = LogiqueHTML::Resout(c.chemin);
        EXPECT_EQ(p.incorrect, c.incorrect) << c.chemin.toStdString();
        EXPECT_EQ(p.fichier, c.fichier) << c.chemin.toStdString();
    }
    // The time is joined with "?" when the address has no query yet, and with "&" when it already
    // has one, so that a=1 survives.
    EXPECT_EQ(LogiqueHTML::AdresseAvecHeure("http://h/p.php", "14:05:09"), "http://h/p.php?HR=14:05:09");
    EXPECT_EQ(LogiqueHTML::AdresseAvecHeure("http://h/p.php?a=1", "14:05:09"), "http://h/p.php?a=1&HR=14:05:09");
    EXPECT_EQ(LogiqueHTML::OutilDuType("HTML:XLS", "w", "", "h").message, "Outils Tableur non défini !!");

    ControlHTML c;
    c.Initialisation("C:page", true, "HTML", true);
    // The same bad path given to the control must raise one message and no more. The count is
    // asserted first because Dernier needs a recorded call to return.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Chemin d'acces incorrect: C:page");
}

TEST_F(PagesHtml, AMissingPageIsMadeFromTheTemplateAndAReadOnlyOneKeepsNoButtons) {
    // The template that new pages are copied from. None of the pages in the table exists
    // beforehand, so each load also has to create its file.
    Ecrit("vide.htm", "<html><head><title>Nouvelle page</title></head><body>vide</body></html>");
    struct Cas { const char* page; bool modifiable; const char* type; bool boutons; };
    // The buttons need both conditions: the second row fails on modifiable alone, the third on its
    // type alone. All three pages are still created, even the read-only one.
    const Cas cas[] = {
        {"Clients\\Documents\\D0000001", true, "HTML", true},
        {"Clients\\Documents\\D0000002", false, "HTML", false},
        {"Clients\\Documents\\D0000003", true, "HTML:VAL", false},
    };
    for (const Cas& k : cas) {
        ControlHTML c;
        // Shown before anything is checked, because isVisible() is false for every child of a
        // hidden window and the first row expects true.
        c.show();
        c.Initialisation(k.page, k.modifiable, k.type, true);
        ASSERT_TRUE(Charge(c)) << k.page;
        // The new file must equal the template byte for byte. An absent file reads as an empty
        // string here, so it fails the comparison instead of dereferencing an empty optional.
        EXPECT_EQ(Disque::LitTexte(G_frmMain().G_AppPath + '\\' + k.page + ".htm").value_or(""),
                  "<html><head><title>Nouvelle page</title></head><body>vide</body></html>");
        EXPECT_EQ(c.WebBrowser->Titre(), "Nouvelle page") << k.page;
        EXPECT_EQ(c.Modifier->isVisible(), k.boutons) << k.page;
        EXPECT_EQ(c.Actualiser->isVisible(), k.boutons) << k.page;
    }
    // Creating the pages asks and announces nothing: a message from any of the three rows would
    // show up here.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

TEST_F(PagesHtml, ARecordPageRunsNoScriptAndShowsOnlyItsOwnPicture) {
    // A second temporary folder, outside the application folder, holds a picture that the record
    // page must not show.
    QTemporaryDir ailleurs;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dossier.Local() + "/logo.png"));
    ASSERT_TRUE(image.save(ailleurs.path() + "/secret.png"));
    // The script would change the title if it ran. Picture a climbs two levels from
    // Clients/Documents to the application folder's own logo, while b names the outside file by a
    // full file address.
    Ecrit("Clients/Documents/D0000009.htm",
          "<html><head><title>Fiche</title></head><body><script>document.title = 'script';</script>"
          "<img id='a' src='../../logo.png'><img id='b' src='file://" + ailleurs.path() + "/secret.png'>"
          "<img id='c' src='../../../" + QDir(dossier.Local()).relativeFilePath(ailleurs.path() + "/secret.png") + "'>"
          "</body></html>");
    frmHTML f;
    QString page = "Clients\\Documents\\D0000009";
    f.Initialisation(page, true, "HTML", false);
    f.show();
    ASSERT_TRUE(Charge(*f.Page));
    // The title is still the one in the markup, so the page's script did not run. The scheme
    // checked next shows that a record page is loaded through the program's own scheme.
    EXPECT_EQ(f.Page->WebBrowser->Titre(), "Fiche");
    EXPECT_EQ(f.Page->AdresseDemandee().scheme(), Navigateur::SchemaFiches());
    (void)QTest::qWaitFor([&] { return Lit(*f.Page, "document.getElementById('a').complete").toBool(); }, DelaiAttente);
    // The logo was drawn 8 pixels wide, so 8 means that it was really decoded. naturalWidth is 0
    // for a picture that did not load.
    EXPECT_EQ(Lit(*f.Page, "document.getElementById('a').naturalWidth").toInt(), 8);
    EXPECT_EQ(Lit(*f.Page, "document.getElementById('b').naturalWidth").toInt(), 0);
    EXPECT_EQ(Lit(*f.Page, "document.getElementById('c').naturalWidth").toInt(), 0);

    // A page the parameter file names keeps the browser's defaults.
    frmHTML rapport;
    // The same title-changing script as in the record page. Here the title must become "script",
    // which shows that the script works and that "Fiche" above came from the record page's
    // restrictions.
    Ecrit("rapport.htm", "<html><head><title>R</title></head><body><script>document.title = 'script';</script></body></html>");
    QString r = "rapport";
    rapport.Initialisation(r, false, "", true);
    rapport.show();
    ASSERT_TRUE(Charge(*rapport.Page));
    (void)QTest::qWaitFor([&] { return rapport.Page->WebBrowser->Titre() == "script"; }, DelaiAttente);
    EXPECT_EQ(rapport.Page->WebBrowser->Titre(), "script");
}

TEST_F(PagesHtml, AMailingWithFramesPrintsEachPageOnce) {
    QStringList mailing;
    for (int i = 1; i <= 3; ++i) {
        // Every page holds two frames, so printing once per loaded frame instead of once per page
        // would give more than three files.
        Ecrit(QString("pages/cadre%1.htm").arg(i), QString("<p>cadre %1</p>").arg(i));
        Ecrit(QString("pages/P%1.htm").arg(i), QString("<html><body><h1>Page %1</h1><iframe src='cadre%1.htm'></iframe>"
                                                        "<iframe src='cadre%1.htm'></iframe></body></html>")
                                                    .arg(i));
        mailing << QString("pages\\P%1").arg(i);
    }
    frmHTML f;
    QString premiere = mailing[0];
    f.Initialisation(premiere, false, "", false, true);
    // The list includes the page already opened, so the label counts 3 and printing starts again
    // from P1.
    f.InitListeMailing(mailing);
    f.show();
    ASSERT_TRUE(Charge(*f.Page));
    EXPECT_EQ(f.LabMailing->text(), "MAILING: 3");
    // Each page goes to the default printer, here a PDF file each; the page shown when
    // each printing starts is noted.
    QStringList pdfs, imprimees;
    // Called when a printing needs its printer, so the address noted is the page shown at that
    // moment. The file number is taken before the path is added: the first call gives page1.pdf.
    // The lambda holds f and both lists by reference and may only run while they live.
    const auto fabrique = [&] {
        imprimees << f.Page->AdresseDemandee().path().section('/', -1);
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        pdfs << dossier.Local() + QString("/page%1.pdf").arg(pdfs.size() + 1);
        p->setOutputFileName(pdfs.last());
        return p;
    };
    ImpressionDocument::InstalleFabrique(fabrique);
    Ecran::Clique(f.Imprimer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pdfs.size() >= 3; }, 90000)) << pdfs.size();
    // Each PDF once written whole, the last page shown.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // A path enters pdfs before its file is written, so a count of three only means that
            // the third printing has begun. A complete PDF ends with %%EOF, perhaps followed by a
            // line end, hence the trim. Returning false makes the wait try again.
            for (const QString& pdf : pdfs) {
                QFile lu(pdf);
                if (!lu.open(QIODevice::ReadOnly) || !lu.readAll().trimmed().endsWith("%%EOF")) return false;
            }
            return f.Page->AdresseDemandee().path().endsWith("/P3.htm");
        },
        DelaiAttente));
    // Compares order as well as number: a page printed twice, skipped or printed before its load
    // would change this list.
    EXPECT_EQ(imprimees, QStringList({"P1.htm", "P2.htm", "P3.htm"}));
    for (const QString& pdf : pdfs) {
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        // The \b after the 1 keeps counts such as 10 or 12 from matching.
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b"))) << pdf.toStdString();
    }
    EXPECT_TRUE(f.Page->AdresseDemandee().path().endsWith("/P3.htm")) << f.Page->AdresseDemandee().toString().toStdString();
}

TEST_F(PagesHtml, AWebPageIsAskedAfreshWithTheTime) {
    ASSERT_TRUE(Pairs::Present("python3", "python3"));
    Ecrit("site/page.htm", "<html><head><title>Servie</title></head><body>ok</body></html>");
    QTcpServer libre;
    // Listening without naming a port lets the system choose a free one. It is noted, then
    // released for the Python server to take.
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost));
    const int port = libre.serverPort();
    libre.close();
    QProcess serveur;
    serveur.setWorkingDirectory(dossier.Local() + "/site");
    serveur.setProcessChannelMode(QProcess::MergedChannels);
    serveur.start("python3", {"-u", "-m", "http.server", QString::number(port), "--bind", "127.0.0.1"});
    ASSERT_TRUE(serveur.waitForStarted());
    // A started process is not yet a listening one; loading the page before the port answers would
    // give an error page.
    ASSERT_TRUE(AttendEcoute(quint16(port)));
    frmHTML f;
    f.InitialisationURL(QString("http://127.0.0.1:%1/page.htm").arg(port));
    f.show();
    ASSERT_TRUE(Charge(*f.Page));
    EXPECT_EQ(f.Page->WebBrowser->Titre(), "Servie");
    const QUrl demandee = f.Page->AdresseDemandee();
    EXPECT_TRUE(demandee.query().startsWith("HR=")) << demandee.toString().toStdString();
    // mid(3) drops "HR=", so HR=14:05:09 is parsed as 14:05:09. Only the form is checked, since
    // the exact second depends on when the load began.
    EXPECT_TRUE(QTime::fromString(demandee.query().mid(3), "HH:mm:ss").isValid()) << demandee.toString().toStdString();
    EXPECT_FALSE(f.Imprimer->isVisible());
    EXPECT_FALSE(f.Page->Modifier->isVisible());
    serveur.kill();
    serveur.waitForFinished();
}

} // namespace

namespace {

TEST_F(PagesHtml, PageSetUpAndPrintingWithoutAPrinter) {
    frmHTML f;
    ASSERT_TRUE(OuvreRapport(f, "R"));
    bool vue = false;
    // Prepared before the click, because the dialog runs its own event loop and the click does not
    // return until the dialog is closed.
    QuandModale<QPageSetupDialog>(&f, [&](QPageSetupDialog& d) {
        vue = true;
        d.reject();
    });
    Ecran::Clique(f.MiseEnPage);
    EXPECT_TRUE(vue);
    // This half depends on the machine: where a current printer is set, the click would not give
    // this message, so it is left out.
    if (ImprimanteCourante::Nom().isEmpty()) {
        Ecran::Clique(f.Imprimer);
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "L'imprimante n'est pas disponible !!");
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
}

// The layout "Mise en page" keeps once accepted (the dialog itself needs a system printer,
// which the tests have not) goes to every print that follows.
TEST_F(PagesHtml, ThePageLayoutChosenIsKeptForThePrintsThatFollow) {
    frmHTML f;
    ASSERT_TRUE(OuvreRapport(f, "Rapport"));
    QStringList pdfs;
    ImprimeEnPdf(pdfs);
    // Sets the layout directly, as accepting the dialog would.
    ImprimanteCourante::FixeMiseEnPage(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(30, 30, 30, 30)));
    // The second turn shows that the first print did not use the layout up.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(f.Page->Imprimer(false));
        ASSERT_EQ(pdfs.size(), n);
        QProcess info;
        info.start("pdfinfo", {pdfs.last()});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)")
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
        ASSERT_TRUE(m.hasMatch()) << pdfs.last().toStdString();
        // Landscape means wider than high: A4 gives about 842 x 595 points this way and 595 x 842
        // upright.
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << pdfs.last().toStdString();
    }
    // The layout lives outside the window and would otherwise carry over into the tests that
    // follow.
    ImprimanteCourante::Reinitialise();
}

// With a printer installed (a print server of the test's own), "Mise en page" is clicked,
// landscape chosen in its dialog and accepted: "Imprimer" then sends the printer a
// landscape job, and a second print keeps the layout.
TEST_F(PagesHtml, TheLayoutChosenInMiseEnPageGoesToThePrinter) {
    for (const char* p : {"cupsd", "lpadmin"}) ASSERT_FALSE(ServeurImpression::Programme(p).isEmpty()) << p;
    ServeurImpression serveur;
    ASSERT_TRUE(serveur.DemarreCommeImprimante());
    frmHTML f;
    ASSERT_TRUE(OuvreRapport(f, "Rapport"));

    bool paysage = false;
    // An ASSERT inside this lambda leaves only the lambda, not the test. That is why paysage
    // starts false and is checked again after the click.
    QuandModale<QPageSetupDialog>(&f, [&](QPageSetupDialog& d) {
        auto* bouton = d.findChild<QRadioButton*>("landscape");
        ASSERT_TRUE(bouton);
        Ecran::Clique(bouton);
        paysage = bouton->isChecked();
        auto* boutons = d.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(boutons);
        Ecran::Clique(boutons->button(QDialogButtonBox::Ok));
    });
    Ecran::Clique(f.MiseEnPage);
    EXPECT_TRUE(paysage);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        QString imprimante;
        // Prepared anew on each turn, since each click on Imprimer opens a print dialog of its
        // own. The printer name is read before OK closes the dialog.
        QuandModale<QPrintDialog>(&f, [&](QPrintDialog& d) {
            imprimante = d.printer()->printerName();
            auto* boutons = d.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(boutons);
            Ecran::Clique(boutons->button(QDialogButtonBox::Ok));
        });
        Ecran::Clique(f.Imprimer);
        EXPECT_EQ(imprimante, "fiches");
        // The job is finished by the server after the click returns, so its count of completed
        // jobs is awaited before the bytes are taken. Turn n reads entry n - 1.
        ASSERT_TRUE(QTest::qWaitFor([&] { return serveur.termines >= n; }, 60000));
        const QString pdf = dossier.Local() + QString("/travail%1.pdf").arg(n);
        QFile sortie(pdf);
        ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
        sortie.write(serveur.travaux.at(n - 1));
        sortie.close();
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)")
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
        ASSERT_TRUE(m.hasMatch()) << serveur.travaux.at(n - 1).left(200).toStdString();
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << m.captured(0).toStdString();
    }
    ImprimanteCourante::Reinitialise();
}

} // namespace
