// The grid control bound to tables: the demo's tables read through the database control,
// and small tables built here for the special rows, column types, selection and chooser.
#include "tests/grid/HoteTableurEssai.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/LignesTableur.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/grille/ModeleGrille.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The source folder comes from a macro set at build time. The tests work on a copy of it, since
// they must not change the demo itself.
const QString DossierDemo = QStringLiteral(QV_SOURCE_DIR "/demo");
const QString CRLF = QStringLiteral("\r\n");

// The demo is copied to a temporary folder and its schema read into tables. A test takes a table
// by name, reads its records with Lignes, binds the grid to it and loads them.
class GrilleDemo : public ::testing::Test {
protected:
    // The copy and the program path come before ChargeSchemaBD, which reads the schema file from
    // there.
    void SetUp() override {
        ASSERT_TRUE(dossier.CopieDossier(DossierDemo));
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        bd.ChargeSchemaBD(appli, tables, "BD2.bd2", bd.ChargeIntroBD2());
        // The quote totals read their lines through the run's database control.
        G_frmMain().ControlBD = &bd;
        G_frmMain().G_ListeTables = tables;
        Repondeur().Vide();
    }
    // The global pointer refers to a member of this fixture and would dangle once the fixture is
    // destroyed.
    void TearDown() override {
        G_frmMain().ControlBD = nullptr;
        G_frmMain().G_ListeTables.Clear();
    }

    // The records of a table's file, read by the database control, and the file's bytes.
    QString Lignes(ClassTable& table) {
        return bd.GetContenuUneBD(dossier.Programme() + "\\" + table.NomFichier, table, true);
    }
    // A file that cannot be read gives an empty array, which then fails the comparison with the
    // text read back.
    QByteArray Octets(const ClassTable& table) const {
        return Disque::LitOctets(dossier.Programme() + "\\" + table.NomFichier).value_or(QByteArray());
    }

    DossierTemporaire dossier;
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;
    ControlTableur grille;
};

// The rows go from file to grid and back. The header, a CR LF and the grid's rows, turned into
// ANSI, must equal the file, so a change of order, encoding, marker or line end shows as a
// difference.
TEST_F(GrilleDemo, ShowsEveryTableAndGivesItsFileBackByteForByte) {
    for (const char* nom : {"Clients", "Produits", "Devis", "Factures"}) {
        auto table = tables.Item(nom);
        const QString lignes = Lignes(*table);
        // The count below needs some text: an empty one has no CR LF and would still be counted as
        // one row.
        ASSERT_FALSE(lignes.isEmpty()) << nom;
        grille.Initialisation(BdEssai(), table, "", true, false, "SELECT", nullptr, "", -1);
        const long n = grille.AddLignes(lignes, false, false, true, true);
        // CR LF separates rows and does not end the last one, so three separators mean four rows.
        EXPECT_EQ(n, lignes.count(CRLF) + 1) << nom;
        EXPECT_EQ(grille.GetNbLignes(), n);
        EXPECT_TRUE(Repondeur().appels.isEmpty());

        const QByteArray relu = Codec::VersAnsi(bd.GetEnteteUneBD(*table) + CRLF + grille.GetTabValeurs(false));
        EXPECT_EQ(relu, Octets(*table)) << nom;
    }
}

// Thousands of clients, read back in slices side by side: every row as it was loaded, in
// its order, whether the grid holds them all or sets the last ones aside.
TEST_F(GrilleDemo, ThousandsOfRowsAreReadBackAsLoaded) {
    auto table = tables.Item("Clients");
    const QStringList clients = Lignes(*table).split(CRLF);
    // The size is tested between whole passes over the clients, so the list can end a little above
    // 20,000. The text before the first tab, the key, is replaced by the row's number and the rest
    // is kept.
    QStringList lignes;
    // Each its own number, so that rows out of their order show.
    while (lignes.size() < 20000)
        for (const QString& client : clients)
            lignes << QString::number(lignes.size() + 1).rightJustified(7, '0') + client.mid(client.indexOf('\t'));
    const QString texte = lignes.join(CRLF);
    // The capacity belongs to the class, not to one grid, so it is put back on leaving the test
    // for the sake of those that follow.
    struct RemetCapacite {
        ~RemetCapacite() { LignesTableur::FixeCapaciteCellules(LignesTableur::NbMaxCellules); }
    } remet;
    // 1 << 24 is 16,777,216 cells, enough for all these rows; the normal limit is not, and the
    // last rows are then set aside.
    for (const qsizetype capacite : {qsizetype(1) << 24, LignesTableur::NbMaxCellules}) {
        SCOPED_TRACE(capacite);
        LignesTableur::FixeCapaciteCellules(capacite);
        Repondeur().Vide();
        grille.Initialisation(BdEssai(), table, "", true, false, "SELECT", nullptr, "", -1);
        grille.AddLignes(texte, false, false, true, true);
        EXPECT_EQ(grille.GetNbLignes() + grille.LignesCachees().size(), lignes.size());
        EXPECT_EQ(grille.LignesCachees().isEmpty(), capacite > LignesTableur::NbMaxCellules);
        // With the comparison inside EXPECT_TRUE, a failure does not print two texts of 20,000
        // rows.
        EXPECT_TRUE(grille.GetTabValeurs(false) == texte);
    }
}

