// The demo's product pictures, reached as a user reaches them: a PHOTO cell of the grid
// opens "PDF ou photo", whose picture field stores, pastes, copies, deletes, shows the
// PDF sheet, opens a Word document with the desktop's program for it and burns a text;
// the logo preferences show their logo through the same field.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/ControlPhoto.h"
#include "documents/ZonePhoto.h"
#include "documents/ZoneLogoPhoto.h"
#include "documents/frmEditPhoto.h"
#include "documents/frmIncrustCopyright.h"
#include "engine/dialogues/frmPrefLogo.h"
#include "engine/dialogues/frmPreferences.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPeinture.h"
#include "tests/support/Pairs.h"

#include <QClipboard>
#include <algorithm>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {


// Clicks a box and types over its text, as a user does.
void Retape(QWidget* zone, const QString& texte) {
    // The click gives the box the keyboard focus, Ctrl+A selects what it holds, and the first
    // typed character replaces that selection; without the selection the new text would be added
    // to the old.
    Ecran::Clique(zone);
    QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
    Ecran::Tape(zone, texte);
}

// Fixture shared by the tests below. Each one works on files of its own copy of the demo, launches
// the program with a scenario as a lambda, and reads the results back through captured variables
// and the files left on disk.
class DemoPhoto : public EssaiAppli::DossierAppli {
protected:
    // The base class goes first because the demo is copied into the folder held by appli. The list
    // of answers is then emptied, since some tests check that no question was asked, or look at
    // the first one.
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    QString Local(const QString& relatif) const { return appli.Local() + '/' + relatif; }
    // Writes a plain one-colour picture and returns its full path. The folder is made first
    // because QImage::save does not create it, and the extension in the name decides the file
    // format.
    QString Image(const QString& relatif, int largeur, int hauteur) const {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QDir().mkpath(QFileInfo(Local(relatif)).path());
        EXPECT_TRUE(image.save(Local(relatif)));
        return Local(relatif);
    }
    // Returns the first row whose cell in that column is exactly the given text, or -1. The search
    // starts at 1 to skip the heading row, so callers test for a result above 0. The field must
    // exist in the table: its attribute is used without a null check.
    static int Ligne(ControlTableur& t, const QString& champ, const QString& valeur) {
        const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (t.FlexGrid->TextMatrix(r, c) == valeur) return r;
        return -1;
    }
    static void Clic(ControlTableur& t, int ligne, const QString& champ) {
        Ecran::CliqueCellule(*t.FlexGrid, ligne, t.G_Table->ListeAttribut.Item(champ)->indice);
    }
    // Opens the Photo cell of the row whose Photo value is that and runs action in the
    // attachment window, which it then closes.
    static void DansFenetre(frmMain& f, ControlTableur& t, int ligne, std::function<void(frmEditPhoto&)> action) {
        // Registered before the click, because the click is what opens the window. The action is
        // captured by value, so the handler does not depend on this function's parameter.
        QuandModale<frmEditPhoto>(&f, [action](frmEditPhoto& w) {
            action(w);
            w.reject();
        });
        Clic(t, ligne, "Photo");
    }
    // Prepares the answer to a file dialog, so it has to be called before the click that opens
    // one. The accept slot is invoked by name because QFileDialog declares it protected.
    static void Choisira(const QString& local) {
        QuandModale<QFileDialog>(nullptr, [local](QFileDialog& d) {
            d.selectFile(local);
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
    // Reads the size from the file on disk, not from what the window shows. A missing or
    // unreadable file gives a null image of 0 x 0, so the comparison fails cleanly.
    QSize Taille(const QString& relatif) const { return QImage(Local(relatif)).size(); }
};

} // namespace

TEST_F(DemoPhoto, AProductsPhotoCellOpensTheWindowAndStoresAReducedPicture) {
    // Taller than wide, so the height sets the reduction: to fit 400 x 300 the factor is 300 /
    // 1200 = 0.25, which gives 250 x 300.
    const QString vue = Image("choix/vue.jpg", 1000, 1200);
    QString titre, libelle_avant, libelle_apres;
    QSize fenetre, champ;
    bool vignette_dans_grille = false;
    // An ASSERT inside the lambda leaves only the lambda, not the test. The values are therefore
    // collected in variables and checked once the program has ended.
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int ligne = Ligne(t, "Photo", "0000039");
                  ASSERT_GT(ligne, 0);
                  DansFenetre(f, t, ligne, [&](frmEditPhoto& w) {
                      titre = w.windowTitle();
                      libelle_avant = w.Photo->Libelle();
                      // The file choice and the answer Oui are both prepared before the click on
                      // Choisir, since the dialog and the question come up while that click is
                      // being handled.
                      Choisira(vue);
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      Ecran::Clique(w.Photo->Choisir);
                      libelle_apres = w.Photo->Libelle();
                      fenetre = w.size();
                      champ = w.Photo->size();
                  });
                  // CellPicture takes no row or column: it speaks of the current cell, which has
                  // to be set first.
                  t.FlexGrid->SetRow(ligne);
                  t.FlexGrid->SetCol(t.G_Table->ListeAttribut.Item("Photo")->indice);
                  vignette_dans_grille = !t.FlexGrid->CellPicture().isNull();
                  // Lowered last, after the steps that can change the table, so the scenario ends
                  // with the table marked as unmodified.
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(titre, "PDF ou photo");
    // 400 x 300 does not fit the zone less the band: shown reduced.
    EXPECT_EQ(libelle_avant, "P0000039 400x300");
    EXPECT_EQ(libelle_apres, "P0000039 250x300");
    EXPECT_EQ(Taille("Donnees/Photos/P0000039.jpg"), QSize(250, 300));
    // The thumbnail keeps the proportions within 100 x 70: the factor is 70 / 1200, and 1000 x 70
    // / 1200 = 58.3, hence 58 wide.
    EXPECT_EQ(Taille("Donnees/Photos/P0000039T.jpg"), QSize(58, 70));
    // Shown reduced to 230 x 276 under a 24-pixel band: the window follows the field,
    // 300 twips wider and 700 higher.
    EXPECT_EQ(champ, QSize(230, 300));
    // At 15 twips a pixel, 300 twips are 20 pixels and 700 are 46.7, rounded to 47: 230 + 20 = 250
    // and 300 + 47 = 347.
    EXPECT_EQ(fenetre, QSize(250, 347));
    EXPECT_TRUE(vignette_dans_grille);
    // Stops the test here if no question was recorded, as the next line reads the first entry of
    // the list.
    ASSERT_FALSE(Repondeur().appels.isEmpty());
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Optimisation Image");
}

// A product's row with a picture or a document is as high as its thumbnail (70 px,
// "PHOTO:400;300;100;70:OUI"), and the thumbnail shows whole in its cell, not cut to a strip
// of one text line.
TEST_F(DemoPhoto, PictureRowsTakeTheThumbnailsHeight) {
    // The first number has a JPEG picture and the second a PDF sheet, so both kinds of attachment
    // are measured.
    for (const char* photo : {"0000039", "0000041"}) {
        SCOPED_TRACE(photo);
        int hauteur_photo = 0, lignes_peintes = 0;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                      ControlTableur& t = *f.ControlTableur1;
                      GrilleFlex& g = *t.FlexGrid;
                      const int c = t.G_Table->ListeAttribut.Item("Photo")->indice;
                      const int avec = Ligne(t, "Photo", photo);
                      ASSERT_GT(avec, 0);
                      // The model's indexes leave out the fixed rows and columns, so grid row r is
                      // model row r - FixedRows(), and likewise for columns.
                      const auto rect = [&](int r) {
                          return g.visualRect(g.model()->index(r - g.FixedRows(), c - g.FixedCols()));
                      };
                      // visualRect depends on how far the grid is scrolled, so the rectangle is
                      // read after this call and not before.
                      ASSERT_TRUE(Ecran::PointCellule(g, avec, c));
                      hauteur_photo = rect(avec).height();
                      // The picture's lines, told from the cell's plain background.
                      const QImage image = g.viewport()->grab(rect(avec)).toImage();
                      // The bottom right pixel stands for the background. This holds as long as
                      // the thumbnail does not reach that corner of the cell.
                      const QColor fond = image.pixelColor(image.width() - 1, image.height() - 1);
                      // Counts the pixel lines having at least one pixel unlike the background.
                      // The inner loop stops at the first such pixel, and the bool adds 0 or 1 to
                      // the total.
                      for (int y = 0; y < image.height(); ++y) {
                          bool peinte = false;
                          for (int x = 0; x < image.width() && !peinte; ++x) peinte = image.pixelColor(x, y) != fond;
                          lignes_peintes += peinte;
                      }
                      t.G_DonneesModifies = false;
                  }),
                  0);
        // Both limits sit below the 70 pixels of the thumbnail size, yet well above a single line
        // of text, which is the case to be caught.
        EXPECT_GE(hauteur_photo, 60);
        EXPECT_GE(lignes_peintes, 50);
        // Called between two launches made within one test; the tests that launch once do without
        // it.
        NouveauProgramme();
    }
}

