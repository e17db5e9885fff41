// The demo project's plan field, in a record form on the running program: its plan shows
// with its scale, rulers and drawings; it zooms, pans, names the drawing under the mouse,
// measures, and a new scale or the empty plan goes back into the record.
#include "controls/ControlBouton.h"
#include "controls/ControlMenuBar.h"
#include "controls/frmChoixDansListe.h"
#include "core/Codec.h"
#include "exchange/frmExportMetre.h"
#include "core/Disque.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "plans/ClassCartographie.h"
#include "plans/ControlZoneCarto.h"
#include "plans/frmContexteAff.h"
#include "plans/frmEditDessin.h"
#include "tests/support/Modales.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Clicks a box and types over its text, as a user does.
void Retape(QWidget* zone, const QString& texte) {
    Ecran::Clique(zone);
    QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
    Ecran::Tape(zone, texte);
}

class PlanDemo : public EssaiAppli::DossierAppli {
protected:
    // The demo project's record form, built from its stored row.
    static void OuvreProjet(ControlInfo& fiche) {
        auto table = G_frmMain().G_ListeTables.Item("ProjetsMetres");
        QString ligne;
        for (const QString& l :
             Disque::LitTexte(G_frmMain().G_AppPath + "\\Donnees\\ProjetsMetres.txt").value_or(QString()).split("\r\n"))
            if (l.startsWith("0000037\t")) ligne = l;
        fiche.Initialisation(table, table, QString(), "Donnees");
        QString cle = "0000037";
        fiche.InitChamps(ligne, true, cle, 12000, 9000);
    }
    // The demo project's "Propriétés" window, opened as a user does it (a double click on its
    // row of the projects' grid); action runs on it and its plan zone, then the window closes
    // without saving.
    static void QuandProjet(frmMain& m, std::function<void(frmEditOnglets&, ControlZoneCarto&)> action) {
        ASSERT_TRUE(EssaiAppli::OuvreTable(m, "ProjetsMetres"));
        const int ligne = LigneProjet(m);
        ASSERT_GT(ligne, 0);
        EssaiAppli::QuandOnglets([action](frmEditOnglets& w) {
            auto* zone = qobject_cast<ControlZoneCarto*>(w.ControlInfo->ControlZoneCarto.value(0));
            ASSERT_NE(zone, nullptr);
            QCoreApplication::processEvents();
            MontreZone(w, *zone);
            action(w, *zone);
            w.ControlInfo->SetDonneesModifies(false);
            Ecran::Clique(w.Quitter);
        });
        EssaiAppli::DoubleClicLigne(*m.ControlTableur1, ligne);
    }
    // Scrolls the record window's pane down with its scroll bar, as the user does, until the
    // plan zone's tool bar and buttons show.
    static void MontreZone(frmEditOnglets& w, ControlZoneCarto& zone) {
        const QWidget* pane = w.ControlInfo->parentWidget();
        auto bas_visible = [&] {
            const QRect r(zone.mapTo(pane, QPoint(0, 0)), zone.size());
            return r.top() >= 0 && r.bottom() <= pane->height();
        };
        for (int i = 0; i < 60 && !bas_visible() && w.VScroll->isVisible() && w.VScroll->value() < w.VScroll->maximum(); ++i)
            Ecran::Clique(w.VScroll, Qt::LeftButton, QPoint(w.VScroll->width() / 2, w.VScroll->height() - 2 * w.VScroll->width()));
    }
    static int LigneProjet(frmMain& m) {
        ControlTableur& grille = *m.ControlTableur1;
        const int no_doc = grille.G_Table->ListeAttribut.Item("NoDocument")->indice;
        for (int r = 1; r < grille.FlexGrid->Rows(); ++r)
            if (grille.FlexGrid->TextMatrix(r, no_doc) == "DV0001234") return r;
        return -1;
    }
    // A click at a plan point, in the zone's display units.
    static void Clic(ControlZoneCarto* zone, short bouton, double X, double Y) {
        const ClassEcran& v = zone->DescEcran_();
        const double x = (X - v.Left_PixelCarte) * zone->LargeurEcran() / v.Largeur_PixelCarte;
        const double y = (Y - v.Top_PixelCarte) * zone->HauteurEcran() / v.Hauteur_PixelCarte;
        zone->Ecran_MouseDown(bouton, 0, x, y);
        zone->Ecran_MouseUp(bouton, 0, x, y);
    }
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
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  auto table = G_frmMain().G_ListeTables.Item("ProjetsMetres");
                  QuandProjet(m, [&](frmEditOnglets& w, ControlZoneCarto& z) {
                  ControlInfo& fiche = *w.ControlInfo;
                  ASSERT_EQ(fiche.ControlZoneCarto.size(), 1);
                  auto* zone = &z;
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
                  Ecran::CliqueBarre(*zone->MenuImage, "MesureLigne");
                  for (const QPointF& p : {ecran(3000, 10500), ecran(15000, 10500)}) {
                      zone->Ecran_MouseDown(1, 0, p.x(), p.y());
                      zone->Ecran_MouseUp(1, 0, p.x(), p.y());
                  }
                  zone->Ecran_MouseDown(2, 0, 0, 0);
                  longueur = zone->LabLongueurMesure->text();
                  zone->AgranditVue();
                  left_zoome = zone->DescEcran_().Left_PixelCarte;
                  Ecran::Clique(zone->Est);
                  left_apres_pan = zone->DescEcran_().Left_PixelCarte;
                  // Keys, the zoom list and a drag move the window the same way.
                  zone->Ecran_KeyPress('2');
                  top_touche = zone->DescEcran_().Top_PixelCarte;
                  Ecran::Clique(zone->ChoixZoom->lineEdit());
                  zone->ChoixZoom->lineEdit()->selectAll();
                  QTest::keyClicks(zone->ChoixZoom->lineEdit(), "100");
                  QTest::keyClick(zone->ChoixZoom->lineEdit(), Qt::Key_Return);
                  zoom_choisi = zone->ChoixZoom->currentText();
                  const long left_avant = zone->DescEcran_().Left_PixelCarte;
                  zone->Ecran_MouseDown(1, 0, 3000, 1500);
                  zone->Ecran_MouseMove(1, 0, 1500, 1500);
                  zone->Ecran_MouseUp(1, 0, 1500, 1500);
                  deplace = zone->DescEcran_().Left_PixelCarte - left_avant;
                  // A new distance between the same two points: the record takes the scale.
                  Ecran::CliqueBarre(*zone->MenuImage, "InitPlan");
                  zone->DistanceInitPlan->setText("32");
                  Ecran::Clique(zone->SauvegarderEchelle);
                  const int no_plan = int(table->ListeAttribut.IndexOf("Plan")) + 1;
                  valeur_echelle = fiche.Valeur(no_plan);
                  Ecran::CliqueBarre(*zone->MenuImage, "InitPlan");
                  Ecran::Clique(zone->ChoisirPlanVide);
                  valeur_vide = fiche.Valeur(no_plan);
                  });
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

// A wall of two pieces drawn on the demo project: its editor takes a height, a deduction and
// a material, and its quote rows appear under its label in the project's sub-quote, their
// quantities following the drawing's; the record built again from its text gives them back.
TEST_F(PlanDemo, ADrawingBecomesQuoteRowsOfTheProject) {
    QString liste, ss_devis, ss_devis_apres, liste_apres, lignes_rechargees, metre_ok, id, copie_type, liste_copie, defaut_id = "?", export_csv, deduire;
    QStringList metres_grille, references;
    bool saisie = false, saisie_apres = true, grille_visible = false;
    int regions_avant = 0, regions_filtrees = 0;
    double hauteur_rechargee = 0;
    QString echelle_rechargee;
    QDir(appli.Local()).mkpath("exports");
    appli.Ecrit("params_metre.dat", Codec::VersAnsi("PATH_EXPORT\t" + appli.Programme() + "\\exports\r\n"));
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  auto table = G_frmMain().G_ListeTables.Item("ProjetsMetres");
                  const int no_liste = int(table->ListeAttribut.IndexOf("ListeDessins1")) + 1;
                  const int no_ss = int(table->ListeAttribut.IndexOf("Articles1")) + 1;
                  QuandProjet(m, [&](frmEditOnglets& w, ControlZoneCarto& z) {
                  ControlInfo& fiche = *w.ControlInfo;
                  auto* zone = &z;
                  auto clic = [zone](short bouton, double X, double Y) { Clic(zone, bouton, X, Y); };
                  // "Cloison": lines with a height, in m2, with default materials.
                  Ecran::CliqueSsBouton(*zone->MenuImage, "TypesDessins", "TypesDessins_2");
                  saisie = fiche.G_SaisieDessinEnCours;
                  clic(1, 3000, 1500);
                  clic(1, 3000, 4500);
                  Repondeur().Repondra(Plateforme::Reponse::Oui);
                  clic(2, 0, 0);
                  clic(1, 6000, 1500);
                  clic(1, 9000, 1500);
                  Repondeur().Repondra(Plateforme::Reponse::Non);
                  const int no_ref = int(G_frmMain().G_ListeTables.Item("MateriauxMetresFiltre")->ListeAttribut.Item("Reference")->indice);
                  QuandModale<frmEditDessin>(&fiche, [&](frmEditDessin& f) {
                      id = f.IdDessin->text();
                      grille_visible = !f.Tableur->isHidden();
                      Retape(f.LibDessin, "Cloison cuisine");
                      Retape(f.HauteurDessin, "2,5");
                      Retape(f.ADeduire, "1");
                      QuandModale<frmEditTableFils>(&f, [&](frmEditTableFils& choix) {
                          GrilleFlex& g = *choix.Tableur->FlexGrid;
                          for (int r = 1; r < g.Rows(); ++r) {
                              references << g.TextMatrix(r, no_ref);
                              g.SetTextMatrix(r, choix.Tableur->ColCadi(), g.TextMatrix(r, no_ref) == "RAIL48" ? "1" : "0");
                          }
                          Ecran::Clique(choix.Valider);
                      });
                      Ecran::Clique(f.ChoixMateriaux);
                      // The project's articles to deduct, shown read-only.
                      QuandModale<frmEditTableFils>(&f, [&](frmEditTableFils& a) {
                          deduire = a.windowTitle() + ":" + QString::number(a.Tableur->GetNbLignes()) + ":" +
                                    (a.EcritureActive() ? "ecriture" : "lecture");
                          Ecran::Clique(a.Quitter);
                      });
                      Ecran::Clique(f.ChoixDeduire);
                      metre_ok = f.MetreOK->text();
                      GrilleFlex& g = *f.Tableur->FlexGrid;
                      const int col = int(G_frmMain().G_ListeTables.Item("UnArticleDevisMetre")->ListeAttribut.Item("MetreDessin")->indice);
                      for (int r = 1; r < g.Rows(); ++r) metres_grille << g.TextMatrix(r, col);
                      Ecran::Clique(f.Valider);
                  });
                  clic(2, 0, 0);
                  saisie_apres = fiche.G_SaisieDessinEnCours;
                  defaut_id = G_frmMain().G_ListeTables.Item("UnArticleDevisMetre")->ListeAttribut.Item("IdDessin")->ValeurParDefaut;
                  liste = fiche.Valeur(no_liste);
                  ss_devis = fiche.Valeur(no_ss);
                  // "Graphiques affichés": the tiles no longer shown.
                  regions_avant = int(zone->G_ListeRegions.size());
                  QuandModale<frmContexteAff>(&fiche, [](frmContexteAff& f) {
                      for (int i = 0; i < f.ListeSelectAff->topLevelItemCount(); ++i)
                          if (f.ListeSelectAff->topLevelItem(i)->text(0) == "Carrelage")
                              f.ListeSelectAff->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
                      Ecran::Clique(f.Valider);
                  });
                  Ecran::CliqueBarre(*zone->MenuImage, "SelectAff");
                  regions_filtrees = int(zone->G_ListeRegions.size());
                  // The record built again from its text.
                  QString texte = fiche.GetChamps();
                  {
                      ControlInfo autre;
                      autre.Initialisation(table, table, QString(), "Donnees");
                      QString cle2 = "0000037";
                      autre.InitChamps(texte, true, cle2, 12000, 9000);
                      auto* z2 = qobject_cast<ControlZoneCarto*>(autre.ControlZoneCarto.value(0));
                      ASSERT_NE(z2, nullptr);
                      ASSERT_TRUE(z2->G_DL.Contains(id));
                      hauteur_rechargee = z2->G_DL.Item(id)->HauteurDessin;
                      lignes_rechargees = z2->GetSsDevisUnDessin(z2->G_DL.Item(id).get());
                      echelle_rechargee = z2->GetValAttr();
                      autre.SetDonneesModifies(false);
                  }
                  // "Nouveau à partir de: " a tiling on the wall's points, its editor left unchanged.
                  QuandModale<frmChoixDansListe>(&fiche, [](frmChoixDansListe& f) {
                      Ecran::CliqueLigneListe(*f.ListeChoix, "Carrelage");
                  });
                  QuandModale<frmEditDessin>(&fiche, [&](frmEditDessin& f) {
                      copie_type = f.TypeDessin->text();
                      Ecran::Clique(f.Quitter);
                  });
                  zone->VQ_popup1_ClicSurPopup(2, "NOUVEAU:" + id);
                  liste_copie = fiche.Valeur(no_liste);
                  // The record saved by its window, its project exported: the take-off file
                  // carries the rows.
                  Ecran::Clique(w.Enregistrer);
                  });
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "ProjetsMetres"));
                  ControlTableur& grille = *m.ControlTableur1;
                  const int ligne = LigneProjet(m);
                  ASSERT_GT(ligne, 0);
                  EssaiAppli::CliqueLignes(grille, {ligne});
                  QuandModale<frmExportMetre>(&m, [](frmExportMetre& f) { Ecran::Clique(f.Generer); });
                  EssaiAppli::CliqueFonction(grille, "EXPORT_METRE_CSV1");
                  // "Supprimer: " from the pop-up of the window opened again.
                  QuandProjet(m, [&](frmEditOnglets& w, ControlZoneCarto& z) {
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      z.VQ_popup1_ClicSurPopup(3, "SUPPR:" + id);
                      liste_apres = w.ControlInfo->Valeur(no_liste);
                      ss_devis_apres = w.ControlInfo->Valeur(no_ss);
                  });
              }),
              0);
    EXPECT_TRUE(saisie);
    EXPECT_FALSE(saisie_apres);
    EXPECT_TRUE(grille_visible);
    EXPECT_EQ(deduire, QString::fromUtf8("A déduire:2:lecture"));
    // The sub-quote table's defaults are its own again once the editor has closed.
    EXPECT_EQ(defaut_id, "");
    // Only the wall's materials and those for every type are offered.
    EXPECT_EQ(references, (QStringList{"BA13", "RAIL48", "COLLE", "ENDUIT"}));
    // 8 m of wall 2,5 m high, 1 m2 deducted.
    EXPECT_EQ(metre_ok, "19,00");
    EXPECT_EQ(metres_grille, (QStringList{"19,00", "19,00"}));
    const QString ligne_dessin = liste.section('|', -1);
    EXPECT_TRUE(ligne_dessin.startsWith(QString::fromUtf8("¤") + id + QString::fromUtf8("¤Cloison¤Cloison cuisine¤")))
        << ligne_dessin.toStdString();
    EXPECT_TRUE(ligne_dessin.contains(QString::fromUtf8("¤20,00¤2,50¤0,00¤0,1¤m¤OUI¤1,00¤0,00¤P¤")))
        << ligne_dessin.toStdString();
    EXPECT_TRUE(ss_devis.contains(QString::fromUtf8("<B><U>Cloison cuisine</U></B>"))) << ss_devis.toStdString();
    EXPECT_TRUE(ss_devis.contains("<B><P ALIGN=CENTER>")) << ss_devis.toStdString();
    QStringList qte;
    for (const QString& r : ss_devis.split('|'))
        if (r.contains(QString::fromUtf8("¤") + id + QString::fromUtf8("¤")))
            qte << r.split(QString::fromUtf8("¤")).mid(5, 2).join(' ');
    // Qte = MetreDessin × the material's quantity per unit, in whole units for a material
    // counted so (the rail), in the material's unit.
    EXPECT_EQ(qte, (QStringList{"19,95 m2", "38 ml"})) << ss_devis.toStdString();
    EXPECT_EQ(hauteur_rechargee, 2.5);
    EXPECT_EQ(lignes_rechargees.count('|'), 1) << lignes_rechargees.toStdString();
    EXPECT_TRUE(echelle_rechargee.startsWith("0000250:jpg:24:16:")) << echelle_rechargee.toStdString();
    EXPECT_LT(regions_filtrees, regions_avant);
    EXPECT_EQ(copie_type, "Carrelage");
    export_csv = Lit("exports\\Dupont-Martin-DV0001234.csv");
    // The take-off export writes the drawing's rows with their computed quantities, rounded up.
    EXPECT_TRUE(export_csv.contains(QString::fromUtf8(";BA13;Plaque de plâtre BA13;;20;m2;")) &&
                export_csv.contains(QString::fromUtf8(";RAIL48;Rail métallique 48;;38;ml;")))
        << export_csv.toStdString();
    const QString points = ligne_dessin.split(QString::fromUtf8("¤")).value(4);
    EXPECT_EQ(points, "3000-1500;3000-4500;9999999-9999999;6000-1500;9000-1500");
    EXPECT_TRUE(liste_copie.section('|', -1).contains(QString::fromUtf8("¤Carrelage¤Carrelage¤") + points))
        << liste_copie.toStdString();
    EXPECT_FALSE(liste_apres.contains(id));
    EXPECT_FALSE(ss_devis_apres.contains(id));
    EXPECT_FALSE(ss_devis_apres.contains("Cloison cuisine"));
}

