// The demo's stock, used from the main window as a new user would: the products show their
// quantities computed from the sample entries, exits and ordered quotes after the inventory
// date, the detail window shows how they are made up, and a new entry line typed with the
// stock editors changes them.
#include "business/ControlStock.h"
#include "business/frmInfoRefStock.h"
#include "charts/frmInfoCourbe.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "controls/ControlPiedTableur.h"
#include "controls/ControlMenuBar.h"
#include "core/services/MultiUser.h"
#include "documents/frmHTML.h"
#include "controls/ControlBouton.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPage.h"
#include "documents/ControlHTML.h"
#include "platform/Couleurs.h"
#include "platform/navigateur/Navigateur.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using EssaiAppli::QuandFenetre;

// A colour as a page's computed style writes it: "rgb(r, g, b)".
QColor Rgb(const QString& css) {
    // Everything but digits and commas is dropped before the split, so "rgb(128, 0, 0)" becomes
    // "128,0,0" and three numbers. With an alpha part, "rgba(0, 0, 0, 0.5)" gives a fourth piece,
    // "05", that is ignored.
    const QStringList v = QString(css).remove(QRegularExpression("[^0-9,]")).split(',');
    // Text with fewer than three parts, an empty one included, gives an invalid QColor instead of
    // reading past the end of the list.
    return v.size() >= 3 ? QColor(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt()) : QColor();
}

// Works on a copy of the demo folder, so a test may edit and save its data. The helpers address
// cells by field name and product reference, which keeps the tests independent of column
// positions.
class StockDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        // A failed copy is fatal here: googletest then skips the test body, which would otherwise
        // run without its data.
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // The attribute's indice serves directly as the grid column. The name must be a field of the
    // table now open in the grid.
    static int Colonne(ControlTableur& t, const QString& champ) { return t.G_Table->ListeAttribut.Item(champ)->indice; }
    static int Ligne(ControlTableur& t, const QString& reference) {
        // Row 0 holds the headings, so the search starts at 1. The comparison is exact, case
        // included, and the first match wins.
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (t.FlexGrid->TextMatrix(r, Colonne(t, "Reference")) == reference) return r;
        // Callers that pass this result straight to a click rely on the reference being present.
        return -1;
    }
    // In stock, ordered and available of a product.
    static QString Quantites(ControlTableur& t, const QString& reference) {
        const int r = Ligne(t, reference);
        // A missing row gives "absent", which no expected value can match by chance, whereas empty
        // cells would give "//".
        if (r < 0) return "absent";
        QStringList q;
        // The order fixes how the expected strings read: "13/4/9" is 13 in stock, 4 ordered, 9
        // available.
        for (const char* c : {"QteStock", "QteCmde", "QteDispo"}) q << t.FlexGrid->TextMatrix(r, Colonne(t, c));
        return q.join('/');
    }
    // Sends a real click to the cell, so whatever the grid does on a click, such as opening a
    // window or an editor, runs before the next statement.
    static void Clic(ControlTableur& t, int ligne, const QString& champ) {
        Ecran::CliqueCellule(*t.FlexGrid, ligne, Colonne(t, champ));
    }
};