// Every product's thumbnail shows its whole width in its column, none cut on its right (the
// row keeps the height the field's thumbnail size gives it).
TEST_F(DemoPhoto, TheProductsThumbnailsShowTheirWholeWidth) {
    // vignettes and montrees go together: the same index gives one image's full rectangle and the
    // part of it that was painted.
    QList<QRectF> cellules, vignettes, montrees;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  GrilleFlex& g = *t.FlexGrid;
                  const int c = t.G_Table->ListeAttribut.Item("Photo")->indice;
                  for (int r = 1; r < g.Rows(); ++r)
                      cellules << QRectF(g.visualRect(g.model()->index(r - g.FixedRows(), c - g.FixedCols())));
                  const Ecran::Peinture p = Ecran::PeintureDe(*g.viewport());
                  vignettes = p.images_entieres;
                  montrees = p.images;
                  t.G_DonneesModifies = false;
              }),
              0);
    int dans_la_colonne = 0;
    // A thumbnail is matched to its cell by its centre, not by its whole rectangle, so one that is
    // too wide still finds its cell and is reported. For example, 100 pixels drawn from the left
    // edge of an 80-pixel column have their centre at 50, inside, and their right edge at 100,
    // outside. Images centred in no Photo cell are passed over.
    for (qsizetype i = 0; i < vignettes.size(); ++i) {
        const QRectF& v = vignettes.at(i);
        const auto cellule = std::find_if(cellules.begin(), cellules.end(), [&](const QRectF& r) { return r.contains(v.center()); });
        if (cellule == cellules.end()) continue;
        ++dans_la_colonne;
        EXPECT_GE(v.left(), cellule->left());
        EXPECT_LE(v.right(), cellule->right()) << "vignette de " << v.width() << " px dans une colonne de "
                                               << cellule->width() << " px";
        // The painted width equals the full width only if nothing was clipped at either side. The
        // height is not compared.
        EXPECT_EQ(montrees.at(i).width(), v.width());
    }
    // The demo's products with a picture.
    EXPECT_GE(dans_la_colonne, 3);
}

