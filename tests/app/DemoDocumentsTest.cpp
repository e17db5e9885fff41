// The demo's letters and pages, reached as a user reaches them: the Clients table's
// "Courrier" and "Fiche web" cells, and the home page's help zone.
#include "app/frmMain.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/ControlHTML.h"
#include "documents/ControlLettre.h"
#include "documents/frmHTML.h"
#include "documents/frmLettre.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/lettre/BoiteLettre.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/Xvfb.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A fixture whose tests run the program on their own copy of the demo folder, so they can rewrite
// its tables and add documents without touching the source tree. `Fichiers` then lets a test look
// for what a run left on disk.
class DemoDocuments : public EssaiAppli::DossierAppli {
protected:
    // The copy is made once the base class has set up `appli`. A failed copy is a fatal failure in
    // SetUp, so GoogleTest does not go on to the test body.
    void SetUp() override {
        EssaiAppli::DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The files of the application folder whose name ends so.
    QStringList Fichiers(const QString& fin) const {
        // The search covers the subfolders, so callers need not know where a document is stored.
        // It compares the end of the full path: callers put "D" before the number, so that
        // "D12.htm" would not match a file named "D0000012.htm". The order of the result is not
        // defined, hence the size checks before `[0]` is used.
        QStringList r;
        QDirIterator it(appli.Local(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(fin)) r << f;
        }
        return r;
    }
};

// The column is found by the field's name, so a test does not depend on the order of the table's
// columns. `champ` must be a field of the table shown, because the attribute found is used without
// a check.
void ClicCellule(ControlTableur& grille, int ligne, const QString& champ) {
    Ecran::CliqueCellule(*grille.FlexGrid, ligne, grille.G_Table->ListeAttribut.Item(champ)->indice);
}

// Sends one key press per character that carries the text itself and no real key code, so accented
// letters such as "ê" go through whatever the keyboard layout. The events go straight to `w`,
// wherever the focus is, and have been handled by the time the call returns.
void Tape(QWidget* w, const QString& texte) {
    for (const QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
    }
}

// True once the window shows a real page. An empty title or one that begins with "qv-fiche" counts
// as not loaded yet; the function then waits up to 20 seconds for the end-of-display signal, and a
// timeout gives false. No event is processed between the title check and the creation of the spy,
// so the signal cannot slip in between.
bool Charge(ControlHTML& c) {
    if (!c.WebBrowser->Titre().isEmpty() && !c.WebBrowser->Titre().startsWith("qv-fiche")) return true;
    QSignalSpy fin(&c, &ControlHTML::FinAffichagePage);
    return fin.wait(20000);
}

// Follows a letter from the keyboard to its file: the window's handler types and saves, the grid's
// cell then gives the number, and the number gives the file name that LibreOffice reads.
TEST_F(DemoDocuments, ALetterIsTypedSavedAndReadBackByLibreOffice) {
    QString cellule;
    bool vue = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& grille = *f.ControlTableur1;
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      vue = true;
                      EXPECT_EQ(l.windowTitle(), "DOCUMENT RTF");
                      EXPECT_TRUE(l.Lettre->Choisir->isVisible());
                      Tape(l.Lettre->Lettre, QString::fromUtf8("Madame, votre commande est prête."));
                      // Saving comes before leaving: with nothing left unsaved, closing asks no
                      // question, which the check on `Repondeur().appels` at the end relies on.
                      Ecran::Clique(l.Enregistrer);
                      Ecran::Clique(l.Quitter);
                  });
                  // The first client has its letter already: the second one gets a new one.
                  ClicCellule(grille, 2, "Courrier");
                  // The letter window has been opened and closed within the click, so the cell
                  // already holds the new document's number. It is copied out here because the
                  // grid belongs to the running main window.
                  cellule = grille.FlexGrid->TextMatrix(2, grille.G_Table->ListeAttribut.Item("Courrier")->indice);
              }),
              0);
    EXPECT_TRUE(vue);
    ASSERT_FALSE(cellule.isEmpty());
    // A cell holding 0000012 would stand for a file named D0000012.rtf. Exactly one must exist; on
    // failure the message lists the .rtf files that are there.
    const QStringList lettres = Fichiers("D" + cellule + ".rtf");
    ASSERT_EQ(lettres.size(), 1) << Fichiers(".rtf").join(" ").toStdString();
    ASSERT_TRUE(LectureExterne::Present("soffice")) << "LibreOffice est nécessaire";
    // The text is trimmed because a text export may end with a line break that the user never
    // typed.
    EXPECT_EQ(LectureExterne::ParLibreOffice(lettres[0]).trimmed(), QString::fromUtf8("Madame, votre commande est prête."));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// On a real X screen, the letter window of a client's "Courrier" shows "Choisir un document "