TEST_F(GrilleDemo, CaptionsWidthsAndTypes) {
    auto devis = tables.Item("Devis");
    grille.Initialisation(BdEssai(), devis, "", true, false, "SELECT", nullptr, "", -1);
    grille.AddLignes(Lignes(*devis), false, false, true, true);
    GrilleFlex& g = *grille.FlexGrid;
    // Column 0 is reserved for the row marks, so attribute i - 1 is shown in column i and the grid
    // has one column more than the table.
    ASSERT_EQ(g.Cols(), devis->ListeAttribut.Count() + 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    // Quotes are edited in their record window: no column of row marks.
    EXPECT_EQ(g.ColWidth(0), 0);
    for (int i = 1; i < g.Cols(); ++i) {
        const ClassAttribut& a = *devis->ListeAttribut.at(i - 1);
        EXPECT_EQ(g.TextMatrix(0, i), a.Libelle);
        // A hidden attribute keeps its column, with a width of zero; the column numbers therefore
        // still follow the attributes.
        EXPECT_EQ(g.ColWidth(i), a.Visible ? a.LargeurColonne : 0) << a.Nom.toStdString();
    }
    const int lignes = devis->ListeAttribut.Item("Lignes")->indice;
    const int total = devis->ListeAttribut.Item("TotalHT")->indice;
    // A child-table cell shows the dotted pair, a number column is right-aligned.
    EXPECT_EQ(g.TextMatrix(1, lignes), Divers::PaireAvecPointilles("|0000014"));
    EXPECT_EQ(g.ColAlignment(total), Alignement::DroiteCentre);
    // GetValUneCellule gives the stored pair back, while TextMatrix holds the form with dots.
    EXPECT_EQ(grille.GetValUneCellule(1, lignes), "|0000014");
    EXPECT_EQ(grille.GetValUneCellule(1, 1), "0000011");
}

// A small table of every column type the rendering treats apart.
std::shared_ptr<ClassTable> TableEssai() {
    // CreerCleInterne adds the key as attribute 0, so it has to run before the label of that
    // attribute is set and before the other columns are added.
    auto t = std::make_shared<ClassTable>();
    t->NomTable = "Essai";
    t->Libelle = "Essai";
    t->dossier = "Donnees";
    t->CreerCleInterne();
    t->ListeAttribut.at(0)->Libelle = "Clé";
    struct Champ {
        const char* nom;
        const char* type;
        int largeur;
        bool visible;
    };
    // The order fixes the column numbers the tests use: key 1, Nom 2, Prix 3, Client 4, Couleur 5,
    // Notes 6, Liste 7 and Cache 8. Columns added by a test start at 9.
    const Champ champs[] = {
        {"Nom", "CHAINE", 1500, true},       {"Prix", "NUMERIQUE", 900, true},  {"Client", "INFOS:Clients", 1200, true},
        {"Couleur", "COULEUR", 600, true},   {"Notes", "TEXTE", 2000, true},    {"Liste", "LISTE:A;B", 800, true},
        {"Cache", "CHAINE", 1000, false},
    };
    for (const Champ& c : champs) {
        auto a = AjouteColonne(*t, c.nom, c.type, c.largeur, c.visible);
        // The label differs from the name, so a caption taken from the wrong one of the two is
        // noticed.
        a->Libelle = QString(c.nom) + " (libellé)";
        a->StyleModifiable = true;
    }
    t->GestionTitres = t->GestionSeparateurs = t->GestionSsTotaux = true;
    // The text is read as a hexadecimal number and becomes the background of the row: &H000080
    // comes back as 0x000080 from CellBackColor.
    t->CouleurTitresIHM = "&H000080";
    t->CouleurSsTotauxIHM = "&H008000";
    return t;
}

// The table is built but not bound: a test first adds the columns, filters or flags it needs, then
// calls Lie, then loads its rows. Lie comes after those changes because the binding reads the
// table.
class GrilleEssai : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        // Reading the rows back writes a copy of the text in the user's folder, so that folder is
        // made here.
        Disque::CreeDossier(dossier.Programme() + "\\DEFAUT");
        table = TableEssai();
    }
    void Lie(const QString& mode = "SELECT") { Lie(grille, mode); }
    // Another grid on the same table, that loads the same rows another way.
    void Lie(ControlTableur& autre, const QString& mode = "SELECT") {
        autre.Initialisation(BdEssai(), table, "", false, false, mode, nullptr, "", -1);
    }
    // One small picture of the products' folder, under each name given.
    bool Photos(std::initializer_list<const char*> noms) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // QImage does not create folders when it saves, so Photos must exist first. A failure here
        // or on a save returns false, which the tests assert on.
        if (!Disque::CreeDossier(dossier.Programme() + "\\Donnees\\Photos")) return false;
        for (const char* nom : noms)
            if (!image.save(dossier.Local() + "/Donnees/Photos/" + nom)) return false;
        return true;
    }
    GrilleFlex& G() { return *grille.FlexGrid; }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

// Eight fields in column order: the key, a name, a price, a label and code joined by a bar, a
// colour number, notes of two lines, an empty list and the hidden text x.
const QString Ordinaire = "0000001\tDupont\t2,50\tDupont SA|0000042\t255\tA;B\t\tx";
// A special row has its marker in place of the key and its label in the place of the name.
const QString Titre = "TiTrE:\tChapitre 1\t\t\t\t\t\t";
const QString Separateur = "SePaRaTeUr:\t\t\t\t\t\t\t";
// The sub-total also carries an amount, 12, in the price column, which must survive the reading
// back.
const QString SsTotal = "SsToTaUx:\tTotal\t12\t\t\t\t\t";

// Rows end at CR LF only: a lone CR or LF stays inside its row, an ending CR LF adds none.
TEST_F(GrilleEssai, RowsAreCutAtCrLfOnly) {
    Lie();
    // The second row ends in CR, CR, LF: the first CR belongs to the row and the other two
    // characters are the separator.
    EXPECT_EQ(grille.AddLignes("0000001\tDu\rpont" + CRLF + "0000002\tMar\ntin\r" + CRLF, false, false, true, true), 2);
    EXPECT_EQ(G().TextMatrix(1, 1), "0000001");
    EXPECT_EQ(G().TextMatrix(2, 1), "0000002");
}

