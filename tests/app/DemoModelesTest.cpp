// The demo's documents from templates, reached from the tool bars of the main window:
// "Courrier" letters for customers, "Édition" of quotes as a mailing of pages, a product
// published as a small site.
#include "app/frmMain.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "controls/ControlMenuBar.h"
#include "documents/frmHTML.h"
#include "documents/ControlLettre.h"
#include "documents/frmLettre.h"
#include "platform/lettre/BoiteLettre.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranPage.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/ServeurTemoin.h"
#include "documents/ControlHTML.h"
#include "platform/navigateur/Navigateur.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// Runs the demo's main window, makes documents from its templates and checks the files written.
// Typically a test opens a table, selects rows, registers with QuandModale what to do in the
// chooser and in the document window, and last clicks the tool bar button that opens them; the
// handlers have to be in place before that click. What the windows show is copied into variables
// declared outside the pilot and checked once the program has ended, along with the files under
// appli.Local(). An ASSERT inside a pilot or a handler leaves that lambda only, not the test.
class DemoModeles : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        // Tests append to templates, fill the grid and generate files, so they work on a copy of
        // the demo under appli.Local(). If the copy fails, this fatal failure makes gtest skip the
        // test's body.
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // A missing button is recorded as a failure and the pilot goes on, so the program still
    // reaches its normal end.
    static void Bouton(ControlTableur& t, const QString& nom) {
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, nom)) << "pas de bouton " << nom.toStdString();
    }
    // The order of the list counts: rows are clicked in that order, and the documents of a mailing
    // are numbered by it.
    static void Selectionne(ControlTableur& t, const QList<int>& lignes) { EssaiAppli::CliqueLignes(t, lignes); }
    // The template chooser picks the row of that document number.
    void ChoisitModele(frmMain& f, const QString& numero) {
        // Only registers the choice; it is played when the button opens the chooser. That is after
        // this method has returned, hence numero captured by value.
        QuandModale<frmEditTableFils>(&f, [numero](frmEditTableFils& c) {
            GrilleFlex& g = *c.Tableur->FlexGrid;
            // Row 0 holds the column titles. The number is looked for in every column, hidden ones
            // included, so the click goes to the first visible column of the row found.
            for (int r = 1; r < g.Rows(); ++r)
                for (int k = 0; k < g.Cols(); ++k)
                    if (g.TextMatrix(r, k) == numero) {
                        Ecran::CliqueCellule(g, r, EssaiAppli::PremiereColonneVisible(g));
                        Ecran::Clique(c.Valider);
                        return;
                    }
            // The chooser is modal: with no matching row it still has to be closed, or the pilot
            // would stay blocked in the click that opened it.
            ADD_FAILURE() << "pas de modèle " << numero.toStdString();
            Ecran::Clique(c.Quitter);
        });
    }
    static QString Mailing(QWidget& fenetre) {
        // The first label whose text starts with "MAILING" decides, and a hidden one counts as no
        // mailing. isVisibleTo asks whether the label would show if the window did, so the answer
        // does not depend on the window itself being on screen.
        for (QLabel* l : fenetre.findChildren<QLabel*>())
            if (l->text().startsWith("MAILING")) return l->isVisibleTo(&fenetre) ? l->text() : QString();
        return QString();
    }
    // A file of the application folder, or of the user's folder in it.
    QString Chemin(const QString& nom) const {
        // The path as given comes first. Failing that, the whole tree is searched for the bare
        // file name, the folder part of nom being dropped. The name filter ignores case, since
        // QDir::CaseSensitive is not passed: "Courrier1.rtf" finds "Courrier1.RTF" on a
        // case-sensitive disk too. With no match the first path is returned, so that QFile::exists
        // on the result is false.
        const QString ici = appli.Local() + '/' + nom;
        if (QFile::exists(ici)) return ici;
        QDirIterator it(appli.Local(), {QFileInfo(nom).fileName()}, QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : ici;
    }
    // Latin-1 turns each byte into one character, and agrees with Windows-1252 on the accented
    // letters compared here. A file that cannot be opened reads as "<absent>", which makes a
    // search for expected text fail and shows up in its message.
    QString Lit(const QString& nom) const {
        QFile f(Chemin(nom));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<absent>");
    }
};

