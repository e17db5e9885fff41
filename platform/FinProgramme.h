#pragma once
// Ending the program at once: no window's closing handler runs and nothing is saved.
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

} // namespace Plateforme
