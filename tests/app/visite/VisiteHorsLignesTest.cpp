// A click changes only what is under the pointer, on the demo as a new user tries it: a click
// in the empty area of a grid after an editor was open, a chooser's OK after a click below its
// rows, and Escape on a row's selector button change nothing, on screen or in the files.
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/visite/Visite.h"
#include "tests/support/EcranControles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

using Visite::VisiteDemo;

namespace {

QByteArray Fichier(const QString& relatif) {
    return Disque::LitOctets(G_frmMain().G_AppPath + '\\' + relatif).value_or(QByteArray());
}

int Ligne(ControlTableur& t, const QString& champ, const QString& valeur) {
    GrilleFlex& g = *t.FlexGrid;
    const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.TextMatrix(r, c) == valeur) return r;
    return -1;
}

// Types a key where the focus is, when it is in the grid's control (a key elsewhere reaches
// no cell).
void TapeDansLaGrille(ControlTableur& t, Qt::Key touche) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == &t || t.isAncestorOf(focus))) Ecran::Touche(focus, touche);
    QApplication::processEvents();
}

void CliqueHorsLignes(GrilleFlex& g, Qt::MouseButton bouton = Qt::LeftButton) {
    const auto point = Ecran::PointHorsCellules(g, Ecran::HorsCellules::Dessous);
    ASSERT_TRUE(point) << "la grille n'a pas de place sous ses lignes";
    ASSERT_TRUE(Ecran::Clique(g.viewport(), bouton, *point));
    QApplication::processEvents();
}

bool Enregistre(frmMain& f) { return Ecran::CliqueBarre(*f.MenuBarXP, QStringLiteral("Enregistrer")); }

} // namespace

// Clients: a click below the rows of the freshly opened table selects no row; after the
// "Ville" editor of Garage Moreau was open, a click there and "ZZ" typed leave "Grenoble", and
// the clients' file, read back after "Enregistrer", is byte for byte as before. The same click
// with the right button, and a double-click, in the quotes' grid open no record window.
TEST_F(VisiteDemo, ClicSousLesLignesNeRouvrePasLEditeur) {
    if (!Visite::SurEcranXvfb()) return;
    Promene([&](Visite::Promenade& p) {
        frmMain& f = p.Principale();
        ControlTableur& t = *f.ControlTableur1;
        const QString clients = QStringLiteral("Donnees\\Clients.txt");
        const QByteArray avant = Fichier(clients);
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
        GrilleFlex& g = *t.FlexGrid;
        CliqueHorsLignes(g);
        EXPECT_TRUE(t.ListeSelection().isEmpty());

        const int r = Ligne(t, "Nom", "Garage Moreau");
        const int ville = t.G_Table->ListeAttribut.Item("Ville")->indice;
        ASSERT_GE(r, g.FixedRows());
        ASSERT_TRUE(Ecran::CliqueCellule(g, r, ville));
        QApplication::processEvents();
        ASSERT_TRUE(t.ZoneChaine->isVisible());
        ASSERT_EQ(t.ZoneChaine->text(), "Grenoble");
        const QList<long> choisies = t.ListeSelection();
        for (const Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton}) {
            CliqueHorsLignes(g, bouton);
            EXPECT_FALSE(t.ZoneChaine->isVisible()) << bouton;
            TapeDansLaGrille(t, Qt::Key_Z);
            TapeDansLaGrille(t, Qt::Key_Z);
            EXPECT_EQ(g.TextMatrix(r, ville), "Grenoble") << bouton;
            EXPECT_EQ(t.ListeSelection(), choisies) << bouton;
        }
        ASSERT_TRUE(Enregistre(f));
        EXPECT_EQ(Fichier(clients), avant);

        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
        ASSERT_EQ(t.G_Table->ModeIhmFils, "ONGLETS");
        GrilleFlex& devis = *t.FlexGrid;
        ASSERT_TRUE(Ecran::CliqueCellule(devis, devis.FixedRows(), EssaiAppli::PremiereColonneVisible(devis)));
        const auto point = Ecran::PointHorsCellules(devis, Ecran::HorsCellules::Dessous);
        ASSERT_TRUE(point);
        const Visite::Issue double_clic =
            p.Etape(QStringLiteral("double-clic sous les devis"), [&] { Ecran::DoubleClique(devis.viewport(), *point); },
                    [] { return true; });
        EXPECT_TRUE(double_clic.Vide()) << double_clic.Texte().toStdString();
    });
}