TEST_F(DemoModeles, CourrierWritesOneLetterPerCustomerWithTheirNameAndNoPageMarkup) {
    QString mailing;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  // Row 2 before row 1, the reverse of the table's order, so that the first letter
                  // proves which of the two orders the mailing follows.
                  Selectionne(t, {2, 1});
                  ChoisitModele(f, "0000950");
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      mailing = Mailing(l);
                      Ecran::Clique(l.Quitter);
                  });
                  Bouton(t, "Courrier");
              }),
              0);
    // The texts of the message boxes are printed with the failure: a mailing that never opened
    // often has its reason there.
    EXPECT_EQ(mailing, "MAILING: 2") << Repondeur().Textes().join(" | ").toStdString();
    // The letters, and the template's copy, take the extension as the function's descriptor
    // writes it (".RTF").
    QStringList lettres;
    for (QDirIterator it(appli.Local(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        if (const QString nom = QFileInfo(it.next()).fileName(); nom.startsWith("Courrier")) lettres << nom;
    // QDirIterator gives files in no set order. The comparison is with the whole list, so a
    // missing letter and one too many both fail.
    lettres.sort();
    EXPECT_EQ(lettres, QStringList({"Courrier.RTF", "Courrier1.RTF", "Courrier2.RTF"}));
    // Rows in the order they were selected.
    const QString premiere = Lit("Courrier1.RTF"), seconde = Lit("Courrier2.RTF");
    EXPECT_TRUE(premiere.contains("Garage Moreau")) << premiere.toStdString();
    EXPECT_TRUE(seconde.contains("Boulangerie Lemaire"));
    for (const QString& lettre : {premiere, seconde}) EXPECT_FALSE(lettre.contains("<span")) << lettre.toStdString();
    // The letter is also read by outside programs, which shows that it is valid RTF and not just a
    // file holding the right words. Where a program is not installed, its check is left out.
    if (LectureExterne::Present("unrtf")) {
        const QString texte = LectureExterne::ParUnrtf(Chemin("Courrier1.rtf"));
        EXPECT_TRUE(texte.contains("Garage Moreau")) << texte.toStdString();
        EXPECT_TRUE(texte.contains("38000 Grenoble"));
        EXPECT_FALSE(texte.contains("_Nom"));
    }
    if (LectureExterne::Present("soffice")) {
        const QString texte = LectureExterne::ParLibreOffice(Chemin("Courrier2.rtf"));
        EXPECT_TRUE(texte.contains("Boulangerie Lemaire")) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QString::fromUtf8("fidélité")));
    }
    // The pilot prepared no answer: a mailing that goes well asks nothing and reports nothing.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// A customer's name holding characters Windows-1252 lacks (Polish letters, an arrow, an emoji)
// in a letter of the mailing: the letter is written, each such character as RTF's own
// Unicode form, and LibreOffice reads it back whole.
TEST_F(DemoModeles, ALetterOfTheMailingKeepsCharactersWindows1252Lacks) {
    const QString nom = QString::fromUtf8("Łódź → Kraków 😀");
    QString mailing;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
                  ControlTableur& t = *f.ControlTableur1;
                  GrilleFlex& g = *t.FlexGrid;
                  bool change = false;
                  // The name's column is found by its content, from column 1 on since column 0
                  // holds the row's marker. change makes the test stop if the demo no longer has
                  // this customer in row 2, instead of merging an unchanged name.
                  for (int c = 1; c < g.Cols(); ++c)
                      if (g.TextMatrix(2, c) == QLatin1String("Garage Moreau")) {
                          g.SetTextMatrix(2, c, nom);
                          change = true;
                      }
                  ASSERT_TRUE(change);
                  Selectionne(t, {2, 1});
                  ChoisitModele(f, "0000950");
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      mailing = Mailing(l);
                      l.reject();
                  });
                  Bouton(t, "Courrier");
                  // The name was changed in the grid and is not saved. With the flag dropped, the
                  // edit gives no cause for a question on the way out; one would be counted in
                  // Repondeur().appels, checked below.
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(mailing, "MAILING: 2");
    const QString lettre = Lit("Courrier1.rtf");
    // Ł U+0141, ź U+017A, → U+2192, the emoji as its two UTF-16 halves, each with "?" for the
    // readers that know no Unicode.
    for (const char* attendu : {"\\u321\\'3f\\u243\\'f3d\\u378\\'3f \\u8594\\'3f", "\\u-10179\\'3f\\u-8704\\'3f"})
        EXPECT_TRUE(lettre.contains(QLatin1String(attendu))) << attendu << "\n" << lettre.toStdString();
    // Here LibreOffice is required, not optional as in the test above: reading the name back whole
    // is the point of this test.
    ASSERT_TRUE(LectureExterne::Present("soffice"));
    const QString texte = LectureExterne::ParLibreOffice(Chemin("Courrier1.rtf"));
    EXPECT_TRUE(texte.contains(nom)) << texte.toStdString();
    EXPECT_TRUE(texte.contains("38000 Grenoble")) << texte.toStdString();
}

