// One frame of the timer toolkit: the walk over every live timer and the sweep.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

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
        timers->addTimer("bench_" + std::to_string(i), [&fired] { ++fired; }, 1.0, -1.0,
                         static_cast<double>(i % 60) / 60.0);

    for (auto _ : state)
        timers->update(1.0f / 60.0f);
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_TimerFrame)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);

}  // namespace
