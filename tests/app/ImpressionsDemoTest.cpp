// The demo's product sheets sent to a private print server, and its bar-code labels read
// back from the page Chromium draws.
#include "app/frmMain.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/frmHTML.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/ServeurImpression.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the demo's product grid as a user does, then checks what leaves the program: the bytes a
// print queue receives, the messages shown, and a label page drawn by a browser. Each test works
// on a copy of the demo folder and clicks inside the lambda given to LanceSansConnexion. What it
// sees there goes into locals declared outside, and most comparisons wait until the run has ended
// with 0.
class ImpressionsDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // folder that was not copied.
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    static void Selectionne(ControlTableur& t, const QList<int>& lignes) { EssaiAppli::CliqueLignes(t, lignes); }
    // An unreadable file gives "<absent>" rather than no bytes, so a missing sheet cannot compare
    // equal to an empty print job.
    QByteArray Octets(const QString& nom) const {
        QFile f(appli.Local() + '/' + nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

TEST_F(ImpressionsDemo, ImprimerLesFichesSendsBothPdfFilesToTheQueueAndCountsOnlyWhatWasHandedOver) {
    for (const char* p : {"cupsd", "lpadmin", "lp"}) ASSERT_FALSE(ServeurImpression::Programme(p).isEmpty()) << p;
    auto serveur = std::make_unique<ServeurImpression>();
    ASSERT_TRUE(serveur->Demarre());
    // In place before the program starts, so that the lp it launches inherits both: CUPS_SERVER
    // selects the server, PRINTER the default queue.
    Variable cups("CUPS_SERVER", serveur->Adresse().toUtf8());
    Variable imprimante("PRINTER", "fiches");
    QStringList envoi, apres_arret;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1});
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Imprimer les fiches"));
                  // One selected row gives two documents. The server finishes the jobs after the
                  // click has returned, so stopping it before both are counted could lose one.
                  EXPECT_TRUE(QTest::qWaitFor([&] { return serveur->termines >= 2; }, 60000));
                  // The server down: nothing is counted as printing.
                  serveur->Arrete();
                  envoi = Repondeur().Textes();
                  // Emptied so that the next reading holds the second click's messages alone.
                  Repondeur().Vide();
                  Selectionne(t, {1});
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Imprimer les fiches"));
                  apres_arret = Repondeur().Textes();
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(envoi, QStringList{"2 document(s) en cours d'impression..."});
    // One error for each of the two sheets, then the closing message, since the count handed over
    // is zero.
    EXPECT_EQ(apres_arret, (QStringList{"Erreur lors de l'impression !!", "Erreur lors de l'impression !!",
                                        QString::fromUtf8("Aucun document n'a pu être imprimé !!")}));
    ASSERT_EQ(serveur->travaux.size(), 2);
    QList<QByteArray> attendus{Octets("Donnees/Photos/P0000401.pdf"), Octets("Donnees/Photos/P0000402.pdf")};
    QList<QByteArray> recus = serveur->travaux;
    // The two jobs may arrive in either order; sorting both lists compares contents only.
    std::sort(attendus.begin(), attendus.end());
    std::sort(recus.begin(), recus.end());
    // Compared inside EXPECT_TRUE so that a failure does not print whole PDF files.
    EXPECT_TRUE(recus == attendus);
}

// No print command on the machine: each sheet says so, in the machine's own terms.
TEST_F(ImpressionsDemo, ImprimerLesFichesWithoutAPrintCommandSaysSo) {
    QTemporaryDir vide;
    QStringList messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1});
                  // Set once the table is open, just before the click: an empty directory as PATH
                  // leaves no lp to be found.
                  Variable chemin("PATH", vide.path().toUtf8());
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Imprimer les fiches"));
                  messages = Repondeur().Textes();
              }),
              0);
    const QString sans_lp = QString::fromUtf8("aucun programme d'impression (lp) n'a pu être lancé pour ce fichier !!!");
    EXPECT_EQ(messages, (QStringList{sans_lp, sans_lp, QString::fromUtf8("Aucun document n'a pu être imprimé !!")}));
}

TEST_F(ImpressionsDemo, EtiquettesShowsALabelPageWhoseBarsReadBackAsTheReferences) {
    bool montree = false;
    QString utilisateur;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1, 2, 3});
                  // Prepared before the click, because the label window is modal and something
                  // must close it for the click to return.
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      montree = true;
                      Ecran::Clique(h.Quitter);
                  });
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Etiquettes"));
                  // Read during the run; the page is written in a folder named after this user.
                  utilisateur = MultiUser::G_Utilisateur;
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(montree);
    EXPECT_EQ(Repondeur().Textes(), QStringList{});
    const QString page = appli.Local() + '/' + utilisateur + "/codes_barres_tmp.htm";
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each label holds its reference once between asterisks, so nine labels give 3 + 4 + 2
    // matches.
    const QByteArray texte = f.readAll();
    // P001, P002 and P003 ask for 3, 4 and 2 labels.
    EXPECT_EQ(texte.count("*P001*"), 3);
    EXPECT_EQ(texte.count("*P002*"), 4);
    EXPECT_EQ(texte.count("*P003*"), 2);
    ASSERT_TRUE(LectureExterne::Present("chromium") && LectureExterne::Present("zbarimg"));
    QTemporaryDir d;
    const QString png = d.path() + "/etiquettes.png";
    QProcess chrome;
    // The screenshot covers the window size only, so the bars must lie within 1400 by 600. The
    // profile sits in the temporary directory and disappears with it.
    chrome.start("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                              "--user-data-dir=" + d.path() + "/profil", "--window-size=1400,600",
                              "--screenshot=" + png, "file://" + page});
    ASSERT_TRUE(chrome.waitForFinished(120000));
    ASSERT_TRUE(QFile::exists(png)) << chrome.readAllStandardError().toStdString();
    QProcess zbar;
    // With --raw each line is the decoded text alone, without the bar-code type in front.
    zbar.start("zbarimg", {"--quiet", "--raw", png});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    // zbarimg gives each code once however often it is drawn.
    QStringList codes = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Sorted because the order of detection depends on the picture.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"P001", "P002", "P003"})) << codes.join(' ').toStdString();
}

} // namespace
