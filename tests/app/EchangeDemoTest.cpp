// The demo's row exchange through cabinet archives, its refresh stamp and the grid's
// connection frame, driven through the running main window.
#include "controls/ControlMenuBar.h"
#include "controls/ControlPiedTableur.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/frmHTML.h"
#include "grid/ControlTableur.h"
#include "grid/frmConfirmImport.h"
#include "grid/frmMotCle.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Xvfb.h"

#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Fixture for moving rows between two copies of the demo: appli, from the base class, and seconde.
// The archive lies in depot, outside both. Tests register what the coming dialogs are to do, then
// click inside Demo or LanceSansConnexion, and check the collected messages and rows once the
// program has ended.
class EchangeDemo : public EssaiAppli::DossierAppli {
protected:
    // The base class is set up first, then both copies are made. A failed ASSERT here keeps the
    // test body from running on half a demo.
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        ASSERT_TRUE(seconde.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        // Only the path is set here; the file exists once a test has exported to it.
        archive = depot.Local() + "/deux_produits.cab";
    }
    // The demo in a folder of its own, driven by pilote on its Produits table.
    int Demo(const DossierTemporaire& dossier, std::function<void(ControlTableur&)> pilote) {
        // One test may start the program several times in the same process (the two-product test
        // does so three times), so each run begins with this call and with its own current folder.
        NouveauProgramme();
        QDir::setCurrent(dossier.Local());
        ModuleMain::AuDemarrage = [pilote](frmMain& f) {
            // The zero timer puts the work off until the event loop runs, after the start-up hook
            // has returned. Both lambdas hold pilote by copy, so neither depends on the other's
            // lifetime.
            QTimer::singleShot(0, &f, [&f, pilote] {
                // If the table does not open, pilote is skipped but the window still closes, so
                // Main returns and the caller's own checks fail on the empty results.
                if (EssaiAppli::OuvreTable(f, "Produits")) pilote(*f.ControlTableur1);
                // Drops the modified mark left by the pilot's work, so the window is not closed
                // with rows still marked as unsaved.
                f.ControlTableur1->G_DonneesModifies = false;
                f.close();
            });
        };
        return ModuleMain::Main({dossier.Local() + "/quorvantalis"});
    }
    // Clicks the tool-bar button of that key or caption.
    static void Bouton(ControlTableur& t, const QString& nom) {
        // ADD_FAILURE records the failure without leaving the caller, so the pilot goes on and the
        // window is still closed.
        if (!EssaiAppli::CliqueBouton(t, nom)) ADD_FAILURE() << "pas de bouton " << nom.toStdString();
    }
    // The next file dialog chooses this local path.
    void Choisit(const QString& chemin) { EssaiAppli::ChoisiraFichier(nullptr, chemin); }
    // Answers every confirmation of the import with that button.
    void Confirme(const QString& bouton) {
        // The element's text is noted before the click, because the click answers the dialog.
        // bouton is the object name of a push button, such as "CreerTout", not its caption.
        QuandModale<frmConfirmImport>(nullptr, [this, bouton](frmConfirmImport& f) {
            elements << f.EltTrouve->text();
            Ecran::Clique(f.findChild<QPushButton*>(bouton));
        });
    }
    // One grid row as the tests compare it. photo is the bare number in the cell: "0000039" goes
    // with the files P0000039.jpg and P0000039T.jpg. jaune tells whether the reference cell has
    // the yellow background.
    struct Rangee {
        QString reference;
        QString photo;
        bool jaune = false;
    };
    // Reads the rows from the grid on screen, not from the table's file, so it must run while the
    // program is still open. It moves the grid's current cell and leaves it on the last row.
    static QList<Rangee> Rangees(ControlTableur& t) {
        const int ref = t.G_Table->ListeAttribut.Item("Reference")->indice;
        const int photo = t.G_Table->ListeAttribut.Item("Photo")->indice;
        QList<Rangee> l;
        GrilleFlex* g = t.FlexGrid;
        // Row 0 holds the headings, so the six products of the demo are rows 1 to 6.
        for (int r = 1; r < g->Rows(); ++r) {
            // CellBackColor takes no row or column: it answers for the current cell, which
            // therefore has to be moved to the reference cell first.
            g->SetRow(r);
            g->SetCol(ref);
            l.append({g->TextMatrix(r, ref), g->TextMatrix(r, photo), g->CellBackColor() == 0x00FFFF});
        }
        return l;
    }
    // The archive imported into a copy by its "Importer" button, every match answered with
    // that button of the confirmation; the rows afterwards.
    QList<Rangee> Importe(const DossierTemporaire& dossier, const QString& reponse) {
        // Messages and noted elements of an earlier run are cleared, so what the test reads
        // afterwards belongs to this import alone.
        Repondeur().Vide();
        elements.clear();
        QList<Rangee> rangees;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a list.
        EXPECT_EQ(Demo(dossier, [&](ControlTableur& t) {
                      // Both answers are registered before the click, because the dialogs open
                      // while the click is being handled. The rows can be read straight after it,
                      // the import being over by then.
                      Choisit(archive);
                      Confirme(reponse);
                      Bouton(t, "IntegreZip");
                      rangees = Rangees(t);
                  }),
                  0);
        return rangees;
    }
    // A file that cannot be opened reads as "<absent>", so a missing picture is not mistaken for
    // an empty one.
    static QByteArray Octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }

    DossierTemporaire seconde;
    DossierTemporaire depot;
    QString archive;
    QStringList elements;
};

