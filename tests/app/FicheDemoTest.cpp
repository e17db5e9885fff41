// The record form on the demo, through the running main window: a client's contact cell
// opens "Infos Fils" on the laid-out record, which scrolls in its pane; OK saves and the
// cell shows the record's identifying text; closing with changes asks first; the company
// record opens from the side menu; a form past a capacity is refused while the grid keeps
// its unsaved rows; the contact's picture and curve fields show their areas' controls; its
// "Appeler le client" button opens "Téléphone" on the client's number.
#include "charts/ControlCourbe.h"
#include "controls/ControlMenuXP.h"
#include "controls/ControlSousTitre.h"
#include "controls/PartieAffichage.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/ControlPhoto.h"
#include "documents/ZonePhoto.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "recordform/frmTelephone.h"
#include "tests/app/EssaiAppli.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class FicheDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    // Clicks the main grid's cell of the field on row r (from 1).
    static void Clique(frmMain& f, int r, const QString& champ) {
        ControlTableur& t = *f.ControlTableur1;
        GrilleFlex& g = *t.FlexGrid;
        g.SetRow(r);
        g.SetCol(t.G_Table->ListeAttribut.Item(champ)->indice);
        t.FlexGrid_MouseUp(1, 0, 0, g.RowHeight(0) + 10);
    }
    static QString Cellule(frmMain& f, int r, const QString& champ) {
        ControlTableur& t = *f.ControlTableur1;
        return t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item(champ)->indice);
    }
    static bool CliqueMenu(frmMain& f, const QString& nom) {
        for (int r = 0; r < ControlMenuXP::NbRangees; ++r) {
            const PartieAffichage& p = f.MenuXP->LaTable(r);
            if (!p.Visible || p.Tag != nom) continue;
            QTest::mouseClick(f.MenuXP, Qt::LeftButton, {},
                              p.Pixels(f.MenuXP->FrameListe().Left, f.MenuXP->FrameListe().Top).center());
            return true;
        }
        return false;
    }
    // The value label of a field of the form.
    static QString Texte(const ControlInfo& fiche, const QString& champ) {
        const ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item(champ);
        return fiche.attribut[a.NoWidget]->text();
    }
};

} // namespace

TEST_F(FicheDemo, AContactCellOpensItsRecordAndOkSavesIt) {
    QString titre, bandeau, nom, civilite, notes, unite_encours, unite_ville, sous_titre, cellule;
    int lignes_appels = 0, separateurs = 0;
    bool defile = false, bouge = false, ok_actif = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      ControlInfo& fiche = *d.ControlInfo;
                      titre = d.windowTitle();
                      bandeau = fiche.TitreQuillaro->isVisibleTo(&fiche) ? fiche.TitreQuillaro->text() : QString();
                      nom = Texte(fiche, "Nom");
                      civilite = fiche.dico_attribut[0]->currentText();
                      notes = fiche.texte_attribut[0]->toPlainText();
                      const auto& attrs = fiche.TableFiche()->ListeAttribut;
                      unite_encours = fiche.unite[fiche.NoUnite(attrs.Item("Encours")->indice)]->text();
                      unite_ville = fiche.unite[fiche.NoUnite(attrs.Item("VilleClient")->indice)]->text();
                      sous_titre = fiche.Etiquette[0]->SousTitre->text();
                      for (QLabel* m : fiche.message) separateurs += m->isVisibleTo(&fiche);
                      lignes_appels = fiche.ControlTableur[0]->FlexGrid->Rows() - 1;
                      // A pane lower than the form scrolls it.
                      d.resize(400, 340);
                      defile = d.VScroll->isVisible();
                      d.VScroll->setValue(d.VScroll->maximum());
                      bouge = fiche.y() < 0;
                      ok_actif = d.Valider->Enabled();
                      fiche.texte_attribut[0]->setPlainText("Rappeler en janvier");
                      emit d.Valider->Click();
                  });
                  Clique(f, 1, "Contact");
                  cellule = Cellule(f, 1, "Contact");
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(titre, "Contact");
    EXPECT_EQ(bandeau, "FICHE CONTACT");
    EXPECT_EQ(nom, "Lemaire");
    EXPECT_EQ(civilite, "Mme");
    EXPECT_EQ(notes, "Client depuis 2019\nPaie à 30 jours");
    EXPECT_EQ(unite_encours, "€");
    EXPECT_EQ(unite_ville, "Lyon");
    EXPECT_EQ(sous_titre, "Suivi");
    EXPECT_EQ(separateurs, 1);
    EXPECT_EQ(lignes_appels, 2);
    EXPECT_TRUE(defile);
    EXPECT_TRUE(bouge);
    EXPECT_TRUE(ok_actif);
    EXPECT_TRUE(cellule.startsWith("Lemaire")) << cellule.toStdString();
    EXPECT_TRUE(cellule.endsWith("|0000030")) << cellule.toStdString();
    EXPECT_TRUE(Lit("Donnees\\Contacts").contains("\tRappeler en janvier\t")) << Lit("Donnees\\Contacts").toStdString();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}

