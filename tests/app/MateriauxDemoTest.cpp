// The demo edition run as the program: the materials price update at start-up (WK after
// its settings, QZ from the day's file, the lock rule), the quote files and the CSV file
// imported from the tables' tool bars, as a user does.
#include "controls/ControlMenuBar.h"
#include "core/fenetres/frmWait.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/frmImportGene.h"
#include "exchange/frmImportProDevis.h"
#include "exchange/frmParamMetre.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Xvfb.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The progress windows shown while it lives, by their message when they close.
class TemoinAttente : public QObject {
public:
    // A filter set on the application sees the events of its objects without a pointer to the
    // progress window, which the program creates by itself. The application must therefore exist
    // before this witness.
    TemoinAttente() { qApp->installEventFilter(this); }
    ~TemoinAttente() override { qApp->removeEventFilter(this); }
    int affichages = 0;
    QString dernier;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (auto* w = qobject_cast<frmWait*>(objet)) {
            if (e->type() == QEvent::Show) ++affichages;
            // The text is read as the window hides, so it is the last message shown in it. Each
            // later window that closes replaces it.
            if (e->type() == QEvent::Hide) dernier = w->MessageAttente->text();
        }
        // Events are watched, never swallowed: returning true here would keep them from their
        // windows.
        return false;
    }
};

class MateriauxDemo : public EssaiAppli::DossierAppli {
protected:
    // Each test works on its own copy of the demo, since the updates and imports rewrite its
    // tables and delete exchange files.
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The expected table file, today's date in place of its marker.
    static QString Attendu(const QString& nom) {
        QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/materiaux/") + nom);
        // A fixture that cannot be opened gives a text naming it, so the comparison fails with the
        // cause in its message instead of comparing with an empty file.
        if (!f.open(QIODevice::ReadOnly)) return "<absent: " + nom + ">";
        return Codec::DepuisAnsi(f.readAll()).replace("JJ/MM/AA", QDate::currentDate().toString("dd/MM/yy"));
    }
    QString Materiaux() const { return Lit("Donnees\\MateriauxMetres.txt"); }
    // The settings of the demo's WK update file, as its settings window writes them.
    void RegleWK() {
        // Writes the two settings directly, for the tests that need a WK update at start-up but
        // not the settings window. It must be called before the program is launched, because the
        // update runs during the start.
        const QString wk = appli.Programme() + "\\Echanges\\MajMateriaux_WK.txt";
        appli.Ecrit("ParamAppli", Codec::VersAnsi("FORMAT_FICH_MAJ_MAT\tWK\r\nPATH_FICH_MAJ_MAT\t" + wk + "\r\n"));
    }
    static void Clique(ControlTableur& t, const QString& commande) { EssaiAppli::CliqueFonction(t, commande); }
    // Finds the first row whose cell holds exactly this text, from row 1 since row 0 is the
    // heading, or gives -1. The field must exist in the open table, as its column is read without
    // a check.
    static int Ligne(ControlTableur& t, const QString& champ, const QString& valeur) {
        const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (t.FlexGrid->TextMatrix(r, c) == valeur) return r;
        return -1;
    }
};