// The picture and thumbnail files for the name do exist, so an empty cell and a window that stays
// shut come from the value not being a number, not from absent files.
TEST_F(DemoPhoto, OnlyAnInstanceNumberNamesAPicture) {
    // A cell holding a plain name, with files of that name beside the table.
    QFile produits(Local("Donnees/Produits.txt"));
    ASSERT_TRUE(produits.open(QIODevice::ReadOnly));
    QByteArray texte = produits.readAll();
    produits.close();
    // The tabs on both sides limit the replacement to a cell holding exactly this number; a longer
    // text containing it is left alone.
    texte.replace("\t0000039\t", "\tvue\t");
    appli.Ecrit("Donnees/Produits.txt", texte);
    Image("Donnees/Photos/Pvue.jpg", 40, 30);
    Image("Donnees/Photos/PvueT.jpg", 40, 30);
    // vignette starts at true, the value that fails, so a scenario that stops before reading the
    // cell cannot pass.
    bool ouverte = false, vignette = true;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int ligne = Ligne(t, "Photo", "vue");
                  ASSERT_GT(ligne, 0);
                  t.FlexGrid->SetRow(ligne);
                  t.FlexGrid->SetCol(t.G_Table->ListeAttribut.Item("Photo")->indice);
                  vignette = !t.FlexGrid->CellPicture().isNull();
                  // The window is expected not to open here. If it does, the handler notes it and
                  // closes it, so the scenario can still reach its end.
                  QuandModale<frmEditPhoto>(
                      &f,
                      [&](frmEditPhoto& w) {
                          ouverte = true;
                          w.reject();
                      },
                      {}, false);
                  Clic(t, ligne, "Photo");
                  // Pending events are processed before the scenario ends, so that a window opened
                  // a little after the click is noticed too.
                  EXPECT_TRUE(Ecran::LaissePasserEvenements());
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_FALSE(vignette);
    EXPECT_FALSE(ouverte);
}

