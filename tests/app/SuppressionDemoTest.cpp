// The demo edition run as the program: deleting a quote from its grid deletes the file of
// its lines with it, and leaves the other quotes' lines alone.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class SuppressionDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The lines of a quote are in a file named after its seven-digit internal key, such as
    // LignesDevis0000014.
    bool Lignes(const char* instance) const {
        return QFile::exists(appli.Local() + "/Donnees/LignesDevis" + instance);
    }
};

TEST_F(SuppressionDemo, DeletedQuoteTakesItsLinesFileWithIt) {
    // Checked before the run, or the file's absence afterwards would prove nothing.
    ASSERT_TRUE(Lignes("0000014"));
    QStringList numeros;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int numero = t.G_Table->ListeAttribut.Item("Numero")->indice;
                  // Makes sure the row about to be deleted is the expected quote, whose lines are
                  // under key 0000014.
                  ASSERT_EQ(t.FlexGrid->TextMatrix(1, numero), "D25-001");
                  Ecran::CliqueCellule(*t.FlexGrid, 1, numero);
                  // The answer is prepared before the click, because the confirmation is asked
                  // while the click is being handled.
                  Repondeur().Repondra(Plateforme::Reponse::OK);
                  Ecran::CliqueBarre(*t.MenuXP, "DelArticle");
                  for (int r = 1; r < t.FlexGrid->Rows(); ++r) numeros << t.FlexGrid->TextMatrix(r, numero);
                  // Clears the modified flag so that the program can close without the deletion
                  // counting as a pending edit.
                  t.G_DonneesModifies = false;
              }),
              0);
    // The other seven quotes remain, in their order.
    EXPECT_EQ(numeros, (QStringList{"D25-002", "D25-003", "D24-001", "D24-002", "D24-003", "D26-001", "D26-002"}));
    EXPECT_FALSE(Lignes("0000014"));
    EXPECT_TRUE(Lignes("0000015"));
    EXPECT_TRUE(Lignes("0000016"));
}

} // namespace