// In the grid the marker goes to column 0 without its colon; the text read back has it in the
// key's place again, with the colon.
TEST_F(GrilleEssai, SpecialRowsAndTheirMarkersBack) {
    Lie();
    const QString texte = QStringList{Ordinaire, Titre, Separateur, SsTotal}.join(CRLF);
    EXPECT_EQ(grille.AddLignes(texte, false, false, true, true), 4);
    EXPECT_TRUE(grille.TitresPresents());
    EXPECT_TRUE(grille.SeparateursPresents());
    EXPECT_TRUE(grille.SsTotauxPresents());
    EXPECT_EQ(G().TextMatrix(2, 0), "TiTrE");
    EXPECT_EQ(G().TextMatrix(3, 0), "SePaRaTeUr");
    EXPECT_EQ(G().TextMatrix(4, 0), "SsToTaUx");
    EXPECT_EQ(G().RowHeight(3), 50);
    // The Cell calls describe the current cell, so the row and column are set before each reading.
    G().SetRow(2);
    G().SetCol(2);
    EXPECT_EQ(G().CellBackColor(), 0x000080u);
    EXPECT_TRUE(G().CellFontBold());
    // Only the row changes: column 2 is still the current one.
    G().SetRow(4);
    EXPECT_EQ(G().CellBackColor(), 0x008000u);

    const QStringList relu = grille.GetTabValeurs(false).split(CRLF);
    ASSERT_EQ(relu.size(), 4);
    // This rebuilds the whole of Ordinaire: fields 0 to 5, the empty list and the hidden x.
    EXPECT_EQ(relu.at(0), Ordinaire.section('\t', 0, 5) + "\t\tx");
    // The link column comes back as an empty pair, a lone bar, although the loaded text had
    // nothing there.
    EXPECT_EQ(relu.at(1), "TiTrE:\tChapitre 1\t\t|\t\t\t\t");
    // A separator shows nothing; its pair column gives the empty pair back.
    EXPECT_EQ(relu.at(2), "SePaRaTeUr:\t\t\t|\t\t\t\t");
    // What stands before the four tabs is the marker, the label and the 12; the empty pair follows
    // in the fourth field.
    EXPECT_EQ(relu.at(3), SsTotal.left(SsTotal.indexOf("\t\t\t\t")) + "\t|\t\t\t\t");
}

TEST_F(GrilleEssai, RendersEachColumnType) {
    Lie();
    grille.AddLignes(Ordinaire, false, false, true, true);
    EXPECT_EQ(G().TextMatrix(1, 4), Divers::PaireAvecPointilles("Dupont SA|0000042"));
    G().SetRow(1);
    G().SetCol(4);
    EXPECT_FALSE(G().CellPicture().isNull());
    G().SetCol(5);
    // Text and background have the same colour, so the number stays in the cell without being
    // seen.
    EXPECT_EQ(G().CellBackColor(), 255u);
    EXPECT_EQ(G().CellForeColor(), 255u);
    // A semicolon in a text field is a line break on screen; GetLigneNo turns it back into a
    // semicolon below.
    EXPECT_EQ(G().TextMatrix(1, 6), "A\r\nB");
    EXPECT_EQ(G().TextMatrix(1, 7), "");
    EXPECT_EQ(G().ColWidth(8), 0);
    // The row is given in its stored form: the pair without dots, the colour number, and the x of
    // the column that has no width.
    EXPECT_EQ(grille.GetLigneNo(1, false), "0000001\tDupont\t2,50\tDupont SA|0000042\t255\tA;B\t\tx");
    // Nothing chosen yet: the record form gets no row.
    EXPECT_EQ(grille.GetLigneCourante(true), "");
}

// Rows added at the end go into the grid in one block, whatever their columns' types; the
// grid then holds what the row-by-row way (rows inserted one after the other) gives it.
TEST_F(GrilleEssai, EveryColumnTypeLoadsInABlockAsRowByRow) {
    // The kinds the small table lacks: a sub-table link, a date, a phone number, a chart, a
    // document, a page and a picture.
    for (const auto& [nom, type] : {std::pair{"Sous", "TABLE:Sous"}, std::pair{"Jour", "DATE"},
                                    std::pair{"Tel", "TEL"}, std::pair{"Courbe", "DESC_GRAPHIQUE:Essai"},
                                    std::pair{"Courrier", "DOCUMENT:RTF"}, std::pair{"Page", "HTML"},
                                    std::pair{"Photo", "PHOTO:160;120;100;70"}})
        AjouteColonne(*table, nom, type, 900)->Libelle = nom;
    // One picture on disk; the second row's names one that is not.
    ASSERT_TRUE(Photos({"P0000050T.jpg"}));
    // The rows mix filled, empty, over-long and missing fields. The last one stops after the name,
    // so its remaining cells have to come out the same in both ways of loading without any text to
    // fill them.
    const QStringList lignes{
        Ordinaire + "\t|0000051\t03/02/25\t04 72 00 00 00\tGRAPHIQUE:Date;TotalHT;NomPrenom:;;\t0000061\t0000062\t0000050",
        "0000002\tMartin\t3\t|0000043\t65280\tUne;deux;trois\tB\t\tLignes|0000052\t31/12/99\t\t\t\t\t0000099",
        "0000003\t" + QString(60, 'M') + "\t\tCode|0000044\t\tUne ligne bien plus longue que sa colonne ne le permet\t\ty"
            "\t\t\t06 12 34 56 78\t\t0000063\t\t",
        "0000004\tCourt",
    };
    // Text fields of a length wrap their lines.
    for (const char* nom : {"Nom", "Notes"}) table->ListeAttribut.Item(nom)->Longueur = 30;
    // The grid is bound after the columns and lengths are set, as the rendering depends on both.
    Lie();
    EXPECT_EQ(grille.AddLignes(lignes.join(CRLF), false, false, true, true), 4);
    ControlTableur une_a_une;
    Lie(une_a_une);
    // The fourth argument makes the difference between the two loads: true adds the rows at the
    // end in a block, false inserts them one by one after the current row.
    EXPECT_EQ(une_a_une.AddLignes(lignes.join(CRLF), false, false, false, true), 4);
    GrilleFlex& a = G();
    GrilleFlex& b = *une_a_une.FlexGrid;
    ASSERT_EQ(a.Rows(), b.Rows());
    for (int r = 1; r < a.Rows(); ++r) {
        EXPECT_EQ(a.RowHeight(r), b.RowHeight(r)) << "ligne " << r;
        for (int c = 0; c < a.Cols(); ++c) {
            EXPECT_EQ(a.TextMatrix(r, c), b.TextMatrix(r, c)) << r << "," << c;
            a.SetRow(r);
            a.SetCol(c);
            b.SetRow(r);
            b.SetCol(c);
            EXPECT_EQ(a.CellBackColor(), b.CellBackColor()) << r << "," << c;
            EXPECT_EQ(a.CellForeColor(), b.CellForeColor()) << r << "," << c;
            // Pictures are compared by their pixels, because QPixmap has no comparison of its own.
            EXPECT_EQ(a.CellPicture().toImage(), b.CellPicture().toImage()) << r << "," << c;
        }
    }
    // The multi-line notes and the name wider than its column make their rows taller.
    EXPECT_GT(a.RowHeight(2), a.RowHeight(4));
    // Row 4 has one short name and nothing else, which makes it the measure for an ordinary
    // height.
    EXPECT_GT(a.RowHeight(3), a.RowHeight(4));
    EXPECT_EQ(grille.GetTabValeurs(false), une_a_une.GetTabValeurs(false));
    // The picture and the sub-table link were rendered, not left as their stored texts.
    const int photo = table->ListeAttribut.Item("Photo")->indice;
    a.SetRow(1);
    a.SetCol(photo);
    EXPECT_FALSE(a.CellPicture().isNull());
    EXPECT_EQ(a.TextMatrix(2, table->ListeAttribut.Item("Sous")->indice), Divers::PaireAvecPointilles("Lignes|0000052"));
}

