#pragma once
// A record form over a table of the test's own fields, with the run's state it reads (the
// application folder, the database control, the application, the table list).
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "recordform/ControlInfo.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

class Fiche : public ::testing::Test {
protected:
    void SetUp() override {
        ancien_chemin = G_frmMain().G_AppPath;
        ancienne_bd = G_frmMain().ControlBD;
        ancienne_appli = G_frmMain().G_Application;
        G_frmMain().G_AppPath = appli.Programme();
        G_frmMain().ControlBD = &bd;
        auto a = std::make_shared<ClassApplication>();
        a->DistanceVChamps = 100;
        a->SteMonnaie = "€";
        G_frmMain().G_Application = a;
        table = std::make_shared<ClassTable>();
        table->NomTable = "Fiche";
        table->Modification = table->ModeEcriture = table->Modification_tmp = true;
        table->CreerCleInterne();
        G_frmMain().G_ListeTables.Add(table, "Fiche");
        mot_de_passe::VideCache();
    }
    void TearDown() override {
        G_frmMain().G_ListeTables.Remove("Fiche");
        G_frmMain().G_AppPath = ancien_chemin;
        G_frmMain().ControlBD = ancienne_bd;
        G_frmMain().G_Application = ancienne_appli;
        mot_de_passe::VideCache();
    }
    ClassAttribut& Champ(const QString& nom, const QString& type, short lg = 10) {
        auto a = std::make_shared<ClassAttribut>();
        a->Initialisation(nom, nom, type, lg, short(table->ListeAttribut.Count() + 1));
        table->ListeAttribut.Add(a, nom);
        return *a;
    }
    // Binds and builds the record; the record text after completion.
    QString Construit(const QString& texte, bool verrou_avant = false) {
        f.Initialisation(table, table, QString(), "Donnees");
        f.PutVerrouille(verrou_avant);
        QString t = texte;
        QString cle = "0000007";
        f.InitChamps(t, true, cle, 12000, 8000);
        return t;
    }
    ClassAttribut& Attr(const QString& nom) { return *table->ListeAttribut.Item(nom); }
    // The form on screen, where the user clicks it.
    void Montre() {
        if (f.isVisible()) return;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    }
    // Another table, kept in the folder "Donnees" under the base name.
    static std::shared_ptr<ClassTable> AutreTable(const QString& nom, const QString& base) {
        auto t = std::make_shared<ClassTable>();
        t->NomTable = nom;
        t->NomFichier = "Donnees\\" + base;
        t->dossier = "Donnees";
        t->BasenameFichier = base;
        t->CreerCleInterne();
        return t;
    }
    // The form's table kept in one shared file of named records, with one record.
    void TableDeFiches() {
        table->identifiant = "Nom";
        Champ("Nom", "CHAINE");
        Champ("Notes", "TEXTE");
        table->NomFichier = "Donnees\\Fiches";
        table->dossier = "Donnees";
        table->BasenameFichier = "Fiches";
        appli.Ecrit("Donnees/Fiches", "EnTeTe:ClE_InTeRnE\tNom\tNotes\r\n0000005\tMartin\ta;b\r\n");
    }

    DossierTemporaire appli;
    ControlBD bd;
    std::shared_ptr<ClassTable> table;
    ControlInfo f;
    QString ancien_chemin;
    ControlBD* ancienne_bd = nullptr;
    std::shared_ptr<ClassApplication> ancienne_appli;
};

