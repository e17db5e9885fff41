#pragma once
// No window in a benchmark: a message is printed and answered without a click, a yes/no
// question with the answer the benchmark chose.
#include "platform/Messages.h"

#include <QString>
#include <cstdio>
#include <optional>

class MessagesConsole : public Plateforme::ServiceMessages {
public:
    explicit MessagesConsole(Plateforme::Reponse oui_non) : m_oui_non(oui_non) {}
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        std::printf("  message: %s\n", QString(d.texte).replace("\r\n", " ").toLocal8Bit().constData());
        switch (d.boutons) {
        case Plateforme::Boutons::OuiNon:
        case Plateforme::Boutons::OuiNonAnnuler: return m_oui_non;
        case Plateforme::Boutons::OK: return Plateforme::Reponse::OK;
        default: return Plateforme::Reponse::Annuler;
        }
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }

private:
    Plateforme::Reponse m_oui_non;
};
