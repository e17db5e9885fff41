// The demo's statistics entries on its own invoices and quotes, figures counted by hand.
#include "charts/frmStatistiques.h"

#include "charts/PageStatique.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassStatistique.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "platform/graphiques/GrapheQt.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(DemoStatistiques, InvoicesByYearBesideTheQuotes) {
    DossierTemporaire dossier;
    ASSERT_TRUE(dossier.CopieDossier(QV_SOURCE_DIR "/demo"));
    EtatApplication& e = G_frmMain();
    const QString chemin_avant = e.G_AppPath, utilisateur = MultiUser::G_Utilisateur;
    const auto appli_avant = e.G_Application;
    e.G_AppPath = dossier.Programme();
    MultiUser::G_Utilisateur = "DEFAUT";
    QDir(dossier.Local()).mkpath("DEFAUT");
    mot_de_passe::VideCache();
    auto appli = std::make_shared<ClassApplication>();
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;
    bd.ChargeSchemaBD(*appli, tables, "BD2.bd2", bd.ChargeIntroBD2());
    ASSERT_EQ(appli->ListeStatistiques.Count(), 2);
    EXPECT_EQ(appli->ListeStatistiques.at(1)->LibCompare, "Devis");
    for (const auto& t : tables) e.G_ListeTables.Add(t, t->NomTable);
    e.G_Application = appli;

    QStringList series;
    double janvier = 0, devis_janvier = 0, fevrier = 0;
    {
        frmStatistiques f;
        f.Initialisation(2);
        f.AnneeDebut->setCurrentText("2025");
        f.AnneeFin->setCurrentText("2025");
        for (int s = 0; s < f.Courbe->NbSeries(); ++s) series << f.Courbe->EtiquetteSerie(s);
        janvier = f.Courbe->Valeur(0, 0);
        fevrier = f.Courbe->Valeur(0, 1);
        devis_janvier = f.Courbe->Valeur(1, 0);
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    // F25-001 1148 in January, F25-002 2724 in February; quotes D25-001 and D25-002 in
    // January (1148 + 2724), D25-003 in February.
    EXPECT_EQ(series, QStringList({"2025 : 3872,00", "Devis : 4431,80"}));
    EXPECT_DOUBLE_EQ(janvier, 1148);
    EXPECT_DOUBLE_EQ(fevrier, 2724);
    EXPECT_DOUBLE_EQ(devis_janvier, 3872);

    for (const auto& t : tables) e.G_ListeTables.Remove(t->NomTable);
    e.G_Application = appli_avant;
    e.G_AppPath = chemin_avant;
    MultiUser::G_Utilisateur = utilisateur;
    mot_de_passe::VideCache();
}

} // namespace
