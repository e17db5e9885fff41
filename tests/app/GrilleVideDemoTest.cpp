// An empty table shows its columns' titles from the start, in the running program: the
// "Achats de devis" tab of a quote without purchases shows the purchases' titles, a quote
// line's empty options open on "Option" and "Prix HT"; "Nouveau" then brings the header row,
// with the same titles.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPeinture.h"

#include <gtest/gtest.h>

namespace {

using EssaiAppli::QuandFenetre;

// Opens the demo's quote D25-001 in the running program and compares what an empty sub-table
// paints with the header row it gets once a row is added. The fixture works on its own copy of the
// demo, and Regarde fills one Vu per grid from inside the open window. Each window's handler is
// set before the click that opens it, so the test body nests: quote window, tab, then the options'
// window. The results are checked after the program has ended, when the windows are gone.
class GrilleVideDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    // What an empty grid shows, and its header row once "Nouveau" added a row (not kept).
    struct Vu {
        // No grid has -1 rows, so a window that never opened fails the comparison with 0.
        int lignes = -1;
        QStringList peints;
        QStringList entete;
    };
    // The painted texts must be read before "Nouveau" is pressed, since that click adds the header
    // row the titles are compared with.
    static void Regarde(QWidget& fenetre, ControlTableur& t, Vu& vu) {
        vu.lignes = t.FlexGrid->Rows();
        for (const Ecran::TextePeint& texte : Ecran::PeintureDe(*t.FlexGrid->viewport()).textes) vu.peints << texte.texte;
        EXPECT_TRUE(Ecran::Defauts(fenetre).isEmpty()) << Ecran::Defauts(fenetre).join('\n').toStdString();
        ASSERT_TRUE(EssaiAppli::CliqueBouton(t, "Nouveau"));
        // Column 0 and the columns of width 0 are passed over, as they show no title to compare.
        for (int c = 1; c < t.FlexGrid->Cols(); ++c)
            if (t.FlexGrid->ColWidth(c) > 0) vu.entete << t.FlexGrid->TextMatrix(0, c);
        t.G_DonneesModifies = false;
    }
    static void ClicCellule(ControlTableur& grille, int ligne, const QString& champ) {
        Ecran::CliqueCellule(*grille.FlexGrid, ligne, grille.G_Table->ListeAttribut.Item(champ)->indice);
    }
};

} // namespace

TEST_F(GrilleVideDemo, EmptySubTablesShowTheirTitles) {
    Vu achats, options;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  const int numero = devis.G_Table->ListeAttribut.Item("Numero")->indice;
                  int sans_achats = -1;
                  // Row 0 is the header, so a quote found is at 1 or more and -1 means it is
                  // missing.
                  for (int r = 1; r < devis.FlexGrid->Rows(); ++r)
                      if (devis.FlexGrid->TextMatrix(r, numero) == "D25-001") sans_achats = r;
                  ASSERT_GT(sans_achats, 0);
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& fenetre) {
                      const auto onglet = [&](const QString& titre) {
                          for (int i = 1; i <= fenetre.Onglets->GetNbOnglets(); ++i)
                              if (fenetre.Onglets->lblTitre(i).Caption == titre)
                                  return Ecran::Clique(fenetre.Onglets, Qt::LeftButton,
                                                       fenetre.Onglets->lblTitre(i).Pixels().center());
                          ADD_FAILURE() << "pas d'onglet " << titre.toStdString();
                          return false;
                      };
                      ASSERT_TRUE(onglet("Achats de devis"));
                      Regarde(fenetre, *fenetre.ControlTableur, achats);
                      // A line's options, from the quote's lines.
                      ASSERT_TRUE(onglet("Lignes de devis"));
                      QuandFenetre("Options", [&](frmEditTableFils& w) {
                          Regarde(w, *w.Tableur, options);
                          Ecran::Clique(w.Quitter);
                      });
                      ClicCellule(*fenetre.ControlTableur, 1, "Options");
                      // The mark is dropped and the answer set before the click on Quitter, so a
                      // question asked on closing finds its reply ready.
                      fenetre.ControlTableur->G_DonneesModifies = false;
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      Ecran::Clique(fenetre.Quitter);
                  });
                  EssaiAppli::DoubleClicLigne(devis, sans_achats);
              }),
              0);
    // With 0 rows there is no header row yet, so the titles painted cannot come from the grid's
    // own cells. Both lists are in order, so a title shown in the wrong place fails too.
    EXPECT_EQ(achats.lignes, 0);
    EXPECT_EQ(achats.peints, achats.entete);
    EXPECT_EQ(achats.entete.join('|').toStdString(),
              "Référence|Désignation|Quantité|Fournisseur|Emplacement|Composition");
    EXPECT_EQ(options.lignes, 0);
    EXPECT_EQ(options.peints, options.entete);
    EXPECT_EQ(options.entete.join('|').toStdString(), "Option|Prix HT");
}