// clear of its text, and the button opens the file chooser on RTF files.
TEST_F(DemoDocuments, UnderXvfbChoisirUnDocumentOpensItsChooser) {
    // The string repeats this test's suite and name, so it has to change with them if the test is
    // renamed.
    QV_RELANCE_SOUS_XVFB("DemoDocuments.UnderXvfbChoisirUnDocumentOpensItsChooser", "1280x1024x24");
    bool lettre = false, choix = false;
    QString filtre;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      lettre = QTest::qWaitForWindowExposed(&l, DelaiAttente);
                      QPushButton* choisir = l.Lettre->Choisir;
                      EXPECT_TRUE(choisir->isVisible());
                      // Nothing lies over the button where a user clicks it.
                      EXPECT_EQ(l.childAt(choisir->mapTo(&l, choisir->rect().center())), choisir);
                      // This handler is armed from inside the letter window and before the click,
                      // because the file chooser is modal: `Clique` only comes back once the
                      // chooser has been rejected, and `Quitter` can be clicked after that.
                      QuandModale<QFileDialog>(&l, [&](QFileDialog& d) {
                          choix = QTest::qWaitForWindowExposed(&d, DelaiAttente);
                          filtre = d.nameFilters().join(";");
                          d.reject();
                      });
                      Ecran::Clique(choisir);
                      Ecran::Clique(l.Quitter);
                  });
                  // Row 1 is the client that already has a letter, so this opens an existing
                  // document, unlike the previous test.
                  ClicCellule(*f.ControlTableur1, 1, "Courrier");
              }),
              0);
    EXPECT_TRUE(lettre);
    EXPECT_TRUE(choix);
    EXPECT_TRUE(filtre.contains("*.rtf")) << filtre.toStdString();
}


// A new page shows the template; the help zone shows its page without buttons. The page is
// kept under the cell's new number once something wrote it while its window was open (an
// outside editor, here the test).
TEST_F(DemoDocuments, ANewPageIsMadeFromTheTemplateAndTheHelpZoneShowsItsPage) {
    QString titre_fiche, titre_aide;
    // The starting values are the opposite of what is expected at the end, so a handler that never
    // ran makes the test fail instead of passing unnoticed.
    bool fiche_boutons = false, aide_boutons = true, marquee = false;
    QString cellule;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& grille = *f.ControlTableur1;
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      EXPECT_TRUE(Charge(*h.Page));
                      titre_fiche = h.Page->WebBrowser->Titre();
                      fiche_boutons = h.Page->Modifier->isVisible();
                      // The current cell already shows its new number while the window is open,
                      // and the page's file already exists under it. That is what lets an outside
                      // program find the file and write to it.
                      const QStringList pages = Fichiers("D" + grille.FlexGrid->Text() + ".htm");
                      ASSERT_EQ(pages.size(), 1);
                      QFile page(pages[0]);
                      // Appending keeps the template's content in front, so the final file must be
                      // the template followed by this paragraph, byte for byte. The file is closed
                      // before `Actualiser` so that the reload finds the text on disk.
                      ASSERT_TRUE(page.open(QIODevice::Append));
                      page.write("<p>Client fidèle</p>");
                      page.close();
                      Ecran::Clique(h.Page->Actualiser);
                      Ecran::Clique(h.Quitter);
                  });
                  ClicCellule(grille, 2, "PageWeb");
                  cellule = grille.FlexGrid->TextMatrix(2, grille.G_Table->ListeAttribut.Item("PageWeb")->indice);
                  marquee = grille.G_DonneesModifies;
                  // Armed only after the first page window has closed, since both windows are of
                  // the same type and the first handler had to take the first one.
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      EXPECT_TRUE(Charge(*h.Page));
                      titre_aide = h.Page->WebBrowser->Titre();
                      aide_boutons = h.Imprimer->isVisible();
                      EssaiAppli::Ferme(h, h.Quitter);
                  });
                  // The help zone is reached by calling the home page's mouse-up handler directly,
                  // with the point (1500, 6000), and not by a mouse event.
                  f.fond_page_MouseUp(100 * 15, 400 * 15);
              }),
              0);
    EXPECT_EQ(titre_fiche, "Nouvelle page");
    EXPECT_TRUE(fiche_boutons);
    ASSERT_FALSE(cellule.isEmpty());
    EXPECT_TRUE(marquee);
    const QStringList pages = Fichiers("D" + cellule + ".htm");
    ASSERT_EQ(pages.size(), 1);
    QFile page(pages[0]), modele(appli.Local() + "/vide.htm");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly) && modele.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), modele.readAll() + "<p>Client fidèle</p>");
    // Nothing in the test saves the table: the number reaches Clients.txt because the grid was
    // marked as changed and the program saved it on closing.
    EXPECT_TRUE(Lit("Donnees\\Clients.txt").contains(cellule));
    EXPECT_EQ(titre_aide, "Aide");
    EXPECT_FALSE(aide_boutons);
}

