#include "core/Parallele.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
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

struct EnFond::Etat {
    std::mutex verrou;
    std::condition_variable fini;
    int en_cours = 0;
};

namespace {
// Every one of them, so that the end of the program waits for them all and a child of fork has
// none of the parent's threads (nor its locks) to wait for.
std::mutex& VerrouExecutants() {
    static auto* verrou = new std::mutex;
    return *verrou;
}
std::vector<EnFond::Etat**>& Executants() {
    static auto* liste = new std::vector<EnFond::Etat**>;
    return *liste;
}
void AttendTous();
} // namespace

EnFond::EnFond() : m_etat(new Etat) {
    static std::once_flag une_fois;
    std::call_once(une_fois, [] {
        std::atexit(AttendTous);
        ::pthread_atfork(nullptr, nullptr, [] {
            for (EnFond::Etat** etat : Executants()) *etat = new EnFond::Etat;
        });
    });
    const std::lock_guard garde(VerrouExecutants());
    Executants().push_back(&m_etat);
}

void EnFond::Attend() {
    Etat& e = *m_etat;
    std::unique_lock verrou(e.verrou);
    e.fini.wait(verrou, [&] { return e.en_cours == 0; });
}

void EnFond::Lance(std::function<void()> travail) {
    Etat* e = m_etat;
    {
        const std::lock_guard verrou(e->verrou);
        ++e->en_cours;
    }
    std::thread([e, travail = std::move(travail)] {
        travail();
        const std::lock_guard verrou(e->verrou);
        --e->en_cours;
        e->fini.notify_all();
    }).detach();
}

namespace {
void AttendTous() {
    std::vector<EnFond::Etat**> executants;
    {
        const std::lock_guard garde(VerrouExecutants());
        executants = Executants();
    }
    for (EnFond::Etat** etat : executants) {
        std::unique_lock verrou((*etat)->verrou);
        (*etat)->fini.wait(verrou, [&] { return (*etat)->en_cours == 0; });
    }
}
} // namespace

void Libere(std::function<void()> destruction) {
    static auto* fond = new EnFond;
    fond->Lance(std::move(destruction));
}

} // namespace Parallele
