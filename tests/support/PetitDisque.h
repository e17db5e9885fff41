#pragma once
// A small file system for a child process alone: the child, before its program starts, gets
// a mount namespace of its own (and a user namespace when it is not run by root) and a
// tmpfs of the size asked mounted over a folder, so that a write there fails for want of
// room (ENOSPC) as on a full disk; or a folder made read-only there (EROFS). Nothing outside
// the child sees it, and it goes with it.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace PetitDisque {

namespace detail {

// Writes a line to a file of /proc; false when it cannot. Runs between fork and exec.
inline bool EcritProc(const char* chemin, const char* texte) {
    const int fd = ::open(chemin, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = ::write(fd, texte, std::strlen(texte));
    ::close(fd);
    return n == ssize_t(std::strlen(texte));
}

// Mounts of the child's own (a mount namespace, in a user namespace when it is not run by
// root), hidden from the rest of the system; false when it cannot have them.
inline bool MontagesPropres() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        char ligne[64];
        EcritProc("/proc/self/setgroups", "deny");
        std::snprintf(ligne, sizeof ligne, "0 %u 1", unsigned(uid));
        EcritProc("/proc/self/uid_map", ligne);
        std::snprintf(ligne, sizeof ligne, "0 %u 1", unsigned(gid));
        EcritProc("/proc/self/gid_map", ligne);
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace detail

// The modifier of a QProcess that mounts a tmpfs of `taille` ("2m") over `dossier` in the
// child, read-only (a write there fails with EROFS, even for root) when asked. A child where
// it fails runs on the ordinary disk: its test sees it (SurPetitDisque).
inline std::function<void()> Monte(const QString& dossier, const QByteArray& taille, bool lecture_seule = false) {
    const QByteArray cible = QFile::encodeName(dossier);
    const QByteArray options = "size=" + taille + ",mode=0755";
    const unsigned long drapeaux = MS_NOSUID | MS_NODEV | (lecture_seule ? MS_RDONLY : 0);
    return [cible, options, drapeaux] {
        if (!detail::MontagesPropres()) return;
        ::mount("tmpfs", cible.constData(), "tmpfs", drapeaux, options.constData());
    };
}

// The modifier of a QProcess that makes `dossier`, with what it holds, read-only in the
// child (EROFS on every write or mode change there). A child where it fails can write there:
// its test sees it.
inline std::function<void()> LectureSeule(const QString& dossier) {
    const QByteArray cible = QFile::encodeName(dossier);
    return [cible] {
        if (!detail::MontagesPropres()) return;
        if (::mount(cible.constData(), cible.constData(), nullptr, MS_BIND, nullptr) != 0) return;
        ::mount(nullptr, cible.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
    };
}

// Whether dossier is on a tmpfs of at most `octets` bytes (the child's own).
inline bool SurPetitDisque(const QString& dossier, qint64 octets) {
    struct statfs s {};
    if (::statfs(QFile::encodeName(dossier).constData(), &s) != 0) return false;
    constexpr long Tmpfs = 0x01021994;
    return s.f_type == Tmpfs && qint64(s.f_blocks) * qint64(s.f_bsize) <= octets;
}

// Copies the files and folders under source into cible (which exists); false on a failure.
inline bool CopieArbre(const QString& source, const QString& cible) {
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString vers = cible + '/' + QDir(source).relativeFilePath(chemin);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(vers)) return false;
        } else if (!QFile::copy(chemin, vers)) {
            return false;
        }
    }
    return true;
}

// Fills the file system of dossier with one file until no byte more goes; its path.
inline QString Remplit(const QString& dossier) {
    const QString chemin = dossier + QStringLiteral("/remplissage");
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return QString();
    static const char zeros[4096] = {};
    while (::write(fd, zeros, sizeof zeros) > 0) {
    }
    // The last page's bytes too.
    while (::write(fd, zeros, 1) > 0) {
    }
    ::close(fd);
    return chemin;
}

} // namespace PetitDisque
