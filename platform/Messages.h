#pragma once
// Message boxes and input boxes. Programs show them with Qt; tests install a
// scripted answerer that records each call and returns queued answers.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace Plateforme {

enum class Boutons { OK, OKAnnuler, OuiNon, OuiNonAnnuler, ReessayerAnnuler, AbandonReessayerIgnorer };
enum class Icone { Aucune, Information, Question, Exclamation, Critique };
enum class Reponse { OK, Annuler, Oui, Non, Reessayer, Abandon, Ignorer };

struct DemandeMessage {
    QString texte;
    QString titre;
    Boutons boutons = Boutons::OK;
    Icone icone = Icone::Aucune;
    // The button that Enter presses; none: the first of the set.
    std::optional<Reponse> defaut;
};

// Shows a message box and returns the button pressed. Closing the box answers the
// cancelling button of the set (Annuler, Non or OK).
Reponse MsgBox(const QString& texte, Boutons boutons = Boutons::OK, const QString& titre = QString(),
               Icone icone = Icone::Aucune, QWidget* parent = nullptr);
// The same with the button that Enter presses: "Non" for a question whose "Oui" deletes or
// replaces something.
Reponse MsgBox(const QString& texte, Boutons boutons, const QString& titre, Reponse defaut,
               Icone icone = Icone::Aucune, QWidget* parent = nullptr);

// Asks for one line of text; std::nullopt when the user cancels.
std::optional<QString> InputBox(const QString& invite, const QString& titre = QString(),
                                const QString& defaut = QString(), QWidget* parent = nullptr);

// The service behind both calls; replaced in tests.
class ServiceMessages {
public:
    virtual ~ServiceMessages() = default;
    virtual Reponse Message(const DemandeMessage& demande, QWidget* parent) = 0;
    virtual std::optional<QString> Saisie(const QString& invite, const QString& titre,
                                          const QString& defaut, QWidget* parent) = 0;
};

// Installs a service (nullptr restores the standard-error fallback); the caller keeps
// ownership. Windowed programs install Qt's boxes (platform/fenetres/ServiceMessagesQt.h).
void InstalleServiceMessages(ServiceMessages* service);
ServiceMessages& ServiceMessagesCourant();

// For a run with nobody to answer: writes each message to the standard error and answers
// as closing the box does (input boxes are cancelled).
ServiceMessages& ServiceErreurStandard();

// The title of a message given none: the program's own title once set, else the
// application's display name. It is not the display name itself, which Qt would append
// to every window caption.
void DefinitTitreProgramme(const QString& titre);
QString TitreProgramme();

} // namespace Plateforme
