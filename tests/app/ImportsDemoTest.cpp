// The demo's product imports and exports reached from the Produits tool bar.
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "core/Codec.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/frmImportGene.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/CatalogueFournisseur.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Drives the running program on a copy of the demo and checks imports, exports and pasted baskets
// by the messages shown, the rows in the grid and the files saved. Tests that change the
// parameters write them before the program is launched. Handlers for windows and chosen files are
// set before the click that needs them, and the results are read right after it. Most of the work
// goes through SurProduits, which opens Produits, runs the test's steps and drops the unsaved
// mark, while Rangees turns the rows into texts that compare easily.
class ImportsDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // Runs pilote on the Produits grid of the demo; the grid is left unsaved.
    void SurProduits(const std::function<void(ControlTableur&)>& pilote) {
        // A failed assertion here leaves this method but not the test that called it. The caller
        // then goes on with the starting values of its variables, which is why some tests start a
        // flag at the value that fails.
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                      pilote(*f.ControlTableur1);
                      // This comes after pilote, so a test that checks the unsaved mark has to
                      // read it inside pilote.
                      f.ControlTableur1->G_DonneesModifies = false;
                  }),
                  0);
    }
    // The columns of those fields, row by row.
    static QStringList Rangees(ControlTableur& t, const QStringList& champs) {
        // Each row gives one text with its fields in the order asked for, not the order of the
        // columns: Reference and PrixHT of the first product give "P001|749,00". Row 0 is the
        // header and is left out, so entry 0 is grid row 1. Each name must be a field of the
        // table, as the result of Item is used unchecked.
        QStringList l;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r) {
            QStringList v;
            for (const QString& c : champs) v << t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item(c)->indice);
            l << v.join('|');
        }
        return l;
    }
    // Same day, month and two-figure year form as the grid's DateMaj column, so the text can be
    // compared as it stands.
    static QString Aujourdhui() { return QDate::currentDate().toString("dd/MM/yy"); }
    // The products' "Désignation" made a text column, its lines stored joined by ";".
    void DesignationEnTexte() {
        // The parameters are read again here, so a change already written by Parametres is kept. A
        // test that holds an older copy of them must write it before calling this method, or it
        // would undo this change.
        QString bd2 = Lit("BD2.bd2");
        // The pattern runs on into the next line's IS_MOT_CLE, which ties it to a Designation of
        // that type and length followed by that word. The replacement is made by position, so a
        // second match further on would be left as it is.
        const QString designation = "\tDesignation\tCHAINE\t40\r\nIS_MOT_CLE";
        ASSERT_TRUE(bd2.contains(designation));
        bd2.replace(bd2.indexOf(designation), designation.size(), "\tDesignation\tTEXTE\t40\r\nIS_MOT_CLE");
        Parametres(bd2);
    }
};

// The status bar's count follows each command that changes the products' rows: a new row,
// its deletion, an import that empties the list first, an import that adds.
TEST_F(ImportsDemo, EachCommandThatChangesTheRowsUpdatesTheCount) {
    QString bd2 = Lit("BD2.bd2");
    // The assertion matters because replace changes nothing when the text is not found: the test
    // would then run on parameters without the second import.
    const QString ligne = "FONCTION\tIMPORT\tImporter produits\tIMPORT:Echanges\\import_produits.txt:UserMaj\r\n";
    ASSERT_TRUE(bd2.contains(ligne));
    // The same text goes into the parameters and, later, to CliqueFonction, so the function
    // clicked is the one added.
    const QString vider = "IMPORT_CLEAR:Echanges\\import_produits.txt:UserMaj";
    Parametres(bd2.replace(ligne, ligne + "FONCTION\tIMPORT\tImporter vider\t" + vider + "\r\n"));
    QStringList vus;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  // Pending events are run first so that the status bar has taken in the change.
                  // Each note holds the grid's own count and the bar's text, for example
                  // "ouverture: 6 lignes, « 6 éléments »" for the demo's six products.
                  const auto note = [&](const char* commande) {
                      QApplication::processEvents();
                      vus << QStringLiteral("%1: %2 lignes, « %3 »").arg(commande).arg(t.GetNbLignes()).arg(f.PanneauMessage->text());
                  };
                  note("ouverture");
                  Ecran::CliqueBarre(*t.MenuXP, "NewArticle");
                  note("Nouveau");
                  // The new row chosen, then deleted.
                  Ecran::CliqueCellule(*t.FlexGrid, t.FlexGrid->Row(), t.G_Table->ListeAttribut.Item("Reference")->indice);
                  Repondeur().Repondra(Plateforme::Reponse::OK);
                  Ecran::CliqueBarre(*t.MenuXP, "DelArticle");
                  note("Supprimer");
                  Repondeur().Repondra(Plateforme::Reponse::Oui);
                  // The clearing import comes before the adding one so that each gives a different
                  // count. With six products the counts run 6, 7, 6, then 3 for the file's rows
                  // alone, then 6 once the same three are added again.
                  EssaiAppli::CliqueFonction(t, vider);
                  note("Importer vider");
                  Repondeur().Repondra(Plateforme::Reponse::Oui);
                  EssaiAppli::CliqueFonction(t, "IMPORT:Echanges\\import_produits.txt:UserMaj");
                  note("Importer produits");
                  t.G_DonneesModifies = false;
              }),
              0);
    // The count is asserted, not just expected, because vus[0] is read next and would not exist if
    // the run had stopped early.
    ASSERT_EQ(vus.size(), 5) << vus.join("\n").toStdString();
    // The second word of the first note is the number of rows at the opening: "ouverture: 6
    // lignes" gives 6. The test thus follows the demo if products are added to it.
    const int n = vus[0].section(' ', 1, 1).toInt();
    // The clearing import leaves 3 rows. Starting from more than 3 makes sure that the count has
    // to change at that step, so a bar that was not updated is seen.
    ASSERT_GT(n, 3);
    const auto attendu = [](const char* commande, int lignes) {
        // "%2" stands twice and a single arg call fills both, so the grid's count and the bar's
        // must be the same number.
        return QStringLiteral("%1: %2 lignes, « %2 éléments »").arg(commande).arg(lignes);
    };
    EXPECT_EQ(vus.join("\n").toStdString(),
              QStringList({attendu("ouverture", n), attendu("Nouveau", n + 1), attendu("Supprimer", n),
                           attendu("Importer vider", 3), attendu("Importer produits", 6)})
                  .join("\n")
                  .toStdString())
        << Repondeur().Textes().join(" | ").toStdString();
}

