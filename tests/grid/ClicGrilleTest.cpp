// Clicks on a bound grid: selection, header sort, ticks, redirections, the in-cell editors
// and their write-back, the windows a click opens, and the grid's events.
#include "tests/grid/HoteTableurEssai.h"
#include "controls/ControlDate.h"
#include "core/modele/ClassBouton.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One row per column of the test table: the name the tests click by, and the type text that
// decides what a click does.
struct ChampClic {
    const char* nom;
    const char* type;
};

// The order matters, because Col turns the position into a grid column and TableClic adds the
// attributes in the same order. A new column can go anywhere, as the tests only use names.
const ChampClic ChampsClic[] = {
    {"Nom", "CHAINE"},          {"Prix", "NUMERIQUE"},         {"Notes", "TEXTE"},         {"Memo", "TEXT2"},
    {"Coche", "CADI"},          {"Lignes", "TABLE:Lignes"},    {"Sous", "TABLO:Lignes"},   {"Client", "INFOS:Clients"},
    {"Page", "HTML"},           {"Graphe", "DESC_GRAPHIQUE:V"}, {"Photo", "PHOTO:100;100"}, {"Choix", "DICO:Un;Deux;Trois"},
    {"Teinte", "COULEUR"},      {"Ref", "CHAINE"},             {"Stock", "INFO_REF_STOCK:Ref:2"}, {"Calcul", "FORMULE"},
    {"Quand", "DATE"},          {"MajLe", "DATE_MAJ"},
};

// Grid column 0 holds the tick and column 1 the key, so the first field is column 2: Nom gives 2,
// Prix gives 3. An unknown name gives -1, which Ligne must never use as an index.
int Col(const char* nom) {
    for (size_t i = 0; i < std::size(ChampsClic); ++i)
        if (QLatin1String(ChampsClic[i].nom) == QLatin1String(nom)) return int(i) + 2;
    return -1;
}

// Builds a writable table whose columns can all be edited. The width of 900 is in twips, 15 to the
// pixel, so a column is 60 pixels wide on screen.
std::shared_ptr<ClassTable> TableClic() {
    auto t = TableAvecCle("Clic");
    t->dossier = "Donnees";
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    for (const ChampClic& c : ChampsClic) {
        auto a = AjouteColonne(*t, c.nom, c.type, 900);
        a->Libelle = c.nom;
        a->Modifiable = true;
    }
    return t;
}

// Row text as AddLignes takes it: the key, then the eighteen fields, separated by tabs. Column 0
// is not part of the text, so grid column c sits at index c - 1: Nom, column 2, is v[1]. Every row
// carries the same key.
QString Ligne(const QString& nom, const QString& ref = QString()) {
    QStringList v(int(std::size(ChampsClic)) + 1, QString());
    v[0] = "0000001";
    v[Col("Nom") - 1] = nom;
    v[Col("Coche") - 1] = "0";
    v[Col("Ref") - 1] = ref;
    return v.join('\t');
}