// The same characters in a quote's page of the "Édition" mailing: the page is written, each
// character as a numeric reference.
TEST_F(DemoModeles, AMailingPageKeepsCharactersWindows1252LacksAsReferences) {
    QString mailing;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Devis", false, false, false));
                  ControlTableur& t = *f.ControlTableur1;
                  // The name is put in the grid alone, not in the table's file: the page is
                  // expected to take the row's values as the grid holds them.
                  t.FlexGrid->SetTextMatrix(1, t.G_Table->ListeAttribut.Item("Client")->indice,
                                            QString::fromUtf8("Łódź → Kraków 😀"));
                  Selectionne(t, {1, 2});
                  ChoisitModele(f, "0000951");
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      mailing = Mailing(h);
                      h.reject();
                  });
                  Bouton(t, QString::fromUtf8("Édition"));
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(mailing, "MAILING: 2");
    // Only what Windows-1252 lacks becomes a reference: Ł gives 321, ź 378 and the arrow 8594,
    // while ó stays a plain character. The emoji is one reference to its whole code point, 0x1F600
    // = 128512, not two halves as in the RTF letter.
    const QString page = Lit("Devis_edition1.htm");
    EXPECT_TRUE(page.contains(QString::fromUtf8("Client : &#321;ód&#378; &#8594; Kraków &#128512;"))) << page.toStdString();
    EXPECT_TRUE(Lit("Devis_edition2.htm").contains("Devis D25-00"));
}