// Three launches share one folder: the first only saves the settings, the second applies the file,
// the third finds it already applied. Each checks the table's file on disk after the program has
// ended.
TEST_F(MateriauxDemo, TheWkUpdateRunsAtTheNextStartAfterItsSettingsThenOnlyForANewFile) {
    const QString wk = appli.Programme() + "\\Echanges\\MajMateriaux_WK.txt";
    bool dossier_cache = false, noir = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  QObject contexte;
                  QuandModale<frmParamMetre>(&contexte, [&](frmParamMetre& f) {
                      // Going through QZ first makes the choice of WK a real change: a combo box
                      // already on WK would send no signal, and the fields that depend on the
                      // format would not be refreshed.
                      f.FormatFichierMajMat->setCurrentText("QZ");
                      f.FormatFichierMajMat->setCurrentText("WK");
                      // WK is set by the path of a file and QZ by that of a folder, so one field
                      // replaces the other.
                      dossier_cache = f.PathDossierMajMat->isHidden() && !f.PathFichierMajMat->isHidden();
                      // The demo's theme "2016" writes the labels in black.
                      noir = f.LabFormatFichierMajMat->styleSheet().contains("black");
                      f.PathFichierMajMat->setCurrentText(wk);
                      Ecran::Clique(f.Valider);
                  });
                  ASSERT_TRUE(m.Action("mnuParamMetre")->isVisible());
                  EssaiAppli::CliqueMenu(m, "mnuParamMetre");
              }),
              0);
    EXPECT_TRUE(dossier_cache);
    EXPECT_TRUE(noir);
    EXPECT_TRUE(Lit("ParamAppli").contains("PATH_FICH_MAJ_MAT\t" + wk + "\r\n"));
    // Saving the settings does not start the update: the table is still the one from before.
    EXPECT_EQ(Materiaux(), Attendu("MateriauxMetres_avant.txt"));

    // The next start: the flagged change whose price moves is asked, ticked, applied.
    NouveauProgramme();
    // Forgets the messages of the launch before, so that the texts compared below belong to this
    // start alone.
    Repondeur().Vide();
    QStringList a_confirmer;
    QObject contexte;
    // The handler is set before the launch because the confirmation opens during the start-up,
    // where the test has no other hand on it; the function given to the launch below is empty.
    QuandModale<frmEditTableFils>(&contexte, [&](frmEditTableFils& f) {
        for (int r = 1; r < f.Tableur->FlexGrid->Rows(); ++r) a_confirmer << f.Tableur->GetLigneNo(r, false);
        Ecran::Clique(f.ToutSelect);
        Ecran::Clique(f.Valider);
    });
    {
        // The witness lives for this launch alone, so its count starts from zero and its last
        // message is that of this update.
        TemoinAttente attente;
        ASSERT_EQ(LanceSansConnexion([](frmMain&) {}), 0);
        EXPECT_GE(attente.affichages, 1);
        EXPECT_EQ(attente.dernier, "Enregistrement des matériaux mis à jour...");
    }
    // Checked outside the handler, so a confirmation window that never opened fails here with a
    // size of 0.
    EXPECT_EQ(a_confirmer.size(), 1);
    EXPECT_TRUE(a_confirmer.value(0).contains("RAIL48")) << a_confirmer.join('/').toStdString();
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Les matériaux ont été mis à jour !"});
    EXPECT_EQ(Materiaux(), Attendu("MateriauxMetres_WK.txt"));
    EXPECT_TRUE(Existe("Import_WK.txt"));

    // The same file again: nothing at all.
    NouveauProgramme();
    Repondeur().Vide();
    ASSERT_EQ(LanceSansConnexion([](frmMain&) {}), 0);
    // No message and an unchanged table: a file already applied is passed over in silence.
    EXPECT_TRUE(Repondeur().Textes().isEmpty());
    EXPECT_EQ(Materiaux(), Attendu("MateriauxMetres_WK.txt"));
}

// The confirmation list of the flagged prices: clicks below its rows (left, right, double)
// tick nothing, not even the current row, and OK then applies no flagged price; the others
// are applied.
TEST_F(MateriauxDemo, ClicksBelowTheConfirmationRowsTickNothing) {
    // When this gives false the body stops here, and nothing below runs in this process.
    if (!SurEcranX()) return;
    RegleWK();
    // Finds a material's line by its second field, the reference, so that one material can be
    // compared without the rest of the table.
    const auto ligne = [](const QString& table, const QString& ref) {
        for (const QString& l : table.split("\r\n"))
            if (l.section('\t', 1, 1) == ref) return l;
        return QString();
    };
    const QString avant = Materiaux();
    QStringList a_confirmer, coches;
    QObject contexte;
    QuandModale<frmEditTableFils>(&contexte, [&](frmEditTableFils& f) {
        GrilleFlex& g = *f.Tableur->FlexGrid;
        // Notes the tick column of the whole grid, heading included: an empty heading and one
        // unticked row give ",0".
        const auto releve = [&] {
            QStringList l;
            for (int r = 0; r < g.Rows(); ++r) l << g.TextMatrix(r, 0);
            coches << l.join(',');
        };
        for (int r = 1; r < g.Rows(); ++r) a_confirmer << f.Tableur->GetLigneNo(r, false);
        // The user ticks the row and unticks it again: it is the current row.
        for (int fois = 0; fois < 2; ++fois) Ecran::CliqueCellule(g, 1, 1);
        QApplication::processEvents();
        releve();
        // The point depends on the grid's real size, so it may not exist; it is checked before it
        // is used.
        const auto point = Ecran::PointHorsCellules(g, Ecran::HorsCellules::Dessous);
        ASSERT_TRUE(point);
        for (const Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton}) {
            Ecran::Clique(g.viewport(), bouton, *point);
            QApplication::processEvents();
            releve();
        }
        Ecran::DoubleClique(g.viewport(), *point);
        QApplication::processEvents();
        releve();
        Ecran::Clique(f.Valider);
    });
    ASSERT_EQ(LanceSansConnexion([](frmMain&) {}), 0);
    ASSERT_EQ(a_confirmer.size(), 1);
    EXPECT_TRUE(a_confirmer.value(0).contains("RAIL48"));
    // Four readings: after the two clicks on the row, then after the left, right and double clicks
    // below it. The tick is 0 in all four.
    EXPECT_EQ(coches, QStringList(4, ",0"));
    EXPECT_EQ(ligne(Materiaux(), "RAIL48"), ligne(avant, "RAIL48"));
    // PL13 needed no confirmation, so its line is already the one expected after a full update,
    // while RAIL48 keeps its old line.
    EXPECT_EQ(ligne(Materiaux(), "PL13"), ligne(Attendu("MateriauxMetres_WK.txt"), "PL13"));
}

