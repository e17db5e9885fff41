// The main window's table display ends with the footer totals of the grid.
#include "controls/ControlPiedTableur.h"
#include "grid/ControlTableur.h"
#include "tests/app/EssaiAppli.h"

#include <gtest/gtest.h>

namespace {

class AffichageTotaux : public EssaiAppli::DossierAppli {};

TEST_F(AffichageTotaux, DisplayComputesTheFooterTotals) {
    Utilisateurs("USER\tALICE\ta\t0\r\n");
    Parametres(QString::fromUtf8("TITRE_APPLI\tFactures\r\n"
                                 "CATEGORIE\tVentes\tVENTES\tARBRE\tOUI\r\n"
                                 "TABLE\tFactures\tDonnees\\Factures.txt\tFactures\r\n"
                                 "ATTRIBUT\tClient\tClient\tCHAINE\t30\r\n"
                                 "CALCUL_COLONNE\tNOMBRE_DIFFERENT\r\n"
                                 "ATTRIBUT\tTotal HT\tTotalHT\tNUMERIQUE\t12\r\n"
                                 "CALCUL_COLONNE\tSOMME_DBL\r\n"));
    appli.Ecrit("Donnees/Factures.txt", Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tClient\tTotalHT\r\n"
                                                        "0000001\tDurand\t100,50\r\n"
                                                        "0000002\tMartin\t20\r\n"
                                                        "0000003\tdurand\t1,25\r\n"));
    QStringList pied;
    EssaiAppli::PiloteConnexion connexion([](frmLogin& login) { EssaiAppli::Saisit(login, "alice", "a"); });
    ModuleMain::AuDemarrage = [&pied](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, &pied] {
            EXPECT_TRUE(G_frmMain().AfficheTable("Factures", false, false, true));
            const ControlPiedTableur& zones = *f.ControlTableur1->PiedTableur;
            for (int i = 0; i < zones.nb_zones(); ++i) pied << zones.Zone(i).Caption;
            f.close();
        });
    };
    ASSERT_EQ(ModuleMain::Main({Executable()}), 0);
    EXPECT_EQ(pied, (QStringList{"Nb(Client)=2", "S(Total HT)=121,75"}));
}

} // namespace
