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

// A print server of its own on 127.0.0.1 with one raw queue whose printer is a socket of
// the test: every job arrives there as the bytes lp was given.
class ServeurImpression {
public:
    ServeurImpression() {
        QFile::setPermissions(dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                  QFile::ExeOther);
        imprimante.listen(QHostAddress::LocalHost);
        QObject::connect(&imprimante, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = imprimante.nextPendingConnection()) {
                travaux.append(QByteArray());
                const qsizetype n = travaux.size() - 1;
                QObject::connect(s, &QTcpSocket::readyRead, [this, s, n] { travaux[n] += s->readAll(); });
                QObject::connect(s, &QTcpSocket::disconnected, [this, s, n] {
                    travaux[n] += s->readAll();
                    ++termines;
                    s->deleteLater();
                });
            }
        });
    }
    ~ServeurImpression() { Arrete(); }

    bool Demarre() {
        {
            QTcpServer libre;
            libre.listen(QHostAddress::LocalHost);
            port = libre.serverPort();
        }
        const QString d = dossier.path();
        for (const char* s : {"etc", "spool", "cache", "state", "tmp", "log"}) QDir(d).mkpath(s);
        Ecrit(d + "/etc/cupsd.conf", QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                                    "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n"
                                                    "</Location>\n<Location /admin>\n  Order allow,deny\n  Allow 127.0.0.1\n"
                                                    "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                    "  </Limit>\n</Policy>\n")
                                         .arg(port));
        Ecrit(d + "/etc/cups-files.conf",
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\nTempDir %1/tmp\n"
                             "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                             "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice No\nSandboxing Relaxed\n")
                  .arg(d));
        cupsd.start(Programme("cupsd"), {"-f", "-c", d + "/etc/cupsd.conf", "-s", d + "/etc/cups-files.conf"});
        if (!cupsd.waitForStarted()) return false;
        if (!QTest::qWaitFor([this] {
                QTcpSocket s;
                s.connectToHost(QHostAddress::LocalHost, port);
                return s.waitForConnected(200);
            }, 20000))
            return false;
        QProcess lpadmin;
        lpadmin.start(Programme("lpadmin"), {"-h", Adresse(), "-p", "fiches", "-E", "-v",
                                             QStringLiteral("socket://127.0.0.1:%1").arg(imprimante.serverPort()), "-m", "raw"});
        return lpadmin.waitForFinished(30000) && lpadmin.exitCode() == 0;
    }
    void Arrete() {
        if (cupsd.state() == QProcess::NotRunning) return;
        cupsd.terminate();
        if (!cupsd.waitForFinished(10000)) cupsd.kill();
        cupsd.waitForFinished(5000);
    }
    QString Adresse() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    static QString Programme(const QString& nom) {
        return Pairs::Programme(nom, nom == QLatin1String("cupsd") ? "cups" : "cups-client");
    }

    QList<QByteArray> travaux;
    int termines = 0;

private:
    static void Ecrit(const QString& chemin, const QString& texte) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly)) f.write(texte.toUtf8());
    }
    QTemporaryDir dossier;
    QTcpServer imprimante;
    QProcess cupsd;
    quint16 port = 0;
};

class ImpressionsDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    static void Selectionne(ControlTableur& t, const QList<int>& lignes) { EssaiAppli::CliqueLignes(t, lignes); }
    QByteArray Octets(const QString& nom) const {
        QFile f(appli.Local() + '/' + nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

TEST_F(ImpressionsDemo, ImprimerLesFichesSendsBothPdfFilesToTheQueueAndCountsOnlyWhatWasHandedOver) {
    for (const char* p : {"cupsd", "lpadmin", "lp"}) ASSERT_FALSE(ServeurImpression::Programme(p).isEmpty()) << p;
    auto serveur = std::make_unique<ServeurImpression>();
    ASSERT_TRUE(serveur->Demarre());
    Variable cups("CUPS_SERVER", serveur->Adresse().toUtf8());
    Variable imprimante("PRINTER", "fiches");
    QStringList envoi, apres_arret;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1});
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Imprimer les fiches"));
                  EXPECT_TRUE(QTest::qWaitFor([&] { return serveur->termines >= 2; }, 60000));
                  // The server down: nothing is counted as printing.
                  serveur->Arrete();
                  envoi = Repondeur().Textes();
                  Repondeur().Vide();
                  Selectionne(t, {1});
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Imprimer les fiches"));
                  apres_arret = Repondeur().Textes();
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(envoi, QStringList{"2 document(s) en cours d'impression..."});
    EXPECT_EQ(apres_arret, (QStringList{"Erreur lors de l'impression !!", "Erreur lors de l'impression !!",
                                        QString::fromUtf8("Aucun document n'a pu être imprimé !!")}));
    ASSERT_EQ(serveur->travaux.size(), 2);
    QList<QByteArray> attendus{Octets("Donnees/Photos/P0000401.pdf"), Octets("Donnees/Photos/P0000402.pdf")};
    QList<QByteArray> recus = serveur->travaux;
    std::sort(attendus.begin(), attendus.end());
    std::sort(recus.begin(), recus.end());
    EXPECT_TRUE(recus == attendus);
}

TEST_F(ImpressionsDemo, EtiquettesShowsALabelPageWhoseBarsReadBackAsTheReferences) {
    bool montree = false;
    QString utilisateur;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1, 2, 3});
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      montree = true;
                      Ecran::Clique(h.Quitter);
                  });
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Etiquettes"));
                  utilisateur = MultiUser::G_Utilisateur;
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(montree);
    EXPECT_EQ(Repondeur().Textes(), QStringList{});
    const QString page = appli.Local() + '/' + utilisateur + "/codes_barres_tmp.htm";
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texte = f.readAll();
    // P001, P002 and P003 ask for 3, 4 and 2 labels.
    EXPECT_EQ(texte.count("*P001*"), 3);
    EXPECT_EQ(texte.count("*P002*"), 4);
    EXPECT_EQ(texte.count("*P003*"), 2);
    ASSERT_TRUE(LectureExterne::Present("chromium") && LectureExterne::Present("zbarimg"));
    QTemporaryDir d;
    const QString png = d.path() + "/etiquettes.png";
    QProcess chrome;
    chrome.start("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                              "--user-data-dir=" + d.path() + "/profil", "--window-size=1400,600",
                              "--screenshot=" + png, "file://" + page});
    ASSERT_TRUE(chrome.waitForFinished(120000));
    ASSERT_TRUE(QFile::exists(png)) << chrome.readAllStandardError().toStdString();
    QProcess zbar;
    zbar.start("zbarimg", {"--quiet", "--raw", png});
    ASSERT_TRUE(zbar.waitForFinished(60000));
    // zbarimg gives each code once however often it is drawn.
    QStringList codes = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"P001", "P002", "P003"})) << codes.join(' ').toStdString();
}

} // namespace
