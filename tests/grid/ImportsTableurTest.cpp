// The grid's import and export functions on a small products table: text import, merge by
// key, supplier prices, basket paste, catalogue baskets, text export and labels.
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassUnFiltre.h"
#include "core/modele/ClassFormule.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/Code39.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/ImportsTableur.h"
#include "grid/LignesTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/HoteTableurEssai.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/Modales.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QClipboard>
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Separates the rows handed to AddLignes and the lines of the files compared below.
const QString CRLF = QStringLiteral("\r\n");
// A supplier price line: reference, purchase price and sale price in their fixed columns.
QString Prix(const QString& ref, const QString& pa, const QString& pu) {
    // Gives 13 + 5 + 8 + 3 + 8 = 37 characters: the purchase price starts at position 18 and the
    // sale price at 29, counting from 0. The padding does not cut a longer text, which would shift
    // the columns after it.
    return ref.leftJustified(13) + "     " + pa.rightJustified(8) + "   " + pu.rightJustified(8);
}

// The order of the columns is part of the tests: rows are written as tab-separated text in this
// order, after the key, and Couleur comes last. A new column here changes the number of tabs that
// the rows need.
std::shared_ptr<ClassTable> TableProduits() {
    auto t = TableAvecCle("Produits");
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    for (const char* c : {"Reference", "Designation", "PrixHT", "PA", "PU", "DateMaj", "UserMaj", "Statut", "Nb"}) {
        const QString nom = QString::fromLatin1(c);
        const bool nombre = nom == "PrixHT" || nom == "PA" || nom == "PU" || nom == "Nb";
        AjouteColonne(*t, nom, nombre ? "NUMERIQUE" : "CHAINE", 900);
    }
    AjouteColonne(*t, "Couleur", "COULEUR", 600);
    // Lets the table hold title rows, which the merge test adds with a "TiTrE:" line.
    t->GestionTitres = true;
    return t;
}

// The third product has no value in Nb, so that exports and labels driven by a quantity also meet
// an empty one.
const QStringList Lignes = {
    "0000001\tP001\tPortable\t749,00\t\t\t\t\t\t3\t",
    "0000002\tP002\tEcran\t159,00\t\t\t\t\t\t4\t",
    "0000003\tP003\tImprimante\t289,00\t\t\t\t\t\t\t",
};

