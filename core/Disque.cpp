#include "core/Disque.h"

#include "core/Codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <csignal>
#include <functional>
#include <limits>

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

// The entry of dossier whose name matches nom without regard to case, or nom itself.
QString PartieSurDisque(const QString& dossier, const QString& nom) {
    if (nom.isEmpty() || nom == "." || nom == "..") return nom;
    const QString exact = dossier.isEmpty() ? nom : (dossier.endsWith('/') ? dossier + nom : dossier + '/' + nom);
    if (QFileInfo::exists(exact)) return nom;
    QDir d(dossier.isEmpty() ? QStringLiteral(".") : dossier);
    const QStringList entrees = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entrees)
        if (e.compare(nom, Qt::CaseInsensitive) == 0) return e;
    return nom;
}

// Writes every byte or fails; a short write (disk full, size limit) is a failure.
bool EcritTout(int fd, const char* donnees, qint64 taille) {
    qint64 ecrit = 0;
    while (ecrit < taille) {
        const ssize_t n = ::write(fd, donnees + ecrit, static_cast<size_t>(taille - ecrit));
        if (n < 0 && errno == EINTR) continue;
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

// The temporary file of a whole-file write is ".<name>.<pid>@<computer>.XXXXXX", and the
// intermediate copies of the callers ".<name>.<pid>@<computer>.<word>", so that one left by
// a process killed before its rename can be told from one of a process still running.
const QRegularExpression& FormeTemporaire() {
    static const QRegularExpression re(
        QStringLiteral("^\\.(.+)\\.([0-9]+)@([A-Za-z0-9_-]+)\\.[A-Za-z0-9_]{1,16}$"));
    return re;
}

bool ProcessusVivant(qint64 pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes, in a folder, the temporaries left by killed writes of this computer. Those of a
// running process are kept, and so are those of another computer sharing the folder, whose
// processes cannot be seen from here.
void SupprimeAbandonnes(const QString& dossier) {
    const QByteArray d = QFile::encodeName(dossier);
    DIR* rep = ::opendir(d.constData());
    if (!rep) return;
    QList<QByteArray> abandonnes;
    while (const dirent* e = ::readdir(rep)) {
        const QByteArray entree(e->d_name);
        if (!entree.startsWith('.') || !entree.contains('@')) continue;
        const auto m = FormeTemporaire().match(QFile::decodeName(entree));
        if (!m.hasMatch() || m.captured(3) != NomMachine()) continue;
        bool ok = false;
        const qint64 pid = m.captured(2).toLongLong(&ok);
        if (ok && pid != ::getpid() && !ProcessusVivant(pid)) abandonnes << d + '/' + entree;
    }
    ::closedir(rep);
    // A working folder goes with its content.
    for (const QByteArray& f : abandonnes)
        if (::unlink(f.constData()) != 0 && (errno == EISDIR || errno == EPERM))
            QDir(QFile::decodeName(f)).removeRecursively();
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
    const QByteArray modele = QFile::encodeName(dossier + "/." + nom + '.' + QString::number(::getpid()) + '@' +
                                                NomMachine() + ".XXXXXX");
    QByteArray temporaire = modele;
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
    bool ok = ::fchmod(fd, mode) == 0;
    const off_t debut = ::lseek(fd, 0, SEEK_CUR);
    ok = ok && debut == 0 && ecrit(fd);
    struct stat ecrit_stat {};
    ok = ok && ::fsync(fd) == 0 && ::fstat(fd, &ecrit_stat) == 0 && ::lseek(fd, 0, SEEK_CUR) == ecrit_stat.st_size;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaire.constData(), QFile::encodeName(local).constData()) == 0;
    if (!ok) ::unlink(temporaire.constData());
    return ok;
}

} // namespace

QString Local(const QString& cheminProgramme) {
    const QString p = Brut(cheminProgramme);
    if (p.isEmpty()) return p;
    if (QFileInfo::exists(p)) return p;
    const bool absolu = p.startsWith('/');
    const QStringList parties = p.split('/', Qt::KeepEmptyParts);
    QString courant = absolu ? QStringLiteral("/") : QString();
    bool premier = true;
    for (int i = absolu ? 1 : 0; i < parties.size(); ++i) {
        const QString& partie = parties[i];
        if (partie.isEmpty()) {
            if (i == parties.size() - 1 && !courant.endsWith('/')) courant += '/';
            continue;
        }
        const QString trouve = PartieSurDisque(courant, partie);
        if (premier && !absolu)
            courant = trouve;
        else
            courant = courant.endsWith('/') ? courant + trouve : courant + '/' + trouve;
        premier = false;
    }
    return courant;
}

QString Programme(const QString& cheminLocal) {
    QString p = cheminLocal;
    p.replace('/', '\\');
    return p;
}

bool Existe(const QString& chemin) { return !chemin.isEmpty() && QFileInfo::exists(Local(chemin)); }
bool EstFichier(const QString& chemin) { return !chemin.isEmpty() && QFileInfo(Local(chemin)).isFile(); }
bool EstDossier(const QString& chemin) { return !chemin.isEmpty() && QFileInfo(Local(chemin)).isDir(); }
bool LectureSeule(const QString& chemin) {
    const QFileInfo fi(Local(chemin));
    return fi.exists() && !(fi.permissions() & QFileDevice::WriteOwner);
}

qint64 Taille(const QString& chemin) {
    const QFileInfo fi(Local(chemin));
    return fi.isFile() ? fi.size() : -1;
}

QDateTime DateModification(const QString& chemin) { return QFileInfo(Local(chemin)).lastModified(); }

bool FixeDateModification(const QString& chemin, const QDateTime& date) {
    QFile f(Local(chemin));
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
    return f.setFileTime(date, QFileDevice::FileModificationTime);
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

bool AjouteOctets(const QString& chemin, const QByteArray& octets) {
    if (chemin.isEmpty()) return false;
    QFile f(Local(chemin));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const bool ok = f.write(octets) == octets.size();
    return f.flush() && ok;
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
    return ::close(fd) == 0;
}

std::optional<QString> LitTexte(const QString& chemin) {
    auto octets = LitOctets(chemin);
    if (!octets) return std::nullopt;
    return Codec::DepuisAnsi(*octets);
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
struct Brouillons {
    std::mutex verrou;
    std::condition_variable fini;
    int en_cours = 0;
};
Brouillons*& EtatBrouillons() {
    static Brouillons* etat = new Brouillons;
    return etat;
}
void AttendBrouillons() {
    Brouillons& e = *EtatBrouillons();
    std::unique_lock verrou(e.verrou);
    e.fini.wait(verrou, [&] { return e.en_cours == 0; });
}
void EcritBrouillonLocal(const QByteArray& local, const QByteArray& octets) {
    ::unlink(local.constData());
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    EcritTout(fd, octets.constData(), octets.size());
    ::close(fd);
}
constexpr qsizetype TailleBrouillonEnFond = qsizetype(1) << 20;

} // namespace

bool EcritBrouillon(const QString& chemin, const QString& texte) {
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(texte, &ok);
    if (!ok || chemin.isEmpty()) return false;
    const QByteArray local = QFile::encodeName(Local(chemin));
    static std::once_flag une_fois;
    std::call_once(une_fois, [] {
        std::atexit(AttendBrouillons);
        // A child of fork has none of the parent's writers.
        ::pthread_atfork(nullptr, nullptr, [] { EtatBrouillons() = new Brouillons; });
    });
    AttendBrouillons();
    if (octets.size() < TailleBrouillonEnFond) {
        EcritBrouillonLocal(local, octets);
        return true;
    }
    Brouillons* e = EtatBrouillons();
    {
        std::lock_guard verrou(e->verrou);
        ++e->en_cours;
    }
    std::thread([e, local, octets] {
        EcritBrouillonLocal(local, octets);
        std::lock_guard verrou(e->verrou);
        --e->en_cours;
        e->fini.notify_all();
    }).detach();
    return true;
}

bool AjouteTexte(const QString& chemin, const QString& texte) {
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(texte, &ok);
    return ok && AjouteOctets(chemin, octets);
}

bool Supprime(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    const QString l = Local(chemin);
    if (!QFileInfo(l).isFile() && !QFileInfo(l).isSymLink()) return false;
    return QFile::remove(l);
}

bool Renomme(const QString& ancien, const QString& nouveau) {
    if (ancien.isEmpty() || nouveau.isEmpty()) return false;
    return ::rename(QFile::encodeName(Local(ancien)).constData(), QFile::encodeName(Local(nouveau)).constData()) == 0;
}

bool Copie(const QString& source, const QString& cible, bool ecraser) {
    const QString s = Local(source);
    const QString c = Local(cible);
    if (!QFileInfo(s).isFile()) return false;
    if (QFileInfo::exists(c) && !ecraser) return false;
    QFile in(s);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const bool ok = RemplaceAtomique(c, [&](int fd) {
        char tampon[1 << 16];
        while (true) {
            const qint64 n = in.read(tampon, sizeof tampon);
            if (n < 0) return false;
            if (n == 0) return in.atEnd();
            if (!EcritTout(fd, tampon, n)) return false;
        }
    });
    if (!ok) return false;
    const QDateTime date = QFileInfo(s).lastModified();
    QFile fixe(c);
    if (fixe.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        fixe.setFileTime(date, QFileDevice::FileModificationTime);
    return true;
}

bool CreeDossier(const QString& chemin) { return !chemin.isEmpty() && QDir().mkpath(Local(chemin)); }

bool SupprimeDossier(const QString& chemin) {
    if (chemin.isEmpty()) return false;
    QDir d(Local(chemin));
    if (!d.exists()) return false;
    return d.removeRecursively();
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

QString Proprietaire() { return QString::number(::getpid()) + '@' + NomMachine(); }

bool ProprietaireDisparu(const QString& proprietaire) {
    const qsizetype a = proprietaire.indexOf('@');
    if (a <= 0 || proprietaire.mid(a + 1) != NomMachine()) return false;
    bool ok = false;
    const qint64 pid = proprietaire.left(a).toLongLong(&ok);
    return ok && pid != ::getpid() && !ProcessusVivant(pid);
}

QString Provisoire(const QString& chemin, const QString& mot) {
    const qsizetype s = chemin.lastIndexOf('\\');
    return chemin.left(s + 1) + '.' + chemin.mid(s + 1) + '.' + Proprietaire() + '.' + mot;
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

} // namespace Disque