TEST_F(ImportsDemo, ImporterProduitsAddsTheFileRowsAndSaysSo) {
    QStringList avant, apres, textes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  // The references are taken before the import, so their number tells where the
                  // new rows begin.
                  avant = EssaiAppli::ColonneGrille(t, "Reference");
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
                  // The messages are copied right after the import, before the program closes, so
                  // that nothing said on closing is mixed with them.
                  textes = Repondeur().Textes();
                  apres = EssaiAppli::ColonneGrille(t, "Reference");
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(textes, (QStringList{QString::fromUtf8("Démarrer l'importation ?"),
                                   QString::fromUtf8("Import terminé !!")}))
        << textes.join(" | ").toStdString();
    // What follows the old rows must be exactly the three new ones, in this order. An import that
    // put them elsewhere, or added one twice, would give another list.
    EXPECT_EQ(apres.mid(avant.size()), (QStringList{"P101", "P102", "P103"})) << apres.join(" ").toStdString();
}

TEST_F(ImportsDemo, FusionnerMarksEachProductByItsNewPriceAndAddsTheNewOne) {
    QStringList rangees;
    SurProduits([&](ControlTableur& t) {
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Fusionner"));
        rangees = Rangees(t, {"Reference", "PrixHT", "Statut", "DateMaj"});
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Fusion terminée !!")});
    const QString d = Aujourdhui();
    // The status compares the price merged in with the demo's: P001 goes from 749,00 to 799,00 and
    // is HAUSSE, P002 stays at 159,00 and is EGAL, P003 drops from 289,00 to 269,00 and is BAISSE.
    // P004 to P006 become ANCIEN and do not get today's date, and P007, unknown until then, is
    // added at the end as NOUVEAU.
    EXPECT_EQ(rangees, (QStringList{"P001|799,00|HAUSSE|" + d, "P002|159,00|EGAL|" + d, "P003|269,00|BAISSE|" + d,
                                    "P004|39,90|ANCIEN|02/12/26", "P005|55,00|ANCIEN|02/12/26",
                                    "P006|480,00|ANCIEN|02/12/26", "P007|49,90|NOUVEAU|" + d}))
        << rangees.join(" ").toStdString();
}

// A merged text cell shows its lines as the saved file's row does, its row as high.
TEST_F(ImportsDemo, FusionnerShowsAMultiLineTextAsTheSavedRowShowsIt) {
    DesignationEnTexte();
    // The file to merge is replaced by one of a single product, whose text holds two lines joined
    // by ";".
    appli.Ecrit("Echanges/fusion_produits.txt", "Reference\tDesignation\tPrixHT\r\nP001\tligne1;ligne2\t799,00\r\n");
    QString fusionnee, relue;
    int hauteur_fusionnee = 0, hauteur_relue = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // The grid and the row are looked up at each call, since the table is opened
                  // again between the two. The list of references starts at the first data row, so
                  // its position 0 is grid row 1, hence the + 1.
                  const auto cellule = [&f](QString& texte, int& hauteur) {
                      ControlTableur& t = *f.ControlTableur1;
                      const int r = EssaiAppli::ColonneGrille(t, "Reference").indexOf("P001") + 1;
                      texte = t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item("Designation")->indice);
                      hauteur = t.FlexGrid->RowHeight(r);
                  };
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(*f.ControlTableur1, "Fusionner"));
                  cellule(fusionnee, hauteur_fusionnee);
                  // The first reading is made before this save. Going to Clients and back then
                  // loads Produits again, so that the second reading shows the row as it comes
                  // from the file.
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  cellule(relue, hauteur_relue);
              }),
              0);
    // The reloaded text is checked against a fixed value first. Comparing the two readings alone
    // would also pass if both showed the raw "ligne1;ligne2".
    EXPECT_EQ(relue.toStdString(), "ligne1\r\nligne2");
    EXPECT_EQ(fusionnee.toStdString(), relue.toStdString());
    EXPECT_EQ(hauteur_fusionnee, hauteur_relue);
}