class Imports : public ::testing::Test {
protected:
    // Binds the grid to three products and clears the modified flag last, so that a test can tell
    // from the flag alone whether the function it calls changed the data. Installe comes before
    // any Callback, since the commands under test belong to that module; Retire undoes it in
    // TearDown.
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
        G_frmMain().G_Application->SteMonnaie = QString::fromUtf8("€");
        G_frmMain().ControlBD = &bd;
        MultiUser::G_Utilisateur = "DEFAUT";
        QDir(dossier.Local()).mkpath("DEFAUT");
        Repondeur().Vide();
        ImportsTableur::Installe();
        table = TableProduits();
        grille.Initialisation(bd, table, "", false, false, "SELECT", nullptr, "", -1);
        grille.AddLignes(Lignes.join(CRLF), false, false, true, true);
        grille.G_DonneesModifies = false;
    }
    void TearDown() override {
        ImportsTableur::Retire();
        G_frmMain().ControlBD = nullptr;
        G_frmMain().G_Application.reset();
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    int Col(const char* nom) const { return table->ListeAttribut.Item(nom)->indice; }
    // The rows clicked on their reference, the first alone, the others added with Ctrl.
    void Selectionne(std::initializer_list<int> lignes) {
        // The clicks need a window on screen, so the grid is shown at the first call and reused
        // afterwards. The ASSERT leaves this helper, not the calling test.
        if (!grille.isVisible()) {
            grille.resize(1400, 600);
            grille.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
        }
        // Empty for the first click, which starts a new selection, then Ctrl for the others, which
        // add to it.
        Qt::KeyboardModifiers touches;
        for (int r : lignes) {
            Ecran::CliqueCellule(G(), r, Col("Reference"), Qt::LeftButton, touches);
            touches = Qt::ControlModifier;
        }
    }
    QStringList Colonne(const char* nom) {
        QStringList s;
        for (int r = 1; r < G().Rows(); ++r) s << G().TextMatrix(r, Col(nom));
        return s;
    }
    // The files are written in the ANSI code page that the imports read, and not in UTF-8.
    void Fichier(const QString& nom, const QString& texte) { dossier.Ecrit(nom, Codec::VersAnsi(texte)); }
    // The next open or save dialog answers with that file of the temporary folder.
    void Choisira(const QString& nom) {
        // Must be called before the command that opens the dialog: the dialog is modal, so the
        // command would not return to let the test answer it.
        QuandModale<QFileDialog>(nullptr, [this, nom](QFileDialog& d) {
            d.setDirectory(dossier.Local());
            d.findChild<QLineEdit*>("fileNameEdit")->setText(nom);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
    // A file that cannot be opened gives "<absent>", which keeps it apart from an empty file in a
    // failed comparison.
    QString Lu(const QString& nom) {
        QFile f(dossier.Local() + '/' + nom);
        return f.open(QIODevice::ReadOnly) ? Codec::DepuisAnsi(f.readAll()) : QString("<absent>");
    }

    DossierTemporaire dossier;
    ControlBD bd;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

TEST(TitresImport, AttributeNamesAndChildFieldsAreKnownTheRestListed) {
    auto t = TableProduits();
    // A TABLE column is what makes a title such as "Client.Nom" known: the part before the dot
    // names the column and the rest a field of the child table.
    AjouteColonne(*t, "Client", "TABLE:Clients", 600);
    struct Cas {
        QStringList titres;
        int trouves;
        QString inconnus;
        bool question;
    };
    // Names are compared with their case, so "reference" is unknown, and "Couleurs" does not match
    // Couleur. "Mot.Autre" is unknown because the table has no Mot column. An empty title is
    // neither found nor listed and raises no question.
    const Cas cas[] = {
        {{"Reference", "PrixHT", "Nb", "Couleurs"}, 3, "Couleurs", true},
        {{"Reference", "Mot.Autre"}, 1, "Mot.Autre", true},
        {{"Reference", ""}, 1, "", false},
        {{"Client.Nom", "reference"}, 1, "reference", true},
        {{"Rien"}, 0, "Rien", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titres.join('|').toStdString());
        const auto r = ImportsTableur::AnalyseTitres(*t, c.titres);
        EXPECT_EQ(r.nb_trouves, c.trouves);
        EXPECT_EQ(r.inconnus, c.inconnus);
        EXPECT_EQ(r.des_inconnus, c.question);
    }
}

TEST_F(Imports, ImportAppendsYellowRowsWithTheMarkerAndAsksAboutUnknownTitles) {
    Fichier("import.txt", "Reference\tDesignation\tPrixHT\tInconnu\tCouleur\r\nP101\tCâble\t12,90\tx\t255\r\n\r\n"
                          "P102\tDisque\t89,00\ty\t0\r\n");
    // The third part names the column that receives the word IMPORT in the rows created. The
    // default answers let the import go on after both questions.
    grille.Callback("IMPORT:import.txt:UserMaj");
    EXPECT_EQ(Repondeur().Textes(),
              (QStringList{"Démarrer l'importation ?",
                           "Les colonnes suivantes ne seront pas importées (mot clé inconnu):\r\nInconnu\r\n\r\nCONTINUER ?",
                           "Import terminé !!"}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, " ");
    // The empty line gives no row.
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "P002", "P003", "P101", "P102"}));
    EXPECT_EQ(Colonne("UserMaj"), (QStringList{"", "", "", "IMPORT", "IMPORT"}));
    EXPECT_EQ(G().TextMatrix(4, Col("PrixHT")), "12,90");
    EXPECT_EQ(FondCellule(G(), 4, Col("Reference")), 0x00FFFFu);
    // The colour column shows its own value as background, so the yellow of imported rows must not
    // cover it.
    EXPECT_NE(FondCellule(G(), 4, Col("Couleur")), 0x00FFFFu);
    EXPECT_NE(FondCellule(G(), 1, Col("Reference")), 0x00FFFFu);
    EXPECT_TRUE(grille.G_DonneesModifies);
    // The last imported row becomes the current one.
    EXPECT_EQ(G().Row(), 5);
}

// The rows of a large import are made in blocks; a table with a filter defined (even off)
// makes them one at a time. Both ways give the same rows, cell for cell: defaults, fresh
// numbers and keys, their rendering, the heights the defaults give, the written cells, the
// marker, the formula pass and the yellow background.
TEST_F(Imports, RowsMadeInBlocksAreTheRowsMadeOneAtATime) {
    // Builds a new table for each run, as the columns, defaults and formula have to be the same
    // for both ways while nothing is shared between them. The Teinte and Origine columns, absent
    // from the file, show whether defaults survive the import.
    const auto stock = [](bool texte, bool numeros) {
        auto t = TableAvecCle("Stock");
        t->Modification = t->Modification_tmp = t->ModeEcriture = true;
        AjouteColonne(*t, "Ref", "CHAINE", 900);
        AjouteColonne(*t, "Qte", "NUMERIQUE", 600);
        AjouteColonne(*t, "Double", "NUMERIQUE", 600);
        AjouteColonne(*t, "Origine", "CHAINE", 900)->ValeurParDefaut = "Import auto";
        AjouteColonne(*t, "Remarque", "CHAINE", 900)->ValeurParDefaut = QString::fromUtf8("à voir");
        AjouteColonne(*t, "Teinte", "COULEUR", 600)->ValeurParDefaut = "255";
        // Each drawn number costs the one-at-a-time way a counter write: in one case only.
        AjouteColonne(*t, "Fiche", numeros ? "TABLE:Fiches" : "CHAINE", 900);
        AjouteColonne(*t, "Photo", numeros ? "PHOTO" : "CHAINE", 900);
        AjouteColonne(*t, "No", numeros ? "CLE" : "CHAINE", 900);
        AjouteColonne(*t, "Marque", "CHAINE", 600);
        if (texte) {
            auto n = AjouteColonne(*t, "Notes", "TEXTE", 1500);
            n->Longueur = 200;
            n->ValeurParDefaut = "un;deux;trois";
        }
        auto f = std::make_shared<ClassFormule>();
        f->TypeFormule = "FORMULE";
        // The formula is written with its operator last: Qte, 2, then "*". The first imported line
        // has Qte 1, so Double must show 2.
        f->Formule = "INT Qte 2 *";
        t->ListeAttribut.Item("Double")->ListeFormules.Add(f);
        return t;
    };
    // The counters the import draws from, read then removed so that the other way starts alike.
    const auto compteurs = [this] {
        QStringList c;
        QDirIterator it(dossier.Local(), {"nofile*"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString chemin = it.next();
            QFile f(chemin);
            c << it.fileName() + '=' + (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : "?");
            f.close();
            QFile::remove(chemin);
        }
        // A directory is walked in no fixed order, so the list is sorted before it is compared.
        c.sort();
        return c;
    };
    // Everything a row shows, cell by cell.
    const auto etat = [](ControlTableur& g) {
        GrilleFlex& f = *g.FlexGrid;
        // The current row is recorded first, because the loop below moves it to read the colours
        // and picture of the cells.
        QStringList s{QString("rangs %1, rang %2, modifié %3").arg(f.Rows()).arg(f.Row()).arg(g.G_DonneesModifies)};
        for (int r = 0; r < f.Rows(); ++r) {
            QStringList l{QString::number(f.RowHeight(r))};
            for (int c = 0; c < f.Cols(); ++c) {
                f.SetRow(r);
                f.SetCol(c);
                l << QString("%1/%2/%3/%4").arg(f.TextMatrix(r, c)).arg(f.CellBackColor()).arg(f.CellForeColor())
                         .arg(f.CellPicture().isNull());
            }
            s << l.join('|');
        }
        return s;
    };
    // 520 lines: more than one block; a repeated title (the last one writes), a short
    // line that keeps the later defaults, an empty cell that writes over its default.
    QString texte = "Ref\tQte\tRemarque\tNotes\tRef";
    for (int i = 1; i <= 520; ++i) {
        const QString n = QString::number(i);
        texte += CRLF + (i % 7 == 0 ? "R" + n + "\t" + n : i % 5 == 0 ? "R" + n + "\t" + n + "\t\tnote\tS" + n
                                                                       : "R" + n + "\t" + n + "\tok " + n + "\tnote " + n);
    }
    Fichier("gros.txt", texte);
    // Five lines for a grid that already holds two rows and is limited to the cells of five rows:
    // the file cannot fit whole, and both ways must stop at the same point with the same message.
    Fichier("casse.txt", "Ref\tQte\r\nA\t1\r\nB\t2\r\nC\t3\r\nD\t4\r\nE\t5");
    struct Cas {
        const char* nom;
        bool texte;
        bool numeros;  // instance numbers and keys
        const char* desc;
        qsizetype capacite;  // rows the grid may hold, -1 for no limit
    };
    const Cas cas[] = {
        {"marker, rows added, numbers drawn", false, true, "IMPORT:gros.txt:Marque", -1},
        {"text column: heights of the defaults", true, false, "IMPORT:gros.txt:Marque", -1},
        {"grid emptied first", false, false, "IMPORT_CLEAR:gros.txt", -1},
        {"cell limit reached within the file", true, true, "IMPORT:casse.txt", 5},
    };
    // The limit is shared by all grids, so it is read here and put back straight after each
    // import.
    const qsizetype capacite = LignesTableur::CapaciteCellules();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QStringList etats[2], messages[2], tires[2];
        // Round 0 makes the rows in blocks and round 1 makes them one at a time; the results are
        // kept side by side under these two indexes.
        for (int une_a_une = 0; une_a_une < 2; ++une_a_une) {
            auto t = stock(c.texte, c.numeros);
            if (une_a_une) {
                auto filtre = std::make_shared<ClassUnFiltre>();
                filtre->NomAttribut = "Ref";
                filtre->IsFiltreDate = true;
                // The filter is defined but switched off, so it hides nothing. Its presence alone
                // is enough to turn off the creation in blocks, which the check on
                // NouvellesLignesEnBloc confirms.
                filtre->FiltrerLaDate = false;
                t->ListeDesFiltres->Add(filtre);
            }
            ControlTableur g;
            g.Initialisation(bd, t, "", false, false, "NORMAL", nullptr, "", -1);
            g.AddLignes("0000001\tP1\t1\t\t\t\t\t\t\t\t\t\r\n0000002\tP2\t2\t\t\t\t\t\t\t\t\t", false, false, true, true);
            g.G_DonneesModifies = false;
            EXPECT_EQ(g.NouvellesLignesEnBloc(), !une_a_une);
            // The limit counts cells, not rows, hence the multiplication by the number of columns.
            if (c.capacite > 0) LignesTableur::FixeCapaciteCellules(c.capacite * g.FlexGrid->Cols());
            Repondeur().Vide();
            g.Callback(c.desc);
            LignesTableur::FixeCapaciteCellules(capacite);
            if (c.capacite < 0) {
                // The first imported rows, by what each line gives.
                GrilleFlex& f = *g.FlexGrid;
                const int r = f.Rows() - 520;
                const auto cell = [&](int ligne, const char* champ) {
                    return f.TextMatrix(r + ligne, t->ListeAttribut.Item(champ)->indice);
                };
                EXPECT_EQ(cell(0, "Ref"), "R1");
                EXPECT_EQ(cell(0, "Remarque"), "ok 1");
                EXPECT_EQ(cell(0, "Double"), "2");
                EXPECT_EQ(cell(0, "Origine"), "Import auto");
                EXPECT_EQ(cell(4, "Ref"), "S5");
                EXPECT_EQ(cell(4, "Remarque"), "");
                EXPECT_EQ(cell(6, "Remarque"), QString::fromUtf8("à voir"));
                if (c.numeros) {
                    EXPECT_EQ(cell(0, "No"), "0000001");
                    EXPECT_EQ(cell(1, "No"), "0000002");
                    // Fiche and Photo draw from the same counter: the first row takes 1 and 2, the
                    // second 3 and 4. The No column has numbers of its own and goes from 1 to 2.
                    EXPECT_EQ(cell(1, "Photo"), "0000004");
                }
                // The descriptors that end with the column name ask for the marker; the one that
                // empties the grid does not, and its column stays blank.
                EXPECT_EQ(cell(0, "Marque"), QString(c.desc).endsWith("Marque") ? "IMPORT" : "");
                EXPECT_EQ(FondCellule(f, r, t->ListeAttribut.Item("Ref")->indice), 0x00FFFFu);
                EXPECT_EQ(FondCellule(f, r, t->ListeAttribut.Item("Teinte")->indice), 255u);
            }
            etats[une_a_une] = etat(g);
            messages[une_a_une] = Repondeur().Textes();
            // Reading the counters also deletes them, so this must happen in each round before the
            // next one starts.
            tires[une_a_une] = compteurs();
        }
        EXPECT_EQ(messages[0], messages[1]);
        EXPECT_EQ(tires[0], tires[1]);
        // The comparison below reads both lists at the same index, so it stops here if their sizes
        // differ.
        ASSERT_EQ(etats[0].size(), etats[1].size());
        // The first row that differs, alone.
        qsizetype r = 0;
        while (r < etats[0].size() && etats[0].at(r) == etats[1].at(r)) ++r;
        // Reports the first row that differs, since one shifted row would otherwise make hundreds
        // of failures.
        if (r < etats[0].size()) {
            EXPECT_EQ(etats[0].at(r), etats[1].at(r)) << "rang " << r;
        }
    }
}

TEST_F(Imports, ImportRefusalsLeaveTheGridUntouched) {
    QString trop = "Reference";
    // 10001 data lines and the titles make 10002 lines, the figure quoted in the message.
    for (int i = 0; i < 10001; ++i) trop += "\r\nR" + QString::number(i);
    Fichier("trop.txt", trop);
    // Fields 0 to 10000 are the titles and 10000 data lines, which is exactly the limit.
    Fichier("juste.txt", QString(trop).section("\r\n", 0, 10000));
    Fichier("vide.txt", "");
    Fichier("titres.txt", "Reference\tPrixHT");
    Fichier("inconnus.txt", "A\tB\r\n1\t2");
    const QString SansDonnees = "Le fichier à importer ne contient aucune ligne de données : rien n'a été importé.";
    struct Cas {
        const char* desc;
        QStringList messages;
    };
    // A command without a file name ends silently, and a missing file is reported before the user
    // is asked to start. The other refusals come after that question, yet an IMPORT_CLEAR must
    // still leave the three rows in place.
    const Cas cas[] = {
        {"IMPORT", {}},
        {"IMPORT:absent.txt", {"Fichier à importer introuvable !!"}},
        {"IMPORT_CLEAR:vide.txt", {"Démarrer l'importation ?", SansDonnees}},
        {"IMPORT_CLEAR:titres.txt", {"Démarrer l'importation ?", SansDonnees}},
        {"IMPORT_CLEAR:trop.txt",
         {"Démarrer l'importation ?", "Le fichier à importer contient trop de ligne (10002)\r\nLa limitation est 10000 ... Abandon"}},
        {"IMPORT_CLEAR:inconnus.txt",
         {"Démarrer l'importation ?", "Aucun mot clé (entêtes des colonnes) n'a été trouvé.. Abandon"}},
        {"IMPORT_CLEAR:titres.txt:Absent", {"Démarrer l'importation ?", SansDonnees}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desc);
        Repondeur().Vide();
        grille.Callback(c.desc);
        EXPECT_EQ(Repondeur().Textes(), c.messages);
        EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "P002", "P003"}));
        EXPECT_FALSE(grille.G_DonneesModifies);
    }
    // Exactly 10000 data lines are taken, the line break after the last one (as an export
    // ends) included.
    Fichier("juste_fin.txt", QString(trop).section("\r\n", 0, 10000) + "\r\n");
    for (const char* desc : {"IMPORT_CLEAR:juste.txt", "IMPORT_CLEAR:juste_fin.txt"}) {
        SCOPED_TRACE(desc);
        Repondeur().Vide();
        grille.Callback(desc);
        // The title row and 10000 data rows.
        EXPECT_EQ(G().Rows(), 10001);
        EXPECT_EQ(Repondeur().Textes().last(), "Import terminé !!");
    }
}