// A text the load is given is cut into pieces at row ends, each let go once its rows are in:
// the grid then holds what the whole text in one piece gives it, special rows included.
TEST_F(GrilleEssai, ATextLoadedPieceByPieceFillsTheGridAsAWholeOne) {
    // The rows hold what a cut could damage: a lone CR or LF, a CR just before a separator,
    // special rows, a row of about a hundred characters and a character that takes two units in a
    // QString.
    const QStringList lignes{Ordinaire,
                             "0000002\tMar\ntin\r",
                             Titre,
                             "0000003\tDu\rpont\t3\t\t65280\tA;B\t\ty",
                             Separateur,
                             "0000004\t" + QString(80, 'M') + "\t\tCode|0000044",
                             SsTotal,
                             QString::fromUtf8("0000005\t\U0001F600 é €\t1"),
                             "0000006\tFin"};
    const QString texte = lignes.join(CRLF);
    Lie();
    // The reference is loaded while the normal piece size is in force, which is far larger than
    // this text, so it goes in as one piece.
    const long entiere = grille.AddLignes(texte, false, false, true, true);
    ASSERT_EQ(entiere, 9);
    // The piece size is shared by all grids and must return to its normal value even when the test
    // stops early.
    struct RemetTaille {
        ~RemetTaille() { LignesTableur::FixeTailleMorceau(qsizetype(1) << 20); }
    } remet;
    // Pieces of 1 and 7 are shorter than any row, so a row must still go in whole. 40 and 120 lie
    // below and above the longest row, of 102 characters, and 100000 takes the entire text.
    for (const qsizetype taille : {1, 7, 40, 120, 100000}) {
        SCOPED_TRACE(taille);
        LignesTableur::FixeTailleMorceau(taille);
        ControlTableur morceaux;
        Lie(morceaux);
        // Copies of a QString share one buffer. Building from the characters makes a separate one,
        // and the move hands it over, so nothing else keeps the text alive during the load.
        QString copie(texte.constData(), texte.size());  // held by the load alone
        EXPECT_EQ(morceaux.AddLignes(std::move(copie), false, false, true, true), entiere);
        GrilleFlex& a = G();
        GrilleFlex& b = *morceaux.FlexGrid;
        ASSERT_EQ(a.Rows(), b.Rows());
        for (int r = 1; r < a.Rows(); ++r) {
            EXPECT_EQ(a.RowHeight(r), b.RowHeight(r)) << "ligne " << r;
            a.SetRow(r);
            b.SetRow(r);
            for (int c = 0; c < a.Cols(); ++c) {
                EXPECT_EQ(a.TextMatrix(r, c), b.TextMatrix(r, c)) << r << "," << c;
                a.SetCol(c);
                b.SetCol(c);
                EXPECT_EQ(a.CellBackColor(), b.CellBackColor()) << r << "," << c;
                EXPECT_EQ(a.CellFontBold(), b.CellFontBold()) << r << "," << c;
            }
        }
        // Equal cells are not enough: the text meant for the save must match as well.
        EXPECT_EQ(morceaux.GetTabValeurs(false), grille.GetTabValeurs(false));
    }
}