TEST_F(StockDemo, ProductsShowTheirComputedStockAndItsDetail) {
    QString p001, p002, p005;
    QStringList detail, lignes_entrees, messages;
    bool bl_cache = false, caisse_visible = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  p001 = Quantites(t, "P001");
                  p002 = Quantites(t, "P002");
                  p005 = Quantites(t, "P005");
                  // The handler is set before the click on "DetailStock" below, because the modal
                  // window holds that click until it is closed. The handler therefore has to read
                  // the window and close it itself.
                  QuandModale<frmInfoRefStock>(&f, [&](frmInfoRefStock& w) {
                      // The boxes are read in the order of the expected list at the end of the
                      // test; the inventory date is added last.
                      for (QLineEdit* b : {w.NoStock, w.ReferenceArticle, w.QteInvent, w.QteEntrees, w.QteSorties,
                                           w.QteFactures, w.QteStock, w.QteCommandes, w.QteDispo})
                          detail << b->text();
                      detail << w.DateInvent->text();
                      // isHidden() tells whether the field itself was hidden, whatever the state
                      // of its parents, so it suits a check on which fields the window chose to
                      // show.
                      bl_cache = w.QteBL->isHidden();
                      caisse_visible = !w.QteCaisse->isHidden();
                      // The list opened by "DetailsEntrees" is dismissed at once. Its rows are
                      // read afterwards from the detail window, which keeps them in
                      // LignesImputations.
                      QuandModale<frmInfoCourbe>(&w, [](frmInfoCourbe& c) { c.reject(); });
                      Ecran::Clique(w.DetailsEntrees);
                      lignes_entrees = w.LignesImputations.split("\r\n");
                      // Closing the detail window ends its modal loop and lets the click that
                      // opened it return.
                      Ecran::Clique(w.Annuler);
                  });
                  Clic(t, Ligne(t, "P001"), "DetailStock");
                  // A product without reference has no detail.
                  t.FlexGrid->SetTextMatrix(Ligne(t, "P006"), Colonne(t, "Reference"), "");
                  // With its reference blanked, the row can no longer be found by Ligne, which
                  // would return -1. It is reached as the last row of the grid, so P006 must stay
                  // the last product of the demo.
                  Clic(t, t.FlexGrid->Rows() - 1, "DetailStock");
                  messages = Repondeur().Textes();
                  // Resets the grid's modified flag so that the reference blanked above does not
                  // count as an edit when the program closes.
                  t.G_DonneesModifies = false;
              }),
              0);
    // Inventory 10 on 01/03/25, the entry of 4 before it left out, 5 in and 2 out since, 4 on
    // an ordered quote; the waiting quote of P002 orders nothing.
    EXPECT_EQ(p001, "13/4/9");
    EXPECT_EQ(p002, "10/0/10");
    // A product with no quantities shows zeros, not blanks, and the row does exist, since a
    // missing one would read "absent".
    EXPECT_EQ(p005, "0/0/0");
    // Stock number, reference, then inventory 10, entries 5, exits 2, invoices 0: 10 + 5 - 2 - 0 =
    // 13 in stock. Less the 4 ordered, 9 are available. The date is that of the inventory.
    EXPECT_EQ(detail, QStringList({"1", "P001", "10", "5", "2", "0", "13", "4", "9", "01/03/25"}));
    EXPECT_TRUE(bl_cache);
    EXPECT_TRUE(caisse_visible);
    // One line is expected: the entry of 10/03/25 falls after the inventory of 01/03/25 and its 5
    // is the whole entries figure. The earlier entry must not be listed either.
    EXPECT_EQ(lignes_entrees, QStringList({QString::fromUtf8("10/03/25\tEntrées de stock\tE25-002\tInfoGros\t5")}));
    // The wording must match the program's message to the letter. Other messages of the run do not
    // matter, since the list is searched and not compared.
    EXPECT_TRUE(messages.contains(QString::fromUtf8("Erreur: La référence de l'article en cours en vide !!")))
        << messages.join('|').toStdString();
}

// The rows window of "Détails" sums its rows in its footer, as the main grid does.
TEST_F(StockDemo, TheDetailRowsWindowTotalsItsRows) {
    QStringList pied;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  QuandModale<frmInfoRefStock>(&f, [&](frmInfoRefStock& w) {
                      // Set from inside the first handler, because its parent window, w, exists
                      // from that point on.
                      QuandModale<frmInfoCourbe>(&w, [&](frmInfoCourbe& c) {
                          ControlPiedTableur& p = *c.Tableur->PiedTableur;
                          // The captions are copied while the list is open, as the footer belongs
                          // to a window that closes with the next call.
                          for (int i = 0; i < p.nb_zones(); ++i) pied << p.Zone(i).Caption;
                          c.reject();
                      });
                      Ecran::Clique(w.DetailsEntrees);
                      Ecran::Clique(w.Annuler);
                  });
                  Ecran::CliqueCellule(*t.FlexGrid, Ligne(t, "P001"), Colonne(t, "DetailStock"));
              }),
              0);
    // The single row of 5 gives a sum of 5, written with a decimal comma and two decimals.
    EXPECT_TRUE(pied.contains(QString::fromUtf8("S(Qté)=5,00"))) << pied.join('|').toStdString();
}