// The letters of a mailing can be changed; moving to the next one asks to save the change.
TEST_F(DemoModeles, ALetterOfTheMailingIsEditedAndSavedWhenLeft) {
    bool editable = false, enregistrable = false;
    QStringList questions;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {2, 1});
                  ChoisitModele(f, "0000950");
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      BoiteLettre& boite = *l.Lettre->Lettre;
                      editable = !boite.isReadOnly();
                      enregistrable = l.Enregistrer->isEnabled();
                      boite.setFocus();
                      // The cursor goes to the start first, so that the typed text stays in one
                      // piece ahead of the letter's own.
                      boite.moveCursor(QTextCursor::Start);
                      QTest::keyClicks(&boite, "Ajout ");
                      // Emptied just before the click, so that questions holds only what leaving
                      // the letter asks. The answer is given in advance because the box opens, and
                      // has to be answered, during the click itself.
                      Repondeur().Vide();
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      // The scroll bar's right arrow, as a user clicks it.
                      Ecran::Clique(l.ScrollMailing, Qt::LeftButton,
                                    QPoint(l.ScrollMailing->width() - 4, l.ScrollMailing->height() / 2));
                      // Read before the window is closed, to keep anything asked on closing out of
                      // the list. The document's changed flag is then dropped, so that Quitter has
                      // no edit to ask about.
                      questions = Repondeur().Textes();
                      l.Lettre->G_DocumentModifie = false;
                      Ecran::Clique(l.Quitter);
                  });
                  Bouton(t, "Courrier");
              }),
              0);
    EXPECT_TRUE(editable);
    EXPECT_TRUE(enregistrable);
    EXPECT_EQ(questions, QStringList{"Sauvegarder les modifications ?"});
    // Both letters are read: the change has to be in the one that was left, and must not have
    // followed the window into the next one.
    EXPECT_TRUE(Lit("Courrier1.rtf").contains("Ajout ")) << Lit("Courrier1.rtf").toStdString();
    EXPECT_FALSE(Lit("Courrier2.rtf").contains("Ajout "));
}

// Row 3 gets the name made of markup while rows 1 and 2 keep theirs. As pages are numbered in the
// order of selection, page 1 is read for the ordinary values and page 3 for the escaping.
TEST_F(DemoModeles, EditionMakesAMailingOfThreeQuotePagesWithValuesLinesAndLogo) {
    QString mailing;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& t = *f.ControlTableur1;
                  // A customer's name that would be markup is shown as text.
                  t.FlexGrid->SetTextMatrix(3, t.G_Table->ListeAttribut.Item("Client")->indice, "<script>x</script>");
                  Selectionne(t, {1, 2, 3});
                  ChoisitModele(f, "0000951");
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      mailing = Mailing(h);
                      Ecran::Clique(h.Quitter);
                  });
                  Bouton(t, QString::fromUtf8("Édition"));
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(mailing, "MAILING: 3") << Repondeur().Textes().join(" | ").toStdString();
    const QString page = Lit("Devis_edition1.htm");
    for (const char* attendu : {"Devis D25-001 du 6 janvier 2025", "Client : Boulangerie Lemaire", "LogoPref1.jpg",
                                "page-break-before: always", "<table "})
        EXPECT_TRUE(page.contains(attendu)) << attendu << "\n" << page.toStdString();
    // The marker for the quote's lines must be gone, replaced by the table looked for above.
    EXPECT_FALSE(page.contains("_Lignes"));
    const QString troisieme = Lit("Devis_edition3.htm");
    EXPECT_TRUE(troisieme.contains("&lt;script&gt;x&lt;/script&gt;")) << troisieme.toStdString();
    EXPECT_FALSE(troisieme.contains("<script>"));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// "Lettre au client" in the clients' mailing and "Devis à imprimer" in the quotes' one: every
// marker of them is a merge keyword, none is left as typed.
TEST_F(DemoModeles, TheLetterAndTheQuotePageMergeEveryMarker) {
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1});
                  ChoisitModele(f, "0000351");
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) { Ecran::Clique(l.Quitter); });
                  Bouton(t, "Courrier");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  // The grid is taken from the main window again after the second table is opened,
                  // instead of through t, which was bound while the clients were shown. The
                  // chooser and the document window get new handlers too, for this second mailing.
                  Selectionne(*f.ControlTableur1, {1});
                  ChoisitModele(f, "0000352");
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) { Ecran::Clique(h.Quitter); });
                  Bouton(*f.ControlTableur1, QString::fromUtf8("Édition"));
              }),
              0);
    const QString lettre = Lit("Courrier1.rtf"), page = Lit("Devis_edition1.htm");
    // The date is expected as two-digit day, month and year: 6 January 2025 would read 06/01/25.
    EXPECT_TRUE(lettre.contains("Boulangerie Lemaire") && lettre.contains(QDate::currentDate().toString("dd/MM/yy")))
        << lettre.toStdString();
    EXPECT_TRUE(page.contains("Devis D25-001") && page.contains("Client : Boulangerie Lemaire")) << page.toStdString();
    // The bare "%" is in the list, so neither merged text may hold a percent sign at all, even one
    // that belongs to no marker. Keep this in mind when editing these two templates.
    for (const QString& texte : {lettre, page})
        for (const char* reste : {"%", "*DATE*", "_Nom", "_Numero", "_Client", "_DATE_COURANTE"})
            EXPECT_FALSE(texte.contains(reste)) << reste << "\n" << texte.toStdString();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// In the template chooser, a click on a column's title then "OK": no row is chosen, so the
