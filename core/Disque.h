#pragma once
// The one boundary between the program's paths and the disk. Program paths keep the
// Windows form ("\" between parts) because they are stored in data and settings files;
// here they become local paths ("/"), each part found whatever its letter case when the
// exact name is not on disk. No other code opens a file by a path it built itself.
#include "core/Codec.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Disque {

// Program path -> local path. A part that exists with another letter case is taken as on
// disk; a part that does not exist is kept as written (so new files can be created).
QString Local(const QString& cheminProgramme);
// Local path -> program path.
QString Programme(const QString& cheminLocal);

bool Existe(const QString& chemin);
bool EstFichier(const QString& chemin);
bool EstDossier(const QString& chemin);
// A file its owner may not write (the read-only attribute of other systems).
bool LectureSeule(const QString& chemin);
qint64 Taille(const QString& chemin);  // -1 when absent
// What tells one state of a file from another: which file it is (its device and inode, new
// for a file put in its place by a rename), its size and its modification time. A missing
// file, or anything but a file in its place, has existe false and nothing else.
struct Empreinte {
    bool existe = false;
    quint64 appareil = 0;
    quint64 inode = 0;
    qint64 taille = 0;
    qint64 modification = 0;  // nanoseconds
    bool operator==(const Empreinte&) const = default;
};
Empreinte EmpreinteDe(const QString& chemin);
// A file read to be edited and written back whole (a table file), in the state lue it was in
// before the read: each write of this process through these helpers then notes the state it
// leaves, so that a change another program makes is told from its own (ChangeAilleurs).
void Surveille(const QString& chemin, const Empreinte& lue);
// One read of a watched file: the file, and how many changes made elsewhere the reads of it
// had found by then. Empty for no read.
struct Lecture {
    QString fichier;
    quint64 changements = 0;
};
// The latest read of a watched file (empty when it is not watched).
Lecture DerniereLecture(const QString& chemin);
// Whether a watched file is there in a state neither its read nor this process's last write
// left; false for a file not watched, or gone. Given the read that what is to be written came
// from, true as well when a later read of the file (a lookup) found a change made since.
bool ChangeAilleurs(const QString& chemin, const Lecture& depuis = {});
QDateTime DateModification(const QString& chemin);
bool FixeDateModification(const QString& chemin, const QDateTime& date);

// The whole file; nullopt when it cannot be opened or the read fails on the way.
std::optional<QByteArray> LitOctets(const QString& chemin);
// Whole-file write: a temporary file in the same folder, flushed, then renamed over the
// old one, so that a crash never leaves the file half written.
// A write killed before its rename leaves its temporary file; the next write into that
// folder removes those of processes that no longer run on this computer.
bool EcritOctets(const QString& chemin, const QByteArray& octets);
// The same for a file that holds a secret: readable and writable by its owner only, whatever
// the mode of the file it replaces.
bool EcritOctetsPrive(const QString& chemin, const QByteArray& octets);
// The same for the bytes debut then suite, without joining them first.
bool EcritOctets(const QString& chemin, const QByteArray& debut, const QByteArray& suite);
// Writes bytes to the file being written: false when they did not all go (a full disk, a
// size limit), errno telling why.
using Ecrivain = std::function<bool(const char* octets, qint64 taille)>;
// The same whole-file write for the bytes produit hands to its writer piece by piece, so
// that they are never held whole; false, the old file kept, when produit returns false or
// a piece cannot be written.
bool EcritParMorceaux(const QString& chemin, const std::function<bool(const Ecrivain& ecrit)>& produit);
// The same sweep of a folder and the folders under it (three levels), for a program
// starting on its application folder.
void SupprimeTemporairesAbandonnes(const QString& dossier);
// The same sweep of one folder alone.
void SupprimeAbandonnesDans(const QString& dossier);
// This process as the names of its intermediate files carry it: "<pid>-<start>@<computer>",
// its start (clock ticks since boot) telling it from a later process given the same number.
QString Proprietaire();
// True when proprietaire names a process of this computer that no longer runs, or whose
// number now belongs to a process that started at another time.
bool ProprietaireDisparu(const QString& proprietaire);
// The name of an intermediate copy (or working folder) of this process beside chemin:
// "." + its name + "." + Proprietaire() + "." + mot (letters, digits, "_"; 16 at most). The
// sweeps above remove it once this process is gone.
QString Provisoire(const QString& chemin, const QString& mot);
// The name of a file of this process shown before it takes the place of chemin's: "~" + its
// base name + "." + Proprietaire() + its extension ("PL12.jpg" waits as "~PL12.<owner>.jpg",
// read as the kind its extension says). The sweeps remove it once this process is gone.
QString EnAttente(const QString& chemin);
bool AjouteOctets(const QString& chemin, const QByteArray& octets);
// Creates the file only when it does not exist yet (atomic: a second creator fails).
// existait, when given, tells a file already there from a folder where none can be made.
bool CreeExclusif(const QString& chemin, const QByteArray& octets, bool* existait = nullptr);

