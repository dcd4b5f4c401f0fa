// A list view of N rows built row by row, then observed once (the last row's
// position), and a list of N rows cleared: the cost per row must not grow
// with N. The plain twins stack the same rows, each on the heap, in a vector,
// and clear that vector.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "BenchRuntime.h"
#include "PerItem.h"
#include "engine/ListView.h"

namespace {

constexpr engine::Size kRow{400, 30};

void BM_ListViewRows(benchmark::State& state)
{
    bench_support::BenchRuntime env;
    engine::Director& director = env.engine.director();
    const auto rows = static_cast<std::size_t>(state.range(0));
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        auto list = engine::ListView::create(director);
        list->setContentSize({400, 300});
        list->setItemsMargin(2);
        for (std::size_t i = 0; i < rows; ++i)
            list->pushBackCustomItem(engine::Layout::create(director, kRow));
        benchmark::DoNotOptimize(list->getItems().back()->getPosition());
    }
    bench_support::reportPerItem(state, state.range(0));
}

struct PlainRow {
    engine::Size size;
    engine::Vec2 position;
};

void BM_ListViewRows_Plain(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        std::vector<std::unique_ptr<PlainRow>> list;
        float total = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            list.push_back(std::make_unique<PlainRow>(PlainRow{kRow, {}}));
            total += kRow.height + (i > 0 ? 2 : 0);
        }
        float cursor = total;
        for (const auto& row : list) {
            row->position = {0, cursor - row->size.height};
            cursor -= row->size.height + 2;
        }
        benchmark::DoNotOptimize(list.back()->position);
    }
    bench_support::reportPerItem(state, state.range(0));
}

// The rows are built untimed; removeAllItems places them (they leave where
// they stand), takes them out and drops them.
void BM_ListViewClear(benchmark::State& state)
{
    bench_support::BenchRuntime env;
    engine::Director& director = env.engine.director();
    const auto rows = static_cast<std::size_t>(state.range(0));
    auto list = engine::ListView::create(director);
    list->setContentSize({400, 300});
    list->setItemsMargin(2);
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        state.PauseTiming();
        allocs.pause();
        for (std::size_t i = 0; i < rows; ++i)
            list->pushBackCustomItem(engine::Layout::create(director, kRow));
        allocs.resume();
        state.ResumeTiming();
        list->removeAllItems();
        benchmark::DoNotOptimize(list->getInnerContainerSize());
    }
    bench_support::reportPerItem(state, state.range(0));
}

void BM_ListViewClear_Plain(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<PlainRow>> list;
    bench_support::AllocationsPerIteration allocs(state);
    for (auto _ : state) {
        state.PauseTiming();
        allocs.pause();
        for (std::size_t i = 0; i < rows; ++i)
            list.push_back(std::make_unique<PlainRow>(PlainRow{kRow, {}}));
        allocs.resume();
        state.ResumeTiming();
        list.clear();
        benchmark::DoNotOptimize(list.data());
    }
    bench_support::reportPerItem(state, state.range(0));
}

BENCHMARK(BM_ListViewRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewRows_Plain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewClear)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewClear_Plain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
