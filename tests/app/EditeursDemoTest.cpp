// The grid's in-cell editors of the demo on a real X screen, used with the mouse and the keys
// as a user uses them: a list's pop-up is a window of its own there and takes the focus, so
// each kind of list cell opens with the mouse and with the keys, in a grid as in a record
// form, and the entry chosen is what the table keeps.
#include "controls/ControlDate.h"
#include "controls/CouleursControles.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Xvfb.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Ecran::Ouverture;

class EditeursDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
};

// An edition of the test's own.
class ListesEdition : public EssaiAppli::DossierAppli {};

// A cell's rectangle in the coordinates of its grid control.
QRect Cellule(ControlTableur& t, int r, int c) { return Ecran::RectCellule(*t.FlexGrid, r, c, t); }

// The openings of a list cell, each with the entry chosen: an empty entry takes the list's
// first (a list of the users, which the test does not name), a "-" its last.
struct Choix {
    const char* champ;
    QList<std::pair<Ouverture, QString>> ouvertures;
};

QString Entree(const QComboBox& liste, const QString& voulue) {
    if (voulue.isEmpty()) return liste.itemText(0);
    if (voulue == QLatin1String("-")) return liste.itemText(liste.count() - 1);
    return voulue;
}

bool Rouge(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

// An entry of an open list's pop-up as the screen shows it: the ground most of its row
// shows, and how its text reads there (the pixel of its row that differs most).
struct EntreeVue {
    QString texte;
    bool courante = false;
    QColor fond;
    double contraste = 1;
};

QList<EntreeVue> EntreesVues(QComboBox& liste) {
    QList<EntreeVue> vues;
    QAbstractItemView* vue = liste.view();
    for (int r = 0; r < liste.count(); ++r) {
        const QModelIndex i = liste.model()->index(r, liste.modelColumn(), liste.rootModelIndex());
        const QRect rangee = vue->visualRect(i) & vue->viewport()->rect();
        if (rangee.isEmpty()) continue;
        // Inside the frame a highlighted row draws around it.
        const Ecran::Lecture lu = Ecran::LitEcran(*vue->viewport(), rangee.adjusted(2, 2, -2, -2));
        EntreeVue e;
        e.texte = liste.itemText(r);
        e.courante = i == vue->currentIndex();
        e.fond = lu.fond;
        e.contraste = lu.contraste;
        vues << e;
    }
    return vues;
}

// What is wrong with an open pop-up: an entry that reads below 4.5:1, a current entry that
// is not `courante` (none for an empty one) or shows on the same ground as the others.
QStringList DefautsCouleurs(QComboBox& liste, const QString& courante) {
    QStringList d;
    const QList<EntreeVue> vues = EntreesVues(liste);
    QColor fond_courante;
    for (const EntreeVue& e : vues) {
        if (e.contraste < 4.5 && !e.texte.isEmpty())
            d << QStringLiteral("« %1 » se lit à %2:1 sur %3").arg(e.texte).arg(e.contraste, 0, 'f', 1).arg(e.fond.name());
        if (e.courante) fond_courante = e.fond;
    }
    const auto c = std::find_if(vues.cbegin(), vues.cend(), [](const EntreeVue& e) { return e.courante; });
    const QString ouverte = c == vues.cend() ? QString() : c->texte;
    if (ouverte != courante) d << QStringLiteral("la liste s'ouvre sur « %1 », non sur « %2 »").arg(ouverte, courante);
    for (const EntreeVue& e : vues)
        if (!e.courante && e.fond == fond_courante) d << QStringLiteral("« %1 » a le fond de l'entrée courante").arg(e.texte);
    return d;
}

} // namespace

