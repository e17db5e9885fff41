#include "core/Disque.h"

#include "core/Codec.h"
#include "core/Parallele.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <csignal>
#include <functional>
#include <climits>
#include <limits>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Disque {

namespace {

QString Brut(const QString& cheminProgramme) {
    QString p = cheminProgramme;
    p.replace('\\', '/');
    return p;
}

// Calls f with each name of a folder but "." and "..", in the disk's order.
template <class F>
void PourChaqueNom(const QString& dossier, F f) {
    DIR* rep = ::opendir(QFile::encodeName(dossier.isEmpty() ? QStringLiteral(".") : dossier).constData());
    if (!rep) return;
    while (const dirent* e = ::readdir(rep)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        f(QFile::decodeName(n));
    }
    ::closedir(rep);
}

// Of the names equal without regard to case, the first in plain order is taken, so that
// the answer does not hang on the disk's order.
QString Premier(const QStringList& noms) { return *std::min_element(noms.begin(), noms.end()); }

// The names of the folders an operation of this thread read: folder -> case-folded name ->
// the names on disk.
using NomsDossier = QHash<QString, QStringList>;
struct NomsLus {
    int profondeur = 0;
    QHash<QString, NomsDossier> dossiers;
    QSet<QString> balayes;
    int groupees = 0;  // runs whose writes are flushed together
    QHash<dev_t, QString> a_synchroniser;  // a folder of each file system written unflushed
    // The copies made, by target: the source and both files as they were just after.
    struct CopieFaite {
        QString source;
        struct stat etat_source, etat_cible;
    };
    QHash<QString, CopieFaite> copies;
};
thread_local NomsLus t_lus;
// Enough for the folders one operation works in; past it they are read again.
constexpr qsizetype DossiersGardes = 64;

QString CleDossier(const QString& dossier) {
    return QDir::cleanPath(QDir(dossier.isEmpty() ? QStringLiteral(".") : dossier).absolutePath());
}

// Room for one more folder: the one of fewest names goes, the cheapest to read again.
void FaitPlace() {
    if (t_lus.dossiers.size() < DossiersGardes) return;
    auto moindre = t_lus.dossiers.begin();
    for (auto it = t_lus.dossiers.begin(); it != t_lus.dossiers.end(); ++it)
        if (it->size() < moindre->size()) moindre = it;
    t_lus.dossiers.erase(moindre);
}

NomsDossier& NomsDe(const QString& dossier) {
    const QString cle = CleDossier(dossier);
    auto it = t_lus.dossiers.find(cle);
    if (it != t_lus.dossiers.end()) return *it;
    FaitPlace();
    NomsDossier noms;
    PourChaqueNom(dossier, [&](const QString& e) { noms[e.toCaseFolded()] << e; });
    return *t_lus.dossiers.insert(cle, std::move(noms));
}

// What the operation under way knows of a folder changes with a Disque call: the entry at
// local was made (cree) or went.
void Note(const QString& local, bool cree) {
    if (t_lus.profondeur == 0 || t_lus.dossiers.isEmpty() || local.isEmpty()) return;
    const QFileInfo fi(local);
    const QString nom = fi.fileName();
    const QString chemin = CleDossier(local);
    if (!cree) {
        // A folder that went takes the names under it along.
        for (auto it = t_lus.dossiers.begin(); it != t_lus.dossiers.end();)
            it = it.key() == chemin || it.key().startsWith(chemin + '/') ? t_lus.dossiers.erase(it) : std::next(it);
    }
    if (nom.isEmpty()) return;
    const auto it = t_lus.dossiers.find(CleDossier(fi.path()));
    if (it == t_lus.dossiers.end()) return;
    QStringList& variantes = (*it)[nom.toCaseFolded()];
    if (cree && !variantes.contains(nom)) variantes << nom;
    if (!cree) variantes.removeAll(nom);
    if (variantes.isEmpty()) it->remove(nom.toCaseFolded());
}

// Each folder from local up to the first already known, made by a mkpath.
void NoteDossiers(const QString& local) {
    if (t_lus.profondeur == 0 || t_lus.dossiers.isEmpty()) return;
    for (QString d = QDir::cleanPath(local); !d.isEmpty() && d != QLatin1String("/") && d != QLatin1String(".");
         d = QFileInfo(d).path())
        Note(d, true);
}

// The entry of dossier whose name matches nom without regard to case, or nom itself. The
// folder is read only when the exact name is absent (exact_absent: already known to be).
QString PartieSurDisque(const QString& dossier, const QString& nom, bool exact_absent = false) {
    if (nom.isEmpty() || nom == "." || nom == "..") return nom;
    if (!exact_absent) {
        const QString exact = dossier.isEmpty() ? nom : (dossier.endsWith('/') ? dossier + nom : dossier + '/' + nom);
        if (QFileInfo::exists(exact)) return nom;
    }
    if (t_lus.profondeur > 0) {
        const NomsDossier& noms = NomsDe(dossier);
        const auto it = noms.constFind(nom.toCaseFolded());
        return it == noms.constEnd() ? nom : Premier(*it);
    }
    QStringList trouves;
    PourChaqueNom(dossier, [&](const QString& e) {
        if (e.compare(nom, Qt::CaseInsensitive) == 0) trouves << e;
    });
    return trouves.isEmpty() ? nom : Premier(trouves);
}

// Writes every byte or fails; a short write (disk full, size limit) is a failure.
bool EcritTout(int fd, const char* donnees, qint64 taille) {
    qint64 ecrit = 0;
    while (ecrit < taille) {
        const ssize_t n = ::write(fd, donnees + ecrit, static_cast<size_t>(taille - ecrit));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        ecrit += n;
    }
    return true;
}

// This computer's name as it goes into a file name: no dot, no slash, short enough to
// leave room for the file's own name.
QString NomMachine() {
    static const QString nom = [] {
        QString n = QSysInfo::machineHostName();
        for (QChar& c : n)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != '-' && c != '_') c = '_';
        return n.isEmpty() ? QStringLiteral("_") : n.left(16);
    }();
    return nom;
}

