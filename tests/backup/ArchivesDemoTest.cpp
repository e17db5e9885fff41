// A table archived, viewed and deleted from the demo's "Clients" tool bar.
#include "app/frmMain.h"
#include "backup/frmArchiverTable.h"
#include "backup/frmImportTable.h"
#include "core/cabinet/ControlCAB.h"
#include "backup/frmVisuArchive.h"
#include "core/Disque.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QDate>
#include <functional>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QTreeWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ArchivesDemo : public EssaiAppli::DossierAppli {
protected:
    // The reply to the archive window is set up before the click that opens it. A failed
    // ASSERT_TRUE leaves only this method, so the calling test goes on and its own checks must
    // catch a missing archive.
    void Archive(frmMain& f, const QString& libelle) {
        QuandModale<frmArchiverTable>(&f, [&](frmArchiverTable& a) {
            a.LibelleArchive->setText(libelle);
            Ecran::Clique(a.Valider);
            // A window still shown after its OK button is hidden here, so that it does not stay
            // open over the next step.
            if (a.isVisible()) a.hide();
        });
        ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "ARCHIVER_TABLE"));
    }
};

// The viewer's list as the user reads it: its lines, its one column "Libellé", and every
// text the window shows besides the list's, the grid's and the buttons'.
struct VueArchives {
    QStringList lignes;
    QString colonne;
    // True only when the list shows and its column header is not hidden, since the header's text
    // is checked too.
    bool liste_visible = false;
    QStringList textes;
    // What Ecran::Defauts finds wrong on the window; the test expects none.
    QStringList defauts;
};

// Copies everything into plain values, so a view can still be compared once the window is closed
// and the application has ended.
VueArchives Vue(frmVisuArchive& v) {
    VueArchives r;
    for (int i = 0; i < v.ListArchives->topLevelItemCount(); ++i) r.lignes << v.ListArchives->topLevelItem(i)->text(0);
    r.colonne = v.ListArchives->headerItem()->text(0);
    r.liste_visible = v.ListArchives->isVisible() && !v.ListArchives->header()->isHidden();
    // The search goes through all descendants, so labels inside the grid's control are skipped by
    // ancestry. Any other visible label with text lands in "textes", which the test expects empty:
    // a new label in the viewer makes it fail.
    for (const QLabel* l : v.findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty() && !v.ControlTableur->isAncestorOf(l)) r.textes << l->text();
    r.defauts = Ecran::Defauts(v);
    return r;
}

bool CliqueLigne(QTreeWidget& liste, int ligne) {
    QTreeWidgetItem* item = liste.topLevelItem(ligne);
    if (!item) return false;
    liste.scrollToItem(item);
    return Ecran::Clique(liste.viewport(), Qt::LeftButton, liste.visualItemRect(item).center());
}

