#include "app/managers/SampleRows.h"

#include <array>
#include <string_view>
#include <utility>

#include "runtime/Error.h"

namespace layer {
namespace {

using Row = std::pair<std::string_view, std::string_view>;

constexpr std::array<Row, 2> kControllerRows{{
    {"EXAMPLE", "app.controller.TestCase.ExampleController"},
    {"NET_TEST", "app.controller.TestCase.NetTestController"},
}};
constexpr std::array<Row, 6> kMediatorRows{{
    {"EXAMPLE", "app.mediator.TestCase.ExampleMediator"},
    {"SOUND_TEST", "app.mediator.TestCase.SoundTestMediator"},
    {"TIMER_TEST", "app.mediator.TestCase.TimerTestMediator"},
    {"SCENE_TEST", "app.mediator.TestCase.SceneTestMediator"},
    {"ZZAUDIO_COMPONENT_TEST", "app.mediator.TestCase.ZZAudioComponentTestMediator"},
    {"ZZTIMER_COMPONENT_TEST", "app.mediator.TestCase.ZZTimerComponentTestMediator"},
}};
constexpr std::array<Row, 2> kProxyRows{{
    {"EXAMPLE", "app.proxy.TestCase.ExampleProxy"},
    {"NET_TEST", "app.proxy.TestCase.NetTestProxy"},
}};

template <std::size_t N>
void addRows(rt::Catalogue& catalogue, std::string_view module, const std::array<Row, N>& rows)
{
    for (rt::ModuleDef& def : catalogue) {
        if (def.name != module)
            continue;
        def.load = [load = std::move(def.load), &rows](rt::Runtime& rt) {
            rt::Value registry = load(rt);
            rt::Table* table = registry.table();
            rt::check(table != nullptr, "addSampleRows: a registry module gave no table");
            for (const auto& [key, name] : rows)
                table->set(key, name);
            return registry;
        };
        return;
    }
    throw rt::AssertionError("addSampleRows: module '" + std::string(module) + "' is not in the catalogue");
}

}  // namespace

void addSampleRows(rt::Catalogue& catalogue)
{
    addRows(catalogue, "app.managers.ControllerRegistry", kControllerRows);
    addRows(catalogue, "app.managers.MediatorRegistry", kMediatorRows);
    addRows(catalogue, "app.managers.ProxyRegistry", kProxyRows);
}

}  // namespace layer
