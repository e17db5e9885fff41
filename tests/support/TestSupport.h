#pragma once
// What every test program shares: the scripted message service, the throwing end of
// program, and a temporary folder (the driver of modal windows is in Modales.h).
#include "core/EtatApplication.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"
#include "tests/support/Attente.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <deque>
#include <functional>
#include <optional>

class QWidget;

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
        pendant_message = nullptr;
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
    // Run while each message is shown, before it is answered: what happens meanwhile (another
    // program letting go of a lock as the user reads the question).
    std::function<void(const Plateforme::DemandeMessage&)> pendant_message;
};

// The answerer installed for the whole test program; emptied before each test.
RepondeurScripte& Repondeur();

// Every file under a folder, hidden ones too, with its bytes, by its path from the folder
// ("/" between parts); a file that cannot be read holds "<illisible>".
QMap<QString, QByteArray> ContenusDossier(const QString& dossier);

// Sets an environment variable for its scope, then puts it back as it was.
class VariableEnvironnement {
public:
    VariableEnvironnement(const char* nom, const QByteArray& valeur)
        : m_nom(nom), m_ancienne(qgetenv(nom)), m_existait(qEnvironmentVariableIsSet(nom)) {
        qputenv(nom, valeur);
    }
    ~VariableEnvironnement() {
        if (m_existait) qputenv(m_nom, m_ancienne);
        else qunsetenv(m_nom);
    }
    VariableEnvironnement(const VariableEnvironnement&) = delete;
    VariableEnvironnement& operator=(const VariableEnvironnement&) = delete;

private:
    const char* m_nom;
    QByteArray m_ancienne;
    bool m_existait;
};

using Variable = VariableEnvironnement;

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

// For its scope, the calling thread loses root's power to read, write and enter past a
// file's permission bits (the tests run as root too): a file or folder closed by its mode is
// then closed to the test as to any user. Only this thread: the code tried must run on it.
class SansPassePartout {
public:
    SansPassePartout();
    ~SansPassePartout() { Rend(); }
    // False when the thread's powers could not be read or lowered.
    bool Actif() const { return m_actif; }
    void Rend();
    SansPassePartout(const SansPassePartout&) = delete;
    SansPassePartout& operator=(const SansPassePartout&) = delete;

private:
    quint32 m_effectifs[2] = {0, 0};
    bool m_actif = false;
};

// A main window for tests that build none: each call goes to its entry (nothing when
// empty). Installed in G_frmMain() for its lifetime.
class PrincipaleEssai : public HoteApplication {
public:
    PrincipaleEssai() : m_avant(G_frmMain().Principale) { G_frmMain().Principale = this; }
    ~PrincipaleEssai() override { G_frmMain().Principale = m_avant; }
    PrincipaleEssai(const PrincipaleEssai&) = delete;
    PrincipaleEssai& operator=(const PrincipaleEssai&) = delete;

    std::function<bool(const QString&, bool, bool, bool)> Affiche;
    // Answers whether the save was done (true when unset).
    std::function<bool()> Sauvegarde;
    std::function<void()> NbLignes;
    std::function<void(const QString&)> EnCours;
    std::function<void(const QString&)> Defile;

    bool AfficheTable(const QString& n, bool l, bool a, bool r) override { return Affiche && Affiche(n, l, a, r); }
    bool mnuFileSave_Click() override { return !Sauvegarde || Sauvegarde(); }
    void MajNbLigneTable() override {
        if (NbLignes) NbLignes();
    }
    void MessageEnCours(const QString& m) override {
        if (EnCours) EnCours(m);
    }
    void MessageDefile(const QString& m) override {
        if (Defile) Defile(m);
    }

private:
    HoteApplication* m_avant;
};