// The temporary file of a whole-file write is ".<name>.<owner>.XXXXXX", and the intermediate
// copies of the callers ".<name>.<owner>.<word>", the owner being "<pid>-<start>@<computer>"
// (Proprietaire), so that one left by a process killed before its rename can be told from one
// of a process still running, even once its number was given again. Earlier versions wrote
// "<pid>@<computer>".
const QRegularExpression& FormeTemporaire() {
    static const QRegularExpression re(
        QStringLiteral("^\\.(.+)\\.([0-9]+(?:-[0-9]+)?@[A-Za-z0-9_-]+)\\.[A-Za-z0-9_]{1,16}$"));
    return re;
}

// The name EnAttente gives.
const QRegularExpression& FormeAttente() {
    static const QRegularExpression re(
        QStringLiteral("^~(.+)\\.([0-9]+(?:-[0-9]+)?@[A-Za-z0-9_-]+)(\\.[A-Za-z0-9_]{1,16})?$"));
    return re;
}

bool ProcessusVivant(qint64 pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

qint64 Nanosecondes(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

// When a process started, in clock ticks since boot: what tells it from a later process given
// the same number. Nothing when it cannot be read (no such process, no /proc).
std::optional<qulonglong> DebutProcessus(qint64 pid) {
    const QByteArray chemin = "/proc/" + QByteArray::number(pid) + "/stat";
    const int fd = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char tampon[1024];
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    ::close(fd);
    if (n <= 0) return std::nullopt;
    // The name in parentheses may hold anything: the fields count from its closing one.
    const QByteArray stat(tampon, n);
    const qsizetype fin_nom = stat.lastIndexOf(')');
    if (fin_nom < 0) return std::nullopt;
    const QList<QByteArray> champs = stat.mid(fin_nom + 2).split(' ');
    // The 22nd field; the state, just after the name, is the 3rd.
    constexpr qsizetype Debut = 22 - 3;
    bool ok = false;
    const qulonglong tops = champs.value(Debut).toULongLong(&ok);
    if (!ok) return std::nullopt;
    return tops;
}

// Whether the owner "<pid>[-<start>]@<computer>" is a process of this computer that still
// runs: its number runs, and, when the owner names its start, as the same process (a number
// given again to a later process, this one included, owns nothing an earlier one left). A
// start that cannot be read keeps the entry.
enum class Presence { Ailleurs, EnVie, Disparu };
Presence EtatProprietaire(const QString& proprietaire) {
    const qsizetype a = proprietaire.indexOf('@');
    if (a <= 0 || proprietaire.mid(a + 1) != NomMachine()) return Presence::Ailleurs;
    const QString numero = proprietaire.left(a);
    const qsizetype tiret = numero.indexOf('-');
    bool ok = false;
    const qint64 pid = numero.left(tiret).toLongLong(&ok);
    if (!ok || !ProcessusVivant(pid)) return Presence::Disparu;
    if (tiret < 0) return Presence::EnVie;
    const qulonglong debut = numero.mid(tiret + 1).toULongLong(&ok);
    const std::optional<qulonglong> lu = DebutProcessus(pid);
    return !ok || !lu || *lu == debut ? Presence::EnVie : Presence::Disparu;
}

Empreinte EmpreinteLocale(const QString& local) {
    struct stat st {};
    if (local.isEmpty() || ::stat(QFile::encodeName(local).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return {true, quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), Nanosecondes(st.st_mtim)};
}

// The files watched (Surveille), by absolute local path, with the state they were read in or
// last written in by this process, and the changes made elsewhere that their reads found.
// Writers may run on other threads.
struct Suivi {
    Empreinte etat;
    quint64 changements = 0;
};
struct Surveilles {
    std::mutex verrou;
    QHash<QString, Suivi> etats;
};
Surveilles& LesSurveilles() {
    static Surveilles s;
    return s;
}

// A write of this process ended at local: a watched file's new state is its own.
void NoteEcrit(const QString& local) {
    Surveilles& s = LesSurveilles();
    std::lock_guard verrou(s.verrou);
    if (s.etats.isEmpty()) return;
    const auto it = s.etats.find(QFileInfo(local).absoluteFilePath());
    if (it != s.etats.end()) it->etat = EmpreinteLocale(local);
}

// Removes, in a folder, the temporaries left by killed writes of this computer. Those of a
// running process are kept, and so are those of another computer sharing the folder, whose
// processes cannot be seen from here.
void SupprimeAbandonnes(const QString& dossier) {
    if (t_lus.profondeur > 0) {
        if (t_lus.balayes.contains(dossier)) return;
        t_lus.balayes.insert(dossier);
    }
    const QByteArray d = QFile::encodeName(dossier);
    DIR* rep = ::opendir(d.constData());
    if (!rep) return;
    QList<QByteArray> abandonnes;
    while (const dirent* e = ::readdir(rep)) {
        const QByteArray entree(e->d_name);
        if ((!entree.startsWith('.') && !entree.startsWith('~')) || !entree.contains('@')) continue;
        const auto m = (entree.startsWith('.') ? FormeTemporaire() : FormeAttente()).match(QFile::decodeName(entree));
        if (m.hasMatch() && EtatProprietaire(m.captured(2)) == Presence::Disparu) abandonnes << d + '/' + entree;
    }
    ::closedir(rep);
    // A working folder goes with its content.
    for (const QByteArray& f : abandonnes)
        if (::unlink(f.constData()) != 0 && (errno == EISDIR || errno == EPERM))
            QDir(QFile::decodeName(f)).removeRecursively();
}

// The file system of dossier gets flushed when the grouped run ends.
void ASynchroniser(dev_t systeme, const QString& dossier) {
    if (!t_lus.a_synchroniser.contains(systeme)) t_lus.a_synchroniser.insert(systeme, dossier);
}

// Writes a file's content through ecrit and checks that all of it went (the offset is the
// file's size); then flushes it, or in a grouped run leaves it to the run's flush.
bool EcritVerifie(int fd, const std::function<bool(int fd)>& ecrit, const QString& dossier) {
    if (!ecrit(fd)) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (::lseek(fd, 0, SEEK_CUR) != st.st_size) {
        errno = EIO;
        return false;
    }
    if (t_lus.groupees == 0) return ::fsync(fd) == 0;
    ASynchroniser(st.st_dev, dossier);
    return true;
}

// Replaces a file whole: the content goes to a temporary file of the same folder, is
// synced and its size checked, and only then renamed over the old one. Any failure keeps
// the old file and leaves no temporary file behind. The temporaries of earlier writes into
// the folder killed before their rename are removed first: those of the callers' own
// intermediate copies too, whose names hold the pid of the process that was killed.
bool RemplaceAtomique(const QString& local, const std::function<bool(int fd)>& ecrit, bool prive = false) {
    const QFileInfo cible(local);
    const QString dossier = cible.absolutePath();
    const QString nom = cible.fileName();
    SupprimeAbandonnes(dossier);
    // In a run flushed as a whole a new file has no old content to keep: it is written in
    // place, and removed again if the write fails.
    // The cause of a failure is the failing call's: what runs after it (the close, the
    // removal of the temporary file) may leave another in errno.
    int cause = 0;
    const auto retient = [&cause](bool reussi) {
        if (!reussi && cause == 0) cause = errno != 0 ? errno : EIO;
        return reussi;
    };
    if (t_lus.groupees > 0 && !prive) {
        const QByteArray chemin = QFile::encodeName(local);
        const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            bool ok = retient(EcritVerifie(fd, ecrit, dossier));
            ok = retient(::close(fd) == 0) && ok;
            if (!ok) {
                ::unlink(chemin.constData());
                errno = cause;
            } else {
                Note(local, true);
                NoteEcrit(local);
            }
            return ok;
        }
        if (errno != EEXIST) return false;
    }
    // A name the file system holds gets a temporary it holds too: its own name shortened.
    const QString suite = '.' + Proprietaire() + QStringLiteral(".XXXXXX");
    QString court = nom;
    while (court.size() > 1 && QFile::encodeName('.' + court + suite).size() > NAME_MAX) court.chop(1);
    QByteArray temporaire = QFile::encodeName(dossier + "/." + court + suite);
    const int fd = ::mkstemp(temporaire.data());
    if (fd < 0) return false;
    struct stat ancien {};
    mode_t mode = 0;
    if (prive) {
        mode = 0600;
    } else if (::stat(QFile::encodeName(local).constData(), &ancien) == 0) {
        mode = ancien.st_mode & 07777;
    } else {
        const mode_t masque = ::umask(0);
        ::umask(masque);
        mode = 0666 & ~masque;
    }
    bool ok = retient(::fchmod(fd, mode) == 0);
    ok = ok && retient(::lseek(fd, 0, SEEK_CUR) == 0);
    ok = ok && retient(EcritVerifie(fd, ecrit, dossier));
    ok = retient(::close(fd) == 0) && ok;
    ok = ok && retient(::rename(temporaire.constData(), QFile::encodeName(local).constData()) == 0);
    if (!ok) {
        ::unlink(temporaire.constData());
        errno = cause;
    } else {
        Note(local, true);
        NoteEcrit(local);
    }
    return ok;
}

} // namespace

namespace {

// The local form of a path p (already with "/") not on disk as written (its callers have
// just looked).
QString LocalAbsent(const QString& p) {
    // Most often only the last part is missing: its folder, written plainly, is on disk.
    const qsizetype barre = p.lastIndexOf('/');
    if (barre > 0 && barre < p.size() - 1 && !p.contains(QLatin1String("//"))) {
        const QString dossier = p.left(barre);
        // The callers found p itself absent. A folder the run has read is there: its names
        // tell the rest without looking at the disk again.
        const bool lu = t_lus.profondeur > 0 && t_lus.dossiers.contains(CleDossier(dossier));
        if (lu || QFileInfo::exists(dossier)) return dossier + '/' + PartieSurDisque(dossier, p.mid(barre + 1), true);
    }
    const bool absolu = p.startsWith('/');
    const QStringList parties = p.split('/', Qt::KeepEmptyParts);
    const int debut = absolu ? 1 : 0;
    // The longest leading run of parts that exists as written, looked for from the end: a
    // new file in a known folder costs two lookups, not one per part. Those parts are on
    // disk as written; the part after them is not.
    int exacts = debut;
    {
        qsizetype fin = p.size();
        for (int k = int(parties.size()) - 1; k > debut; --k) {
            fin -= parties[k].size() + 1;
            if (!parties[k - 1].isEmpty() && QFileInfo::exists(p.left(fin))) {
                exacts = k;
                break;
            }
        }
    }
    QString courant = absolu ? QStringLiteral("/") : QString();
    bool premier = true;
    for (int i = debut; i < parties.size(); ++i) {
        const QString& partie = parties[i];
        if (partie.isEmpty()) {
            if (i == parties.size() - 1 && !courant.endsWith('/')) courant += '/';
            continue;
        }
        const QString trouve = i < exacts ? partie : PartieSurDisque(courant, partie, i == exacts);
        if (premier && !absolu)
            courant = trouve;
        else
            courant = courant.endsWith('/') ? courant + trouve : courant + '/' + trouve;
        premier = false;
    }
    return courant;
}

// One look at the disk for a path written as on disk, the usual case.
template <class F>
bool Genre(const QString& chemin, F genre) {
    if (chemin.isEmpty()) return false;
    const QString p = Brut(chemin);
    struct stat e {};
    if (::stat(QFile::encodeName(p).constData(), &e) == 0) return genre(e.st_mode);
    const QString l = LocalAbsent(p);
    return l != p && ::stat(QFile::encodeName(l).constData(), &e) == 0 && genre(e.st_mode);
}

} // namespace

QString Local(const QString& cheminProgramme) {
    const QString p = Brut(cheminProgramme);
    if (p.isEmpty()) return p;
    if (QFileInfo::exists(p)) return p;
    return LocalAbsent(p);
}

QString Programme(const QString& cheminLocal) {
    QString p = cheminLocal;
    p.replace('/', '\\');
    return p;
}

bool Existe(const QString& chemin) {
    return Genre(chemin, [](mode_t) { return true; });
}
bool EstFichier(const QString& chemin) {
    return Genre(chemin, [](mode_t m) { return S_ISREG(m); });
}
bool EstDossier(const QString& chemin) {
    return Genre(chemin, [](mode_t m) { return S_ISDIR(m); });
}
bool LectureSeule(const QString& chemin) {
    const QFileInfo fi(Local(chemin));
    return fi.exists() && !(fi.permissions() & QFileDevice::WriteOwner);
}

qint64 Taille(const QString& chemin) {
    const QFileInfo fi(Local(chemin));
    return fi.isFile() ? fi.size() : -1;
}

Empreinte EmpreinteDe(const QString& chemin) { return chemin.isEmpty() ? Empreinte{} : EmpreinteLocale(Local(chemin)); }

void Surveille(const QString& chemin, const Empreinte& lue) {
    if (chemin.isEmpty()) return;
    const QString cle = QFileInfo(Local(chemin)).absoluteFilePath();
    Surveilles& s = LesSurveilles();
    std::lock_guard verrou(s.verrou);
    const auto it = s.etats.find(cle);
    if (it == s.etats.end()) {
        s.etats.insert(cle, {lue, 0});
        return;
    }
    // Found in a state this process did not leave: another program's change, taken in now.
    if (it->etat != lue) ++it->changements;
    it->etat = lue;
}

Lecture DerniereLecture(const QString& chemin) {
    if (chemin.isEmpty()) return {};
    const QString cle = QFileInfo(Local(chemin)).absoluteFilePath();
    Surveilles& s = LesSurveilles();
    std::lock_guard verrou(s.verrou);
    const auto it = s.etats.constFind(cle);
    return it == s.etats.constEnd() ? Lecture{} : Lecture{cle, it->changements};
}

bool ChangeAilleurs(const QString& chemin, const Lecture& depuis) {
    if (chemin.isEmpty()) return false;
    const QString local = Local(chemin);
    const Empreinte maintenant = EmpreinteLocale(local);
    if (!maintenant.existe) return false;
    const QString cle = QFileInfo(local).absoluteFilePath();
    Surveilles& s = LesSurveilles();
    std::lock_guard verrou(s.verrou);
    const auto it = s.etats.constFind(cle);
    if (it == s.etats.constEnd()) return false;
    return it->etat != maintenant || (depuis.fichier == cle && depuis.changements != it->changements);
}

QDateTime DateModification(const QString& chemin) { return QFileInfo(Local(chemin)).lastModified(); }

bool FixeDateModification(const QString& chemin, const QDateTime& date) {
    QFile f(Local(chemin));
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
    const bool ok = f.setFileTime(date, QFileDevice::FileModificationTime);
    NoteEcrit(f.fileName());
    return ok;
}

std::optional<QByteArray> LitOctets(const QString& chemin) {
    if (chemin.isEmpty()) return std::nullopt;
    QFile f(Local(chemin));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray octets = f.readAll();
    // A read that stopped on an error is no content of the file.
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return octets;
}

bool EcritOctets(const QString& chemin, const QByteArray& octets) {
    if (chemin.isEmpty()) return false;
    return RemplaceAtomique(Local(chemin), [&](int fd) { return EcritTout(fd, octets.constData(), octets.size()); });
}

bool EcritOctetsPrive(const QString& chemin, const QByteArray& octets) {
    if (chemin.isEmpty()) return false;
    return RemplaceAtomique(
        Local(chemin), [&](int fd) { return EcritTout(fd, octets.constData(), octets.size()); }, true);
}

bool EcritOctets(const QString& chemin, const QByteArray& debut, const QByteArray& suite) {
    if (chemin.isEmpty()) return false;
    return RemplaceAtomique(Local(chemin), [&](int fd) {
        return EcritTout(fd, debut.constData(), debut.size()) && EcritTout(fd, suite.constData(), suite.size());
    });
}

bool EcritParMorceaux(const QString& chemin, const std::function<bool(const Ecrivain& ecrit)>& produit) {
    if (chemin.isEmpty()) return false;
    return RemplaceAtomique(Local(chemin), [&](int fd) {
        const Ecrivain ecrit = [fd](const char* octets, qint64 taille) { return EcritTout(fd, octets, taille); };
        return produit(ecrit);
    });
}

bool AjouteOctets(const QString& chemin, const QByteArray& octets) {
    if (chemin.isEmpty()) return false;
    QFile f(Local(chemin));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    Note(f.fileName(), true);
    const bool ok = f.write(octets) == octets.size();
    const bool vide = f.flush();
    NoteEcrit(f.fileName());
    return vide && ok;
}

bool CreeExclusif(const QString& chemin, const QByteArray& octets, bool* existait) {
    if (existait) *existait = false;
    if (chemin.isEmpty()) return false;
    const QByteArray local = QFile::encodeName(Local(chemin));
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (existait) *existait = errno == EEXIST;
        return false;
    }
    if (!EcritTout(fd, octets.constData(), octets.size())) {
        ::close(fd);
        ::unlink(local.constData());
        return false;
    }
    Note(QFile::decodeName(local), true);
    const bool ferme = ::close(fd) == 0;
    NoteEcrit(QFile::decodeName(local));
    return ferme;
}