TEST_F(ImportsDemo, TarifsFournisseurSetsPurchaseAndSalePricesOfTheKnownReferences) {
    QStringList rangees;
    SurProduits([&](ControlTableur& t) {
        // The file is named before the click, because the function asks for it while the click is
        // being handled.
        EssaiAppli::ChoisiraFichier(&t, appli.Local() + "/Echanges/tarifs_fournisseur.csv");
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Tarifs fournisseur"));
        rangees = Rangees(t, {"Reference", "PA", "PU", "UserMaj"});
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Fusion terminée: 3 ligne(s) ont été mises à jour")});
    // Three rows carry IMPORT, which agrees with the 3 lines announced. P001 goes from 560,00 to
    // 575,50 for PA and from 749,00 to 750,00 for PU. P003 keeps DEFAUT in UserMaj, so a row that
    // is not updated does not get the import's mark.
    EXPECT_EQ(rangees.mid(0, 4), (QStringList{"P001|575,50|750,00|IMPORT", "P002|112,00|160,00|IMPORT",
                                              "P003|205,00|289,00|DEFAUT", "P004|26,10|40,00|IMPORT"}))
        << rangees.join(" ").toStdString();
}

TEST_F(ImportsDemo, CollerUnPanierPutsTheBasketAfterTheCurrentRow) {
    QStringList references;
    SurProduits([&](ControlTableur& t) {
        // The clipboard text has its tag on the first line, the field names on the second, then
        // one line per article. The last line has no line end, and must still be taken.
        QGuiApplication::clipboard()->setText("PANIER_PEYROLADE\r\nReference\tDesignation\tPrixHT\r\n"
                                              "B1\tVis\t1,50\r\nB2\tChevilles\t2,00\r\nB3\tPlaque\t9,90");
        // Row 2 is P002, as row 0 is the header. The basket takes rows 3 to 5 in its own order,
        // and P003 moves from row 3 to row 6.
        t.FlexGrid->SetRow(2);
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Coller un panier"));
        references = Rangees(t, {"Reference", "PrixHT"});
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{});
    EXPECT_EQ(references.mid(0, 6), (QStringList{"P001|749,00", "P002|159,00", "B1|1,50", "B2|2,00", "B3|9,90",
                                                 "P003|289,00"}))
        << references.join(" ").toStdString();
}

// A basket holding a character the products' file cannot hold is not pasted at all.
TEST_F(ImportsDemo, CollerUnPanierRefusesABasketTheTableCannotHold) {
    QStringList avant, apres;
    // Starts at true so that the last check fails if the grid was never reached.
    bool marquee = true;
    SurProduits([&](ControlTableur& t) {
        avant = Rangees(t, {"Reference", "PrixHT"});
        QGuiApplication::clipboard()->setText(QString::fromUtf8("PANIER_PEYROLADE\r\nReference\tDesignation\tPrixHT\r\n"
                                                                "B1\tVis\t1,50\r\nB2\tCâble → prise\t2,00"));
        // Cleared just before the click, so that the value read after it can come from the paste
        // alone.
        t.G_DonneesModifies = false;
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Coller un panier"));
        apres = Rangees(t, {"Reference", "PrixHT"});
        marquee = t.G_DonneesModifies;
    });
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{QString::fromUtf8("Le caractère \"→\" (U+2192) ne peut pas être enregistré : table \"Produits\", "
                                            "champ \"Désignation\", ligne 2.\r\nRien n'a été collé.")});
    EXPECT_EQ(apres, avant);
    EXPECT_FALSE(marquee);
}

// Clients of more rows than the grid holds: a line imported or pasted once the grid is full
// is refused, and adds nothing: a later change saves the very file the change alone saves,
// and no number is drawn.
TEST_F(ImportsDemo, ALineRefusedByAFullGridAddsNothingToTheSavedTable) {
    // The basket paste on Clients too.
    QString bd2 = Lit("BD2.bd2");
    // The paste function is added just below the generic import, whose line is kept, because the
    // test uses both on Clients.
    const QString importer = "FONCTION\tIMPORT\tImporter un fichier texte\tIMPORT_GENE\r\n";
    ASSERT_TRUE(bd2.contains(importer));
    Parametres(bd2.replace(importer, importer + "FONCTION\tIMPORT\tColler un panier\tPANIER_PEYROLADE\r\n"));
    // The titles come from the demo's own file, so the rows made below have as many fields as the
    // table and each value lands under its name, whatever the order of the columns.
    const QStringList entete = Lit("Donnees\\Clients.txt").split("\r\n").first().split('\t');
    QByteArray clients = Codec::VersAnsi(entete.join('\t')) + "\r\n";
    // 14000 rows are more than the 13960 the grid takes. The code is padded to seven figures, so
    // client 1 has "0000001", and the first field gets the same value. Fields not set stay empty
    // but keep their tab.
    for (int i = 1; i <= 14000; ++i) {
        QStringList v(entete.size());
        v[0] = v[entete.indexOf("Code")] = QString("%1").arg(i, 7, 10, QChar('0'));
        v[entete.indexOf("Nom")] = QString("Client %1").arg(i);
        v[entete.indexOf("Ville")] = "Lyon";
        clients += Codec::VersAnsi(v.join('\t')) + "\r\n";
    }
    appli.Ecrit("Donnees/Clients.txt", clients);
    appli.Ecrit("Echanges/un_client.txt", "Nom\tVille\r\nNouveau client\tGrenoble\r\n");
    // Taken before any run, so that the second run can start from the very same files as the
    // first.
    const QMap<QString, QByteArray> depart = ContenusDossier(appli.Local());
    // Reads the folder anew at each call and keeps the table files and those whose name starts
    // with "nofile"; changes to the program's other files do not count in the comparison.
    const auto donnees = [&] {
        QMap<QString, QByteArray> d;
        const QMap<QString, QByteArray> tout = ContenusDossier(appli.Local());
        for (auto it = tout.begin(); it != tout.end(); ++it)
            if (it.key().startsWith("Donnees/") || it.key().startsWith("nofile")) d.insert(it.key(), it.value());
        return d;
    };
    // One run: the refusals when asked for, then the name of the first client changed in
    // its cell; the program saves it as it closes.
    int lignes = 0;
    QStringList messages;
    // Called once without the refused lines, to get the reference files, and once with them. Both
    // runs make the same change of name, so a difference in the files can only come from the
    // refused lines.
    const auto lance = [&](bool refus) {
        Repondeur().Vide();
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                      ControlTableur& t = *f.ControlTableur1;
                      if (refus) {
                          QObject contexte;
                          QuandModale<frmImportGene>(&contexte, [&](frmImportGene& d) {
                              EssaiAppli::ChoisiraFichier(&d, appli.Local() + "/Echanges/un_client.txt");
                              Ecran::Clique(d.Choisir);
                              Ecran::Clique(d.Generer);
                          });
                          EssaiAppli::CliqueFonction(t, "IMPORT_GENE");
                          // The import's refusal comes first and the basket's second, the order in
                          // which the messages are expected below.
                          QGuiApplication::clipboard()->setText("PANIER_PEYROLADE\r\nNom\tVille\r\nClient du panier\tVienne");
                          EssaiAppli::CliqueFonction(t, "PANIER_PEYROLADE");
                      }
                      // Read after the refusals, so it would show a row that had slipped in. The
                      // count includes the header: 13960 clients and one header row make 13961.
                      lignes = t.FlexGrid->Rows();
                      const int nom = t.G_Table->ListeAttribut.Item("Nom")->indice;
                      ASSERT_TRUE(Ecran::CliqueCellule(*t.FlexGrid, 1, nom));
                      ASSERT_TRUE(t.ZoneChaine->isVisible());
                      // The whole name is selected so that the typing replaces it instead of
                      // adding to it, and Return then puts it into the cell. Unlike other tests,
                      // this one leaves the unsaved mark alone, since the change has to reach the
                      // file.
                      t.ZoneChaine->selectAll();
                      QTest::keyClicks(t.ZoneChaine, QStringLiteral("Client renomme"));
                      QTest::keyClick(t.ZoneChaine, Qt::Key_Return);
                  }),
                  0);
        messages = Repondeur().Textes();
    };
    lance(false);
    const QMap<QString, QByteArray> seul = donnees();
    EXPECT_EQ(lignes, 13961);
    EXPECT_TRUE(seul.value("Donnees/Clients.txt").contains("\tClient renomme\t"));
    // Puts back the files the first run changed. It must come before NouveauProgramme, so that the
    // new program finds the starting data.
    for (auto it = depart.begin(); it != depart.end(); ++it) appli.Ecrit(it.key(), it.value());
    NouveauProgramme();
    lance(true);
    EXPECT_EQ(lignes, 13961);
    EXPECT_EQ(messages,
              (QStringList{QString::fromUtf8("Le nombre maximum de lignes pour cette table (13960) a été atteint !\r\n"
                                            "Veuillez affiner votre filtre."),
                           QString::fromUtf8("Démarrer l'importation ?"),
                           QString::fromUtf8("La ligne 2 du fichier n'a pas pu être ajoutée à la liste (capacité atteinte)."),
                           QString::fromUtf8("La ligne 1 du panier n'a pas pu être ajoutée à la liste (capacité atteinte).")}))
        << messages.join(" | ").toStdString();
    const QMap<QString, QByteArray> apres = donnees();
    EXPECT_EQ(apres.keys(), seul.keys());
    // The files are compared byte for byte. EXPECT_TRUE on the comparison reports the file's name
    // and keeps a failure from printing thousands of clients.
    for (auto it = seul.begin(); it != seul.end(); ++it)
        EXPECT_TRUE(apres.value(it.key()) == it.value()) << it.key().toStdString();
}