TEST_F(DemoPhoto, ThePdfSheetPasteCopyAndDelete) {
    int pages = 0;
    // pdf_apres_collage starts at true for the same purpose: the check only passes if the scenario
    // got as far as looking for the file.
    bool pdf_montre = false, jpg_apres_collage = false, pdf_apres_collage = true;
    QSize copiee;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int ligne = Ligne(t, "Photo", "0000041");
                  ASSERT_GT(ligne, 0);
                  DansFenetre(f, t, ligne, [&](frmEditPhoto& w) {
                      ControlPhoto& p = *w.Photo;
                      pdf_montre = !p.ZoneWeb->isHidden();
                      pages = p.ZoneWeb->document()->pageCount();
                      // Pasted at 640 x 480, it is stored reduced to fit 400 x 300: the factor is
                      // 0.625 on both sides, which gives exactly 400 x 300, the size found again
                      // by the copy.
                      QImage collee(640, 480, QImage::Format_RGB32);
                      collee.fill(Qt::yellow);
                      QApplication::clipboard()->setImage(collee);
                      // A PDF sheet offers no menu of its own: the menu's handler is called.
                      p.ClicSurPopup(2, "COLLER_PP");
                      // Both files are looked for right after the paste, because the deletion
                      // further down removes them. The pasted picture takes the place of the PDF
                      // under the same number.
                      jpg_apres_collage = QFile::exists(Local("Donnees/Photos/P0000041.jpg"));
                      pdf_apres_collage = QFile::exists(Local("Donnees/Photos/P0000041.pdf"));
                      // Emptied so that the image read after COPIER can only come from the copy,
                      // not from the one placed there for the paste.
                      QApplication::clipboard()->clear();
                      p.ClicSurPopup(1, "COPIER");
                      copiee = QApplication::clipboard()->image().size();
                      // The answer to the deletion's question is prepared before the click that
                      // asks it.
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      Ecran::Clique(p.Effacer);
                  });
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(pdf_montre);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(jpg_apres_collage);
    EXPECT_FALSE(pdf_apres_collage);
    EXPECT_EQ(copiee, QSize(400, 300));
    // The pattern covers the picture, the PDF and the thumbnail, whose name has a T after the
    // number.
    EXPECT_TRUE(QDir(Local("Donnees/Photos")).entryList({"P0000041*"}, QDir::Files).isEmpty());
}

