// The demo's MySQL side through the main window, against a real MariaDB behind PHP's
// built-in server: the settings dialog and the schema update, the catalogue read from the
// server, its edits, new rows and deletions reaching MariaDB, and the products' export.
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/HoteTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/web/mysql/PairMySql.h"
#include "web/frmParamMySql.h"
#include "web/frmSchemaMySql.h"
#include "controls/ControlMenuBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class MySqlDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        QDir().mkpath(appli.Local() + "/Interface");
        pair = std::make_unique<PairMySql>(appli.Local() + "/Interface");
        ASSERT_TRUE(pair->Erreur().isEmpty()) << pair->Erreur().toStdString();
    }
    void TearDown() override {
        pair.reset();
        DossierAppli::TearDown();
    }
    // Types the test peers' settings into both frames, then runs the INTRANET schema update.
    void Reglages(frmParamMySql& d) {
        for (auto& c : d.bd) {
            c.Serveur->setText(pair->Serveur());
            c.Type->setCurrentText("LOCAL");
            c.Base->setText("essai");
            c.Login->setText(PairMySql::Login());
            c.MotDePasse->setText(PairMySql::MotDePasse());
            c.PhpExtraction->setText(pair->Pages() + "extraction.php");
            c.PhpMaj->setText(pair->Pages() + "maj.php");
            c.PhpExport->setText(pair->Pages() + "export.php");
            c.PhpSchema->setText(pair->Pages() + "schema.php");
        }
        masque = d.bd[0].MotDePasse->echoMode() == QLineEdit::Password &&
                 d.bd[1].MotDePasse->echoMode() == QLineEdit::Password;
        QuandModale<frmSchemaMySql>(&d, [this](frmSchemaMySql& s) {
            s.MajSchema->click();
            QElapsedTimer t;
            t.start();
            while (s.EnCours() > 0 && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            pages = s.Pages.size();
            s.Quitter->click();
        });
        d.MajSchema[0]->click();
        d.Valider->click();
    }
    static int Ligne(ControlTableur& g, const QString& champ, const QString& valeur) {
        const int c = g.G_Table->ListeAttribut.Item(champ)->indice;
        for (int r = 1; r < g.FlexGrid->Rows(); ++r)
            if (g.FlexGrid->TextMatrix(r, c) == valeur) return r;
        return -1;
    }

    std::unique_ptr<PairMySql> pair;
    bool masque = false;
    qsizetype pages = 0;
};

TEST_F(MySqlDemo, TheCatalogueLivesOnTheServerAndTheProductsAreExported) {
    QString premier, apres_edition, relu;
    int lignes_produits = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QAction* menu = f.findChild<QAction*>("mnuMySql");
                  ASSERT_TRUE(menu && menu->isVisible());
                  QuandModale<frmParamMySql>(&f, [this](frmParamMySql& d) { Reglages(d); });
                  menu->trigger();
                  EXPECT_TRUE(masque);
                  EXPECT_EQ(pages, 1);
                  pair->Sql("INSERT INTO essai.catalogue (Article, Prix, Depuis) VALUES ('Chaise', 49.9, '2024-03-12')");

                  ASSERT_TRUE(G_frmMain().AfficheTable("CatalogueWeb", false, true, false));
                  ControlTableur& g = *f.ControlTableur1;
                  ASSERT_TRUE(g.G_Table) << Repondeur().Textes().join("|").toStdString()
                                         << pair->Journal().join("\n").toStdString();
                  premier = g.GetTabValeurs(false);
                  const int r = Ligne(g, "Article", "Chaise");
                  ASSERT_GE(r, 1);
                  g.FlexGrid->SetRow(r);
                  g.FlexGrid->SetCol(1);
                  const QString id = g.GetIdLigneCourante();
                  g.FlexGrid->SetTextMatrix(r, g.G_Table->ListeAttribut.Item("Article")->indice, "Chaise d'été");
                  g.AddIdLigneMaj(id);
                  g.G_DonneesModifies = true;
                  f.mnuFileSave_Click();
                  apres_edition = pair->Sql("SELECT Article FROM essai.catalogue WHERE Id=" + id);
                  EXPECT_TRUE(g.G_ListeIdLigneMaj.isEmpty());
                  // With the page down the row stays listed for the next save; an Id that no
                  // row carries is dropped.
                  QString& page = G_frmMain().G_Application->PhpMaj;
                  const QString bonne = page;
                  page = "http://127.0.0.1:1/maj.php";
                  Repondeur().Vide();
                  g.AddIdLigneMaj("999999");
                  g.AddIdLigneMaj(id);
                  g.G_DonneesModifies = true;
                  f.mnuFileSave_Click();
                  EXPECT_EQ(g.G_ListeIdLigneMaj, QStringList{id});
                  EXPECT_EQ(Repondeur().Textes(), QStringList{"Echec lors de la connexion MySql"});
                  page = bonne;

                  // A new row is a new record; a deletion removes it.
                  G_frmMain().ControlBD->CreerInstanceDansTableMySql(*g.G_Table, QString());
                  const QString neuf = G_frmMain().ControlBD->G_NewIdSql;
                  EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "2");
                  HoteTableur::Courant().SupprInstanceDansTableMySql(*g.G_Table, {neuf.toLongLong()});
                  EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.catalogue"), "1");

                  ASSERT_TRUE(G_frmMain().AfficheTable("CatalogueWeb", true, true, false));
                  relu = f.ControlTableur1->GetTabValeurs(false);

                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, false));
                  ControlTableur& p = *f.ControlTableur1;
                  lignes_produits = int(p.GetNbLignes());
                  bool clique = false;
                  for (int i = 0; i < p.MenuXP->nb_boutons(); ++i) {
                      const UnBouton b = p.MenuXP->Bouton(i);
                      if (!b.tag_bouton.startsWith("INTERNET")) continue;
                      // Rows only here: the pictures' FTP leg has its own tests.
                      emit p.MenuXP->BoutonClick(b.Cle, "INTERNET");
                      clique = true;
                  }
                  EXPECT_TRUE(clique);
              }),
              0);
    EXPECT_TRUE(premier.contains("Chaise\t49,9\t12/03/2024")) << premier.toStdString();
    EXPECT_EQ(apres_edition, QString::fromUtf8("Chaise d'été"));
    EXPECT_TRUE(relu.contains(QString::fromUtf8("Chaise d'été\t49,9\t12/03/2024"))) << relu.toStdString();
    EXPECT_EQ(pair->Sql("SELECT COUNT(*) FROM essai.Produits"), QString::number(lignes_produits));
    EXPECT_EQ(pair->Sql("SELECT Designation FROM essai.Produits WHERE Reference='P002'"), QString::fromUtf8("Écran 24 pouces"));
    // The password went to the settings file scrambled, and nowhere in clear.
    EXPECT_FALSE(Lit("ParamInt.dat").contains(PairMySql::MotDePasse()));
    const QStringList journal = pair->Journal();
    EXPECT_FALSE(journal.isEmpty());
    for (const QString& l : journal) EXPECT_FALSE(l.contains("cr%3Dt")) << l.toStdString();
}

} // namespace
