/*
 * Gives each test a freshly loaded copy of the demo: construction saves the shared state, SetUp
 * redirects it to the copy and registers the tables, and TearDown undoes this before the members
 * are destroyed.
 */
#pragma once
// The demo edition copied and loaded as the run's tables, for the tests of the areas that
// read it; the run's state is put back afterwards.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

class DemoChargee : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier.CopieDossier(QV_SOURCE_DIR "/demo"));
        e.G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        QDir(dossier.Local()).mkpath("DEFAUT");
        // Emptied once the path and user have changed, so nothing cached under the earlier ones
        // reaches the test.
        mot_de_passe::VideCache();
        bd.ChargeSchemaBD(*appli, tables, "BD2.bd2", bd.ChargeIntroBD2());
        for (const auto& t : tables) e.G_ListeTables.Add(t, t->NomTable);
    }
    // Runs even when the copy's assertion ends SetUp early; tables is then empty and the loop
    // removes nothing.
    void TearDown() override {
        // The key must match the one given to Add, so a test must not change NomTable.
        for (const auto& t : tables) e.G_ListeTables.Remove(t->NomTable);
        e.G_MoisDebCourant = mois;
        e.G_AnneeDebCourante = annee;
        e.G_AmplitudeCourante = amplitude;
        e.G_Application = appli_avant;
        e.ControlBD = nullptr;
        e.G_AppPath = chemin_avant;
        MultiUser::G_Utilisateur = utilisateur;
        mot_de_passe::VideCache();
    }

    // Must stay first: members initialise in declaration order, and the values saved below are
    // read through it.
    EtatApplication& e = G_frmMain();
    const QString chemin_avant = e.G_AppPath;
    const QString utilisateur = MultiUser::G_Utilisateur;
    const std::shared_ptr<ClassApplication> appli_avant = e.G_Application;
    const short mois = e.G_MoisDebCourant, annee = e.G_AnneeDebCourante, amplitude = e.G_AmplitudeCourante;
    DossierTemporaire dossier;
    std::shared_ptr<ClassApplication> appli = std::make_shared<ClassApplication>();
    Collection<std::shared_ptr<ClassTable>> tables;
    ControlBD bd;
};
