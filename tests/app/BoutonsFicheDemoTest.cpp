// The record form's buttons on the demo, through the running main window: the contact's
// "Appeler le client" button opens "Téléphone" on its client's number.
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "recordform/frmTelephone.h"
#include "tests/app/EssaiAppli.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Opens the demo's clients, clicks the first row's Contact cell and follows the two dialogs that
// come up, the contact's form and then the telephone window. Their handlers are registered from
// the outside in, each before the click that opens its dialog, and the values they note are
// checked after the run.
class BoutonsFicheDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    static void Clique(frmMain& f, int r, const QString& champ) {
        ControlTableur& t = *f.ControlTableur1;
        GrilleFlex& g = *t.FlexGrid;
        // The row and column are set first, then the grid's mouse handler is called directly; the
        // y passed is the same whatever the row.
        g.SetRow(r);
        g.SetCol(t.G_Table->ListeAttribut.Item(champ)->indice);
        t.FlexGrid_MouseUp(1, 0, 0, g.RowHeight(0) + 10);
    }
};

} // namespace

TEST_F(BoutonsFicheDemo, TheContactsCallButtonOpensTelephoneOnItsClientsNumber) {
    QString titre, numero;
    bool bouton = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      for (QPushButton* b : d.ControlInfo->bouton) {
                          // Buttons are matched by caption, and one hidden within the form does
                          // not count. If none matches, bouton stays false and the test fails.
                          if (b->text() != "Appeler le client" || !b->isVisibleTo(d.ControlInfo)) continue;
                          bouton = true;
                          QuandModale<frmTelephone>(&d, [&](frmTelephone& t) {
                              titre = t.windowTitle();
                              numero = t.NoTelephone->text();
                              t.Annuler->click();
                          });
                          b->click();
                      }
                      // Leaves the contact's form without validating it, once the telephone window
                      // has been cancelled.
                      d.reject();
                  });
                  Clique(f, 1, "Contact");
                  // Marks the grid as unmodified before the scenario ends.
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(bouton);
    EXPECT_EQ(titre, "Téléphone");
    EXPECT_EQ(numero, "04 78 12 34 56");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}
