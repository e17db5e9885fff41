#pragma once
// A run with stock management on: a description whose stock table "Articles" has the
// reference "Ref" and the supplier reference "RefF", the data folder a temporary one. The
// run's state is put back afterwards.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

class AvecStock : public ::testing::Test {
protected:
    void SetUp() override {
        e.G_AppPath = dossier.Programme();
        appli->GestionStock = true;
        appli->DescStock = desc;
        e.G_Application = appli;
        desc->TableStock = "Articles";
        desc->AttrRefStock = "Ref";
        desc->AttrRefFournStock = "RefF";
        Repondeur().Vide();
    }
    void TearDown() override {
        e.G_Application = avant;
        e.G_AppPath = chemin;
    }

    EtatApplication& e = G_frmMain();
    const std::shared_ptr<ClassApplication> avant = e.G_Application;
    const QString chemin = e.G_AppPath;
    DossierTemporaire dossier;
    std::shared_ptr<ClassApplication> appli = std::make_shared<ClassApplication>();
    std::shared_ptr<ClassDescStock> desc = std::make_shared<ClassDescStock>();
};