// A table of thousands of rows, values repeated and values all distinct (more than a
// column's renderings are remembered), loads in a block as row by row.
TEST_F(GrilleEssai, ThousandsOfRowsLoadInABlockAsRowByRow) {
    // These become columns 9, 10 and 11, which the last three fields of the rows fill.
    for (const auto& [nom, type] : {std::pair{"Sous", "TABLE:Sous"}, std::pair{"Courrier", "DOCUMENT:RTF"},
                                    std::pair{"Photo", "PHOTO:160;120;100;70"}})
        AjouteColonne(*table, nom, type, 900)->Libelle = nom;
    for (const char* nom : {"Nom", "Notes"}) table->ListeAttribut.Item(nom)->Longueur = 30;
    ASSERT_TRUE(Photos({"P0000050T.jpg", "P0000050.jpg"}));
    // The notes repeat every 4 rows and the pictures every 5. Picture 0000050 is on disk and
    // 0000049 is not, so found, missing and empty pictures all occur.
    const QString notes[] = {"", "Une;deux", "Une ligne bien plus longue que sa colonne ne le permet", "Une;deux"};
    const QString photos[] = {"", "0000050", "0000049", "", "0000050"};
    QStringList lignes;
    // Names, prices and client labels differ on every row, while the other fields repeat at
    // periods of 2 to 6 and the client codes at 100. Different periods make the values meet in
    // many combinations.
    for (int i = 1; i <= 5000; ++i) {
        const QString n = QString::number(i);
        lignes.append(QStringList{QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')),
                                  i % 7 ? "Nom " + n : "Nom bien trop long pour sa colonne " + n, n,
                                  "Client " + n + "|" + QStringLiteral("%1").arg(i % 100, 7, 10, QLatin1Char('0')),
                                  QString::number(i % 3 * 255), notes[i % 4], i % 2 ? "A;B" : "", "x",
                                  i % 5 ? "" : "Lignes|0000052", i % 6 ? "" : "0000061", photos[i % 5]}
                          .join('\t'));
    }
    Lie();
    EXPECT_EQ(grille.AddLignes(lignes.join(CRLF), false, false, true, true), 5000);
    ControlTableur une_a_une;
    Lie(une_a_une);
    EXPECT_EQ(une_a_une.AddLignes(lignes.join(CRLF), false, false, false, true), 5000);
    GrilleFlex& a = G();
    GrilleFlex& b = *une_a_une.FlexGrid;
    ASSERT_EQ(a.Rows(), b.Rows());
    int differences = 0;
    // The loop ends after the row in which the tenth difference is found, so a general fault does
    // not report 5,000 rows of cells.
    for (int r = 1; r < a.Rows() && differences < 10; ++r) {
        if (a.RowHeight(r) != b.RowHeight(r)) {
            ADD_FAILURE() << "hauteur de la ligne " << r;
            ++differences;
        }
        for (int c = 0; c < a.Cols(); ++c) {
            a.SetRow(r);
            a.SetCol(c);
            b.SetRow(r);
            b.SetCol(c);
            // Whether a picture exists is compared first, and the pixels are read only where there
            // is one.
            if (a.TextMatrix(r, c) != b.TextMatrix(r, c) || a.CellBackColor() != b.CellBackColor() ||
                a.CellForeColor() != b.CellForeColor() || a.CellPicture().isNull() != b.CellPicture().isNull() ||
                (!a.CellPicture().isNull() && a.CellPicture().toImage() != b.CellPicture().toImage())) {
                ADD_FAILURE() << "cellule " << r << "," << c;
                ++differences;
            }
        }
    }
    EXPECT_EQ(grille.GetTabValeurs(false), une_a_une.GetTabValeurs(false));
    // A row whose picture is on disk is taller than one whose picture is not (same notes);
    // the link of the last row was rendered.
    const int photo = table->ListeAttribut.Item("Photo")->indice;
    // The cell keeps the picture's code as its text. Rows 4999 and 4997 both have the notes
    // "Une;deux" (remainders 3 and 1 by 4), but by 5 they leave 4 and 2: picture 0000050, which
    // exists, and 0000049, which does not.
    EXPECT_EQ(a.TextMatrix(4999, photo), "0000050");
    EXPECT_GT(a.RowHeight(4999), a.RowHeight(4997));
    a.SetRow(4999);
    a.SetCol(photo);
    EXPECT_FALSE(a.CellPicture().isNull());
    // 5000 % 100 is 0, hence the code 0000000 behind the label.
    EXPECT_EQ(a.TextMatrix(5000, table->ListeAttribut.Item("Client")->indice),
              Divers::PaireAvecPointilles("Client 5000|0000000"));
}

// A link cell holds its code, a run of dots and its label; it shows the code and the dots.
TEST_F(GrilleEssai, ALinkCellShowsItsCodeNotItsLabel) {
    Lie();
    grille.AddLignes(Ordinaire, false, false, true, true);
    // Reads what the view draws, through the display role, instead of the cell's own text. The
    // model does not count the caption row: its row 0 is row 1 of the grid, while the columns have
    // the same numbers.
    const auto montre = [&](int c) {
        return G().model()->data(G().model()->index(0, c), Grille::ModeleGrille::RoleAffichage)
            .value<Grille::AffichageCellule>()
            .texte;
    };
    EXPECT_EQ(montre(4), "Dupont SA " + QString(22, '.'));
    // The name column shows its text whole.
    EXPECT_EQ(montre(2), "Dupont");
    // section counts fields from 0, starting at the key, so field 3 is grid column 4.
    EXPECT_EQ(grille.GetLigneNo(1, false).section('\t', 3, 3), "Dupont SA|0000042");
}

TEST_F(GrilleEssai, StyledCellsKeepTheirTags) {
    // The flag is set before the binding; with it, the tags in the loaded text are turned into
    // cell formats.
    table->CellulesAvecStyle = true;
    Lie();
    const QString style = "0000001\t<B><I>Dupont</I></B>\t<P ALIGN=RIGHT>2,50</P>\t<U>D</U>|0000042\t255\t"
                          "<SPAN STYLE='COLOR:#FF0000'>A;B</SPAN>\t\tx";
    grille.AddLignes(style, false, false, true, true);
    EXPECT_EQ(G().TextMatrix(1, 2), "Dupont");
    G().SetRow(1);
    G().SetCol(2);
    EXPECT_TRUE(G().CellFontBold());
    EXPECT_TRUE(G().CellFontItalic());
    G().SetCol(6);
    // Colours are stored with red in the lowest byte, so #FF0000 in the tag is 255 here.
    EXPECT_EQ(G().CellForeColor(), 255u);
    // The text for the save keeps the tags, whereas GetLigneNo on the next line gives plain
    // values.
    EXPECT_EQ(grille.GetTabValeurs(false), style);
    EXPECT_EQ(grille.GetLigneNo(1, false), "0000001\tDupont\t2,50\tD|0000042\t255\tA;B\t\tx");
}

TEST_F(GrilleEssai, PouredRowsComeBackUnchanged) {
    // In this mode the values go in without being rendered: the link cell checked below holds the
    // bare pair instead of the form with dots.
    table->TurboAfficheTable = true;
    table->CellulesAvecStyle = true;
    Lie();
    const QString ligne = "0000001\t<B>Dupont</B>\t2,50\tDupont SA|0000042\t255\tA;B\tA\tx";
    grille.AddLignes(ligne, false, false, true, true);
    EXPECT_EQ(G().TextMatrix(1, 4), "Dupont SA|0000042");
    EXPECT_EQ(grille.GetTabValeurs(false), ligne);
}