TEST_F(Imports, AClearingImportThatFailsPutsTheFormerRowsBack) {
    // A grid that holds four rows at most refuses the fifth line of the file.
    const qsizetype capacite = LignesTableur::CapaciteCellules();
    // One cell less than five rows need, so the grid takes four of them and refuses the next.
    LignesTableur::FixeCapaciteCellules(5 * G().Cols() - 1);
    Fichier("casse.txt", "Reference\r\nP900\r\nP901\r\nP902\r\nP903\r\nP904");
    grille.Callback("IMPORT_CLEAR:casse.txt");
    LignesTableur::FixeCapaciteCellules(capacite);
    EXPECT_EQ(Repondeur().Textes().last().toStdString(),
              "La ligne 6 du fichier n'a pas pu être ajoutée à la liste (capacité atteinte).");
    // The former rows are back and the grid does not count as modified, although the import had
    // already replaced part of them.
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "P002", "P003"}));
    EXPECT_FALSE(grille.G_DonneesModifies);
    // With the limit lifted the same command works, so the failure leaves nothing behind that
    // would block a later import.
    Repondeur().Vide();
    Fichier("bon.txt", "Reference\r\nP900");
    grille.Callback("IMPORT_CLEAR:bon.txt");
    EXPECT_EQ(Colonne("Reference"), QStringList{"P900"});
}