// "9x" typed in a product's "Prix HT" turns its box red; a click on another row's
// "Désignation" then leaves the box over its own cell, at its cell's width (the grab shows
// the red box there and nothing red on the row clicked), and the grid's current cell stays
// the edited one: once the number is mended, Escape goes on along the first row.
TEST_F(EditeursDemo, UnderXvfbARefusedNumberKeepsItsEditorOverItsCellWhereverTheClick) {
    if (!SurEcranX()) return;
    QStringList faux;
    QString cellule, designation_avant, designation_apres;
    int ligne_apres_echap = -1;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  GrilleFlex& g = *t.FlexGrid;
                  const int prix = t.G_Table->ListeAttribut.Item("PrixHT")->indice;
                  const int designation = t.G_Table->ListeAttribut.Item("Designation")->indice;
                  designation_avant = g.TextMatrix(2, designation);
                  ASSERT_TRUE(Ecran::CliqueCellule(g, 1, prix));
                  QLineEdit* zone = t.ZoneNumerique;
                  ASSERT_TRUE(zone->isVisible());
                  Ecran::Touche(zone, Qt::Key_9);
                  Ecran::Touche(zone, Qt::Key_X);
                  ASSERT_EQ(zone->text(), "9x");
                  const QRect sa_cellule = Cellule(t, 1, prix);
                  ASSERT_TRUE(Ecran::CliqueCellule(g, 2, designation));
                  QApplication::processEvents();
                  if (!zone->isVisible()) faux << "la zone s'est cachée";
                  if (!sa_cellule.contains(zone->geometry().center()) || zone->width() != sa_cellule.width())
                      faux << QStringLiteral("la zone est à %1,%2 %3×%4, sa cellule à %5,%6 %7×%8")
                                  .arg(zone->x()).arg(zone->y()).arg(zone->width()).arg(zone->height())
                                  .arg(sa_cellule.x()).arg(sa_cellule.y()).arg(sa_cellule.width()).arg(sa_cellule.height());
                  if (g.Row() != 1 || g.Col() != prix) faux << QStringLiteral("la cellule courante est %1,%2").arg(g.Row()).arg(g.Col());
                  if (QApplication::focusWidget() != zone) faux << "la zone a perdu le focus";
                  // What the screen shows.
                  const QImage image = t.grab().toImage();
                  if (!Rouge(image.pixelColor(sa_cellule.center()))) faux << "la zone rouge ne se voit pas sur sa cellule";
                  const QRect cliquee = Cellule(t, 2, designation);
                  for (const QPoint& p : {cliquee.center(), cliquee.topLeft() + QPoint(4, cliquee.height() / 2)})
                      if (Rouge(image.pixelColor(p))) faux << "du rouge sur la cellule cliquée";
                  // Mended, the number goes on along its own row.
                  Ecran::Touche(zone, Qt::Key_Backspace);
                  cellule = g.TextMatrix(1, prix);
                  Ecran::Touche(zone, Qt::Key_Escape);
                  ligne_apres_echap = g.Row();
                  designation_apres = g.TextMatrix(2, designation);
              }),
              0);
    EXPECT_TRUE(faux.isEmpty()) << faux.join("\n").toStdString();
    EXPECT_EQ(cellule, "9");
    EXPECT_EQ(ligne_apres_echap, 1);
    EXPECT_EQ(designation_apres, designation_avant);
}

