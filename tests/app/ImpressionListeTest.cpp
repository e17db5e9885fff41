// The grid's "Imprimer" on the demo's invoices, with a filter on: the page written in the
// user's folder, shown in the HTML window, and printed to PDF by headless Chromium.
#include "app/frmMain.h"
#include "core/Codec.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnFiltre.h"
#include "core/services/MultiUser.h"
#include "documents/frmHTML.h"
#include "grid/ControlTableur.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPage.h"
#include "documents/ControlHTML.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/ServeurImpression.h"
#include "tests/support/Xvfb.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ImpressionListe : public EssaiAppli::DossierAppli {};

// The page printed by Chromium without a window, then read back as text by pdftotext.
QString TexteImprime(const QString& page) {
    QTemporaryDir dossier;
    const QString pdf = dossier.path() + "/page.pdf";
    QProcess chrome;
    chrome.start("chromium-headless-shell", {"--no-sandbox", "--disable-gpu", "--user-data-dir=" + dossier.path() + "/profil",
                                             "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + page});
    if (!chrome.waitForFinished(120000)) return "<chromium: no answer>";
    QProcess texte;
    texte.start("pdftotext", {"-layout", pdf, "-"});
    if (!texte.waitForFinished(60000)) return "<pdftotext: no answer>";
    return QString::fromUtf8(texte.readAllStandardOutput());
}

TEST_F(ImpressionListe, PrintingTheFilteredInvoicesShowsTheirPage) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // An invoice whose customer's name is markup: the page must show it as text.
    QFile factures(appli.Local() + "/Donnees/Factures.txt");
    ASSERT_TRUE(factures.open(QIODevice::Append));
    factures.write(Codec::VersAnsi("\r\n0000350\tF25-009\t01/03/25\t<script>x</script>\t\t10,00\t12,00\tOUI\t"));
    factures.close();
    bool montree = false;
    QString utilisateur;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  ClassTable& t = **G_frmMain().G_ListeTables.Find("Factures");
                  for (const auto& filtre : t.ListeDesFiltres)
                      if (filtre->TitreFiltre == QString::fromUtf8("Payée")) filtre->ListeValeurs.Add("OUI");
                  // Shown again, through another table, with the filter on.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  utilisateur = MultiUser::G_Utilisateur;
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      montree = h.Imprimer->isVisible();
                      Ecran::Clique(h.Quitter);
                  });
                  Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Imprimer");
              }),
              0);
    EXPECT_TRUE(montree) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    const QString chemin = utilisateur + "\\Impression.htm";
    ASSERT_TRUE(Existe(chemin));
    const QString page = Lit(chemin);
    EXPECT_TRUE(page.contains(QString::fromUtf8("<i><u>Filtre(s) appliqué(s):</u></i> <br><font color='#0000FF'>Payée"
                                                "<font color='#000000'>= OUI")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(">F25-001<"));
    EXPECT_FALSE(page.contains(">F25-002<"));
    EXPECT_TRUE(page.contains("&lt;script&gt;x&lt;/script&gt;"));
    EXPECT_FALSE(page.contains("<script>x"));

    ASSERT_TRUE(LectureExterne::Present("chromium-headless-shell") && LectureExterne::Present("pdftotext"));
    const QString texte = TexteImprime(appli.Local() + '/' + utilisateur + "/Impression.htm");
    EXPECT_TRUE(texte.contains("Table: Factures")) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Payée= OUI"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Boulangerie") && texte.contains("Lemaire")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("733,70")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("<script>x</script>"));
    EXPECT_FALSE(texte.contains("Garage"));
}

