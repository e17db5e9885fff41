#pragma once
// What the filter tests share: an application folder of their own with a users file, a
// table with a date, a numeric and two value filters, and filters built in one line.
#include "tests/engine/ControlBDFixture.h"

#include "core/chryptage.h"
#include "core/services/mot_de_passe.h"
#include "engine/filtres/FiltresTable.h"

namespace filtres_test {

inline std::shared_ptr<ClassUnFiltre> Filtre(const char* nom, const char* desc = "") {
    auto f = std::make_shared<ClassUnFiltre>();
    f->NomAttribut = QString::fromUtf8(nom);
    f->DescFiltre = QString::fromUtf8(desc);
    f->TitreFiltre = QString::fromUtf8(nom);
    return f;
}
inline std::shared_ptr<ClassUnFiltre> FiltreDate(const char* nom) {
    auto f = Filtre(nom, "FILTRE_DATE");
    f->DescFiltre += QStringLiteral(":") + f->NomAttribut;
    f->IsFiltreDate = true;
    return f;
}
inline std::shared_ptr<ClassUnFiltre> FiltreNumerique(const char* nom) {
    auto f = Filtre(nom, "FILTRE_NUMERIQUE");
    f->DescFiltre += QStringLiteral(":") + f->NomAttribut;
    f->IsFiltreNumerique = true;
    return f;
}
inline QStringList Valeurs(const ClassUnFiltre& f) {
    QStringList l;
    for (const QString& v : *f.ListeValeurs) l << v;
    return l;
}

class Filtres : public stockage_test::Stockage {
protected:
    void SetUp() override {
        Stockage::SetUp();
        Utilisateurs("USER\tTESTEUR\tmdp\t0\tcompta\r\nUSER\tCHEF\tmdp\t0\tSUPERUTILISATEUR");
        Repondeur().Vide();
    }
    void TearDown() override {
        mot_de_passe::VideCache();
        Stockage::TearDown();
    }
    void Utilisateurs(const char* clair) {
        mot_de_passe::VideCache();
        Pose("password.dat", chryptage::DecaleOctets(Codec::VersAnsi(QString::fromUtf8(clair)), chryptage::DecalageA));
    }
};

} // namespace filtres_test