// Shared set-up for the click tests. A test first adjusts the table or the window entries, then
// calls Lie to load and show the grid, then clicks and reads the cells back. The members are
// destroyed in reverse order, so the grid goes before its table and its folder.
class GrilleClic : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        Disque::CreeDossier(dossier.Programme() + "\\DEFAUT");
        FenetresEssai() = EntreesTableurEssai();
        Repondeur().Vide();
        table = TableClic();
    }
    void TearDown() override {
        // The window entries are global and the tests' handlers capture local variables by
        // reference, so they must not outlive the test.
        FenetresEssai() = EntreesTableurEssai();
    }
    // Column settings such as ClickAttr, ListeBoutons or TriAutorise are set before this call.
    // Only row 1 gets a reference, "R-1", which lets a test compare a filled Ref with an empty
    // one. The ASSERT at the end leaves this helper only, not the test that called it.
    void Lie(int lignes = 3, const QString& mode = "NORMAL") {
        grille.Initialisation(BdEssai(), table, "", false, false, mode, nullptr, "", -1);
        QStringList l;
        for (int i = 1; i <= lignes; ++i) l << Ligne("N" + QString::number(i), i == 1 ? "R-1" : "");
        grille.AddLignes(l.join("\r\n"), false, false, true, true);
        // Eighteen columns of 60 pixels take 1080, so the fields fit within this width.
        grille.resize(1200, 400);
        grille.BrancheEvenements();
        grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    // A click on a data cell through the screen.
    void Clic(int r, const char* champ, int shift = 0, int bouton = 1) { ClicCol(r, Col(champ), shift, bouton); }
    void ClicCol(int r, int c, int shift = 0, int bouton = 1) { ClicCellule(grille, r, c, shift, bouton); }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

// The clicks land on the formula column, which opens no editor, so only the selection changes.
// Shift value 2 adds the row (2, then 2 and 4), value 1 extends from the last one (4 to 5), and a
// plain click starts again with a single row.
TEST_F(GrilleClic, ClicsSouris) {
    Lie(5);
    Clic(2, "Calcul");
    EXPECT_EQ(grille.ListeSelection(), QList<long>{2});
    Clic(4, "Calcul", 2);
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{2, 4}));
    Clic(5, "Calcul", 1);
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{2, 4, 5}));
    Clic(1, "Calcul");
    EXPECT_EQ(grille.ListeSelection(), QList<long>{1});
}

// A row is selected first so that the empty selection after the header click shows that sorting
// clears it.
TEST_F(GrilleClic, EnTeteTrieSaufAvecLignesSpeciales) {
    table->TriAutorise = true;
    Lie();
    Clic(2, "Calcul");
    Ecran::CliqueEnTete(G(), Col("Nom"));
    EXPECT_EQ(grille.ColonneTriEnCours(), Col("Nom"));
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    // The simulated click of a redirection is never a header click (a second sort would
    // reverse, leaving no column to reverse next).
    grille.ClickCellule(Col("Calcul"));
    EXPECT_EQ(grille.ColonneTriEnCours(), Col("Nom"));
}

// A click flips the tick between "0" and "1" and marks the data as modified.
TEST_F(GrilleClic, CocheDeColonneCadi) {
    Lie();
    Clic(1, "Coche");
    EXPECT_EQ(G().TextMatrix(1, Col("Coche")), "1");
    EXPECT_TRUE(grille.G_DonneesModifies);
    Clic(1, "Coche");
    EXPECT_EQ(G().TextMatrix(1, Col("Coche")), "0");
    // A value that is neither "0" nor "1" is kept as it is, yet the click still marks the data as
    // modified. The flag is lowered first so that the check depends on this click alone.
    G().SetTextMatrix(2, Col("Coche"), "-");
    grille.G_DonneesModifies = false;
    Clic(2, "Coche");
    EXPECT_EQ(G().TextMatrix(2, Col("Coche")), "-");
    EXPECT_TRUE(grille.G_DonneesModifies);
}

// In CADI mode a click on any cell of the row flips the tick in column 0, and the selection
// follows the ticks: rows 1 and 3 add up without a modifier key, and a second click on row 1
// leaves only row 3. The current column goes back to 0, and choosing rows does not count as
// changing data.
TEST_F(GrilleClic, ModeChoixCocheLaLigneSansViderLaSelection) {
    table->Modification = false;
    grille.Initialisation(BdEssai(), table, "", false, false, "CADI", nullptr, "", -1);
    grille.AddLignes(QStringList{Ligne("A"), Ligne("B"), Ligne("C")}.join("\r\n"), false, false, true, true);
    grille.BrancheEvenements();
    grille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    Clic(1, "Nom");
    Clic(3, "Nom");
    EXPECT_EQ(G().TextMatrix(1, 0), "1");
    EXPECT_EQ(G().TextMatrix(3, 0), "1");
    EXPECT_EQ(grille.ListeSelection(), (QList<long>{1, 3}));
    EXPECT_EQ(G().Col(), 0);
    Clic(1, "Nom");
    EXPECT_EQ(G().TextMatrix(1, 0), "0");
    EXPECT_EQ(grille.ListeSelection(), QList<long>{3});
    EXPECT_FALSE(grille.G_DonneesModifies);
}