TEST_F(EchangeDemo, TwoProductsTravelWithTheirPicturesAndComeBackInPlace) {
    // Two rows exported by the table's "Exporter" function.
    ASSERT_EQ(Demo(appli, [&](ControlTableur& t) {
                  // Rows 1 and 2 are P001 and P002. The selection limits the export, which is why
                  // the picture P0000041 must be missing from the archive below.
                  EssaiAppli::CliqueLignes(t, {1, 2});
                  Choisit(archive);
                  Bouton(t, "Exporter");
              }),
              0);
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Démarrer l'exportation ?", "Export terminé !"}));
    QProcess liste;
    // The archive is listed by a separate tool, not by the program's own reader. If cabextract is
    // not found the process cannot start, waitForFinished returns false and the message says what
    // to install.
    liste.start(QStandardPaths::findExecutable("cabextract"), {"-l", archive});
    ASSERT_TRUE(liste.waitForFinished(60000)) << "cabextract est absent : lancez scripts/setup.sh";
    const QString contenu = QString::fromUtf8(liste.readAll());
    // Inside the cabinet a picture's folder is part of its name, with "%" as the separator:
    // Photos/P0000039.jpg travels as "Photos%P0000039.jpg".
    for (const char* nom : {"Produits.txt", "Photos%P0000039.jpg", "Photos%P0000039T.jpg", "Photos%P0000040.jpg"})
        EXPECT_TRUE(contenu.contains(nom)) << nom;
    EXPECT_FALSE(contenu.contains("P0000041"));

    // In the second copy they come as new yellow rows, their pictures under new numbers.
    const QList<Rangee> arrivees = Importe(seconde, "CreerTout");
    // Two rows match but only one confirmation is noted: "CreerTout", given for P001, holds for
    // P002 as well.
    EXPECT_EQ(elements, QStringList({"P001 "}));
    EXPECT_EQ(Repondeur().Textes(),
              QStringList({"Import TERMINEE:\r\nNombre de créations: 2, Nombre de remplacements: 0"}));
    // The six rows already there plus the two created.
    ASSERT_EQ(arrivees.size(), 8);
    QList<Rangee> jaunes;
    for (const Rangee& r : arrivees)
        if (r.jaune) jaunes << r;
    // The second copy now holds P001 and P002 twice. Only the colour tells the arrivals from the
    // rows that were there.
    ASSERT_EQ(jaunes.size(), 2);
    for (const Rangee& r : jaunes) {
        EXPECT_TRUE(r.reference == "P001" || r.reference == "P002");
        // The second copy already uses 0000039 and 0000040 for its own products, so an arrival
        // that kept its number would share their files.
        EXPECT_NE(r.photo, r.reference == "P001" ? "0000039" : "0000040");
        const QString source = r.reference == "P001" ? "P0000039" : "P0000040";
        // The new number is not fixed in the test: it is read from the row, and both files under
        // it must equal, byte for byte, the pair they came from in the first copy.
        for (const char* fin : {".jpg", "T.jpg"})
            EXPECT_EQ(Octets(seconde.Local() + "/Donnees/Photos/P" + r.photo + fin),
                      Octets(appli.Local() + "/Donnees/Photos/" + source + fin));
    }

    // Back into the first copy: every match replaced in place, without more questions.
    const QList<Rangee> apres = Importe(appli, "RemplacerTout");
    EXPECT_EQ(elements, QStringList({"P001 "}));
    EXPECT_EQ(Repondeur().Textes(),
              QStringList({"Import TERMINEE:\r\nNombre de créations: 0, Nombre de remplacements: 2"}));
    // Still six rows: the two matches were replaced where they stood, at the top and in the same
    // order, and no row was added.
    ASSERT_EQ(apres.size(), 6);
    EXPECT_EQ(apres[0].reference, "P001");
    EXPECT_EQ(apres[1].reference, "P002");
    // A replaced row is marked yellow just as a created one is; the third row, not in the archive,
    // keeps its colour.
    EXPECT_TRUE(apres[0].jaune && apres[1].jaune);
    EXPECT_FALSE(apres[2].jaune);
    // Compared with the picture in the source tree, since the import may have rewritten the files
    // of this copy. The number is again taken from the row.
    EXPECT_EQ(Octets(appli.Local() + "/Donnees/Photos/P" + apres[0].photo + ".jpg"),
              Octets(QStringLiteral(QV_SOURCE_DIR "/demo/Donnees/Photos/P0000039.jpg")));
}