// Two editors that lay outside the grid: the one Escape moves to a cell scrolled out of sight
// ("Matériaux", wider than the screen: from its last column Escape goes back to its first),
// and a date editor, wider than its cell, at the grid's right edge (a client's "Créé le"),
// whose calendar button lay past the window's edge. Each now lies within the grid's view, over
// its cell, and the date's calendar opens.
TEST_F(EditeursDemo, UnderXvfbEditorsStayWithinTheGridsView) {
    if (!SurEcranX()) return;
    QStringList faux;
    bool calendrier = false;
    const auto dans_la_vue = [&](ControlTableur& t, QWidget* w, int r, int c, const char* cas) {
        const QWidget* vue = t.FlexGrid->viewport();
        const QRect grille(vue->mapTo(&t, QPoint(0, 0)), vue->size());
        const QRect e(w->mapTo(&t, QPoint(0, 0)), w->size());
        if (!w->isVisible() || e.left() < grille.left() || e.right() > grille.right() || !e.contains(Cellule(t, r, c).center()))
            faux << QString::fromUtf8(cas) + QStringLiteral(" : l'éditeur à %1,%2 %3×%4 hors de sa cellule ou de la grille")
                                                 .arg(e.x()).arg(e.y()).arg(e.width()).arg(e.height());
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ControlTableur& t = *f.ControlTableur1;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "MateriauxMetres"));
                  GrilleFlex& g = *t.FlexGrid;
                  int derniere = -1, premiere = -1;
                  for (int c = 1; c <= t.NbAttributs() && c < g.Cols(); ++c) {
                      const ClassAttribut* a = t.Attribut(c);
                      if (!a || !a->Visible || !a->Modifiable || a->TypeAttr != QLatin1String("CHAINE") || g.ColWidth(c) < 100) continue;
                      if (premiere < 0) premiere = c;
                      derniere = c;
                  }
                  ASSERT_GT(derniere, premiere);
                  ASSERT_TRUE(Ecran::CliqueCellule(g, 1, derniere));
                  ASSERT_TRUE(t.ZoneChaine->isVisible());
                  Ecran::Touche(t.ZoneChaine, Qt::Key_Escape);
                  QApplication::processEvents();
                  if (g.Col() == premiere) dans_la_vue(t, t.ZoneChaine, 1, premiere, "Matériaux");
                  else faux << QStringLiteral("Echap est allé en colonne %1").arg(g.Col());

                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  const int cree = t.G_Table->ListeAttribut.Item("DateCreation")->indice;
                  ASSERT_TRUE(Ecran::CliqueCellule(*t.FlexGrid, 1, cree));
                  dans_la_vue(t, t.ZoneSaisieDate, 1, cree, "Créé le");
                  QuandModale<QDialog>(&f, [&](QDialog& d) {
                      calendrier = true;
                      d.reject();
                  });
                  Ecran::Clique(t.ZoneSaisieDate->DateCourante);
              }),
              0);
    EXPECT_TRUE(faux.isEmpty()) << faux.join("\n").toStdString();
    EXPECT_TRUE(calendrier);
}

