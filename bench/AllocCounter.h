#pragma once
// Counts the calls of operator new on the calling thread, so that a benchmark
// can report its allocations per operation.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench_support {

// operator new calls on this thread so far.
std::uint64_t allocationCount();

// Counts the allocations of a benchmark's loop: construct right before the
// loop; the destructor reports "allocs" per iteration.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state) : state_(state), start_(allocationCount()) {}
    ~AllocationsPerIteration()
    {
        state_.counters["allocs"]
            = benchmark::Counter(static_cast<double>(allocationCount() - start_), benchmark::Counter::kAvgIterations);
    }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& state_;
    std::uint64_t start_;
};

}  // namespace bench_support
