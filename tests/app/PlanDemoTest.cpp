// The demo project's plan field, in a record form on the running program: its plan shows
// with its scale, rulers and drawings; it zooms, pans, names the drawing under the mouse,
// measures, and a new scale or the empty plan goes back into the record.
#include "controls/ControlMenuBar.h"
#include "core/Disque.h"
#include "core/modele/ClassTable.h"
#include "plans/ControlZoneCarto.h"
#include "recordform/ControlInfo.h"
#include "tests/app/EssaiAppli.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class PlanDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
};

TEST_F(PlanDemo, TheProjectsPlanShowsMeasuresAndTakesANewScale) {
    QString valeur_echelle, valeur_vide;
    int boutons = 0, regions = 0, dessins = 0;
    double largeur_metres = 0;
    QString zoom, survol, statut, longueur;
    long left_zoome = -1, left_apres_pan = -1;
    bool regles = false;
    long top_touche = 0, deplace = 0;
    QString zoom_choisi;
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("ProjetsMetres", false, false, true));
                  auto table = G_frmMain().G_ListeTables.Item("ProjetsMetres");
                  const QStringList lignes =
                      Disque::LitTexte(G_frmMain().G_AppPath + "\\Donnees\\ProjetsMetres.txt").value_or(QString()).split("\r\n");
                  QString ligne;
                  for (const QString& l : lignes)
                      if (l.startsWith("0000037\t")) ligne = l;
                  ASSERT_FALSE(ligne.isEmpty());
                  ControlInfo fiche;
                  fiche.Initialisation(table, table, QString(), "Donnees");
                  QString cle = "0000037";
                  fiche.InitChamps(ligne, true, cle, 12000, 9000);
                  fiche.show();
                  ASSERT_EQ(fiche.ControlZoneCarto.size(), 1);
                  auto* zone = qobject_cast<ControlZoneCarto*>(fiche.ControlZoneCarto[0]);
                  ASSERT_NE(zone, nullptr);
                  QCoreApplication::processEvents();
                  largeur_metres = zone->Carte_().LargeurMetres;
                  dessins = int(zone->G_DL.Count());
                  regions = int(zone->G_ListeRegions.size());
                  boutons = zone->MenuImage->nb_boutons();
                  zoom = zone->ChoixZoom->currentText();
                  // The top ruler's ticks: dark pixels along the top edge.
                  for (int x = 0; x < 40; ++x) regles = regles || qGray(zone->Surface.Image.pixel(x, 2)) < 60;
                  // The display place of a plan point.
                  auto ecran = [zone](double X, double Y) {
                      const ClassEcran& v = zone->DescEcran_();
                      return QPointF((X - v.Left_PixelCarte) * zone->LargeurEcran() / v.Largeur_PixelCarte,
                                     (Y - v.Top_PixelCarte) * zone->HauteurEcran() / v.Hauteur_PixelCarte);
                  };
                  const QPointF bains = ecran(9750, 3750);
                  zone->Ecran_MouseMove(0, 0, bains.x(), bains.y());
                  survol = zone->IdSurvole();
                  statut = zone->LabMessOp->text();
                  zone->MenuImage_BoutonClick("MesureLigne", "MesureLigne");
                  for (const QPointF& p : {ecran(3000, 10500), ecran(15000, 10500)}) {
                      zone->Ecran_MouseDown(1, 0, p.x(), p.y());
                      zone->Ecran_MouseUp(1, 0, p.x(), p.y());
                  }
                  zone->Ecran_MouseDown(2, 0, 0, 0);
                  longueur = zone->LabLongueurMesure->text();
                  zone->AgranditVue();
                  left_zoome = zone->DescEcran_().Left_PixelCarte;
                  zone->Est_Click();
                  left_apres_pan = zone->DescEcran_().Left_PixelCarte;
                  // Keys, the zoom list and a drag move the window the same way.
                  zone->Ecran_KeyPress('2');
                  top_touche = zone->DescEcran_().Top_PixelCarte;
                  zone->ChoixZoom->setEditText("100");
                  zone->ChoixZoom_Click();
                  zoom_choisi = zone->ChoixZoom->currentText();
                  const long left_avant = zone->DescEcran_().Left_PixelCarte;
                  zone->Ecran_MouseDown(1, 0, 3000, 1500);
                  zone->Ecran_MouseMove(1, 0, 1500, 1500);
                  zone->Ecran_MouseUp(1, 0, 1500, 1500);
                  deplace = zone->DescEcran_().Left_PixelCarte - left_avant;
                  // A new distance between the same two points: the record takes the scale.
                  zone->DistanceInitPlan->setText("32");
                  zone->SauvegarderEchelle_Click();
                  const int no_plan = int(table->ListeAttribut.IndexOf("Plan")) + 1;
                  valeur_echelle = fiche.Valeur(no_plan);
                  zone->ChoisirPlanVide_Click();
                  valeur_vide = fiche.Valeur(no_plan);
                  fiche.SetDonneesModifies(false);
              }),
              0);
    EXPECT_EQ(largeur_metres, 24);
    EXPECT_EQ(dessins, 4);
    // One band, one surface, three markers, one pipe.
    EXPECT_EQ(regions, 6);
    // Six commands and the two drawing libraries.
    EXPECT_EQ(boutons, 8);
    EXPECT_FALSE(zoom.isEmpty());
    EXPECT_TRUE(regles);
    EXPECT_EQ(survol, "D2");
    EXPECT_EQ(statut, "Carrelage salle de bains: 36,00 m2");
    EXPECT_EQ(longueur, "16,00 m");
    EXPECT_GT(left_apres_pan, left_zoome);
    EXPECT_GT(top_touche, 0);
    EXPECT_EQ(zoom_choisi, "100");
    // At 100 %, 1500 twips are 1500 plan units.
    EXPECT_EQ(deplace, 1500);
    EXPECT_EQ(valeur_echelle, "0000250:jpg:48:32:3000:10500:15000:10500:32");
    EXPECT_TRUE(valeur_vide.startsWith("0000250:gif:48:32:")) << valeur_vide.toStdString();
    // Changing the plan of a project with drawings asks first.
    EXPECT_EQ(Repondeur().appels.size(), 1);
}

} // namespace
