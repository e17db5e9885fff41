// Slices of a pass over threads: each index once, every slice's answer counts.
#include "core/Parallele.h"

#include <gtest/gtest.h>
#include <atomic>
#include <vector>

TEST(Parallele, EachIndexIsInExactlyOneSliceAndEverySliceCounts) {
    for (const qsizetype n : {qsizetype(0), qsizetype(5), qsizetype(1000), qsizetype(1001), qsizetype(4099)}) {
        const size_t taille = size_t(n);
        std::vector<std::atomic<int>> vus(taille);
        EXPECT_TRUE(Parallele::ParTranches(n, 100, [&](qsizetype debut, qsizetype fin) {
            // Slices may run at the same time, so the counters are atomic. An index left out would
            // stay at 0, one shared by two slices would reach 2.
            for (qsizetype i = debut; i < fin; ++i) ++vus[size_t(i)];
            return true;
        }));
        for (qsizetype i = 0; i < n; ++i) EXPECT_EQ(vus[size_t(i)].load(), 1) << n << " " << i;
    }
    // One slice, the one ending at 1000, answers false.
    EXPECT_FALSE(Parallele::ParTranches(1000, 100, [](qsizetype, qsizetype fin) { return fin != 1000; }));
}
