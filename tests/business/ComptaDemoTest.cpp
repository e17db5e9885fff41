// The accounting export as a new user of the demo reaches it: "Compta." on the tool bar of
// the running main window, the first quarter of 2025, each format and one file per journal;
// the files are compared with golden files and read back by Python's csv module.
#include "app/frmMain.h"
#include "business/frmCompta.h"
#include "business/frmComptaParams.h"
#include "controls/ControlDate.h"
#include "tests/app/EssaiAppli.h"
#include "tests/business/compta/RelectureCompta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString Golden = QStringLiteral(QV_FIXTURES "/compta");

class ComptaDemo : public EssaiAppli::DossierAppli {
protected:
    static void Choisira(const QString& local) {
        QuandModale<QFileDialog>(nullptr, [local](QFileDialog& d) {
            d.selectFile(local);
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
    static QByteArray Octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

TEST_F(ComptaDemo, ExportsTheFirstQuarterInEveryFormat) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString sortie = appli.Local() + "/export";
    ASSERT_TRUE(QDir().mkpath(sortie));
    QString titre, format_initial, format_dialogue;
    QStringList fichiers, messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmCompta>(&f, [&](frmCompta& c) {
                      titre = c.windowTitle();
                      format_initial = c.FormatExport->text();
                      c.DateDebPeriode->InitDate("01/01/25");
                      c.DateFinPeriode->InitDate("31/03/25");
                      // The settings dialog: "OK" alone keeps the format the window shows.
                      QuandModale<frmComptaParams>(&c, [&](frmComptaParams& d) {
                          format_dialogue = d.FormatExport->currentText();
                          d.Valider->click();
                      });
                      c.ModifParamsExport->click();
                      for (const QString format : {"EBP", "CIEL", "CEGID", "COALA", "SAGE"}) {
                          c.FormatExport->setText(format);
                          const QString nom = "ecritures_" + format + ".txt";
                          Choisira(sortie + "/" + nom);
                          Repondeur().Vide();
                          c.ExportEcritures->click();
                          messages << Repondeur().Textes().join("|");
                          fichiers << nom;
                      }
                      c.FormatExport->setText("EBP");
                      c.Export1FichierParJournal->setChecked(true);
                      Choisira(sortie + "/journal");
                      c.ExportEcritures->click();
                      for (const char* j : {"VE", "AC", "BA"}) fichiers << QString("journal_%1.txt").arg(j);
                      c.Export1FichierParJournal->setChecked(false);
                      Choisira(sortie + "/tiers.txt");
                      c.ExportTiers->click();
                      Choisira(sortie + "/cptes_gene.txt");
                      c.ExportCptesGene->click();
                      fichiers << "tiers.txt" << "cptes_gene.txt";
                      c.reject();
                  });
                  f.BoutonClick("Compta", "");
              }),
              0);
    EXPECT_EQ(titre, QString::fromUtf8("Export en comptabilité"));
    EXPECT_EQ(format_initial, "EBP");
    EXPECT_EQ(format_dialogue, "EBP");
    const QString fini = QString::fromUtf8("Export des écritures comptables terminé !!");
    EXPECT_EQ(messages, (QStringList{fini, fini, messages.value(2), fini, fini}));
    // The demo's documents are numbered with letters, which CEGID refuses: no file then.
    EXPECT_TRUE(messages.value(2).contains(QString::fromUtf8("Le n° de pièce est obligatoire"))) << messages.value(2).toStdString();
    EXPECT_FALSE(QFile::exists(sortie + "/ecritures_CEGID.txt"));
    fichiers.removeAll("ecritures_CEGID.txt");
    for (const QString& nom : fichiers) {
        EXPECT_EQ(Octets(sortie + "/" + nom), Octets(Golden + "/" + nom)) << nom.toStdString();
        const QString format = nom.section('_', 1).section('.', 0, 0);
        if (!nom.startsWith("ecritures_")) continue;
        const QString relu = RelectureCompta::Verifie(sortie + "/" + nom, format);
        EXPECT_TRUE(relu.startsWith("ok")) << nom.toStdString() << relu.toStdString();
    }
}

} // namespace
