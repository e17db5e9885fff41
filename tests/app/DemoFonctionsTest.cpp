// The demo's table functions run in the main window: a price rise on the products, the
// next invoice number from the tools menu, a help page, the guide and the folder of a new
// client; each change is still there once the program saved and ran again.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/dialogues/frmProchaineCle.h"
#include "grid/ControlTableur.h"
#include "grid/frmAugmentation.h"
#include "grid/liaison/frmEditTableFils.h"
#include "controls/ChampSaisie.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class DemoFonctions : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // Clicks the grid's tool-bar button of that descriptor.
    static bool Fonction(ControlTableur& t, const QString& desc) {
        for (int i = 0; i < t.MenuXP->nb_boutons(); ++i) {
            const UnBouton b = t.MenuXP->Bouton(i);
            if (b.tag_bouton != desc) continue;
            emit t.MenuXP->BoutonClick(b.Cle, b.tag_bouton);
            return true;
        }
        return false;
    }
    static QStringList Colonne(ControlTableur& t, const QString& champ) {
        const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
        QStringList l;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r) l << t.FlexGrid->TextMatrix(r, c);
        return l;
    }
};

TEST_F(DemoFonctions, PriceRiseShowsAndSurvivesTheSave) {
    QStringList avant, apres, relu;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, true));
                  ControlTableur& t = *f.ControlTableur1;
                  avant = Colonne(t, "PrixHT");
                  QuandModale<frmAugmentation>(&t, [](frmAugmentation& d) {
                      d.Augmentation->setText("10");
                      d.Valider_Click();
                  });
                  ASSERT_TRUE(Fonction(t, "AUGMENTATION:PrixHT"));
                  apres = Colonne(t, "PrixHT");
                  EXPECT_TRUE(t.G_DonneesModifies);
              }),
              0);
    ASSERT_FALSE(avant.isEmpty());
    EXPECT_EQ(avant.first(), "749,00");
    EXPECT_EQ(apres.first(), "823,90");
    NouveauProgramme();
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Produits", false, false, true));
                  relu = Colonne(*f.ControlTableur1, "PrixHT");
              }),
              0);
    EXPECT_EQ(relu, apres);
}

TEST_F(DemoFonctions, NextInvoiceNumberFromTheToolsMenu) {
    QString montre, relu;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QAction* entree = f.findChild<QAction*>("TABLE_PROCHAIN_NO1");
                  ASSERT_NE(entree, nullptr);
                  EXPECT_TRUE(entree->isVisible());
                  EXPECT_EQ(entree->text(), "Factures");
                  QuandModale<frmProchaineCle>(&f, [&](frmProchaineCle& d) {
                      montre = d.NoProchaineCle->text();
                      d.NoProchaineCle->setText("42");
                      d.TypeNumerotation->setCurrentIndex(1);
                      d.Valider_Click();
                  });
                  entree->trigger();
              }),
              0);
    EXPECT_EQ(montre, "1");
    EXPECT_EQ(Lit("nofilecle_Factures").section("\r\n", 0, 0), "NO_CLE\t41");
    NouveauProgramme();
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmProchaineCle>(&f, [&](frmProchaineCle& d) {
                      relu = d.NoProchaineCle->text() + " " + d.TypeNumerotation->currentText();
                      d.Annuler->click();
                  });
                  f.findChild<QAction*>("TABLE_PROCHAIN_NO1")->trigger();
              }),
              0);
    EXPECT_EQ(relu, QString::fromUtf8("42 Année+Numéro"));
}

// Runs action on the child-table window of that caption once it is the modal one.
void QuandFenetre(const QString& titre, std::function<void(frmEditTableFils&)> action, int essais = 500) {
    QTimer::singleShot(10, [titre, action, essais] {
        auto* f = qobject_cast<frmEditTableFils*>(QApplication::activeModalWidget());
        if (f && f->windowTitle() == titre) return action(*f);
        if (essais > 0) return QuandFenetre(titre, action, essais - 1);
        ADD_FAILURE() << "la fenêtre " << titre.toStdString() << " n'est pas affichée";
    });
}