// The file has the right extension but is no cabinet. The extraction error is told first, then the
// usual summary with two zeros, and the six rows stay. No confirmation is prepared, as no row can
// match.
TEST_F(EchangeDemo, AnArchiveThatIsNoCabinetImportsNothing) {
    depot.Ecrit("faux.cab", "pas une archive");
    QList<Rangee> rangees;
    ASSERT_EQ(Demo(appli, [&](ControlTableur& t) {
                  Choisit(depot.Local() + "/faux.cab");
                  Bouton(t, "IntegreZip");
                  rangees = Rangees(t);
              }),
              0);
    EXPECT_EQ(Repondeur().Textes(),
              QStringList({"ExtractCAB: Erreur lors de l'extraction du fichier: " + Disque::Programme(depot.Local() + "/faux.cab"),
                           "Import TERMINEE:\r\nNombre de créations: 0, Nombre de remplacements: 0"}));
    EXPECT_EQ(rangees.size(), 6);
}

TEST_F(EchangeDemo, AnIdentifyingFieldTheTableLacksImportsNothing) {
    QFile bd2(appli.Local() + "/BD2.bd2");
    ASSERT_TRUE(bd2.open(QIODevice::ReadOnly));
    QByteArray texte = bd2.readAll();
    bd2.close();
    // The edit is made on the raw bytes, so the rest of the settings file keeps its encoding.
    // Identifying fields are separated by ";": Reference exists in Produits, Couleur does not. Had
    // the text not been found, nothing would change and the message expected below would not come.
    texte.replace("IMPORT_EXPORT\tOUI\tReference", "IMPORT_EXPORT\tOUI\tReference;Couleur");
    appli.Ecrit("BD2.bd2", texte);
    QList<Rangee> rangees;
    ASSERT_EQ(Demo(appli, [&](ControlTableur& t) {
                  // No file is prepared for a dialog: the missing field has to stop the import
                  // before it asks for an archive.
                  Bouton(t, "IntegreZip");
                  rangees = Rangees(t);
              }),
              0);
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Le champ Couleur n'existe pas dans la table Produits !!"}));
    EXPECT_EQ(rangees.size(), 6);
    EXPECT_FALSE(QFileInfo::exists(appli.Local() + "/DEFAUT/EXPORT"));
}

