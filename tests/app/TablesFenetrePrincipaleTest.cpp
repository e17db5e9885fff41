// Every source of rows reached from the main window: an ordinary table, a child table and a
// sub-table field opened from their cells in the child-table window, a multi-file table and
// a multi-table view; and a save with a filter on, byte-compared with the fixture folder.
#include "tests/support/Modales.h"
#include "app/frmMain.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnFiltre.h"
#include "engine/ControlBD.h"
#include "grid/liaison/frmEditTableFils.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString DossierFixtures = QStringLiteral(QV_FIXTURES "/liaison");

// The ways of holding rows side by side: the TABLE: field of Articles points to a separate file
// per record, the TABLO: field of Devis holds its rows in itself, Ventes spans several files
// through its pattern, and Archives gathers the tables whose names end in _Arch.
const QString Schema = QString::fromUtf8(
    "TITRE_APPLI\tLiaisons\r\n"
    "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
    "TABLE\tArticles\tDonnees\\Articles\tArticles\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
    "ATTRIBUT\tPrix\tPrix\tNUMERIQUE\t8\r\n"
    "ATTRIBUT\tLignes\tLignes\tTABLE:Lignes\t10\r\n"
    "FILTRE\tPrix\tFILTRE_NUMERIQUE:Prix\r\n"
    "\r\n"
    "TABLE\tLignes\tDonnees\\Lignes\tLignes\tFILS\r\n"
    "ATTRIBUT\tDésignation\tDesignation\tCHAINE\t20\r\n"
    "ATTRIBUT\tQuantité\tQte\tNUMERIQUE\t5\r\n"
    "\r\n"
    "TABLE\tDevis\tDonnees\\Devis\tDevis\r\n"
    "ATTRIBUT\tNuméro\tNumero\tCHAINE\t10\r\n"
    "ATTRIBUT\tDétail\tDetail\tTABLO:Lignes\t20\r\n"
    "\r\n"
    "TABLE\tVentes\tDonnees\\Ventes$*.txt\tVentes\r\n"
    "ATTRIBUT\tMois\tMois\tCHAINE\t10\r\n"
    "ATTRIBUT\tMontant\tMontant\tNUMERIQUE\t8\r\n"
    "\r\n"
    "TABLE\tClients archivés\tDonnees\\Clients_Arch\tClients_Arch\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
    "ATTRIBUT\tVille\tVille\tCHAINE\t20\r\n"
    "\r\n"
    "TABLE\tFournisseurs archivés\tDonnees\\Fournisseurs_Arch\tFournisseurs_Arch\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
    "ATTRIBUT\tVille\tVille\tCHAINE\t20\r\n"
    "\r\n"
    "TABLE\tArchives\tDonnees\\Archives\t*_Arch\tPERE\tOUI\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
    "ATTRIBUT\tVille\tVille\tCHAINE\t20\r\n");

