/*
 * Stands in for the windows and services the grid calls through its host, so that a test can
 * answer those calls with lambdas. A test gets the entries from FenetresEssai() and assigns the
 * ones it needs; the grid's calls then reach the overrides of HoteTableurEssai, which look the
 * entry up at the time of the call. One shared instance holds the entries and the link to the
 * earlier host, and Remise() empties both between tests.
 */
#pragma once
// The grid's host for tests: each call goes to its entry when set, else to the host that
// was installed before this one (the program's, in tests that run the main window), else
// nothing. FenetresEssai() installs it and gives its entries; every test starts with them
// cleared and the host uninstalled.
#include "grid/HoteTableur.h"
#include "platform/Hotes.h"

#include <functional>

// Kept apart from the host so that one assignment of a fresh struct clears every entry. An empty
// std::function means the entry is not set. Names must match the HoteTableur methods, because the
// forwarding macro uses one name for both.
struct EntreesTableurEssai {
    using QuantiteStock = HoteTableur::QuantiteStock;
    std::function<void(const QString&, bool, const QString&, bool)> PageHtml;
    std::function<void(const ArgsTableFils&, ClassUneAdresse&)> TableFils;
    std::function<void(const ArgsInfosFils&, ClassUneAdresse&)> InfosFils;
    std::function<void(const ArgsPhoto&)> Photo;
    std::function<void(const ArgsLettre&)> Lettre;
    std::function<void(const QString&, const QString&, ClassUneAdresse&)> DescGraphique;
    std::function<void(int, const QString&)> InfoRefStock;
    std::function<bool(const ArgsOnglets&)> Onglets;
    std::function<void(const QString&)> Telephone;
    std::function<void(const QString&)> NouveauMessage;
    std::function<QString(ClassTable&, const QString&)> InstanceMySql;
    std::function<void(ControlTableur&, ClassTable&)> EnregistreSousTable;
    std::function<EditeurStockCellule*(QWidget*, bool)> CreeEditeurStock;
    std::function<bool(const QString&)> ArticleExiste;
    std::function<double(const QString&, QuantiteStock, int, int)> Quantite;
    std::function<void(ControlTableur&)> ChargeStock;
    std::function<void(ClassTable&, const QList<long long>&)> SupprInstanceDansTableMySql;
    std::function<QString(ControlTableur&, const ClassTable&)> AfficheActualisation;
    std::function<ControlTableur*(ControlTableur&, int)> InitMonIdControle;
    std::function<void(const QStringList&, bool)> Mailing;
};

class HoteTableurEssai : public HoteTableur {
public:
    EntreesTableurEssai e;
    // Not owned. Null ends the chain, and it must never point to this host itself, or a call
    // without an entry would recurse without end.
    HoteTableur* suivant = nullptr;

