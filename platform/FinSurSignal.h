#pragma once
// A clean end on the signals a desktop sends: SIGTERM (logout, shutdown), SIGHUP (the
// terminal closed) and SIGINT (Ctrl+C). The handler only writes the signal's number into
// a pipe; the event loop reads it and runs the program's own end, so that the end may do
// anything a click may. A second signal before that end is over ends the process at once
// (whole-file writes are atomic: no file is left half written). While it lives, SIGXFSZ is
// ignored: a write past the file-size limit fails and is said like any other.
#include <functional>
#include <memory>

class QSocketNotifier;

namespace Plateforme {

class FinSurSignal {
public:
    // fin runs in the event loop, once, with the signal's number. One object at a time.
    explicit FinSurSignal(std::function<void(int)> fin);
    // The signals' previous handling comes back.
    ~FinSurSignal();
    FinSurSignal(const FinSurSignal&) = delete;
    FinSurSignal& operator=(const FinSurSignal&) = delete;

private:
    void Lit();

    std::function<void(int)> m_fin;
    std::unique_ptr<QSocketNotifier> m_notificateur;
};

} // namespace Plateforme
