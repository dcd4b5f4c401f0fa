// One frame of the action system: every node's eased sequence, spawn and
// repeat advanced by the director's frame loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BenchRuntime.h"
#include "engine/Action.h"
#include "engine/Engine.h"

namespace {

void BM_ActionFrame(benchmark::State& state)
{
    bench_support::BenchRuntime env;
    engine::Director& director = env.engine.director();
    auto scene = engine::Scene::create();
    director.runWithScene(scene);
    std::int64_t calls = 0;
    const std::int64_t count = state.range(0);
    for (std::int64_t i = 0; i < count; ++i) {
        auto node = engine::Node::create();
        scene->addChild(node);
        // One round lasts 0.2 + 0.3 + 0.1 = 0.6 s, about 36 frames of 1/60 s. All nodes start
        // together, so the cost differs from frame to frame and the result is an average over the
        // phases.
        node->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::EaseIn::create(engine::ScaleTo::create(0.2f, 2), 0.5f),
            engine::Spawn::create({engine::FadeTo::create(0.3f, 0), engine::MoveBy::create(0.3f, {10, 0})}),
            engine::DelayTime::create(0.1f),
            engine::CallFunc::create([&calls] { ++calls; }),
        })));
    }
    for (auto _ : state)
        director.mainLoop(1.0f / 60.0f);
    benchmark::DoNotOptimize(calls);
    // An item is one node advanced by one frame, which makes the rates of different sizes
    // comparable.
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
// Runs 100, 1,000 and 10,000 nodes and fits the times to a linear cost.
BENCHMARK(BM_ActionFrame)->RangeMultiplier(10)->Range(100, 10'000)->Complexity(benchmark::oN);

}  // namespace