// "Nouveau à partir de: " lists the chapter rows among the drawing types; one chosen gives a
// drawing of that chapter type on the source's points.
TEST_F(PlanDemo, AChapterRowOfTheTypeListGivesADrawingOfThatType) {
    QString avant, apres, type_editeur;
    QStringList etiquettes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  auto table = G_frmMain().G_ListeTables.Item("ProjetsMetres");
                  QuandProjet(m, [&](frmEditOnglets& w, ControlZoneCarto& z) {
                  ControlInfo& fiche = *w.ControlInfo;
                  auto* zone = &z;
                  const int no_liste = int(table->ListeAttribut.IndexOf("ListeDessins1")) + 1;
                  avant = fiche.Valeur(no_liste);
                  QuandModale<frmChoixDansListe>(&fiche, [&](frmChoixDansListe& f) {
                      for (int i = 0; i < f.ListeChoix->count(); ++i)
                          if (frmChoixDansListe::TagLigne(f.ListeChoix->item(i)) == "CHOIX")
                              etiquettes << f.ListeChoix->item(i)->text();
                      Ecran::CliqueLigneListe(*f.ListeChoix, QString::fromUtf8("-----------------------> Revêtements"));
                  });
                  QuandModale<frmEditDessin>(&fiche, [&](frmEditDessin& f) {
                      type_editeur = f.TypeDessin->text();
                      Ecran::Clique(f.Quitter);
                  });
                  zone->VQ_popup1_ClicSurPopup(2, "NOUVEAU:D2");
                  apres = fiche.Valeur(no_liste);
                  });
              }),
              0);
    EXPECT_TRUE(etiquettes.contains("-----------------------> Gros oeuvre")) << etiquettes.join('/').toStdString();
    EXPECT_EQ(type_editeur, QString::fromUtf8("Revêtements"));
    QString points;
    for (const QString& r : avant.split('|'))
        if (r.contains(QString::fromUtf8("¤D2¤"))) points = r.split(QString::fromUtf8("¤")).value(4);
    ASSERT_FALSE(points.isEmpty()) << avant.toStdString();
    EXPECT_TRUE(apres.section('|', -1).contains(QString::fromUtf8("¤Revêtements¤Revêtements¤") + points))
        << apres.toStdString();
}

