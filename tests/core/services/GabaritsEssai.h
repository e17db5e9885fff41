/*
 * Lets a test supply, call by call, the answers that the template filling asks of its host. The
 * test gets the entries from Divers::Gabarits() and assigns those it needs, and HoteGabaritsEssai
 * forwards each virtual call to the matching one. Host and entries form one static object, so an
 * assigned entry stays in force until Remise runs.
 */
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
    std::function<QString(const QString&, const QString&, const QString&, const QString&, const QString&,
                          const QString&, const QString&)>
        FiltreLignesNotice;
    std::function<QString(const QString&, const QString&, const QString&, bool)> GetLignesNT_supl;
    std::function<QString()> ScriptMontantFranc;
};

class HoteGabaritsEssai : public Divers::HoteGabarits {
public:
    EntreesGabaritsEssai e;
    // Calling an unset std::function throws std::bad_function_call, so each override tests its
    // entry first.
    QString GetTabValeurs(ControlTableur* t, bool d) override { return e.GetTabValeurs ? e.GetTabValeurs(t, d) : QString(); }
    QString TableVersHtml(const QString& n, const QString& l, short m, Collection<QString>& v,
                          ClassUneGeneInternet* g) override {
        return e.TableVersHtml ? e.TableVersHtml(n, l, m, v, g) : QString();
    }
    QString FiltreLignesNotice(const QString& a, const QString& b, const QString& c, const QString& d,
                               const QString& f, const QString& g, const QString& h) override {
        return e.FiltreLignesNotice ? e.FiltreLignesNotice(a, b, c, d, f, g, h) : QString();
    }
    QString GetLignesNT_supl(const QString& a, const QString& b, const QString& c, bool d) override {
        return e.GetLignesNT_supl ? e.GetLignesNT_supl(a, b, c, d) : QString();
    }
    QString ScriptPanier(bool s) override { return e.ScriptPanier ? e.ScriptPanier(s) : QString(); }
    QString ScriptMontantFranc() override { return e.ScriptMontantFranc ? e.ScriptMontantFranc() : QString(); }

    // Built at first use and kept until the program ends, so the pointer given to Installe stays
    // valid from one test to the next.
    static HoteGabaritsEssai& Unique() {
        static HoteGabaritsEssai hote;
        return hote;
    }
    // Assigning a fresh structure drops the old functions, which may have captured local variables
    // of a finished test by reference.
    static void Remise() {
        Unique().e = EntreesGabaritsEssai();
        Divers::HoteGabarits::Installe(nullptr);
    }
};

namespace Divers {
// A second call in the same test keeps the entries already set, since only Remise clears them.
inline EntreesGabaritsEssai& Gabarits() {
    Plateforme::EnregistreRemise(HoteGabaritsEssai::Remise);
    HoteGabarits::Installe(&HoteGabaritsEssai::Unique());
    return HoteGabaritsEssai::Unique().e;
}
} // namespace Divers