// Escape on the selector button of a row (its first column) opens no editor: the edit stays on
// the selector, a key typed then changes no cell, and the file is as before once saved.
TEST_F(VisiteDemo, EchapSurLeSelecteurNeFaitRien) {
    if (!Visite::SurEcranXvfb()) return;
    Promene([&](Visite::Promenade& p) {
        frmMain& f = p.Principale();
        ControlTableur& t = *f.ControlTableur1;
        const QString clients = QStringLiteral("Donnees\\Clients.txt");
        const QByteArray avant = Fichier(clients);
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
        GrilleFlex& g = *t.FlexGrid;
        const int r = Ligne(t, "Nom", "Garage Moreau");
        ASSERT_GE(r, g.FixedRows());
        // The row's selector, in the grid's first column.
        ASSERT_TRUE(Ecran::CliqueCellule(g, r, 0));
        QApplication::processEvents();
        ASSERT_TRUE(t.ZoneSelect->isVisible());
        ASSERT_EQ(g.Col(), 0);
        const Visite::ReleveCellules cellules(t);
        ASSERT_TRUE(Ecran::Touche(t.ZoneSelect, Qt::Key_Escape));
        QApplication::processEvents();
        EXPECT_EQ(g.Col(), 0);
        for (QWidget* editeur : std::initializer_list<QWidget*>{t.ZoneTexte, t.ZoneChaine, t.ZoneNumerique, t.ZoneDico, t.ZoneAide})
            EXPECT_FALSE(editeur->isVisible()) << editeur->objectName().toStdString();
        TapeDansLaGrille(t, Qt::Key_Z);
        for (const QString& faute : cellules.Changements(-1, 0, QStringLiteral("Echap sur le sélecteur")))
            ADD_FAILURE() << faute.toStdString();
        ASSERT_TRUE(Enregistre(f));
        EXPECT_EQ(Fichier(clients), avant);
    });
}

// The client's address chooser of a quote (its rows are the clients): after a click below its
// rows no row is chosen, OK takes none and writes no address into the quote, which stays
// unchanged.
TEST_F(VisiteDemo, ChoixDeLAdresseSansLigneNEcritRien) {
    if (!Visite::SurEcranXvfb()) return;
    Promene([&](Visite::Promenade& p) {
        frmMain& f = p.Principale();
        ControlTableur& t = *f.ControlTableur1;
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
        const int r = Ligne(t, "Numero", "D25-002");
        ASSERT_GE(r, t.FlexGrid->FixedRows());
        QString adresse = QStringLiteral("?");
        bool modifie = true, choisi = false;
        p.VisiteFenetres("frmEditTableFils", [&](QWidget& w) {
            auto& choix = static_cast<frmEditTableFils&>(w);
            QPointer<QWidget> garde(&w);
            GrilleFlex& g = *choix.Tableur->FlexGrid;
            ASSERT_GT(g.Rows(), g.FixedRows());
            CliqueHorsLignes(g);
            EXPECT_TRUE(choix.Tableur->ListeSelection().isEmpty());
            choisi = true;
            // Without a row chosen, OK takes nothing: the chooser stays, and is left by its cancelling button.
            p.Etape(QStringLiteral("OK"), [&] { Ecran::Clique(choix.Valider); }, [] { return true; });
            ASSERT_TRUE(garde && garde->isVisible());
            p.Etape(QStringLiteral("Quitter"), [&] { p.Ferme(*garde); }, [&] { return !garde || !garde->isVisible(); });
        });
        p.VisiteFenetres("frmEditOnglets", [&](QWidget& w) {
            auto& fiche = static_cast<frmEditOnglets&>(w);
            QPointer<QWidget> garde(&w);
            ControlInfo& info = *fiche.ControlInfo;
            const int champ = info.TableFiche()->ListeAttribut.Item("AdresseLivraison")->indice;
            const QString avant = info.Valeur(champ);
            p.Etape(QStringLiteral("Adresse du client"), [&] { Ecran::CliqueBouton(info, QStringLiteral("Adresse du client")); },
                    [&] { return choisi; });
            if (!garde) return;
            adresse = info.Valeur(champ);
            EXPECT_EQ(adresse, avant);
            modifie = info.G_DonneesModifies();
            p.Etape(QStringLiteral("Annuler"), [&] { Ecran::CliqueBouton(fiche, QStringLiteral("Annuler")); },
                    [&] { return !garde || !garde->isVisible(); });
        });
        p.Etape(QStringLiteral("fiche D25-002"), [&] { Ecran::DoubleCliqueCellule(*t.FlexGrid, r, EssaiAppli::PremiereColonneVisible(*t.FlexGrid)); });
        EXPECT_TRUE(choisi);
        EXPECT_NE(adresse, QString::fromUtf8("3 quai du Rhône"));
        EXPECT_FALSE(modifie);
    });
}
