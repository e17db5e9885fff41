// The demo's product import reached from the Produits tool bar.
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <gtest/gtest.h>

namespace {

class ImportsDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
};

TEST_F(ImportsDemo, ImporterProduitsAddsTheFileRowsAndSaysSo) {
    QStringList avant, apres, textes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, false));
                  ControlTableur& t = *f.ControlTableur1;
                  avant = EssaiAppli::ColonneGrille(t, "Reference");
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
                  textes = Repondeur().Textes();
                  apres = EssaiAppli::ColonneGrille(t, "Reference");
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(textes, (QStringList{QString::fromUtf8("Démarrer l'importation ?"), QString::fromUtf8("Import terminé !!")}))
        << textes.join(" | ").toStdString();
    EXPECT_EQ(apres.mid(avant.size()), (QStringList{"P101", "P102", "P103"})) << apres.join(" ").toStdString();
}

} // namespace