// A wall drawn in the project's "Propriétés" window and saved by its "Enregistrer": once the
// table is shown again from its file, the reopened window has the drawing, its quote rows and
// the plan's new scale.
TEST_F(PlanDemo, ADrawingSavedByTheRecordWindowComesBackWithTheProject) {
    QString id, echelle, echelle_rouverte, libelle_rouvert, lignes_rouvertes, fichier;
    double hauteur_rouverte = 0;
    bool ouverte = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  auto ligne_projet = [&m] {
                      ControlTableur& grille = *m.ControlTableur1;
                      const int no_doc = grille.G_Table->ListeAttribut.Item("NoDocument")->indice;
                      for (int r = 1; r < grille.FlexGrid->Rows(); ++r)
                          if (grille.FlexGrid->TextMatrix(r, no_doc) == "DV0001234") return r;
                      return -1;
                  };
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "ProjetsMetres"));
                  ASSERT_GT(ligne_projet(), 0);
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      auto* zone = qobject_cast<ControlZoneCarto*>(w.ControlInfo->ControlZoneCarto.value(0));
                      ASSERT_NE(zone, nullptr);
                      MontreZone(w, *zone);
                      auto clic = [zone](short bouton, double X, double Y) { Clic(zone, bouton, X, Y); };
                      Ecran::CliqueSsBouton(*zone->MenuImage, "TypesDessins", "TypesDessins_2");
                      clic(1, 6000, 7500);
                      clic(1, 12000, 7500);
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      QuandModale<frmEditDessin>(&w, [&](frmEditDessin& f) {
                          id = f.IdDessin->text();
                          Retape(f.LibDessin, QString::fromUtf8("Cloison séjour"));
                          Retape(f.HauteurDessin, "3");
                          Ecran::Clique(f.Valider);
                      });
                      clic(2, 0, 0);
                      Ecran::CliqueBarre(*zone->MenuImage, "InitPlan");
                      zone->DistanceInitPlan->setText("32");
                      Ecran::Clique(zone->SauvegarderEchelle);
                      echelle = zone->GetValAttr();
                      Ecran::Clique(w.Enregistrer);
                      Ecran::Clique(w.Quitter);
                  });
                  EssaiAppli::DoubleClicLigne(*m.ControlTableur1, ligne_projet());
                  fichier = Lit("Donnees\\ProjetsMetres.txt");
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "Clients"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "ProjetsMetres"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      ouverte = true;
                      auto* zone = qobject_cast<ControlZoneCarto*>(w.ControlInfo->ControlZoneCarto.value(0));
                      ASSERT_NE(zone, nullptr);
                      echelle_rouverte = zone->GetValAttr();
                      if (zone->G_DL.Contains(id)) {
                          libelle_rouvert = zone->G_DL.Item(id)->Libelle;
                          hauteur_rouverte = zone->G_DL.Item(id)->HauteurDessin;
                          lignes_rouvertes = zone->GetSsDevisUnDessin(zone->G_DL.Item(id).get());
                      }
                      Ecran::Clique(w.Quitter);
                  });
                  EssaiAppli::DoubleClicLigne(*m.ControlTableur1, ligne_projet());
              }),
              0);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(fichier.contains(QString::fromUtf8("¤Cloison séjour¤"))) << fichier.toStdString();
    EXPECT_TRUE(ouverte);
    EXPECT_TRUE(echelle.startsWith("0000250:jpg:48:32:")) << echelle.toStdString();
    EXPECT_EQ(echelle_rouverte, echelle);
    EXPECT_EQ(libelle_rouvert, QString::fromUtf8("Cloison séjour"));
    EXPECT_EQ(hauteur_rouverte, 3);
    // The wall's default material: one quote row, 8 m of wall 3 m high.
    EXPECT_EQ(lignes_rouvertes.count('|'), 0) << lignes_rouvertes.toStdString();
    EXPECT_TRUE(lignes_rouvertes.contains(QString::fromUtf8("¤24,00¤"))) << lignes_rouvertes.toStdString();
}