TEST_F(EchangeDemo, AStampThatCannotBeWrittenIsToldAndTheTableReloads) {
    // A folder where the stamp should go.
    QDir().mkpath(appli.Local() + "/actualise_Donnees_Clients.txt.dat");
    // A folder of that name makes the write fail whatever the user's rights, root included, which
    // a read-only file would not do.
    int lignes = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ControlTableur& t = *f.ControlTableur1;
                  // Inside the lambda a failed ASSERT leaves only the lambda; the test itself goes
                  // on to the checks after the run.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  Bouton(t, "Actualiser");
                  lignes = t.FlexGrid->Rows();
                  t.G_DonneesModifies = false;
              }),
              0);
    ASSERT_EQ(Repondeur().Textes().size(), 1);
    EXPECT_TRUE(Repondeur().Textes()[0].startsWith("Impossible d'enregistrer la date d'actualisation dans le fichier "));
    // More than the heading row: the clients are in the grid although the stamp failed.
    EXPECT_GT(lignes, 1);
}

TEST_F(EchangeDemo, TheKeywordBrowserListsCopiesAndPrints) {
    QStringList noeuds;
    QString copie;
    bool imprimee = false;
    // The handler is registered before the program starts and does all its work while the browser
    // is open; the results are checked after the run. It ends with reject(), which closes the
    // browser.
    QuandModale<frmMotCle>(nullptr, [&](frmMotCle& f) {
        QTreeWidget* arbre = f.TreeViewMotsCle;
        // Top-level lines only: the group "Contacts" counts as one entry and its own lines are not
        // listed.
        for (int i = 0; i < arbre->topLevelItemCount(); ++i) noeuds << arbre->topLevelItem(i)->text(0);
        // A right click on the first keyword, then the first entry of its menu.
        const QRect ligne = arbre->visualItemRect(arbre->topLevelItem(0));
        // The point is in the coordinates of the tree's viewport, which is why the clicks go to
        // the viewport and not to the tree.
        const QPoint premier(ligne.left() + 40, ligne.center().y());
        Ecran::Clique(arbre->viewport(), Qt::LeftButton, premier);
        Ecran::Clique(arbre->viewport(), Qt::RightButton, premier);
        // Without a menu nothing is clicked, and the clipboard check after the run fails instead
        // of the handler.
        if (f.popup->isVisible() && !f.popup->actions().isEmpty()) Ecran::CliqueAction(*f.popup, "Copier");
        f.popup->hide();
        copie = QApplication::clipboard()->text();
        // Prepared before the click on the print button, since the page window opens during that
        // click.
        QuandModale<frmHTML>(nullptr, [&](frmHTML& h) {
            imprimee = h.isVisible();
            Ecran::Clique(h.Quitter);
        });
        Ecran::Clique(f.PrintMotsCle);
        f.reject();
    });
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) { EssaiAppli::CliqueMenu(f, "TABLE_MOTS_CLE1"); }), 0);
    // Every field is a keyword unless told otherwise; the demo names its client's; a record
    // field is its table's group.
    EXPECT_EQ(noeuds, QStringList({"_Nom.................: Nom du client", "_Adresse.............: Adresse - Adresse - ",
                                   "_CodePostal..........: Code postal - CodePostal - ",
                                   "_Ville...............: Ville - Ville - ",
                                   "_Telephone...........: Téléphone - Telephone - ",
                                   "_Email...............: E-mail - Email - ", "Contacts",
                                   "_Courrier............: Courrier - Courrier - ",
                                   "_PageWeb.............: Fiche web - PageWeb - ",
                                   "_Code................: N° client - Code - ",
                                   "_Couleur.............: Couleur - Couleur - ",
                                   "_Graphique...........: Graphique - Graphique - ",
                                   "_Factures............: Factures - Factures - "}))
        << noeuds.join("|").toStdString();
    // Only the keyword is copied, without the dots and the description shown on its line.
    EXPECT_EQ(copie, "_Nom");
    const QString page = Lit("DEFAUT\\mots_cle.htm");
    EXPECT_TRUE(page.startsWith("<p align='center'><font face='Verdana' size='3'><b>Les mots clés: Clients</b><br>\r\n"));
    EXPECT_TRUE(page.contains("<td align='center'><font face='Verdana' size='2'>_Ville</font></td>"));
    // The list is shown in the page window.
    EXPECT_TRUE(imprimee);
    EXPECT_TRUE(Repondeur().Textes().isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

// On a small real screen, "Outils", "Mots clés", "Clients" opens the browser within the
// screen, and every line can be read to its end: the column holds it whole, and where the
// window cannot show it all, the tree scrolls sideways to its end.
TEST_F(EchangeDemo, UnderXvfbTheKeywordBrowserShowsEveryLineWhole) {
    // The test is named here in full, suite and name, so this text has to follow when the test is
    // renamed.
    QV_RELANCE_SOUS_XVFB("EchangeDemo.UnderXvfbTheKeywordBrowserShowsEveryLineWhole", "800x600x24");
    bool vue = false;
    QuandModale<frmMotCle>(nullptr, [&](frmMotCle& f) {
        // Positions and sizes mean something only once the window is on screen. vue also proves
        // that this handler ran: otherwise the checks in it would be skipped unnoticed.
        vue = QTest::qWaitForWindowExposed(&f);
        QTreeWidget* arbre = f.TreeViewMotsCle;
        EXPECT_TRUE(f.screen()->availableGeometry().contains(f.frameGeometry())) << f.frameGeometry().width();
        int plus_longue = 0;
        QTreeWidgetItem* longue = nullptr;
        // This iterator also goes down into the groups, unlike a loop over the top-level items.
        for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
            const QRect r = arbre->visualItemRect(*it);
            // visualItemRect gives the place on screen, shifted by the scrolling. Adding the bar's
            // value gives the place in the column: a line at 20, scrolled by 50, is seen at -30,
            // and -30 + 50 is 20 again.
            const int debut = r.left() + arbre->horizontalScrollBar()->value();
            const int fin = debut + arbre->fontMetrics().horizontalAdvance((*it)->text(0));
            EXPECT_LE(fin, arbre->columnWidth(0)) << (*it)->text(0).toStdString();
            if (fin > plus_longue) {
                plus_longue = fin;
                longue = *it;
            }
        }
        ASSERT_TRUE(longue);
        if (arbre->columnWidth(0) > arbre->viewport()->width()) {
            // The user clicks the scroll bar beside its slider until its end: the longest line's
            // end shows.
            QScrollBar* barre = arbre->horizontalScrollBar();
            ASSERT_TRUE(barre->isVisible());
            // The click falls 3 pixels before a square end button: on a bar of 400 by 16, at x =
            // 400 - 16 - 3 = 381 and y = 8. The limit of 100 clicks ends the loop if the bar does
            // not move.
            for (int i = 0; i < 100 && barre->value() < barre->maximum(); ++i)
                Ecran::Clique(barre, Qt::LeftButton, QPoint(barre->width() - barre->height() - 3, barre->height() / 2));
            EXPECT_EQ(barre->value(), barre->maximum());
            // The rectangle is asked for again, because scrolling has moved the line.
            const QRect r = arbre->visualItemRect(longue);
            EXPECT_LE(r.left() + arbre->fontMetrics().horizontalAdvance(longue->text(0)), arbre->viewport()->width())
                << longue->text(0).toStdString();
        }
        f.reject();
    });
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  Ecran::CliqueMenuBarre(*f.menuBar(),
                                         QStringList{"Outils", QString::fromUtf8("Mots clés"), "Clients"});
              }),
              0);
    EXPECT_TRUE(vue);
}

