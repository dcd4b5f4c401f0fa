/*
 * Extends registry modules by wrapping their loaders in the catalogue. Nothing is loaded here:
 * when the runtime later loads a module, the wrapper calls the loader it replaced, then adds the
 * sample rows to the table that came back. A second call wraps the wrapper, which sets the same
 * rows again.
 */
#include "app/managers/SampleRows.h"

#include <array>
#include <span>
#include <string_view>

#include "app/managers/RegistryRows.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr std::array<RegistryRow, 2> kControllerRows{{
    {"EXAMPLE", "app.controller.TestCase.ExampleController"},
    {"NET_TEST", "app.controller.TestCase.NetTestController"},
}};
constexpr std::array<RegistryRow, 6> kMediatorRows{{
    {"EXAMPLE", "app.mediator.TestCase.ExampleMediator"},
    {"SOUND_TEST", "app.mediator.TestCase.SoundTestMediator"},
    {"TIMER_TEST", "app.mediator.TestCase.TimerTestMediator"},
    {"SCENE_TEST", "app.mediator.TestCase.SceneTestMediator"},
    {"ZZAUDIO_COMPONENT_TEST", "app.mediator.TestCase.ZZAudioComponentTestMediator"},
    {"ZZTIMER_COMPONENT_TEST", "app.mediator.TestCase.ZZTimerComponentTestMediator"},
}};
constexpr std::array<RegistryRow, 2> kProxyRows{{
    {"EXAMPLE", "app.proxy.TestCase.ExampleProxy"},
    {"NET_TEST", "app.proxy.TestCase.NetTestProxy"},
}};

void addRows(rt::Catalogue& catalogue, std::string_view module, std::span<const RegistryRow> rows)
{
    for (rt::ModuleDef& def : catalogue) {
        if (def.name != module)
            continue;
        // The old loader moves into the closure before def.load is overwritten. The span is stored
        // without copying its rows, so they need to outlive the catalogue, as the constant arrays
        // above do.
        def.load = [load = std::move(def.load), rows](rt::Runtime& rt) {
            rt::Value registry = load(rt);
            rt::Table* table = registry.table();
            check(table != nullptr, "SampleRows", "addSampleRows", "a registry module gave no table");
            // Sample rows go in last and win over an equal key from the module itself.
            addRegistryRows(*table, rows);
            return registry;
        };
        return;
    }
    throw rt::AssertionError(
        diagnostic("SampleRows", "addSampleRows", "module '" + std::string(module) + "' is not in the catalogue"));
}

}  // namespace

void addSampleRows(rt::Catalogue& catalogue)
{
    addRows(catalogue, "app.managers.ControllerRegistry", kControllerRows);
    addRows(catalogue, "app.managers.MediatorRegistry", kMediatorRows);
    addRows(catalogue, "app.managers.ProxyRegistry", kProxyRows);
}

}  // namespace layer
