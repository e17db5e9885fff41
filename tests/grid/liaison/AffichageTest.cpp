// Filling a grid from every source a table can have, and saving it back byte for byte.
#include "tests/grid/liaison/HoteLiaisonEssai.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassApplication.h"
#include "LiaisonFixture.h"

#include "core/modele/ClassUnFiltre.h"
#include "grid/FonctionsTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <QRegularExpression>

namespace liaison_test {
namespace {

// The folder and the mode come back through reference arguments. The rows are joined by CRLF, with
// neither the header line nor a final line end. The last cell holds "|" and the key of the child
// instance, or "|" alone when there is none.
TEST_F(Liaison, TopLevelTableReadsItsFolderAndGivesTheFolderBack) {
    EXPECT_EQ(Affiche("Articles"), 4);
    EXPECT_EQ(dossier, "Donnees");
    EXPECT_EQ(mode_retour, "SELECT");
    EXPECT_TRUE(grille.G_BarreOutilsPresente);
    EXPECT_EQ(grille.GetTabValeurs(false), "0000001\tStylo\t2,5\t|0000123\r\n0000002\tCahier\t40\t|0000124\r\n"
                                           "0000003\tGomme\t1\t|\r\n0000004\tClasseur\t55\t|");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Writable and top level: nothing locks it.
    EXPECT_TRUE(verrous.isEmpty());
}

// A filter listing the opened table's own column takes its values from the rows the opening
// read; once the grid holds the rows the program keeps no second copy of the file, and the
// next opening reads the file as it is then.
TEST_F(Liaison, FilterListsComeFromTheRowsReadAndNoCopyOfTheFileStays) {
    auto filtre = std::make_shared<ClassUnFiltre>();
    filtre->DescFiltre = "FILTRE_TABLE:Nom:Articles:Nom";
    articles->ListeDesFiltres.Add(filtre);
    EXPECT_EQ(Affiche("Articles"), 4);
    QStringList choix;
    for (const QString& v : *filtre->ListeChoix) choix << v;
    EXPECT_EQ(choix, QStringList({"Stylo", "Cahier", "Gomme", "Classeur"}));
    // Zero bytes means that the text read for the grid and the filter list has been released. If
    // it were kept, the opening below would show the four old rows instead of the single row just
    // written to the file.
    EXPECT_EQ(bd.OctetsDernierFichierLu(), 0);
    Pose("Donnees\\Articles", "EnTeTe:ClE_InTeRnE\tNom\tPrix\tLignes\r\n0000009\tRegle\t3\t|");
    EXPECT_EQ(Affiche("Articles"), 1);
    EXPECT_EQ(grille.GetTabValeurs(false), QString("0000009\tRegle\t3\t|"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// The key is appended to the table name, so instance 0000123 is read from Lignes0000123 in the
// parent's folder. That folder is an input here, unlike for a top-level table. The lock is set
// once, to false, since both table and parent can be written.
TEST_F(Liaison, ChildTableReadsItsOwnInstanceFile) {
    dossier = "Donnees";
    EXPECT_EQ(Affiche("Lignes", "0000123", "Articles", "Lignes", "0000001\tStylo\t2,5\t|0000123"), 2);
    EXPECT_EQ(grille.GetTabValeurs(false), "0000201\tRecharge\t3\r\n0000202\tEtui\t1");
    EXPECT_EQ(verrous, QList<bool>{false});
}

// The rows are held in coded form in the parent's Detail cell, the third of its row. They must
// come back exactly as they were before coding, and no instance key is needed.
TEST_F(Liaison, SubTableFieldComesFromTheParentRecord) {
    QString rows = "0000201\tRecharge\t3\r\n0000209\tBoite\t8";
    const QString code = Code(rows);
    EXPECT_EQ(Affiche("Lignes", "", "Devis", "Detail", "0000900\tD-12\t" + code + "\t7"), 2);
    EXPECT_EQ(grille.GetTabValeurs(false), rows);
    // An empty field gives an empty grid, never the child's data file.
    EXPECT_EQ(Affiche("Lignes", "", "Devis", "Detail", "0000900\tD-12\t\t7"), 0);
    EXPECT_EQ(grille.GetNbLignes(), 0);
}

// With no parent to look in, the coded text itself is passed as the instance and must be decoded,
// not refused as an invalid key.
TEST_F(Liaison, SubTableTextAsInstanceWithoutParent) {
    QString rows = "0000201\tRecharge\t3";
    EXPECT_EQ(Affiche("Lignes", Code(rows)), 1);
    EXPECT_EQ(grille.GetTabValeurs(false), rows);
}

// The rows follow the order of the file names, not that of the months' names. The grid must be
// locked at every setting of the lock, because a save of such a table writes nothing.
TEST_F(Liaison, MultiFileTableReadsEveryMatchingFileInNameOrderAndLocks) {
    EXPECT_EQ(Affiche("Ventes"), 3);
    EXPECT_EQ(mode_retour, "MULTI_TABLE");
    EXPECT_EQ(grille.GetTabValeurs(false), "0000301\tjanvier\t100\r\n0000302\tfevrier\t200\r\n0000303\tmars\t300");
    EXPECT_EQ(verrous, (QList<bool>{true, true}));
}

// A star in front matches on the end of the table names. Only the first and last lock calls are
// checked, so their number may change, but the grid must start and finish locked.
TEST_F(Liaison, StarViewMergesTablesEndingWithItsSuffix) {
    EXPECT_EQ(Affiche("*_Arch"), 3);
    EXPECT_EQ(mode_retour, "MULTI_BASE");
    EXPECT_EQ(grille.GetTabValeurs(false), "0000401\tDurand\tParis\r\n0000501\tMartin\tLyon\r\n0000502\tPetit\tNantes");
    EXPECT_EQ(verrous.first(), true);
    EXPECT_EQ(verrous.last(), true);
}

// The view's own name also ends with "_Rien", yet it must not be counted as a match for itself. An
// empty view still reports MULTI_BASE and stays locked.
TEST_F(Liaison, ViewWithoutMatchIsEmptyAndLocked) {
    auto rien = Table("*_Rien", {{"Nom"}});
    rien->VisuMultiTable = true;
    EXPECT_EQ(Affiche("*_Rien"), 0);
    EXPECT_EQ(mode_retour, "MULTI_BASE");
    EXPECT_EQ(verrous.first(), true);
}

// With the star at the end, the beginning of the name is matched. Row 0000401 also appears in the
// "*_Arch" view: one table can answer both.
TEST_F(Liaison, PrefixViewMergesTablesBeginningWithItsPrefix) {
    auto v = Table("Clients*", {{"Nom"}, {"Ville"}});
    v->VisuMultiTable = true;
    EXPECT_EQ(Affiche("Clients*"), 1);
    EXPECT_EQ(grille.GetTabValeurs(false), "0000401\tDurand\tParis");
}

TEST_F(Liaison, ToolBarDependsOnTheCallersMode) {
    const struct {
        const char* mode;
        bool barre;
    } cas[] = {{"SELECT", true}, {"NORMAL", true}, {"CADI", false}, {"SUPER_DICO", false},
               {"GENE_FICHIER", false}, {"LISTE_AFTER_CLICK_GRAPHIQUE", false}};
    for (const auto& c : cas) {
        // The same grid goes through all the modes, so each opening has to set the tool bar
        // afresh: a value left at true by NORMAL would fail at CADI.
        Affiche("Articles", {}, {}, {}, {}, c.mode);
        EXPECT_EQ(grille.G_BarreOutilsPresente, c.barre) << c.mode;
        EXPECT_EQ(grille.G_ModeFonctionnement, c.mode) << c.mode;
    }
}

TEST_F(Liaison, UnknownTablesGiveOneMessageAndLeaveTheGridAsItWas) {
    // Four rows are loaded first so that the failed openings have something to lose. The lookup
    // must fail before the grid is cleared or bound again.
    Affiche("Articles");
    for (const auto& c : TablesInconnues) {
        Repondeur().Vide();
        EXPECT_EQ(Affiche(c.table, {}, c.pere, c.attr), 0);
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte,
                  QStringLiteral("AfficheTableType: Table ") + c.table + " non trouvee !!");
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_EQ(grille.GetNbLignes(), 4);
    }
}

// A key has seven digits, as in 0000123. The cases miss that by length (three or eight digits), by
// a letter, or by holding a path. Each must give one message and no row, and the folder is reset
// each time because the call can change it.
TEST_F(Liaison, OnlyAKeyReachesTheFileName) {
    Pose("Donnees/Secret", "EnTeTe:ClE_InTeRnE\tDesignation\tQte\r\n0000999\tcache\t1");
    for (const char* inst : {"..\\Secret", "123", "00001234", "000012a", "/../x"}) {
        Repondeur().Vide();
        dossier = "Donnees";
        EXPECT_EQ(Affiche("Lignes", inst, "Articles", "Lignes"), 0) << inst;
        ASSERT_EQ(Repondeur().appels.size(), 1) << inst;
        EXPECT_EQ(Repondeur().Dernier().demande.texte, QStringLiteral("CLE INVALIDE: ") + inst);
    }
}

TEST_F(Liaison, MySqlRefreshClauseFromTheParentId) {
    lignes->TableDansBaseMySql = true;
    auto refresh = [&](const QString& clause_table, const QString& pere, const QString& val_pere) {
        lignes->ClauseWhereMySql = clause_table;
        mysql.clear();
        QString d, m = "SELECT";
        // The three last flags are the refresh from MySQL, the forced lock of the grid, and the
        // stamping and recomputing of the stock. Only the first is on here.
        ControlBDLiaison(bd).AfficheTableType("Lignes", "", &grille, m, pere, "", val_pere, -1, false, d, true, false, false);
        return mysql;
    };
    // The id is the last cell of the parent's row, 42. It is joined by AND to the table's own
    // clause when there is one, and the clause stands alone when no parent is given.
    EXPECT_EQ(refresh("", "Devis", "0000900\tD-12\t\t42"), QStringList{"Lignes||IdPere = 42|0|"});
    EXPECT_EQ(refresh("Qte > 0", "Devis", "0000900\tD-12\t\t42"), QStringList{"Lignes||Qte > 0 AND IdPere = 42|0|"});
    EXPECT_EQ(refresh("Qte > 0", "", ""), QStringList{"Lignes||Qte > 0|0|"});
    // Without the refresh flag the local file is read as it is.
    mysql.clear();
    Affiche("Lignes");
    EXPECT_TRUE(mysql.isEmpty());
}

// The whole cell has to be a number: "42 OR 1=1" is refused although it begins with one, and so is
// an empty cell. The opening then stops with one message, before any query is sent.
TEST_F(Liaison, ParentIdThatIsNoNumberNeverReachesTheQuery) {
    lignes->TableDansBaseMySql = true;
    for (const char* id : {"42 OR 1=1", "", "4;2"}) {
        mysql.clear();
        Repondeur().Vide();
        QString d, m = "SELECT";
        EXPECT_EQ(ControlBDLiaison(bd).AfficheTableType("Lignes", "", &grille, m, "Devis", "", QStringLiteral("1\tD\t\t") + id, -1,
                                      false, d, true, false, false),
                  0);
        EXPECT_TRUE(mysql.isEmpty()) << id;
        EXPECT_EQ(Repondeur().appels.size(), 1);
    }
}

// A child grid is locked as soon as one of its own three flags is off, or one of the parent's two
// Modification flags. The parent's ModeEcriture alone does not lock it, which the last case pins
// down.
TEST_F(Liaison, ChildGridLockFollowsTheRightsOfTableAndParent) {
    struct Cas {
        const char* champ;
        bool verrou;
    };
    const Cas cas[] = {{"", false},          {"ModeEcriture", true}, {"Modification", true},
                       {"Modification_tmp", true}, {"pere.Modification", true}, {"pere.Modification_tmp", true},
                       {"pere.ModeEcriture", false}};
    for (const Cas& c : cas) {
        // All six flags are set again for each case, so the flag turned off below is the only
        // difference. The empty name of the first case turns nothing off.
        for (auto* t : {articles.get(), lignes.get()}) t->ModeEcriture = t->Modification = t->Modification_tmp = true;
        const QString champ = c.champ;
        ClassTable* t = champ.startsWith("pere.") ? articles.get() : lignes.get();
        // section with -1 takes what follows the last dot: "pere.Modification" gives
        // "Modification", and a name without a dot is returned whole.
        const QString nom = champ.section('.', -1);
        if (nom == "ModeEcriture") t->ModeEcriture = false;
        if (nom == "Modification") t->Modification = false;
        if (nom == "Modification_tmp") t->Modification_tmp = false;
        verrous.clear();
        dossier = "Donnees";
        Affiche("Lignes", "0000123", "Articles", "Lignes");
        EXPECT_EQ(verrous, QList<bool>{c.verrou}) << c.champ;
    }
}

TEST_F(Liaison, TopLevelGridIsLockedWithoutTheFullWriteState) {
    articles->Modification_tmp = false;  // read-only connection accepted
    Affiche("Articles");
    EXPECT_EQ(verrous, QList<bool>{true});
    verrous.clear();
    // The rights are complete again, so the lock expected below can come only from the flag passed
    // to the call.
    articles->Modification_tmp = true;
    QString d, m = "SELECT";
    ControlBDLiaison(bd).AfficheTableType("Articles", "", &grille, m, "", "", "", -1, false, d, false, true, false);
    EXPECT_EQ(verrous, QList<bool>{true});
}

TEST_F(Liaison, StockTableStampsBeforeTheBindingAndRecomputesBeforeTheToolBar) {
    auto& etat = G_frmMain();
    auto appli = std::make_shared<ClassApplication>();
    // The application and the grid functions are global. They are saved here and put back at the
    // end, otherwise the later tests would run with this stock table and with lambdas whose
    // captured variables are gone.
    const auto appli_avant = etat.G_Application;
    etat.G_Application = appli;
    appli->GestionStock = true;
    appli->DescStock = std::make_shared<ClassDescStock>();
    appli->DescStock->TableStock = "Articles";
    QStringList ordre;
    const auto fonctions = G_FonctionsTableur();
    G_FonctionsTableur().put_texte_actualise = [&](ControlTableur& t, ClassTable& table) {
        // "libre" means that G_Table was still null when the stamp was made, so the stamp came
        // before the binding. This has to be checked on the first opening, while the grid has
        // never been bound.
        ordre << "tampon " + table.NomTable + (t.G_Table ? " lie" : " libre");
    };
    LiaisonEssai().InitialisationStock = [&] { ordre << "stock"; };
    // The connection lives only as long as this object. It is declared after ordre, so it is
    // destroyed first and the lambda can never write to a list that no longer exists.
    QObject suivi;
    QObject::connect(&grille, &ControlTableur::BarreRefaite, &suivi, [&] { ordre << "barre"; });
    const auto affiche = [&](const QString& nom, bool reinit) {
        ordre.clear();
        QString d, m = "SELECT";
        ControlBDLiaison(bd).AfficheTableType(nom, "", &grille, m, "", "", "", -1, false, d, false, false, reinit);
        return ordre;
    };
    // The stamp and the recomputation need three things together: the last flag, the table named
    // as TableStock, and GestionStock. Each line after the first removes one of them and leaves
    // only the tool bar.
    EXPECT_EQ(affiche("Articles", true), QStringList({"tampon Articles libre", "stock", "barre"}));
    EXPECT_EQ(affiche("Articles", false), QStringList({"barre"}));
    EXPECT_EQ(affiche("Lignes", true), QStringList({"barre"}));
    appli->GestionStock = false;
    EXPECT_EQ(affiche("Articles", true), QStringList({"barre"}));
    etat.G_Application = appli_avant;
    G_FonctionsTableur() = fonctions;
}

// ---- Saving ----

class Sauvegarde : public Liaison {};

// The range 10 to 1000 keeps the prices 40 and 55 and hides 2,5 and 1. The save must still write
// the hidden rows, after the shown ones, so a filter changes the order of the file but loses
// nothing. The count given back is 4, not the 2 rows on screen.
TEST_F(Sauvegarde, FilteredGridWritesShownRowsThenHiddenOnes) {
    auto filtre = std::make_shared<ClassUnFiltre>();
    filtre->NomAttribut = "Prix";
    filtre->IsFiltreNumerique = filtre->FiltrerNumerique = true;
    filtre->ValMin = 10;
    filtre->ValMax = 1000;
    articles->ListeDesFiltres->Add(filtre);
    ASSERT_EQ(Affiche("Articles"), 2);
    ASSERT_EQ(grille.GetNbLignes(), 2);
    // Column 1 is the key, so column 3 is Prix. Row 2 is the second shown row, whose price goes
    // from 55 to 55,5.
    grille.FlexGrid->SetTextMatrix(2, 3, "55,5");
    grille.G_DonneesModifies = true;
    QString nb = "?";
    EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Articles", "", &grille, nb, nullptr, "", ""), "");
    EXPECT_EQ(nb, "4");
    EXPECT_EQ(Octets("Donnees/Articles"), OctetsFixture("apres_filtre/Donnees/Articles"));
    EXPECT_FALSE(grille.G_DonneesModifies);
}

// Many rows are written as they are read back, piece by piece, whether the cells hold their
// stored values or each row is read back alone (a link field): the file holds what
// GetTabValeurs reads, the rows a filter holds back after the shown ones, and the user's
// copy of the rows read back holds the same.
TEST_F(Sauvegarde, ManyRowsAreWrittenPieceByPieceAsTheyAreReadBack) {
    auto stock = Table("Stock", {{"Nom"}, {"Prix", "NUMERIQUE"}});
    QDir().mkpath(Local(MultiUser::G_Utilisateur));
    for (const char* nom : {"Articles", "Stock"}) {
        SCOPED_TRACE(nom);
        ClassTable& table = *G_frmMain().G_ListeTables.Item(nom);
        // Articles has four attributes with its key and its link field; Stock has no link field.
        // The count tells which form of row to build.
        const bool lien = table.ListeAttribut.Count() == 4;
        auto filtre = std::make_shared<ClassUnFiltre>();
        filtre->NomAttribut = "Prix";
        filtre->IsFiltreNumerique = filtre->FiltrerNumerique = true;
        filtre->ValMin = 10;
        filtre->ValMax = 1000;
        table.ListeDesFiltres->Add(filtre);
        QStringList lignes;
        // The price is i % 20, from 0 to 19. Only 10 to 19 pass the filter, half of the rows,
        // hence 3500 shown and 3500 held back.
        for (int i = 1; i <= 7000; ++i)
            lignes << QString::asprintf("%07d\tArticle n°%d\t%d", i, i, i % 20) + (lien ? QString::asprintf("\t|%07d", i) : "");
        const QString fichier = QStringLiteral("Donnees/") + nom;
        Pose(fichier, Codec::VersAnsi(bd.GetEnteteUneBD(table) + CRLF + lignes.join(CRLF)));
        ASSERT_EQ(Affiche(nom), 3500);
        ASSERT_EQ(grille.LignesCachees().size(), 3500);
        QString nb;
        ControlBDLiaison(bd).EnregistreTable(nom, "", &grille, nb, nullptr, "", "");
        EXPECT_EQ(nb, "7000");
        // The user's copy is a draft that may still be being written when the save returns, so it
        // must be waited for before it is read below.
        Disque::AttendBrouillons();
        const QByteArray ecrit = Octets(fichier);
        const QByteArray entete = Codec::VersAnsi(bd.GetEnteteUneBD(table) + CRLF);
        ASSERT_TRUE(ecrit.startsWith(entete));
        EXPECT_EQ(Octets(MultiUser::G_Utilisateur + "/fich_tmp_table_courante"), ecrit.mid(entete.size()));
        EXPECT_EQ(ecrit, entete + Codec::VersAnsi(grille.GetTabValeurs(false)));
        QStringList relues = Codec::DepuisAnsi(ecrit.mid(entete.size())).split(CRLF);
        // The save put the hidden rows last. The keys are padded to seven digits, so sorting the
        // lines as text restores the order of 1 to 7000 and shows that no row was lost, doubled or
        // altered.
        relues.sort();
        EXPECT_EQ(relues, lignes);
    }
}

TEST_F(Sauvegarde, UnchangedGridsGiveTheirFilesBackByteForByte) {
    struct Cas {
        const char* table;
        const char* inst;
        const char* pere;
        const char* attr;
        const char* fichier;
    } cas[] = {{"Articles", "", "", "", "avant/Donnees/Articles"},
               {"Lignes", "0000123", "Articles", "Lignes", "avant/Donnees/Lignes0000123"}};
    for (const Cas& c : cas) {
        dossier = "Donnees";
        Affiche(c.table, c.inst, c.pere, c.attr);
        const ClassTable* pere = *c.pere ? G_frmMain().G_ListeTables.Item(c.pere).get() : nullptr;
        // The file is spoilt before the save, so the right bytes can come only from the grid.
        // mid(6) removes "avant/" and leaves the path in the data folder.
        Pose(QString(c.fichier).mid(6), "efface");
        QString nb;
        ControlBDLiaison(bd).EnregistreTable(c.table, c.inst, &grille, nb, pere, c.attr, "Donnees");
        EXPECT_EQ(Octets(QString(c.fichier).mid(6)), OctetsFixture(c.fichier)) << c.table;
    }
}

// The cell contains "|" and "¤" to check that such characters survive the coding. The coded text
// is the return value, for the caller to put in the parent's record; the row count is left alone
// and no file is created.
TEST_F(Sauvegarde, SubTableIsCodedAndNoFileIsTouched) {
    QString rows = "0000201\tRe|cha¤rge\t3";
    const QString code = Code(rows);
    Affiche("Lignes", "", "Devis", "Detail", "0000900\tD-12\t" + code + "\t7");
    const QByteArray avant = Octets("Donnees/Lignes");
    QString nb = "inchange";
    EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Lignes", "", &grille, nb, devis.get(), "Detail", "Donnees"), code);
    EXPECT_EQ(nb, "inchange");
    EXPECT_EQ(Octets("Donnees/Lignes"), avant);
    EXPECT_FALSE(Existe("Donnees/Lignes"));

    // An empty grid gives the coded header followed by "|".
    grille.Clear();
    QString vide;
    EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Lignes", "", &grille, nb, devis.get(), "Detail", "Donnees"),
              bd.SaveContenuUnChampTablo(*lignes, vide));
    EXPECT_TRUE(bd.SaveContenuUnChampTablo(*lignes, vide).endsWith('|'));
}

// The instance passed here is not a key and would be refused for a child table with its own file.
// For a sub-table field it must be ignored, both when opening and when saving, with no message.
TEST_F(Sauvegarde, ASubTableFieldTakesNoKeyFromTheInstanceItsTabPasses) {
    QString rows = "0000201\tRecharge\t3\r\n0000209\tBoite\t8";
    const QString code = Code(rows);
    // A record window's tab passes what follows the cell's first "|": a row, not a key.
    const QString inst = code.section('|', 1, 1);
    Repondeur().Vide();
    EXPECT_EQ(Affiche("Lignes", inst, "Devis", "Detail", "0000900\tD-12\t" + code + "\t7"), 2);
    QString nb;
    EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Lignes", inst, &grille, nb, devis.get(), "Detail", "Donnees"), code);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
    EXPECT_FALSE(Existe("Donnees/Lignes"));
}

// Nothing was saved, so the grid must stay marked as modified and the count must keep its old
// value. The three source files must still be there.
TEST_F(Sauvegarde, MultiFileTableIsNeverWritten) {
    Affiche("Ventes");
    grille.G_DonneesModifies = true;
    QString nb = "?";
    EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Ventes", "", &grille, nb, nullptr, "", ""), "");
    EXPECT_EQ(nb, "?");
    EXPECT_TRUE(grille.G_DonneesModifies);
    EXPECT_EQ(Fichiers("Donnees").filter("Ventes").size(), 3);
}

// An emptied grid is a valid state to save: the old rows disappear and the header remains, closed
// by a CRLF. The count is "0", not an empty text.
TEST_F(Sauvegarde, EmptyGridWritesTheHeaderAlone) {
    Affiche("Articles");
    grille.Clear();
    QString nb;
    ControlBDLiaison(bd).EnregistreTable("Articles", "", &grille, nb, nullptr, "", "");
    EXPECT_EQ(nb, "0");
    EXPECT_EQ(Octets("Donnees/Articles"), "EnTeTe:ClE_InTeRnE\tNom\tPrix\tLignes\r\n");
}

// The right is withdrawn after the opening, so the save has to check it itself and cannot rely on
// the grid's lock. The grid is emptied first: a write by mistake would leave the header alone and
// the comparison of bytes would show it.
TEST_F(Sauvegarde, WithoutTheFullWriteStateNothingIsWritten) {
    const char* champs[] = {"ModeEcriture", "Modification", "Modification_tmp"};
    for (const char* champ : champs) {
        articles->ModeEcriture = articles->Modification = articles->Modification_tmp = true;
        Affiche("Articles");
        grille.Clear();
        grille.G_DonneesModifies = true;
        const QString nom = champ;
        if (nom == "ModeEcriture") articles->ModeEcriture = false;
        if (nom == "Modification") articles->Modification = false;
        if (nom == "Modification_tmp") articles->Modification_tmp = false;
        QString nb = "?";
        EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Articles", "", &grille, nb, nullptr, "", ""), "");
        EXPECT_EQ(nb, "?") << champ;
        EXPECT_TRUE(grille.G_DonneesModifies) << champ;
        EXPECT_EQ(Octets("Donnees/Articles"), OctetsFixture("avant/Donnees/Articles")) << champ;
    }
}

// The child keeps all its rights; the parent's Modification_tmp alone has to stop the save. The
// parent is passed by the caller, so it must be the real table and not null for this check to take
// place.
TEST_F(Sauvegarde, ChildOfAReadOnlyParentIsNotWritten) {
    dossier = "Donnees";
    Affiche("Lignes", "0000123", "Articles", "Lignes");
    grille.Clear();
    articles->Modification_tmp = false;
    QString nb;
    ControlBDLiaison(bd).EnregistreTable("Lignes", "0000123", &grille, nb, articles.get(), "Lignes", "Donnees");
    EXPECT_EQ(Octets("Donnees/Lignes0000123"), OctetsFixture("avant/Donnees/Lignes0000123"));
}

TEST_F(Sauvegarde, InstanceThatIsNoKeyIsRefused) {
    Affiche("Articles");
    for (const char* inst : {"..\\..\\x", "12", "abcdefg"}) {
        Repondeur().Vide();
        QString nb = "?";
        EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Lignes", inst, &grille, nb, articles.get(), "Lignes", "Donnees"), "");
        EXPECT_EQ(Repondeur().Textes(), QStringList{QStringLiteral("CLE INVALIDE: ") + inst});
        EXPECT_EQ(nb, "?");
    }
    // The list is compared with itself reduced to plain names, so a file created under a name
    // taken from a refused instance would make the two differ.
    EXPECT_EQ(Fichiers("Donnees"), Fichiers("Donnees").filter(QRegularExpression("^[A-Za-z0-9_.]+$")));
}

// A null grid gives one message and an empty result, not a crash.
TEST_F(Sauvegarde, MissingGridIsReported) {
    QString nb;
    EXPECT_EQ(ControlBDLiaison(bd).EnregistreTable("Articles", "", nullptr, nb, nullptr, "", ""), "");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Controle is nothing"});
}

// A failed lookup is not turned into a message, unlike an unknown table when opening. The
// exception leaves EnregistreTable, so callers must be ready to catch it.
TEST_F(Sauvegarde, UnknownTableOrParentFieldGoesBackToTheCaller) {
    QString nb;
    EXPECT_THROW(ControlBDLiaison(bd).EnregistreTable("Inconnue", "", &grille, nb, nullptr, "", ""), ErreurCollection);
    EXPECT_THROW(ControlBDLiaison(bd).EnregistreTable("Lignes", "", &grille, nb, articles.get(), "Absent", "Donnees"), ErreurCollection);
}

// The new text is given to the preloaded table, and no call here saves Fiches by name. Saving
// Articles has to write it, because one of its columns has the type INFOS:Fiches. The table must
// be preloaded before its instance can be replaced.
TEST_F(Sauvegarde, InfosChildrenPreloadedAreWrittenBack) {
    auto fiche = Table("Fiches", {{"Texte"}});
    articles->ListeAttribut.at(2)->TypeAttr = "INFOS:Fiches";
    Pose("Donnees/Fiches", "EnTeTe:ClE_InTeRnE\tTexte\r\n0000700\tancien");
    bd.AjouterTablePrechargee(*fiche);
    bd.SaveInstanceTablePrechargee(*fiche, "0000700", "0000700\tnouveau");
    Affiche("Articles");
    QString nb;
    ControlBDLiaison(bd).EnregistreTable("Articles", "", &grille, nb, nullptr, "", "");
    EXPECT_EQ(Octets("Donnees/Fiches"), "EnTeTe:ClE_InTeRnE\tTexte\r\n0000700\tnouveau\r\n");
}

TEST_F(Sauvegarde, MySqlTableSendsItsChangedRowsFirst) {
    QStringList appels;
    // The hook notes the first seven bytes of the local file at the moment it is called. "vieux"
    // shows that the file had not yet been rewritten; after the rewrite it would read "EnTeTe:".
    LiaisonEssai().MajTableMySqlWithTableur = [&](ClassTable& t, ControlTableur&) {
        appels << t.NomTable + ":" + QString::fromLatin1(Octets("Donnees/Articles").left(7));
    };
    Affiche("Articles");
    Pose("Donnees/Articles", "vieux");
    articles->TableDansBaseMySql = true;
    QString nb;
    ControlBDLiaison(bd).EnregistreTable("Articles", "", &grille, nb, nullptr, "", "");
    // Sent before the local file is rewritten.
    EXPECT_EQ(appels, QStringList{"Articles:vieux"});
}

} // namespace
} // namespace liaison_test
