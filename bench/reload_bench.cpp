// Heap in use per cycle of claim and reload (tests/support/ExchangeCycle.h):
// after a warm-up, the bytes the heap grew by, divided by the cycles run.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRuntime.h"
#include "support/ExchangeCycle.h"
#include "support/HeapInUse.h"

namespace {

void BM_ClaimAndReload(benchmark::State& state)
{
    bench_support::BenchDir dir;
    testing_support::ExchangeCycle cycle(dir.path / "writable");
    // Until the host call log holds its last lines.
    for (int k = 0; k < 200; ++k)
        if (std::string failed = cycle.run(); !failed.empty())
            return state.SkipWithError(failed.c_str());
    const auto before = static_cast<double>(testing_support::heapInUse());
    for (auto _ : state)
        if (std::string failed = cycle.run(); !failed.empty())
            return state.SkipWithError(failed.c_str());
    const auto after = static_cast<double>(testing_support::heapInUse());
    state.counters["heap_bytes"] = after;
    state.counters["heap_bytes_per_cycle"] = (after - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClaimAndReload)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
