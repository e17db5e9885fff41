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
#include "engine/ControlBD.h"
#include "grid/ClicTableur.h"
#include "platform/fenetres/Fond.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "controls/ControlOnglet.h"
#include "recordform/frmEditInfosFils.h"
#include "recordform/frmEditOnglets.h"
#include "controls/ControlDate.h"
#include "controls/ChampSaisie.h"
#include "controls/frmChoixDate2.h"
#include "recordform/frmTelephone.h"
#include "documents/ControlHTML.h"
#include "documents/ControlLettre.h"
#include "documents/frmHTML.h"
#include "documents/frmLettre.h"
#include "platform/lettre/BoiteLettre.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <QComboBox>
#include <QTimer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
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
        Ecran::CliqueCellule(*t.FlexGrid, r, t.G_Table->ListeAttribut.Item(champ)->indice);
    }
    static QString Cellule(frmMain& f, int r, const QString& champ) {
        ControlTableur& t = *f.ControlTableur1;
        return t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item(champ)->indice);
    }
    static bool CliqueMenu(frmMain& f, const QString& nom) { return Ecran::CliqueMenuTables(*f.MenuXP, nom); }
    // Runs the demo, opens the first client's contact from its cell and runs action in
    // "Infos Fils"; the program's exit code.
    int SurContact(std::function<void(frmEditInfosFils&)> action) {
        return LanceSansConnexion([action](frmMain& f) {
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
            QuandModale<frmEditInfosFils>(&f, action);
            Clique(f, 1, "Contact");
            f.ControlTableur1->G_DonneesModifies = false;
        });
    }
    // Opens "Fiches clients" from the side menu, double-clicks the first client (Boulangerie
    // Lemaire) and runs action in its record window, then leaves it by "Annuler".
    int SurFicheClient(std::function<void(frmEditOnglets&, ControlInfo&)> action) {
        return LanceSansConnexion([action](frmMain& f) {
            ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "FichesClients"));
            QuandModale<frmEditOnglets>(&f, [action](frmEditOnglets& w) {
                action(w, *w.ControlInfo);
                if (w.isVisible()) Ecran::CliqueBouton(w, "Annuler");
            });
            EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
        });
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
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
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
                      Ecran::Clique(d.Valider);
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
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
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
                      Ecran::Clique(d.Valider);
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

// A product's record window: its curve's title, the product's name, reads whole above the
// bars, whose highest stops under its line. Its totals are written in black, over the bars'
// colour where they fall on a bar: that pair is noted on the curve's picture alone, and any
// other text of the window in that ink on that ground is still read.
TEST_F(FicheDemo, TheProductsCurveKeepsItsTitleClearOfItsBarsAndItsTotalsInkToItself) {
    QImage image;
    QString titre;
    bool notee = false, ailleurs = true;
    QStringList defauts;
    QString libelle;
    const QColor bleu(0, 0, 255), noir(Qt::black);
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "FichesProduits"));
                  QuandModale<frmEditOnglets>(&f, [&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      const auto& attrs = fiche.TableFiche()->ListeAttribut;
                      auto* c = qobject_cast<ControlCourbe*>(fiche.ControlCourbe.value(attrs.Item("Courbe")->NoWidget));
                      titre = fiche.Valeur(attrs.Item("Designation")->indice);
                      if (!c) {
                          Ecran::CliqueBouton(w, "Annuler");
                          return;
                      }
                      image = c->Image();
                      notee = Plateforme::EstEncreVoulue(c->PictureCourbe, noir, bleu);
                      ailleurs = Plateforme::EstEncreVoulue(c, noir, bleu) || Plateforme::EstEncreVoulue(&w, noir, bleu);
                      // A caption of the window given the curve's pair.
                      QLabel* autre = nullptr;
                      for (QLabel* l : w.findChildren<QLabel*>())
                          if (l != c->PictureCourbe && l->isVisible() && !l->text().trimmed().isEmpty()) {
                              autre = l;
                              break;
                          }
                      if (autre) {
                          libelle = autre->text();
                          const QPalette avant = autre->palette();
                          const bool plein = autre->autoFillBackground();
                          QPalette p = avant;
                          p.setColor(QPalette::WindowText, noir);
                          p.setColor(QPalette::Window, bleu);
                          autre->setPalette(p);
                          autre->setAutoFillBackground(true);
                          defauts = Ecran::Defauts(w);
                          autre->setPalette(avant);
                          autre->setAutoFillBackground(plein);
                      }
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    ASSERT_FALSE(image.isNull());
    EXPECT_FALSE(titre.isEmpty());
    // The title's line, from 50 twips down by its font's height; the bars are blue (&HFF0000).
    const int bas_titre = qCeil((50 + QFontMetricsF(QFont(), &image).height() * 15) / 15.0);
    int encre = 0, barre = 0, barres = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 17; x < image.width(); ++x) {
            const bool sur_bleu = image.pixel(x, y) == bleu.rgb();
            barres += sur_bleu;
            if (y < bas_titre) {
                encre += qGray(image.pixel(x, y)) < 128 && !sur_bleu;
                barre += sur_bleu;
            }
        }
    EXPECT_GT(encre, 0);
    EXPECT_GT(barres, 0);
    EXPECT_EQ(barre, 0);
    EXPECT_TRUE(notee);
    EXPECT_FALSE(ailleurs);
    ASSERT_FALSE(libelle.isEmpty());
    const QString attendu = QStringLiteral("en #000000 sur #0000ff, contraste de 2.4:1 (4.5:1 au moins)");
    EXPECT_TRUE(std::any_of(defauts.cbegin(), defauts.cend(), [&](const QString& d) { return d.contains(attendu); }))
        << libelle.toStdString() << "\n" << defauts.join('\n').toStdString();
}

