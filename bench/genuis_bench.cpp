// genUis of a screen of 200 descriptors: sprites, buttons, labels, colour
// layers, nodes and styled labels, with tags, parents and layout fields.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchRuntime.h"
#include "app/utilities/GenUiUtil.h"
#include "app/views/StyleUIMgr.h"
#include "engine/Engine.h"

namespace {

constexpr int kGroups = 20;  // ten descriptors each

// Builds the list group by group. Within a group, descriptors refer back to earlier ones, either
// by the panel's tag or by name, so their order matters: "title3" needs "panel3" and "icon3"
// before it. The group number in every name keeps all 200 distinct, which the count of built nodes
// relies on.
layer::UiList screen(const layer::StylePtr& labelStyle)
{
    layer::UiList list;
    list.reserve(kGroups * 10);
    for (int g = 0; g < kGroups; ++g) {
        const std::string k = std::to_string(g);
        const int tag = g + 1;
        // clang-format off
        list.push_back({.n = "panel" + k, .t = "node", .tg = tag, .x = 10.0f * static_cast<float>(g), .y = 20, .rect = {300, 120}});
        list.push_back({.n = "bg" + k, .t = "color", .ftg = tag, .x = 0, .y = 0, .size = {300, 120}, .color = {0xEC, 0xE1, 0xC4}});
        list.push_back({.n = "icon" + k, .t = "sp", .ftg = tag, .x = 40, .y = 60, .res = {"BuildInEx/close_btn.png"}});
        list.push_back({.n = "title" + k, .t = "txt", .parent = "panel" + k, .right = "icon" + k, .centerY = "icon" + k, .offsetX = 8, .size = 22, .txt = "Lot " + k});
        list.push_back({.n = "desc" + k, .t = "txt", .parent = "panel" + k, .x = 150, .bottom = "title" + k, .size = 18, .txt = "A description that wraps inside its box", .rect = {200, 40}});
        list.push_back({.n = "ok" + k, .t = "btn", .ftg = tag, .x = 240, .y = 30, .res = {"BuildInEx/btn_small_blue.png", "BuildInEx/btn_redHint.png"}});
        list.push_back({.n = "okTxt" + k, .t = "txt", .parent = "ok" + k, .center = "ok" + k, .txt = "Bid"});
        list.push_back({.n = "price" + k, .t = "StyleLabel", .parent = "panel" + k, .order = 2, .top1 = "ok" + k, .centerX = "ok" + k, .txt = "1280", .style = labelStyle});
        list.push_back({.n = "mask" + k, .t = "clipnode", .ftg = tag, .x = 0, .y = 0, .rect = {0, 0, 300, 120}});
        list.push_back({.n = "spacer" + k, .t = "node", .parent = "mask" + k, .cntsize = engine::Size{300, 2}, .innerBottom = "mask" + k});
        // clang-format on
    }
    return list;
}

void BM_GenUis200(benchmark::State& state)
{
    bench_support::BenchRuntime env;
    // The descriptors give their pictures as relative paths, so the resource directory has to be
    // on the search path before anything is built.
    env.engine.fileUtils().addSearchPath(engine::resourceRoot(LAYER_RES_DIR).string());
    env.rt.require("app.utilities.init");
    env.rt.require("app.views.init");
    const layer::StyleConf styles{
        {"price", layer::StyleUIMgr::createLabelSysFntStyle("Arial", 20.0f, engine::Color4B{255, 80, 0, 255})}};
    // The style must be loaded before findStyle can fetch it for the list.
    layer::styleUIMgr(env.rt)->load(&styles);
    // Built once outside the loop, so that only genUis and the nodes it makes are timed, not the
    // descriptors.
    const layer::UiList list = screen(layer::findStyle(env.rt, "price"));
    auto util = layer::genUiUtil(env.rt);

    std::size_t built = 0;
    for (auto _ : state) {
        // A new root for each pass keeps the nodes of earlier passes from piling up. Root and map
        // leave scope at the end of the pass, so releasing them is timed as well.
        auto root = engine::Node::create();
        const layer::UiMap map = util->genUis(list, root);
        built += map.size();
        benchmark::DoNotOptimize(root);
    }
    // Every descriptor must give one map entry: 10 iterations have to give 2,000. A missing node
    // would make the run look faster, so it is reported as an error, and the closing tables leave
    // such a run out.
    if (built != static_cast<std::size_t>(state.iterations()) * list.size())
        state.SkipWithError("a descriptor gave no node");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_GenUis200);

}  // namespace