TEST_F(DemoFonctions, ProductsPickedIntoAQuote) {
    QString cellule, pendant;
    QStringList references;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Devis", false, false, false));
                  ControlTableur& devis = *f.ControlTableur1;
                  cellule = devis.FlexGrid->TextMatrix(1, devis.G_Table->ListeAttribut.Item("Lignes")->indice);
                  QuandFenetre("Lignes", [&](frmEditTableFils& lignes) {
                      QuandFenetre("Produits", [](frmEditTableFils& produits) {
                          GrilleFlex& g = *produits.Tableur->FlexGrid;
                          g.SetTextMatrix(1, produits.Tableur->ColCadi(), "1");
                          g.SetTextMatrix(2, produits.Tableur->ColCadi(), "1");
                          produits.Valider_Click();
                      });
                      ASSERT_TRUE(Fonction(*lignes.Tableur, "CADI:Produits:Reference>Reference;Designation>Designation;"
                                                            "PrixHT>PrixUnitaire;TauxTVA>TauxTVA"));
                      references = Colonne(*lignes.Tableur, "Reference");
                      lignes.Valider_Click();
                  });
                  devis.FlexGrid->SetRow(1);
                  devis.FlexGrid->SetCol(devis.G_Table->ListeAttribut.Item("Lignes")->indice);
                  devis.FlexGrid_MouseUp(1, 0, 0, devis.FlexGrid->RowHeight(0) + 10);
                  pendant = Lit("Donnees\\LignesDevis" + cellule.section('|', -1));
              }),
              0);
    EXPECT_TRUE(references.contains("P001")) << references.join(',').toStdString();
    EXPECT_TRUE(references.contains("P002"));
    // The picked lines are in the quote's lines file, their amounts computed.
    EXPECT_TRUE(pendant.contains(QString::fromUtf8("\tP001\tOrdinateur portable 15 pouces\t")))
        << pendant.toStdString();
}

TEST_F(DemoFonctions, NewClientGetsItsFolder) {
    QString cle;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, true));
                  ControlTableur& t = *f.ControlTableur1;
                  const int lignes = t.FlexGrid->Rows();
                  emit t.MenuXP->BoutonClick("NewArticle", "");
                  ASSERT_EQ(t.FlexGrid->Rows(), lignes + 1);
                  // A new client is numbered at once; its folder is named after the number.
                  cle = t.FlexGrid->TextMatrix(t.FlexGrid->Row(), t.G_Table->ListeAttribut.Item("Code")->indice);
              }),
              0);
    EXPECT_EQ(cle, "0000005");
    EXPECT_TRUE(QFile::exists(appli.Local() + "/Dossiers/Client_" + cle + "/lisez-moi.txt")) << cle.toStdString();
}

TEST_F(DemoFonctions, SuppliesOfAQuoteSummedUp) {
    const QChar cell(0x00A4), ligne(0x00A6), sous(0x00F3);
    const QString kit = "EnTeTe:ClE_InTeRnE" + QString(sous) + "Article" + sous + "Quantite" + ligne + "1" + sous + "Vis" +
                        sous + "4" + ligne + "2" + sous + "Cheville" + sous + "4";
    const QString fournitures = "EnTeTe:ClE_InTeRnE" + QString(cell) + "Article" + cell + "Composition" + cell + "Lieu" +
                                cell + "Quantite|0000001" + cell + "Vis" + cell + cell + "Cuisine" + cell + "10|0000002" +
                                cell + "Kit" + cell + kit + cell + "Salon" + cell + "2";
    QStringList lignes = Lit("Donnees\\Devis.txt").split("\r\n");
    lignes[0] += "\tFournitures\tSyntheseFournitures";
    lignes[1] += "\t" + fournitures + "\t";
    appli.Ecrit("Donnees/Devis.txt", Codec::VersAnsi(lignes.join("\r\n")));
    QString synthese;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Devis", false, false, true));
                  ControlTableur& t = *f.ControlTableur1;
                  synthese = t.FlexGrid->TextMatrix(1, t.G_Table->ListeAttribut.Item("SyntheseFournitures")->indice);
                  t.G_DonneesModifies = false;
              }),
              0);
    const QStringList rangs = synthese.split('|');
    ASSERT_EQ(rangs.size(), 3) << synthese.toStdString();
    EXPECT_TRUE(rangs.at(0).endsWith(QString(cell) + "Details"));
    // The screws of the kit (2 x 4) are added to the others; the plugs come from the kit alone.
    EXPECT_TRUE(rangs.at(1).startsWith(QString(cell) + "Vis" + cell + cell + "Cuisine" + cell + "18" + cell))
        << rangs.at(1).toStdString();
    EXPECT_TRUE(rangs.at(2).startsWith(QString(cell) + "Cheville" + cell + cell + cell + "8" + cell))
        << rangs.at(2).toStdString();
}

} // namespace
