#pragma once
// What every test program shares: the scripted message service, the throwing end of
// program, a temporary folder, and the driver of modal windows.
#include "platform/FinProgramme.h"
#include "platform/Messages.h"

#include <QList>
#include <QWidget>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <deque>
#include <functional>
#include <optional>

// Records every message and input box and answers from queues. An empty queue answers
// the first button of the set (OK, Oui, Réessayer...) and, for an input box, the default.
class RepondeurScripte : public Plateforme::ServiceMessages {
public:
    struct Appel {
        Plateforme::DemandeMessage demande;
        bool saisie = false;
    };

    Plateforme::Reponse Message(const Plateforme::DemandeMessage& demande, QWidget* parent) override;
    std::optional<QString> Saisie(const QString& invite, const QString& titre, const QString& defaut,
                                  QWidget* parent) override;

    void Repondra(Plateforme::Reponse r) { reponses.push_back(r); }
    // std::nullopt answers as the Annuler button.
    void Saisira(const std::optional<QString>& s) { saisies.push_back({!s.has_value(), s.value_or(QString())}); }
    void Vide() {
        appels.clear();
        reponses.clear();
        saisies.clear();
    }
    // Texts of the messages shown, in order.
    QStringList Textes() const;
    const Appel& Dernier() const { return appels.back(); }

    QList<Appel> appels;
    std::deque<Plateforme::Reponse> reponses;
    struct SaisiePrevue {
        bool annule = false;
        QString texte;
    };
    std::deque<SaisiePrevue> saisies;
};

// The answerer installed for the whole test program; emptied before each test.
RepondeurScripte& Repondeur();

// A temporary folder as a program path ("\" between parts) and as a local one.
class DossierTemporaire {
public:
    DossierTemporaire();
    QString Local() const { return m_dir.path(); }
    QString Programme() const;  // "\" form
    // Writes a file in Windows-1252 (the text is given as Unicode); returns its local path.
    QString Ecrit(const QString& relatif, const QByteArray& octets) const;
    // Copies every file of a local folder (a fixture, the demo edition) byte for byte; false
    // when a file cannot be read.
    bool CopieDossier(const QString& source) const;
private:
    QTemporaryDir m_dir;
};

// Runs action on the modal window of type W once it shows: it looks at once, then every 10 ms
// while events run (the window may show only after other events), for about five seconds.
// est_la, when given, must also accept the window. The watch ends with contexte (qApp when
// null), so that it never outlives the objects the action uses. A window that never shows
// fails the test and the modal window in its way is closed, unless obligatoire is false.
void QuandModaleWidget(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire,
                       const char* attendue);
template <typename W>
void QuandModale(QObject* contexte, std::function<void(W&)> action, std::function<bool(W&)> est_la = {},
                 bool obligatoire = true) {
    QuandModaleWidget(
        contexte,
        [action = std::move(action), est_la = std::move(est_la)](QWidget& w) {
            W* f = qobject_cast<W*>(&w);
            if (!f || (est_la && !est_la(*f))) return false;
            action(*f);
            return true;
        },
        obligatoire, W::staticMetaObject.className());
}

// Types texte into the line box of the modal window titled titre once it shows, then clicks
// its "OK" button, as a user answers a window that asks for a name.
void QuandSaisie(QObject* contexte, const QString& titre, const QString& texte);

// Files written by this process may not grow beyond a size while it lives: the write of a
// bigger file fails (EFBIG) whoever runs the test, root included.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(rlim_t octets) {
        ancien_signal = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &ancienne);
        rlimit nouvelle = ancienne;
        nouvelle.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &nouvelle);
    }
    ~LimiteTailleFichiers() { Leve(); }
    void Leve() {
        if (levee) return;
        ::setrlimit(RLIMIT_FSIZE, &ancienne);
        ::signal(SIGXFSZ, ancien_signal);
        levee = true;
    }
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    rlimit ancienne{};
    void (*ancien_signal)(int) = SIG_DFL;
    bool levee = false;
};
