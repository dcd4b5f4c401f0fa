#pragma once
// Counts the calls of operator new on the calling thread, so that a benchmark
// can report its allocations per operation.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench_support {

// operator new calls on this thread so far.
std::uint64_t allocationCount();

// Counts the allocations of a benchmark's loop: construct right before the
// loop; the destructor reports "allocs" per iteration. What runs between
// pause() and resume() (set-up under PauseTiming) is left out.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state) : state_(state), start_(allocationCount()) {}
    ~AllocationsPerIteration()
    {
        state_.counters["allocs"] = benchmark::Counter(static_cast<double>(allocationCount() - start_ - paused_),
                                                       benchmark::Counter::kAvgIterations);
    }
    void pause() { pausedAt_ = allocationCount(); }
    void resume() { paused_ += allocationCount() - pausedAt_; }
    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& state_;
    std::uint64_t start_;
    std::uint64_t pausedAt_ = 0;
    std::uint64_t paused_ = 0;
};

}  // namespace bench_support