// chooser stays open and nothing is merged; "Annuler" then closes it.
TEST_F(DemoModeles, TheChoosersOkWithNoRowChosenDoesNothing) {
    // Starts false, so the test also fails if the chooser never opens.
    bool encore_ouvert = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1});
                  QuandModale<frmEditTableFils>(&f, [&](frmEditTableFils& c) {
                      Ecran::CliqueEnTete(*c.Tableur->FlexGrid, 1);
                      Ecran::CliqueBouton(c, "OK");
                      encore_ouvert = c.isVisible();
                      // Cancelled only while still open: a chooser that "OK" had closed has no
                      // button left to click, and one left open would hold the pilot.
                      if (c.isVisible()) Ecran::CliqueBouton(c, "Annuler");
                  });
                  Bouton(t, "Courrier");
              }),
              0);
    EXPECT_TRUE(encore_ouvert);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    // Chemin searches the subfolders too, so this rules out a letter anywhere in the application
    // folder.
    EXPECT_FALSE(QFile::exists(Chemin("Courrier1.rtf")));
}

// The quotes' template holds a script and names a server: the mailing's pages show as
// record pages, their script never runs and the server hears nothing; their logo shows.
TEST_F(DemoModeles, EditionPagesRunNoScriptAndReachNoServer) {
    // A local server that records the requests it gets. It has to be listening before the template
    // is written, since its address goes into the markup.
    ServeurTemoin temoin;
    ASSERT_TRUE(temoin.Erreur().isEmpty()) << temoin.Erreur().toStdString();
    {
        // The block closes the file, and so writes it out, before the program reads the template.
        // D0000951.htm is the document of number 0000951, chosen below.
        QFile modele(appli.Local() + "/Donnees/Documents/D0000951.htm");
        ASSERT_TRUE(modele.open(QIODevice::Append));
        modele.write(("<script>document.title='PWNED';</script><img src='" + temoin.Adresse() +
                      "devis.png'><iframe src='" + temoin.Adresse() + "cadre.htm'></iframe>")
                         .toUtf8());
    }
    // The placeholder "-" keeps the last check honest: recues can be empty only if the pilot
    // reached its end and copied the server's list. In the same way logo at -1 means not measured
    // yet, which differs from 0, an image that did not load.
    QStringList titres, recues{"-"};
    bool fiche = false;
    int logo = -1;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1, 2, 3});
                  ChoisitModele(f, "0000951");
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      Navigateur& n = *h.Page->WebBrowser;
                      fiche = n.EstModeFiche();
                      // Each page of the mailing in turn.
                      EXPECT_TRUE(Ecran::AttendPageChargee(*n.Vue()));
                      // A title is noted for each page. Page 1 is already there when the window
                      // opens; pages 2 and 3 are reached by the scroll bar.
                      for (int page = 1; page <= 3; ++page) {
                          if (page > 1) {
                              // The mailing's scroll bar, its right arrow.
                              QSignalSpy fin(h.Page, &ControlHTML::FinAffichagePage);
                              // The spy is set up before the click, so that the end of display
                              // cannot be missed however soon it comes. That signal is awaited
                              // first, then the loading of the view, so the title read belongs to
                              // the new page.
                              Ecran::Clique(h.ScrollMailing, Qt::LeftButton,
                                            QPoint(h.ScrollMailing->width() - 3, h.ScrollMailing->height() / 2));
                              EXPECT_TRUE(QTest::qWaitFor([&] { return !fin.isEmpty(); }, DelaiAttente)) << page;
                              EXPECT_TRUE(Ecran::AttendPageChargee(*n.Vue())) << page;
                          }
                          titres << n.Titre();
                      }
                      // World 1 is Qt WebEngine's ApplicationWorld: this probe runs there even
                      // when the scripts of the page's own world are off. It gives the greatest
                      // natural width among the logo images of the page on show, the third, and 0
                      // if there is none or none loaded. The answer comes later, through the
                      // callback.
                      n.Vue()->page()->runJavaScript(
                          "Array.from(document.images).filter(i=>i.src.indexOf('LogoPref')>=0)"
                          ".map(i=>i.naturalWidth).reduce((a,b)=>Math.max(a,b),0)",
                          1, [&](const QVariant& v) { logo = v.toInt(); });
                      (void)QTest::qWaitFor([&] { return logo >= 0; }, DelaiAttente);
                      Ecran::Clique(h.Quitter);
                  });
                  Bouton(t, QString::fromUtf8("Édition"));
                  t.G_DonneesModifies = false;
                  // Read once the mailing is closed, so that requests made during the whole
                  // display are included.
                  recues = temoin.Requetes();
              }),
              0);
    EXPECT_TRUE(fiche);
    EXPECT_EQ(titres.size(), 3);
    EXPECT_FALSE(titres.contains("PWNED")) << titres.join('|').toStdString();
    EXPECT_GT(logo, 0);
    EXPECT_TRUE(recues.isEmpty()) << recues.join(' ').toStdString();
}