TEST_F(FicheDemo, ClosingWithChangesAsksFirst) {
    int fermetures = 0;
    bool encore_ouverte = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      d.ControlInfo->texte_attribut[0]->setPlainText("Modifié");
                      Repondeur().Repondra(Plateforme::Reponse::Annuler);
                      Ecran::Clique(d.Quitter);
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

// A client without a contact: "Infos Fils" opened on the empty cell, or from the empty field
// of the client's record window, and cancelled asks nothing and changes nothing: the cell
// and the field as they were, the grid and the form unchanged, the contacts' file too.
TEST_F(FicheDemo, ACancelledChildRecordOnAnEmptyCellChangesNothing) {
    const QString clients = Lit("Donnees\\Clients.txt");
    ASSERT_TRUE(clients.contains("\t|0000034\t"));
    appli.Ecrit("Donnees/Clients.txt", Codec::VersAnsi(QString(clients).replace("\t|0000034\t", "\t\t")));
    const QString contacts = Lit("Donnees\\Contacts"), sans_contact = Lit("Donnees\\Clients.txt");
    QString avant, cellule = "?", cellule_ok, champ_avant, champ = "?";
    bool grille_modifiee = true, fiche_modifiee = true, ouvertes = true;
    int dialogues = 0;
    const auto annule = [&](frmEditInfosFils& d) {
        ++dialogues;
        Ecran::Clique(d.Quitter);
        ouvertes = ouvertes || d.isVisible();
    };
    ouvertes = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  t.G_DonneesModifies = false;
                  const int r = EssaiAppli::ColonneGrille(t, "Nom").indexOf("Garage Moreau") + 1;
                  ASSERT_GT(r, 0);
                  avant = Cellule(f, r, "Contact");
                  QuandModale<frmEditInfosFils>(&f, annule);
                  Clique(f, r, "Contact");
                  cellule = Cellule(f, r, "Contact");
                  grille_modifiee = t.G_DonneesModifies;
                  // Opened again and filled in, OK makes the record under a key of its own.
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      QTextEdit* notes = d.ControlInfo->texte_attribut[0];
                      Ecran::Clique(notes);
                      Ecran::Tape(notes, "Nouveau contact");
                      Ecran::Clique(d.Valider);
                  });
                  Clique(f, r, "Contact");
                  cellule_ok = Cellule(f, r, "Contact");
                  t.G_DonneesModifies = false;
                  // The same from the client's record window.
                  QuandModale<frmEditOnglets>(&f, [&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      const ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item("Contact");
                      champ_avant = fiche.Valeur(a.indice);
                      QuandModale<frmEditInfosFils>(&w, annule);
                      Ecran::Clique(fiche.infos_attribut[a.NoWidget]);
                      champ = fiche.Valeur(a.indice);
                      fiche_modifiee = fiche.G_DonneesModifies();
                      if (w.isVisible()) Ecran::CliqueBouton(w, "Annuler");
                  });
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "FichesClients"));
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, r);
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(dialogues, 2);
    EXPECT_FALSE(ouvertes);
    EXPECT_EQ(cellule.toStdString(), avant.toStdString());
    EXPECT_FALSE(grille_modifiee);
    EXPECT_EQ(champ.toStdString(), champ_avant.toStdString());
    EXPECT_FALSE(fiche_modifiee);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
    const QString cle = ClicTableur::CleDeCellule(cellule_ok);
    EXPECT_TRUE(ControlBD::EstNoInstance(cle)) << cellule_ok.toStdString();
    const QString apres = Lit("Donnees\\Contacts");
    EXPECT_TRUE(apres.contains(cle + "\t") && apres.contains("Nouveau contact")) << apres.toStdString();
    EXPECT_EQ(apres.count("\r\n"), contacts.count("\r\n") + 1);
    EXPECT_EQ(Lit("Donnees\\Clients.txt"), sans_contact);
}

