// One frame of the timer toolkit: the walk over every live timer and the sweep.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BenchRuntime.h"
#include "app/proxy/Toolkits/TimerProxy.h"

namespace {

void BM_TimerFrame(benchmark::State& state)
{
    bench_support::BenchRuntime env;
    auto timers = std::make_shared<layer::TimerProxy>(env.rt);
    timers->init();
    std::int64_t fired = 0;
    const std::int64_t count = state.range(0);
    // Endless timers of one second: in a frame of 1/60 s about one in sixty fires.
    for (std::int64_t i = 0; i < count; ++i)
        timers->addTimer(
            "bench_" + std::to_string(i), [&fired] { ++fired; }, 1.0, -1.0, static_cast<double>(i % 60) / 60.0);

    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state)
        timers->update(1.0f / 60.0f);
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_TimerFrame)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);

// Plain C++: a vector of countdowns, each calling its callback when it runs out.
struct PlainTimer {
    double left;
    double interval;
    std::function<void()> callback;
};

void BM_TimerFrame_Plain(benchmark::State& state)
{
    std::int64_t fired = 0;
    const std::int64_t count = state.range(0);
    std::vector<PlainTimer> timers;
    timers.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        timers.push_back({1.0 - static_cast<double>(i % 60) / 60.0, 1.0, [&fired] { ++fired; }});

    const double dt = 1.0 / 60.0;
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state)
        for (PlainTimer& timer : timers) {
            timer.left -= dt;
            if (timer.left <= 0) {
                timer.left += timer.interval;
                timer.callback();
            }
        }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TimerFrame_Plain)->RangeMultiplier(10)->Range(1'000, 100'000);

}  // namespace
