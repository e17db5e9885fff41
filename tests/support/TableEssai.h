#pragma once
// A table descriptor made in code: the internal key, then one field a name, of the type
// that type_de gives it (CHAINE when none), every field in the generic export.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"

#include <QStringList>
#include <functional>
#include <memory>

inline std::shared_ptr<ClassTable> TableEssai(const QString& nom, const QStringList& champs,
                                              const std::function<QString(const QString&)>& type_de = {}) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    t->CreerCleInterne();
    for (const QString& c : champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = c;
        a->TypeAttr = type_de ? type_de(c) : QStringLiteral("CHAINE");
        a->DansExportGene = true;
        a->indice = short(t->ListeAttribut.Count() + 1);
        t->ListeAttribut.Add(a, c);
    }
    return t;
}
