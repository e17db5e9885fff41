#pragma once
// Large passes over memory (copies, encodings of a whole table) split over a few threads:
// the fresh pages they write are faulted in and filled side by side. Small passes stay on
// the calling thread.
#include <QtGlobal>

#include <functional>

namespace Parallele {

// Calls travail(debut, fin) on consecutive slices covering [0, n), each at least seuil long,
// at most one a thread, the first on the calling thread; true when every slice gave true.
// travail must not throw.
bool ParTranches(qsizetype n, qsizetype seuil, const std::function<bool(qsizetype debut, qsizetype fin)>& travail);

// Work run behind the caller, each piece on a thread of its own. Attend() waits until none
// is under way; so does the end of the program. A child of fork starts with none.
class EnFond {
public:
    EnFond();
    void Lance(std::function<void()> travail);
    void Attend();
    struct Etat;

private:
    Etat* m_etat;
};

// Lets go of objet behind the caller: the memory of many small blocks (rows set aside) is
// given back while the caller goes on.
void Libere(std::function<void()> destruction);
template <typename T>
void LibereEnFond(T&& objet) {
    Libere([o = std::forward<T>(objet)]() mutable { [[maybe_unused]] const auto fin = std::move(o); });
}

} // namespace Parallele