TEST_F(ImportsDemo, ExporterEnTexteWritesAFileThatImporterReadsBackToTheSameRows) {
    const QStringList champs{"Reference", "Designation", "PrixHT", "TauxTVA", "PA", "PU"};
    const QString fichier = appli.Local() + "/Echanges/import_produits.txt";
    // Removing the file first means that the import can read nothing but what the export has just
    // written.
    ASSERT_TRUE(QFile::remove(fichier));
    QStringList rangees;
    SurProduits([&](ControlTableur& t) {
        EssaiAppli::ChoisiraFichier(&t, fichier);
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Exporter en texte"));
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
        rangees = Rangees(t, champs);
    });
    EXPECT_EQ(Repondeur().Textes(), (QStringList{QString::fromUtf8("Démarrer l'importation ?"),
                                                 QString::fromUtf8("Import terminé !!")}));
    // Six products exported and six read back make 12 rows. The size is asserted first, so that
    // the two halves compared next are of equal length.
    ASSERT_EQ(rangees.size(), 12) << rangees.join(" ").toStdString();
    EXPECT_EQ(rangees.mid(6), rangees.mid(0, 6));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // The titles are the names of the fields, not the captions of the columns: "Reference" without
    // its accent. They are the names by which the import finds the fields again.
    EXPECT_TRUE(octets.startsWith("Reference\tDesignation\tPrixHT\tTauxTVA\tPA\tPU\r\nP001\tOrdinateur portable 15 pouces\t749,00\t20\t560,00\t749,00\r\n"))
        << octets.left(200).toStdString();
    // In ANSI "É" is the single byte C9. The literal is cut after it because "c" is a hexadecimal
    // digit and would be read as part of the escape.
    EXPECT_TRUE(octets.contains("P002\t\xC9" "cran 24 pouces\t"));
}

// "Importer produits" made to empty the list first (IMPORT_CLEAR): a file without any data
// line changes nothing, every line end is read, a UTF-8 file keeps its first title and its
// accents, and what cannot be read or kept is refused with its reason.
TEST_F(ImportsDemo, AClearingImportReadsEveryLineEndAndEmptiesNothingForAFileWithoutRows) {
    QString bd2 = Lit("BD2.bd2");
    const QString fonction = "IMPORT:Echanges\\import_produits.txt:UserMaj";
    ASSERT_TRUE(bd2.contains(fonction));
    // Changing the function's own text keeps its button, so the cases below still press "Importer
    // produits".
    Parametres(bd2.replace(fonction, "IMPORT_CLEAR:Echanges\\import_produits.txt:UserMaj"));
    const QByteArray bom = "\xEF\xBB\xBF";
    const QString demarrer = QString::fromUtf8("Démarrer l'importation ?");
    const QString vide = QString::fromUtf8("Le fichier à importer ne contient aucune ligne de données : rien n'a été importé.");
    // The count is said only when some lines were refused.
    const QString termine = QString::fromUtf8("Import terminé !!");
    // The longer closing message, used when a line was refused: fin(1, ...) announces one line
    // imported, then the count and the reasons given in suite.
    const auto fin = [](int n, const QString& suite) {
        return QString::fromUtf8("Import terminé !!\r\n") + QString::number(n) +
               QString::fromUtf8(" ligne(s) importée(s), ") + suite;
    };
    // An empty rangees stands for two expectations at once: the rows are the demo's and the
    // unsaved mark is down.
    struct Cas {
        const char* nom;
        QByteArray octets;
        QStringList messages;
        QStringList rangees;  // empty: the demo's rows, untouched
        bool non = false;     // "Non" to the first question
    };
    // Lines holding nothing but a tab or spaces count as empty. In the file with "ź", P241 is
    // refused and P242 still replaces the list, so a bad line does not stop the others. A lone E9
    // byte is "é" in ANSI but not valid UTF-8, so the marked file holding it is refused whole. The
    // UTF-16 sample gives its length, 8, because its zero bytes would otherwise end the text
    // early.
    const Cas cas[] = {
        {"titres seuls", "Reference\tDesignation\r\n", {demarrer, vide}, {}},
        {"titres et lignes vides", "Reference\tDesignation\r\n\r\n\t\r\n  \r\n", {demarrer, vide}, {}},
        {"fichier vide", "", {demarrer, vide}, {}},
        {"CR LF et LF mêlés", "Reference\tDesignation\r\nP201\tVis\nP202\tClou\r\nP203\tPointe",
         {demarrer, termine}, {"P201|Vis", "P202|Clou", "P203|Pointe"}},
        {"LF seuls", "Reference\tDesignation\nP211\tVis\nP212\tClou\n", {demarrer, termine},
         {"P211|Vis", "P212|Clou"}},
        {"CR seuls", "Reference\tDesignation\rP221\tVis\rP222\tClou\r", {demarrer, termine},
         {"P221|Vis", "P222|Clou"}},
        {"UTF-8 marqué", bom + "Reference\tDesignation\r\nP231\t\xC3\x89" "cran \xE2\x82\xAC\r\n",
         {demarrer, termine}, {QString::fromUtf8("P231|Écran €")}},
        {"UTF-8 marqué, un caractère hors ANSI",
         bom + "Reference\tDesignation\r\nP241\tL\xC3\xB3" "d\xC5\xBA\r\nP242\tCl\xC3\xA9\r\n",
         {demarrer, fin(1, QString::fromUtf8("1 refusée(s).\r\nLignes refusées : 2\r\nLe caractère \"ź\" (U+017A) ne "
                                              "peut pas être enregistré : table \"Produits\", champ \"Désignation\", "
                                              "ligne 2.\r\nLa ligne n'a pas été importée."))},
         {QString::fromUtf8("P242|Clé")}},
        {"UTF-8 marqué mais invalide", bom + "Reference\tDesignation\r\nP251\t\xE9\r\n",
         {demarrer, QString::fromUtf8("Importation impossible : le fichier commence par la marque UTF-8 mais son texte "
                                      "n'est pas en UTF-8 !!")},
         {}},
        {"UTF-16", QByteArray("\xFF\xFER\0e\0f\0", 8),
         {demarrer, QString::fromUtf8("Importation impossible : le fichier est en Unicode UTF-16 ou UTF-32 : "
                                      "enregistrez-le en ANSI ou en UTF-8 !!")},
         {}},
        {"refusé à la question", "Reference\tDesignation\r\nP261\tVis\r\n", {demarrer}, {}, true},
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  // Read once before the first case; each case that must change nothing is
                  // compared with it.
                  const QStringList demo = Rangees(t, {"Reference", "Designation"});
                  for (const Cas& c : cas) {
                      SCOPED_TRACE(c.nom);
                      // The file is written while the program runs, since the import reads it at
                      // each click.
                      appli.Ecrit("Echanges/import_produits.txt", c.octets);
                      // The mark and the messages of the case before are dropped, so the checks
                      // below see the effect of this import alone.
                      t.G_DonneesModifies = false;
                      Repondeur().Vide();
                      if (c.non) Repondeur().Repondra(Plateforme::Reponse::Non);
                      EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
                      EXPECT_EQ(Repondeur().Textes(), c.messages) << Repondeur().Textes().join(" | ").toStdString();
                      const QStringList apres = Rangees(t, {"Reference", "Designation"});
                      if (c.rangees.isEmpty()) {
                          // Nothing came in: nothing to save.
                          EXPECT_EQ(apres, demo);
                          EXPECT_FALSE(t.G_DonneesModifies);
                      } else {
                          EXPECT_EQ(apres, c.rangees);
                          EXPECT_TRUE(t.G_DonneesModifies);
                          // The next case starts from the demo's rows again.
                          t.Clear();
                          // The rows imported by the cases are not saved, so the table's file
                          // still holds the demo's products and can fill the emptied grid again.
                          t.AddLignes(G_frmMain().ControlBD->GetContenuUneBD(
                                          G_frmMain().G_AppPath + "\\" + t.G_Table->NomFichier, *t.G_Table, true),
                                      false, false, true, true);
                      }
                  }
                  t.G_DonneesModifies = false;
              }),
              0);
}

