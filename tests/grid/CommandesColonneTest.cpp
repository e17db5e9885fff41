// The bulk column commands and their dialogs: VAT, column reset, stock inventory reset,
// price rise and column initialisation, on a small table with title and sub-total rows.
#include "controls/ChampSaisie.h"
#include "controls/ControlBouton.h"
#include "controls/ControlDate.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "grid/frmAugmentation.h"
#include "grid/frmInitColonne.h"
#include "grid/frmReinitCol.h"
#include "grid/frmReinitInvStock.h"
#include "grid/frmTVA.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// AddLignes takes its rows as one text, so Charge joins the entries of Lignes with this separator.
const QString CRLF = QStringLiteral("\r\n");

// The columns are added in the order of the fields in Lignes, after the key.
// "0000001\tMarteau\t12,50\t20\t4\t\t" therefore gives Lib Marteau, Prix 12,50, TVA 20 and Stock
// 4, with DateInv and QteInv empty. Another order would put the loaded values under the wrong
// names.
std::shared_ptr<ClassTable> TableProduits(const QString& nom = "Produits") {
    auto t = TableAvecCle(nom);
    // The commands need Modification_tmp to be true: the test on refusals clears it to have them
    // do nothing.
    t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    // Lib and DateInv are text and the other four are numbers. The type matters to the dialogs:
    // Stock, being numeric, gets entry boxes that refuse a word.
    for (const char* c : {"Lib", "Prix", "TVA", "Stock", "DateInv", "QteInv"})
        AjouteColonne(*t, c, QLatin1String(c) == QLatin1String("Lib") || QLatin1String(c) == QLatin1String("DateInv")
                                 ? "CHAINE"
                                 : "NUMERIQUE",
                      900)
            ->Libelle = QString(c) + " affiché";
    t->GestionTitres = t->GestionSsTotaux = true;
    // Prix is the column that is totalled, so a price change must also rewrite the last row: 12,50
    // + 7 gives 19,50, and "sur devis" counts for nothing.
    t->NomAttrSsTotaux = "Prix";
    return t;
}

// Three products, a title row and the sub-total of the prices.
const QStringList Lignes = {
    "TiTrE:\tOutils\t\t\t\t\t",
    "0000001\tMarteau\t12,50\t20\t4\t\t",
    "0000002\tScie\t7\t20\t2\t\t",
    "0000003\tColle\tsur devis\t5,5\t9\t\t",
    "SsToTaUx:\tTotal\t\t\t\t\t",
};

// Each test gets its own folder, table and grid, already loaded with Lignes. A test first hands
// QuandModale what to do in the dialog, then calls Callback with a descriptor such as "TVA:TVA",
// and reads the result back with Colonne.
class CommandesColonne : public ::testing::Test {
protected:
    // The table must exist before Charge binds the grid to it. Emptying the responder lets a test
    // count the messages from zero.
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
        MultiUser::G_Utilisateur = "DEFAUT";
        Repondeur().Vide();
        table = TableProduits();
        Charge();
    }
    // The application object is global, so it is dropped here, and a stock description set by one
    // test does not reach the next.
    void TearDown() override { G_frmMain().G_Application.reset(); }
    // Binds the grid again and loads the starting rows, which undoes what an earlier command
    // wrote. The flag is cleared last, so that a true value read later comes from the command
    // under test.
    void Charge() {
        grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
        grille.AddLignes(Lignes.join(CRLF), false, false, true, true);
        grille.G_DonneesModifies = false;
    }
    int Col(const char* nom) const { return table->ListeAttribut.Item(nom)->indice; }
    // Reading starts at row 1 because row 0 holds the captions. Grid row r is thus entry r - 1:
    // the title is entry 0 and the sub-total entry 4.
    QStringList Colonne(const char* nom) {
        QStringList s;
        for (int r = 1; r < G().Rows(); ++r) s << G().TextMatrix(r, Col(nom));
        return s;
    }
    GrilleFlex& G() { return *grille.FlexGrid; }
    // The rows clicked on their "Lib" cell, the first alone, the others added with Ctrl.
    void Selectionne(std::initializer_list<int> lignes) {
        // Mouse clicks need a window that is on screen, so the grid is shown at the first call and
        // waited for.
        if (!grille.isVisible()) {
            grille.resize(1200, 500);
            grille.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
        }
        // No key is held for the first click, which starts a new selection, then Ctrl extends it:
        // {2, 5} is a plain click on row 2 and a Ctrl click on row 5.
        Qt::KeyboardModifiers touches;
        for (int r : lignes) {
            Ecran::CliqueCellule(G(), r, Col("Lib"), Qt::LeftButton, touches);
            touches = Qt::ControlModifier;
        }
    }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

