// A thousand claims, each followed by a reload: the heap in use after the last
// is within a small fixed margin of what it was after the hundredth.

#include <gtest/gtest.h>

#include <cstdio>

#include "support/ExchangeCycle.h"
#include "support/HeapInUse.h"
#include "support/LayerTest.h"

namespace {

TEST(ReloadSoakTest, AThousandClaimsAndReloadsLeaveTheHeapAsItWas)
{
    constexpr int kCycles = 1000;
    constexpr int kSettled = 100;
    // The host call log fills its last lines by cycle 200; each fault this caught grew by 500 B a cycle or more.
    constexpr std::size_t kMargin = 32 * 1024;
    testing_support::TempDir dir;
    testing_support::ExchangeCycle cycle(dir.path() / "writable");
    std::size_t settled = 0;
    for (int k = 1; k <= kCycles; ++k) {
        const std::string failed = cycle.run();
        ASSERT_EQ(failed, "") << "cycle " << k;
        if (k == kSettled)
            settled = testing_support::heapInUse();
    }
    const std::size_t last = testing_support::heapInUse();
    std::printf("heap in use after cycle %d: %zu bytes, after cycle %d: %zu bytes\n", kSettled, settled, kCycles, last);
    EXPECT_LE(last, settled + kMargin);
}

}  // namespace
