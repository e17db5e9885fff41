#include "platform/FinProgramme.h"

#include <cstdio>
#include <cstdlib>

namespace Plateforme {

namespace {
std::function<void(int)> g_action;
}

void InstalleFinProgramme(std::function<void(int)> action) { g_action = std::move(action); }

void FinProgramme(int code) {
    if (g_action) g_action(code);
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace Plateforme
