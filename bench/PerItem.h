#pragma once
// The time per item of a benchmark over a growing input: the "per_item"
// counter that the closing growth table reads.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench_support {

inline void reportPerItem(benchmark::State& state, std::int64_t items)
{
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace bench_support
