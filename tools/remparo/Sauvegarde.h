#pragma once
// The differential backup: its settings file, the walk of each source tree, the copy rule
// and the two passes (count, then copy). No widget here: the window watches a run through
// an Observateur.
#include <QString>
#include <QStringList>

namespace Remparo {

inline const QString NomProgramme = QStringLiteral("Remparo");
inline const QString NomFichierReglages = QStringLiteral("desc_save.txt");
inline const QString CleSource = QStringLiteral("DOSSIER_A_SAUVEGARDER");
inline const QString CleCible = QStringLiteral("DOSSIER_CIBLE");

// More direct sub-folders than this in one folder stop the descent below it.
inline constexpr int MaxSousDossiers = 1000;
// Copies whose times differ by at most this many seconds are up to date.
inline constexpr qint64 ToleranceSecondes = 30;

struct DescSauvegarde {
    QStringList sources;
    QString cible;
    bool operator==(const DescSauvegarde&) const = default;
};

// The settings text: one "DOSSIER_A_SAUVEGARDER" line per source, an empty line, the
// "DOSSIER_CIBLE" line; every line ended by CR LF.
DescSauvegarde LitDescSauvegarde(const QString& texte);
QString EcritDescSauvegarde(const DescSauvegarde& desc);
// The file itself; a missing or unreadable file gives empty settings.
DescSauvegarde ChargeListeDossiers(const QString& fichier);
bool SauveListeDossiers(const QString& fichier, const DescSauvegarde& desc);

// The text after the last "\"; "" for an empty path or a path ending with "\".
QString BaseName(const QString& chemin);
// dossier + "\" + nom, without doubling the "\" after a folder that ends with one.
QString Joint(const QString& dossier, const QString& nom);
// Where one source goes: the target folder and the source's base name.
QString CibleDeSource(const QString& cible, const QString& source);
bool DossierExist(const QString& chemin);
bool FichierExist(const QString& chemin);

// Why a list of sources and a target cannot be backed up together: two different sources
// that would land in the same target folder, or a target inside a source (each run would
// copy the backup into itself). One message per problem; empty when they can.
QStringList RefusConfiguration(const QStringList& sources, const QString& cible);
// The same checks for one folder about to be added as a source, or chosen as the target.
QString RefusNouvelleSource(const QStringList& sources, const QString& cible, const QString& nouvelle);
QString RefusNouvelleCible(const QStringList& sources, const QString& nouvelle);

enum class Action { Aucune, Nouveau, Modifie };
// The copy rule: a missing copy is new; an existing one is replaced when its time differs
// from the source's by more than 30 seconds, whichever is newer.
Action RegleCopie(bool destExiste, qint64 secondesSource, qint64 secondesDest);

// Count-label texts: the reset texts are singular, every later count plural.
QString TexteCreesInitial();
QString TexteModifiesInitial();
QString TexteCrees(int n);
QString TexteModifies(int n);

// What a run shows and asks. The window implements it; tests record it.
class Observateur {
public:
    virtual ~Observateur() = default;
    // A message with an OK button.
    virtual void Message(const QString& texte) = 0;
    // A Oui/Non question; true for Oui.
    virtual bool Question(const QString& texte, const QString& titre) = 0;
    enum class Etat { EnCours, Terminee, Erreurs };
    virtual void Statut(const QString& /*texte*/, Etat /*etat*/) {}
    // The run really starts: the editing buttons go away.
    virtual void DebutCopie() {}
    // The progress frame is shown and emptied.
    virtual void AfficheProgression() {}
    virtual void LabelTotal(const QString& /*texte*/) {}
    virtual void Progression(int /*fait*/, int /*total*/) {}
    virtual void LabelCrees(const QString& /*texte*/) {}
    virtual void LabelModifies(const QString& /*texte*/) {}
    virtual void MontreFichierEnCours(const QString& /*source*/) {}
    virtual void FichierCopie(const QString& /*ligne*/) {}
    virtual void AjouteTrace(const QString& /*ligne*/) {}
    // Lets pending events run; false when the user asked to stop.
    virtual bool Evenements() { return true; }
};

enum class Issue {
    Abandon,    // refused or answered "Non" before anything was copied
    ListeVide,  // no source to back up
    Terminee,   // every source walked
    Arretee     // stopped by the user between two files
};

struct Bilan {
    Issue issue = Issue::Abandon;
    int crees = 0;
    int modifies = 0;
    int total = 0;
    QStringList nonCopies;              // sources of the files that could not be copied
    QStringList dossiersInaccessibles;  // folders that could not be walked
    QStringList sourcesAbsentes;        // sources skipped because they do not exist
    // The run copied everything it was asked to.
    bool Reussie() const {
        return issue == Issue::Terminee && nonCopies.isEmpty() && dossiersInaccessibles.isEmpty() &&
               sourcesAbsentes.isEmpty();
    }
};

class MoteurSauvegarde {
public:
    explicit MoteurSauvegarde(Observateur& obs) : m_obs(obs) {}

    // The run from the target check on: checks, count pass, copy pass, final status.
    Bilan Execute(const QStringList& sources, const QString& cible);

    // Every sub-folder of racine as ".\A", ".\A\B"..., children of a folder together and
    // each after its parent. A folder that cannot be listed, or holds more than 1000
    // sub-folders, is reported and not descended into.
    QStringList ListeSousDossiers(const QString& racine);
    // Files (hidden ones left out) of the source and of its listed sub-folders.
    int GetNbFichier(const QString& source, const QStringList& sousDossiers);
    // The count pass over the existing sources; returns the total.
    int InitSave(const QStringList& sources);
    // Copies one source tree into its target; false when the user stopped the run.
    bool CopieArborescence(const QString& source, const QString& cible);
    // A folder's own files; false when the user stopped the run. erreur_dossier: why the
    // target folder could not be made (errno), 0 when it is there.
    bool CopieFichiersDossier(const QString& dossier, const QString& cible, int erreur_dossier = 0);
    // The copy rule applied to one file; a failed copy is told with erreur_dossier as its
    // cause when its folder could not be made.
    void CopyFichier(const QString& source, const QString& dest, int erreur_dossier = 0);

    const Bilan& Resultat() const { return m_bilan; }

private:
    void ListeSousDossiers(const QString& racine, const QString& relatif, QStringList& liste);
    void SignaleInaccessible(const QString& dossier);

    Observateur& m_obs;
    Bilan m_bilan;
    int m_fait = 0;
};

} // namespace Remparo