// "Catalogue fournisseur": the supplier's prices with a point become the purchase price, one
// and a half times it the sale price; a quantity that is no number gives 0 labels.
// The ink of a cell's picture: its pixels that differ from its background (bottom right).
QImage Encre(const QImage& image) {
    // One bit per pixel, all 0 at first; ink is set to 1. Two cells drawn on different backgrounds
    // thus give the same mask when their text is the same.
    QImage masque(image.size(), QImage::Format_Mono);
    masque.fill(0);
    // The background is sampled four pixels in from the corner, where the cell must hold neither
    // text nor border. The picture has to be at least four pixels wide and high.
    const QColor fond = image.pixelColor(image.width() - 4, image.height() - 4);
    // The last row and the last column of pixels are left at 0, so a line drawn along those edges
    // is not taken for ink.
    for (int y = 0; y < image.height() - 1; ++y)
        for (int x = 0; x < image.width() - 1; ++x)
            if (image.pixelColor(x, y) != fond) masque.setPixel(x, y, 1);
    return masque;
}

// The lines of text drawn in a cell's picture: its bands of rows holding ink.
int LignesDessinees(const QImage& masque) {
    // Counts the changes from a row of pixels without ink to one with ink: rows without, with,
    // with, without, with give 2. Lines of text must be parted by at least one empty row of
    // pixels, or they would count as one. An empty cell gives 0.
    int lignes = 0;
    bool avant = false;
    for (int y = 0; y < masque.height(); ++y) {
        bool encre = false;
        for (int x = 0; x < masque.width() && !encre; ++x) encre = masque.pixelIndex(x, y) != 0;
        if (encre && !avant) ++lignes;
        avant = encre;
    }
    return lignes;
}