// The entries' list is named by its print title, and its "Imprimer" prints it under that
// title: the page written in the user's folder and shown in the HTML window. The page names
// the table, and its total row has the title rows' colour and borders of any table's page,
// its figure readable on screen.
TEST_F(StockDemo, TheEntriesListIsTitledAndPrintedUnderItsTitle) {
    QString titre, page;
    bool imprime = false;
    QVariantList total;
    Ecran::Lecture lu;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  QuandModale<frmInfoRefStock>(&f, [&](frmInfoRefStock& w) {
                      QuandModale<frmInfoCourbe>(&w, [&](frmInfoCourbe& c) {
                          titre = c.windowTitle();
                          // Three modal windows are stacked here: detail, list, then page. Each
                          // handler is set before the click that opens its window, and each window
                          // is closed by its own handler, innermost first.
                          QuandModale<frmHTML>(&c, [&](frmHTML& h) {
                              imprime = h.Imprimer->isVisible();
                              QWebEngineView& vue = *h.Page->WebBrowser->Vue();
                              // The total cell's ground, bottom border and ink, its place in the
                              // view, and the text the page shows, once its ink reads.
                              const QString script = QStringLiteral(
                                  "(function(){if(document.readyState!='complete')return null;"
                                  "var c=Array.from(document.querySelectorAll('td')).find(function(t){"
                                  "return t.textContent.trim()=='5,00';});if(!c)return null;"
                                  "var e=c;while(e.firstElementChild)e=e.firstElementChild;"
                                  "var s=getComputedStyle(c),r=c.getBoundingClientRect();"
                                  "return [s.backgroundColor,s.borderBottomStyle,getComputedStyle(e).color,"
                                  "r.left,r.top,r.width,r.height,document.body.innerText];})()");
                              // The script is asked again until the answer is accepted. It returns
                              // null while the page loads or the cell is missing, which makes an
                              // empty list, so the size is tested before any element is read.
                              total = Ecran::AttendReponse(vue, script, [](const QVariant& v) {
                                          const QVariantList l = v.toList();
                                          return l.size() == 8 && Couleurs::Contraste(Rgb(l.at(0).toString()),
                                                                                      Rgb(l.at(2).toString())) >= 3;
                                      }).toList();
                              // If the wait ended without a full answer, nothing is read from the
                              // screen and lu keeps its initial state; the size check after the
                              // run then reports it.
                              if (total.size() == 8) {
                                  // The page gives the cell's rectangle in CSS pixels, while the
                                  // view is measured in its own. At a zoom of 1.25 a cell at left
                                  // 100 stands at 125 in the view.
                                  const double z = vue.zoomFactor();
                                  // The rectangle is shrunk by 2 pixels on each side so that the
                                  // borders do not mix with the ground and ink being measured.
                                  lu = Ecran::LitEcran(vue, QRectF(total.at(3).toDouble() * z, total.at(4).toDouble() * z,
                                                                   total.at(5).toDouble() * z, total.at(6).toDouble() * z)
                                                                .toAlignedRect()
                                                                .adjusted(2, 2, -2, -2));
                              }
                              Ecran::Clique(h.Quitter);
                          });
                          // The click returns once the page window has been closed by the handler
                          // above, and the list can then be dismissed.
                          Ecran::CliqueBarre(*c.Tableur->MenuXP, "Imprimer");
                          c.reject();
                      });
                      Ecran::Clique(w.DetailsEntrees);
                      Ecran::Clique(w.Annuler);
                  });
                  Ecran::CliqueCellule(*t.FlexGrid, Ligne(t, "P001"), Colonne(t, "DetailStock"));
                  // Read once the windows are closed but still inside the run, from the folder of
                  // the user then current.
                  page = Lit(MultiUser::G_Utilisateur + "\\Impression.htm");
              }),
              0);
    // toStdString gives UTF-8, so the accented literal is compared byte for byte without a
    // conversion.
    EXPECT_EQ(titre.toStdString(), "Relevé des imputations de stock des entrées");
    EXPECT_TRUE(imprime);
    EXPECT_TRUE(page.contains(QString::fromUtf8("<i><u>Titre:</u></i><b> Relevé des imputations de stock des entrées</b>")))
        << page.toStdString();
    // The record's name between two tags shows that the rows themselves were written, not just the
    // headings.
    EXPECT_TRUE(page.contains(">E25-002<")) << page.toStdString();
    // No message may have been raised by opening, printing or closing the windows.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();

    // The file: the table's caption, and the total row in the title rows' colour with its
    // borders as every table's page draws them.
    EXPECT_TRUE(page.contains(QString::fromUtf8("<i><u>Table:</u></i><b> Relevé des imputations de stock</b>")))
        << page.toStdString();
    // The total is found by its text, then its cell by going back from there. The check that
    // follows is fatal, since a search back from -1 would start at the end of the page and pick
    // another cell.
    const qsizetype somme = page.indexOf(QStringLiteral(">5,00<"));
    ASSERT_GE(somme, 0) << page.toStdString();
    // Going back to the nearest "<td " finds the enclosing cell even when the figure sits inside
    // inner tags. The cut then stops before the first ">", so the checks see the attributes of
    // that one cell and not its neighbours'.
    const qsizetype debut = page.lastIndexOf(QStringLiteral("<td "), somme);
    const QString cellule = page.mid(debut, page.indexOf('>', debut) - debut);
    // #800000 is the same colour as the rgb(128, 0, 0) expected on screen below: hexadecimal 80 is
    // 128.
    EXPECT_TRUE(cellule.contains(" bgcolor=#800000 ")) << cellule.toStdString();
    // [^']* cannot cross the closing quote, so the border has to be inside the STYLE value.
    EXPECT_TRUE(cellule.contains(QRegularExpression("STYLE='[^']*border-bottom: 1px solid #C0C0C0;")))
        << cellule.toStdString();
    // The screen: that ground and border, a figure that reads on it, the caption shown.
    ASSERT_EQ(total.size(), 8) << "the total's ink never read on its ground";
    EXPECT_EQ(total.at(0).toString(), "rgb(128, 0, 0)");
    EXPECT_EQ(total.at(1).toString(), "solid");
    EXPECT_GE(Couleurs::Contraste(Rgb(total.at(0).toString()), Rgb(total.at(2).toString())), 3)
        << total.at(2).toString().toStdString();
    EXPECT_TRUE(total.at(7).toString().contains(QString::fromUtf8("Table: Relevé des imputations de stock")))
        << total.at(7).toString().toStdString();
    // The checks above read computed styles; this one and the next read the pixels painted, which
    // could differ if something covered the cell or the page were not drawn yet.
    EXPECT_EQ(lu.fond, QColor(128, 0, 0)) << lu.fond.name().toStdString();
    EXPECT_GE(lu.contraste, 3);
}