// ClickAttr sends a click on to another column of the same row. Nom and Ref point at each other,
// so a click on Nom must stop at Ref after one hop. A column that points at itself, or at a name
// that does not exist, is edited in place.
TEST_F(GrilleClic, RedirectionEnBoucleArretee) {
    table->ListeAttribut.Item("Nom")->ClickAttr = "Ref";
    table->ListeAttribut.Item("Ref")->ClickAttr = "Nom";
    table->ListeAttribut.Item("Prix")->ClickAttr = "Prix";
    table->ListeAttribut.Item("Notes")->ClickAttr = "Inconnu";
    Lie();
    Clic(2, "Nom");
    EXPECT_EQ(G().Col(), Col("Ref"));
    EXPECT_EQ(grille.ColSaisie(), Col("Ref"));
    EXPECT_FALSE(grille.ZoneChaine->isHidden());
    Clic(2, "Prix");
    EXPECT_EQ(grille.ColSaisie(), Col("Prix"));
    Clic(2, "Notes");
    EXPECT_EQ(grille.ColSaisie(), Col("Notes"));
    // The next click is handled again.
    Clic(3, "Nom");
    EXPECT_EQ(grille.LigneSaisie(), 3);
}

// The editor is laid over the clicked cell and each change goes straight into the grid, with no
// validation step to wait for.
TEST_F(GrilleClic, EditeursSurLaCelluleEtReecriture) {
    Lie();
    Clic(2, "Nom");
    ASSERT_FALSE(grille.ZoneChaine->isHidden());
    EXPECT_EQ(grille.ZoneChaine->text(), "N2");
    // CellLeft is in twips, so it is divided by 15 to get pixels, then shifted by the grid's
    // position and its frame.
    EXPECT_EQ(grille.ZoneChaine->x(), G().x() + G().frameWidth() + G().CellLeft() / 15);
    EXPECT_EQ(grille.ZoneChaine->width(), 900 / 15);
    grille.ZoneChaine->setText("Martin");
    EXPECT_EQ(G().TextMatrix(2, Col("Nom")), "Martin");
    EXPECT_TRUE(grille.G_DonneesModifies);

    Clic(1, "Quand");
    EXPECT_FALSE(grille.ZoneSaisieDate->isHidden());
    Clic(1, "Choix");
    ASSERT_FALSE(grille.ZoneDico->isHidden());
    ASSERT_EQ(grille.ZoneDico->count(), 3);
    EXPECT_EQ(grille.ZoneDico->itemText(2), "Trois");
    // The list comes from the type text, "DICO:Un;Deux;Trois", so index 1 writes "Deux" in the
    // cell.
    grille.ZoneDico->setCurrentIndex(1);
    EXPECT_EQ(G().TextMatrix(1, Col("Choix")), "Deux");

    // A formula column never gets an editor; a narrow column neither, though it is noted.
    Clic(1, "Calcul");
    EXPECT_NE(grille.ColSaisie(), Col("Calcul"));
    // 10 twips is less than one pixel, which leaves no room for an editor.
    G().SetColWidth(Col("Notes"), 10);
    Clic(3, "Notes");
    EXPECT_EQ(grille.ColSaisie(), Col("Notes"));
    EXPECT_TRUE(grille.ZoneTexte->isHidden());
}

// A typed text has two results: what the cell shows, and what GetValUneCellule returns for it.
// They differ when the text has several lines.
struct CasEditeur {
    const char* champ;
    const char* tape;
    const char* cellule;  // nullptr: the cell keeps "avant"
    const char* relu;     // the stored value read back
};

