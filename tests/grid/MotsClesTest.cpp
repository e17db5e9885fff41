// The keyword browser's tree and its printed list.
#include "core/Disque.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "grid/MotsCles.h"
#include "grid/frmMotCle.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTreeWidget>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Builds three small tables that refer to each other by name, then follows their keywords from the
// attribute list to the tree, the printed page and the window. GetListeAttributLocauxEtDistants
// gives the list, Remplit turns it into nodes, and PageHtml prints those nodes, while frmMotCle
// starts from the list itself. The tables are reached through the global G_ListeTables, so each
// test fills it first and clears it afterwards. Messages are collected by Repondeur.
class MotsClesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Repondeur().Vide();
        devis = TableAvecCle("Devis");
        devis->Libelle = "Devis & offres";
        clients = TableAvecCle("Clients");
        clients->Libelle = "Clients";
        lignes = TableAvecCle("Lignes");
        lignes->Libelle = "Lignes de devis";
        // Registered by name because the attributes below refer to Clients and Lignes only by
        // their names.
        for (const auto& t : {devis, clients, lignes}) G_frmMain().G_ListeTables.Add(t, t->NomTable);
        Mot(*devis, "Num", "CHAINE", "Numéro <du> devis");
        // With an empty keyword label, the line's text is put together from the label, the
        // attribute's name and its online help.
        auto date = Mot(*devis, "DateDevis", "DATE", "");
        date->Libelle = "Date";
        date->AideEnLigne = "du devis";
        date->DescInternet->FormatsMotCle = "%L";
        date->DescInternet->GeneMotCleFrancs = true;
        auto alias = std::make_shared<ClassMotCleAlias>();
        alias->MotCleAlias = "Date_Lettres";
        alias->MotCleAlias_Libelle = "La date en lettres";
        date->DescInternet->ListeMotCleAlias.Add(alias);
        // The tab names a table, whose label becomes the group's heading. Absente is registered
        // nowhere, so Remise stays at the top level and one error is told.
        Mot(*devis, "Quantite", "NUMERIQUE", "Quantité")->OngletParDefaut = "Lignes";
        Mot(*devis, "Remise", "NUMERIQUE", "Remise")->OngletParDefaut = "Absente";
        Mot(*devis, "Client", "INFOS:Clients", "");
        // Interne is not marked as a keyword, so it must be missing from the list and the tree.
        AjouteColonne(*devis, "Interne", "CHAINE", 10);
        Mot(*clients, "Nom", "CHAINE", "Nom du client");
        Mot(*clients, "Ville", "CHAINE", "Ville du client");
    }
    void TearDown() override { G_frmMain().G_ListeTables.Clear(); }
    static std::shared_ptr<ClassAttribut> Mot(ClassTable& t, const QString& nom, const QString& type, const QString& lib) {
        auto a = AjouteColonne(t, nom, type, 10);
        a->DescInternet->IsMotCle = true;
        a->DescInternet->LibMotCle = lib;
        return a;
    }
    std::shared_ptr<ClassTable> devis, clients, lignes;
};

TEST_F(MotsClesTest, TreeGroupsAndTexts) {
    const auto liste = MotsCles::GetListeAttributLocauxEtDistants(*devis, true);
    QStringList chemins;
    for (const auto& a : liste) chemins << a->chemin;
    // The link gives no entry of its own: Client is replaced, at its place, by the keywords of the
    // table it points to. The alias is not here either; it appears only in the tree.
    EXPECT_EQ(chemins, QStringList({"Num", "DateDevis", "Quantite", "Remise", "Client.Nom", "Client.Ville"}));

    const MotsCles::Arbre arbre = MotsCles::Remplit(*devis, liste);
    QStringList vus;
    // The parent is an index into noeuds, -1 at the top level: 3 is "Lignes de devis", the fourth
    // node. A group has an empty tag.
    for (const auto& n : arbre.noeuds) vus << QString::number(n.parent) + "|" + n.texte + "|" + n.tag;
    EXPECT_EQ(vus, QStringList({
                       "-1|_Num.................: Numéro <du> devis|_Num",
                       "-1|_DateDevis...........: Date - DateDevis - du devis (%L) (*) (**)|_DateDevis",
                       "-1|_Date_Lettres........: La date en lettres|_Date_Lettres",
                       "-1|Lignes de devis|",
                       "3|_Quantite............: Quantité|_Quantite",
                       "-1|_Remise..............: Remise|_Remise",
                       "-1|Clients|",
                       "6|_Client.Nom..........: Nom du client|_Client.Nom",
                       "6|_Client.Ville........: Ville du client|_Client.Ville",
                   }));
    // The tab table that does not exist is told; the program goes on.
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur: La table onglet Absente n'existe pas !!"});

    MotsCles::Arbre long_mot;
    // Dots fill shorter keywords up to the column of the colon; this one is already longer, so it
    // gets none and is not cut.
    long_mot.AjouteMotCle("", "", "UnMotCleDeVingtCinqCar", "x");
    EXPECT_EQ(long_mot.noeuds[0].texte, "_UnMotCleDeVingtCinqCar: x");
}

