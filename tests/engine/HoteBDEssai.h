#pragma once
// The MySQL layer for tests: the creation request goes to an entry. Unique() installs it;
// every test starts with it cleared and uninstalled.
#include "engine/ControlBD.h"
#include "platform/Hotes.h"

#include <functional>

class HoteBDEssai : public HoteBD {
public:
    std::function<QString(ClassTable&, const QString&)> creation;
    QString CreationMySql(ClassTable& t, const QString& id_pere) override {
        return creation ? creation(t, id_pere) : QString();
    }
    static HoteBDEssai& Unique() {
        static HoteBDEssai hote;
        Plateforme::EnregistreRemise(Remise);
        HoteBD::Installe(&hote);
        return hote;
    }

private:
    static void Remise() {
        Unique().creation = nullptr;
        HoteBD::Installe(nullptr);
    }
};
