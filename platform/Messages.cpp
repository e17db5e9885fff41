/*
 * Routes message boxes and input boxes to one replaceable service. MsgBox and InputBox hand their
 * arguments to ServiceMessagesCourant(), which gives the installed service or, with none, the one
 * that writes to the standard error. That fallback waits for nobody: it answers at once as if the
 * box had been closed. The installed service and the program's title are plain globals with no
 * lock.
 */
#include "platform/Messages.h"

#include <QGuiApplication>
#include <cstdio>

namespace Plateforme {

namespace {

// The answer of a box closed without a button: its last button's.
Reponse ReponseFermeture(Boutons boutons) {
    switch (boutons) {
    case Boutons::OK: return Reponse::OK;
    case Boutons::OKAnnuler:
    case Boutons::ReessayerAnnuler: return Reponse::Annuler;
    case Boutons::OuiNon: return Reponse::Non;
    case Boutons::OuiNonAnnuler: return Reponse::Annuler;
    case Boutons::AbandonReessayerIgnorer: return Reponse::Ignorer;
    }
    return Reponse::OK;
}

class ServiceSortieErreur : public ServiceMessages {
public:
    Reponse Message(const DemandeMessage& d, QWidget*) override {
        const QString titre = d.titre.isEmpty() ? TitreProgramme() : d.titre;
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(titre), qUtf8Printable(d.texte));
        std::fflush(stderr);
        return ReponseFermeture(d.boutons);
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
};

// Until a program installs its windowed service, messages go to the standard error.
ServiceSortieErreur g_serviceSortieErreur;
// Not owned: whoever installed a service must install nullptr or another one before destroying it,
// or the next box calls through a dangling pointer.
ServiceMessages* g_service = nullptr;
QString g_titreProgramme;

} // namespace

void InstalleServiceMessages(ServiceMessages* service) { g_service = service; }

ServiceMessages& ServiceMessagesCourant() { return g_service ? *g_service : g_serviceSortieErreur; }

ServiceMessages& ServiceErreurStandard() { return g_serviceSortieErreur; }

void DefinitTitreProgramme(const QString& titre) { g_titreProgramme = titre; }

QString TitreProgramme() {
    return g_titreProgramme.isEmpty() ? QGuiApplication::applicationDisplayName() : g_titreProgramme;
}

Reponse MsgBox(const QString& texte, Boutons boutons, const QString& titre, Icone icone, QWidget* parent) {
    return ServiceMessagesCourant().Message({texte, titre, boutons, icone, std::nullopt}, parent);
}

// The type of the fourth argument picks the overload: a Reponse comes here, an Icone goes to the
// one above, which leaves the default button unset.
Reponse MsgBox(const QString& texte, Boutons boutons, const QString& titre, Reponse defaut, Icone icone,
               QWidget* parent) {
    return ServiceMessagesCourant().Message({texte, titre, boutons, icone, defaut}, parent);
}

std::optional<QString> InputBox(const QString& invite, const QString& titre, const QString& defaut,
                                QWidget* parent) {
    return ServiceMessagesCourant().Saisie(invite, titre, defaut, parent);
}

} // namespace Plateforme