TEST_F(EchangeDemo, TheRefreshStampShowsInTheFooter) {
    QStringList pieds;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ControlTableur& t = *f.ControlTableur1;
                  // Joins the footer zones that mention "Actualisation". The exact comparisons
                  // below therefore also fail if there is none or more than one.
                  const auto pied = [&] {
                      QStringList z;
                      for (int i = 0; i < t.PiedTableur->nb_zones(); ++i) z << t.PiedTableur->Zone(i).Caption;
                      return z.filter("Actualisation").join('|');
                  };
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  pieds << pied();
                  Bouton(t, "Actualiser");
                  pieds << pied();
                  t.G_DonneesModifies = false;
              }),
              0);
    ASSERT_EQ(pieds.size(), 2);
    // The demo copy has no stamp yet, so the label stands alone until "Actualiser" is clicked.
    EXPECT_EQ(pieds[0], "Actualisation: ");
    EXPECT_TRUE(QRegularExpression("^Actualisation: \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(pieds[1]).hasMatch())
        << pieds[1].toStdString();
    // The stamp file holds just the text the footer shows after its label, with no line end.
    EXPECT_EQ("Actualisation: " + Lit("actualise_Donnees_Clients.txt.dat"), pieds[1]);
}

TEST_F(EchangeDemo, TheConnectionFrameShowsEachStep) {
    // What is seen of the frame at one moment. Four are taken: after the texts are set, with step
    // 1 running, with step 1 failed, and after the frame is closed.
    struct Vu {
        bool visible;
        QString etat1;
        bool etat1_visible;
        QColor texte1;
    };
    QList<Vu> vus;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ControlTableur& t = *f.ControlTableur1;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  // Steps are numbered from 0, so the labels ending in 1 belong to the second
                  // text.
                  const auto note = [&] {
                      QFrame* c = t.FrameConnecting();
                      auto* ok1 = c->findChild<QLabel*>("LabOK1");
                      auto* etape1 = c->findChild<QLabel*>("LabEtape1");
                      vus.append({c->isVisible(), ok1->text(), ok1->isVisible(),
                                  etape1->palette().color(QPalette::WindowText)});
                  };
                  // Setting the three texts does not show the frame yet; the first call of
                  // Connecting_mess does.
                  t.Connecting_Init("- Transfert de données...", "- Consultation base MySQL...", "- Réception de données...");
                  note();
                  t.Connecting_mess(1, "EnCours");
                  note();
                  t.Connecting_mess(0, "OK");
                  t.Connecting_mess(1, "KO");
                  // There are only steps 0 to 2. Number 7 must be ignored: step 1 still shows "KO"
                  // in red afterwards.
                  t.Connecting_mess(7, "OK");
                  note();
                  // The frame lies over the grid, which still takes a click beside it.
                  Ecran::CliqueCellule(*t.FlexGrid, 3, EssaiAppli::PremiereColonneVisible(*t.FlexGrid));
                  Ecran::Clique(t.FrameConnecting()->findChild<QLabel*>("LabQuitConnecting"));
                  note();
              }),
              0);
    ASSERT_EQ(vus.size(), 4);
    EXPECT_FALSE(vus[0].visible);
    EXPECT_TRUE(vus[1].visible);
    // The frame is visible at this moment, so it is the label itself that is hidden while its step
    // is running.
    EXPECT_FALSE(vus[1].etat1_visible);
    EXPECT_EQ(vus[1].texte1, QColor(Qt::white));
    EXPECT_TRUE(vus[2].visible);
    EXPECT_EQ(vus[2].etat1, "KO");
    EXPECT_TRUE(vus[2].etat1_visible);
    EXPECT_EQ(vus[2].texte1, QColor(Qt::red));
    EXPECT_FALSE(vus[3].visible);
}

} // namespace