TEST_F(FicheDemo, TheContactShowsItsPictureAndCurveAndOkWritesTheCurvePicture) {
    QString base;
    QSize picture;
    std::vector<ClassValeurCourbe> points;
    int bleus = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      ControlInfo& fiche = *d.ControlInfo;
                      const auto& attrs = fiche.TableFiche()->ListeAttribut;
                      auto* photo =
                          qobject_cast<ControlPhoto*>(fiche.photo_attribut.value(attrs.Item("Photo")->NoWidget));
                      auto* courbe =
                          qobject_cast<ControlCourbe*>(fiche.ControlCourbe.value(attrs.Item("Courbe")->NoWidget));
                      if (photo) {
                          base = photo->Base();
                          picture = photo->PicturePhoto->Image().size();
                      }
                      if (courbe) {
                          points = courbe->Points();
                          // The bars' colour, &HFF0000 being blue.
                          const QImage& image = courbe->Image();
                          for (int y = 0; y < image.height(); ++y)
                              for (int x = 0; x < image.width(); ++x) bleus += image.pixel(x, y) == qRgb(0, 0, 255);
                      }
                      emit d.Valider->Click();
                  });
                  Clique(f, 1, "Contact");
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(base.endsWith("P0000051")) << base.toStdString();
    EXPECT_FALSE(picture.isEmpty());
    // Points "1 Remise 6;7 Encours 6" on the record's 5 and 2500.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].Y, 5);
    EXPECT_EQ(points[1].Y, 2500);
    EXPECT_GT(bleus, 0);
    EXPECT_TRUE(Existe("Donnees\\Courbes\\I0000052.jpg"));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}

TEST_F(FicheDemo, ClosingWithChangesAsksFirst) {
    int fermetures = 0;
    bool encore_ouverte = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      d.ControlInfo->texte_attribut[0]->setPlainText("Modifié");
                      Repondeur().Repondra(Plateforme::Reponse::Annuler);
                      emit d.Quitter->Click();
                      encore_ouverte = d.isVisible();
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      d.close();
                      fermetures = d.isVisible() ? 0 : 1;
                  });
                  Clique(f, 1, "Contact");
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels[0].demande.texte, "Sauvegarder les modifications ?");
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Confirmation");
    EXPECT_TRUE(encore_ouverte);
    EXPECT_EQ(fermetures, 1);
    EXPECT_FALSE(Lit("Donnees\\Contacts").contains("Modifié"));
}

TEST_F(FicheDemo, TheCompanyTableOpensItsOneRecord) {
    QString titre, raison, capital, unite;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      titre = d.windowTitle();
                      raison = Texte(*d.ControlInfo, "Raison");
                      capital = Texte(*d.ControlInfo, "Capital");
                      unite = d.ControlInfo->unite.isEmpty() ? QString() : d.ControlInfo->unite[0]->text();
                      d.close();
                  });
                  ASSERT_TRUE(CliqueMenu(f, "Entreprise"));
              }),
              0);
    EXPECT_EQ(titre, "Entreprise");
    EXPECT_EQ(raison, "Menuiserie Exemple");
    EXPECT_EQ(capital, "15000");
    EXPECT_EQ(unite, "€");
}

// A child record whose form is refused at its build (its key counter cannot be read; a form
// past a capacity is refused at the start now) offers no "Valider", and the grid keeps its rows.
TEST_F(FicheDemo, AFormRefusedAtItsBuildIsNotSavedAndTheGridKeepsItsRows) {
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    const QString tables = "TITRE_APPLI\tEssai\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                           "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n"
                           "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tFiche\tFiche\tINFOS:Notes\t10\r\n"
                           "\r\nTABLE\tNotes\tDonnees\\Notes\tNotes\tFILS\r\n"
                           "ATTRIBUT\tTexte\tTexte\tTEXTE\t20\r\nATTRIBUT\tCode\tCode\tCLE\t7\r\n";
    Parametres(tables);
    appli.Ecrit("Donnees/Clients.txt", "EnTeTe:ClE_InTeRnE\tNom\tFiche\r\n0000001\tDurand\t|0000050\r\n");
    // The notes' key counter is there but cannot be read.
    QDir().mkpath(appli.Local() + "/nofilecle_Notes");
    bool refusee = false, ok_actif = true, grille_modifiee = false;
    QString nom;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  f.ControlTableur1->FlexGrid->SetTextMatrix(1, f.ControlTableur1->G_Table->ListeAttribut.Item("Nom")->indice, "Dupont");
                  f.ControlTableur1->G_DonneesModifies = true;
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      refusee = d.ControlInfo->Refusee();
                      ok_actif = d.Valider->Enabled();
                      d.close();
                  });
                  Clique(f, 1, "Fiche");
                  grille_modifiee = f.ControlTableur1->G_DonneesModifies;
                  nom = Cellule(f, 1, "Nom");
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(refusee);
    EXPECT_FALSE(ok_actif);
    EXPECT_TRUE(grille_modifiee);
    EXPECT_EQ(nom, "Dupont");
    ASSERT_EQ(Repondeur().appels.size(), 2) << Repondeur().Textes().join("|").toStdString();
    EXPECT_TRUE(Repondeur().appels[0].demande.texte.startsWith("Erreur lors de la lecture du fichier: "));
    EXPECT_TRUE(Repondeur().appels[1].demande.texte.startsWith("Erreur compteur ("));
    EXPECT_TRUE(Repondeur().appels[1].demande.texte.endsWith(QString::fromUtf8("\r\nLa fiche n'est pas affichée.")));
    EXPECT_FALSE(Existe("Donnees\\Notes"));
}

TEST_F(FicheDemo, TheContactsCallButtonOpensTelephoneOnItsClientsNumber) {
    QString titre, numero;
    bool bouton = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      for (QPushButton* b : d.ControlInfo->bouton) {
                          if (b->text() != "Appeler le client" || !b->isVisibleTo(d.ControlInfo)) continue;
                          bouton = true;
                          QuandModale<frmTelephone>(&d, [&](frmTelephone& t) {
                              titre = t.windowTitle();
                              numero = t.NoTelephone->text();
                              t.Annuler->click();
                          });
                          b->click();
                      }
                      d.reject();
                  });
                  Clique(f, 1, "Contact");
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(bouton);
    EXPECT_EQ(titre, "Téléphone");
    EXPECT_EQ(numero, "04 78 12 34 56");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}
