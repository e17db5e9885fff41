// The demo edition run as the program: the take-off project selected in its grid and
// exported from the tool bar's functions, as a user does.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/frmExportMetre.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "controls/ControlOnglet.h"
#include "recordform/frmEditOnglets.h"
#include "controls/ControlBouton.h"
#include "tests/support/Ecran.h"
#include "tests/app/EssaiAppli.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Gives a test its own working copy of the demo folder, with an exports folder and known export
// settings. A test drives the program inside LanceSansConnexion, then checks the messages
// Repondeur kept and the files read back with Lit once the run is over.
class MetreDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        // A failed copy stops SetUp, and GoogleTest then skips the test body, so no test goes on
        // with a partial folder.
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        QDir(appli.Local()).mkpath("exports");
        // Written before the program starts. The tool-bar export test expects these same two lines
        // back at the end, followed by a COLONNES line, so a change here has to be made there too.
        appli.Ecrit("params_metre.dat", Codec::VersAnsi("PATH_EXPORT\t" + Exports() +
                                                       "\r\nOPEN_ENTREPRISE\t01\t02\tDEV\r\n"));
    }
    // The folder as the program writes it, with backslashes; on disk the tests reach the same
    // folder through appli.Local().
    QString Exports() const { return appli.Programme() + "\\exports"; }

    // Selects the grid rows of these project numbers.
    static void Selectionne(ControlTableur& t, const QStringList& projets) {
        // Looked up by attribute name, so the tests do not depend on where the column stands in
        // the grid.
        const int colonne = t.G_Table->ListeAttribut.Item("NoDocument")->indice;
        QList<int> lignes;
        // Data rows start at 1. A project number absent from the grid adds no row and raises no
        // failure here.
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (projets.contains(t.FlexGrid->TextMatrix(r, colonne))) lignes << r;
        EssaiAppli::CliqueLignes(t, lignes);
    }
    static void Clique(ControlTableur& t, const QString& commande) { EssaiAppli::CliqueFonction(t, commande); }
};

