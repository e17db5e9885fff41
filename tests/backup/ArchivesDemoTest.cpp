// A table archived, viewed and deleted from the demo's "Clients" tool bar.
#include "app/frmMain.h"
#include "backup/frmArchiverTable.h"
#include "backup/frmImportTable.h"
#include "core/cabinet/ControlCAB.h"
#include "backup/frmVisuArchive.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ArchivesDemo : public EssaiAppli::DossierAppli {
protected:
    void Archive(frmMain& f, const QString& libelle) {
        QuandModale<frmArchiverTable>(&f, [&](frmArchiverTable& a) {
            a.LibelleArchive->setText(libelle);
            Ecran::Clique(a.Valider);
            if (a.isVisible()) a.hide();
        });
        ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "ARCHIVER_TABLE"));
    }
};

TEST_F(ArchivesDemo, ArchivedViewedAndDeleted) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString base = "Donnees/Archives/Clients_" + QDate::currentDate().toString("dd_MM_yy");
    QStringList lignes, apres_suppression;
    int rangs_grille = 0, rangs_table = 0;
    bool grille_visible = false, existe_apres = true;
    QString libelle;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                  rangs_table = f.ControlTableur1->FlexGrid->Rows();
                  Archive(f, "Avant clôture");
                  // The same day again, the replacement accepted: one archive, the second label.
                  Archive(f, "Second");
                  libelle = Lit(QString(base).replace("/", "\\") + ".txt");
                  QuandModale<frmVisuArchive>(&f, [&](frmVisuArchive& v) {
                      for (int i = 0; i < v.ListArchives->count(); ++i) lignes << v.ListArchives->item(i)->text();
                      Ecran::CliqueLigneListe(*v.ListArchives, v.ListArchives->item(0)->text());
                      grille_visible = !v.ControlTableur->isHidden();
                      rangs_grille = v.ControlTableur->FlexGrid->Rows();
                      Ecran::Clique(v.Supprimer);
                      for (int i = 0; i < v.ListArchives->count(); ++i) apres_suppression << v.ListArchives->item(i)->text();
                      v.reject();
                  });
                  ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "VISU_ARCHIVE_TABLE"));
                  existe_apres = Existe(QString(base).replace('/', '\\') + ".cab");
              }),
              0);
    EXPECT_EQ(libelle, "Second");
    EXPECT_EQ(lignes, QStringList{QDate::currentDate().toString("dd/MM/yy") + ": Second"});
    EXPECT_TRUE(grille_visible);
    EXPECT_EQ(rangs_grille, rangs_table);
    EXPECT_TRUE(apres_suppression.isEmpty());
    EXPECT_FALSE(existe_apres);
    EXPECT_EQ(Repondeur().Textes().count(QString::fromUtf8("Archivage terminé !!")), 2)
        << Repondeur().Textes().join("\n").toStdString();
}

TEST_F(ArchivesDemo, ImportTableReplacesAndReloadsTheTable) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // A cabinet of the clients' file with its last row left out.
    QFile source(appli.Local() + "/Donnees/Clients.txt");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray tout = source.readAll();
    DossierTemporaire echange;
    echange.Ecrit("table/Clients.txt", tout.left(tout.lastIndexOf("\r\n")));
    int avant = 0, apres = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_ControlCAB().MakeCAB(echange.Programme() + "\\table", echange.Programme() + "\\Clients.cab", true));
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                  avant = f.ControlTableur1->FlexGrid->Rows();
                  QuandModale<frmImportTable>(&f, [&](frmImportTable& d) {
                      QuandModale<QFileDialog>(&d, [&](QFileDialog& fd) {
                          fd.setDirectory(echange.Local());
                          fd.findChild<QLineEdit*>("fileNameEdit")->setText("Clients.cab");
                          QMetaObject::invokeMethod(&fd, "accept");
                      });
                      Ecran::Clique(d.Continuer);
                  });
                  ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "IMPORT_TABLE"));
                  apres = f.ControlTableur1->FlexGrid->Rows();
              }),
              0);
    EXPECT_EQ(apres, avant - 1);
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Import terminé !!")))
        << Repondeur().Textes().join("\n").toStdString();
}

} // namespace
