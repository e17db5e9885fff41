// The reference detail window over a stock computed for the test: its figures, the lines it
// hides, and the movement lists of its "Détails" buttons.
#include "business/ClassStock.h"
#include "business/frmInfoRefStock.h"
#include "charts/frmInfoCourbe.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "tests/support/Modales.h"
#include "tests/support/TableEssai.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Fixture that swaps shared state: the application held by G_frmMain(), and the description and
// article list held by G_Stock(). SetUp puts a small computed stock in their place and TearDown
// puts the old objects back, so a test that changes more global state must restore it there too.
// Tests reach the description through desc, which the stock and the application share with the
// fixture.
class InfoRefStock : public ::testing::Test {
protected:
    void SetUp() override {
        appli->GestionStock = true;
        appli->DescStock = desc;
        e.G_Application = appli;
        // The old description and list must be read before the two assignments below; otherwise
        // TearDown would restore the test's own objects.
        ancien_desc = G_Stock().DescStock;
        ancienne_liste = G_Stock().ListeArticles;
        G_Stock().DescStock = desc;
        G_Stock().ListeArticles = std::make_shared<ClassStock::ListeArticlesStock>();
        // Three movement tables with the same two fields. Caisses is described as a cash table and
        // the other two as entry tables, which gives the entries button two tables to go through.
        for (const char* nom : {"EntreesA", "EntreesB", "Caisses"}) {
            auto t = TableEssai(nom, {"Date", "Lignes"});
            t->Libelle = QString(nom) + " (libellé)";
            // The type names LignesE, registered after this loop, as the table holding the article
            // lines of this field.
            t->ListeAttribut.Item("Lignes")->TypeAttr = "TABLO:LignesE";
            Ajoute(t);
            auto imput = std::make_shared<ClassTableImputStock>();
            imput->table = nom;
            imput->AttrArticles = "Lignes";
            // Qte is the quantity and L1 a sub-quantity; the movement list later gets one column
            // for L1.
            imput->InitDesQtes("Qte;L1");
            (QString(nom) == "Caisses" ? desc->TablesCaisse : desc->TablesEntrees).Add(imput);
        }
        auto lignes = TableEssai("LignesE", {"Ref", "Qte", "L1"});
        lignes->ListeAttribut.Item("L1")->Libelle = "Longueur";
        Ajoute(lignes);
        auto a = std::make_shared<ClassArticleStock>();
        a->Reference = "AB1";
        // Stock 1 starts from an inventory of 10, dated the day before the movements below.
        a->InitWithInventaire(1, "10/01/25", 10, {});
        // Adds one movement to stock 1 of the article, always dated 11/01/25. The document number
        // is built from the quantity, so 5 gives "N5" and 0 gives "N0", which lets the expected
        // rows be told apart.
        const auto mouvement = [&](const char* table, const char* code, double qte, double ss) {
            auto m = std::make_shared<ClassUneImputStock>();
            m->NomTable = table;
            m->DateOp = "11/01/25";
            m->NoPiece = "N" + QString::number(qte);
            m->Libelle = "L";
            m->qte = qte;
            m->liste_ss_qte = {ss};
            a->AddQte(1, m->DateOp, code, qte, m->liste_ss_qte, m);
        };
        // With the inventory, these give 10 + 5 + 0 - 1 = 14 in stock. The second entry moves
        // nothing but must still appear in the list.
        mouvement("EntreesA", "E", 5, 2);
        mouvement("EntreesB", "E", 0, 0);
        mouvement("Caisses", "Ca", 1, 1);
        G_Stock().ListeArticles->Add(a, a->Reference);
    }
    void TearDown() override {
        for (const QString& n : noms) e.G_ListeTables.Remove(n);
        // This table is registered by the window's "Détails" buttons and not through Ajoute, so
        // noms does not hold it and it is removed by name.
        e.G_ListeTables.Remove("InTeRnE_ImputStock");
        G_Stock().DescStock = ancien_desc;
        G_Stock().ListeArticles = ancienne_liste;
        e.G_Application = avant;
    }
    // Registers a table and remembers its key, which is how TearDown knows what to take out of the
    // global list.
    void Ajoute(const std::shared_ptr<ClassTable>& t) {
        e.G_ListeTables.Add(t, t->NomTable);
        noms << t->NomTable;
    }
    // The rows a "Détails" button lists, the list window closed at once.
    QString Liste(frmInfoRefStock& w, QPushButton* bouton) {
        // The closing is arranged before the click, since a modal window would otherwise keep the
        // click from returning.
        QuandModale<frmInfoCourbe>(&w, [](frmInfoCourbe& c) { c.reject(); });
        Ecran::Clique(bouton);
        return w.LignesImputations;
    }