// The quotes' template names files beside the application folder, as a frame and as a script,
// by links that climb out of it in each spelling: "Édition" copies none of them in, and the
// pages shown hold nothing of them.
TEST_F(DemoModeles, EditionCopiesNothingFromOutsideTheApplicationFolder) {
    // A neighbour of the application folder: for a folder /tmp/abc it is /tmp/abc_dehors. The name
    // is built from the folder's own, so that relative links can reach it.
    const QString voisin = QFileInfo(appli.Local()).fileName() + "_dehors";
    const QString dehors = QFileInfo(appli.Local()).path() + '/' + voisin;
    // Removes the outside folder on the way out, also when an ASSERT ends the test early. Being
    // outside the application folder, it needs its own cleaning.
    struct Nettoyage {
        QString d;
        ~Nettoyage() { QDir(d).removeRecursively(); }
    } nettoyage{dehors};
    ASSERT_TRUE(QDir().mkpath(dehors));
    // The files share one marker text, searched for later in the whole application folder, so that
    // a copy is found even under another name.
    for (const char* nom : {"page.htm", "x.js", "image.png"}) {
        QFile f(dehors + '/' + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SECRET-DEHORS ") + nom);
    }
    const QByteArray v = voisin.toUtf8();
    {
        QFile modele(appli.Local() + "/Donnees/Documents/D0000951.htm");
        ASSERT_TRUE(modele.open(QIODevice::Append));
        // From Donnees/Documents, where the template lies, three steps up lead to the parent of
        // the application folder, and so to the neighbour. The spellings vary: a leading "./",
        // backslashes, and a folder "a" entered and left again, which takes a fourth "..".
        modele.write("<iframe SRC=\"./../../../" + v + "/page.htm\"></iframe><iframe SRC=\"..\\..\\..\\" + v +
                     "\\page.htm\"></iframe><img SRC=\"a/../../../../" + v + "/image.png\"><script SRC=\"./../../../" + v +
                     "/x.js\"></script><p>fin du devis</p>");
    }
    QStringList textes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& t = *f.ControlTableur1;
                  Selectionne(t, {1, 2});
                  ChoisitModele(f, "0000951");
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      Navigateur& n = *h.Page->WebBrowser;
                      EXPECT_TRUE(Ecran::AttendPageChargee(*n.Vue()));
                      // The text is delivered later by the callback. It adds an entry even when
                      // the page is empty, so a list that is no longer empty means the answer has
                      // come.
                      n.Vue()->page()->toPlainText([&](const QString& texte) { textes << texte; });
                      (void)QTest::qWaitFor([&] { return !textes.isEmpty(); }, DelaiAttente);
                      Ecran::Clique(h.Quitter);
                  });
                  Bouton(t, QString::fromUtf8("Édition"));
                  t.G_DonneesModifies = false;
              }),
              0);
    // Shows that the pages came from the template with the added links; without it, finding no
    // copy would prove nothing.
    EXPECT_TRUE(Lit("Devis_edition1.htm").contains("fin du devis"));
    QStringList copies;
    // Looks at contents rather than names, hidden files included.
    for (QDirIterator it(appli.Local(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile lu(it.next());
        if (lu.open(QIODevice::ReadOnly) && lu.readAll().contains("SECRET-DEHORS")) copies << lu.fileName();
    }
    EXPECT_TRUE(copies.isEmpty()) << copies.join('\n').toStdString();
    // The neighbour must also be left as it was, with nothing removed or added. entryList sorts by
    // name, hence this order.
    EXPECT_EQ(QDir(dehors).entryList(QDir::Files), QStringList({"image.png", "page.htm", "x.js"}));
    EXPECT_FALSE(textes.join(' ').contains("SECRET")) << textes.join(' ').toStdString();
}

TEST_F(DemoModeles, APublishedProductGetsItsFolderAndItsIndexIsShown) {
    QString reference;
    bool montre = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  // Read from the grid before publishing, as it names both the folder generated
                  // and the text expected in the page.
                  reference = t.FlexGrid->TextMatrix(1, t.G_Table->ListeAttribut.Item("Reference")->indice);
                  Selectionne(t, {1});
                  QuandModale<frmHTML>(&f, [&](frmHTML& h) {
                      // Made from the record: a record page, its scripts off, that shows.
                      Navigateur& n = *h.Page->WebBrowser;
                      // Held by shared pointers and captured by value: if a wait runs out, an
                      // answer that comes late still writes to live memory.
                      auto texte = std::make_shared<QString>();
                      (void)QTest::qWaitFor(
                          [&] {
                              // A new flag for each try, so that each one waits for its own
                              // answer. The text is asked for again until it holds "Référence", as
                              // the page may still be loading at first.
                              auto lu = std::make_shared<bool>(false);
                              n.Vue()->page()->toPlainText([texte, lu](const QString& t) {
                                  *texte = t;
                                  *lu = true;
                              });
                              (void)QTest::qWaitFor([&] { return *lu; }, DelaiAttente);
                              return texte->contains(QString::fromUtf8("Référence"));
                          },
                          DelaiAttente);
                      montre = n.EstModeFiche() && texte->contains(QString::fromUtf8("Référence : ") + reference);
                      Ecran::Clique(h.Quitter);
                  });
                  Bouton(t, "Publier la fiche");
              }),
              0);
    // An empty reference would make the search for "Référence : " followed by it succeed on any
    // product.
    ASSERT_FALSE(reference.isEmpty());
    EXPECT_TRUE(montre) << Repondeur().Textes().join(" | ").toStdString();
    const QString index = Lit("SiteInternet/" + reference + "/index.htm");
    EXPECT_TRUE(index.contains(QString::fromUtf8("Référence : ") + reference)) << index.toStdString();
    EXPECT_FALSE(index.contains("_Designation"));
    EXPECT_FALSE(Lit("SiteInternet/" + reference + "/style.css").contains("_Designation"));
    // The model stays as it was.
    EXPECT_TRUE(Lit("SiteInternet/ModeleProduit/index.htm").contains("_Designation"));
}

