#pragma once
// Files put in place of others by renames, all or none: each replaced file is kept aside
// until every rename went through, and put back should one fail. With a journal on disk, a
// run killed midway is finished or undone by the next start of the program.
#include <QList>
#include <QString>
#include <QStringList>

namespace Remplacement {

struct Etape {
    QString source;
    QString cible;
    QString ancien;  // where the replaced file went; "" when there was none
};

// Every file under a folder, as paths relative to it ("\" between parts).
QStringList Fichiers(const QString& dossier);

// One step per file under source_dir, onto the same place under cible_dir; the folders
// under source_dir are added to dossiers (as their places under cible_dir).
QList<Etape> Plan(const QString& source_dir, const QString& cible_dir, QStringList& dossiers);

// The record of one run on disk: the process that runs it, the folders it works in (removed
// once the run is over, whichever way), and, from Remplace on, its steps.
class Journal {
public:
    Journal() = default;
    // Records the run's working folders in the file; false when it cannot be written, or
    // when a run another process still leads already holds it.
    bool Ouvre(const QString& fichier, const QStringList& dossiers_de_travail);
    bool Ouvert() const { return !m_fichier.isEmpty(); }
    // Why the last Ouvre failed: another process leads a run, or the write's error (errno).
    bool AutreEnCours() const { return m_autre; }
    int ErreurEcriture() const { return m_erreur; }
    // The run is over: its working folders and the file go.
    void Ferme();
    // Writes the record again, with these steps (none: nothing to finish) and the folders
    // to make once they are through.
    bool Ecrit(const QList<Etape>* etapes, const QStringList& dossiers);
    const QString& Fichier() const { return m_fichier; }

private:
    QString m_fichier;
    QStringList m_travail;
    bool m_autre = false;
    int m_erreur = 0;
};

// Renames each source over its target, the former files kept in cote (an empty folder of
// the same disk). At the first failure every step done is undone and the failed target
// answered; "" when all went through. With an open journal the steps are recorded in it
// before the first rename (Remplace refuses to start when that fails), and the folders
// a_creer are made once they are all through.
QString Remplace(QList<Etape>& etapes, const QString& cote, Journal* journal = nullptr,
                 const QStringList& a_creer = {});

enum class Reprise {
    Aucune,    // no run left in the file
    EnCours,   // a process that still runs (or one of another computer) leads it
    Terminee,  // every file of the run is now in place
    Annulee,   // every file is back as it was before the run
    AvantRemplacement,  // killed before it replaced anything: nothing changed
};
// What a run killed midway left in the journal file, finished when every file still to put
// in place is there, else undone; its working folders and the file are then removed.
Reprise Reprend(const QString& fichier);

} // namespace Remplacement