// A plan field whose type text names a field the project does not declare, or a drawings
// list whose stored header lacks a column: the message, and the record left as it was.
TEST_F(PlanDemo, ConfigurationFaultsWriteNothing) {
    QStringList messages;
    bool inchange = false, liste_inchangee = false, sans_dessin = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& m) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(m, "ProjetsMetres"));
                  auto table = G_frmMain().G_ListeTables.Item("ProjetsMetres");
                  ControlInfo fiche;
                  OuvreProjet(fiche);
                  auto* zone = qobject_cast<ControlZoneCarto*>(fiche.ControlZoneCarto.value(0));
                  ASSERT_NE(zone, nullptr);
                  ClassAttribut& plan = *table->ListeAttribut.Item("Plan");
                  const QString type = plan.TypeAttr;
                  const QString avant = fiche.GetChamps();
                  // The zone's drawing events sent on a form built off screen, its descriptors
                  // broken in code: no click on the demo reaches these states.
                  plan.TypeAttr = "ZONE_CARTO:9000:6000:ListeDessins1:Articles99:UnArticleDevisMetre:NomChantier";
                  Repondeur().Vide();
                  emit zone->MajDessin(zone->G_DL.at(0).get(), QString());
                  messages << Repondeur().Textes();
                  inchange = fiche.GetChamps() == avant;
                  plan.TypeAttr = type;
                  // A stored list without its Points column.
                  const int no_liste = int(table->ListeAttribut.IndexOf("ListeDessins1")) + 1;
                  const QString sans_points = QString::fromUtf8("EnTeTe:ClE_InTeRnE¤IdDessin¤Type¤Libelle|¤D1¤Cloison¤Mur");
                  fiche.PutValeur(no_liste, sans_points, false);
                  Repondeur().Vide();
                  emit zone->MajDessin(zone->G_DL.at(0).get(), QString());
                  messages << Repondeur().Textes();
                  liste_inchangee = fiche.Valeur(no_liste) == sans_points;
                  // The drawings' key counter held by another computer, and given up: no drawing.
                  const QString compteur = G_frmMain().G_AppPath + "\\nofilecle_UnDessinPlan";
                  ASSERT_TRUE(Disque::EcritTexte(compteur + ".lck", "AUTRE\r\nAUTRE-PC:1\r\n"));
                  const qsizetype dessins = zone->G_DL.Count();
                  const QString compteur_avant = Disque::LitTexte(compteur).value_or(QString());
                  zone->G_ListePoints_tmp = zone->G_DL.at(0)->ListePoints;
                  zone->G_DescDessinEnCours = G_Cartographie().TypesDessins.Item("Cloison");
                  Repondeur().Vide();
                  Repondeur().Repondra(Plateforme::Reponse::Annuler);
                  emit zone->NewDessin();
                  messages << Repondeur().Textes();
                  sans_dessin = zone->G_DL.Count() == dessins && fiche.Valeur(no_liste) == sans_points &&
                                Disque::LitTexte(compteur).value_or(QString()) == compteur_avant;
                  fiche.SetDonneesModifies(false);
              }),
              0);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.mid(0, 2), (QStringList{"Erreur ZONE_CARTO: champ ou table absent (Articles99)",
                                               "Erreur MajDessin: Colonne absente !!"}));
    EXPECT_TRUE(messages[2].startsWith("ERREUR: Probleme de conflit sur le fichier ")) << messages[2].toStdString();
    EXPECT_TRUE(sans_dessin);
    EXPECT_TRUE(inchange);
    EXPECT_TRUE(liste_inchangee);
}

} // namespace
