// A key typed after the edit moves, as a new user types it. After Escape: on "Cabinet
// Dufresne"'s "Ville" (a string cell, its editor on "Lyon"), Escape, then "X", then a click on
// another row and "Enregistrer". The "X" lands in the cell whose editor shows after Escape, or
// nowhere when none shows (Escape stops on the next cell, "Téléphone", which has no editor of
// its own); the clients' file then differs in that cell alone.
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/visite/Visite.h"
#include "tests/support/EcranControles.h"

#include <QLineEdit>
#include <QScrollBar>

using Visite::VisiteDemo;

TEST_F(VisiteDemo, ClientsUneToucheApresEchap) {
    if (!Visite::SurEcranXvfb()) return;
    const auto fichier = [] {
        return Disque::LitOctets(G_frmMain().G_AppPath + QStringLiteral("\\Donnees\\Clients.txt")).value_or(QByteArray());
    };
    Promene([&](Visite::Promenade& p) {
        frmMain& f = p.Principale();
        const QByteArray avant = fichier();
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
        ControlTableur& t = *f.ControlTableur1;
        GrilleFlex& g = *t.FlexGrid;
        const int nom = t.G_Table->ListeAttribut.Item("Nom")->indice;
        const int ville = t.G_Table->ListeAttribut.Item("Ville")->indice;
        int r = -1;
        for (int i = g.FixedRows(); i < g.Rows() && r < 0; ++i)
            if (g.TextMatrix(i, nom) == QLatin1String("Cabinet Dufresne")) r = i;
        ASSERT_GE(r, g.FixedRows());
        ASSERT_TRUE(Ecran::CliqueCellule(g, r, ville));
        QApplication::processEvents();
        ASSERT_TRUE(t.ZoneChaine->isVisible());
        ASSERT_EQ(t.ZoneChaine->text(), "Lyon");
        ASSERT_TRUE(Ecran::Touche(t.ZoneChaine, Qt::Key_Escape));
        // Escape stops on the next cell that may be edited, though it opens no editor.
        EXPECT_EQ(g.Col(), t.G_Table->ListeAttribut.Item("Telephone")->indice);
        for (const QString& faute : Visite::FrappeApresDeplacement(t, QStringLiteral("Clients, Echap depuis Ville"), true, Qt::Key_X))
            ADD_FAILURE() << faute.toStdString();
        ASSERT_TRUE(Ecran::CliqueCellule(g, r == g.FixedRows() ? r + 1 : g.FixedRows(), nom));
        ASSERT_TRUE(Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer"));
        for (const QString& faute : Visite::CellulesChangees(avant, fichier(), Visite::Bilan().changements))
            ADD_FAILURE() << "Donnees/Clients.txt : " << faute.toStdString();
    });
}

// An editor open when the grid scrolls (a click on its scroll bar's arrow) or when a tool-bar
// command adds a row ("Nouveau" in "Devis d'articles") hides first: a key typed then changes
// no cell, or only the cell of the editor the new row opens.
TEST_F(VisiteDemo, DefilementEtNouvelleLigne) {
    if (!Visite::SurEcranXvfb()) return;
    Promene([&](Visite::Promenade& p) {
        frmMain& f = p.Principale();
        ControlTableur& t = *f.ControlTableur1;
        const auto regle = [&](const QString& cas) {
            for (const QString& faute : Visite::FrappeApresDeplacement(t, cas, true, Qt::Key_X)) ADD_FAILURE() << faute.toStdString();
        };
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
        GrilleFlex& g = *t.FlexGrid;
        ASSERT_TRUE(Ecran::CliqueCellule(g, 1, t.G_Table->ListeAttribut.Item("Ville")->indice));
        ASSERT_TRUE(t.ZoneChaine->isVisible());
        QScrollBar* barre = g.horizontalScrollBar();
        ASSERT_TRUE(barre->isVisible());
        const int position = barre->value();
        ASSERT_TRUE(Ecran::Clique(barre, Qt::LeftButton, QPoint(barre->width() - 3, barre->height() / 2)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return barre->value() != position; }, DelaiAttente));
        EXPECT_FALSE(t.ZoneChaine->isVisible());
        regle(QStringLiteral("Clients, défilement"));

        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "DevisArticles"));
        ASSERT_TRUE(Ecran::CliqueCellule(g, 1, t.G_Table->ListeAttribut.Item("Numero")->indice));
        ASSERT_TRUE(t.ZoneChaine->isVisible());
        const int lignes = g.Rows();
        p.Etape(QStringLiteral("Devis d'articles › Nouveau"), [&] { Ecran::CliqueBarre(*t.MenuXP, QStringLiteral("NewArticle")); },
                [&] { return g.Rows() > lignes; });
        ASSERT_EQ(g.Rows(), lignes + 1);
        regle(QStringLiteral("Devis d'articles, Nouveau"));
        // The row added is removed, as the user removes it.
        EssaiAppli::CliqueLignes(t, {g.Row()});
        p.Etape(QStringLiteral("Devis d'articles › Supprimer la ligne ajoutée"),
                [&] { Ecran::CliqueBarre(*t.MenuXP, QStringLiteral("DelArticle")); }, [&] { return g.Rows() == lignes; });
        EXPECT_EQ(g.Rows(), lignes);
    });
}