TEST_F(FicheDemo, TheCompanyTableOpensItsOneRecord) {
    QString titre, raison, capital, unite;
    int marge_gauche = -1, marge_droite = -1;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      titre = d.windowTitle();
                      // The form inside its pane, the pane's margin on either side.
                      marge_gauche = d.ControlInfo->x();
                      marge_droite = d.ControlInfo->parentWidget()->width() - d.ControlInfo->geometry().right() - 1;
                      raison = Texte(*d.ControlInfo, "Raison");
                      capital = Texte(*d.ControlInfo, "Capital");
                      unite = d.ControlInfo->unite.isEmpty() ? QString() : d.ControlInfo->unite[0]->text();
                      d.close();
                  });
                  ASSERT_TRUE(CliqueMenu(f, "Entreprise"));
              }),
              0);
    EXPECT_EQ(titre, "Entreprise");
    EXPECT_GT(marge_gauche, 0);
    EXPECT_EQ(marge_droite, marge_gauche);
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
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ASSERT_TRUE(EssaiAppli::TapeCellule(*f.ControlTableur1, 1,
                                                      f.ControlTableur1->G_Table->ListeAttribut.Item("Nom")->indice, "Dupont"));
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
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      for (QPushButton* b : d.ControlInfo->bouton) {
                          if (b->text() != "Appeler le client" || !b->isVisibleTo(d.ControlInfo)) continue;
                          bouton = true;
                          QuandModale<frmTelephone>(&d, [&](frmTelephone& t) {
                              titre = t.windowTitle();
                              numero = t.NoTelephone->text();
                              Ecran::Clique(t.Annuler);
                          });
                          Ecran::Clique(b);
                      }
                      Ecran::Clique(d.Quitter);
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

namespace {

// The caption label of a field of the form, shown, or null.
QLabel* Libelle(const ControlInfo& fiche, const QString& texte) {
    for (QLabel* l : fiche.lib_attribut)
        if (l->text() == texte && l->isVisibleTo(&fiche)) return l;
    return nullptr;
}

QRect DansFenetre(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Clicks the tab of that key of the record window.
void CliqueOnglet(frmEditOnglets& w, const QString& cle) {
    for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i)
        if (w.Onglets->GetCLE(i) == cle) {
            Ecran::Clique(w.Onglets, Qt::LeftButton, w.Onglets->lblTitre(i).Pixels().center());
            return;
        }
    ADD_FAILURE() << "pas d'onglet " << cle.toStdString();
}

} // namespace

