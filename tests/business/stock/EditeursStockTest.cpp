// The stock cell editors on a stock table written for the test: the stock-number list, the
// reference look-ups on Enter (by reference in any case, then by supplier reference), the
// stock list reduced to a prefix, the keys and the resize.
#include "business/ClassStock.h"
#include "business/ControlStock.h"
#include "controls/ControlBouton.h"
#include "tests/business/stock/AvecStock.h"
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Modales.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EditeursStock : public AvecStock {
protected:
    void SetUp() override {
        AvecStock::SetUp();
        e.ControlBD = &bd;
        // The file was written under an older field list: Designation and Prix in the other order.
        auto t = TableEssai("Articles", {"Ref", "RefF", "Designation", "Prix"});
        t->NomFichier = "Articles";
        t->Libelle = "Articles";
        // Columns as wide as a loaded table's, so that the lists show their rows.
        for (auto& a : t->ListeAttribut) {
            a->Visible = true;
            a->LargeurColonne = 1200;
        }
        e.G_ListeTables.Add(t, "Articles");
        dossier.Ecrit("Articles", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tRef\tRefF\tPrix\tDesignation\r\n"
                                                  "0000001\tAB1\tF-77\t10,00\tVis\r\n"
                                                  "0000002\tab1\tF-78\t11,00\tDouble\r\n"
                                                  "0000003\tAB2\tF-79\t12,00\tEcrou\r\n"
                                                  "0000004\tCD1\tF-80\t13,00\tClou"));
    }
    void TearDown() override {
        e.G_ListeTables.Remove("Articles");
        e.ControlBD = nullptr;
        AvecStock::TearDown();
    }
    ControlBD bd;
};

TEST_F(EditeursStock, TheStockNumberListKeepsItsChoiceAndChecksItsParameters) {
    ControlStock s;
    auto lignes = TableEssai("Lignes", {"Ref", "Qte", "NoStock"});
    EXPECT_EQ(s.GetStock(), "");
    struct Cas {
        const char* cellule;
        const char* parametres;
        const char* choisi;
        bool message;
    };
    for (const Cas& c : {Cas{"2", "Ref;Articles;", "2", false}, Cas{"", "Ref;Articles;", "2", false},
                         Cas{"7", "Ref;Articles", "2", true}, Cas{" ", "Ref;Articles;x;y", " ", true}}) {
        Repondeur().Vide();
        s.InitStock(*lignes, c.cellule, c.parametres, "0000001\tAB2\t3\t" + QString(c.cellule));
        EXPECT_EQ(s.GetStock(), c.choisi) << c.cellule;
        EXPECT_EQ(Repondeur().Textes(), c.message ? QStringList{"Erreur formattage attribut STOCK"} : QStringList())
            << c.parametres;
    }
    // A refused parameter text keeps the consultation of the last good one.
    EXPECT_EQ(s.TableConsultation, "Articles");
    EXPECT_EQ(s.ValeurRecherche, "AB2");
    EXPECT_EQ(s.ListeStocks->count(), 3);
    s.Verrouillage(true);
    EXPECT_FALSE(s.ListeStocks->isEnabled());
    EXPECT_TRUE(s.ChoixStock->isEnabled());
}