std::optional<QString> LitTexte(const QString& chemin) {
    if (chemin.isEmpty()) return std::nullopt;
    QFile f(Local(chemin));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
    // Decoded piece by piece as it is read: the file's bytes are never held whole beside
    // its text. The text is sized by the file; a file that grows meanwhile is read to its end.
    constexpr qint64 Morceau = qint64(4) << 20;
    const qint64 taille = std::max<qint64>(f.size(), 0);
    QString texte(qsizetype(taille), Qt::Uninitialized);
    QByteArray tampon(qsizetype(std::clamp<qint64>(taille + 1, 4096, Morceau)), Qt::Uninitialized);
    qsizetype lu = 0;
    for (;;) {
        const qint64 n = f.read(tampon.data(), tampon.size());
        // A read that stopped on an error is no content of the file.
        if (n < 0 || f.error() != QFileDevice::NoError) return std::nullopt;
        if (n == 0) break;
        if (lu + n > texte.size()) texte.resize(std::max(lu + qsizetype(n), texte.size() * 2));
        Codec::DepuisAnsi(tampon.constData(), qsizetype(n), texte.data() + lu);
        lu += qsizetype(n);
    }
    if (lu < texte.size()) texte.truncate(lu);
    return texte;
}

bool EcritTexte(const QString& chemin, const QString& texte) {
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(texte, &ok);
    return ok && EcritOctets(chemin, octets);
}