// "Devis d'articles": its linked table ("Client"), help list ("État"), dictionary
// ("Priorité") and users ("Suivi par") cells, the first opened by a click, each next one by
// the Escape of the one before: the list opens by a click on its arrow, by Alt+Down and by F4;
// each entry chosen goes into the cell, the list stays over its cell, Escape keeps it, and the
// last ones are in the table's file once it is left.
TEST_F(EditeursDemo, UnderXvfbEachListCellOpensWithTheMouseAndTheKeysAndTheChoiceIsSaved) {
    if (!SurEcranX()) return;
    // In the order of the row's columns: Escape goes from each to the next.
    const QList<Choix> choix = {
        {"Client", {{Ouverture::Fleche, QString::fromUtf8("Hôtel du Lac")}, {Ouverture::AltBas, "Cabinet Dufresne"},
                    {Ouverture::F4, "Boulangerie Lemaire"}}},
        {"Etat", {{Ouverture::Fleche, QString::fromUtf8("En attente")}, {Ouverture::AltBas, QString::fromUtf8("Commandé")},
                  {Ouverture::F4, QString::fromUtf8("Refusé")}}},
        {"Priorite", {{Ouverture::Fleche, "Urgente"}, {Ouverture::AltBas, "Normale"}, {Ouverture::F4, "Urgente"}}},
        {"SuiviPar", {{Ouverture::Fleche, "-"}, {Ouverture::AltBas, ""}}},
    };
    QStringList faux;
    QString utilisateur, fichier;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "DevisArticles"));
                  ControlTableur& t = *f.ControlTableur1;
                  GrilleFlex& g = *t.FlexGrid;
                  for (const Choix& c : choix) {
                      const int col = t.G_Table->ListeAttribut.Item(c.champ)->indice;
                      const auto cellule = [&] { return Ecran::RectCellule(g, 1, col, t); };
                      // The first cell by a click, the next ones by the Escape of the one before.
                      if (&c == &choix.first()) {
                          ASSERT_TRUE(Ecran::CliqueCellule(g, 1, col)) << c.champ;
                      }
                      QComboBox* liste = t.ZoneDico->isVisible() ? t.ZoneDico : t.ZoneAide;
                      if (!liste->isVisible() || !cellule().contains(liste->geometry().center())) {
                          faux << QString::fromLatin1(c.champ) + QStringLiteral(" : pas de liste sur la cellule");
                          continue;
                      }
                      for (const auto& [comment, voulue] : c.ouvertures) {
                          const QString cas = QString::fromLatin1(c.champ) + " (" + Ecran::NomOuverture(comment) + ")";
                          SCOPED_TRACE(cas.toStdString());
                          const QString entree = Entree(*liste, voulue);
                          if (!Ecran::ChoisitDansListe(*liste, entree, comment)) {
                              faux << cas + QStringLiteral(" : liste refusée");
                              continue;
                          }
                          QApplication::processEvents();
                          if (g.TextMatrix(1, col) != entree) faux << cas + " : la cellule tient « " + g.TextMatrix(1, col) + " »";
                          if (!liste->isVisible() || !cellule().contains(liste->geometry().center()))
                              faux << cas + QStringLiteral(" : la liste a quitté sa cellule");
                          if (QString(c.champ) == QLatin1String("SuiviPar")) utilisateur = entree;
                      }
                      // Escape moves on to the next cell, keeping the choice.
                      if (&c == &choix.last()) continue;
                      Ecran::Touche(liste, Qt::Key_Escape);
                      if (g.TextMatrix(1, col) != Entree(*liste, c.ouvertures.last().second) && QString(c.champ) != "SuiviPar")
                          faux << QString::fromLatin1(c.champ) + QStringLiteral(" : Escape a changé la cellule");
                  }
                  // Leaving the table keeps it.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "EntreesStock"));
                  fichier = Lit("Donnees\\DevisArticles.txt");
              }),
              0);
    EXPECT_TRUE(faux.isEmpty()) << faux.join("\n").toStdString();
    EXPECT_FALSE(utilisateur.isEmpty());
    EXPECT_TRUE(fichier.contains(QString::fromUtf8("0000603\tDA25-001\t14/03/25\tBoulangerie Lemaire\tRefusé\tUrgente\t") +
                                 utilisateur + "\t"))
        << fichier.toStdString();
}

// A new "Devis d'articles" row's "Priorité" is empty: its list, opened as a user opens it,
// shows no entry current, and the first Down marks the first entry (not the second), which
// Enter then puts into the cell.
TEST_F(EditeursDemo, UnderXvfbTheFirstDownInAListOpenedOnAnEmptyCellMarksTheFirstEntry) {
    if (!SurEcranX()) return;
    QStringList faux;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "DevisArticles"));
                  ControlTableur& t = *f.ControlTableur1;
                  GrilleFlex& g = *t.FlexGrid;
                  QComboBox& liste = *t.ZoneDico;
                  const int priorite = t.G_Table->ListeAttribut.Item("Priorite")->indice;
                  for (const Ouverture comment : {Ouverture::Fleche, Ouverture::AltBas, Ouverture::F4}) {
                      const QString cas = Ecran::NomOuverture(comment);
                      const int lignes = g.Rows();
                      ASSERT_TRUE(EssaiAppli::CliqueBouton(t, "NewArticle"));
                      ASSERT_TRUE(QTest::qWaitFor([&] { return g.Rows() > lignes; }, DelaiAttente));
                      const int r = g.Row();
                      ASSERT_TRUE(g.TextMatrix(r, priorite).isEmpty());
                      ASSERT_TRUE(Ecran::CliqueCellule(g, r, priorite));
                      ASSERT_TRUE(liste.isVisible());
                      QAbstractItemView* vue = Ecran::OuvreListe(liste, comment);
                      if (!vue) {
                          faux << cas + QStringLiteral(" : la liste ne s'ouvre pas");
                          continue;
                      }
                      for (const QString& d : DefautsCouleurs(liste, QString())) faux << cas + QStringLiteral(" à l'ouverture : ") + d;
                      Ecran::Touche(&liste, Qt::Key_Down);
                      for (const QString& d : DefautsCouleurs(liste, liste.itemText(0))) faux << cas + QStringLiteral(" après Bas : ") + d;
                      Ecran::Touche(&liste, Qt::Key_Return);
                      if (!QTest::qWaitFor([vue] { return !vue->isVisible(); }, DelaiAttente)) faux << cas + QStringLiteral(" : la liste reste ouverte");
                      if (g.TextMatrix(r, priorite) != liste.itemText(0))
                          faux << cas + QStringLiteral(" : Entrée a écrit « ") + g.TextMatrix(r, priorite) + QStringLiteral(" »");
                  }
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(faux.isEmpty()) << faux.join("\n").toStdString();
}

