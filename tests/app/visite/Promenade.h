#pragma once
// The walk of an edition through its running main window, as a new user walks it: each step
// clicks through the screen; every message it shows must be one the table of expected
// messages names for that step (answered as the table says, else with its cancelling
// answer); every window it opens is checked, its tabs visited and closed by its own
// cancelling button; every program it would start is noted, not started. A step that shows
// nothing at all fails, unless it says where its effect is.
#include "platform/Messages.h"
#include "platform/Processus.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class ControlTableur;
class frmMain;
class QWidget;

namespace Visite {

// A message a step may show: the step's name and the message's text as patterns (whole
// match), and the answer the walk gives. A question the walk must not follow is answered by
// its cancelling button.
struct MessageAttendu {
    const char* etape;
    const char* texte;
    std::optional<Plateforme::Reponse> reponse = std::nullopt;
};
// The table of the walk's messages, beside the walk (MessagesVisite.cpp).
const std::vector<MessageAttendu>& MessagesAttendus();

// What one step gave.
struct Issue {
    QStringList messages;
    QStringList fenetres;
    QStringList programmes;
    bool Vide() const { return messages.isEmpty() && fenetres.isEmpty() && programmes.isEmpty(); }
    QString Texte() const;
};

class Promenade : public QObject, public Plateforme::ServiceMessages {
public:
    explicit Promenade(frmMain& fenetre);
    ~Promenade() override;
    Promenade(const Promenade&) = delete;
    Promenade& operator=(const Promenade&) = delete;

    frmMain& Principale() const { return m_principale; }

    // Runs one step, named after the step it runs inside. It must show a message, a window or
    // start a program, unless effet says it did its work where it shows (a grid refilled, a
    // row added).
    Issue Etape(const QString& nom, const std::function<void()>& action,
                const std::function<bool()>& effet = {});
    // The step under way ("" between steps).
    const QString& EtapeEnCours() const { return m_etape; }

    // How a window of that class (its class name, or that of a base) is visited instead of
    // by default. The visit ends by closing it; a window left open is closed and faulted.
    using Visiteur = std::function<void(QWidget&)>;
    void VisiteFenetres(const char* classe, Visiteur visiteur);
    void OublieVisite(const char* classe);
    // Windows of that class are left to the step that waits for them (on == false: no more).
    void LaisseFenetres(const char* classe, bool on = true);

    // The default visit: its tabs clicked one by one, then its cancelling button.
    void VisiteParDefaut(QWidget& fenetre);
    // Clicks each tab of the window's tab strips and tab bars.
    void VisiteOnglets(QWidget& fenetre);
    // Closes the window by its cancelling button ("Annuler", "Fermer", ...), else by its
    // title bar.
    void Ferme(QWidget& fenetre);

    // The steps walked, one line each: the step and what it gave.
    const QStringList& Journal() const { return m_journal; }
    // The programs noted since the start.
    const QStringList& Programmes() const { return m_programmes; }

    // Plateforme::ServiceMessages
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& demande, QWidget* parent) override;
    std::optional<QString> Saisie(const QString& invite, const QString& titre, const QString& defaut,
                                  QWidget* parent) override;

private:
    void Veille();
    void Visite(QWidget& fenetre);
    void FermeRestes();

    frmMain& m_principale;
    Plateforme::ServiceMessages& m_avant;
    Plateforme::Processus::Lanceur m_lanceur;
    QString m_etape;
    Issue m_issue;
    bool m_veille = false;
    QList<QPointer<QWidget>> m_visitees;
    QList<QPointer<QWidget>> m_connues;
    std::map<QString, Visiteur> m_visiteurs;
    QStringList m_laissees;
    // The modal window seen last, and since when: a step's own wait takes it first.
    static constexpr int DelaiVisite = 150;
    QPointer<QWidget> m_vue;
    QElapsedTimer m_vue_depuis;
    QStringList m_journal;
    QStringList m_programmes;
};

// The cancelling answer of a set of buttons.
Plateforme::Reponse Annulation(Plateforme::Boutons boutons);

} // namespace Visite