// A product whose reference cannot name the folder to generate is refused with its own cause,
// and nothing is written.
TEST_F(DemoModeles, APublishingTargetThatIsRefusedNamesItsCause) {
    // Three names that are not a plain folder name, then the model's own name in lower case: it
    // must be recognised as ModeleProduit whatever the case, since publishing there would replace
    // the model.
    const struct {
        const char* reference;
        const char* message;
    } cas[] = {
        {"..\\x", "ERREUR: Le nom du dossier à générer \"..\\x\" n'est pas accepté : un nom de dossier seul est attendu "
                   "(sans \\, / ni :) !!"},
        {"..", "ERREUR: Le nom du dossier à générer \"..\" n'est pas accepté : un nom de dossier seul est attendu "
               "(sans \\, / ni :) !!"},
        {"a/b", "ERREUR: Le nom du dossier à générer \"a/b\" n'est pas accepté : un nom de dossier seul est attendu "
                "(sans \\, / ni :) !!"},
        {"modeleproduit", "ERREUR: Le dossier à générer \"modeleproduit\" est le modèle lui-même : il ne peut pas être "
                          "remplacé !!"},
    };
    QStringList messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  for (const auto& c : cas) {
                      t.FlexGrid->SetTextMatrix(1, t.G_Table->ListeAttribut.Item("Reference")->indice,
                                                QString::fromUtf8(c.reference));
                      Selectionne(t, {1});
                      // The same row serves for every case, and the messages are emptied before
                      // each click so that an entry of messages belongs to one reference only.
                      Repondeur().Vide();
                      Bouton(t, "Publier la fiche");
                      messages << Repondeur().Textes().join(" | ");
                  }
                  t.G_DonneesModifies = false;
              }),
              0);
    for (qsizetype k = 0; k < messages.size(); ++k) EXPECT_EQ(messages[k], QString::fromUtf8(cas[k].message)) << cas[k].reference;
    // Where "..\x" would lead from SiteInternet: one step up, to a folder x in the application
    // folder.
    EXPECT_FALSE(QFile::exists(appli.Local() + "/x"));
    EXPECT_TRUE(Lit("SiteInternet/ModeleProduit/index.htm").contains("_Designation"));
}

