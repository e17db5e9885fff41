// A parameter file written on another system, its lines ended by LF or CR alone, starts the
// same edition as one ended by CR LF: its title, its side menu, its table and its rows.
#include "tests/app/EssaiAppli.h"

#include <gtest/gtest.h>

namespace {

class ParametresFinsDeLigne : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tDEFAUT\t\t0\r\n");
        appli.Ecrit("Donnees/Chantiers.txt", "EnTeTe:ClE_InTeRnE\tNom\r\n0000001\tRue Haute\r\n");
        Repondeur().Vide();
    }
};

TEST_F(ParametresFinsDeLigne, LfCrLfAndCrEndsReadAlike) {
    const QStringList lignes = {"TITRE_APPLI\tChantiers du Sud", "NOM_PRODUIT\tQuillaro",
                                "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI",
                                "TABLE\tChantiers\tDonnees\\Chantiers.txt\tChantiers", "ATTRIBUT\tNom\tNom\tCHAINE\t30"};
    QStringList vus;
    for (const char* fin : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(fin).toHex().toStdString());
        NouveauProgramme();
        Repondeur().Vide();
        Parametres(lignes.join(QString::fromLatin1(fin)) + QString::fromLatin1(fin));
        QString titre, cellule;
        QStringList menu;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      titre = f.windowTitle();
                      for (int i = 0; i < f.MenuXP->nb_categories(); ++i)
                          for (const UneTableMenu& t : f.MenuXP->Categorie(i).tables)
                              menu << f.MenuXP->Categorie(i).Libelle + "/" + t.Cle;
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Chantiers"));
                      cellule = f.ControlTableur1->FlexGrid->TextMatrix(1, f.ControlTableur1->G_Table->ListeAttribut.Item("Nom")->indice);
                  }),
                  0);
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
        EXPECT_EQ(menu, QStringList{"Fichiers/Chantiers"});
        EXPECT_EQ(cellule, "Rue Haute");
        vus << titre;
    }
    ASSERT_EQ(vus.size(), 3);
    EXPECT_TRUE(vus[0].contains("Chantiers du Sud")) << vus[0].toStdString();
    EXPECT_FALSE(vus[0].contains("NOM_PRODUIT"));
    EXPECT_EQ(vus[1], vus[0]);
    EXPECT_EQ(vus[2], vus[0]);
}

} // namespace
