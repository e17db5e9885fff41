#include "platform/Messages.h"

#include <cstdio>

namespace Plateforme {

namespace {

// Until a program installs its windowed service, a message goes to the standard error and
// the cancelling button of the set answers, so nothing is taken as confirmed.
class ServiceSortieErreur : public ServiceMessages {
public:
    Reponse Message(const DemandeMessage& d, QWidget*) override {
        std::fprintf(stderr, "%s%s%s\n", qPrintable(d.titre), d.titre.isEmpty() ? "" : ": ", qPrintable(d.texte));
        switch (d.boutons) {
        case Boutons::OK: return Reponse::OK;
        case Boutons::OuiNon: return Reponse::Non;
        case Boutons::AbandonReessayerIgnorer: return Reponse::Abandon;
        default: return Reponse::Annuler;
        }
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
};

ServiceSortieErreur g_serviceDefaut;
ServiceMessages* g_service = nullptr;

} // namespace

void InstalleServiceMessages(ServiceMessages* service) { g_service = service; }

ServiceMessages& ServiceMessagesCourant() { return g_service ? *g_service : g_serviceDefaut; }

Reponse MsgBox(const QString& texte, Boutons boutons, const QString& titre, Icone icone, QWidget* parent) {
    return ServiceMessagesCourant().Message({texte, titre, boutons, icone}, parent);
}

std::optional<QString> InputBox(const QString& invite, const QString& titre, const QString& defaut,
                                QWidget* parent) {
    return ServiceMessagesCourant().Saisie(invite, titre, defaut, parent);
}

} // namespace Plateforme