// The invoices' page, which names no title, shows under a blank bar, and the window fits it
// on a screen narrower than the page: as wide as the screen, the page zoomed out, no value
// broken over two lines ("F25-001" at its hyphen, a name at its blank). The file stays as
// written.
TEST_F(ImpressionListe, UnderXvfbThePrintedInvoicesShowWholeUnderABlankBar) {
    if (!SurEcranX(QStringLiteral("1280x1024x24"))) return;
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QString titre = "?", utilisateur;
    QVariantList mise;
    bool dans_ecran = false;
    double zoom = 1;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  utilisateur = MultiUser::G_Utilisateur;
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      QWebEngineView& vue = *h.Page->WebBrowser->Vue();
                      // The cells' values of a line or two each, and the page's width beside the view's.
                      const QString script = QStringLiteral(
                          "(function(){if(document.readyState!='complete')return null;var coupees=[],n=0;"
                          "document.querySelectorAll('td').forEach(function(td){var t=td.textContent.trim();"
                          "if(!t||t.length>40)return;++n;var r=document.createRange();r.selectNodeContents(td);"
                          "var hauts=[];Array.from(r.getClientRects()).forEach(function(b){if(b.width<1)return;"
                          "if(!hauts.some(function(h){return Math.abs(h-b.top)<5;}))hauts.push(b.top);});"
                          "if(hauts.length>1)coupees.push(t);});var d=document.documentElement;"
                          "return n?[n,coupees.join(' | '),d.scrollWidth,d.clientWidth]:null;})()");
                      mise = Ecran::AttendReponse(vue, script, [](const QVariant& v) {
                                 const QVariantList l = v.toList();
                                 return l.size() == 4 && l.at(1).toString().isEmpty() &&
                                        l.at(2).toInt() <= l.at(3).toInt();
                             }).toList();
                      titre = h.windowTitle();
                      zoom = vue.zoomFactor();
                      dans_ecran = h.screen()->availableGeometry().contains(h.frameGeometry());
                      EXPECT_EQ(Ecran::Defauts(h), QStringList());
                      Ecran::Clique(h.Quitter);
                  });
                  EXPECT_TRUE(Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Imprimer"));
              }),
              0);
    EXPECT_EQ(titre, " ");
    ASSERT_EQ(mise.size(), 4);
    EXPECT_GT(mise.at(0).toInt(), 20);
    EXPECT_EQ(mise.at(1).toString().toStdString(), "");
    EXPECT_LE(mise.at(2).toInt(), mise.at(3).toInt());
    EXPECT_TRUE(dans_ecran);
    EXPECT_LT(zoom, 1);
    const QString page = Lit(utilisateur + "\\Impression.htm");
    EXPECT_TRUE(page.contains(">F25-001<")) << page.toStdString();
    EXPECT_FALSE(page.contains("nowrap", Qt::CaseInsensitive));
}

// A name typed with characters the page's encoding lacks: the page is written, each as a
// reference, and Chromium shows them.
TEST_F(ImpressionListe, APageShowsEveryCharacterOfTheRows) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QString utilisateur;
    bool montree = false;
    const QString nom = QString::fromUtf8("Łódź → Kraków");
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  ControlTableur& t = *f.ControlTableur1;
                  t.FlexGrid->SetTextMatrix(1, t.G_Table->ListeAttribut.Item("NomPrenom")->indice, nom);
                  utilisateur = MultiUser::G_Utilisateur;
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      montree = h.Imprimer->isVisible();
                      Ecran::Clique(h.Quitter);
                  });
                  EXPECT_TRUE(Ecran::CliqueBarre(*t.MenuXP, "Imprimer"));
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(montree);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    QFile page(appli.Local() + '/' + utilisateur + "/Impression.htm");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("&#321;\xF3" "d&#378; &#8594; Krak\xF3w"));
    for (const char* outil : {"chromium-headless-shell", "pdftotext"})
        ASSERT_FALSE(QStandardPaths::findExecutable(outil).isEmpty()) << outil << " (scripts/setup.sh installs it)";
    const QString texte = TexteImprime(appli.Local() + '/' + utilisateur + "/Impression.htm");
    // The column is narrow: the name wraps after the arrow.
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Łódź →")) && texte.contains(QString::fromUtf8("Kraków"))) << texte.toStdString();
}

} // namespace

#include "platform/fenetres/TraductionsQt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolButton>

namespace {

// The list's "Aperçu": the preview's zoom box writes its figure as the program writes
// numbers, after the window's own fitting, its zoom button and a zoom picked in the box.
TEST_F(ImpressionListe, ThePreviewsZoomReadsAsTheProgramWritesNumbers) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // As the program does at its start: Qt's own windows in French.
    ASSERT_TRUE(Plateforme::ChargeTraductionsQt());
    QStringList zooms, choix;
    double apres_choix = 0;
    const QRegularExpression forme("^\\d+(,\\d)? %$");
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      QuandModale<QPrintPreviewDialog>(&h, [&](QPrintPreviewDialog& d) {
                          auto* zoom = d.findChild<QComboBox*>();
                          auto* vue = d.findChild<QPrintPreviewWidget*>();
                          ASSERT_TRUE(zoom && vue);
                          // The box shows the figure the window's own fitting gave it.
                          (void)QTest::qWaitFor([&] { return forme.match(zoom->currentText()).hasMatch(); }, DelaiAttente);
                          zooms << zoom->currentText();
                          for (int i = 0; i < zoom->count(); ++i) choix << zoom->itemText(i);
                          for (QToolButton* b : d.findChildren<QToolButton*>())
                              if (b->defaultAction() && b->defaultAction()->text() == "Zoom avant") {
                                  Ecran::Clique(b);
                                  zooms << zoom->currentText();
                              }
                          Ecran::ChoisitDansListe(*zoom, "200 %");
                          apres_choix = vue->zoomFactor();
                          zooms << zoom->currentText();
                          d.reject();
                      });
                      Ecran::Clique(h.Apercu);
                      Ecran::Clique(h.Quitter);
                  });
                  EXPECT_TRUE(Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Imprimer"));
              }),
              0);
    ASSERT_EQ(zooms.size(), 3) << zooms.join(" | ").toStdString();
    for (const QString& z : zooms) EXPECT_TRUE(forme.match(z).hasMatch()) << z.toStdString();
    EXPECT_NE(zooms.at(0), zooms.at(1));
    EXPECT_EQ(zooms.at(2), "200 %");
    EXPECT_DOUBLE_EQ(apres_choix, 2);
    EXPECT_TRUE(choix.contains("12,5 %")) << choix.join(" | ").toStdString();
}

} // namespace

