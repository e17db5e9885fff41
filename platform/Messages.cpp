#include "platform/Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace Plateforme {

namespace {

class ServiceQt : public ServiceMessages {
public:
    Reponse Message(const DemandeMessage& d, QWidget* parent) override {
        QMessageBox box(parent ? parent : QApplication::activeWindow());
        box.setWindowTitle(d.titre.isEmpty() ? TitreProgramme() : d.titre);
        box.setText(d.texte);
        switch (d.icone) {
        case Icone::Information: box.setIcon(QMessageBox::Information); break;
        case Icone::Question: box.setIcon(QMessageBox::Question); break;
        case Icone::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icone::Critique: box.setIcon(QMessageBox::Critical); break;
        case Icone::Aucune: break;
        }
        struct Def { QString texte; QMessageBox::ButtonRole role; Reponse reponse; };
        QList<Def> defs;
        switch (d.boutons) {
        case Boutons::OK: defs = {{"OK", QMessageBox::AcceptRole, Reponse::OK}}; break;
        case Boutons::OKAnnuler:
            defs = {{"OK", QMessageBox::AcceptRole, Reponse::OK},
                    {"Annuler", QMessageBox::RejectRole, Reponse::Annuler}};
            break;
        case Boutons::OuiNon:
            defs = {{"Oui", QMessageBox::YesRole, Reponse::Oui}, {"Non", QMessageBox::NoRole, Reponse::Non}};
            break;
        case Boutons::OuiNonAnnuler:
            defs = {{"Oui", QMessageBox::YesRole, Reponse::Oui},
                    {"Non", QMessageBox::NoRole, Reponse::Non},
                    {"Annuler", QMessageBox::RejectRole, Reponse::Annuler}};
            break;
        case Boutons::ReessayerAnnuler:
            defs = {{"Réessayer", QMessageBox::AcceptRole, Reponse::Reessayer},
                    {"Annuler", QMessageBox::RejectRole, Reponse::Annuler}};
            break;
        case Boutons::AbandonReessayerIgnorer:
            defs = {{"Abandonner", QMessageBox::RejectRole, Reponse::Abandon},
                    {"Réessayer", QMessageBox::AcceptRole, Reponse::Reessayer},
                    {"Ignorer", QMessageBox::ActionRole, Reponse::Ignorer}};
            break;
        }
        QList<QAbstractButton*> boutons;
        for (const Def& def : defs) boutons << box.addButton(def.texte, def.role);
        box.setEscapeButton(boutons.last());
        box.exec();
        const int i = boutons.indexOf(box.clickedButton());
        return i >= 0 ? defs[i].reponse : defs.last().reponse;
    }

    std::optional<QString> Saisie(const QString& invite, const QString& titre, const QString& defaut,
                                  QWidget* parent) override {
        QInputDialog dlg(parent ? parent : QApplication::activeWindow());
        dlg.setWindowTitle(titre.isEmpty() ? TitreProgramme() : titre);
        dlg.setLabelText(invite);
        dlg.setTextValue(defaut);
        dlg.setOkButtonText("OK");
        dlg.setCancelButtonText("Annuler");
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return dlg.textValue();
    }
};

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

ServiceQt g_serviceQt;
ServiceSortieErreur g_serviceSortieErreur;
ServiceMessages* g_service = nullptr;
QString g_titreProgramme;

} // namespace

void InstalleServiceMessages(ServiceMessages* service) { g_service = service; }

ServiceMessages& ServiceMessagesCourant() { return g_service ? *g_service : g_serviceQt; }

ServiceMessages& ServiceErreurStandard() { return g_serviceSortieErreur; }

void DefinitTitreProgramme(const QString& titre) { g_titreProgramme = titre; }

QString TitreProgramme() {
    return g_titreProgramme.isEmpty() ? QApplication::applicationDisplayName() : g_titreProgramme;
}

Reponse MsgBox(const QString& texte, Boutons boutons, const QString& titre, Icone icone, QWidget* parent) {
    return ServiceMessagesCourant().Message({texte, titre, boutons, icone}, parent);
}

std::optional<QString> InputBox(const QString& invite, const QString& titre, const QString& defaut,
                                QWidget* parent) {
    return ServiceMessagesCourant().Saisie(invite, titre, defaut, parent);
}

} // namespace Plateforme
