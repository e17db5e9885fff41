// The column chooser as a user reaches it in the running main window: a right click on a
// column title of a table whose columns the user may choose.
#include "app/frmMain.h"
#include "core/Codec.h"
#include "engine/dialogues/frmAfficheColonnes.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class ColonnesAppli : public EssaiAppli::DossierAppli {};

// Shrunk as far as it goes, the chooser keeps its list and buttons whole and apart, and
// Escape closes it.
TEST_F(ColonnesAppli, ARightClickOnAColumnTitleOpensTheChooserWhichShrinksWithoutFault) {
    // The demo's folder with an edition of one table.
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    Parametres("TITRE_APPLI\tEssai\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
               "TABLE\tArticles\tDonnees\\Articles.txt\tArticles\r\nCOLONNES_ADAPTABLES\tOUI\r\n"
               "ATTRIBUT\tRéférence\tRef\tCHAINE\t10\r\nATTRIBUT\tDésignation\tNom\tCHAINE\t30\r\n"
               "ATTRIBUT\tPrix\tPrix\tNUMERIQUE\t10\r\n");
    appli.Ecrit("Donnees/Articles.txt", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tRef\tNom\tPrix\r\n"
                                                        "0000001\tA1\tVis\t2\r\n"));
    bool ouverte = false, fermee = false;
    QSize taille, minimum;
    QStringList defauts;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Articles", false, false, false));
                  QuandModale<frmAfficheColonnes>(&f, [&](frmAfficheColonnes& c) {
                      ouverte = true;
                      c.resize(1, 1);
                      // The layout sets the floor once its events have run.
                      (void)QTest::qWaitFor([&] { return c.size() == c.minimumSize(); }, DelaiAttente);
                      taille = c.size();
                      minimum = c.minimumSize();
                      defauts = Ecran::Defauts(c);
                      // The right button that opened it is still down (the window opens on
                      // the press): Escape closes it, as the keyboard is the user's free hand.
                      QTest::keyClick(&c, Qt::Key_Escape);
                      fermee = !c.isVisible();
                      if (!fermee) c.reject();
                  });
                  ASSERT_TRUE(Ecran::CliqueEnTete(*f.ControlTableur1->FlexGrid, 1, Qt::RightButton));
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(taille, minimum);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
    EXPECT_TRUE(fermee);
}

} // namespace