class TablesPrincipales : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tALICE\ta\t0\r\n");
        Parametres(Schema);
        // The starting files are copied from "avant"; the expected result of the filtered save is
        // under "apres_filtre".
        ASSERT_TRUE(appli.CopieDossier(DossierFixtures + "/avant"));
    }
    // Reads from the program's folder, or from the fixtures when asked. A missing file gives
    // "<absent>", so it is not mistaken for an empty one.
    QByteArray Octets(const QString& relatif, bool fixture = false) const {
        QFile f(fixture ? DossierFixtures + '/' + relatif : appli.Local() + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

// What the child-table window showed when it opened on a cell, then OK.
struct VuFenetre {
    QString titre;
    QString lignes;
    bool sous_table = false;
    // Starts as true, the opposite of what the test expects, so a window that never opened fails
    // the check.
    bool verrouille = true;
};

// Clicks a cell of the main grid; the child-table window it opens is read and confirmed.
VuFenetre OuvreCellule(ControlTableur& grille, int ligne, int colonne) {
    VuFenetre vu;
    QObject contexte;
    QuandModale<frmEditTableFils>(&contexte, [&](frmEditTableFils& fenetre) {
        auto* f = &fenetre;
        vu.titre = f->windowTitle();
        // Everything is copied before "Valider", as the window closes on it.
        vu.lignes = f->Tableur->GetTabValeurs(false);
        vu.sous_table = f->SousTable();
        vu.verrouille = f->Tableur->GetEtatVerrouille();
        Ecran::Clique(f->Valider);
    });
    // The modal window holds this click, so vu is already filled when the function returns it.
    Ecran::CliqueCellule(*grille.FlexGrid, ligne, colonne);
    return vu;
}

TEST_F(TablesPrincipales, EverySourceOpensInTheGridAndAFilteredSaveKeepsTheHiddenRows) {
    QString articles, ventes, vue, mode_ventes, mode_vue, cellule_tablo, lignes_tablo;
    bool ventes_verrou = false, vue_verrou = false;
    long nb_articles = -1;
    VuFenetre fils, tablo;
    QByteArray apres;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  auto& etat = G_frmMain();
                  ControlTableur& grille = *f.ControlTableur1;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Articles"));
                  nb_articles = grille.GetNbLignes();
                  articles = grille.GetTabValeurs(false);
                  // The child table of "Stylo", from its own file.
                  fils = OuvreCellule(grille, 1, 4);

                  // A sub-table kept in a field of the record.
                  QString rows = "0000201\tRecharge\t3\r\n0000209\tBoite\t8";
                  // The field's content is made by the program's own encoder, so the test does not
                  // depend on the format and can compare the cell with it later.
                  const QString code = etat.ControlBD->SaveContenuUnChampTablo(*etat.G_ListeTables.Item("Lignes"), rows);
                  // Written while the program runs, but before Devis is opened, so the grid loads
                  // this record.
                  appli.Ecrit("Donnees/Devis", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNumero\tDetail\r\n0000900\tD-12\t" +
                                                               code + "\r\n"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  tablo = OuvreCellule(grille, 1, 3);
                  // Read after the window was confirmed, to see what "Valider" wrote back into the
                  // cell.
                  cellule_tablo = grille.FlexGrid->TextMatrix(1, 3);
                  lignes_tablo = code;

                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Ventes"));
                  ventes = grille.GetTabValeurs(false);
                  mode_ventes = grille.G_ModeFonctionnement;
                  ventes_verrou = grille.GetEtatVerrouille();
                  // The view is opened by its pattern, the name the schema gives it.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "*_Arch"));
                  vue = grille.GetTabValeurs(false);
                  mode_vue = grille.G_ModeFonctionnement;
                  vue_verrou = grille.GetEtatVerrouille();

                  // Articles of 10 and more shown: an edit and a save write every row.
                  ClassUnFiltre& prix = *etat.G_ListeTables.Item("Articles")->ListeDesFiltres.at(0);
                  // The bounds of 10 and 1000 keep Cahier at 40 and Classeur at 55, and hide Stylo
                  // at 2,5 and Gomme at 1. They are set before the table is opened again, so that
                  // the loading applies them.
                  prix.FiltrerNumerique = true;
                  prix.ValMin = 10;
                  prix.ValMax = 1000;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Articles"));
                  // Fatal, since row 2 is Classeur just when the filter is applied; without it the
                  // edit would land on another article.
                  ASSERT_EQ(grille.GetNbLignes(), 2);
                  ASSERT_TRUE(EssaiAppli::TapeCellule(grille, 2, 3, "55,5"));
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  // Read right after the save, so that nothing done at closing can alter what is
                  // compared.
                  apres = Octets("Donnees/Articles");
              }),
              0);
    EXPECT_EQ(nb_articles, 4);
    // The part after "|" is the key of the child file: 0000123 for Stylo, and nothing for an
    // article without lines.
    EXPECT_EQ(articles, "0000001\tStylo\t2,5\t|0000123\r\n0000002\tCahier\t40\t|0000124\r\n"
                        "0000003\tGomme\t1\t|\r\n0000004\tClasseur\t55\t|");
    EXPECT_EQ(fils.titre, "Lignes");
    EXPECT_EQ(fils.lignes, "0000201\tRecharge\t3\r\n0000202\tEtui\t1");
    EXPECT_FALSE(fils.sous_table);
    EXPECT_FALSE(fils.verrouille);
    EXPECT_EQ(tablo.titre, QString::fromUtf8("Détail"));
    EXPECT_EQ(tablo.lignes, "0000201\tRecharge\t3\r\n0000209\tBoite\t8");
    EXPECT_TRUE(tablo.sous_table);
    // Saved back unchanged into the field, never into a file of its own.
    EXPECT_EQ(cellule_tablo, lignes_tablo);
    // Rows kept in a field have no key of their own, so a wrong save would have produced a file
    // with the bare name Lignes.
    EXPECT_EQ(Octets("Donnees/Lignes"), "<absent>");
    EXPECT_EQ(ventes, "0000301\tjanvier\t100\r\n0000302\tfevrier\t200\r\n0000303\tmars\t300");
    EXPECT_EQ(mode_ventes, "MULTI_TABLE");
    // Rows gathered from several sources are shown locked, here for the files and below for the
    // view.
    EXPECT_TRUE(ventes_verrou);
    // The rows of both archive tables follow one another, with the keys they have in their own
    // files.
    EXPECT_EQ(vue, "0000401\tDurand\tParis\r\n0000501\tMartin\tLyon\r\n0000502\tPetit\tNantes");
    EXPECT_EQ(mode_vue, "MULTI_BASE");
    EXPECT_TRUE(vue_verrou);
    // Byte for byte, so the two hidden articles, the edited 55,5, the encoding and the line ends
    // are checked together.
    EXPECT_EQ(apres, Octets("apres_filtre/Donnees/Articles", true));
    // Confirming the child window without an edit must leave the child file as it was.
    EXPECT_EQ(Octets("Donnees/Lignes0000123"), Octets("avant/Donnees/Lignes0000123", true));
}

} // namespace