// A client's record in "Propriétés": the telephone fields, which show no value, still have
// a line each for their caption and its button, so that "Téléphone", "Tél.", "Fax" and
// "Couleur" lie one under the other and "Appeler" can be clicked.
TEST_F(FicheDemo, EachTelephoneCaptionAndItsButtonHaveALineOfTheirOwn) {
    QList<QRect> lignes;
    QString numero;
    bool telephone = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "FichesClients"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      for (const char* texte : {"Téléphone", "E-mail", "Tél.", "Fax", "Couleur"}) {
                          QLabel* l = Libelle(fiche, QString::fromUtf8(texte));
                          ASSERT_TRUE(l) << texte;
                          lignes << DansFenetre(l);
                      }
                      EXPECT_TRUE(Ecran::Defauts(w).isEmpty()) << Ecran::Defauts(w).join('\n').toStdString();
                      QuandModale<frmTelephone>(&w, [&](frmTelephone& t) {
                          telephone = true;
                          numero = t.NoTelephone->text();
                          Ecran::CliqueBouton(t, "Annuler");
                      });
                      Ecran::CliqueBouton(w, "Appeler");
                      Ecran::Clique(w.Quitter);
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    ASSERT_EQ(lignes.size(), 5);
    for (int i = 0; i + 1 < lignes.size(); ++i) {
        EXPECT_LE(lignes[i].bottom(), lignes[i + 1].top()) << i;
        EXPECT_GE(lignes[i].height(), 10) << i;
    }
    EXPECT_TRUE(telephone);
    EXPECT_FALSE(numero.isEmpty());
}

// The contact's separator rule (2 twips, under a pixel) is drawn at least one pixel high,
// in its grey.
TEST_F(FicheDemo, TheSeparatorRuleIsDrawn) {
    int hauteur = 0;
    bool gris = false;
    ASSERT_EQ(SurContact([&](frmEditInfosFils& d) {
                  ControlInfo& fiche = *d.ControlInfo;
                  QLabel* regle = nullptr;
                  for (QLabel* m : fiche.message)
                      if (m->isVisibleTo(&fiche)) regle = m;
                  ASSERT_TRUE(regle);
                  hauteur = regle->height();
                  const QImage image = fiche.grab(QRect(0, regle->y(), fiche.width(), std::max(1, regle->height()))).toImage();
                  for (int x = 0; x < image.width() && !gris; ++x) gris = image.pixelColor(x, 0) == QColor(0x80, 0x80, 0x80);
                  Ecran::Clique(d.Quitter);
              }),
              0);
    EXPECT_GE(hauteur, 1);
    EXPECT_TRUE(gris);
}

// A quote's record window: the title band of its "Devis" tab goes with that tab; the
// delivery tab shows its own fields uncovered, and back on "Devis" the band has its colour.
TEST_F(FicheDemo, ATitleBandGoesWithItsTab) {
    bool bande_devis = false, bande_livraison = true, bande_retour = false;
    QColor couleur;
    QStringList defauts;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      ASSERT_EQ(w.Onglets->GetCleOngletEnCours(), "FicheDevis");
                      bande_devis = fiche.TitreQuillaro->isVisibleTo(&fiche);
                      CliqueOnglet(w, "LivraisonDevis");
                      bande_livraison = fiche.TitreQuillaro->isVisibleTo(&fiche);
                      defauts = Ecran::Defauts(w);
                      CliqueOnglet(w, "FicheDevis");
                      bande_retour = fiche.TitreQuillaro->isVisibleTo(&fiche);
                      const QImage image = fiche.TitreQuillaroShape->grab().toImage();
                      couleur = image.pixelColor(2, image.height() / 2);
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_TRUE(bande_devis);
    EXPECT_FALSE(bande_livraison);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
    EXPECT_TRUE(bande_retour);
    EXPECT_EQ(couleur, QColor(0x00, 0x40, 0x80));
}