class SaisiesEditeurs : public GrilleClic, public ::testing::WithParamInterface<CasEditeur> {};

// The cell starts with "avant" so that a refused entry, which leaves it untouched, can be told
// from an accepted empty one. It is written before the click, so it is already there when the
// editor opens.
TEST_P(SaisiesEditeurs, ValeurEcriteEtRelue) {
    const CasEditeur& c = GetParam();
    Lie();
    const int col = Col(c.champ);
    G().SetTextMatrix(2, col, "avant");
    Clic(2, c.champ);
    // Each type has its own editor; Notes and Memo share ZoneTexte and so fall in the last branch.
    if (QLatin1String(c.champ) == QLatin1String("Prix")) grille.ZoneNumerique->setText(QString::fromUtf8(c.tape));
    else if (QLatin1String(c.champ) == QLatin1String("Nom")) grille.ZoneChaine->setText(QString::fromUtf8(c.tape));
    else grille.ZoneTexte->setPlainText(QString::fromUtf8(c.tape));
    EXPECT_EQ(G().TextMatrix(2, col), QString::fromUtf8(c.cellule ? c.cellule : "avant"));
    EXPECT_EQ(grille.GetValUneCellule(2, col), QString::fromUtf8(c.relu));
}

// Tabs and line ends separate cells and rows in the grid's text, so a one-line field turns them
// into a space. The multi-line fields keep the line break as CR LF in the cell, but read back
// differently: Notes gives "a;b", Memo gives a backslash followed by n. "12a" is refused, while an
// empty price is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cas, SaisiesEditeurs,
    ::testing::Values(CasEditeur{"Prix", "12,5", "12,5", "12,5"}, CasEditeur{"Prix", "12a", nullptr, "avant"},
                      CasEditeur{"Prix", "", "", ""}, CasEditeur{"Nom", "a\tb", "a b", "a b"},
                      CasEditeur{"Nom", "a\r\nb", "a b", "a b"}, CasEditeur{"Notes", "a\nb", "a\r\nb", "a;b"},
                      CasEditeur{"Notes", "a\tb", "a b", "a b"}, CasEditeur{"Memo", "a\nb", "a\r\nb", "a\\nb"}));

// The colour follows each keystroke: red while the text is not a number, white again as soon as it
// is one, and only then is the cell written.
TEST_F(GrilleClic, NumeriqueRefuseEnRouge) {
    Lie();
    Clic(1, "Prix");
    grille.ZoneNumerique->setText("12a");
    EXPECT_TRUE(grille.ZoneNumerique->styleSheet().contains("#ff0000"));
    grille.ZoneNumerique->setText("12");
    EXPECT_TRUE(grille.ZoneNumerique->styleSheet().contains("#ffffff"));
    EXPECT_EQ(G().TextMatrix(1, Col("Prix")), "12");
}

// Two descriptions compete for the dictionary button and the later one, AIDE_CADI, ends up in its
// tag. The phone prefix is given in both cases, and the click passes on the content of the Ref
// cell of the row, "R-1", not the column name. No mail description is given, so that button stays
// hidden.
TEST_F(GrilleClic, BoutonsDeCote) {
    auto& nom = *table->ListeAttribut.Item("Nom");
    for (const char* d : {"DICO_TABLEUR:a:b", "TEL:Ref", "AIDE_CADI:c:d", "tel:Ref"}) {
        auto b = std::make_shared<ClassBouton>();
        b->DescBouton = d;
        b->ActifSiAttrVerrouille = "OUI";
        nom.ListeBoutons.Add(b);
    }
    QString appel;
    FenetresEssai().Telephone = [&](const QString& no) { appel = no; };
    Lie();
    Clic(1, "Nom");
    EXPECT_FALSE(grille.bout_tel->isHidden());
    EXPECT_TRUE(grille.bout_email->isHidden());
    EXPECT_EQ(grille.bout_dico->property("Tag").toString(), "AIDE_CADI:c:d");
    Ecran::Clique(grille.bout_tel);
    EXPECT_EQ(appel, "R-1");
    // The help chooser gets the tag: its table "c" is unknown.
    Ecran::Clique(grille.bout_dico);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur callback CallbackBoutonAideCadi"});
}