bool EcritTexte(const QString& chemin, const QString& texte, Codec::Forme forme) {
    return EcritOctets(chemin, Codec::VersAnsi(texte, forme));
}

bool EcritTextePrive(const QString& chemin, const QString& texte) {
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(texte, &ok);
    return ok && EcritOctetsPrive(chemin, octets);
}

namespace {

// Large scratch copies are written behind the caller, one at a time; the next one and the
// end of the program wait for the one under way.
Parallele::EnFond& Brouillons() {
    static auto* fond = new Parallele::EnFond;
    return *fond;
}
} // namespace

void AttendBrouillons() { Brouillons().Attend(); }

namespace {

// A scratch copy at local, replacing the one there: its file, open for writing (-1 when it
// cannot be made).
int OuvreBrouillon(const QByteArray& local) {
    ::unlink(local.constData());
    return ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}
// Closes the scratch copy fd written whole or not: one cut short is removed, never left to
// pass for the whole text, and said on the standard error (it is written behind the caller).
void FermeBrouillon(const QByteArray& local, int fd, bool entier) {
    int cause = entier ? 0 : (errno != 0 ? errno : EIO);
    if (fd < 0 && cause == 0) cause = EIO;
    if (fd >= 0 && ::close(fd) != 0 && cause == 0) cause = errno != 0 ? errno : EIO;
    if (cause == 0) return;
    ::unlink(local.constData());
    qWarning("%s", qUtf8Printable(QStringLiteral("Copie de travail non écrite : ") + QFile::decodeName(local) +
                                  QStringLiteral(" (") + CauseErreur(cause) + ')'));
}
void EcritBrouillonLocal(const QByteArray& local, const QByteArray& octets) {
    const int fd = OuvreBrouillon(local);
    FermeBrouillon(local, fd, fd >= 0 && EcritTout(fd, octets.constData(), octets.size()));
}
constexpr qsizetype TailleBrouillonEnFond = qsizetype(1) << 20;

// Runs the writing of the scratch copy local, behind the caller when en_fond, once the one
// under way is done.
void LanceBrouillon(const QByteArray& local, bool en_fond, std::function<void()> ecriture) {
    AttendBrouillons();
    Note(QFile::decodeName(local), true);
    if (en_fond)
        Brouillons().Lance(std::move(ecriture));
    else
        ecriture();
}

} // namespace

