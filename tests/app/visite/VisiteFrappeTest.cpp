// A key typed after Escape, as a new user types it: on "Cabinet Dufresne"'s "Ville" (a
// string cell, its editor on "Lyon"), Escape, then "X", then a click on another row and
// "Enregistrer". The "X" lands in the cell whose editor shows after Escape, or nowhere when
// none shows (the next cell, "Téléphone", has no editor of its own); the clients' file then
// differs in that cell alone.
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
        for (const QString& faute : Visite::FrappeApresDeplacement(t, QStringLiteral("Clients, Echap depuis Ville"), true, Qt::Key_X))
            ADD_FAILURE() << faute.toStdString();
        ASSERT_TRUE(Ecran::CliqueCellule(g, r == g.FixedRows() ? r + 1 : g.FixedRows(), nom));
        ASSERT_TRUE(Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer"));
        for (const QString& faute : Visite::CellulesChangees(avant, fichier(), Visite::Bilan().changements))
            ADD_FAILURE() << "Donnees/Clients.txt : " << faute.toStdString();
    });
}
