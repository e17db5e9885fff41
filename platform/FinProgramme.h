#pragma once
// Ending the program at once: no window's closing handler runs and nothing is saved, but
// the end-of-program steps still in place run first (a user connection to take back, say).
// Tests replace the action with one that throws FinProgrammeDemandee.
#include <functional>
#include <stdexcept>

namespace Plateforme {

struct FinProgrammeDemandee : std::runtime_error {
    explicit FinProgrammeDemandee(int c) : std::runtime_error("fin du programme"), code(c) {}
    int code;
};

[[noreturn]] void FinProgramme(int code = 0);

// nullptr restores the real ending (std::_Exit). The action must not return.
void InstalleFinProgramme(std::function<void(int)> action);

// A step FinProgramme runs while this object lives, the latest placed first; each runs at
// most once, even when it ends the program again.
class EtapeFinProgramme {
public:
    explicit EtapeFinProgramme(std::function<void()> etape);
    ~EtapeFinProgramme();
    EtapeFinProgramme(const EtapeFinProgramme&) = delete;
    EtapeFinProgramme& operator=(const EtapeFinProgramme&) = delete;

private:
    unsigned m_id;
};

} // namespace Plateforme