TEST_F(DemoPhoto, AWordDocumentOpensWithTheDesktopsProgramForIt) {
    ASSERT_TRUE(Pairs::Present("xdg-mime", "xdg-utils"));
    // A program that records what it was given, registered for Word documents.
    const QString trace = Local("ouvert.txt");
    appli.Ecrit("bureau/enregistreur.sh", ("#!/bin/sh\necho \"$@\" > '" + trace + "'\n").toUtf8());
    // A freshly written file has no execute permission, and the desktop entry could not start the
    // script without it.
    QFile::setPermissions(Local("bureau/enregistreur.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The association is read from XDG_CONFIG_HOME, and the desktop entry it names from the
    // applications folder under XDG_DATA_HOME. In that entry %f is replaced by the path of the
    // file to open.
    appli.Ecrit("xdg/config/mimeapps.list", "[Default Applications]\napplication/msword=enregistreur.desktop\n");
    appli.Ecrit("xdg/donnees/applications/enregistreur.desktop",
                ("[Desktop Entry]\nType=Application\nName=Enregistreur\nExec=" + Local("bureau/enregistreur.sh") +
                 " %f\n").toUtf8());
    // An existing but empty folder, given as the system-wide configuration so that the machine's
    // own associations do not take part.
    QDir().mkpath(Local("xdg/vide"));
    // The system's data folders are kept at the end of the list because the shared MIME database,
    // which ties .doc to application/msword, is found there. The two default folders are those the
    // standard gives when the variable is unset or empty.
    const QByteArray systeme = qEnvironmentVariableIsEmpty("XDG_DATA_DIRS") ? QByteArray("/usr/local/share:/usr/share")
                                                                             : qgetenv("XDG_DATA_DIRS");
    // The four variables are set before the launch, so that the program and the processes it
    // starts inherit them.
    Variable config("XDG_CONFIG_HOME", QFile::encodeName(Local("xdg/config")));
    Variable configs("XDG_CONFIG_DIRS", QFile::encodeName(Local("xdg/vide")));
    Variable donnees("XDG_DATA_HOME", QFile::encodeName(Local("xdg/donnees")));
    Variable dossiers("XDG_DATA_DIRS", QFile::encodeName(Local("xdg/vide")) + ':' + systeme);
    // The content is plain text, so only the extension can make it a Word document.
    appli.Ecrit("choix/Notice.doc", "notice");
    QString instance, libelle;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  // The row is found by its reference, as its Photo value is only read once the
                  // document has been stored.
                  const int ligne = Ligne(t, "Reference", "P004");
                  ASSERT_GT(ligne, 0);
                  DansFenetre(f, t, ligne, [&](frmEditPhoto& w) {
                      Choisira(Local("choix/Notice.doc"));
                      Ecran::Clique(w.Photo->Choisir);
                      libelle = w.Photo->LabDocAutre->text();
                      // The other program starts on its own time, so the scenario waits for its
                      // trace file. The result of the wait is dropped because opening the trace
                      // further down reports a failure.
                      Ecran::Clique(w.Photo->LabDocAutre);
                      (void)QTest::qWaitFor([&] { return QFile::exists(trace); }, DelaiAttente);
                  });
                  instance = t.FlexGrid->TextMatrix(ligne, t.G_Table->ListeAttribut.Item("Photo")->indice);
                  t.G_DonneesModifies = false;
              }),
              0);
    ASSERT_EQ(instance.size(), 7);
    EXPECT_EQ(libelle, "Document Word");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    const QString doc = Local("Donnees/Photos/P" + instance + ".doc");
    EXPECT_TRUE(QFile::exists(doc));
    QFile f(trace);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the recording program did not start";
    // The program must have received the stored copy, named after the number, and not the file
    // that was chosen. trimmed() removes the newline added by echo.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), doc);
}