TEST_F(Imports, MergeMarksEachRowByWhatHappenedToIt) {
    // A title row puts its text in the Reference column. The merge must pass over it: it receives
    // neither a status nor a date.
    grille.AddLignes("TiTrE:\tAccessoires\t\t\t\t\t\t\t\t\t", false, false, true, true);
    Fichier("fusion.txt", "Reference\tDesignation\tPrixHT\r\nP001\tPortable\t799.00\r\nP002\tEcran\t159\r\n"
                          "P003\tImprimante\tsur devis\r\nP007\tWebcam\t49,90\r\nP007\tWebcam bis\t1\r\n\r\n");
    const QString jour = QDate::currentDate().toString("dd/MM/yy");
    // After the file come the key column, the date column, the status column and the price column
    // whose change decides the status.
    grille.Callback("FUSION:fusion.txt:Reference:DateMaj:Statut:PrixHT");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Fusion terminée !!"});
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "P002", "P003", "Accessoires", "P007", "P007"}));
    // P001 goes from 749,00 to 799.00, a rise. P002 goes from 159,00 to 159, equal as a number
    // although the cell's text changes. "sur devis" is no number, so P003 is just modified. P007
    // is in the file twice and gives two new rows, as the second line does not match the row made
    // by the first.
    EXPECT_EQ(Colonne("Statut"), (QStringList{"HAUSSE", "EGAL", "MODIFIE", "", "NOUVEAU", "NOUVEAU"}));
    EXPECT_EQ(Colonne("PrixHT"), (QStringList{"799,00", "159", "sur devis", "", "49,90", "1"}));
    EXPECT_EQ(Colonne("DateMaj"), (QStringList{jour, jour, jour, "", jour, jour}));
    EXPECT_TRUE(grille.G_DonneesModifies);

    // Without creation an unknown key is left; a row no line names stays ANCIEN.
    Repondeur().Vide();
    Fichier("baisse.txt", "Reference\tPrixHT\r\nP001\t700\r\nP404\t1");
    grille.Callback("FUSIO2:baisse.txt:Reference::Statut:PrixHT");
    // P001 falls from 799,00 to 700. The rows that the file does not name lose their former status
    // for ANCIEN, and P404 creates nothing, so the grid still has its title row and six others.
    EXPECT_EQ(Colonne("Statut"), (QStringList{"BAISSE", "ANCIEN", "ANCIEN", "", "ANCIEN", "ANCIEN"}));
    EXPECT_EQ(G().Rows(), 7);
}

TEST_F(Imports, MergeDescriptorsTitlesAndFailures) {
    Fichier("f.txt", "Ref\tPrixHT\tAutre\r\nP002\t1");
    Fichier("sep.txt", "Reference;Prix\r\nP003;2.5");
    struct Cas {
        const char* desc;
        QStringList messages;
        QString prix_p003;
    };
    // The cases share one grid and run in order. The first descriptor is one field short and ends
    // silently, and the next two fail on the key. The fourth declares ";" as the separator and
    // renames Prix to PrixHT, so P003 gets 2,5. The last reads the same file with tabs, sees a
    // single title, "Reference;Prix", and leaves the 2,5 in place.
    const Cas cas[] = {
        {"FUSION:f.txt:Ref:", {}, "289,00"},
        {"FUSION:f.txt:Ref::", {"Les colonnes suivantes ne vont pas être prises en compte !! ON CONTINUE ?\r\nRef, Autre",
                                "ERREUR CALLBACK FUSION"}, "289,00"},
        {"FUSION:f.txt:Reference:::", {"Les colonnes suivantes ne vont pas être prises en compte !! ON CONTINUE ?\r\n"
                                       "Ref, Autre", "ERREUR: Attribut clé non trouvé (Reference)!!"}, "289,00"},
        {"FUSION.;.|.#:sep.txt:Reference:::PrixHT:Prix>PrixHT", {"Fusion terminée !!"}, "2,5"},
        {"FUSION:sep.txt:Reference:Absent::", {"Les colonnes suivantes ne vont pas être prises en compte !! ON CONTINUE ?\r\n"
                                               "Reference;Prix", "ERREUR: Attribut clé non trouvé (Reference)!!"}, "2,5"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desc);
        Repondeur().Vide();
        grille.Callback(c.desc);
        EXPECT_EQ(Repondeur().Textes(), c.messages) << Repondeur().Textes().join(" | ").toStdString();
        EXPECT_EQ(G().TextMatrix(3, Col("PrixHT")), c.prix_p003);
        EXPECT_EQ(G().Rows(), 4);
    }
    // No key: every line is a new row; a line the grid cannot take is counted in the end message.
    Repondeur().Vide();
    Fichier("plain.txt", "Reference\r\nP500\r\nP501");
    const qsizetype capacite = LignesTableur::CapaciteCellules();
    // One cell less than four rows need: the three rows present already use up the room, so both
    // lines of the file are refused and counted.
    LignesTableur::FixeCapaciteCellules(4 * G().Cols() - 1);
    grille.Callback("FUSION:plain.txt:::");
    LignesTableur::FixeCapaciteCellules(capacite);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Import terminée !!\r\n2 ligne(s) n'ont pas pu être traitée(s)."});
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "P002", "P003"}));
    Repondeur().Vide();
    // The same file with the limit put back: with no key column given, both lines become new rows.
    grille.Callback("FUSION:plain.txt:::");
    EXPECT_EQ(Colonne("Reference").mid(3), (QStringList{"P500", "P501"}));
}