namespace {

// An edition of one table whose record window has two tabs, each with its title band and its
// colour swatch, forms taller than their pane, and short boxes: a 6-letter civility list, a
// 5-digit postcode, a 2-digit rate.
const char* const EditionOnglets =
    "TITRE_APPLI\tEssai\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
    "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tCivilite\tCivilite\tDICO:M.;Mme;Mlle\t6\r\n"
    "ATTRIBUT\tCP\tCP\tCHAINE\t5\r\nATTRIBUT\tTVA %\tTaux\tNUMERIQUE\t2\r\n"
    "ATTRIBUT\tCouleur\tCouleur\tCOULEUR\t8\r\nATTRIBUT\tVille\tVille\tCHAINE\t20\r\n"
    "ATTRIBUT\tSuivi\tSuivi\tINFOS:Suivis\t10\r\nIS_ATTR_ONGLET\tOUI\r\n"
    "ONGLET\tClient\tFicheClient\t1\r\nMODE_IHM_FILS\tONGLETS\t7000\t5000\r\n"
    "\r\nTABLE\tFiche client\tDonnees\\FicheClient\tFicheClient\tFILS\r\n"
    "IHM_TABLE\tTITRE\t&H00FFFFFF&\tCLIENT\t&H000000C0&\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tCivilite\tCivilite\tDICO:M.;Mme;Mlle\t6\r\n"
    "ATTRIBUT\tCP\tCP\tCHAINE\t5\r\nATTRIBUT\tTVA %\tTaux\tNUMERIQUE\t2\r\n"
    "ATTRIBUT\tCouleur\tCouleur\tCOULEUR\t8\r\nATTRIBUT\tVille\tVille\tCHAINE\t20\r\n"
    "ATTRIBUT\tSuivi\tSuivi\tINFOS:Suivis\t10\r\nVISIBLE\tNON\r\n"
    "\r\nTABLE\tSuivi\tDonnees\\Suivis\tSuivis\tFILS\r\n"
    "IHM_TABLE\tTITRE\t&H00FFFFFF&\tSUIVI\t&H00C00000&\r\n"
    "ATTRIBUT\tCouleur\tCouleur\tCOULEUR\t8\r\n"
    "ATTRIBUT\tNote 1\tN1\tCHAINE\t20\r\nATTRIBUT\tNote 2\tN2\tCHAINE\t20\r\nATTRIBUT\tNote 3\tN3\tCHAINE\t20\r\n"
    "ATTRIBUT\tNote 4\tN4\tCHAINE\t20\r\nATTRIBUT\tNote 5\tN5\tCHAINE\t20\r\nATTRIBUT\tNote 6\tN6\tCHAINE\t20\r\n";

QColor Centre(QWidget* w) {
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Each tab of the record window shows its own title band and colour swatch in their own
// colours, also after switching tabs back and forth; short boxes show their values whole.
TEST_F(FicheDemo, AfterATabSwitchEachBandAndSwatchHasItsOwnColour) {
    Parametres(EditionOnglets);
    appli.Ecrit("Donnees/Clients.txt", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tCivilite\tCP\tTaux\tCouleur\tVille\tSuivi\r\n"
                                                       "0000001\tDurand\tMme\t69003\t10\t255\tLyon\tDurand|0000050\r\n"));
    appli.Ecrit("Donnees/Suivis", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tCouleur\tN1\tN2\tN3\tN4\tN5\tN6\r\n"
                                                  "0000050\t65280\ta\tb\tc\td\te\tf\r\n"));
    struct Vue {
        QColor bande, pastille;
    };
    QList<Vue> vues;
    QString civilite;
    int champ_civilite = 0, texte_civilite = 0, bas = 0, hauteur_pane = 0;
    QStringList defauts;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      const auto regarde = [&] {
                          vues.append({Centre(fiche.TitreQuillaroShape), Centre(fiche.bout_couleur.at(0))});
                          defauts << Ecran::Defauts(w);
                      };
                      ASSERT_EQ(w.Onglets->GetCleOngletEnCours(), "FicheClient");
                      ASSERT_TRUE(w.VScroll->isVisible());
                      regarde();
                      // Scrolled to its end, the pane shows the form's lowest widget whole.
                      w.VScroll->setValue(w.VScroll->maximum());
                      for (QWidget* enfant : fiche.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                          if (enfant->isVisibleTo(&fiche))
                              bas = std::max(bas, enfant->mapTo(w.Fenetre, QPoint(0, enfant->height())).y());
                      hauteur_pane = w.Fenetre->height();
                      w.VScroll->setValue(0);
                      QComboBox* c = fiche.dico_attribut.at(0);
                      civilite = c->currentText();
                      QStyleOptionComboBox opt;
                      opt.initFrom(c);
                      opt.editable = true;
                      champ_civilite = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
                      texte_civilite = c->fontMetrics().horizontalAdvance(civilite);
                      CliqueOnglet(w, "Suivis");
                      regarde();
                      CliqueOnglet(w, "FicheClient");
                      regarde();
                      CliqueOnglet(w, "Suivis");
                      regarde();
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    const QColor rouge(0xC0, 0, 0), bleu(0, 0, 0xC0);
    ASSERT_EQ(vues.size(), 4);
    const Vue attendu[4] = {{rouge, QColor(255, 0, 0)}, {bleu, QColor(0, 255, 0)}, {rouge, QColor(255, 0, 0)},
                            {bleu, QColor(0, 255, 0)}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vues[i].bande, attendu[i].bande) << "vue " << i;
        EXPECT_EQ(vues[i].pastille, attendu[i].pastille) << "vue " << i;
    }
    EXPECT_GT(bas, 0);
    EXPECT_LE(bas, hauteur_pane);
    EXPECT_EQ(civilite, "Mme");
    EXPECT_GE(champ_civilite, texte_civilite);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString();
}