// An editor is opened first, so that the test also shows the right click closing it. The optional
// stays empty as long as no child window has been asked for.
TEST_F(GrilleClic, BoutonDroitNOuvreRien) {
    std::optional<ArgsTableFils> fils;
    FenetresEssai().TableFils = [&](const ArgsTableFils& a, ClassUneAdresse&) { fils = a; };
    Lie();
    Clic(1, "Nom");
    ASSERT_FALSE(grille.ZoneChaine->isHidden());
    // The right button leaves the current cell where it was, as in the original grid; the
    // selection still answers it.
    Clic(2, "Sous", 0, 2);
    EXPECT_FALSE(fils.has_value());
    EXPECT_TRUE(grille.ZoneChaine->isHidden());
    EXPECT_EQ(grille.ListeSelection(), QList<long>{1}) << "the selection answers any button";
}

// An empty Lignes cell is given an instance number on the click; the same number goes into the
// cell and to the child window, and the data counts as modified. For Client it is the window that
// answers, and its str_valeur becomes the cell's text.
TEST_F(GrilleClic, CellulesFillesEtNumerosDInstance) {
    std::optional<ArgsTableFils> fils;
    FenetresEssai().TableFils = [&](const ArgsTableFils& a, ClassUneAdresse&) { fils = a; };
    FenetresEssai().InfosFils = [&](const ArgsInfosFils&, ClassUneAdresse& s) { s.str_valeur = "Dupont|0000099"; };
    Lie();
    G().SetTextMatrix(1, Col("Lignes"), "");
    Clic(1, "Lignes");
    ASSERT_TRUE(fils.has_value()) << Repondeur().Textes().join("|").toStdString();
    EXPECT_TRUE(ClicTableur::EstNoInstance(fils->identifiant)) << fils->identifiant.toStdString();
    EXPECT_EQ(G().TextMatrix(1, Col("Lignes")), fils->identifiant);
    EXPECT_TRUE(fils->ModeEcriture);
    EXPECT_TRUE(grille.G_DonneesModifies);
    Clic(1, "Client");
    EXPECT_EQ(G().TextMatrix(1, Col("Client")), "Dupont|0000099");

    // A cell value that would lead out of the attachment folder opens nothing.
    fils.reset();
    G().SetTextMatrix(2, Col("Lignes"), "x|..\\..\\secret");
    Clic(2, "Lignes");
    EXPECT_FALSE(fils.has_value());
    bool page = false;
    FenetresEssai().PageHtml = [&](const QString&, bool, const QString&, bool) { page = true; };
    G().SetTextMatrix(2, Col("Page"), "..\\x");
    Clic(2, "Page");
    EXPECT_FALSE(page);
    // An empty page cell gets a number, which stays only when the page window leaves a page.
    for (const bool laissee : {false, true}) {
        page = false;
        FenetresEssai().PageHtml = [&](const QString& chemin, bool, const QString&, bool) {
            page = true;
            if (laissee) {
                // The path arrives without its extension, and the page is looked for under the
                // name with ".htm", so the handler has to write exactly that file.
                const QString f = Divers::CheminAbsolu(chemin + ".htm");
                ASSERT_TRUE(Disque::CreeDossier(f.left(f.lastIndexOf(u'\\'))));
                ASSERT_TRUE(Disque::EcritTexte(f, "<html></html>"));
            }
        };
        G().SetTextMatrix(2, Col("Page"), "");
        grille.G_DonneesModifies = false;
        Clic(2, "Page");
        EXPECT_TRUE(page);
        EXPECT_EQ(ClicTableur::EstNoInstance(G().TextMatrix(2, Col("Page"))), laissee) << G().TextMatrix(2, Col("Page")).toStdString();
        EXPECT_EQ(grille.G_DonneesModifies, laissee);
    }
}