TEST_F(DemoModeles, DescriptorsThatNameNoUsableTemplateSayWhyAndWriteNothing) {
    // In turn: an unknown table, a path that climbs out, an extension with no support, a file that
    // does not exist, and a publication asked for two rows. The extension comes back in capitals:
    // guide.txt is reported as .TXT.
    const struct {
        const char* desc;
        const char* message;
    } cas[] = {
        {"CHOIX_FICHIER:Inconnue:Document:.RTF:X", "Erreur callback CHOIX_FICHIER"},
        {"GENE_INTERNET:..\\vide.htm", "Erreur callback CHOIX_FICHIER"},
        {"GENE_INTERNET:Aide\\guide.txt", "Type de modèle non pris en charge : .TXT"},
        {"GENE_INTERNET:absente.htm", "Erreur callback CHOIX_FICHIER"},
        {"PUBLI_INTERNET:ModeleProduit:Reference", "Un seul choix possible !!"},
    };
    QStringList messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  // Two rows on purpose: the last case is refused because publishing takes one.
                  Selectionne(t, {1, 2});
                  for (const auto& c : cas) {
                      Repondeur().Vide();
                      // The descriptor is handed over directly, with no button clicked, so each
                      // case needs no change to the demo's table.
                      t.Callback(QString::fromUtf8(c.desc));
                      messages << Repondeur().Textes().join(" | ");
                  }
              }),
              0);
    for (qsizetype k = 0; k < messages.size(); ++k) EXPECT_EQ(messages[k], QString::fromUtf8(cas[k].message)) << cas[k].desc;
    // The name a first page made from absente.htm would take, numbered like Devis_edition1.htm
    // above.
    EXPECT_FALSE(QFile::exists(Chemin("absente1.htm")));
}

} // namespace