TEST_F(MotsClesTest, PrintedListMatchesItsGoldenCopy) {
    DossierTemporaire d;
    const MotsCles::Arbre arbre = MotsCles::Remplit(*devis, MotsCles::GetListeAttributLocauxEtDistants(*devis, true));
    const QString chemin = d.Programme() + "\\mots_cle.htm";
    // The date is passed in as text, so the page stays the same whatever day the test runs.
    ASSERT_TRUE(Disque::EcritTexte(chemin, MotsCles::PageHtml(*devis, arbre, "27/12/2026")));
    QFile ecrit(d.Local() + "/mots_cle.htm");
    QFile golden(QStringLiteral(QV_FIXTURES "/motscles/mots_cle.htm"));
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Raw bytes are compared, so a change of encoding or line ends fails as well as a change of
    // text.
    EXPECT_EQ(ecrit.readAll(), golden.readAll());

    // Without nodes, the table must still be closed right after its heading row.
    const QString vide = MotsCles::PageHtml(*devis, MotsCles::Arbre(), "27/12/2026");
    EXPECT_TRUE(vide.endsWith("Libellé</b></font></td>\r\n</tr>\r\n</table>\r\n"));
}

TEST_F(MotsClesTest, WindowCopiesAKeywordNotAGroup) {
    frmMotCle f;
    f.Initialisation(*devis, MotsCles::GetListeAttributLocauxEtDistants(*devis, true));
    // Three plain keywords, the group of Lignes, Remise and the group of Clients; the last is
    // therefore at index 5.
    EXPECT_EQ(f.TreeViewMotsCle->topLevelItemCount(), 6);
    QTreeWidgetItem* groupe = f.TreeViewMotsCle->topLevelItem(5);
    ASSERT_EQ(groupe->text(0), "Clients");
    f.show();
    // A right click on the line; what its menu offers, left open.
    const auto menu_sur = [&](QTreeWidgetItem* n) {
        // The click goes to a point of the viewport, so the line must be scrolled into view before
        // its rectangle is read.
        f.TreeViewMotsCle->scrollToItem(n);
        Ecran::Clique(f.TreeViewMotsCle->viewport(), Qt::RightButton, f.TreeViewMotsCle->visualItemRect(n).center());
        QStringList textes;
        // The actions are read only from an open menu; an empty list thus means that none opened.
        if (f.popup->isVisible())
            for (QAction* a : f.popup->actions()) textes << a->text();
        return textes;
    };
    EXPECT_EQ(menu_sur(groupe), QStringList());
    EXPECT_FALSE(f.popup->isVisible());
    EXPECT_EQ(f.TreeViewMotsCle->currentItem(), groupe);
    // No menu opens on a group; the copy itself refuses one all the same.
    QApplication::clipboard()->setText("avant");
    f.ClicSurPopup("COPIER");
    EXPECT_EQ(QApplication::clipboard()->text(), "avant");
    EXPECT_EQ(menu_sur(groupe->child(0)), QStringList{"Copier"});
    Ecran::CliqueAction(*f.popup, "Copier");
    // What is copied is the node's tag, not the displayed text with its dots and label.
    EXPECT_EQ(QApplication::clipboard()->text(), "_Client.Nom");
    // Beside the lines, a right click is on no keyword: no menu, the current line kept.
    f.TreeViewMotsCle->scrollToBottom();
    const QPoint vide(4, f.TreeViewMotsCle->viewport()->height() - 3);
    // If a line lay under this point, the click below would test something else, so the test stops
    // here.
    ASSERT_EQ(f.TreeViewMotsCle->itemAt(vide), nullptr);
    Ecran::Clique(f.TreeViewMotsCle->viewport(), Qt::RightButton, vide);
    EXPECT_FALSE(f.popup->isVisible());
    EXPECT_EQ(f.TreeViewMotsCle->currentItem(), groupe->child(0));
}

TEST_F(MotsClesTest, TheFramesTitlesFollowTheLook) {
    // The image and the black title are separate choices: 2011 has its own image but, like 2009
    // and 2010, no black title.
    const struct {
        const char* look;
        const char* image;
        bool noir;
    } cas[] = {{"2009", "Look2009_titreO", false}, {"2010", "Look2009_titreO", false},
               {"2011", "Look2011_titreO", false}, {"2012", "Look2012_titreO", true},
               {"2014", "Look2012_titreO", true},  {"2016", "Look2012_titreO", true}};
    for (const auto& c : cas) {
        EXPECT_EQ(MotsCles::ImageTitre(c.look), c.image) << c.look;
        EXPECT_EQ(MotsCles::TitreNoir(c.look), c.noir) << c.look;
    }
    frmMotCle f;
    f.Initialisation(*devis, MotsCles::GetListeAttributLocauxEtDistants(*devis, true));
    // Beyond the names, the window must really have loaded a picture.
    EXPECT_FALSE(f.ImageTitreAide->pixmap().isNull());
}

} // namespace