TEST_F(GrilleEssai, FiltersAndCapacityHoldRowsBackForTheSave) {
    // The filter lets through the rows whose name is Dupont.
    auto f = std::make_shared<ClassUnFiltre>();
    f->NomAttribut = "Nom";
    f->ListeValeurs.Add("Dupont");
    table->ListeDesFiltres.Add(f);
    Lie();
    const QString autre = "0000002\tMartin\t1\t|\t0\t\t\t";
    // Two rows are accepted: Dupont and the title, which stays although its label is not among the
    // filter's values.
    EXPECT_EQ(grille.AddLignes(QStringList{Ordinaire, autre, Titre}.join(CRLF), false, false, true, true), 2);
    EXPECT_EQ(grille.LignesCachees(), QStringList{autre});
    // With true the text has the two shown rows alone, hence one separator.
    EXPECT_EQ(grille.GetTabValeurs(true).count(CRLF), 1);
    // With false the rows held back are added at the end, so nothing is lost by a save under a
    // filter, but Martin now comes after the title that followed it.
    EXPECT_TRUE(grille.GetTabValeurs(false).endsWith(CRLF + autre));
}

TEST_F(GrilleEssai, RowsBeyondTheCellLimitWaitForTheSave) {
    // A wide table reaches the limit in a few hundred rows.
    auto large = TableAvecCle("Large");
    // The key and 599 fields make 600 attributes, and the marks column brings the grid to 601
    // columns.
    for (int i = 2; i <= 600; ++i) AjouteChamp(*large, "C" + QString::number(i))->TypeAttr = "CHAINE";
    grille.Initialisation(BdEssai(), large, "", false, false, "SELECT", nullptr, "", -1);
    QStringList lignes;
    for (int r = 0; r < 600; ++r) lignes.append(QString::number(r) + QString("\tv").repeated(599));
    const long n = grille.AddLignes(lignes.join(CRLF), false, false, true, true);
    // The last row accepted takes the count past the limit: 581 rows of 601 columns.
    EXPECT_EQ(n, 581 - 1);
    // Rows() counts the caption row: 580 loaded rows and that one make 581 x 601 = 349,181 cells.
    EXPECT_GT(qsizetype(G().Rows()) * G().Cols(), LignesTableur::NbMaxCellules);
    // One message covers all the rows left out, not one message per row.
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, LignesTableur::MessageCapacite(601));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    // 600 - 580 = 20 rows wait outside the grid. They are the last ones, so adding them at the end
    // gives the text back in its first order.
    EXPECT_EQ(grille.LignesCachees().size(), 600 - n);
    EXPECT_EQ(grille.GetTabValeurs(false), lignes.join(CRLF));
}

TEST_F(GrilleEssai, AReadBackThatCannotUseItsCopyStillGivesTheRows) {
    // The rows are loaded while the user's folder still exists; the paths are spoiled afterwards,
    // so the reading back is the one step that meets the problem.
    Lie();
    grille.AddLignes(Ordinaire, false, false, true, true);
    // The user's folder is missing: the copy of the text cannot be written.
    MultiUser::G_Utilisateur = "ABSENT";
    G_frmMain().G_AppPath = dossier.Programme() + "\\nulle_part";
    EXPECT_FALSE(grille.GetTabValeurs(false).isEmpty());
    EXPECT_TRUE(grille.GetTabValeurs(false).startsWith("0000001\tDupont"));
}

TEST_F(GrilleEssai, InsertAfterTheCurrentRowKeepsTheBlockInOrder) {
    Lie();
    QStringList lignes;
    // The number is padded to seven digits, so row 1 is "0000001" with the name N1, and the lone
    // bar is an empty link.
    for (int i = 1; i <= 5; ++i) lignes.append(QString("%1\tN%2\t\t|\t\t\t\t").arg(i, 7, 10, QChar('0')).arg(i));
    grille.AddLignes(lignes.join(CRLF), false, false, true, true);
    grille.InitLigneCourante(5);
    // The three rows go in after row 5 and must land in 6, 7 and 8. Putting each one directly
    // after row 5 would give C, B, A.
    grille.AddLignes("0000006\tA\r\n0000007\tB\r\n0000008\tC", false, false, false, true);
    EXPECT_EQ(G().TextMatrix(6, 2), "A");
    EXPECT_EQ(G().TextMatrix(7, 2), "B");
    EXPECT_EQ(G().TextMatrix(8, 2), "C");
    // An empty text adds no row, not a blank one.
    EXPECT_EQ(grille.AddLignes("", false, false, true, true), 0);
}

TEST_F(GrilleEssai, SelectionByValueAndNavigation) {
    Lie();
    grille.AddLignes(QStringList{"1\tABcd\t2,0", "2\tab\t3", "3\tx\t4"}.join(CRLF), false, false, true, true);
    // A number column is searched by value: 2 finds the row that holds "2,0".
    grille.SelectLigneAttrValeur("Prix", "2", false);
    EXPECT_EQ(G().Row(), 1);
    EXPECT_TRUE(grille.LigneChoisie());
    EXPECT_EQ(grille.ListeSelection(), QList<long>{1});
    // With false the whole text must match, so "ABcd" in row 1 is passed over and row 2 is found.
    grille.SelectLigneAttrValeur("Nom", "ab", false);
    EXPECT_EQ(G().Row(), 2);
    // With true a part is enough and case does not count: "ab" is found in "ABcd", the first row
    // that has it.
    grille.SelectLigneAttrValeur("Nom", "ab", true);
    EXPECT_EQ(G().Row(), 1);
    // An opening bracket without its closing one must not upset the search; row 1 stays current.
    grille.SelectLigneAttrValeur("Nom", "[ab", true);
    EXPECT_EQ(G().Row(), 1);
    grille.SelectLigneSuivante();
    grille.SelectLigneSuivante();
    EXPECT_EQ(G().Row(), 3);
    // On the last row the move does nothing: the current row and the selection both stay on 3.
    grille.SelectLigneSuivante();
    EXPECT_EQ(G().Row(), 3);
    EXPECT_EQ(grille.ListeSelection(), QList<long>{3});
    G().SetRow(3);
    G().SetCol(1);
    EXPECT_EQ(G().CellBackColor(), quint32(grille.CouleurSelection()));
    // The same holds at the top, where there is no row before the first.
    grille.InitLigneCourante(1);
    grille.SelectLignePrecedente();
    EXPECT_EQ(G().Row(), 1);
    EXPECT_EQ(grille.GetLigneCourante(true).left(6), "1\tABcd");
}