// Windows-1252 text, read and written whole. EcritTexte refuses (false, nothing written)
// a text holding a character that Windows-1252 cannot hold.
std::optional<QString> LitTexte(const QString& chemin);
bool EcritTexte(const QString& chemin, const QString& texte);
// A page, XML file or script: what Windows-1252 cannot hold is written in the form's own
// references (Codec::Transpose), so the write never fails on a character.
bool EcritTexte(const QString& chemin, const QString& texte, Codec::Forme forme);
bool EcritTextePrive(const QString& chemin, const QString& texte);
bool AjouteTexte(const QString& chemin, const QString& texte);
// A scratch copy that nothing reads back while the program runs: written in place, not
// flushed to the disk, a large one behind the caller (an older one at the same place is
// replaced), so it costs the caller no more than encoding its bytes.
bool EcritBrouillon(const QString& chemin, const QString& texte);
// The same, a large one encoded behind the caller too, for a text that is not written
// elsewhere next (its bytes are not kept for it). Nothing is written when a character has
// no byte.
void EcritBrouillonEnFond(const QString& chemin, const QString& texte);
// The same scratch copy made of the bytes of the file source from debut on, copied behind
// the caller; the file is opened at once, so a file replaced or removed meanwhile still
// gives what it held. False when source cannot be opened.
bool CopieEnBrouillon(const QString& source, qint64 debut, const QString& chemin);
// Waits for the scratch copies being written behind the caller.
void AttendBrouillons();

// The cause of a failed file operation as a message gives it, from the system's error code
// (errno): "erreur n°28: Disque plein"; 0 counts as an input-output error.
QString CauseErreur(int erreur);
// The same cause in words alone: "Disque plein".
QString TexteErreur(int erreur);

bool Supprime(const QString& chemin);
bool Renomme(const QString& ancien, const QString& nouveau);
// Makes a file its owner's alone (0600), a folder too (0700); false when it cannot.
bool RendPrive(const QString& chemin);
// True when the file is there and neither its group nor others have any right on it.
bool EstPrive(const QString& chemin);
// The files that hold passwords, by their name (in any case; a path's last part counts): the
// web, FTP and MySQL settings "ParamInt.dat", the users "password.dat", a user's mail account
// "messagerie.txt". Every copy of one is its owner's alone from its creation, whatever the
// original's mode (an installation copied from Windows leaves them readable by all).
bool FichierSecret(const QString& chemin);
// While it lives, every file and folder this process creates is its owner's alone (umask 077).
class MasquePrive {
public:
    MasquePrive();
    ~MasquePrive();
    MasquePrive(const MasquePrive&) = delete;
    MasquePrive& operator=(const MasquePrive&) = delete;

private:
    unsigned m_ancien;
};
// Copies a file keeping its modification time, and keeping private the copy of a file that
// others may not read or that holds secrets; ecraser allows replacing the target. In an
// operation, a copy made again onto its own copy is found done while both files stand as it
// left them (the same file, size and times: a change by another hand within the clock's step
// that keeps the size goes unseen, as a name does). False with errno telling why.
bool Copie(const QString& source, const QString& cible, bool ecraser = true);
bool CreeDossier(const QString& chemin);  // with its parents
bool SupprimeDossier(const QString& chemin);  // with its content

enum class Entrees { Fichiers = 1, Dossiers = 2, Tous = 3 };
// Names (not paths) in a folder, sorted without regard to case; motif is a "*"/"?" pattern.
QStringList Liste(const QString& dossier, const QString& motif = QStringLiteral("*"), Entrees quoi = Entrees::Fichiers);

QString DossierCourant();  // program form

// Flushes to the disk all that was written so far on the file system holding chemin (a
// file or a folder); false when some of it could not be written. Within a run whose writes
// are grouped (Operation below), the flush is the run's: false only when chemin is absent.
bool Synchronise(const QString& chemin);

// A run of folder work on this thread (a restore, a site generation, an extraction): while
// one lasts, a name absent from a folder is looked for, whatever its letter case, among the
// folder's names read once and kept up to date by the calls above that change the folder,
// and a folder's abandoned temporaries are swept at its first write only. A run inside
// another shares the outer one's names; they are forgotten when the outer one ends.
// With groupees, the whole-file writes of the run and the flushes Synchronise(chemin) asks
// for are not done one by one (a crash may leave one of them empty) but together by
// Operation::Synchronise, or at the run's end.
class Operation {
public:
    explicit Operation(bool groupees = false);
    ~Operation();
    // Every file written by the run so far flushed to the disk; false when one could not be.
    bool Synchronise();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

private:
    bool m_groupees;
};

} // namespace Disque