// A clearing import of a file whose "Désignation" (made a text column) holds a two-line
// cell and long lines that wrap in their column: each row imported shows, and opens in its
// editor, as the same row read back from the saved file: its lines, its height, its text
// drawn wrapped on every line the row grew to.
TEST_F(ImportsDemo, AClearingImportShowsAMultiLineTextAsTheSavedRowShowsIt) {
    QString bd2 = Lit("BD2.bd2");
    const QString fonction = "IMPORT:Echanges\\import_produits.txt:UserMaj";
    ASSERT_TRUE(bd2.contains(fonction));
    bd2.replace(fonction, "IMPORT_CLEAR:Echanges\\import_produits.txt:UserMaj");
    // Must be written before DesignationEnTexte, which reads the parameters again and adds its own
    // change to this one.
    Parametres(bd2);
    DesignationEnTexte();
    // Three kinds of cell: P301 has two short lines, P302 one line too long for the column, P303
    // two lines that are each too long.
    appli.Ecrit("Echanges/import_produits.txt",
                "Reference\tDesignation\tPrixHT\r\n"
                "P301\tligne1;ligne2\t1,00\r\n"
                "P302\tun cable tres long qui ne tient pas sur une seule ligne de sa colonne\t2,00\r\n"
                "P303\tune premiere ligne bien trop longue pour tenir sur une seule ligne de sa colonne;"
                "une seconde ligne bien trop longue elle aussi pour tenir sur une ligne\t3,00\r\n");
    struct Vue {
        QString texte;
        int hauteur = 0;
        QImage encre;
    };
    // The "Désignation" cell of each row: its text, its row's height, its ink.
    const auto vues = [](ControlTableur& t) {
        GrilleFlex& g = *t.FlexGrid;
        const int c = t.G_Table->ListeAttribut.Item("Designation")->indice;
        QList<Vue> l;
        for (int r = 1; r < g.Rows(); ++r) {
            Ecran::PointCellule(g, r, c);
            // The model does not count the fixed rows and columns, so they are taken off the
            // grid's numbers. The rectangle is in the viewport's own coordinates, the ones grab
            // expects.
            const QRect rect = g.visualRect(g.model()->index(r - g.FixedRows(), c - g.FixedCols()));
            l.append({g.TextMatrix(r, c), rect.height(), Encre(g.viewport()->grab(rect).toImage())});
        }
        return l;
    };
    QList<Vue> importees, relues;
    int hauteur_ligne = 0;
    // Set before the launch, as the clearing import asks before it starts.
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  // Taken while the grid exists, for use in the checks made after the program has
                  // ended.
                  hauteur_ligne = f.ControlTableur1->FlexGrid->fontMetrics().lineSpacing();
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(*f.ControlTableur1, "Importer produits"));
                  // The pictures are taken before the save, then again after Produits has been
                  // left and reopened, so the first come from the import and the second from the
                  // file.
                  importees = vues(*f.ControlTableur1);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  relues = vues(*f.ControlTableur1);
              }),
              0);
    ASSERT_EQ(importees.size(), 3);
    ASSERT_EQ(relues.size(), 3);
    EXPECT_EQ(relues[0].texte.toStdString(), "ligne1\r\nligne2");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(importees[i].texte.toStdString(), relues[i].texte.toStdString());
        EXPECT_EQ(importees[i].hauteur, relues[i].hauteur);
        // The masks must be equal pixel for pixel: the text has to wrap at the same words, not
        // just take the same number of lines.
        EXPECT_TRUE(importees[i].encre == relues[i].encre);
        // Every line the row grew to holds text.
        const int lignes = i == 2 ? 4 : 2;
        // P301 shows its two lines, P302 wraps onto two, and each half of P303 wraps onto two,
        // which makes 4. Counting the ink catches a row that grew while its text stayed on one
        // line.
        EXPECT_EQ(LignesDessinees(relues[i].encre), lignes);
        // At least that height, not exactly: the row may add margins around its lines.
        EXPECT_GE(relues[i].hauteur, lignes * hauteur_ligne);
    }
}

