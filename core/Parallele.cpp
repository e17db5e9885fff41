#include "core/Parallele.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace Parallele {

bool ParTranches(qsizetype n, qsizetype seuil, const std::function<bool(qsizetype, qsizetype)>& travail) {
    // Memory bandwidth, not the cores, bounds these passes: a few threads are enough.
    constexpr qsizetype MaxTranches = 4;
    qsizetype tranches = std::clamp<qsizetype>(seuil > 0 ? n / seuil : 1, 1, MaxTranches);
    if (tranches == 1) return travail(0, n);
    // The system is asked (a file read) only when the pass would be shared.
    tranches = std::min(tranches, std::max<qsizetype>(1, qsizetype(std::thread::hardware_concurrency())));
    if (tranches == 1) return travail(0, n);
    std::vector<char> resultats(size_t(tranches), 0);
    std::vector<std::thread> fils;
    fils.reserve(size_t(tranches - 1));
    const auto borne = [&](qsizetype k) { return n / tranches * k; };
    for (qsizetype k = 1; k < tranches; ++k)
        fils.emplace_back([&, k] { resultats[size_t(k)] = travail(borne(k), k + 1 == tranches ? n : borne(k + 1)); });
    resultats[0] = travail(0, borne(1));
    for (std::thread& f : fils) f.join();
    return std::all_of(resultats.begin(), resultats.end(), [](char r) { return r != 0; });
}

} // namespace Parallele