    EtatApplication& e = G_frmMain();
    // Read while the fixture is being constructed, before SetUp replaces the application. It must
    // stay declared after e, from which it is initialised.
    const std::shared_ptr<ClassApplication> avant = e.G_Application;
    std::shared_ptr<ClassApplication> appli = std::make_shared<ClassApplication>();
    std::shared_ptr<ClassDescStock> desc = std::make_shared<ClassDescStock>();
    std::shared_ptr<ClassDescStock> ancien_desc;
    std::shared_ptr<ClassStock::ListeArticlesStock> ancienne_liste;
    QStringList noms;
};

TEST_F(InfoRefStock, AReferenceInAnyCaseShowsItsFiguresAndMovements) {
    frmInfoRefStock w;
    // The article is stored as "AB1". The search ignores case, while the window goes on showing
    // the reference as it was typed.
    w.Initialisation(1, "ab1");
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Détail référence en stock"));
    EXPECT_EQ(w.ReferenceArticle->text(), "ab1");
    QStringList figures;
    // Inventory, entries, cash, stock and available, in that order: 10 + 5 - 1 = 14. No other kind
    // of movement was added, so the last two agree.
    for (QLineEdit* b : {w.QteInvent, w.QteEntrees, w.QteCaisse, w.QteStock, w.QteDispo}) figures << b->text();
    EXPECT_EQ(figures, QStringList({"10", "5", "1", "14", "14"}));
    EXPECT_EQ(w.DateInvent->text(), "10/01/25");
    // Both entry tables are listed; a sub-quantity of 0 shows empty, a quantity of 0 shows "0".
    EXPECT_EQ(Liste(w, w.DetailsEntrees), QString("11/01/25\tEntreesA (libellé)\tN5\tL\t2\t5\r\n"
                                                  "11/01/25\tEntreesB (libellé)\tN0\tL\t\t0"));
    // Famille carries the caption of the movement's table, and the column for L1 takes its
    // caption, "Longueur", from the LignesE field.
    QStringList colonnes;
    for (const auto& a : *w.TableImputations->ListeAttribut) colonnes << a->Nom + ":" + a->Libelle;
    EXPECT_EQ(colonnes, QStringList({"Date:Date", "Famille:Famille", QString::fromUtf8("Piece:Pièce"),
                                     QString::fromUtf8("Libelle:Libellé"), "L1:Longueur", QString::fromUtf8("Qte:Qté")}));
    EXPECT_EQ(w.TableImputations->ListeAttribut.Item("Piece")->LargeurColonne, 800);
    EXPECT_EQ(w.TableImputations->TitreImpression, QString::fromUtf8("Relevé des imputations de stock des entrées"));
    // The cash list hides the document number and label; one movement table stays registered.
    Liste(w, w.DetailsCaisse);
    EXPECT_EQ(w.TableImputations->ListeAttribut.Item("Piece")->LargeurColonne, 0);
    EXPECT_EQ(w.TableImputations->ListeAttribut.Item("Libelle")->LargeurColonne, 0);
    int internes = 0;
    // Two lists have been built by now, so a second build that added its table without removing
    // the first would count 2 here.
    for (const auto& t : e.G_ListeTables) internes += t->NomTable == "InTeRnE_ImputStock";
    EXPECT_EQ(internes, 1);
    // A kind without tables lists nothing.
    w.TableImputations.reset();
    // Clicked directly and not through Liste, because no list window is expected to open. The
    // pointer was emptied just before, so a table found below could come only from this click.
    Ecran::Clique(w.DetailsSorties);
    EXPECT_FALSE(w.TableImputations);
}