TEST_F(ImportsDemo, CatalogueFournisseurPutsTheBasketAfterTheCurrentRow) {
    const QStringList champs{"Reference", "Designation", "PA", "PU", "TauxTVA", "NbEtiquettes"};
    QStringList avant, apres;
    QString panier;
    bool modifie = false;
    SurProduits([&](ControlTableur& t) {
        avant = Rangees(t, champs);
        t.FlexGrid->SetRow(2);
        // The handler runs while the click on the button is still being handled. It types a word
        // as the quantity of the second article, then takes the basket.
        EssaiAppli::DansLeCatalogue(&t, [](QWebEngineView& v) {
            EssaiAppli::TapeQuantite(v, 2, "une");
            EssaiAppli::PrendsLePanier(v);
        });
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Catalogue fournisseur"));
        // The raw basket is kept as well, so a failure tells whether the catalogue or the filling
        // of the rows went wrong.
        panier = G_frmMain().G_Panier;
        modifie = t.G_DonneesModifies;
        apres = Rangees(t, champs);
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Vider le panier dans le document courant ??"});
    // The basket starts with an empty line, then gives reference, name, price and quantity parted
    // by tabs. The price still has its point and the quantity is still the word typed.
    EXPECT_EQ(panier, "\nF10\tPerceuse sans fil 18 V\t89.90\t2\nF20\tScie sauteuse\t64.50\tune\n"
                      "F30\tCoffret de 100 forets\t19.90\t5");
    EXPECT_TRUE(modifie);
    // The articles come between row 2 and what was row 3. For F10, 89.90 becomes 89,90 and one and
    // a half times it is 134,85; for F20, 64.50 gives 96,75 and the word "une" gives 0. The basket
    // holds no tax rate, yet each new row has 19,6.
    const QStringList attendues = avant.mid(0, 2) +
                                  QStringList{"F10|Perceuse sans fil 18 V|89,90|134,85|19,6|2",
                                              "F20|Scie sauteuse|64,50|96,75|19,6|0",
                                              "F30|Coffret de 100 forets|19,90|29,85|19,6|5"} +
                                  avant.mid(2);
    EXPECT_EQ(apres, attendues) << apres.join(" ").toStdString();
}

TEST_F(ImportsDemo, CatalogueFournisseurClosedWithoutABasketChangesNothing) {
    QString avant, apres;
    bool modifie = true;
    SurProduits([&](ControlTableur& t) {
        // The whole table is compared as one text, so a change in a column the other tests do not
        // look at is seen as well.
        avant = t.GetTabValeurs(false);
        t.G_DonneesModifies = false;
        // No steps are given for the page, so no basket is taken before the catalogue closes.
        EssaiAppli::DansLeCatalogue(&t);
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Catalogue fournisseur"));
        apres = t.GetTabValeurs(false);
        modifie = t.G_DonneesModifies;
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{});
    EXPECT_EQ(apres, avant);
    EXPECT_FALSE(modifie);
}

// A descriptor naming a field Produits lacks, or without the positions its mapping reads:
// the message names what is wrong and the catalogue never opens; a mapping word in lower
// case is no catalogue function at all.
TEST_F(ImportsDemo, AFaultyCatalogueDescriptorLeavesTheGridAlone) {
    const QByteArray ligne = "CDROMCCL|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|PA";
    QFile bd2(appli.Local() + "/BD2.bd2");
    ASSERT_TRUE(bd2.open(QIODevice::ReadOnly));
    // The parameters are handled as bytes and read once. Each case starts from this unchanged
    // text, so one descriptor does not carry over into the next.
    const QByteArray parametres = bd2.readAll();
    bd2.close();
    ASSERT_TRUE(parametres.contains(ligne));
    struct Cas {
        QByteArray descripteur;
        QStringList messages;
    };
    // The first descriptor differs from the working one by its last field alone. The second
    // changes the mapping word and keeps the fields, and is found incomplete. The third gives no
    // message, because its word is not recognised at all.
    const Cas cas[] = {
        {"CDROMCCL|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|Remise",
         {"Erreur Callback Fonction CDROM (attribut inconnu: Remise)"}},
        {"CDROMCTS|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|PA",
         {"Erreur Callback Fonction CDROM (descripteur incomplet)"}},
        {"cdromccl|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|PA", {}},
    };
    for (const Cas& c : cas) {
        appli.Ecrit("BD2.bd2", QByteArray(parametres).replace(ligne, c.descripteur));
        // Comes after the file is written, so that the new program starts with this case's
        // descriptor.
        NouveauProgramme();
        Repondeur().Vide();
        QString avant, apres;
        bool ouvert = false;
        SurProduits([&](ControlTableur& t) {
            avant = t.GetTabValeurs(false);
            // Should the catalogue open after all, the handler notes it and closes it at once, so
            // the test fails on the check below instead of waiting on the window.
            QuandModale<frmCDROM>(&t, [&](frmCDROM& f) { ouvert = true, f.reject(); }, {}, false);
            EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Catalogue fournisseur"));
            apres = t.GetTabValeurs(false);
        });
        EXPECT_EQ(Repondeur().Textes(), c.messages) << c.descripteur.toStdString();
        EXPECT_FALSE(ouvert) << c.descripteur.toStdString();
        EXPECT_EQ(apres, avant) << c.descripteur.toStdString();
    }
}

} // namespace

#include "platform/fenetres/TraductionsQt.h"
#include "tests/support/Ecran.h"
#include "tests/support/Xvfb.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTreeView>

namespace {

// Qt's file dialog of "Exporter en texte", on a real screen, in the demo's exchange folder:
// each column of its list shows its header and its texts whole, a folder's type is French,
// and the file named there is the one written.
TEST_F(ImportsDemo, TheFileDialogShowsItsColumnsWholeAndInFrench) {
    // The macro is given the test's full name, so renaming the test means changing the name here
    // as well. The screen is wide enough for the window size set below.
    QV_RELANCE_SOUS_XVFB("ImportsDemo.TheFileDialogShowsItsColumnsWholeAndInFrench", "1680x1050x24");
    // As the program does at its start: Qt's own windows in French.
    ASSERT_TRUE(Plateforme::ChargeTraductionsQt());
    QStringList coupes, types, entetes;
    QSize taille;
    SurProduits([&](ControlTableur& t) {
        // A screen without a window manager keeps the main window small: widened by hand, as a
        // user would, so that the tool bar's button shows.
        t.window()->resize(1660, 1000);
        (void)QTest::qWaitFor(
            [&t] {
                // A button counts as shown when it has a click area and is not pushed into the
                // bar's overflow. The result of the wait is not used: the check on the click at
                // the end of the test reports a button that never came.
                for (int i = 0; i < t.MenuXP->nb_boutons(); ++i)
                    if (t.MenuXP->Bouton(i).Libelle == "Exporter en texte")
                        return !t.MenuXP->Deborde(i) && t.MenuXP->ZoneClick(i).Visible;
                return false;
            },
            DelaiAttente);
        QuandModale<QFileDialog>(&t, [&](QFileDialog& d) {
            // These are the object names inside Qt's own dialog. If one is not found, the dialog
            // is closed at once, as the click that opened it would otherwise not return.
            auto* nom = d.findChild<QLineEdit*>("fileNameEdit");
            auto* liste = d.findChild<QTreeView*>("treeView");
            auto* boutons = d.findChild<QDialogButtonBox*>("buttonBox");
            if (!nom || !liste || !boutons) {
                ADD_FAILURE() << "pas de zone de nom, de liste ou de boutons";
                return d.reject();
            }
            // Looks under the list's current root, so the same function serves for both folders.
            // It gives an invalid index for a name that is not listed yet, which is what the waits
            // test.
            const auto ligne = [&](const QString& texte) {
                for (int r = 0; r < liste->model()->rowCount(liste->rootIndex()); ++r)
                    if (liste->model()->index(r, 0, liste->rootIndex()).data().toString() == texte)
                        return liste->model()->index(r, 0, liste->rootIndex());
                return QModelIndex();
            };
            // The folder the dialog opens on, then the exchange folder, by a double click.
            EXPECT_TRUE(QTest::qWaitFor([&] { return ligne("Echanges").isValid(); }, DelaiAttente));
            // Each column of the folder shown holds its header and its widest text, and the
            // columns hold in the list: the cuts seen, once the list has taken in what the
            // folder holds (its details come in a moment after its names).
            const auto mesure = [&](QStringList* vus) {
                // An empty result means that nothing is cut. Otherwise each entry names the column
                // and its sizes, as in "Nom : 210 px pour 180". The header names are added to vus
                // when it is given.
                QStringList ici;
                int occupe = 0;
                for (int c = 0; c < liste->header()->count(); ++c) {
                    if (liste->isColumnHidden(c)) continue;
                    const QString entete = liste->model()->headerData(c, Qt::Horizontal).toString();
                    if (vus) *vus << entete;
                    occupe += liste->columnWidth(c);
                    // Qt draws a text wider than its cell elided: each must hold its widest one.
                    int besoin = liste->header()->sectionSizeHint(c);
                    for (int r = 0; r < liste->model()->rowCount(liste->rootIndex()); ++r) {
                        const QModelIndex i = liste->model()->index(r, c, liste->rootIndex());
                        QStyleOptionViewItem option;
                        option.initFrom(liste->viewport());
                        option.font = liste->font();
                        // The delegate adds the icon's width to the text's. A list that sets no
                        // icon size is measured with 16 by 16, so the room the icon takes is not
                        // forgotten.
                        option.decorationSize = liste->iconSize().isValid() ? liste->iconSize() : QSize(16, 16);
                        besoin = std::max(besoin, liste->itemDelegateForIndex(i)->sizeHint(option, i).width());
                    }
                    if (besoin > liste->columnWidth(c))
                        ici << QString("%1 : %2 px pour %3").arg(entete).arg(besoin).arg(liste->columnWidth(c));
                }
                // Columns that are each wide enough may still be too wide together, and the last
                // would then be partly out of sight.
                if (occupe > liste->viewport()->width())
                    ici << QString("colonnes de %1 px pour %2").arg(occupe).arg(liste->viewport()->width());
                // The places down the side, "Ordinateur" first.
                if (auto* cote = d.findChild<QListView*>("sidebar"); cote && cote->sizeHintForColumn(0) > cote->viewport()->width())
                    ici << QString("côté de %1 px pour %2").arg(cote->sizeHintForColumn(0)).arg(cote->viewport()->width());
                return ici;
            };
            // Column 2 of Qt's file model is the type. It may stay empty for a moment after the
            // name has come, so the wait below also asks for a text here.
            const auto type = [&](const QString& texte) {
                return liste->model()->index(ligne(texte).row(), 2, liste->rootIndex()).data().toString();
            };
            (void)QTest::qWaitFor([&] { return mesure(nullptr).isEmpty() && !type("Echanges").isEmpty(); }, DelaiAttente);
            // Measured once more after the wait, whose result is dropped: if something is still
            // cut, this call records what. The waits pass no list, so the headers are not added
            // again at each try.
            coupes << mesure(&entetes);
            taille = d.size();
            // Scrolled into view first, because the rectangle asked for next is where the click
            // goes and must lie inside the viewport.
            liste->scrollTo(ligne("Echanges"));
            Ecran::DoubleClique(liste->viewport(), liste->visualRect(ligne("Echanges")).center());
            EXPECT_TRUE(QTest::qWaitFor([&] { return ligne("import_produits.txt").isValid(); }, DelaiAttente));
            (void)QTest::qWaitFor([&] { return mesure(nullptr).isEmpty() && type("Catalogue") == "Dossier"; }, DelaiAttente);
            coupes << mesure(&entetes);
            types << type("Catalogue");
            // A name without a folder is saved in the folder shown. That is why the file is looked
            // for in Echanges at the end, which also proves that the double click went in.
            Ecran::Tape(nom, "export_produits.txt");
            // The name's completion list closes as a user leaves it.
            if (QWidget* completion = QApplication::activePopupWidget()) QTest::keyClick(completion, Qt::Key_Escape);
            // Must come after the completion list is closed, since an open popup would take the
            // click meant for the button. Saving closes the dialog and lets the click on "Exporter
            // en texte" return.
            Ecran::Clique(boutons->button(QDialogButtonBox::Save));
        });
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Exporter en texte"));
    });
    // The cuts are joined and compared with an empty text, so a failure prints each column at
    // fault with its sizes.
    EXPECT_EQ(coupes.join(" | ").toStdString(), "");
    EXPECT_EQ(types, QStringList{"Dossier"});
    EXPECT_TRUE(entetes.contains(QString::fromUtf8("Dernière modification"))) << entetes.join(" | ").toStdString();
    EXPECT_GT(taille.width(), 616);
    EXPECT_TRUE(QFile::exists(appli.Local() + "/Echanges/export_produits.txt"));
}

} // namespace

namespace {

// A CSV file whose second line leaves a quote open: each line is still one row of its own,
// a ";" between quotes becomes ",", and double quotes become two apostrophes; the saved
// table holds those rows, and no row takes the lines after the open quote.
TEST_F(ImportsDemo, ACsvLineWithAnOpenQuoteIsOneRowAndTheQuotesBecomeApostrophes) {
    QV_RELANCE_SOUS_XVFB("ImportsDemo.ACsvLineWithAnOpenQuoteIsOneRowAndTheQuotesBecomeApostrophes", "1280x1024x24");
    // Each line tries one use of quotes: one left open at the start, a pair around a whole field
    // with ";" inside, and a pair within a field.
    appli.Ecrit("Echanges/guillemets.csv", Codec::VersAnsi(QString::fromUtf8("Nom;Ville\r\n"
                                                                              "\"Menuiserie Test;Lyon\r\n"
                                                                              "Atelier Sud;\"Lyon;Sud\"\r\n"
                                                                              "Garage \"Central\";Brest\r\n")));
    QStringList rangees, messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  // Reads the two columns the file fills, by field name, as "Nom|Ville". A town
                  // left empty shows as nothing after the bar.
                  const auto lignes = [&t] {
                      QStringList l;
                      for (int r = 1; r < t.FlexGrid->Rows(); ++r)
                          l << t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item("Nom")->indice) + '|' +
                                   t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item("Ville")->indice);
                      return l;
                  };
                  const QStringList avant = lignes();
                  QObject contexte;
                  QuandModale<frmImportGene>(&contexte, [&](frmImportGene& d) {
                      // The format is chosen before the file, so that the count of lines is made
                      // with the CSV rules.
                      EXPECT_TRUE(Ecran::ChoisitDansListe(*d.FormatFichier, QString::fromUtf8("CSV: Fichier csv séparateur \";\"")));
                      EssaiAppli::ChoisiraFichier(&d, appli.Local() + "/Echanges/guillemets.csv");
                      Ecran::Clique(d.Choisir);
                      // The title line is counted: one line of titles and three of data make 4. If
                      // the open quote ran on past its line, the count would be lower.
                      EXPECT_EQ(d.NbLignes->text(), "4");
                      Ecran::Clique(d.Generer);
                  });
                  // Emptied just before the import, so that the messages kept are those of the
                  // import alone.
                  Repondeur().Vide();
                  EssaiAppli::CliqueFonction(t, "IMPORT_GENE");
                  messages = Repondeur().Textes();
                  rangees = lignes();
                  // Takes one copy away for each old row, so an imported row equal to an old one
                  // would still be left in the list.
                  for (const QString& l : avant) rangees.removeOne(l);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
              }),
              0);
    EXPECT_EQ(messages, (QStringList{QString::fromUtf8("Démarrer l'importation ?"), QString::fromUtf8("Import terminé !!")}))
        << messages.join(" | ").toStdString();
    rangees.sort();
    // The open quote makes the first line a single field: its ";" becomes "," and the town stays
    // empty. The quotes around "Lyon;Sud" go and its ";" becomes ",". The quotes inside the
    // garage's name stay, each as two apostrophes. The list was sorted, so where the rows were put
    // is not tested here.
    EXPECT_EQ(rangees, (QStringList{"''Menuiserie Test,Lyon|", "Atelier Sud|Lyon,Sud", "Garage ''Central''|Brest"}))
        << rangees.join(" / ").toStdString();
    const QString fichier = Lit("Donnees\\Clients.txt");
    // The tabs on both sides make sure that the text is a whole field of the saved file, not a
    // part of a longer one.
    EXPECT_TRUE(fichier.contains("\t''Menuiserie Test,Lyon\t")) << fichier.toStdString();
    EXPECT_TRUE(fichier.contains("\tAtelier Sud\t")) << fichier.toStdString();
    EXPECT_TRUE(fichier.contains("\tGarage ''Central''\t")) << fichier.toStdString();
}

} // namespace
