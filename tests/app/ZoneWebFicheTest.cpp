// A record form's web zone loads its page from a real server on 127.0.0.1, with the
// record's value percent-encoded in the query and no MySQL login in the address.
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecoute.h"
#include "tests/support/Pairs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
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
    QProcess serveur;
    quint16 port = 0;
};

} // namespace

TEST_F(ZoneWebFiche, TheZoneAsksTheServerForTheRecordsPage) {
    appli.Ecrit("site/fiche.html", "<html><head><title>Fiche</title></head><body>ok</body></html>");
    ASSERT_TRUE(ChoisitPort());
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    Parametres(QString("TITRE_APPLI\tEssai\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                       "TABLE\tSociete\tDonnees\\Societe\tSociete\r\nUNE_SEULE_INSTANCE\tOUI\r\n"
                       "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
                       "ATTRIBUT\tPage\tPage\tZONE_WEB|4000|3000|http://127.0.0.1:%1/fiche.html?nom=[Nom]&bd=_PARAMS_BD_INTRANET\t10\r\n")
                   .arg(port));
    appli.Ecrit("Donnees/Societe", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tPage\r\n0000001\tDupont & Fils\t\r\n"));
    QByteArray journal;
    bool zone = false;
    QString raison;
    bool demarre = false;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  demarre = DemarreServeur(appli.Local() + "/site", raison);
                  if (!demarre) return;
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      zone = !d.ControlInfo->ControlZoneWeb.isEmpty() && d.ControlInfo->ControlZoneWeb[0]->isVisibleTo(d.ControlInfo);
                      (void)QTest::qWaitFor(
                          [&] {
                              journal += serveur.readAllStandardError();
                              return journal.contains("GET /fiche.html");
                          },
                          DelaiAttente);
                      d.close();
                  });
                  EssaiAppli::OuvreTable(f, "Societe");
              }),
              0);
    ASSERT_TRUE(demarre) << raison.toStdString();
    EXPECT_TRUE(zone) << Repondeur().Textes().join("|").toStdString();
    ASSERT_TRUE(journal.contains("GET /fiche.html")) << journal.toStdString();
    EXPECT_TRUE(journal.contains("GET /fiche.html?nom=Dupont%20%26%20Fils&bd=SERVEUR_SQL=")) << journal.toStdString();
    EXPECT_FALSE(journal.contains("LOGIN_SQL")) << journal.toStdString();
    EXPECT_FALSE(journal.contains("PASSWORD_SQL")) << journal.toStdString();
}