TEST(PrixFournisseur, FixedColumnsAndPricesWithoutVat) {
    struct Cas {
        QString ligne;
        bool lue;
        QString ref, pa, pu;
    };
    // The sale price is divided by 1.196: 11.96 gives 10,00 and 23,92 gives 20,00. The purchase
    // price just gets a decimal comma, and a space inside a reference is removed. A line of 36
    // characters is one short, and a final carriage return does not make up for it. Text that is
    // no number is kept without its spaces.
    const Cas cas[] = {
        {Prix("P001", " 7.5", "11.96"), true, "P001", "7,5", "10,00"},
        {Prix("P 001", "12,50", "23,92") + "\r", true, "P001", "12,50", "20,00"},
        {Prix("P001", "12,50", "23,92").left(36), false, "", "", ""},
        {Prix("P001", "12,50", "23,92").left(36) + "\r", false, "", "", ""},
        {Prix("P001", "-", "sur dev"), true, "P001", "-", "surdev"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        const auto l = ImportsTableur::LitLignePrix(c.ligne);
        ASSERT_EQ(l.has_value(), c.lue);
        // A refused line has no fields to compare.
        if (!l) continue;
        EXPECT_EQ(l->reference, c.ref);
        EXPECT_EQ(l->pa, c.pa);
        EXPECT_EQ(l->pu, c.pu);
    }
}

TEST_F(Imports, SupplierPricesUpdateEveryRowOfAReference) {
    // A second row with the reference P001, to show that a price line updates all the rows that
    // carry its reference.
    grille.AddLignes("0000004\tP001\tPortable bis\t1\t\t\t\t\t\t\t", false, false, true, true);
    // P404 is in no row and "courte" is too short to be a price line; both are passed over without
    // stopping the import.
    Fichier("prix.csv", Prix("P001", "575.50", "897.00") + "\r\n" + Prix("P404", "1,00", "2,00") + "\r\ncourte\r\n" +
                            Prix("P003", "205", "yyy"));
    Choisira("prix.csv");
    grille.Callback("IMPORT_MB");
    const QString jour = QDate::currentDate().toString("dd/MM/yy");
    // The count is of rows and not of file lines: two rows for P001 and one for P003.
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Fusion terminée: 3 ligne(s) ont été mises à jour"});
    EXPECT_EQ(Colonne("PA"), (QStringList{"575,50", "", "205", "575,50"}));
    // 897.00 / 1.196 = 750,00, while "yyy" is written as it stands.
    EXPECT_EQ(Colonne("PU"), (QStringList{"750,00", "", "yyy", "750,00"}));
    EXPECT_EQ(Colonne("DateMaj"), (QStringList{jour, "", jour, jour}));
    EXPECT_EQ(Colonne("UserMaj"), (QStringList{"IMPORT", "", "IMPORT", "IMPORT"}));
    EXPECT_TRUE(grille.G_DonneesModifies);
}

TEST_F(Imports, ABasketIsPastedAfterTheCurrentRow) {
    // The heading must match in upper case; in lower case the clipboard is taken as holding no
    // basket.
    QGuiApplication::clipboard()->setText("panier_peyrolade\r\nReference\r\nX");
    grille.Callback("PANIER_PEYROLADE");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Aucun panier à coller !!"});
    // A basket with titles and no line, and one whose titles are all unknown, change nothing.
    for (const char* rien : {"PANIER_PEYROLADE\r\nReference", "PANIER_PEYROLADE\r\nRien\tAutre\r\n1\t2"}) {
        QGuiApplication::clipboard()->setText(rien);
        grille.Callback("PANIER_PEYROLADE");
        EXPECT_EQ(G().Rows(), 4);
    }
    Repondeur().Vide();
    QGuiApplication::clipboard()->setText("PANIER_PEYROLADE\r\nReference\tDesignation\tPrixHT\r\nB1\tVis\t1,5\r\n"
                                          "B2\tClou\t0,2\r\nB3\tColle\t4\r\n");
    G().SetRow(1);
    grille.Callback("PANIER_PEYROLADE");
    EXPECT_TRUE(Repondeur().Textes().isEmpty());
    // The rows go in below row 1 in the order of the basket, and the line break at its end gives
    // no row.
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "B1", "B2", "B3", "P002", "P003"}));
    EXPECT_EQ(G().TextMatrix(3, Col("Designation")), "Clou");
    // The last pasted row, the third after row 1, becomes current.
    EXPECT_EQ(G().Row(), 4);
    EXPECT_TRUE(grille.G_DonneesModifies);
}

// Under a filter a pasted basket row is shown, as a new row is: none is held aside blank
// while its cells go over another row.
TEST_F(Imports, UnderAFilterTheBasketIsPastedInView) {
    auto filtre = std::make_shared<ClassUnFiltre>();
    filtre->NomAttribut = "Statut";
    filtre->ListeValeurs.Add("ANCIEN");
    // The filter is added after the rows are loaded. No row has the status ANCIEN, the new one
    // included, so a pasted row put through the filter would be hidden at once.
    table->ListeDesFiltres.Add(filtre);
    QGuiApplication::clipboard()->setText("PANIER_PEYROLADE\r\nReference\tDesignation\r\nB1\tVis");
    G().SetRow(1);
    grille.Callback("PANIER_PEYROLADE");
    EXPECT_TRUE(Repondeur().Textes().isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "B1", "P002", "P003"}));
    EXPECT_TRUE(grille.LignesCachees().isEmpty());
}

TEST(Catalogue, EachMappingPutsTheBasketFieldsInTheirAttributes) {
    auto t = TableProduits();
    // Holds a line break to remove, decimal points to turn into commas, and a last field that is
    // no number and becomes 0 in a price column.
    const QStringList six = {"R1", "Vis\n", "12.5", "3", "10.45", "x"};
    struct Cas {
        QString desc;
        QStringList champs;
        QString ligne;
    };
    // Key, Reference, Designation, PrixHT, PA, PU, DateMaj, UserMaj, Statut, Nb, Couleur.
    const Cas cas[] = {
        {"CDROM|s|Reference|Designation|PrixHT|Nb|PA|PU", six, "\tR1\tVis\t12,5\t10,45\t0\t\t\t\t3\t"},
        {"CDROMCCL|s|Reference|Designation|PU|Statut|Nb|PrixHT", six, "\tR1\tVis\t12,5\t\t18,75\t\t\t19,6\t3\t"},
        {"CDROMBRS|s|Reference|Designation|PrixHT|Statut||PA", six, "\tR1\tVis\t10,45\t0\t\t\t\t19,6\t\t"},
        {"CDROMCTS|s|Reference|Designation|DateMaj|UserMaj|Statut|PrixHT|PA|PU|Nb||Couleur|", six,
         "\t\t\t\t\t\t\t\t\t\t"},
        {"CDROMCTS|s|Reference|Designation|DateMaj|UserMaj|Statut|PrixHT|PA|PU|Nb||Couleur|",
         {"a", "b", "c", "d", "e", "1.5", "2", "3", "4", "5", "rouge"}, "\ta\tb\t1,5\t2\t3\tc\td\te\t4\trouge"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desc.toStdString());
        const QStringList d = c.desc.split('|');
        EXPECT_TRUE(ImportsTableur::DescripteurCatalogueValide(d));
        EXPECT_EQ(ImportsTableur::LigneCatalogue(*t, d, c.champs, "", ""), c.ligne);
    }
    EXPECT_THROW(ImportsTableur::LigneCatalogue(*t, QString("CDROM|s|Absent|||||").split('|'), six, "", ""),
                 std::exception);
    // PA is fifth in the mapping, but the basket line is cut to four fields.
    EXPECT_THROW(ImportsTableur::LigneCatalogue(*t, QString("CDROM|s|||||PA|").split('|'), six.mid(0, 4), "", ""),
                 std::exception);
    // CDROMCTS needs a longer list of names than the eight parts given here, and the command name
    // is compared with its case.
    EXPECT_FALSE(ImportsTableur::DescripteurCatalogueValide(QString("CDROMCTS|s|a|b|c|d|e|f").split('|')));
    EXPECT_FALSE(ImportsTableur::DescripteurCatalogueValide(QString("cdrom|s|a|b|c|d|e|f").split('|')));
}