TEST_F(EditeursStock, EnterFindsTheArticleOrListsThoseBeginningWithTheText) {
    ControlRefStock r;
    r.ChargeStock();
    QSignalSpy choix(&r, &EditeurStockCellule::ChoixArticle);
    QSignalSpy change(&r, &EditeurStockCellule::Change);
    r.Initialisation("ab1", "Designation>Designation;Prix>Prix:OUI");
    EXPECT_EQ(change.count(), 0);
    EXPECT_TRUE(r.NouvelleLigne);
    EXPECT_EQ(r.Regles, "Designation>Designation;Prix>Prix");
    struct Cas {
        const char* texte;
        const char* article;
    };
    // The first line of a reference wins; values come in the table's field order.
    for (const Cas& c : {Cas{"ab1", "0000001\tAB1\tF-77\tVis\t10,00"}, Cas{"f-79", "0000003\tAB2\tF-79\tEcrou\t12,00"}}) {
        choix.clear();
        r.Reference->setText(c.texte);
        QTest::keyClick(r.Reference, Qt::Key_Return);
        ASSERT_EQ(choix.count(), 1) << c.texte;
        EXPECT_EQ(choix.at(0).at(0).toString(), c.article) << c.texte;
        EXPECT_TRUE(choix.at(0).at(2).toBool());
    }
    // Neither: the list of the references that begin with the text, in exact case.
    QStringList montrees;
    QuandModale<frmEditTableFils>(&r, [&](frmEditTableFils& f) {
        montrees << f.windowTitle();
        const int ref = f.Tableur->G_Table->ListeAttribut.Item("Ref")->indice;
        for (int i = 1; i < f.Tableur->FlexGrid->Rows(); ++i) montrees << f.Tableur->FlexGrid->TextMatrix(i, ref);
        Ecran::CliqueCellule(*f.Tableur->FlexGrid, 2, ref);
        Ecran::Clique(f.Valider);
    });
    choix.clear();
    r.Reference->setText("AB");
    QTest::keyClick(r.Reference, Qt::Key_Return);
    EXPECT_EQ(montrees, QStringList({"Stock", "AB1", "AB2"}));
    ASSERT_EQ(choix.count(), 1);
    EXPECT_TRUE(choix.at(0).at(0).toString().startsWith("0000003\tAB2\tF-79\tEcrou")) << choix.at(0).at(0).toString().toStdString();
    // No reference begins with "ab": nothing opens.
    choix.clear();
    r.Reference->setText("ab");
    QTest::keyClick(r.Reference, Qt::Key_Return);
    r.Reference->clear();
    QTest::keyClick(r.Reference, Qt::Key_Return);
    EXPECT_EQ(choix.count(), 0);
}

TEST_F(EditeursStock, KeysChangesAndWidths) {
    ControlRefStock r;
    QSignalSpy suivant(&r, &EditeurStockCellule::AttrSuivant);
    QSignalSpy change(&r, &EditeurStockCellule::Change);
    r.Initialisation("", "");
    EXPECT_FALSE(r.NouvelleLigne);
    QTest::keyClicks(r.Reference, "X1");
    QTest::keyClick(r.Reference, Qt::Key_Escape);
    EXPECT_EQ(suivant.count(), 1);
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(r.GetReference(), "X1");
    // Narrower than the text box's minimum and its button, to see the minimum kept.
    r.setProperty("ecran_hors_regle", "plus étroit que sa boîte et son bouton, pour voir le minimum de la boîte");
    r.show();
    r.resize(Twips::VersPixels(600), r.height());
    EXPECT_EQ(r.Reference->width(), Twips::VersPixels(500));
    EXPECT_EQ(r.ChoixDansStock->x(), Twips::VersPixels(500));
    r.Verrouillage(true);
    EXPECT_FALSE(r.Reference->isEnabled());
    EXPECT_TRUE(r.ChoixDansStock->isEnabled());
    // Escape on the stock-number list moves on too: in a child-table window it closed the
    // window, as Escape does in a dialog.
    ControlStock s;
    QSignalSpy stock_suivant(&s, &EditeurStockCellule::AttrSuivant);
    QTest::keyClick(s.ListeStocks, Qt::Key_Escape);
    EXPECT_EQ(stock_suivant.count(), 1);
}

TEST_F(EditeursStock, NoStockFileOrNoReferenceColumnLeavesTheListsEmpty) {
    ControlRefStock r;
    desc->AttrRefStock = "Absent";
    r.ChargeStock();
    EXPECT_EQ(r.ParReference.Count(), 0);
    desc->AttrRefStock = "Ref";
    QFile::remove(dossier.Local() + "/Articles");
    r.ChargeStock();
    EXPECT_EQ(r.ParReference.Count(), 0);
    QSignalSpy choix(&r, &EditeurStockCellule::ChoixArticle);
    r.Initialisation("AB1", "");
    QTest::keyClick(r.Reference, Qt::Key_Return);
    r.show();
    Ecran::Clique(r.ChoixDansStock);
    EXPECT_EQ(choix.count(), 0);
}

} // namespace
