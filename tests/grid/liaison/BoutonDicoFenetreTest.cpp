// The grid's dictionary button through the real child-table window: the window opens on the
// dictionary row that the current row's value searches, and OK copies that row's fields.
#include "tests/support/Modales.h"
#include "LiaisonFixture.h"

#include "grid/liaison/frmEditTableFils.h"
#include "controls/ControlBouton.h"
#include "tests/grid/HoteTableurEssai.h"
#include "grid/FenetresTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QTimer>

namespace liaison_test {
namespace {

class BoutonDicoFenetre : public Liaison {
protected:
    void SetUp() override {
        Liaison::SetUp();
        G_frmMain().ControlBD = &bd;
        FenetresEssai().TableFils = frmEditTableFils::Ouvre;
        articles->NomAttrRecherche = "Nom";
        commande = Table("Commande", {{"Article"}, {"PU", "NUMERIQUE"}});
        grille.Initialisation(bd, commande, "", false, false, "NORMAL", nullptr, "", -1);
        grille.AddLignes("\tGom\t0", false, false, true, true);
    }
    void TearDown() override {
        G_frmMain().ControlBD = nullptr;
        Liaison::TearDown();
    }
    // Answers the chooser once it is shown: OK, or its cancel button.
    void Repondra(bool ok) {
        QuandModale<frmEditTableFils>(&grille, [this, ok](frmEditTableFils& f) {
            vu_mode = f.windowTitle();
            Ecran::Clique(ok ? f.Valider : f.Quitter);
        });
    }
    std::shared_ptr<ClassTable> commande;
    ControlTableur grille;
    QString vu_mode;
};

TEST_F(BoutonDicoFenetre, OkCopiesTheSearchedRow) {
    Repondra(true);
    grille.CallbackBoutonDico(*commande, "DICO_TABLEUR:Articles:Nom>Article;Prix>PU");
    EXPECT_EQ(vu_mode, "Table Articles");
    EXPECT_EQ(grille.FlexGrid->TextMatrix(1, 2), "Gomme");
    EXPECT_EQ(grille.FlexGrid->TextMatrix(1, 3), "1");
    EXPECT_TRUE(grille.G_DonneesModifies);
}

TEST_F(BoutonDicoFenetre, CancelLeavesTheRow) {
    Repondra(false);
    grille.CallbackBoutonDico(*commande, "DICO_TABLEUR:Articles:Nom>Article;Prix>PU");
    EXPECT_EQ(vu_mode, "Table Articles");
    EXPECT_EQ(grille.FlexGrid->TextMatrix(1, 2), "Gom");
    EXPECT_FALSE(grille.G_DonneesModifies);
}

} // namespace
} // namespace liaison_test