TEST_F(MateriauxDemo, TheUpdateWaitsWhileAnotherUserHoldsTheTable) {
    RegleWK();
    // The lock is in place before the start, in another user's name. The update must then give way
    // without a message, leave no Import_WK.txt and leave the other user's lock as it was.
    appli.Ecrit("Donnees_MateriauxMetres.txt.lck", "AUTRE\r\n");
    ASSERT_EQ(LanceSansConnexion([](frmMain&) {}), 0);
    EXPECT_TRUE(Repondeur().Textes().isEmpty());
    EXPECT_EQ(Materiaux(), Attendu("MateriauxMetres_avant.txt"));
    EXPECT_FALSE(Existe("Import_WK.txt"));
    EXPECT_EQ(Lit("Donnees_MateriauxMetres.txt.lck"), "AUTRE\r\n");
}

TEST_F(MateriauxDemo, TheDaysQzFileIsAppliedKeptInTheHistoryAndRemoved) {
    appli.Ecrit("ParamAppli",
                Codec::VersAnsi("FORMAT_FICH_MAJ_MAT\tQZ\r\nPATH_DOSS_MAJ_MAT\t" + appli.Programme() + "\\MajQZ\r\n"));
    QFile modele(appli.Local() + "/Echanges/QZ_exemple.xml");
    ASSERT_TRUE(modele.open(QIODevice::ReadOnly));
    const QByteArray octets = modele.readAll();
    // The day's file is known by its name, which ends in the date as yyMMdd: on 14 March 2025 it
    // would be ficQBR250314.xml. The file dated 000101 is there as one of another day.
    const QString du_jour = "MajQZ\\ficQBR" + QDate::currentDate().toString("yyMMdd") + ".xml";
    appli.Ecrit("MajQZ/ficQBR" + QDate::currentDate().toString("yyMMdd") + ".xml", octets);
    appli.Ecrit("MajQZ/ficQBR000101.xml", "<TARIF/>");
    ASSERT_EQ(LanceSansConnexion([](frmMain&) {}), 0);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Les matériaux ont été mis à jour !"});
    EXPECT_EQ(Materiaux(), Attendu("MateriauxMetres_QZ.txt"));
    EXPECT_FALSE(Existe(du_jour));
    // The folder's other supplier files go once the day's file is applied.
    EXPECT_FALSE(Existe("MajQZ\\ficQBR000101.xml"));
    // The history's name carries the day of the week in French, such as ImportQZ_lundi.txt,
    // whatever the machine's language, so the same name comes back every seven days.
    const QString jour = QLocale(QLocale::French).toString(QDate::currentDate(), "dddd");
    QFile historique(appli.Local() + "/Historique/ImportQZ_" + jour + ".txt");
    ASSERT_TRUE(historique.open(QIODevice::ReadOnly));
    // The copy is compared byte for byte with the sample, which is why both are read raw, without
    // decoding.
    EXPECT_EQ(historique.readAll(), octets);
}

