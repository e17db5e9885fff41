#include "platform/Hotes.h"

#include <vector>

namespace Plateforme {

namespace {
std::vector<void (*)()>& Remises() {
    static std::vector<void (*)()> remises;
    return remises;
}
} // namespace

void EnregistreRemise(void (*remise)()) {
    for (auto r : Remises())
        if (r == remise) return;
    Remises().push_back(remise);
}

void RemetHotes() {
    // A copy: putting a default back may register another one.
    const std::vector<void (*)()> remises = Remises();
    for (auto r : remises) r();
}

} // namespace Plateforme
