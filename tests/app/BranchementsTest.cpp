// The program's wiring, checked on the running main window: every area that is built is
// connected, and a cell whose window belongs to an area not built yet opens nothing and
// changes nothing.
#include "app/Branchements.h"
#include "app/frmMain.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/HoteTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

namespace {

class Branchements : public EssaiAppli::DossierAppli {};

TEST_F(Branchements, EveryBuiltAreaIsConnectedAndTheRestWaits) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QList<::Branchements::Branchement> liste;
    bool fils = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain&) {
                  liste = ::Branchements::Liste();
                  fils = HoteTableur::Courant().Disponible(HoteTableur::Service::TableFils);
              }),
              0);
    // The program's own host is the one the grids reach.
    EXPECT_TRUE(fils);
    ASSERT_FALSE(liste.isEmpty());
    QStringList en_attente;
    for (const auto& b : liste) {
        const QString nom = b.hote + "::" + b.service;
        const bool construit = QFile::exists(QStringLiteral(QV_SOURCE_DIR "/") + b.fournisseur);
        if (b.branche)
            EXPECT_TRUE(construit) << nom.toStdString() << " is connected to " << b.fournisseur.toStdString()
                                   << ", which does not exist";
        else if (construit)
            ADD_FAILURE() << nom.toStdString() << " is not connected although " << b.fournisseur.toStdString()
                          << " is built: connect it in app/Branchements.cpp";
        else
            en_attente << nom + " (" + b.fournisseur + ")";
    }
    std::cout << "Waiting for their areas:\n  " << en_attente.join("\n  ").toStdString() << std::endl;
}

const QString Schema = QString::fromUtf8(
    "TITRE_APPLI\tBranchements\r\n"
    "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
    "TABLE\tDossiers\tDonnees\\Dossiers\tDossiers\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
    "ATTRIBUT\tPhoto\tPhoto\tPHOTO:100\t10\r\n"
    "ATTRIBUT\tNotice\tNotice\tDOCUMENT:DOC\t10\r\n"
    "ATTRIBUT\tFiche\tFiche\tINFOS:Fiches\t10\r\n"
    "ATTRIBUT\tGraphe\tGraphe\tDESC_GRAPHIQUE:Dossiers\t10\r\n"
    "ATTRIBUT\tPage\tPage\tHTML\t10\r\n"
    "\r\n"
    "TABLE\tFiches\tDonnees\\Fiches\tFiches\tFILS\r\n"
    "ATTRIBUT\tTexte\tTexte\tCHAINE\t20\r\n");

TEST_F(Branchements, ACellWhoseWindowIsNotBuiltChangesNothing) {
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    Parametres(Schema);
    appli.Ecrit("Donnees/Dossiers", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tPhoto\tNotice\tFiche\tGraphe\tPage\r\n"
                                                    "0000001\tA\t\t\t\t\t\r\n"));
    appli.Ecrit("nofileinstance", "NO_INSTANCE\t41\r\n");
    QStringList changees;
    QString lignes_avant, lignes_apres;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(G_frmMain().AfficheTable("Dossiers", false, false, false));
                  ControlTableur& grille = *f.ControlTableur1;
                  lignes_avant = grille.GetTabValeurs(false);
                  for (const QString champ : {"Photo", "Notice", "Fiche", "Graphe", "Page"}) {
                      GrilleFlex& g = *grille.FlexGrid;
                      g.SetRow(1);
                      g.SetCol(grille.G_Table->ListeAttribut.Item(champ)->indice);
                      grille.FlexGrid_MouseUp(1, 0, 0, g.RowHeight(0) + 10);
                      if (grille.G_DonneesModifies) changees << champ;
                  }
                  lignes_apres = grille.GetTabValeurs(false);
              }),
              0);
    EXPECT_TRUE(changees.isEmpty()) << changees.join(", ").toStdString();
    EXPECT_EQ(lignes_apres, lignes_avant);
    EXPECT_EQ(Lit("nofileinstance"), "NO_INSTANCE\t41\r\n");
    EXPECT_FALSE(Existe("Donnees\\Fiches0000042"));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

} // namespace