// The import only adds rows to the open table; nothing in the test saves them. They are written as
// the program closes, and the quote files must be gone by then, which is why both are checked
// after the launch.
TEST_F(MateriauxDemo, QuoteFilesBecomeYellowRowsAndGoOnceSaved) {
    appli.Ecrit("params_prodevis.dat",
                Codec::VersAnsi("PATH_PRODEVIS\t" + appli.Programme() + "\\Echanges\\ProDevis\r\n"));
    QStringList listes;
    int selection = 0, lignes_avant = 0, jaunes = 0;
    QString articles, client;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "DevisProDevis"));
                  ControlTableur& t = *m.ControlTableur1;
                  lignes_avant = t.FlexGrid->Rows();
                  QObject contexte;
                  // Set before the click on the tool bar, because the import window is modal and
                  // holds that click until it closes.
                  QuandModale<frmImportProDevis>(&contexte, [&](frmImportProDevis& f) {
                      for (int i = 0; i < f.Fichiers->count(); ++i) listes << f.Fichiers->item(i)->text();
                      // Nothing has been clicked in the list yet, so this counts the files
                      // selected from the opening: both of them.
                      selection = int(f.Fichiers->selectedItems().size());
                      Ecran::Clique(f.Valider);
                  });
                  Clique(t, "IMPORT_PRODEVIS");
                  const int r = Ligne(t, "NoDocument", "PD1001");
                  ASSERT_GT(r, 0);
                  // The background colour is that of the current cell, so the row and then each
                  // column must be made current before it is read. Yellow is 0x00FFFF here, with
                  // red in the low byte.
                  t.FlexGrid->SetRow(r);
                  for (int c = 1; c <= t.NbAttributs(); ++c) {
                      t.FlexGrid->SetCol(c);
                      if (t.FlexGrid->CellBackColor() == 0x00FFFF) ++jaunes;
                  }
                  articles = t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item("Articles")->indice);
                  client = t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item("NomPrenom")->indice);
                  // One row for each quote file, counted while the table is still open.
                  EXPECT_EQ(t.FlexGrid->Rows(), lignes_avant + 2);
              }),
              0);
    EXPECT_EQ(listes, (QStringList{"DEVIS1001.TXT", "DEVIS1002.TXT"}));
    EXPECT_EQ(selection, 2);
    EXPECT_EQ(Repondeur().Textes(),
              (QStringList{"Démarrer l'importation ?", "Génération terminée !! (2 fichiers ont été traités)"}));
    EXPECT_GT(jaunes, 10);
    EXPECT_EQ(client, "Garnier Louise");
    EXPECT_TRUE(articles.contains("<B>Meuble bas 60 cm</B>")) << articles.toStdString();
    EXPECT_TRUE(articles.contains(QString::fromUtf8("¤Pose d'une cuisine équipée¤"))) << articles.toStdString();
    // Saved with the table, then gone from the folder.
    EXPECT_TRUE(Lit("Donnees\\DevisProDevis.txt").contains("\tPD1002\t"));
    EXPECT_FALSE(Existe("Echanges\\ProDevis\\DEVIS1001.TXT"));
    EXPECT_FALSE(Existe("Echanges\\ProDevis\\DEVIS1002.TXT"));
}

TEST_F(MateriauxDemo, TheSampleCsvIsImportedIntoClientsWithItsQuotedValues) {
    QStringList choisis;
    bool verts = true;
    QString nb;
    QStringList noms, adresses;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "Clients"));
                  ControlTableur& t = *m.ControlTableur1;
                  QObject contexte;
                  QuandModale<frmImportGene>(&contexte, [&](frmImportGene& f) {
                      f.FormatFichier->setCurrentIndex(1);
                      f.AfficheColonnesFichier(appli.Programme() + "\\Echanges\\clients.csv");
                      // The choices are read before anything is touched: each of the file's six
                      // columns must have found its field by itself and be marked in green. A
                      // single one that is not makes verts false for good.
                      for (int i = 0; i < 6; ++i) {
                          choisis << f.Attribut.at(i)->currentText();
                          verts = verts && f.Attribut.at(i)->styleSheet().contains("AAFFAA");
                      }
                      nb = f.NbLignes->text();
                      Ecran::Clique(f.Generer);
                  });
                  Clique(t, "IMPORT_GENE");
                  const int nom = t.G_Table->ListeAttribut.Item("Nom")->indice;
                  const int adresse = t.G_Table->ListeAttribut.Item("Adresse")->indice;
                  // The rows are read after the click has returned, once the import window has
                  // closed, so they hold the clients already there and those imported.
                  for (int r = 1; r < t.FlexGrid->Rows(); ++r) {
                      noms << t.FlexGrid->TextMatrix(r, nom);
                      adresses << t.FlexGrid->TextMatrix(r, adresse);
                  }
              }),
              0);
    EXPECT_EQ(choisis, (QStringList{"Nom", "Adresse", "CodePostal", "Ville", "Telephone", "Email"}));
    EXPECT_TRUE(verts);
    EXPECT_EQ(nb, "4");
    EXPECT_EQ(Repondeur().Textes(),
              (QStringList{"Démarrer l'importation ?", "Import terminé !!"}));
    // The name is expected with two apostrophes on each side of Le Copeau, not with a double quote
    // character.
    EXPECT_TRUE(noms.contains("Atelier ''Le Copeau''")) << noms.join('/').toStdString();
    EXPECT_TRUE(noms.contains(QString::fromUtf8("Ébénisterie Noël")));
    // The comma belongs to the address: the value must stay whole and not be cut into two columns.
    EXPECT_TRUE(adresses.contains(QString::fromUtf8("3 rue de l'Église, bâtiment B"))) << adresses.join('/').toStdString();
    EXPECT_TRUE(adresses.contains(QString::fromUtf8("5 place du Marché (entrée par la cour)")));
    // No client may have an empty name, which would show that a blank or badly cut line had become
    // a row.
    EXPECT_FALSE(noms.contains(QString()));
}

} // namespace
