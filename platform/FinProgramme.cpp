#include "platform/FinProgramme.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Plateforme {

namespace {
std::function<void(int)> g_action;
std::vector<std::pair<unsigned, std::function<void()>>> g_etapes;
unsigned g_prochaineEtape = 0;
} // namespace

void InstalleFinProgramme(std::function<void(int)> action) { g_action = std::move(action); }

EtapeFinProgramme::EtapeFinProgramme(std::function<void()> etape) : m_id(++g_prochaineEtape) {
    g_etapes.emplace_back(m_id, std::move(etape));
}

EtapeFinProgramme::~EtapeFinProgramme() {
    for (auto it = g_etapes.begin(); it != g_etapes.end(); ++it) {
        if (it->first != m_id) continue;
        g_etapes.erase(it);
        break;
    }
}

void FinProgramme(int code) {
    // Taken out before they run: a step that ends the program again finds none.
    auto etapes = std::exchange(g_etapes, {});
    for (auto it = etapes.rbegin(); it != etapes.rend(); ++it) {
        try {
            it->second();
        } catch (...) {
            // The end goes on whatever a step met.
        }
    }
    if (g_action) g_action(code);
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace Plateforme