// The same kinds in a record form: a contact's "Civilité" (dictionary), "Fonction" (help
// list) and "Suivi par" (users) in "Infos Fils", by the arrow, then by Alt+Down; each pop-up
// reads as the grid's lists read, on its field's value.
TEST_F(EditeursDemo, UnderXvfbTheRecordFormsListsOpenWithTheMouseAndTheKeys) {
    if (!SurEcranX()) return;
    QStringList faux;
    QColor surligne;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      ControlInfo& fiche = *d.ControlInfo;
                      for (const char* champ : {"Civilite", "Fonction", "SuiviPar"})
                          for (const Ouverture comment : {Ouverture::Fleche, Ouverture::AltBas}) {
                              const QString cas = QString::fromLatin1(champ) + " (" + Ecran::NomOuverture(comment) + ")";
                              SCOPED_TRACE(cas.toStdString());
                              QComboBox* liste = fiche.dico_attribut.at(fiche.TableFiche()->ListeAttribut.Item(champ)->NoWidget);
                              // The keys go to the list the click before gave the focus.
                              const QString entree = liste->itemText(liste->count() - 1 - (comment == Ouverture::Fleche));
                              const QString avant = liste->itemText(liste->currentIndex());
                              QAbstractItemView* vue = Ecran::OuvreListe(*liste, comment);
                              if (!vue) {
                                  faux << cas + QStringLiteral(" : liste refusée");
                                  continue;
                              }
                              for (const QString& d : DefautsCouleurs(*liste, avant)) faux << cas + " : " + d;
                              surligne = vue->palette().color(QPalette::Highlight);
                              if (!Ecran::CliqueEntreeListe(*liste, entree)) faux << cas + QStringLiteral(" : entrée refusée");
                              else if (liste->currentText() != entree) faux << cas + " : « " + liste->currentText() + " »";
                          }
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      Ecran::CliqueBouton(d, "Annuler");
                  });
                  Ecran::CliqueCellule(*f.ControlTableur1->FlexGrid, 1,
                                       f.ControlTableur1->G_Table->ListeAttribut.Item("Contact")->indice);
                  f.ControlTableur1->G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(faux.isEmpty()) << faux.join("\n").toStdString();
    EXPECT_EQ(surligne, CouleursControles::FondSurligne());
}

