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

} // namespace Parallele