TEST_F(CommandesColonne, PriceRiseOverTheListOrTheSelection) {
    // The prices are listed from the title row to the sub-total. With INT, 12,50 + 5 % = 13,125
    // becomes 13 and 7,35 becomes 7, so the total is 20,00; the option is read in either case. In
    // the last case row 3 alone rises, from 7 to 7,70, and the total is 12,50 + 7,70 = 20,20.
    struct Cas {
        const char* desc;
        const char* pourcentage;
        bool selection;
        QStringList prix;
    } cas[] = {
        // 12,50 + 10 % = 13,75; a word is left as it is; the sub-total follows once.
        {"AUGMENTATION:Prix", "10", false, {"", "13,75", "7,70", "sur devis", "21,45"}},
        {"AUGMENTATION:Prix:INT", "5", false, {"", "13", "7", "sur devis", "20,00"}},
        {"AUGMENTATION:Prix", "0", false, {"", "12,50", "7,00", "sur devis", "19,50"}},
        {"AUGMENTATION:Prix:int", "-100", false, {"", "0,00", "0,00", "sur devis", "0,00"}},
        {"AUGMENTATION:Prix", "10", true, {"", "12,50", "7,70", "sur devis", "20,20"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.desc) + " " + c.pourcentage);
        // Without this reload the percentages would pile up from one case to the next.
        Charge();
        if (c.selection) Selectionne({3});
        // The handler is set before Callback because the dialog opens inside that call, which goes
        // on once the dialog has been validated.
        QuandModale<frmAugmentation>(&grille, [&](frmAugmentation& f) {
            EXPECT_EQ(f.windowTitle(), "Augmentation");
            EXPECT_EQ(f.Augmentation->text(), "0");
            EXPECT_TRUE(f.OptionTout->isChecked());
            EXPECT_EQ(f.Valider->Caption(), "Valider");
            EXPECT_EQ(f.Valider->TypeBouton(), "OK");
            f.Augmentation->setText(c.pourcentage);
            (c.selection ? f.OptionSelection : f.OptionTout)->setChecked(true);
            Ecran::Clique(f.Valider);
        });
        grille.Callback(c.desc);
        QStringList prix = Colonne("Prix");
        // Entry 4 is the sub-total, whose text may hold no-break spaces; they are taken out before
        // the comparison.
        prix[4] = prix[4].remove(QChar(0x00A0));
        EXPECT_EQ(prix.join('|').toStdString(), c.prix.join('|').toStdString());
        // This holds for the 0 % case too: the amounts stay equal, but 7 is rewritten as 7,00.
        EXPECT_TRUE(grille.G_DonneesModifies);
        EXPECT_EQ(grille.ListeSelection().size(), c.selection ? 1 : 0);
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// The steps share one loaded grid and build on each other: TVA keeps its 5,5 to the end, and Stock
// is emptied before two of its rows are chosen for a new value.
TEST_F(CommandesColonne, VatResetAndInitialisation) {
    QuandModale<frmTVA>(&grille, [](frmTVA& f) {
        EXPECT_EQ(f.windowTitle(), "TVA");
        // No rate is chosen at the start, which is why validating without a choice is a case of
        // its own further down.
        EXPECT_EQ(f.TxTVA->currentIndex(), -1);
        EXPECT_EQ(f.TxTVA->count(), 6);
        f.TxTVA->setCurrentText("5,5");
        Ecran::Clique(f.Valider);
    });
    grille.Callback("TVA:TVA");
    // Unlike the initialisation below, this command also writes the title and sub-total rows.
    EXPECT_EQ(Colonne("TVA"), (QStringList{"5,5", "5,5", "5,5", "5,5", "5,5"}));

    QuandModale<frmReinitCol>(&grille, [](frmReinitCol& f) {
        EXPECT_EQ(f.windowTitle(), "Réinitialisation colonne");
        // A numeric field gets a number box: red on a word, white again on a number or nothing.
        auto* b = qobject_cast<ChampSaisie*>(f.ValReinit);
        ASSERT_NE(b, nullptr);
        b->setText("abc");
        EXPECT_TRUE(b->EstRefuse());
        b->setText("");
        EXPECT_FALSE(b->EstRefuse());
        // The box is empty at this point, so the column is cleared on all five rows.
        Ecran::Clique(f.Valider);
    });
    grille.Callback("REINIT_COL:Stock");
    EXPECT_EQ(Colonne("Stock"), (QStringList{"", "", "", "", ""}));

    // Row 2 is Marteau and row 5 the sub-total, so the selection mixes a row that may be written
    // with one that may not.
    Selectionne({2, 5});
    QuandModale<frmInitColonne>(&grille, [](frmInitColonne& f) {
        EXPECT_EQ(f.LibAttr->text(), "Stock affiché");
        f.Valeur->setText("x");
        EXPECT_TRUE(f.Valeur->EstRefuse());
        f.Valeur->setText("12,5");
        f.OptionSelection->setChecked(true);
        Ecran::Clique(f.Valider);
    });
    grille.Callback("INITIALISATION:Stock");
    // The sub-total row is never written.
    EXPECT_EQ(Colonne("Stock"), (QStringList{"", "12,5", "", "", ""}));

    // Cancel, no rate chosen, a descriptor without a column, an unknown column.
    QuandModale<frmTVA>(&grille, [](frmTVA& f) { Ecran::Clique(f.Annuler); });
    grille.Callback("TVA:TVA");
    QuandModale<frmTVA>(&grille, [](frmTVA& f) { Ecran::Clique(f.Valider); });
    grille.Callback("TVA:TVA");
    grille.Callback("TVA");
    EXPECT_EQ(Colonne("TVA"), (QStringList{"5,5", "5,5", "5,5", "5,5", "5,5"}));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    QuandModale<frmTVA>(&grille, [](frmTVA& f) {
        f.TxTVA->setCurrentText("20");
        Ecran::Clique(f.Valider);
    });
    // The column is looked up by name and is not in the table, so the command ends in a message
    // naming its own handler.
    grille.Callback("TVA:Inconnue");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur CallbackTVA");
    grille.Callback("REINIT_COL:Inconnue");
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur CallbackReinitCol");
}

// Each pass leaves a single reason to refuse: first the grid is locked while the table may be
// changed, then the grid is unlocked but Modification_tmp is false.
TEST_F(CommandesColonne, ALockedOrReadOnlyGridRefusesEveryCommand) {
    for (bool verrou : {true, false}) {
        Charge();
        grille.PutVerrouille(verrou);
        table->Modification_tmp = verrou;
        // No dialog handler is set, since a refused command must not get as far as opening one.
        for (const char* desc : {"TVA:TVA", "REINIT_COL:Lib", "REINIT_STOCK", "AUGMENTATION:Prix", "INITIALISATION:Prix"})
            grille.Callback(desc);
        // The second price must still read 7: a price rise of 0 % would already have turned it
        // into 7,00.
        EXPECT_EQ(Colonne("Prix").join('|').toStdString(), "|12,50|7|sur devis|19,50");
        EXPECT_FALSE(grille.G_DonneesModifies);
    }
    table->Modification_tmp = true;
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(CommandesColonne, StockInventoryReset) {
    // The description says by name which table is the stock and which of its columns hold the
    // inventory date, the inventory quantity and the current quantity.
    auto desc = std::make_shared<ClassDescStock>();
    desc->TableStock = "Produits";
    desc->AttrDateInvS1 = "DateInv";
    desc->AttrQteInvS1 = "QteInv";
    desc->AttrQteS1 = "Stock";
    G_frmMain().G_Application->DescStock = desc;
    // The table is registered under the same name as TableStock, so the description can be matched
    // with the table in the grid.
    G_frmMain().G_ListeTables.Add(table, "Produits");
    // The destructor empties the global list on every way out, including the early return of a
    // failed ASSERT.
    struct Fin {
        ~Fin() { G_frmMain().G_ListeTables.Clear(); }
    } fin;
    QuandModale<frmReinitInvStock>(&grille, [](frmReinitInvStock& f) {
        // This option is the default and copies the current quantities, hence the comparison of
        // QteInv with Stock below.
        EXPECT_TRUE(f.OptionColDispo->isChecked());
        f.ValReinitDateInv->InitDate("31/12/26");
        Ecran::Clique(f.Valider);
    });
    grille.Callback("REINIT_STOCK");
    EXPECT_EQ(Colonne("DateInv"), (QStringList{"31/12/26", "31/12/26", "31/12/26", "31/12/26", "31/12/26"}));
    EXPECT_EQ(Colonne("QteInv"), Colonne("Stock"));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Réinitialisation terminée !!");

    // A date left half typed is refused, said so, and written nowhere.
    Repondeur().Vide();
    // The state is noted inside the handler, because the dialog is closed by the time Callback
    // returns.
    bool ouverte_apres_refus = false;
    QuandModale<frmReinitInvStock>(&grille, [&](frmReinitInvStock& f) {
        // The date is emptied first, then a day and a month are typed without a year, which leaves
        // it incomplete.
        f.ValReinitDateInv->InitDate("");
        f.ValReinitDateInv->DebutSaisie();
        QTest::keyClicks(f.ValReinitDateInv->JJour, "15");
        QTest::keyClicks(f.ValReinitDateInv->MMois, "01");
        Ecran::Clique(f.Valider);
        ouverte_apres_refus = f.isVisible();
        // A refused date keeps the dialog open, so it has to be closed here for Callback to
        // return.
        f.reject();
    });
    grille.Callback("REINIT_STOCK");
    EXPECT_TRUE(ouverte_apres_refus);
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("La date d'inventaire est incomplète ou n'existe pas !")});
    EXPECT_EQ(Colonne("DateInv"), (QStringList{"31/12/26", "31/12/26", "31/12/26", "31/12/26", "31/12/26"}));

    // The handler enters neither a date nor a quantity: the empty date clears DateInv, and the
    // quantity left in the dialog writes 0 on all rows.
    QuandModale<frmReinitInvStock>(&grille, [](frmReinitInvStock& f) {
        f.OptionValeur->setChecked(true);
        Ecran::Clique(f.Valider);
    });
    grille.Callback("REINIT_STOCK");
    EXPECT_EQ(Colonne("DateInv"), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(Colonne("QteInv"), (QStringList{"0", "0", "0", "0", "0"}));

    // Without a stock description nothing opens.
    G_frmMain().G_Application->DescStock.reset();
    grille.Callback("REINIT_STOCK");
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur CallbackReinitStock");
}

} // namespace