TEST_F(StockDemo, ADuplicatedReferenceIsTold) {
    QFile fichier(appli.Local() + "/Donnees/Produits.txt");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The file is decoded and encoded again with the ANSI codec, so its accented text survives the
    // edit.
    QString texte = Codec::DepuisAnsi(fichier.readAll());
    fichier.close();
    // The tabs on both sides limit the change to a whole field. The lower case is deliberate: p001
    // must be taken as a duplicate of P001 although the case differs.
    texte.replace("\tP004\t", "\tp001\t");
    appli.Ecrit("Donnees/Produits.txt", Codec::VersAnsi(texte));
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) { EssaiAppli::OuvreTable(f, "Produits"); }), 0);
    // The message quotes the reference as written in the second row, in lower case.
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8(
        "Attention: Erreur Chargement !!\r\nLa ou les références suivantes ne sont pas uniques...\r\np001")))
        << Repondeur().Textes().join('|').toStdString();
}

TEST_F(StockDemo, ANewEntryLineTypedWithTheStockEditorsRaisesTheStock) {
    QStringList choix_stock, liste_stock;
    QString ligne_remplie, colonne_apres, apres;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "EntreesStock"));
                  ControlTableur& entrees = *f.ControlTableur1;
                  // Handlers here are chosen by window title, as both the lines window and the
                  // stock window are frmEditTableFils.
                  QuandFenetre("Articles", [&](frmEditTableFils& lignes) {
                      ControlTableur& l = *lignes.Tableur;
                      // Five tabs make six empty fields, one blank line added at the end of the
                      // grid, hence the last row taken next.
                      l.AddLignes("\t\t\t\t\t", false, false, true, false);
                      const int r = l.FlexGrid->Rows() - 1;
                      Clic(l, r, "NoStock");
                      // If the click did not bring up the stock editor, the list stays empty and
                      // the comparison after the run fails, without a crash here.
                      if (auto* s = qobject_cast<ControlStock*>(l.ZoneSaisieStock))
                          for (int i = 0; i < s->ListeStocks->count(); ++i) choix_stock << s->ListeStocks->itemText(i);
                      Clic(l, r, "Reference");
                      auto* ref = qobject_cast<ControlRefStock*>(l.ZoneSaisieRefStock);
                      ASSERT_TRUE(ref);
                      // An unknown prefix opens the stock reduced to it; the choice fills the line.
                      QuandFenetre("Stock", [&](frmEditTableFils& stock) {
                          for (int i = 1; i < stock.Tableur->FlexGrid->Rows(); ++i)
                              liste_stock << stock.Tableur->FlexGrid->TextMatrix(i, Colonne(*stock.Tableur, "Reference"));
                          // The window is left without choosing, so the line is still to be filled
                          // by the second entry below.
                          Ecran::Clique(stock.Quitter);
                      });
                      // Selecting the text first makes the typing replace what the box holds
                      // rather than add to it.
                      ref->Reference->selectAll();
                      Ecran::Tape(ref->Reference, "P00");
                      QTest::keyClick(ref->Reference, Qt::Key_Return);
                      // A reference in another case and Enter fill the line and go on to "Qte".
                      Clic(l, r, "Reference");
                      ref->Reference->selectAll();
                      Ecran::Tape(ref->Reference, "p003");
                      QTest::keyClick(ref->Reference, Qt::Key_Return);
                      QStringList v;
                      for (const char* c : {"Reference", "Designation", "PrixHT"})
                          v << l.FlexGrid->TextMatrix(r, Colonne(l, c));
                      ligne_remplie = v.join('|');
                      // Grid columns count the row heading as column 0 while the attribute list
                      // starts at 0, hence the minus one: column 4 is attribute 3.
                      colonne_apres = l.G_Table->ListeAttribut.at(l.FlexGrid->Col() - 1)->Nom;
                      ASSERT_TRUE(EssaiAppli::TapeCellule(l, r, Colonne(l, "Qte"), "7"));
                      Ecran::Clique(lignes.Valider);
                  });
                  // This click opens the lines window and returns after "Valider" has closed it,
                  // so the typed line is in the entry before the save that follows.
                  Clic(entrees, 2, "Articles");
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  // The save comes first, then the products are opened, so their quantities are
                  // computed with the new line.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  apres = Quantites(*f.ControlTableur1, "P003");
              }),
              0);
    EXPECT_EQ(choix_stock, QStringList({"1", "2", " "}));
    // The prefix "P00" matches six products, and they are listed in order from the first row under
    // the headings.
    EXPECT_EQ(liste_stock, QStringList({"P001", "P002", "P003", "P004", "P005", "P006"}));
    // "p003" was typed, yet the line holds "P003": the reference is written as the stock has it,
    // with its name and price.
    EXPECT_EQ(ligne_remplie, "P003|Imprimante laser couleur|289,00");
    EXPECT_EQ(colonne_apres, "Qte");
    EXPECT_EQ(apres, "10/0/10");
}

} // namespace
