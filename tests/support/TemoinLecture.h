#pragma once
// The opens and reads of one file, as the system sees them (inotify) from the moment the
// watch begins: a picture that a text names and a viewer loads shows as one.
#include <QFile>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

class TemoinLecture {
public:
    explicit TemoinLecture(const QString& chemin) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0) m_veille = ::inotify_add_watch(m_fd, QFile::encodeName(chemin).constData(), IN_OPEN | IN_ACCESS);
    }
    ~TemoinLecture() {
        if (m_fd >= 0) ::close(m_fd);
    }
    TemoinLecture(const TemoinLecture&) = delete;
    TemoinLecture& operator=(const TemoinLecture&) = delete;

    bool Pret() const { return m_veille >= 0; }
    // The opens and reads seen so far.
    int Lectures() {
        alignas(inotify_event) char tampon[4096];
        for (ssize_t n; (n = ::read(m_fd, tampon, sizeof tampon)) > 0;)
            for (char* p = tampon; p < tampon + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++m_vues;
        return m_vues;
    }

private:
    int m_fd = -1;
    int m_veille = -1;
    int m_vues = 0;
};
