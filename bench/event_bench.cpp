// A framework event through the facade to its listeners.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BenchRuntime.h"
#include "app/managers/ZZFacade.h"

namespace {

void BM_FacadeDispatch(benchmark::State& state)
{
    bench_support::BenchRuntime env;
    env.rt.require("app.managers.ZZFacade");
    auto facade = layer::facade(env.rt);
    std::int64_t heard = 0;
    // Holds on to the listeners for the whole run, so that each dispatch finds all of them.
    std::vector<std::shared_ptr<engine::EventListenerCustom>> listeners;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        listeners.push_back(facade->addCustomEventListener("bench_event", [&heard](engine::EventCustom& e) {
            heard += static_cast<std::int64_t>(e.userdata.size());
        }));

    // Constructed after the registrations, whose allocations would otherwise be spread over the
    // iterations.
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state)
        facade->dispatchCustomEvent("bench_event", {1});
    benchmark::DoNotOptimize(heard);
    // An item is one listener call, so 1,000 dispatches to 100 listeners count as 100,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// One listener shows the fixed cost of a dispatch; with a hundred the cost per listener dominates.
BENCHMARK(BM_FacadeDispatch)->Arg(1)->Arg(100);

// Plain C++: a vector of callbacks, each called with the argument.
void BM_FacadeDispatch_Plain(benchmark::State& state)
{
    std::int64_t heard = 0;
    std::vector<std::function<void(std::int64_t)>> listeners;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        listeners.emplace_back([&heard](std::int64_t argument) { heard += argument; });
    // Lets the callbacks escape, so the compiler cannot assume what they hold and fold the calls
    // away.
    benchmark::DoNotOptimize(listeners.data());
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        const std::int64_t argument = 1;
        for (const auto& listener : listeners)
            listener(argument);
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The arguments must match those of BM_FacadeDispatch, because the report pairs the two by name
// and argument.
BENCHMARK(BM_FacadeDispatch_Plain)->Arg(1)->Arg(100);

}  // namespace