TEST_F(GrilleEssai, DeletesTheSelectedRowsFromTheSelectionState) {
    // The hook notes the ids that would be deleted from a MySQL table; the rows here are in files,
    // so the list must still be empty at the end.
    QList<long long> ids;
    FenetresEssai().SupprInstanceDansTableMySql = [&](ClassTable&, const QList<long long>& l) { ids = l; };
    // The list of tables is global: it is kept here and put back on the last line.
    Collection<std::shared_ptr<ClassTable>> sauve = G_frmMain().G_ListeTables;
    // A link's code is added to NomFichier to name the child's file, so the pair X|0000002 leads
    // to the file Clients0000002.
    auto clients = std::make_shared<ClassTable>();
    clients->NomTable = "Clients";
    clients->NomFichier = "Clients";
    G_frmMain().G_ListeTables.Add(clients, "Clients");
    // Each row's child record is a file of its own, which the deletion of the row removes.
    for (int i = 1; i <= 5; ++i) dossier.Ecrit(QString("Clients%1").arg(i, 7, 10, QChar('0')), "fils");
    // Looks on the disk at each call and returns the codes whose child file is still there.
    const auto restantes = [&] {
        std::vector<QString> l;
        for (int i = 1; i <= 5; ++i)
            if (QFile::exists(dossier.Local() + QString("/Clients%1").arg(i, 7, 10, QChar('0'))))
                l.push_back(QString("%1").arg(i, 7, 10, QChar('0')));
        return l;
    };
    Lie();
    QStringList lignes;
    // The code is used twice, as the row's key and as its link, so row 2 owns child file 0000002.
    for (int i = 1; i <= 5; ++i) lignes.append(QString("%1\tN%2\t\tX|%1\t\t\t\t").arg(i, 7, 10, QChar('0')).arg(i));
    grille.AddLignes(lignes.join(CRLF), false, false, true, true);
    // Row 2 clicked, row 4 added with Ctrl.
    grille.resize(1000, 500);
    // The selection is made with real clicks, which need the grid on screen.
    grille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    Ecran::CliqueCellule(G(), 2, 2);
    Ecran::CliqueCellule(G(), 4, 2, Qt::LeftButton, Qt::ControlModifier);
    // A cell painted like a selected row does not make it selected.
    G().SetRow(5);
    G().SetCol(1);
    G().SetCellBackColor(quint32(grille.CouleurSelection()));

    // The answer is queued before the call that asks the question. Once cancelled, all five rows
    // must still be there.
    Repondeur().Repondra(Plateforme::Reponse::Annuler);
    grille.DelLignesSelect(true, false);
    EXPECT_EQ(grille.GetNbLignes(), 5);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, QString::fromUtf8("Suppression des lignes sélectionnées ?"));

    // No answer is queued this time, and the responder's own reply lets the deletion go ahead.
    grille.DelLignesSelect(true, false);
    EXPECT_EQ(grille.GetNbLignes(), 3);
    EXPECT_EQ(G().TextMatrix(1, 2), "N1");
    EXPECT_EQ(G().TextMatrix(2, 2), "N3");
    // Row 5 was painted in the selection colour but never clicked, so it survives as row 3.
    EXPECT_EQ(G().TextMatrix(3, 2), "N5");
    EXPECT_EQ(restantes(), (std::vector<QString>{"0000001", "0000003", "0000005"}));
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    EXPECT_TRUE(grille.G_DonneesModifies);

    // Cutting keeps the child records; the last row leaves an empty grid that the next row rebuilds.
    grille.InitLigneCourante(1);
    // Two cuts take N1 and N3 away and leave their files; the third call, with false, deletes N5
    // and its file. Files 0000001 and 0000003 are what remains.
    grille.DelLigne(false, true);
    grille.DelLigne(false, true);
    grille.DelLigne(false, false);
    EXPECT_EQ(restantes(), (std::vector<QString>{"0000001", "0000003"}));
    // Losing the last row also removes the captions and columns, so AddLigne has to build them
    // again before it can place a row.
    EXPECT_EQ(G().Rows(), 0);
    EXPECT_EQ(G().Cols(), 0);
    QString ligne = Ordinaire;
    // The position is passed by reference: 0 goes in, and the number of the row that was filled,
    // 1, comes out.
    long position = 0;
    EXPECT_TRUE(grille.AddLigne(ligne, position, false, false));
    EXPECT_EQ(position, 1);
    EXPECT_EQ(G().TextMatrix(0, 2), "Nom (libellé)");
    EXPECT_TRUE(ids.isEmpty());

    G_frmMain().G_ListeTables = sauve;
}