// A letter or a page opened on a client's empty "Courrier" or "Fiche web", from its cell or
// from the field of its record window, and left by "Annuler" without a change leaves no file
// under the number drawn; a letter typed and not saved is no document either. The letter's
// cell keeps the number it took before its window opened, a change of the grid's that the
// closing saves; the page's cell and both fields are empty again, with no change to save.
struct AnnuleDocument {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* nom;
    // The table's field to open. In the record window it also decides which kind of button is
    // clicked: "Courrier" takes the letter's, another name the page's.
    const char* champ;
    bool fiche;
    // Only the letter's handler reads this: it types some text and then refuses to save it. It has
    // no effect on a page.
    bool tape = false;
    bool garde_numero = false;
};

class DocumentAnnule : public DemoDocuments, public ::testing::WithParamInterface<AnnuleDocument> {};

TEST_P(DocumentAnnule, OnAnEmptyCellOrFieldLeavesNoDocument) {
    const AnnuleDocument& c = GetParam();
    const QString donnees = appli.Local() + "/Donnees";
    // The content of the data files by name, taken before the program starts, to be compared with
    // what it leaves once closed.
    const QMap<QString, QByteArray> avant = ContenusDossier(donnees);
    int fenetres = 0;
    // Neither value fits an outcome where nothing was read: "?" is neither empty nor a seven-digit
    // number, so a run that never reached the cell or field fails.
    QString valeur = "?";
    bool modifiee = true;
    // Arms a handler for both kinds of window, though a case opens just one of them. They share
    // the counter `fenetres`, so its final value of 1 shows that one window opened and no second
    // one followed.
    const auto annule = [&](QObject* contexte) {
        QuandModale<frmLettre>(contexte, [&](frmLettre& l) {
            ++fenetres;
            if (c.tape) {
                Ecran::Clique(l.Lettre->Lettre);
                Tape(l.Lettre->Lettre, "Madame,");
                // The answer is prepared before the click on `Quitter`, because the question is
                // asked while that click is being handled.
                Repondeur().Repondra(Plateforme::Reponse::Non);
            }
            Ecran::Clique(l.Quitter);
        }, {}, false);
        QuandModale<frmHTML>(contexte, [&](frmHTML& h) {
            ++fenetres;
            EXPECT_TRUE(Charge(*h.Page));
            Ecran::Clique(h.Quitter);
        }, {}, false);
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  if (!c.fiche) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                      ControlTableur& grille = *f.ControlTableur1;
                      annule(&f);
                      ClicCellule(grille, 2, c.champ);
                      valeur = grille.FlexGrid->TextMatrix(2, grille.G_Table->ListeAttribut.Item(c.champ)->indice);
                      modifiee = grille.G_DonneesModifies;
                      return;
                  }
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "FichesClients"));
                  ControlTableur& grille = *f.ControlTableur1;
                  const int nom = grille.G_Table->ListeAttribut.Item("Nom")->indice;
                  int ligne = 0;
                  // Row 0 holds the titles, so 0 can mean "not found". The loop stops at the first
                  // match, as `ligne` is then no longer 0.
                  for (int i = 1; i <= grille.GetNbLignes() && !ligne; ++i)
                      if (grille.FlexGrid->TextMatrix(i, nom) == "Garage Moreau") ligne = i;
                  ASSERT_GT(ligne, 0);
                  QuandModale<frmEditOnglets>(&f, [&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      // The attribute carries two different indexes: `NoWidget` finds the field's
                      // button among the controls of its kind, `indice` finds its value in the
                      // record.
                      const ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item(c.champ);
                      annule(&w);
                      Ecran::Clique(QString(c.champ) == "Courrier" ? fiche.lettre_attribut[a.NoWidget]
                                                                  : fiche.html_attribut[a.NoWidget]);
                      // Value and change mark are read before "Annuler", while the record window
                      // and its controls still exist.
                      valeur = fiche.Valeur(a.indice);
                      modifiee = fiche.G_DonneesModifies();
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(grille, ligne);
              }),
              0);
    EXPECT_EQ(fenetres, 1);
    const QMap<QString, QByteArray> apres = ContenusDossier(donnees);
    // QMap keeps its keys sorted, so the two lists of names compare directly; a file added or lost
    // shows up in the failure message.
    EXPECT_EQ(QStringList(apres.keys()).join(' ').toStdString(), QStringList(avant.keys()).join(' ').toStdString());
    if (c.garde_numero) {
        EXPECT_TRUE(QRegularExpression("^\\d{7}$").match(valeur).hasMatch()) << valeur.toStdString();
        EXPECT_TRUE(modifiee);
        EXPECT_TRUE(Fichiers("D" + valeur + ".rtf").isEmpty());
        // The tabs around the number make sure it is a whole field of the line and not a part of a
        // longer value.
        EXPECT_TRUE(Lit("Donnees\\Clients.txt").contains("\t" + valeur + "\t")) << valeur.toStdString();
    } else {
        EXPECT_EQ(valeur.toStdString(), "");
        EXPECT_FALSE(modifiee);
    }
    // Same names are not enough: the contents must be unchanged too. Clients.txt is left out only
    // where the cell keeps its number, since the save on closing rewrites it.
    for (auto i = avant.begin(); i != avant.end(); ++i) {
        if (c.garde_numero && i.key() == "Clients.txt") continue;
        EXPECT_TRUE(apres.value(i.key()) == *i) << i.key().toStdString() << " réécrit";
    }
    // Only a letter typed asks whether to save it.
    EXPECT_EQ(Repondeur().Textes(), c.tape ? QStringList{"Sauvegarder les modifications ?"} : QStringList{})
        << Repondeur().Textes().join(" | ").toStdString();
}

// The values follow the order of the struct's fields, and those left out are false: "CellulePage"
// types nothing and expects an empty cell. The last argument names the tests, as in
// Demo/DocumentAnnule.OnAnEmptyCellOrFieldLeavesNoDocument/CelluleLettre.
INSTANTIATE_TEST_SUITE_P(Demo, DocumentAnnule,
                         ::testing::Values(AnnuleDocument{"CelluleLettre", "Courrier", false, false, true},
                                           AnnuleDocument{"CelluleLettreTapee", "Courrier", false, true, true},
                                           AnnuleDocument{"CellulePage", "PageWeb", false},
                                           AnnuleDocument{"ChampLettre", "Courrier", true},
                                           AnnuleDocument{"ChampPage", "PageWeb", true}),
                         [](const ::testing::TestParamInfo<AnnuleDocument>& i) { return std::string(i.param.nom); });

} // namespace
