// A record form's web zone loads its page from a real server on 127.0.0.1, with the
// record's value percent-encoded in the query and no MySQL login in the address; a value that
// would climb out of the address's folder sends nothing.
#include "controls/navigateur/ControlWebBrowser.h"
#include "platform/navigateur/Navigateur.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecoute.h"
#include "tests/support/Pairs.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ZoneWebFiche : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Repondeur().Vide();
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << Repondeur().Textes().join(" | ").toStdString();
        if (serveur.state() != QProcess::NotRunning) {
            serveur.kill();
            serveur.waitForFinished(5000);
        }
        DossierAppli::TearDown();
    }
    // A free port of 127.0.0.1 for the server.
    bool ChoisitPort() {
        QTcpServer libre;
        if (!libre.listen(QHostAddress::LocalHost, 0)) return false;
        port = libre.serverPort();
        return true;
    }
    // python3 -m http.server on that port, serving the folder; false (and the reason) when
    // it cannot run.
    bool DemarreServeur(const QString& dossier, QString& raison) {
        const QString python = Pairs::Programme("python3", "python3");
        if (python.isEmpty()) {
            raison = "python3 absent";
            return false;
        }
        serveur.setProcessChannelMode(QProcess::SeparateChannels);
        serveur.start(python, {"-u", "-m", "http.server", QString::number(port), "--bind", "127.0.0.1", "--directory", dossier});
        if (!serveur.waitForStarted(5000)) {
            raison = "http.server ne démarre pas";
            return false;
        }
        if (AttendEcoute(port)) return true;
        raison = "http.server n'écoute pas";
        return false;
    }
    // An edition of one "Societe" record, its web zone at that address of the server
    // ("%1" its port), the record's name that one; false when no port is free.
    bool Edition(const QString& adresse, const QString& nom) {
        appli.Ecrit("site/fiche.html", "<html><head><title>Fiche</title></head><body>ok</body></html>");
        if (!ChoisitPort()) return false;
        Utilisateurs("USER\tALICE\ta\t0\r\n");
        Parametres(QString("TITRE_APPLI\tEssai\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                           "TABLE\tSociete\tDonnees\\Societe\tSociete\r\nUNE_SEULE_INSTANCE\tOUI\r\n"
                           "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tPage\tPage\tZONE_WEB|4000|3000|") +
                   adresse.arg(port) + "\t10\r\n");
        appli.Ecrit("Donnees/Societe", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tPage\r\n0000001\t" + nom + "\t\r\n"));
        return true;
    }
    // The program run with the server started, action on the record's window once it shows;
    // the reason the server could not start when it did not.
    QString LanceFiche(const std::function<void(frmEditInfosFils&)>& action) {
        QString raison;
        bool demarre = false;
        EXPECT_EQ(Lance([&](frmMain& f) {
                      demarre = DemarreServeur(appli.Local() + "/site", raison);
                      if (!demarre) return;
                      QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                          action(d);
                          d.close();
                      });
                      EssaiAppli::OuvreTable(f, "Societe");
                  }),
                  0);
        return demarre ? QString() : raison;
    }
    // The server's log, read until it holds attendu.
    QByteArray JournalJusqua(const QByteArray& attendu) {
        QByteArray journal;
        (void)QTest::qWaitFor(
            [&] {
                journal += serveur.readAllStandardError();
                return journal.contains(attendu);
            },
            DelaiAttente);
        return journal;
    }
    QProcess serveur;
    quint16 port = 0;
};

} // namespace

TEST_F(ZoneWebFiche, TheZoneAsksTheServerForTheRecordsPage) {
    ASSERT_TRUE(Edition("http://127.0.0.1:%1/fiche.html?nom=[Nom]&bd=_PARAMS_BD_INTRANET", "Dupont & Fils"));
    QByteArray journal;
    bool zone = false;
    const QString raison = LanceFiche([&](frmEditInfosFils& d) {
        zone = !d.ControlInfo->ControlZoneWeb.isEmpty() && d.ControlInfo->ControlZoneWeb[0]->isVisibleTo(d.ControlInfo);
        journal = JournalJusqua("GET /fiche.html");
    });
    ASSERT_TRUE(raison.isEmpty()) << raison.toStdString();
    EXPECT_TRUE(zone) << Repondeur().Textes().join("|").toStdString();
    ASSERT_TRUE(journal.contains("GET /fiche.html")) << journal.toStdString();
    EXPECT_TRUE(journal.contains("GET /fiche.html?nom=Dupont%20%26%20Fils&bd=SERVEUR_SQL=")) << journal.toStdString();
    EXPECT_FALSE(journal.contains("LOGIN_SQL")) << journal.toStdString();
    EXPECT_FALSE(journal.contains("PASSWORD_SQL")) << journal.toStdString();
}

// A record whose value, a path segment of the zone's address, is "..": the address would
// climb out of its folder in any browser, so the zone shows an empty page and the server
// hears nothing but the test's own request.
TEST_F(ZoneWebFiche, AZoneWhoseAddressADotValueWouldClimbShowsNothing) {
    ASSERT_TRUE(Edition("http://127.0.0.1:%1/g/[Nom]/fiche.html", ".."));
    QByteArray journal;
    QUrl montree;
    const QString raison = LanceFiche([&](frmEditInfosFils& d) {
        auto* zone = qobject_cast<ControlWebBrowser*>(d.ControlInfo->ControlZoneWeb.value(0));
        ASSERT_TRUE(zone);
        (void)QTest::qWaitFor([&] { return !zone->WebBrowser->Vue()->url().isEmpty(); }, DelaiAttente);
        montree = zone->WebBrowser->Vue()->url();
        QNetworkAccessManager reseau;
        QNetworkReply* r = reseau.get(QNetworkRequest(QUrl(QString("http://127.0.0.1:%1/temoin").arg(port))));
        (void)QTest::qWaitFor([&] { return r->isFinished(); }, DelaiAttente);
        delete r;
        journal = JournalJusqua("GET /temoin");
    });
    ASSERT_TRUE(raison.isEmpty()) << raison.toStdString();
    EXPECT_EQ(montree, QUrl("about:blank"));
    EXPECT_EQ(journal.count("\"GET "), 1) << journal.toStdString();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}