TEST_F(GrilleEssai, ChooserTicksAndTheTickedRows) {
    // In this mode column 0 holds a tick for each row, "1" or "0", in place of the row marks.
    Lie("CADI");
    EXPECT_EQ(grille.ColCadi(), 0);
    grille.AddLignes(QStringList{"1\tA\t1", "2\tB\t2", Titre, "4\tD\t4"}.join(CRLF), false, false, true, true);
    EXPECT_EQ(G().TextMatrix(1, 0), "0");
    EXPECT_EQ(G().ColWidth(0), 300);
    EXPECT_EQ(grille.GetTabCadi(), "");

    // The first text names the columns to compare and the second gives one row of values per line.
    // "B\t2" must match on name and price; "D" has a name alone, which is enough to tick row 4
    // whatever its price.
    grille.PutTabCadi("Nom\tPrix", "B\t2\r\nD");
    EXPECT_EQ(G().TextMatrix(2, 0), "1");
    EXPECT_EQ(G().TextMatrix(4, 0), "1");
    EXPECT_EQ(G().TextMatrix(1, 0), "0");
    // Ticks and selection are separate states: setting ticks this way selects nothing.
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    // Cells the rows never reached stay empty.
    const QString attendu = "2\tB\t2\t\t\t\t\t\t1" + CRLF + "4\tD\t4\t\t\t\t\t\t1";
    // A ticked row is given as its eight fields followed by its tick, so the ninth value is 1.
    EXPECT_EQ(grille.GetTabCadi(), attendu);

    // Unlike PutTabCadi, this call changes both states: all four rows, title included, are ticked
    // and selected.
    grille.ToutSelectDeselect(true);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(G().TextMatrix(r, 0), "1");
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{1, 2, 3, 4}));
    // A ticked title row carries the marker on every value.
    const QStringList lignes = grille.GetTabCadi().split(CRLF);
    ASSERT_EQ(lignes.size(), 4);
    // (The empty colour cell is painted with colour 1, not the title colour.)
    EXPECT_EQ(lignes.at(2), "TiTrE:\tTiTrE:Chapitre 1\tTiTrE:\tTiTrE:" + Divers::PaireAvecPointilles("|") +
                                "\t\tTiTrE:\tTiTrE:\tTiTrE:\t1");
    grille.ToutSelectDeselect(false);
    EXPECT_EQ(grille.GetTabCadi(), "");
    EXPECT_TRUE(grille.ListeSelection().isEmpty());

    grille.PutTabCadi("Nom", "");
    EXPECT_EQ(grille.GetTabCadi(), "");
    // Three separators mean four rows in the answer, although no loaded name is X or Y; the empty
    // text above gave none.
    grille.PutTabCadi("Nom", "X\r\n\r\nY");
    EXPECT_EQ(grille.GetTabCadi().count(CRLF), 3);

    // One address has no id and the other has id 2. Row 2, whose key is 2, must be coloured as
    // already chosen, and the empty id must colour nothing in row 1.
    Collection<std::shared_ptr<ClassUneAdresse>> deja;
    for (const char* id : {"", "2"}) {
        auto a = std::make_shared<ClassUneAdresse>();
        a->str_id = id;
        deja.Add(a);
    }
    grille.PutDejaChoisi("ClE_InTeRnE", deja);
    G().SetRow(2);
    G().SetCol(3);
    EXPECT_EQ(G().CellBackColor(), quint32(ControlTableur::CouleurDejaChoisi));
    G().SetRow(1);
    EXPECT_NE(G().CellBackColor(), quint32(ControlTableur::CouleurDejaChoisi));
}

// In a mode without ticks, selecting everything leaves column 0 empty and there are no ticked rows
// to return.
TEST_F(GrilleEssai, OtherModesHaveNoTicks) {
    Lie("SUPER_DICO");
    grille.AddLignes(Ordinaire, false, false, true, true);
    grille.ToutSelectDeselect(true);
    EXPECT_EQ(G().TextMatrix(1, 0), "");
    EXPECT_EQ(grille.GetTabCadi(), "");
}

TEST_F(GrilleEssai, BindingFlagsFooterAndLayout) {
    // The binding reads the columns to set its flags, so the calculation and the picture column
    // are put in the table beforehand.
    table->ListeAttribut.Item("Prix")->CalculColonne = "SOMME_DBL";
    auto photo = AjouteChamp(*table, "Photo");
    photo->TypeAttr = "PHOTO:a;b;c;50";
    photo->Visible = true;
    grille.resize(600, 400);
    grille.Initialisation(BdEssai(), table, "", true, false, "SELECT", nullptr, "p1\tp2", -1);
    EXPECT_TRUE(grille.G_CalculPresent);
    EXPECT_TRUE(grille.G_PhotoPresente);
    EXPECT_EQ(grille.G_PhotoHauteurMax, 650);
    EXPECT_TRUE(grille.G_TextePresent);
    EXPECT_EQ(grille.NbAttributs(), table->ListeAttribut.Count());
    EXPECT_EQ(grille.FlexGrid->y(), Twips::VersPixels(600));

    // Without a parent table the parent values stay.
    auto parent = std::make_shared<ClassTable>();
    // With a parent table the values are split at the tabs and numbered from 1, so number 2 is v2.
    grille.Initialisation(BdEssai(), table, "", false, false, "CADI", parent, "v1\tv2", 0);
    EXPECT_EQ(grille.ValeurPere(2), "v2");
    grille.Initialisation(BdEssai(), table, "", false, false, "CADI", nullptr, "", 0);
    EXPECT_EQ(grille.ValeurPere(1), "v1");
    // The table still has its SOMME_DBL column; the flag follows the way the grid is bound, not
    // the table alone.
    EXPECT_FALSE(grille.G_CalculPresent);
    EXPECT_EQ(grille.FlexGrid->y(), Twips::VersPixels(400));

    // The height asked for is below the minimum, so the resize handler raises it to 1500 twips,
    // which is 100 pixels at 96 dots per inch.
    grille.resize(600, 90);
    grille.UserControl_Resize();
    EXPECT_EQ(grille.height(), Twips::VersPixels(1500));
}

TEST_F(GrilleEssai, ReplacingTheCurrentRow) {
    Lie();
    // There is no row to replace yet, so the call must change nothing and leave the data
    // unmodified.
    grille.RemplaceLigneCourante("x");
    EXPECT_FALSE(grille.G_DonneesModifies);
    grille.AddLignes(Ordinaire, false, false, true, true);
    // The new text has two fields; the columns it does not reach keep their values, hence 2,50
    // still in the price.
    grille.RemplaceLigneCourante("0000001\tDurand");
    EXPECT_EQ(G().TextMatrix(1, 2), "Durand");
    EXPECT_EQ(G().TextMatrix(1, 3), "2,50");
    EXPECT_TRUE(grille.G_DonneesModifies);
}

} // namespace