namespace {

// The invoices' list printed on an A4 sheet through the print dialog to a print queue: the
// wide list is turned to landscape and holds on the sheet whole, its last column inside the
// sheet's edge.
TEST_F(ImpressionListe, ThePrintedInvoicesKeepEveryColumnOnTheSheet) {
    QV_RELANCE_SOUS_XVFB("ImpressionListe.ThePrintedInvoicesKeepEveryColumnOnTheSheet", "1280x1024x24");
    for (const char* p : {"cupsd", "lpadmin", "pdftotext", "pdftoppm"}) ASSERT_TRUE(LectureExterne::Present(p)) << p;
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    ServeurImpression serveur;
    ASSERT_TRUE(serveur.DemarreCommeImprimante());
    QString utilisateur;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  ControlTableur& t = *f.ControlTableur1;
                  utilisateur = MultiUser::G_Utilisateur;
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      // The page shown, fitted to the window, as a user sees it before printing.
                      Ecran::AttendReponse(*h.Page->WebBrowser->Vue(),
                                           "document.readyState == 'complete' && "
                                           "document.querySelectorAll('thead td').length",
                                           [](const QVariant& v) { return v.toInt() > 10; });
                      QuandModale<QPrintDialog>(&h, [&](QPrintDialog& d) {
                          auto* boutons = d.findChild<QDialogButtonBox*>();
                          ASSERT_TRUE(boutons);
                          Ecran::Clique(boutons->button(QDialogButtonBox::Ok));
                      });
                      Ecran::Clique(h.Imprimer);
                      EXPECT_TRUE(QTest::qWaitFor([&] { return serveur.termines >= 1; }, 60000));
                      Ecran::Clique(h.Quitter);
                  });
                  EXPECT_TRUE(Ecran::CliqueBarre(*t.MenuXP, "Imprimer"));
              }),
              0);
    ASSERT_EQ(serveur.travaux.size(), 1);
    // The column titles, as the page heads its table.
    const QString html = Lit(utilisateur + "\\Impression.htm");
    const QString entete = html.section("<thead>", 1).section("</thead>", 0, 0);
    QStringList titres;
    for (const QRegularExpressionMatch& m : QRegularExpression("<td[^>]*>(?:<[^>]+>)*([^<]+)<").globalMatch(entete))
        titres << m.captured(1).trimmed();
    appli.Ecrit("factures.pdf", serveur.travaux.first());
    const auto sortie = [&](const QString& programme, const QStringList& arguments) {
        QProcess p;
        p.start(programme, arguments);
        return p.waitForFinished(60000) ? QString::fromUtf8(p.readAllStandardOutput()) : QString("<sans réponse>");
    };
    const QString local = appli.Local() + "/factures.pdf";
    // The engine prints a picture of the page: its sheet, then where the table ends on it.
    const QString mots = sortie("pdftotext", {"-bbox", local, "-"});
    const QRegularExpressionMatch page = QRegularExpression("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"").match(mots);
    ASSERT_TRUE(page.hasMatch()) << mots.left(300).toStdString();
    EXPECT_GT(page.captured(1).toDouble(), page.captured(2).toDouble()) << "landscape";
    EXPECT_GE(titres.size(), 15) << titres.join(" | ").toStdString();
    for (const char* attendu : {"Remise %", "TVA 19,6", "TVA 20", "TVA 5,5", "Echéance", "Articles"})
        EXPECT_TRUE(titres.contains(QString::fromUtf8(attendu))) << attendu << " " << titres.join(" | ").toStdString();
    sortie("pdftoppm", {"-png", "-r", "60", "-singlefile", local, appli.Local() + "/factures"});
    const QImage feuille(appli.Local() + "/factures.png");
    ASSERT_FALSE(feuille.isNull());
    // The totals' dark red band runs under every column: it ends inside the sheet, blank
    // paper after it, where a table cut by the sheet's edge runs to that edge.
    int gauche = feuille.width(), droite = -1;
    for (int y = 0; y < feuille.height(); ++y)
        for (int x = 0; x < feuille.width(); ++x) {
            const QColor c = feuille.pixelColor(x, y);
            if (c.red() > 90 && c.green() < 50 && c.blue() < 50) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
            }
        }
    ASSERT_GE(droite, 0) << "no totals band on the sheet";
    EXPECT_LT(droite, feuille.width() - 8) << droite << " / " << feuille.width();
    // Most of the sheet's width is used: the list is not shrunk to a corner.
    EXPECT_GT(droite - gauche, feuille.width() / 2) << gauche << " - " << droite << " / " << feuille.width();
}

} // namespace
