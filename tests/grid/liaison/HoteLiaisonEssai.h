/*
 * Lets a test play the binding's host by forwarding each overridden call to a std::function the
 * test may fill. All entries live in one static host, so they are shared by the whole process
 * until Remise replaces them with empty ones. LiaisonEssai() has to run before the binding is
 * used, since it is what installs the host; the test then assigns lambdas through the reference it
 * returns.
 */
#pragma once
// The binding's host for tests: each call goes to its entry (nothing when unset).
// LiaisonEssai() installs it and gives its entries; every test starts with them cleared and
// the host uninstalled.
#include "grid/liaison/ControlBDLiaison.h"
#include "platform/Hotes.h"

#include <functional>

struct EntreesLiaisonEssai {
    std::function<void(ClassTable&, const QString&, const QString&, bool, const QString&)> GetTableMySql;
    std::function<void(ClassTable&, ControlTableur&)> MajTableMySqlWithTableur;
    std::function<void(ClassTable&, const QString&, bool)> GetTableMySqlAvecFils;
    std::function<void()> InitialisationStock;
};

class HoteLiaisonEssai : public HoteLiaison {
public:
    EntreesLiaisonEssai e;
    // Stock depends on its own entry alone. For another service one filled table entry is enough,
    // so a test that sets only GetTableMySql also makes the two other table calls available, and
    // those do nothing.
    bool Disponible(Service s) const override {
        return s == Service::Stock ? bool(e.InitialisationStock)
                                   : e.GetTableMySql || e.MajTableMySqlWithTableur || e.GetTableMySqlAvecFils;
    }
    void GetTableMySql(ClassTable& t, const QString& i, const QString& c, bool cr, const QString& id) override {
        if (e.GetTableMySql) e.GetTableMySql(t, i, c, cr, id);
    }
    void MajTableMySqlWithTableur(ClassTable& t, ControlTableur& g) override {
        if (e.MajTableMySqlWithTableur) e.MajTableMySqlWithTableur(t, g);
    }
    void GetTableMySqlAvecFils(ClassTable& t, const QString& v, bool c) override {
        if (e.GetTableMySqlAvecFils) e.GetTableMySqlAvecFils(t, v, c);
    }
    void InitialisationStock() override {
        if (e.InitialisationStock) e.InitialisationStock();
    }

    static HoteLiaisonEssai& Unique() {
        static HoteLiaisonEssai hote;
        return hote;
    }
    static void Remise() {
        // Drops the lambdas too, which may have captured a fixture that no longer exists.
        Unique().e = EntreesLiaisonEssai();
        HoteLiaison::Installe(nullptr);
    }
};

inline EntreesLiaisonEssai& LiaisonEssai() {
    Plateforme::EnregistreRemise(HoteLiaisonEssai::Remise);
    HoteLiaison::Installe(&HoteLiaisonEssai::Unique());
    return HoteLiaisonEssai::Unique().e;
}