TEST_F(ArchivesDemo, ArchivedViewedAndDeleted) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // Path without extension, shared by the label's ".txt" and the archive's ".cab"; on 5 March
    // 2024 it ends in "Clients_05_03_24". The day alone tells archives apart, hence the
    // replacement when archiving twice.
    const QString base = "Donnees/Archives/Clients_" + QDate::currentDate().toString("dd_MM_yy");
    VueArchives sans, avec, apres;
    int rangs_grille = 0, rangs_table = 0;
    // Each flag starts at the opposite of what is expected at the end, so a viewer callback that
    // never runs makes the test fail.
    bool grille_visible = false, existe_apres = true, supprimer_avant = true, supprimer_apres = true;
    QString libelle;
    // Opens the viewer, runs the action, then closes it. An ASSERT that fails inside the action
    // leaves only the action, so the viewer is still rejected and does not block the run.
    const auto voir = [&](frmMain& f, const std::function<void(frmVisuArchive&)>& action) {
        QuandModale<frmVisuArchive>(&f, [&](frmVisuArchive& v) {
            action(v);
            v.reject();
        });
        ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "VISU_ARCHIVE_TABLE"));
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                  // Counts the fixed rows as well, as does the count taken in the viewer's grid,
                  // so the two can be compared directly.
                  rangs_table = f.ControlTableur1->FlexGrid->Rows();
                  voir(f, [&](frmVisuArchive& v) { sans = Vue(v); });
                  Archive(f, "Avant clôture");
                  // The same day again, the replacement accepted: one archive, the second label.
                  Archive(f, "Second");
                  // The replacement works on a copy because it changes the string in place, and
                  // "base" is used again for the cabinet. The label is read now, before the viewer
                  // deletes the archive.
                  libelle = Lit(QString(base).replace("/", "\\") + ".txt");
                  voir(f, [&](frmVisuArchive& v) {
                      avec = Vue(v);
                      // Read before any line is chosen: the button must be disabled until then.
                      supprimer_avant = v.Supprimer->isEnabled();
                      ASSERT_TRUE(CliqueLigne(*v.ListArchives, 0));
                      grille_visible = !v.ControlTableur->isHidden();
                      rangs_grille = v.ControlTableur->FlexGrid->Rows();
                      Ecran::Clique(v.Supprimer);
                      // The last one gone: an empty list, and nothing left to delete.
                      apres = Vue(v);
                      supprimer_apres = v.Supprimer->isEnabled();
                  });
                  existe_apres = Existe(QString(base).replace('/', '\\') + ".cab");
              }),
              0);
    EXPECT_EQ(libelle, "Second");
    for (const VueArchives* vue : {&sans, &avec, &apres}) {
        EXPECT_EQ(vue->colonne, QString::fromUtf8("Libellé"));
        EXPECT_TRUE(vue->liste_visible);
        EXPECT_TRUE(vue->textes.isEmpty()) << vue->textes.join(" | ").toStdString();
        EXPECT_TRUE(vue->defauts.isEmpty()) << vue->defauts.join("\n").toStdString();
    }
    EXPECT_TRUE(sans.lignes.isEmpty());
    // A single line with the second label shows that the second archive took the first one's place
    // instead of adding to it.
    EXPECT_EQ(avec.lignes, QStringList{QDate::currentDate().toString("dd/MM/yy") + ": Second"});
    EXPECT_TRUE(apres.lignes.isEmpty());
    EXPECT_TRUE(grille_visible);
    EXPECT_EQ(rangs_grille, rangs_table);
    EXPECT_FALSE(existe_apres);
    EXPECT_FALSE(supprimer_avant);
    EXPECT_FALSE(supprimer_apres);
    // One message for each archiving, the replacement included; the answers are not cleared
    // between the two.
    EXPECT_EQ(Repondeur().Textes().count(QString::fromUtf8("Archivage terminé !!")), 2)
        << Repondeur().Textes().join("\n").toStdString();
}