bool EcritBrouillon(const QString& chemin, const QString& texte) {
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(texte, &ok);
    if (!ok || chemin.isEmpty()) return false;
    const QByteArray local = QFile::encodeName(Local(chemin));
    LanceBrouillon(local, octets.size() >= TailleBrouillonEnFond, [local, octets] { EcritBrouillonLocal(local, octets); });
    return true;
}

void EcritBrouillonEnFond(const QString& chemin, const QString& texte) {
    if (chemin.isEmpty()) return;
    const QByteArray local = QFile::encodeName(Local(chemin));
    // The text is shared with the caller, who only reads it.
    LanceBrouillon(local, texte.size() >= TailleBrouillonEnFond, [local, texte] {
        QByteArray octets;
        if (Codec::VersAnsi(QStringView(texte), octets)) EcritBrouillonLocal(local, octets);
    });
}

bool CopieEnBrouillon(const QString& source, qint64 debut, const QString& chemin) {
    if (source.isEmpty() || chemin.isEmpty()) return false;
    const int fd_source = ::open(QFile::encodeName(Local(source)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_source < 0) return false;
    const QByteArray local = QFile::encodeName(Local(chemin));
    LanceBrouillon(local, true, [fd_source, debut, local] {
        const int fd = OuvreBrouillon(local);
        bool entier = false;
        struct stat source {};
        if (fd >= 0 && ::fstat(fd_source, &source) == 0) {
            // Copied by the system where it can; what it leaves (a file system it cannot copy
            // on, a copy it cut short) goes through a buffer from where it stopped.
            loff_t depuis = debut;
            while (::copy_file_range(fd_source, &depuis, fd, nullptr, size_t(1) << 30, 0) > 0) {
            }
            std::vector<char> tampon;
            ssize_t lu = 0;
            while (depuis < source.st_size) {
                if (tampon.empty()) tampon.resize(size_t(1) << 20);
                if ((lu = ::pread(fd_source, tampon.data(), tampon.size(), depuis)) <= 0 ||
                    !EcritTout(fd, tampon.data(), lu))
                    break;
                depuis += lu;
            }
            if (lu == 0) errno = EIO;
            entier = depuis >= source.st_size;
        }
        FermeBrouillon(local, fd, entier);
        ::close(fd_source);
    });
    return true;
}

bool AjouteTexte(const QString& chemin, const QString& texte) {
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(texte, &ok);
    return ok && AjouteOctets(chemin, octets);
}

QString TexteErreur(int erreur) {
    switch (erreur) {
    case EACCES:
    case EPERM: return QStringLiteral("Permission refusée");
    case ENOENT: return QStringLiteral("Chemin d'accès introuvable");
    case ENOTDIR: return QStringLiteral("Un élément du chemin n'est pas un dossier");
    case EISDIR: return QStringLiteral("Le chemin désigne un dossier");
    case ENOSPC: return QStringLiteral("Disque plein");
    case EDQUOT: return QStringLiteral("Quota disque dépassé");
    case EFBIG: return QStringLiteral("Fichier trop volumineux");
    case EROFS: return QStringLiteral("Support en lecture seule");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Fichier en cours d'utilisation");
    case EIO: return QStringLiteral("Erreur d'entrée-sortie");
    case ENAMETOOLONG: return QStringLiteral("Nom de fichier trop long");
    case EEXIST: return QStringLiteral("Le fichier existe déjà");
    case ELOOP: return QStringLiteral("Trop de liens symboliques dans le chemin");
    case EMFILE:
    case ENFILE: return QStringLiteral("Trop de fichiers ouverts");
    case EXDEV: return QStringLiteral("Déplacement impossible vers un autre disque");
    case EINVAL: return QStringLiteral("Nom ou opération invalide");
    case ENOMEM: return QStringLiteral("Mémoire insuffisante");
    default: return QStringLiteral("Erreur système n°") + QString::number(erreur);
    }
}

QString CauseErreur(int erreur) {
    if (erreur == 0) erreur = EIO;
    return QStringLiteral("erreur n°") + QString::number(erreur) + QStringLiteral(": ") + TexteErreur(erreur);
}

bool Supprime(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    const QString l = Local(chemin);
    if (!QFileInfo(l).isFile() && !QFileInfo(l).isSymLink()) return false;
    if (!QFile::remove(l)) return false;
    Note(l, false);
    return true;
}

bool Renomme(const QString& ancien, const QString& nouveau) {
    if (ancien.isEmpty() || nouveau.isEmpty()) return false;
    const QString de = Local(ancien);
    const QString vers = Local(nouveau);
    if (::rename(QFile::encodeName(de).constData(), QFile::encodeName(vers).constData()) != 0) return false;
    Note(de, false);
    Note(vers, true);
    NoteEcrit(vers);
    return true;
}

namespace {

bool Etat(const QString& local, struct stat& etat) { return ::stat(QFile::encodeName(local).constData(), &etat) == 0; }

// The same file, untouched: a write, even in place, changes its change time.
bool Inchange(const QString& local, const struct stat& avant) {
    struct stat e {};
    return Etat(local, e) && e.st_dev == avant.st_dev && e.st_ino == avant.st_ino && e.st_size == avant.st_size &&
           e.st_mtim.tv_sec == avant.st_mtim.tv_sec && e.st_mtim.tv_nsec == avant.st_mtim.tv_nsec &&
           e.st_ctim.tv_sec == avant.st_ctim.tv_sec && e.st_ctim.tv_nsec == avant.st_ctim.tv_nsec;
}

} // namespace

bool Copie(const QString& source, const QString& cible, bool ecraser) {
    const QString s = Local(source);
    const QString c = Local(cible);
    // A run that copies a file again onto its own copy, neither touched since, finds it done.
    if (ecraser && t_lus.profondeur > 0) {
        const auto faite = t_lus.copies.constFind(c);
        if (faite != t_lus.copies.constEnd() && faite->source == s && Inchange(s, faite->etat_source) &&
            Inchange(c, faite->etat_cible))
            return true;
    }
    if (!QFileInfo(s).isFile()) {
        errno = QFileInfo(s).isDir() ? EISDIR : ENOENT;
        return false;
    }
    if (QFileInfo::exists(c) && !ecraser) {
        errno = EEXIST;
        return false;
    }
    QFile in(s);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // A secret (a file its owner alone may read) stays one in its copy.
    struct stat droits {};
    const bool prive = (::fstat(in.handle(), &droits) == 0 && (droits.st_mode & 077) == 0) || FichierSecret(s);
    const bool ok = RemplaceAtomique(c, [&](int fd) {
        char tampon[1 << 16];
        while (true) {
            const qint64 n = in.read(tampon, sizeof tampon);
            if (n < 0) return false;
            if (n == 0) return in.atEnd();
            if (!EcritTout(fd, tampon, n)) return false;
        }
    }, prive);
    if (!ok) return false;
    // The source's time to the millisecond, as a date of the program holds it.
    NomsLus::CopieFaite faite{s, {}, {}};
    if (Etat(s, faite.etat_source)) {
        timespec temps[2] = {{0, UTIME_OMIT}, faite.etat_source.st_mtim};
        temps[1].tv_nsec -= temps[1].tv_nsec % 1000000;
        ::utimensat(AT_FDCWD, QFile::encodeName(c).constData(), temps, 0);
    }
    if (t_lus.profondeur > 0) {
        if (Etat(c, faite.etat_cible)) t_lus.copies.insert(c, faite);
        else t_lus.copies.remove(c);
    }
    NoteEcrit(c);
    return true;
}

bool RendPrive(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    const QByteArray l = QFile::encodeName(Local(chemin));
    struct stat e {};
    if (::stat(l.constData(), &e) != 0) return false;
    return ::chmod(l.constData(), S_ISDIR(e.st_mode) ? 0700 : 0600) == 0;
}

bool EstPrive(const QString& chemin) {
    struct stat e {};
    return !chemin.isEmpty() && ::stat(QFile::encodeName(Local(chemin)).constData(), &e) == 0 && (e.st_mode & 077) == 0;
}

bool FichierSecret(const QString& chemin) {
    const QString nom = chemin.mid(std::max(chemin.lastIndexOf('\\'), chemin.lastIndexOf('/')) + 1);
    for (const char* secret : {"ParamInt.dat", "password.dat", "messagerie.txt"})
        if (nom.compare(QLatin1String(secret), Qt::CaseInsensitive) == 0) return true;
    return false;
}

MasquePrive::MasquePrive() : m_ancien(::umask(077)) {}

MasquePrive::~MasquePrive() { ::umask(m_ancien); }

bool CreeDossier(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    const QString l = Local(chemin);
    struct stat e {};
    const bool existe = ::stat(QFile::encodeName(l).constData(), &e) == 0;
    // A folder already there is not made again (a page's folder, at each page).
    if (existe && S_ISDIR(e.st_mode)) {
        NoteDossiers(l);
        return true;
    }
    const bool neuf = t_lus.profondeur > 0 && !existe;
    if (!QDir().mkpath(l)) {
        // Qt leaves errno to its last look at the path: the first folder missing on the way
        // is made once more for the system's own cause (a read-only disk, no room, no right).
        QString manque = QFileInfo(l).absoluteFilePath();
        for (QString parent = QFileInfo(manque).path(); parent != manque && !QFileInfo::exists(parent);
             parent = QFileInfo(manque).path())
            manque = parent;
        const int cause = ::mkdir(QFile::encodeName(manque).constData(), 0777) == 0 ? EIO : errno;
        errno = cause == EEXIST ? ENOTDIR : cause;
        return false;
    }
    NoteDossiers(l);
    if (neuf) {
        // Made here and now: empty, and no temporary of an earlier write can lie in it.
        const QString cle = CleDossier(l);
        if (!t_lus.dossiers.contains(cle)) {
            FaitPlace();
            t_lus.dossiers.insert(cle, NomsDossier());
        }
        t_lus.balayes.insert(QFileInfo(l).absoluteFilePath());
    }
    return true;
}

namespace {

// The files and the folders under a folder (each folder before those it holds); links are
// entries, never followed.
void Arbre(const QByteArray& dossier, std::vector<QByteArray>& fichiers, std::vector<QByteArray>& dossiers) {
    DIR* rep = ::opendir(dossier.constData());
    if (!rep) return;
    std::vector<QByteArray> sous;
    while (const dirent* e = ::readdir(rep)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        QByteArray chemin = dossier + '/' + n;
        bool est_dossier = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            est_dossier = ::lstat(chemin.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        (est_dossier ? sous : fichiers).push_back(std::move(chemin));
    }
    ::closedir(rep);
    for (QByteArray& d : sous) {
        dossiers.push_back(d);
        Arbre(d, fichiers, dossiers);
    }
}

// Each removal waits on the disk (the freed blocks may be discarded one file at a time):
// a large tree's files go over a few threads, its folders after them.
constexpr qsizetype FichiersParTranche = 256;

void VideEnParallele(const QString& local) {
    std::vector<QByteArray> fichiers, dossiers;
    const QByteArray racine = QFile::encodeName(local);
    Arbre(racine, fichiers, dossiers);
    Parallele::ParTranches(qsizetype(fichiers.size()), FichiersParTranche, [&](qsizetype debut, qsizetype fin) {
        for (qsizetype i = debut; i < fin; ++i) ::unlink(fichiers[size_t(i)].constData());
        return true;
    });
    for (auto d = dossiers.rbegin(); d != dossiers.rend(); ++d) ::rmdir(d->constData());
    ::rmdir(racine.constData());
}

} // namespace

bool SupprimeDossier(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    const QString l = Local(chemin);
    QDir d(l);
    if (!d.exists()) return false;
    // What could not go that way (a file its folder keeps, a link in the folder's place) is
    // left to Qt's removal, which answers for the whole.
    if (!QFileInfo(l).isSymLink()) VideEnParallele(l);
    const bool ok = !QFileInfo::exists(l) || d.removeRecursively();
    // Partly removed, the folder is read again when needed.
    Note(l, false);
    if (!ok) NoteDossiers(l);
    return ok;
}

QStringList Liste(const QString& dossier, const QString& motif, Entrees quoi) {
    QDir d(Local(dossier));
    if (!d.exists()) return {};
    QDir::Filters filtres = QDir::NoDotAndDotDot | QDir::Hidden;
    if (static_cast<int>(quoi) & static_cast<int>(Entrees::Fichiers)) filtres |= QDir::Files;
    if (static_cast<int>(quoi) & static_cast<int>(Entrees::Dossiers)) filtres |= QDir::Dirs;
    d.setFilter(filtres);
    d.setNameFilters({motif.isEmpty() ? QStringLiteral("*") : motif});
    d.setSorting(QDir::Name | QDir::IgnoreCase);
    return d.entryList();
}

QString Proprietaire() {
    // Read once a process and thread: a child made by fork has a number and a start of its own.
    thread_local pid_t pour = 0;
    thread_local QString proprietaire;
    if (const pid_t pid = ::getpid(); pid != pour) {
        const std::optional<qulonglong> debut = DebutProcessus(pid);
        proprietaire = QString::number(pid) + (debut ? '-' + QString::number(*debut) : QString()) + '@' + NomMachine();
        pour = pid;
    }
    return proprietaire;
}

bool ProprietaireDisparu(const QString& proprietaire) { return EtatProprietaire(proprietaire) == Presence::Disparu; }

QString Provisoire(const QString& chemin, const QString& mot) {
    const qsizetype s = chemin.lastIndexOf('\\');
    return chemin.left(s + 1) + '.' + chemin.mid(s + 1) + '.' + Proprietaire() + '.' + mot;
}

QString EnAttente(const QString& chemin) {
    const qsizetype s = chemin.lastIndexOf('\\');
    const QString nom = chemin.mid(s + 1);
    const qsizetype point = nom.lastIndexOf('.');
    const QString base = point > 0 ? nom.left(point) : nom;
    const QString extension = point > 0 ? nom.mid(point) : QString();
    return chemin.left(s + 1) + '~' + base + '.' + Proprietaire() + extension;
}

void SupprimeAbandonnesDans(const QString& dossier) {
    if (!dossier.isEmpty()) SupprimeAbandonnes(QFileInfo(Local(dossier)).absoluteFilePath());
}

void SupprimeTemporairesAbandonnes(const QString& dossier) {
    if (dossier.isEmpty()) return;
    // The data folders lie a level or two under the application folder; links are not
    // followed, so that a loop or another share is never walked.
    const std::function<void(const QString&, int)> balaie = [&](const QString& d, int profondeur) {
        SupprimeAbandonnes(d);
        if (profondeur == 0) return;
        for (const QFileInfo& sous : QDir(d).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            if (!sous.isSymLink()) balaie(sous.absoluteFilePath(), profondeur - 1);
    };
    balaie(QFileInfo(Local(dossier)).absoluteFilePath(), 3);
}

QString DossierCourant() { return Programme(QDir::currentPath()); }

namespace {

bool SynchroniseLocal(const QString& local) {
    const int fd = ::open(QFile::encodeName(local).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool Synchronise(const QString& chemin) {
    const QString local = chemin.isEmpty() ? QStringLiteral(".") : Local(chemin);
    if (t_lus.groupees == 0) return SynchroniseLocal(local);
    struct stat st {};
    if (::stat(QFile::encodeName(local).constData(), &st) != 0) return false;
    ASynchroniser(st.st_dev, local);
    return true;
}

Operation::Operation(bool groupees) : m_groupees(groupees) {
    ++t_lus.profondeur;
    if (m_groupees) ++t_lus.groupees;
}

bool Operation::Synchronise() {
    bool ok = true;
    for (const QString& dossier : std::as_const(t_lus.a_synchroniser)) ok = SynchroniseLocal(dossier) && ok;
    t_lus.a_synchroniser.clear();
    return ok;
}

Operation::~Operation() {
    if (m_groupees && --t_lus.groupees == 0) Synchronise();
    if (--t_lus.profondeur > 0) return;
    t_lus.dossiers.clear();
    t_lus.balayes.clear();
    t_lus.copies.clear();
}

} // namespace Disque
