// Decoding a JSON object whose keys arrive in descending order: the worst
// order for a table that keeps its fields sorted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "AllocCounter.h"
#include "BenchRuntime.h"
#include "PerItem.h"
#include "app/utilities/JsonDecorator.h"

namespace {

// {"k099999":0,"k099998":1,…,"k000000":99999} for 100,000 keys.
std::string descendingObject(std::int64_t count)
{
    std::string text = "{";
    for (std::int64_t i = 0; i < count; ++i) {
        // Counts down while the value counts up: with 1,000 keys the first is k000999 with value
        // 0.
        std::string digits = std::to_string(count - 1 - i);
        // Padding to six digits makes text order equal number order, so the keys really descend.
        // The subtraction is unsigned, so numbers may have at most six digits, which limits count
        // to 1,000,000.
        text += (i ? ",\"k" : "\"k") + std::string(6 - digits.size(), '0') + digits + "\":" + std::to_string(i);
    }
    return text + "}";
}

void BM_DecodeDescendingKeys(benchmark::State& state)
{
    bench_support::BenchRuntime env;
    const layer::JsonDecorator json(env.rt);
    const std::int64_t count = state.range(0);
    const std::string text = descendingObject(count);

    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        // The result dies at the end of each pass, so freeing it is part of the time here and in
        // the plain version.
        auto decoded = json.decode(text);
        benchmark::DoNotOptimize(decoded);
    }
    // Feeds the growth table: a steady time per key from 1,000 to 100,000 keys means the
    // descending order costs nothing extra as the object grows.
    bench_support::reportPerItem(state, count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_DecodeDescendingKeys)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Plain C++: the parser's own document of the same text.
void BM_DecodeDescendingKeys_Plain(benchmark::State& state)
{
    const std::int64_t count = state.range(0);
    const std::string text = descendingObject(count);

    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        // By default the parser keeps an object in a std::map, so this baseline sorts its keys
        // too.
        auto decoded = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(decoded);
    }
    bench_support::reportPerItem(state, count);
}
// The same sizes as above, so that each one finds its partner in the ratio table.
BENCHMARK(BM_DecodeDescendingKeys_Plain)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

}  // namespace