// "Remplacer la table" on Clients: only the clients' own files change, whatever else the
// cabinet holds; a cabinet without the clients' file replaces nothing. Each case names what
// it left out.
TEST_F(ArchivesDemo, ImportTableReplacesOnlyTheChosenTablesFiles) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QFile source(appli.Local() + "/Donnees/Clients.txt");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray tout = source.readAll();
    // Cuts from the last line end on: "a\r\nb\r\nc" becomes "a\r\nb". The second case expects this
    // as one row less in the grid.
    const QByteArray sans_derniere = tout.left(tout.lastIndexOf("\r\n"));
    const QByteArray factures = Disque::LitOctets(appli.Programme() + "\\Donnees\\Factures.txt").value_or("?");
    const QString fin_ignores =
        QString::fromUtf8("\r\n\r\nFichiers de l'archive non importés (ils ne sont pas de la table Clients) : ");
    struct Cas {
        const char* nom;
        // Names are relative to the root of the cabinet, with the bytes of each file.
        QList<std::pair<QString, QByteArray>> fichiers;
        int lignes_en_moins;
        // "%1" stands for the cabinet's path, known only once the temporary folder exists; the
        // second case's text has none and stays as written.
        QString message;
        QStringList presents, absents;
    };
    // The cases share one copy of the demo, so what one imports stays for the next. The first
    // replaces nothing; the second replaces the clients, takes the document in, and names the
    // invoices and the photo as left out.
    const Cas cas[] = {
        {"les factures seules",
         {{"Factures.txt", "EnTeTe:x\r\n"}},
         0,
         QString::fromUtf8("Importation impossible: le fichier %1 ne contient pas le fichier de la table Clients "
                           "(Clients.txt), rien n'a été remplacé.") +
             fin_ignores + "Factures.txt",
         {},
         {}},
        {"les clients avec les factures et des pièces",
         {{"Clients.txt", sans_derniere},
          {"Factures.txt", "EnTeTe:x\r\n"},
          {"Documents/D0000001.rtf", "{\\rtf1 courrier}"},
          {"Photos/P9999999.jpg", "autre"}},
         1,
         QString::fromUtf8("Import terminé !!") + fin_ignores + "Factures.txt, Photos\\P9999999.jpg",
         {"Donnees/Documents/D0000001.rtf"},
         {"Donnees/Photos/P9999999.jpg"}},
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  for (const Cas& c : cas) {
                      SCOPED_TRACE(c.nom);
                      // A new folder for each case, so no file of the case before gets into the
                      // cabinet.
                      DossierTemporaire echange;
                      for (const auto& [nom, octets] : c.fichiers) echange.Ecrit("table/" + nom, octets);
                      // The cabinet is written beside "table", not in it, so it is not among the
                      // files it packs.
                      const QString cab = echange.Programme() + "\\Clients.cab";
                      ASSERT_TRUE(G_ControlCAB().MakeCAB(echange.Programme() + "\\table", cab, true));
                      ASSERT_TRUE(G_frmMain().AfficheTable("Clients", true, false, false));
                      // Counted again for each case, after the table is opened, since an earlier
                      // case may have changed the rows.
                      const int avant = f.ControlTableur1->FlexGrid->Rows();
                      // Cleared so that the last text read below comes from this import.
                      Repondeur().Vide();
                      QuandModale<frmImportTable>(&f, [&](frmImportTable& d) {
                          // Set up inside the import window's reply and before the click on
                          // "Continuer", which opens the file chooser.
                          QuandModale<QFileDialog>(&d, [&](QFileDialog& fd) {
                              fd.setDirectory(echange.Local());
                              fd.findChild<QLineEdit*>("fileNameEdit")->setText("Clients.cab");
                              // QFileDialog's "accept" is protected, so it is called by name
                              // through the meta-object.
                              QMetaObject::invokeMethod(&fd, "accept");
                          });
                          Ecran::Clique(d.Continuer);
                      });
                      ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "IMPORT_TABLE"));
                      EXPECT_EQ(f.ControlTableur1->FlexGrid->Rows(), avant - c.lignes_en_moins);
                      EXPECT_EQ(Repondeur().Textes().last(), QString(c.message).arg(cab))
                          << Repondeur().Textes().join("\n").toStdString();
                      // Both cabinets carry a "Factures.txt" with other content, so equal bytes
                      // show that it was not imported.
                      EXPECT_EQ(Disque::LitOctets(appli.Programme() + "\\Donnees\\Factures.txt").value_or("?"), factures);
                      for (const QString& p : c.presents) EXPECT_TRUE(QFile::exists(appli.Local() + '/' + p)) << p.toStdString();
                      for (const QString& p : c.absents) EXPECT_FALSE(QFile::exists(appli.Local() + '/' + p)) << p.toStdString();
                  }
              }),
              0);
}

// "Remplacer la table" proposes the table's folder name in its chooser; left by "Annuler",
// it asks nothing and replaces nothing.
TEST_F(ArchivesDemo, ImportTableProposesTheTablesFolderName) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QByteArray clients = Disque::LitOctets(appli.Programme() + "\\Donnees\\Clients.txt").value_or("?");
    QString titre, nom, dossier;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  dossier = G_frmMain().G_TableCourante->dossier;
                  // Cleared after the table is opened, so that an empty list of calls at the end
                  // speaks for the import alone.
                  Repondeur().Vide();
                  QuandModale<frmImportTable>(&f, [&](frmImportTable& d) {
                      QuandModale<QFileDialog>(&d, [&](QFileDialog& fd) {
                          titre = fd.windowTitle();
                          // The proposed name is read before the chooser is rejected, and nothing
                          // is typed into it.
                          nom = fd.findChild<QLineEdit*>("fileNameEdit")->text();
                          fd.reject();
                      });
                      Ecran::Clique(d.Continuer);
                  });
                  ASSERT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "IMPORT_TABLE"));
              }),
              0);
    EXPECT_EQ(dossier, "Donnees");
    EXPECT_EQ(titre, "Ouvrir");
    // The proposal is compared with the table's own folder, whose value is checked just above, so
    // two empty strings cannot pass as a match.
    EXPECT_EQ(nom, dossier);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(Disque::LitOctets(appli.Programme() + "\\Donnees\\Clients.txt").value_or("?"), clients);
}

} // namespace
