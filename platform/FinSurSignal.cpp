#include "platform/FinSurSignal.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace Plateforme {

namespace {

constexpr int Signaux[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int NbSignaux = sizeof(Signaux) / sizeof(Signaux[0]);

int g_tube[2] = {-1, -1};
struct sigaction g_ancien_taille;
bool g_taille_pose = false;
std::atomic<bool> g_recu{false};
struct sigaction g_anciens[NbSignaux];
bool g_poses[NbSignaux] = {};

extern "C" void Gestionnaire(int signal) {
    if (g_recu.exchange(true)) _exit(128 + signal);
    const int ancienErrno = errno;
    const unsigned char octet = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = write(g_tube[1], &octet, 1);
    errno = ancienErrno;
}

} // namespace

FinSurSignal::FinSurSignal(std::function<void(int)> fin) : m_fin(std::move(fin)) {
    if (pipe2(g_tube, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_tube[0] = g_tube[1] = -1;
        return;
    }
    g_recu = false;
    m_notificateur = std::make_unique<QSocketNotifier>(g_tube[0], QSocketNotifier::Read);
    QObject::connect(m_notificateur.get(), &QSocketNotifier::activated, m_notificateur.get(), [this] { Lit(); });
    struct sigaction action {};
    action.sa_handler = Gestionnaire;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < NbSignaux; ++i) {
        // A signal ignored by whoever started the program (nohup, say) stays ignored.
        g_poses[i] = sigaction(Signaux[i], nullptr, &g_anciens[i]) == 0 && g_anciens[i].sa_handler != SIG_IGN &&
                     sigaction(Signaux[i], &action, nullptr) == 0;
    }
    // A write past the file-size limit (ulimit -f) fails like any other (EFBIG), said by its
    // writer with the edits kept, instead of ending the program.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    g_taille_pose = sigaction(SIGXFSZ, &ignore, &g_ancien_taille) == 0;
}

FinSurSignal::~FinSurSignal() {
    if (!m_notificateur) return;
    for (int i = 0; i < NbSignaux; ++i)
        if (std::exchange(g_poses[i], false)) sigaction(Signaux[i], &g_anciens[i], nullptr);
    if (std::exchange(g_taille_pose, false)) sigaction(SIGXFSZ, &g_ancien_taille, nullptr);
    m_notificateur.reset();
    close(g_tube[0]);
    close(g_tube[1]);
    g_tube[0] = g_tube[1] = -1;
}

void FinSurSignal::Lit() {
    unsigned char octet = 0;
    if (read(g_tube[0], &octet, 1) != 1) return;
    // Once: the end must not run again inside a loop of its own.
    m_notificateur->setEnabled(false);
    if (m_fin) m_fin(octet);
}

} // namespace Plateforme