TEST_F(MetreDemo, TheSelectedProjectIsExportedFromTheToolBar) {
    QStringList vus;
    QString dossier_vu;
    bool colonnes = false, open_entreprise = false;
    // A failed ASSERT inside the lambda leaves just the lambda; the checks after the run still
    // execute, on whatever the captured variables held by then.
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "ProjetsMetres"));
                  ControlTableur& t = *m.ControlTableur1;
                  Selectionne(t, {"DV0001234"});
                  // The first round finds no file of that name and writes it; the second meets it
                  // and gets the question about replacing it.
                  for (int fois = 0; fois < 2; ++fois) {
                      QObject contexte;
                      // Set before the click that opens the dialog: the dialog is modal, so the
                      // click does not return until it has been closed.
                      QuandModale<frmExportMetre>(&contexte, [&](frmExportMetre& f) {
                          dossier_vu = f.PathDossier->text();
                          vus << f.NomFichier->text();
                          colonnes = f.FrameColonnes->isVisible();
                          // A click toggles the box. The test on isChecked keeps the second round
                          // from ticking it again if the dialog opens with the column already
                          // unticked.
                          if (f.Colonnes.at(0)->isChecked()) Ecran::Clique(f.Colonnes.at(0));
                          Ecran::Clique(f.Generer);
                      });
                      Clique(t, "EXPORT_METRE_CSV1");
                  }
                  QObject contexte;
                  QuandModale<frmExportMetre>(&contexte, [&](frmExportMetre& f) {
                      // This format shows its own settings frame and hides the columns frame.
                      // Rejecting the dialog exports nothing, which is why the expected messages
                      // hold none for it.
                      open_entreprise = f.FrameOpenEntreprise->isVisible() && !f.FrameColonnes->isVisible();
                      f.reject();
                  });
                  Clique(t, "EXPORT_METRE_OPENENTREPRISE");

                  Selectionne(t, {"DV0001234", "DV0001235"});
                  Clique(t, "EXPORT_METRE_CSV1");
              }),
              0);
    EXPECT_EQ(dossier_vu, Exports());
    // The client is written Dupont/Martin in the CSV itself, but the slash becomes a dash here, as
    // it would separate folders in a file name.
    EXPECT_EQ(vus, (QStringList{"Dupont-Martin-DV0001234.csv", "Dupont-Martin-DV0001234.csv"}));
    EXPECT_TRUE(colonnes);
    EXPECT_TRUE(open_entreprise);
    // Round one gives the first text, round two the question and its confirmation, and the two-row
    // selection the last. No answer is queued for the question, so the second export relies on the
    // responder's default reply.
    EXPECT_EQ(Repondeur().Textes(),
              (QStringList{"Export terminé", "Le fichier existe déjà.. Voulez-vous le remplacer ?", "Export terminé",
                           "Veuillez préalablement choisir un projet (un seul) à exporter."}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    const QString csv = Lit("exports\\Dupont-Martin-DV0001234.csv");
    EXPECT_TRUE(csv.startsWith("05/03/25;MARTIN;Dupont/Martin;411;")) << csv.toStdString();
    // Six lines after two exports show that the second replaced the file; appending would have
    // given twelve.
    EXPECT_EQ(csv.count("\r\n"), 6);
    // The settings kept: the folder, the Open Entreprise values, the first column unticked.
    EXPECT_EQ(Lit("params_metre.dat"), "PATH_EXPORT\t" + Exports() + "\r\nOPEN_ENTREPRISE\t01\t02\tDEV\r\n" +
                                           "COLONNES\t0\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\r\n");
}

// The sample project's "Articles métrés" tab shows its drawing's title and reference in bold,
// never the tags that mark them in the file.
TEST_F(MetreDemo, TheArticlesTabShowsItsBoldRowsWithoutTheirTags) {
    QStringList balises, grasses;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*m.MenuXP, "ProjetsMetres"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      // Tabs are numbered from 1 and found by key. The loop does not fail when no
                      // tab matches; the check on NomTableOnglet after it does.
                      for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i)
                          if (w.Onglets->GetCLE(i) == "UnArticleDevisMetre")
                              Ecran::Clique(w.Onglets, Qt::LeftButton, w.Onglets->lblTitre(i).Pixels().center());
                      ASSERT_EQ(w.NomTableOnglet(), "UnArticleDevisMetre");
                      GrilleFlex& g = *w.ControlTableur->FlexGrid;
                      for (int r = 1; r < g.Rows(); ++r)
                          for (int c = g.FixedCols(); c < g.Cols(); ++c) {
                              const QString t = g.TextMatrix(r, c);
                              if (t.contains("<B>", Qt::CaseInsensitive) || t.contains("</B>", Qt::CaseInsensitive)) balises << t;
                              // CellFontBold takes no coordinates and reads the current cell, so
                              // the row and column must be moved there first.
                              g.SetRow(r);
                              g.SetCol(c);
                              if (!t.isEmpty() && g.CellFontBold()) grasses << t;
                          }
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(*m.ControlTableur1, 1);
              }),
              0);
    EXPECT_TRUE(balises.isEmpty()) << balises.join(" | ").toStdString();
    // The whole list is compared, so a bold cell anywhere else in the grid fails the test too. The
    // order is row by row, then left to right.
    EXPECT_EQ(grasses, (QStringList{"Salle de bains", "REF1"}));
}