TEST_F(Imports, CatalogueBasketsBecomeRowsAfterTheCurrentOne) {
    QString sites;
    G_FenetresEchange().CDROM = [&](const QString& s) {
        sites = s;
        // Stands in for the catalogue window, which leaves its basket in the shared G_Panier. The
        // basket starts with an empty line, and its last line has two fields where the mapping
        // uses four; neither gives a row or a message.
        G_frmMain().G_Panier = "\nR1\tVis\t1.5\t2\nR2\tClou\t0,2\t5\ncourte\t1";
    };
    G().SetRow(1);
    grille.Callback("CDROM|http://127.0.0.1/a;http://127.0.0.1/b|Reference|Designation|PrixHT|Nb||");
    EXPECT_EQ(sites, "http://127.0.0.1/a;http://127.0.0.1/b");
    EXPECT_TRUE(Repondeur().Textes().isEmpty());
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "R1", "R2", "P002", "P003"}));
    EXPECT_EQ(G().TextMatrix(2, Col("PrixHT")), "1,5");
    EXPECT_TRUE(grille.G_DonneesModifies);

    // A name the table lacks is refused before the catalogue opens; a line too short for
    // the mapping adds nothing.
    sites.clear();
    grille.Callback("CDROM|s|Reference|Absent||||");
    // The hook would have filled sites again, so its staying empty shows that the names are
    // checked before the window opens.
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur Callback Fonction CDROM (attribut inconnu: Absent)"});
    EXPECT_TRUE(sites.isEmpty());
    Repondeur().Vide();
    grille.Callback("CDROM|s|Reference||||PA|PU");
    // The basket's line R1 has four fields and PA asks for the fifth. The message counts from 1,
    // and the grid keeps its title row and five rows.
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur Callback Fonction CDROM (la ligne du panier n'a pas de champ 5)"});
    EXPECT_EQ(G().Rows(), 6);

    // Removes the hook, which refers to a local of this test, and also gives the case where no
    // catalogue window is available.
    G_FenetresEchange().CDROM = nullptr;
    Repondeur().Vide();
    grille.Callback("CDROM|s|Reference|||||");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Cette fonction n'est pas disponible dans cette version du programme."});
}

TEST_F(Imports, ExportWritesTheGoldenFileAndImportReadsItBack) {
    Choisira("export.txt");
    // Constante is no column of the table; the expected file settles what the export makes of such
    // a name.
    grille.Callback("EXPORT:Reference;Designation;PrixHT;Constante");
    QFile attendu(QV_SOURCE_DIR "/tests/fixtures/echanges/export.txt");
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    QFile ecrit(dossier.Local() + "/export.txt");
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    // Compared as raw bytes, so the encoding and the line ends count too.
    EXPECT_EQ(ecrit.readAll(), attendu.readAll());
    EXPECT_TRUE(Repondeur().Textes().isEmpty());

    // The text holds the keys, so it must differ after the import even though the visible values
    // are the same.
    const QString avant = grille.GetTabValeurs(false);
    Repondeur().Vide();
    grille.Callback("IMPORT_CLEAR:export.txt");
    EXPECT_EQ(Colonne("Reference"), (QStringList{"P001", "P002", "P003"}));
    EXPECT_EQ(Colonne("Designation"), (QStringList{"Portable", "Ecran", "Imprimante"}));
    EXPECT_EQ(Colonne("PrixHT"), (QStringList{"749,00", "159,00", "289,00"}));
    EXPECT_NE(grille.GetTabValeurs(false), avant);  // new rows, new keys
}

// Every kind of cell comes back the same through an export and its import: two-line texts
// (kept on one line of the file, as the table file stores them), quotes, leading zeros,
// accents, the euro sign. LibreOffice reads the file as as many rows.
TEST_F(Imports, AnExportImportedAgainGivesTheSameRows) {
    // Replaces the fixture's table, so the grid has to be bound again before it is filled.
    table = TableAvecCle("Contacts");
    table->Modification = table->Modification_tmp = table->ModeEcriture = true;
    AjouteColonne(*table, "Nom", "CHAINE", 900);
    AjouteColonne(*table, "Adresse", "TEXTE", 900);
    AjouteColonne(*table, "Notes", "TEXT2", 900);
    AjouteColonne(*table, "Code", "CHAINE", 900);
    AjouteColonne(*table, "Prix", "NUMERIQUE", 900);
    const QStringList lignes = {
        QString::fromUtf8("0000001\tDupont & Fils\tligne1;ligne2\tnote 1\\nnote 2\t00123\t12,50"),
        QString::fromUtf8("0000002\tLe \"grand\" modèle\t\"entre; guillemets\"\t\"a\\nb\"\t007\t-3"),
        QString::fromUtf8("0000003\tÉléphant à Noël\tQuai d'Orsay;75007 Paris;France\t\t0\t1 234,56"),
        QString::fromUtf8("0000004\tPrix en €\t12 € ; 13 €\tx\t€\t0,5"),
        QString::fromUtf8("0000005\t\t\t\t\t"),
        QString::fromUtf8("0000006\t'apostrophe'\tune seule ligne\tune\t+33 6\t7"),
        QString::fromUtf8("0000007\tFin\t;\t\\n\t 12 \t8"),
    };
    grille.Initialisation(bd, table, "", false, false, "SELECT", nullptr, "", -1);
    grille.AddLignes(lignes.join(CRLF), false, false, true, true);
    // Drops the first field of each row. The import creates new rows with new keys, which would
    // make an otherwise equal comparison fail.
    const auto sans_cle = [](const QString& texte) {
        QStringList r;
        for (const QString& l : texte.split(CRLF)) r << l.section('\t', 1);
        return r;
    };
    const QStringList avant = sans_cle(grille.GetTabValeurs(false));
    // Checks first that the grid gives back what it was loaded with; a difference found later then
    // comes from the export or the import.
    EXPECT_EQ(avant, sans_cle(lignes.join(CRLF)));
    Choisira("contacts.txt");
    grille.Callback("EXPORT:Nom;Adresse;Notes;Code;Prix");
    EXPECT_TRUE(Repondeur().Textes().isEmpty()) << Repondeur().Textes().join('|').toStdString();
    // Seven rows, seven lines after the titles.
    EXPECT_EQ(Lu("contacts.txt").count(CRLF), 8) << Lu("contacts.txt").toStdString();
    EXPECT_TRUE(Lu("contacts.txt").contains(QString::fromUtf8("\r\nDupont & Fils\tligne1;ligne2\tnote 1\\nnote 2\t00123\t12,50\r\n")))
        << Lu("contacts.txt").toStdString();
    // LibreOffice's text import (tab-separated, Windows-1252) reads the titles and seven rows,
    // each row's name as it was.
    ASSERT_TRUE(LectureExterne::Present("soffice"));
    {
        QTemporaryDir lo;
        QProcess p;
        // A profile inside the temporary folder keeps this run apart from the user's own
        // LibreOffice settings and from an instance already open.
        p.start("soffice", {"-env:UserInstallation=file://" + lo.path() + "/profil", "--headless",
                            "--infilter=Text - txt - csv (StarCalc):9,34,1,1", "--convert-to",
                            "csv:Text - txt - csv (StarCalc):9,,76", "--outdir", lo.path(), dossier.Local() + "/contacts.txt"});
        ASSERT_TRUE(p.waitForFinished(180000));
        QFile csv(lo.path() + "/contacts.csv");
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
        QStringList rangees = QString::fromUtf8(csv.readAll()).split('\n');
        // The file ends with a line break, which leaves an empty piece after the last row. Row 5
        // is not affected, as it still holds its tabs.
        if (!rangees.isEmpty() && rangees.last().isEmpty()) rangees.removeLast();
        ASSERT_EQ(rangees.size(), 8) << rangees.join('\n').toStdString();
        // Row 0 of the converted file holds the titles, hence the shift by one.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(rangees.at(i + 1).section('\t', 0, 0), avant.at(i).section('\t', 0, 0)) << i;
    }
    Repondeur().Vide();
    grille.Callback("IMPORT_CLEAR:contacts.txt");
    EXPECT_EQ(Repondeur().Textes().last(), "Import terminé !!");
    EXPECT_EQ(grille.GetNbLignes(), 7);
    EXPECT_EQ(sans_cle(grille.GetTabValeurs(false)), avant);
}

