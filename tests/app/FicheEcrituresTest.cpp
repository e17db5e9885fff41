// The demo's record forms: a list of the program's users offers each once, then one empty
// entry; a quote whose lines cell is empty writes its lines, validated from its record tab,
// into a file of its own, never into the table's bare file.
#include "core/services/mot_de_passe.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Xvfb.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FicheEcritures : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
};

// "Suivi par" of the demo's contact, opened as a user opens it.
TEST_F(FicheEcritures, AUsersListOffersEachUserOnceThenOneEmptyEntry) {
    QV_RELANCE_SOUS_XVFB("FicheEcritures.AUsersListOffersEachUserOnceThenOneEmptyEntry", "1280x1024x24");
    QStringList entrees, utilisateurs;
    bool ouverte = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  for (const QString& nom : mot_de_passe::ListeUtilisateurs().split("\r\n", Qt::SkipEmptyParts))
                      utilisateurs << nom;
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  QuandModale<frmEditInfosFils>(&f, [&](frmEditInfosFils& d) {
                      ControlInfo& fiche = *d.ControlInfo;
                      const int no = fiche.TableFiche()->ListeAttribut.Item("SuiviPar")->indice;
                      QComboBox* liste = nullptr;
                      for (QComboBox* c : fiche.dico_attribut)
                          if (c->property("Tag").toString().toInt() == no) liste = c;
                      ASSERT_NE(liste, nullptr);
                      // Opened by its arrow, as a user opens it.
                      QStyleOptionComboBox opt;
                      opt.initFrom(liste);
                      opt.editable = liste->isEditable();
                      opt.subControls = QStyle::SC_All;
                      const QRect fleche =
                          liste->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, liste);
                      Ecran::Clique(liste, Qt::LeftButton, fleche.center());
                      ouverte = QTest::qWaitFor([&] { return liste->view()->isVisible(); }, DelaiAttente);
                      const QAbstractItemModel& m = *liste->view()->model();
                      for (int i = 0; i < m.rowCount(); ++i)
                          entrees << m.index(i, 0).data().toString();
                      QTest::keyClick(liste->view(), Qt::Key_Escape);
                      Ecran::Clique(d.Quitter);
                  });
                  Ecran::CliqueCellule(*f.ControlTableur1->FlexGrid, 1,
                                       f.ControlTableur1->G_Table->ListeAttribut.Item("Contact")->indice);
              }),
              0);
    ASSERT_TRUE(ouverte);
    ASSERT_FALSE(utilisateurs.isEmpty());
    EXPECT_EQ(entrees, utilisateurs + QStringList{QString()}) << entrees.join("|").toStdString();
}

// An edition whose quotes show their lines in their record form: a quote whose lines cell
// is empty.
class FicheSansFichierFils : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tDEFAUT\t\t0\r\n");
        Parametres("TITRE_APPLI\tDevis\r\n"
                   "CATEGORIE\tVentes\tVENTES\tARBRE\tOUI\r\n"
                   "TABLE\tDevis\tDevis\\Devis.txt\tDevis\r\n"
                   "ATTRIBUT\tNumero\tNumero\tCHAINE\t10\r\n"
                   "ATTRIBUT\tLignes\tLignes\tTABLE:LignesDevis:OUI\t30\r\n"
                   "ONGLET\tDevis\tDevis\t1\r\n"
                   "MODE_IHM_FILS\tONGLETS\t11000\t8000\r\n"
                   "TABLE\tLignes\tDevis\\LignesDevis\tLignesDevis\tFILS\r\n"
                   "ATTRIBUT\tDesignation\tDesignation\tCHAINE\t20\r\n");
        appli.Ecrit("Devis/Devis.txt", "EnTeTe:ClE_InTeRnE\tNumero\tLignes\r\n0000001\tD1\t\r\n");
        Repondeur().Vide();
    }
};

// Left untouched, nothing is written; with a line typed in its grid, the quote draws its
// number first and the line goes into that file.
TEST_F(FicheSansFichierFils, ValidatedFromItsRecordTabItsLinesGetAFileOfTheirOwn) {
    QStringList cellules;
    for (const bool tape : {false, true}) {
        SCOPED_TRACE(tape ? "une ligne tapée" : "rien de tapé");
        NouveauProgramme();
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                      ControlTableur& t = *f.ControlTableur1;
                      EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                          ControlInfo& fiche = *w.ControlInfo;
                          ASSERT_EQ(fiche.ControlTableur.size(), 1);
                          ControlTableur& lignes = *fiche.ControlTableur[0];
                          if (tape) {
                              ASSERT_TRUE(EssaiAppli::CliqueBouton(lignes, "Nouveau"));
                              ASSERT_TRUE(EssaiAppli::TapeCellule(
                                  lignes, 1, lignes.G_Table->ListeAttribut.Item("Designation")->indice, "Cable"));
                              QTest::keyClick(lignes.ZoneChaine, Qt::Key_Return);
                          }
                          Ecran::CliqueBouton(w, "Valider");
                      });
                      EssaiAppli::DoubleClicLigne(t, 1);
                  }),
                  0);
        cellules << Lit("Devis\\Devis.txt").section("\r\n", 1, 1).section('\t', 2, 2);
        // The table's bare file is never written.
        EXPECT_FALSE(Existe("Devis\\LignesDevis"));
    }
    EXPECT_TRUE(cellules[0].section('|', 1).isEmpty()) << cellules[0].toStdString();
    const QString numero = cellules[1].section('|', 1);
    EXPECT_TRUE(ControlBD::EstNoInstance(numero)) << cellules[1].toStdString();
    EXPECT_TRUE(cellules[1].startsWith("1|")) << cellules[1].toStdString();
    EXPECT_TRUE(Lit("Devis\\LignesDevis" + numero).contains("\tCable")) << Lit("Devis\\LignesDevis" + numero).toStdString();
}

} // namespace

