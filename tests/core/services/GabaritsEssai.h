#pragma once
// The template filling's host for tests: each call goes to its entry (an empty result when
// unset). Divers::Gabarits() installs it and gives its entries; every test starts with them
// cleared and the host uninstalled.
#include "core/services/DiversFichiers.h"
#include "platform/Hotes.h"

#include <functional>

struct EntreesGabaritsEssai {
    std::function<QString(ControlTableur*, bool)> GetTabValeurs;
    std::function<QString(const QString&, const QString&, short, Collection<QString>&, ClassUneGeneInternet*)>
        TableVersHtml;
    std::function<QString(bool)> ScriptPanier;
    std::function<QString()> ScriptMontantFranc;
};

class HoteGabaritsEssai : public Divers::HoteGabarits {
public:
    EntreesGabaritsEssai e;
    QString GetTabValeurs(ControlTableur* t, bool d) override { return e.GetTabValeurs ? e.GetTabValeurs(t, d) : QString(); }
    QString TableVersHtml(const QString& n, const QString& l, short m, Collection<QString>& v,
                          ClassUneGeneInternet* g) override {
        return e.TableVersHtml ? e.TableVersHtml(n, l, m, v, g) : QString();
    }
    QString ScriptPanier(bool s) override { return e.ScriptPanier ? e.ScriptPanier(s) : QString(); }
    QString ScriptMontantFranc() override { return e.ScriptMontantFranc ? e.ScriptMontantFranc() : QString(); }

    static HoteGabaritsEssai& Unique() {
        static HoteGabaritsEssai hote;
        return hote;
    }
    static void Remise() {
        Unique().e = EntreesGabaritsEssai();
        Divers::HoteGabarits::Installe(nullptr);
    }
};

namespace Divers {
inline EntreesGabaritsEssai& Gabarits() {
    Plateforme::EnregistreRemise(HoteGabaritsEssai::Remise);
    HoteGabarits::Installe(&HoteGabaritsEssai::Unique());
    return HoteGabaritsEssai::Unique().e;
}
} // namespace Divers