    // A service counts as available if its entry is set here or the next host offers it, so
    // setting an entry can add a service but never hide one. AfficheActualisation and
    // InitMonIdControle play no part in this answer.
    bool Disponible(Service s) const override {
        bool ici = false;
        switch (s) {
        case Service::PageHtml: ici = bool(e.PageHtml); break;
        case Service::TableFils: ici = bool(e.TableFils); break;
        case Service::InfosFils: ici = bool(e.InfosFils); break;
        case Service::Photo: ici = bool(e.Photo); break;
        case Service::Lettre: ici = bool(e.Lettre); break;
        case Service::DescGraphique: ici = bool(e.DescGraphique); break;
        case Service::InfoRefStock: ici = bool(e.InfoRefStock); break;
        case Service::Onglets: ici = bool(e.Onglets); break;
        case Service::Telephone: ici = bool(e.Telephone); break;
        case Service::NouveauMessage: ici = bool(e.NouveauMessage); break;
        case Service::InstanceMySql: ici = bool(e.InstanceMySql); break;
        case Service::EnregistreSousTable: ici = bool(e.EnregistreSousTable); break;
        case Service::EditeurStock: ici = bool(e.CreeEditeurStock); break;
        // Any one of the three entries is enough. With only Quantite set, Stock is available, yet
        // ArticleExiste still goes to the next host or returns false.
        case Service::Stock: ici = e.ArticleExiste || e.Quantite || e.ChargeStock; break;
        case Service::SupprMySql: ici = bool(e.SupprInstanceDansTableMySql); break;
        case Service::Mailing: ici = bool(e.Mailing); break;
        }
        return ici || (suivant && suivant->Disponible(s));
    }

// Expands to two complete statements, so its uses take no semicolon. With neither an entry nor a
// next host, control runs on past it: overrides that return a value must follow it with a default,
// while void ones simply end. Returning the call's result is also valid in the void overrides,
// since the expression is itself void.
#define QV_ESSAI_APPEL(entree, ...)                                                                                   \
    if (e.entree) return e.entree(__VA_ARGS__);                                                                        \
    if (suivant) return suivant->entree(__VA_ARGS__);
    void PageHtml(const QString& p, bool m, const QString& t, bool n) override { QV_ESSAI_APPEL(PageHtml, p, m, t, n) }
    void TableFils(const ArgsTableFils& a, ClassUneAdresse& s) override { QV_ESSAI_APPEL(TableFils, a, s) }
    void InfosFils(const ArgsInfosFils& a, ClassUneAdresse& s) override { QV_ESSAI_APPEL(InfosFils, a, s) }
    void Photo(const ArgsPhoto& a) override { QV_ESSAI_APPEL(Photo, a) }
    void Lettre(const ArgsLettre& a) override { QV_ESSAI_APPEL(Lettre, a) }
    void Mailing(const QStringList& l, bool r) override { QV_ESSAI_APPEL(Mailing, l, r) }
    void DescGraphique(const QString& t, const QString& d, ClassUneAdresse& s) override {
        QV_ESSAI_APPEL(DescGraphique, t, d, s)
    }
    void InfoRefStock(int n, const QString& r) override { QV_ESSAI_APPEL(InfoRefStock, n, r) }
    // Without an entry or a next host the answer is false, as if no tab had been handled.
    bool Onglets(const ArgsOnglets& a) override {
        QV_ESSAI_APPEL(Onglets, a)
        return false;
    }
    void Telephone(const QString& n) override { QV_ESSAI_APPEL(Telephone, n) }
    void NouveauMessage(const QString& d) override { QV_ESSAI_APPEL(NouveauMessage, d) }
    QString InstanceMySql(ClassTable& t, const QString& id) override {
        QV_ESSAI_APPEL(InstanceMySql, t, id)
        return QString();
    }
    void EnregistreSousTable(ControlTableur& c, ClassTable& t) override { QV_ESSAI_APPEL(EnregistreSousTable, c, t) }
    EditeurStockCellule* CreeEditeurStock(QWidget* p, bool r) override {
        QV_ESSAI_APPEL(CreeEditeurStock, p, r)
        return nullptr;
    }
    bool ArticleExiste(const QString& r) override {
        QV_ESSAI_APPEL(ArticleExiste, r)
        return false;
    }
    double Quantite(const QString& r, QuantiteStock q, int n, int s) override {
        QV_ESSAI_APPEL(Quantite, r, q, n, s)
        return 0;
    }
    void ChargeStock(ControlTableur& c) override { QV_ESSAI_APPEL(ChargeStock, c) }
    void SupprInstanceDansTableMySql(ClassTable& t, const QList<long long>& l) override {
        QV_ESSAI_APPEL(SupprInstanceDansTableMySql, t, l)
    }
    QString AfficheActualisation(ControlTableur& c, const ClassTable& t) override {
        QV_ESSAI_APPEL(AfficheActualisation, c, t)
        return QString();
    }
    ControlTableur* InitMonIdControle(ControlTableur& c, int i) override {
        QV_ESSAI_APPEL(InitMonIdControle, c, i)
        return nullptr;
    }
#undef QV_ESSAI_APPEL

    // A function-local static lives until the program ends, so the pointer handed to Installe
    // stays valid from one test to the next.
    static HoteTableurEssai& Unique() {
        static HoteTableurEssai hote;
        return hote;
    }
    // Clearing the entries also destroys their lambdas, which may hold references to locals of the
    // finished test. Running it twice does no harm.
    static void Remise() {
        Unique().e = EntreesTableurEssai();
        Unique().suivant = nullptr;
        // Uninstalls only if this host is still the current one, so a host installed over it
        // meanwhile stays in place.
        if (&HoteTableur::Courant() == &Unique()) HoteTableur::Installe(nullptr);
    }
};

// Installs the test host over the host of the moment and gives its entries.
inline EntreesTableurEssai& FenetresEssai() {
    HoteTableurEssai& hote = HoteTableurEssai::Unique();
    // Registered on every call, before the installation, so the reset is already in place when the
    // host changes.
    Plateforme::EnregistreRemise(HoteTableurEssai::Remise);
    // A second call in the same test skips this block. Otherwise the host would take itself as its
    // next one, and calls without an entry would loop; entries already set are kept as well.
    if (&HoteTableur::Courant() != &hote) {
        // Must be read before Installe, which changes what Courant() returns.
        HoteTableur* avant = &HoteTableur::Courant();
        HoteTableur::Installe(&hote);
        hote.suivant = avant;
    }
    // A reference to the live entries: what the caller assigns takes effect on the grid's next
    // call.
    return hote.e;
}