// A character Windows-1252 lacks, or a repeat count past the bound, writes no file and says why.
TEST_F(Imports, AnExportThatCannotBeWrittenWritesNothingAndSaysWhy) {
    grille.AddLignes(QString::fromUtf8("0000004\tP004\tClavier → USB\t39\t\t\t\t\t\t1\t\r\n"), false, false, true, true);
    // The messages quote the labels of the table and of the column, not their names.
    table->Libelle = "Produits";
    table->ListeAttribut.Item("Designation")->Libelle = QString::fromUtf8("Désignation");
    struct Cas {
        const char* desc;
        QString nb;
        QString message;
    };
    // The first case fails on its text and not on its quantity. Values such as 1e30 and -1e30 fit
    // no integer type, so they test that the bound is applied to the number itself, on both sides
    // of zero.
    const Cas cas[] = {
        {"EXPORT:Reference;Designation", "1",
         QString::fromUtf8("Le caractère \"→\" (U+2192) ne peut pas être écrit dans ce fichier : table \"Produits\", "
                           "champ \"Désignation\", ligne 4.\r\nRemplacez-le ; aucun fichier n'a été écrit.")},
        {"EXPORT_AVEC_QTE:Nb;Reference", "1e9",
         QString::fromUtf8("La quantité de la ligne 4 (1e9) dépasse 10000 : aucun fichier n'a été écrit.")},
        {"EXPORT_AVEC_QTE:Nb;Reference", "1e30",
         QString::fromUtf8("La quantité de la ligne 4 (1e30) dépasse 10000 : aucun fichier n'a été écrit.")},
        {"EXPORT_AVEC_QTE:Nb;Reference", "-1e30",
         QString::fromUtf8("La quantité de la ligne 4 (-1e30) dépasse 10000 : aucun fichier n'a été écrit.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desc);
        G().SetTextMatrix(4, Col("Nb"), c.nb);
        Repondeur().Vide();
        // Answers the question about the selection with No, so that row 4 is among the rows to
        // export.
        Repondeur().Repondra(Plateforme::Reponse::Non);
        Choisira("refus.txt");
        grille.Callback(c.desc);
        EXPECT_EQ(Repondeur().Textes().last(), c.message);
        EXPECT_FALSE(QFile::exists(dossier.Local() + "/refus.txt"));
    }
}

TEST_F(Imports, ExportWithQuantitiesAndItsRefusals) {
    grille.AddLignes("0000004\tP004\tClavier\t39\t\t\t\t\t\t2.5\t\r\n0000005\tP005\tSouris\t9\t\t\t\t\t\tdeux\t",
                     false, false, true, true);
    Repondeur().Repondra(Plateforme::Reponse::Non);
    Choisira("qte.txt");
    grille.Callback("EXPORT_AVEC_QTE:Nb;Reference");
    // A row is repeated as many times as its quantity: P001 three times and P002 four times. P003
    // has none and "deux" counts as zero, so both are left out. 2.5 rounds to 2 lines, and the
    // cell's text is written unchanged.
    EXPECT_EQ(Lu("qte.txt"), "Nb\tReference\r\n3\tP001\r\n3\tP001\r\n3\tP001\r\n4\tP002\r\n4\tP002\r\n4\tP002\r\n"
                             "4\tP002\r\n2.5\tP004\r\n2.5\tP004\r\n");
    // Yes: the selected rows only.
    Selectionne({2, 4});
    Repondeur().Vide();
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Choisira("qte2.txt");
    grille.Callback("EXPORT_AVEC_QTE:Nb;Reference");
    // The selected rows 2 and 4 are P002 and P004, with their same repeat counts.
    EXPECT_EQ(Lu("qte2.txt"), "Nb\tReference\r\n4\tP002\r\n4\tP002\r\n4\tP002\r\n4\tP002\r\n2.5\tP004\r\n2.5\tP004\r\n");
    EXPECT_EQ(Repondeur().Textes().first(),
              "Exporter seulement la sélection ?\r\n* Oui : Seules les lignes sélectionnées seront exportées\r\n* Non : "
              "Toutes les lignes seront exportées");

    struct Cas {
        const char* desc;
        QString message;
    };
    // A wrong number of parts and an empty list of columns share one message. An unknown quantity
    // column is named in its own.
    const Cas cas[] = {
        {"EXPORT:a:b", "Erreur format fonction EXPORT !!"},
        {"EXPORT:", "Erreur format fonction EXPORT !!"},
        {"ARCHIVER", "Erreur format fonction EXPORT !!"},
        {"EXPORT_AVEC_QTE:Quantite;Reference", "Erreur format fonction EXPORT !! L'attribut de quantité Quantite "
                                               "n'existe pas dans la table."},
        {"EXPORT_TABLE", "Cette fonction n'est pas disponible dans cette version du programme."},
        {"ARCHIVER_TABLE:x", "Cette fonction n'est pas disponible dans cette version du programme."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desc);
        Repondeur().Vide();
        grille.Callback(c.desc);
        EXPECT_EQ(Repondeur().Textes(), QStringList{c.message});
    }
    // Cancel writes nothing.
    Repondeur().Vide();
    Repondeur().Repondra(Plateforme::Reponse::Annuler);
    grille.Callback("EXPORT_AVEC_QTE:Nb;Reference");
    EXPECT_FALSE(QFile::exists(dossier.Local() + "/annule.txt"));
}

TEST(Code39, EncodableCodesOnly) {
    // "*" is refused because Code 39 keeps it as the start and stop mark. Lower case and accented
    // letters have no bars either, while the empty code is accepted.
    const std::pair<const char*, bool> cas[] = {{"P001", true}, {"AB-12.3 $/+%", true}, {"", true},
                                                {"p001", false}, {"A*B", false}, {"É1", false}};
    for (const auto& [code, oui] : cas) {
        EXPECT_EQ(Code39::Encodable(QString::fromUtf8(code)), oui) << code;
        // The drawing is empty exactly when the code cannot be written, so a caller can rely on
        // either answer. The empty code still gives a drawing.
        EXPECT_EQ(Code39::Svg(QString::fromUtf8(code)).isEmpty(), !oui) << code;
    }
}

TEST(Etiquettes, CountsAndTheGoldenPage) {
    // Halves go to the even number: 2,5 gives 2 and 3,5 gives 4. Text and an empty cell give 0.
    // Large values stop at 1001, one past the limit of 1000, so that the caller can still tell
    // that the limit was passed; negative ones stop at -1.
    const std::pair<const char*, int> nombres[] = {{"3", 3},       {"2,5", 2},     {"3,5", 4},      {"", 0},
                                                   {"deux", 0},    {"-1", -1},     {"1000", 1000},  {"1001", 1001},
                                                   {"1e30", 1001}, {"-1e30", -1},  {"1e9", 1001}};
    for (const auto& [v, n] : nombres) EXPECT_EQ(ImportsTableur::NombreEtiquettes(v), n) << v;
    QList<ImportsTableur::Etiquette> e;
    for (int i = 0; i < 7; ++i)
        e.append({"P00" + QString::number(i), QString::fromUtf8("Écran <24\"> & câble très long de cinquante caractères"),
                  "10,00"});
    const QString page = ImportsTableur::PageEtiquettes(e, QString::fromUtf8("€"));
    QFile attendu(QV_SOURCE_DIR "/tests/fixtures/echanges/etiquettes.htm");
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    EXPECT_EQ(Codec::VersAnsi(page), attendu.readAll());
    EXPECT_EQ(page.count("<td width='20%'"), 7);
    // With no label the page still holds a table with a blank cell and properly closed tags.
    EXPECT_TRUE(ImportsTableur::PageEtiquettes({}, "EUR").contains("<td>&nbsp;</td></tr>\r\n</table>"));
}

TEST_F(Imports, LabelsOfTheSelectedRowsGoToThePageWindow) {
    G_frmMain().G_Application->SteMonnaie = "EUR";
    // Rows 4 to 7 hold a lower-case code, a code that Code 39 cannot write, a count past the
    // limit, and characters that the page's encoding lacks.
    grille.AddLignes(QString::fromUtf8("0000004\tp-4\tMinuscules\t1\t\t\t\t\t\t1\t\r\n0000005\tP*5\tEtoile\t1\t\t\t\t\t\t1\t\r\n"
                                       "0000006\tP6\tTrop\t1\t\t\t\t\t\t1e30\t\r\n0000007\tP7\tŁódź → 😀\t1\t\t\t\t\t\t1\t"),
                     false, false, true, true);
    auto& hote = FenetresEssai();
    QString page;
    // Takes the place of the page window and keeps the path it receives. It refers to a local of
    // the test, hence its removal at the end.
    hote.PageHtml = [&](const QString& p, bool modifiable, const QString&, bool nue) {
        page = p;
        EXPECT_FALSE(modifiable);
        EXPECT_FALSE(nue);
    };
    Selectionne({1, 2, 3, 4, 5, 6, 7});
    // The current row is moved off the last clicked one, to check at the end that printing puts it
    // back.
    G().SetRow(3);
    grille.Callback("IMP_CODE_BARRE:Reference;Designation;PrixHT;Nb");
    EXPECT_EQ(Repondeur().Textes(),
              (QStringList{"Nombre d'étiquettes trop grand (1000 au plus par ligne), ces lignes ne sont pas imprimées:\r\n"
                           "ligne 6 : 1e30",
                           "Ces codes ne s'écrivent pas en Code 39, leurs étiquettes ne sont pas imprimées:\r\nligne 5 : P*5"}));
    // The window receives the path without its extension; the file itself is read below with
    // ".htm".
    EXPECT_EQ(page, dossier.Programme() + "\\DEFAUT\\codes_barres_tmp");
    const QString htm = Lu("DEFAUT/codes_barres_tmp.htm");
    // Row 1 gives 3 labels, row 2 gives 4, row 3 has no quantity, rows 4 and 7 give 1 each, and
    // rows 5 and 6 are refused: 3 + 4 + 1 + 1 = 9.
    EXPECT_EQ(htm.count("<td width='20%'"), 9);
    // The code is put in upper case before it is tested, which is why "p-4" is printed while "P*5"
    // is not.
    EXPECT_TRUE(htm.contains("*P-4*"));
    // What the page's encoding lacks is a reference, an emoji one whole.
    EXPECT_TRUE(htm.contains(QString::fromUtf8("&#321;ód&#378; &#8594; &#128512;"))) << htm.toStdString();
    EXPECT_EQ(G().Row(), 3);

    Repondeur().Vide();
    grille.Callback("IMP_CODE_BARRE:Reference;Designation;Prix;Nb");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur fonction IMP_CODE_BARRE: l'attribut Prix n'existe pas dans la table."});
    hote.PageHtml = nullptr;
}

TEST_F(Imports, AttachedFilesDescriptorsThatNameNoSubTable) {
    // A row is selected so that the outcome depends on the descriptor and not on an empty
    // selection.
    Selectionne({1});
    // A descriptor with too few or too many parts ends silently. With the right number, the first
    // name must be a column of the table and also a sub-table; Reference is plain text and gets a
    // message of its own.
    const std::pair<const char*, QStringList> cas[] = {
        {"IMPRIMER_PJ:Reference", {}},
        {"IMPRIMER_PJ:a:b:c", {}},
        {"IMPRIMER_PJ:Absent:Fichier", {"Erreur fonction IMPRIMER_PJ: l'attribut Absent n'existe pas dans la table."}},
        {"IMPRIMER_PJ:Reference:Fichier", {"Erreur fonction IMPRIMER_PJ: l'attribut Reference n'est pas une sous-table."}},
    };
    for (const auto& [desc, messages] : cas) {
        Repondeur().Vide();
        grille.Callback(desc);
        EXPECT_EQ(Repondeur().Textes(), messages) << desc;
    }
}

} // namespace