namespace {

// Enter pressed in the date's day box: true when a calendar opened on it (closed at once).
bool EntreeOuvreUnCalendrier(ControlDate& date) {
    bool ouvert = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (auto* c = qobject_cast<frmChoixDate2*>(QApplication::activeModalWidget())) {
            ouvert = true;
            c->close();
        }
    });
    guet.start(5);
    QTest::keyClick(date.JJour, Qt::Key_Return);
    // Enter moves on: the day box gives the focus away, or the calendar took it.
    (void)QTest::qWaitFor([&] { return ouvert || QApplication::focusWidget() != date.JJour; }, DelaiAttente);
    guet.stop();
    return ouvert;
}

// A click in a box of the date gives it the focus; a box that takes the focus then selects its
// text once the click's events have run.
bool CliqueBoite(QLineEdit* boite) {
    return Ecran::Clique(boite) && QTest::qWaitFor([boite] { return boite->hasFocus(); }, DelaiAttente) &&
           Ecran::LaissePasserEvenements();
}

// The month and year the calendar opens on when the date's button is clicked in `fenetre`.
std::pair<QString, QString> CalendrierOuvertSur(QWidget& fenetre, ControlDate& date) {
    std::pair<QString, QString> sur;
    QuandModale<frmChoixDate2>(&fenetre, [&](frmChoixDate2& c) {
        sur = {c.cmbMois->currentText(), c.cmbAnnee->currentText()};
        c.close();
    });
    Ecran::Clique(date.DateCourante);
    return sur;
}

} // namespace

// Enter in the date field of a child record moves on to the next field, as in any other
// field: it never opens the calendar. The calendar button opens it on the field's own month.
TEST_F(FicheDemo, EnterInADateFieldMovesOnAndTheCalendarOpensOnItsMonth) {
    bool editeur = false, calendrier_par_entree = false, quitte = false;
    QString mois, annee;
    ASSERT_EQ(SurContact([&](frmEditInfosFils& d) {
                  ControlInfo& fiche = *d.ControlInfo;
                  const ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item("DateContact");
                  Ecran::Clique(fiche.attribut[a.NoWidget]);
                  editeur = fiche.saisie_date->isVisible() && fiche.saisie_date->JJour->hasFocus();
                  calendrier_par_entree = EntreeOuvreUnCalendrier(*fiche.saisie_date);
                  quitte = !fiche.saisie_date->JJour->hasFocus() && !fiche.saisie_date->MMois->hasFocus() &&
                           !fiche.saisie_date->AAnnee->hasFocus();
                  // A date typed in the boxes is the one the calendar opens on; the editor
                  // stays over the value, where the user clicks again.
                  for (auto [boite, texte] : {std::pair{fiche.saisie_date->JJour, "05"},
                                              std::pair{fiche.saisie_date->MMois, "03"},
                                              std::pair{fiche.saisie_date->AAnnee, "25"}}) {
                      EXPECT_TRUE(CliqueBoite(boite));
                      QTest::keyClicks(boite, texte);
                  }
                  std::tie(mois, annee) = CalendrierOuvertSur(d, *fiche.saisie_date);
                  Ecran::Clique(d.Quitter);
              }),
              0);
    EXPECT_TRUE(editeur);
    EXPECT_FALSE(calendrier_par_entree);
    EXPECT_TRUE(quitte);
    EXPECT_EQ(mois, "Mars");
    EXPECT_EQ(annee, "2025");
}