// An edition of our own with a narrow column of each list kind, each entry longer than its
// column: each cell's list keeps its column's width and opens on the cell's value, its
// pop-up as wide as its longest entry, every entry dark on white and the current one white
// on blue, each readable; Enter there keeps the value.
TEST_F(ListesEdition, UnderXvfbEachListKindOpensOnItsValueReadableAndWideEnough) {
    if (!SurEcranX()) return;
    Utilisateurs("USER\tALICE\ta\t0\r\nUSER\tBERNADETTE-MARIE\tb\t0\r\n");
    Parametres(QString::fromUtf8("TITRE_APPLI\tContacts\r\n"
                                 "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                                 "TABLE\tSociétés\tDonnees\\Societes.txt\tSocietes\r\n"
                                 "ATTRIBUT\tNom\tNom\tCHAINE\t30\r\n"
                                 "ATTRIBUT\tVille\tVille\tCHAINE\t30\r\n"
                                 "TABLE\tContacts\tDonnees\\Contacts.txt\tContacts\r\n"
                                 "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
                                 "ATTRIBUT\tCiv\tCiv\tDICO:M.;Mme;Mademoiselle\t6\r\n"
                                 "ATTRIBUT\tFonction\tFonction\tAIDE:Gérant;Responsable des achats;Comptable\t4\r\n"
                                 "ATTRIBUT\tSociété\tSociete\tLIEN_DICO:Societes:Nom\t6\r\n"
                                 "ATTRIBUT\tVille\tVille\tLIEN_AIDE:Societes:Ville\t4\r\n"
                                 "ATTRIBUT\tSuivi\tSuiviPar\tUSER_DICO\t6\r\n"
                                 "ATTRIBUT\tRelais\tRelais\tUSER_AIDE\t3\r\n"));
    appli.Ecrit("Donnees/Societes.txt", Codec::VersAnsi(QString::fromUtf8("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n"
                                                                          "0000001\tQuincaillerie du Centre\tSaint-Jean-de-Luz\r\n"
                                                                          "0000002\tBoulangerie Lemaire\tNantes\r\n")));
    appli.Ecrit("Donnees/Contacts.txt",
                Codec::VersAnsi(QString::fromUtf8("EnTeTe:ClE_InTeRnE\tNom\tCiv\tFonction\tSociete\tVille\tSuiviPar\tRelais\r\n"
                                                  "0000001\tDurand\tMme\tResponsable des achats\tQuincaillerie du Centre\t"
                                                  "Saint-Jean-de-Luz\tBERNADETTE-MARIE\tALICE\r\n")));
    const QList<std::pair<const char*, QString>> cas = {
        {"Civ", "Mme"},
        {"Fonction", "Responsable des achats"},
        {"Societe", "Quincaillerie du Centre"},
        {"Ville", "Saint-Jean-de-Luz"},
        {"SuiviPar", "BERNADETTE-MARIE"},
        {"Relais", "ALICE"},
    };
    QStringList faux;
    QColor surligne;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Contacts"));
                  ControlTableur& t = *f.ControlTableur1;
                  GrilleFlex& g = *t.FlexGrid;
                  for (const auto& [champ, valeur] : cas) {
                      const int col = t.G_Table->ListeAttribut.Item(champ)->indice;
                      const QString nom = QString::fromLatin1(champ);
                      if (!Ecran::CliqueCellule(g, 1, col)) {
                          faux << nom + QStringLiteral(" : cellule hors d'atteinte");
                          continue;
                      }
                      QComboBox* liste = t.ZoneDico->isVisible() ? t.ZoneDico : t.ZoneAide;
                      if (!liste->isVisible()) {
                          faux << nom + QStringLiteral(" : pas de liste");
                          continue;
                      }
                      if (liste->width() != Cellule(t, 1, col).width())
                          faux << nom + QStringLiteral(" : la liste a %1 px pour une colonne de %2").arg(liste->width()).arg(Cellule(t, 1, col).width());
                      QAbstractItemView* vue = Ecran::OuvreListe(*liste, Ouverture::AltBas);
                      if (!vue) {
                          faux << nom + QStringLiteral(" : la liste ne s'ouvre pas");
                          continue;
                      }
                      for (const QString& d : DefautsCouleurs(*liste, valeur)) faux << nom + " : " + d;
                      surligne = vue->palette().color(QPalette::Highlight);
                      const QFontMetrics fm = vue->fontMetrics();
                      for (int r = 0; r < liste->count(); ++r)
                          if (fm.horizontalAdvance(liste->itemText(r)) >= vue->viewport()->width())
                              faux << nom + QStringLiteral(" : « %1 » coupée dans %2 px").arg(liste->itemText(r)).arg(vue->viewport()->width());
                      Ecran::Touche(liste, Qt::Key_Return);
                      (void)QTest::qWaitFor([vue] { return !vue->isVisible(); }, DelaiAttente);
                      if (g.TextMatrix(1, col) != valeur) faux << nom + " : Entrée a écrit « " + g.TextMatrix(1, col) + " »";
                  }
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_TRUE(faux.isEmpty()) << faux.join("\n").toStdString();
    EXPECT_EQ(surligne, CouleursControles::FondSurligne());
}
