// The list cells of the demo on a real X screen, where a list's pop-up is a window of its own
// and takes the focus: each kind opens with the mouse and with the keys, in a grid as in a
// record form, and the entry chosen is what the table keeps.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Xvfb.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

using Ecran::Ouverture;

class ListesDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
};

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

} // namespace

// "Devis d'articles": its linked table ("Client"), help list ("État"), dictionary
// ("Priorité") and users ("Suivi par") cells, the first opened by a click, each next one by
// the Escape of the one before: the list opens by a click on its arrow, by Alt+Down and by F4;
// each entry chosen goes into the cell, the list stays over its cell, Escape keeps it, and the
// last ones are in the table's file once it is left.
TEST_F(ListesDemo, UnderXvfbEachListCellOpensWithTheMouseAndTheKeysAndTheChoiceIsSaved) {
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
                      const QModelIndex i = g.model()->index(0, col - g.FixedCols());
                      const auto cellule = [&] {
                          return QRect(g.viewport()->mapTo(&t, g.visualRect(i).topLeft()), g.visualRect(i).size());
                      };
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

// The same kinds in a record form: a contact's "Civilité" (dictionary), "Fonction" (help
// list) and "Suivi par" (users) in "Infos Fils", by the arrow, then by Alt+Down.
TEST_F(ListesDemo, UnderXvfbTheRecordFormsListsOpenWithTheMouseAndTheKeys) {
    if (!SurEcranX()) return;
    QStringList faux;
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
                              if (!Ecran::ChoisitDansListe(*liste, entree, comment)) faux << cas + QStringLiteral(" : liste refusée");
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
}
