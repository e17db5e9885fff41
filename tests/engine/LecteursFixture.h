#pragma once
// The tables of the reader tests: the small files of tests/fixtures/lecteurs copied into
// an application folder of the test's own, and their descriptors.
#include "ControlBDFixture.h"


namespace lecteurs_test {

using namespace stockage_test;

class Lecteurs : public Stockage {
protected:
    void SetUp() override {
        Stockage::SetUp();
        PoseDossier(QStringLiteral(QV_FIXTURES "/lecteurs"));
        clients = Table("Clients", {{"Nom"}, {"Prenom"}, {"Ville"}});
    }

    // A table kept in another folder than "Donnees".
    std::shared_ptr<ClassTable> TableDans(const QString& dossier, const QString& base, const QString& nom,
                                          std::initializer_list<Champ> champs) {
        auto t = Table(nom, champs);
        t->dossier = dossier;
        t->BasenameFichier = base;
        t->NomFichier = dossier + '\\' + base;
        return t;
    }

    std::shared_ptr<ClassTable> clients;
};

} // namespace lecteurs_test