// The stock type "INFO_REF_STOCK:Ref:2" names the column to read and the number to pass on: row 1
// gives 2 and "R-1".
TEST_F(GrilleClic, GraphiqueEtRefStock) {
    std::pair<int, QString> stock{-1, ""};
    FenetresEssai().InfoRefStock = [&](int n, const QString& r) { stock = {n, r}; };
    Lie();
    // Without the chart window the click writes nothing.
    Clic(2, "Graphe");
    EXPECT_EQ(G().TextMatrix(2, Col("Graphe")), "");
    EXPECT_FALSE(grille.G_DonneesModifies);
    // A chart window that does nothing is enough: the click then writes an empty chart description
    // and marks the data as modified.
    FenetresEssai().DescGraphique = [](const QString&, const QString&, ClassUneAdresse&) {};
    Clic(2, "Graphe");
    EXPECT_EQ(G().TextMatrix(2, Col("Graphe")), "GRAPHIQUE:;;:;;");
    EXPECT_TRUE(grille.G_DonneesModifies);
    Clic(1, "Stock");
    EXPECT_EQ(stock, (std::pair<int, QString>{2, "R-1"}));
    // Row 2 has no reference, so a message replaces the window. The count of one also shows that
    // the earlier clicks raised none.
    Clic(2, "Stock");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "ATTENTION");
    EXPECT_EQ(Repondeur().Dernier().demande.texte, QString::fromUtf8("Erreur: La référence de l'article en cours en vide !!"));
}

// A double click on Client opens the tabbed record with the table named in its type,
// "INFOS:Clients", and the row number. It must raise DbleClick once, fill the DATE_MAJ column of
// that row, and lower G_DblClick_EnCours before it returns.
TEST_F(GrilleClic, DoubleClicOuvreLaFicheEtTamponne) {
    table->ModeIhmFils = "ONGLETS";
    table->SaveDesQueModif = true;
    std::optional<ArgsOnglets> onglets;
    FenetresEssai().Onglets = [&](const ArgsOnglets& a) {
        onglets = a;
        return true;
    };
    Lie();
    int sauvegardes = 0;
    QObject::connect(&grille, &ControlTableur::Sauvegarder, [&] { ++sauvegardes; });
    int doubles = 0;
    QObject::connect(&grille, &ControlTableur::DbleClick, [&] { ++doubles; });
    Ecran::DoubleCliqueCellule(G(), 2, Col("Client"));
    ASSERT_TRUE(onglets.has_value());
    EXPECT_EQ(onglets->nom_table_info, "Clients");
    EXPECT_EQ(onglets->no_ligne_tableur, 2);
    EXPECT_FALSE(onglets->forcer_lecture_seule);
    EXPECT_EQ(doubles, 1);
    EXPECT_FALSE(G().TextMatrix(2, Col("MajLe")).isEmpty());
    EXPECT_FALSE(grille.G_DblClick_EnCours);
}

// Key 40 is the down arrow, and it moves the current row from 1 to 2.
TEST_F(GrilleClic, FlecheBasEtClicCouleur) {
    Lie();
    G().SetRow(1);
    int touche = 40;
    grille.FlexGrid_KeyDown(touche, 0);
    EXPECT_EQ(G().Row(), 2);
    // A colour is kept in the cell as a decimal number, so the chosen 0x00FF00 is read back as
    // "65280".
    G().SetTextMatrix(2, Col("Teinte"), "255");
    Clic(2, "Teinte");
    EXPECT_EQ(grille.ZoneCouleur->property("couleur").toInt(), 255);
    // The answer is prepared before the click, since the click is what opens the colour choice.
    RepondCouleur(0x00FF00);
    Ecran::Clique(grille.ZoneCouleur);
    EXPECT_EQ(G().TextMatrix(2, Col("Teinte")), QString::number(0x00FF00));
}

} // namespace