// The sample project's "Articles métrés" tab saved with "Enregistrer": the rows typed without
// a drawing keep their quantities, in the file and in the CSV1 export.
TEST_F(MetreDemo, SavingTheArticlesTabKeepsTheQuantitiesOfRowsWithoutADrawing) {
    QString articles;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*m.MenuXP, "ProjetsMetres"));
                  ControlTableur& t = *m.ControlTableur1;
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i)
                          if (w.Onglets->GetCLE(i) == "UnArticleDevisMetre")
                              Ecran::Clique(w.Onglets, Qt::LeftButton, w.Onglets->lblTitre(i).Pixels().center());
                      ASSERT_EQ(w.NomTableOnglet(), "UnArticleDevisMetre");
                      // A letter typed after the first row's designation and rubbed out: the tab
                      // is changed, its values are not.
                      ControlTableur& lignes = *w.ControlTableur;
                      const int d = lignes.G_Table->ListeAttribut.Item("Designation")->indice;
                      const QString designation = lignes.FlexGrid->TextMatrix(1, d);
                      ASSERT_TRUE(EssaiAppli::TapeCellule(lignes, 1, d, designation + "x"));
                      QTest::keyClick(lignes.ZoneChaine, Qt::Key_Backspace);
                      ASSERT_EQ(lignes.FlexGrid->TextMatrix(1, d), designation);
                      // Guards the test itself: the text is back to its first value, so this flag
                      // is what shows that the tab counts as changed before it is saved.
                      ASSERT_TRUE(lignes.G_DonneesModifies);
                      Ecran::CliqueBouton(w, "Enregistrer");
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(t, 1);
                  // Kept for the failure message alone; the check itself reads the saved file.
                  articles = t.FlexGrid->TextMatrix(1, t.G_Table->ListeAttribut.Item("Articles1")->indice);
                  Selectionne(t, {"DV0001234"});
                  QObject contexte;
                  QuandModale<frmExportMetre>(&contexte, [&](frmExportMetre& f) { Ecran::Clique(f.Generer); });
                  Clique(t, "EXPORT_METRE_CSV1");
              }),
              0);
    const QStringList lignes = Lit("Donnees\\ProjetsMetres.txt").split("\r\n");
    // A missing heading gives -1, and value() returns an empty string for an index out of range,
    // so a wrong layout ends in a failed comparison and not a crash.
    const int colonne = int(lignes.value(0).split('\t').indexOf("Articles1"));
    QStringList qte;
    // The cell holds a table of its own: "|" parts its rows and "¤" their cells. Its first row is
    // the headings, hence "Qte" at the head of the expected list.
    for (const QString& r : lignes.value(1).split('\t').value(colonne).split('|'))
        qte << r.split(QString::fromUtf8("¤")).value(5);
    EXPECT_EQ(qte, (QStringList{"Qte", "", "", "2,25", "0,4", "3"})) << articles.toStdString();
    // The export writes whole units, rounded up.
    QStringList exportees;
    for (const QString& l : Lit("exports\\Dupont-Martin-DV0001234.csv").split("\r\n", Qt::SkipEmptyParts))
        exportees << l.split(';').value(12);
    // The typed quantities 2,25, 0,4 and 3 come out as 3, 1 and 3.
    EXPECT_EQ(exportees, (QStringList{"3", "1", "3", "1", "1", "1"}));
}

// TOUTFAIRE's three files go in together or not at all: a folder named like the last one
// keeps the two others as they were, and nothing of the attempt is left in the folder.
TEST_F(MetreDemo, ToutFairePutsItsThreeFilesInPlaceAllOrNone) {
    for (const char* nom : {"CDEENTPF.TXT", "CDELGNPF.TXT"}) appli.Ecrit(QString("exports/") + nom, "ancien\r\n");
    // A folder holding a file stands where the last of the three files should go, so that file
    // cannot be put in place after the two others were prepared.
    QDir(appli.Local()).mkpath("exports/LGNCOMPF.TXT");
    appli.Ecrit("exports/LGNCOMPF.TXT/garde.txt", "du dossier");
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "ProjetsMetres"));
                  ControlTableur& t = *m.ControlTableur1;
                  Selectionne(t, {"DV0001234"});
                  QObject contexte;
                  QuandModale<frmExportMetre>(&contexte, [&](frmExportMetre& f) { Ecran::Clique(f.Generer); });
                  Clique(t, "EXPORT_METRE_TOUTFAIRE");
              }),
              0);
    // The error is the one message: no replace question for the two existing files and no "Export
    // terminé".
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{"Erreur lors de l'écriture du fichier: " + Exports() + "\\LGNCOMPF.TXT"});
    for (const char* nom : {"CDEENTPF.TXT", "CDELGNPF.TXT"}) EXPECT_EQ(Lit(QString("exports\\") + nom), "ancien\r\n") << nom;
    EXPECT_EQ(Lit("exports\\LGNCOMPF.TXT\\garde.txt"), "du dossier");
    // Hidden entries are listed as well, so a temporary file left under a dotted name would show.
    EXPECT_EQ(QDir(appli.Local() + "/exports").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"CDEENTPF.TXT", "CDELGNPF.TXT", "LGNCOMPF.TXT"}));
}

} // namespace