// The same in a quote's "Propriétés" window: Enter in the date goes on to the next field
// without opening the calendar, and the calendar button opens on the date in the boxes.
TEST_F(FicheDemo, EnterInAQuotesDateMovesOnAndTheCalendarOpensOnItsDate) {
    bool editeur = false, calendrier_par_entree = false, quitte = false, dans_fiche = false;
    QString mois, annee;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Devis"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      ASSERT_EQ(w.Onglets->GetCleOngletEnCours(), "FicheDevis");
                      ControlInfo& fiche = *w.ControlInfo;
                      ControlDate& date = *fiche.saisie_date;
                      const ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item("DateDevis");
                      Ecran::Clique(fiche.attribut[a.NoWidget]);
                      editeur = date.isVisible() && date.JJour->hasFocus();
                      calendrier_par_entree = EntreeOuvreUnCalendrier(date);
                      QWidget* focus = QApplication::focusWidget();
                      quitte = focus && focus != date.JJour && focus != date.MMois && focus != date.AAnnee;
                      dans_fiche = focus && fiche.isAncestorOf(focus);
                      // Back in the date, a date typed in its boxes is the one the calendar shows.
                      Ecran::Clique(fiche.attribut[a.NoWidget]);
                      for (auto [boite, texte] : {std::pair{date.JJour, "17"}, std::pair{date.MMois, "11"},
                                                  std::pair{date.AAnnee, "23"}}) {
                          // The quote's own date is in the boxes: selected, then typed over.
                          EXPECT_TRUE(CliqueBoite(boite));
                          QTest::keyClick(boite, Qt::Key_A, Qt::ControlModifier);
                          QTest::keyClicks(boite, texte);
                      }
                      std::tie(mois, annee) = CalendrierOuvertSur(w, date);
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_TRUE(editeur);
    EXPECT_FALSE(calendrier_par_entree);
    EXPECT_TRUE(quitte);
    EXPECT_TRUE(dans_fiche);
    EXPECT_EQ(mois, "Novembre");
    EXPECT_EQ(annee, "2023");
}

// The client's record holds the list of its invoices, read from the invoices table through
// the field's filter: that client's alone. A double-click on one of them changes nothing of
// the record, which closes without a question.
TEST_F(FicheDemo, TheClientsInvoiceListShowsItsInvoicesAlone) {
    QStringList numeros;
    bool visible = false, fenetre = false;
    ASSERT_EQ(SurFicheClient([&](frmEditOnglets& w, ControlInfo& fiche) {
                  const ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item("Factures");
                  ASSERT_EQ(a.TypeWidgetSaisie, "LISTE");
                  ControlTableur& liste = *fiche.ControlTableur[a.IndiceTableIncustree];
                  visible = liste.isVisible() && liste.FlexGrid->isVisible();
                  GrilleFlex& g = *liste.FlexGrid;
                  const int numero = liste.G_Table->ListeAttribut.Item("NoDocument")->indice;
                  const int client = liste.G_Table->ListeAttribut.Item("NomPrenom")->indice;
                  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                      numeros << g.TextMatrix(r, numero);
                      EXPECT_EQ(g.TextMatrix(r, client), "Boulangerie Lemaire") << r;
                  }
                  ASSERT_GT(g.Rows(), g.FixedRows());
                  QTimer guet;
                  QObject::connect(&guet, &QTimer::timeout, [&] {
                      QWidget* m = QApplication::activeModalWidget();
                      if (m && m != &w) {
                          fenetre = true;
                          m->close();
                      }
                  });
                  guet.start(5);
                  Ecran::DoubleCliqueCellule(g, 1, numero);
                  EXPECT_TRUE(Ecran::LaissePasserEvenements());
              }),
              0);
    EXPECT_TRUE(visible);
    EXPECT_EQ(numeros, (QStringList{"F25-001", "F24-002"}));
    EXPECT_FALSE(fenetre);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}