TEST_F(DemoPhoto, ATextBurntBottomRightAndTheSettingsKept) {
    // Loaded before the launch, because the program writes the burnt picture over this same file.
    const QImage avant(Local("Donnees/Photos/P0000040.jpg"));
    bool offert = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  DansFenetre(f, t, Ligne(t, "Photo", "0000040"), [&](frmEditPhoto& w) {
                      offert = !w.Photo->PutCopyright->isHidden();
                      // Registered from inside the attachment window, before the click on
                      // PutCopyright that opens this second one.
                      QuandModale<frmIncrustCopyright>(nullptr, [](frmIncrustCopyright& d) {
                          Retape(d.LeCopyright, QString::fromUtf8("© Démo"));
                          Ecran::ChoisitDansListe(*d.Position, QString::fromUtf8("9 - En bas à droite"));
                          Ecran::ChoisitDansListe(*d.Taille, "14");
                          Ecran::Clique(d.Valider);
                      });
                      Ecran::Clique(w.Photo->PutCopyright);
                  });
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(offert);
    const QImage apres(Local("Donnees/Photos/P0000040.jpg"));
    // The comparison below reads the same coordinates in both pictures, so a difference in size
    // has to stop the test first.
    ASSERT_EQ(apres.size(), avant.size());
    // Counts the pixels whose grey level moved by more than 60. Saving a JPEG again shifts many
    // pixels slightly, and the threshold leaves those out. QRect's right() and bottom() are the
    // last pixels inside, hence the <= in both loops.
    const auto changes = [&](QRect zone) {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (std::abs(qGray(apres.pixel(x, y)) - qGray(avant.pixel(x, y))) > 60) ++n;
        return n;
    };
    // The zone runs from 250 to 392 across and from 250 to 292 down, where the text is expected;
    // the next check wants the top left quarter free of marked changes.
    EXPECT_GT(changes(QRect(250, 250, 143, 43)), 20);
    EXPECT_EQ(changes(QRect(0, 0, 200, 150)), 0);
    // One setting a line, its name and value separated by a tab. SkipEmptyParts drops the empty
    // piece after a final line end. The colour and the three styles, not touched in the window,
    // are written as well.
    const QStringList lignes = Lit("copyright_photo.dat").split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(lignes, (QStringList{QString::fromUtf8("TEXTE_COPYRIGHT\t© Démo"),
                                   QString::fromUtf8("POSITION\t9 - En bas à droite"), "COULEUR\t0", "TAILLE\t14",
                                   "GRAS\t0", "SOULIGNE\t0", "ITALIQUE\t0"}));
}

TEST_F(DemoPhoto, TheLogoPreferencesShowTheLogoInThePictureField) {
    // The demo as shipped: its "Préférences" menu entry reaches the logo settings.
    Image("Params/LogoPref1.jpg", 80, 40);
    QString libelle;
    double rapport = 0;
    bool champ_photo = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // Each handler is registered before the click that opens its window: the menu
                  // opens the preferences, whose first Logo button opens the logo settings.
                  QuandModale<frmPreferences>(&f, [&](frmPreferences& p) {
                      QuandModale<frmPrefLogo>(&p, [&](frmPrefLogo& l) {
                          // The cast gives null if the field is of another class. That is noted
                          // for the check at the end, and the label is then left unread.
                          auto* zone = qobject_cast<ZoneLogoPhoto*>(l.ControlPhoto);
                          champ_photo = zone != nullptr;
                          if (zone) libelle = zone->Photo->Libelle();
                          rapport = l.ControlPhoto->GetRapportHL();
                          l.reject();
                      });
                      Ecran::Clique(p.Logo[0]);
                      Ecran::Clique(p.Annuler);
                  });
                  EXPECT_TRUE(EssaiAppli::CliqueMenu(f, "mnuPreferences"));
              }),
              0);
    EXPECT_TRUE(champ_photo);
    EXPECT_EQ(libelle, "LogoPref1 80x40");
    // Height over width: 40 / 80 = 0.5.
    EXPECT_DOUBLE_EQ(rapport, 0.5);
}