// "réalisé le" and the inventory date read as two words: on screen, no ink touches the date's
// left edge, though both texts are drawn.
TEST_F(InfoRefStock, TheInventoryDateStandsApartFromItsCaption) {
    frmInfoRefStock w;
    w.Initialisation(1, "ab1");
    w.show();
    // geometry() is relative to the parent widget, so the rectangle below matches the image as
    // long as the field sits directly in the window and one logical pixel is one image pixel.
    const QImage image = w.grab().toImage();
    const QRect date = w.DateInvent->geometry();
    // Tells whether column x holds ink: one pixel darker than mid-grey within the height of the
    // date field is enough.
    const auto encre = [&](int x) {
        for (int y = date.top(); y <= date.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return true;
        return false;
    };
    // These counts prove that the caption and the date are both drawn; without them a blank image
    // would pass the gap check. The local avant hides the fixture member of that name.
    int avant = 0, apres = 0;
    for (int x = date.left() - 40; x < date.left() - 2; ++x) avant += encre(x);
    for (int x = date.left() + 4; x < date.left() + 40; ++x) apres += encre(x);
    EXPECT_GT(avant, 0);
    EXPECT_GT(apres, 0);
    // Four columns, from one before the edge to two after it, must be blank. A failure prints the
    // offset from the edge.
    for (int x = date.left() - 1; x <= date.left() + 2; ++x) EXPECT_FALSE(encre(x)) << x - date.left();
}

// The article exists in stock 1 under "AB1", so neither this stock nor this reference matches. The
// quantity stays empty, the date field keeps its initial text, and the entries button builds no
// list even though entry tables are described.
TEST_F(InfoRefStock, AnAbsentReferenceShowsNoFigures) {
    frmInfoRefStock w;
    w.Initialisation(2, "ZZ");
    w.show();
    EXPECT_EQ(w.NoStock->text(), "2");
    EXPECT_EQ(w.QteStock->text(), "");
    EXPECT_EQ(w.DateInvent->text(), "Date inv");
    Ecran::Clique(w.DetailsEntrees);
    EXPECT_FALSE(w.TableImputations);
}

TEST_F(InfoRefStock, TheDeliveryAndCashLinesFollowTheDescription) {
    struct Cas {
        bool bl, caisse;
        bool bl_visible, caisse_visible;
    };
    // The cash line disappears in one case here: delivery tables without cash tables. With neither
    // kind it is shown, and with both kinds both lines are.
    for (const Cas& c : {Cas{false, false, false, true}, Cas{true, false, true, false}, Cas{true, true, true, true}}) {
        // desc is the object the stock reads, so it has to be changed before the window is built
        // and initialised.
        desc->TablesBL.Clear();
        desc->TablesCaisse.Clear();
        if (c.bl) desc->TablesBL.Add(std::make_shared<ClassTableImputStock>());
        if (c.caisse) desc->TablesCaisse.Add(std::make_shared<ClassTableImputStock>());
        frmInfoRefStock w;
        w.Initialisation(1, "AB1");
        // The window is not shown in this test, so isVisible() would be false for all its
        // children; isHidden() tells whether the widget itself was hidden.
        EXPECT_EQ(!w.Lab_BL->isHidden() && !w.DetailsBL->isHidden(), c.bl_visible) << c.bl << c.caisse;
        EXPECT_EQ(!w.Lab_Caisse->isHidden() && !w.QteCaisse->isHidden(), c.caisse_visible) << c.bl << c.caisse;
    }
}

} // namespace