// The client's "Courrier" field button opens its letter in the program's letter window, as
// the grid's cell does, and "Fiche web" its page from the table's "Documents" folder.
TEST_F(FicheDemo, TheLetterAndPageButtonsOpenTheClientsOwnDocuments) {
    QString lettre, titre_lettre, page;
    ASSERT_EQ(SurFicheClient([&](frmEditOnglets&, ControlInfo& fiche) {
                  const auto& attrs = fiche.TableFiche()->ListeAttribut;
                  QPushButton* courrier = fiche.lettre_attribut.value(attrs.Item("Courrier")->NoWidget);
                  QPushButton* web = fiche.html_attribut.value(attrs.Item("PageWeb")->NoWidget);
                  ASSERT_TRUE(courrier && web);
                  QuandModale<frmLettre>(&fiche, [&](frmLettre& l) {
                      titre_lettre = l.windowTitle();
                      lettre = l.Lettre->Lettre->toPlainText();
                      Ecran::Clique(l.Quitter);
                  });
                  Ecran::Clique(courrier);
                  QuandModale<frmHTML>(&fiche, [&](frmHTML& h) {
                      (void)QTest::qWaitFor([&] { return h.Page->WebBrowser->Titre() == "Boulangerie Lemaire"; },
                                            DelaiAttente);
                      page = h.Page->WebBrowser->Titre();
                      Ecran::Clique(h.Quitter);
                  });
                  Ecran::Clique(web);
              }),
              0);
    EXPECT_EQ(titre_lettre, "DOCUMENT RTF");
    EXPECT_TRUE(lettre.contains(QString::fromUtf8("Suite à notre rendez-vous"))) << lettre.toStdString();
    EXPECT_EQ(page, "Boulangerie Lemaire");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
}

namespace {

QString Boites(const ControlDate& d) { return d.JJour->text() + '/' + d.MMois->text() + '/' + d.AAnnee->text(); }

} // namespace

// The demo's dates are written as the program writes them, with a two-digit year: the date
// box that a click opens on each shows it whole (a contact's last contact, its calls, the web
// catalogue's).
TEST_F(FicheDemo, TheDemosDatesShowWholeInTheirDateBoxes) {
    QString contact, appel, catalogue;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      ControlInfo& fiche = *d.ControlInfo;
                      const ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item("DateContact");
                      Ecran::Clique(fiche.attribut[a.NoWidget]);
                      contact = Boites(*fiche.saisie_date);
                      ControlTableur& appels = *fiche.ControlTableur[0];
                      Ecran::CliqueCellule(*appels.FlexGrid, 1, appels.G_Table->ListeAttribut.Item("DateAppel")->indice);
                      if (appels.ZoneSaisieDate && appels.ZoneSaisieDate->isVisible()) appel = Boites(*appels.ZoneSaisieDate);
                      Ecran::Clique(d.Quitter);
                  });
                  Clique(f, 1, "Contact");
                  f.ControlTableur1->G_DonneesModifies = false;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "CatalogueWeb"));
                  ControlTableur& t = *f.ControlTableur1;
                  Ecran::CliqueCellule(*t.FlexGrid, 1, t.G_Table->ListeAttribut.Item("Depuis")->indice);
                  if (t.ZoneSaisieDate && t.ZoneSaisieDate->isVisible()) catalogue = Boites(*t.ZoneSaisieDate);
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(contact, "14/11/26");
    EXPECT_EQ(appel, "02/11/26");
    EXPECT_EQ(catalogue, "12/03/24");
}
