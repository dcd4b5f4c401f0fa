/*
 * Merges rows from three named modules into three global tables, as a C++ call or through a
 * runtime function that wraps it. Rows already in a global stay unless a new one has the same key,
 * so several calls add up. A failure in one module ends the run, and registries merged before it
 * keep their rows.
 */
#include "app/managers/initRegistry.h"

#include <string>

#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer {
namespace {

void merge(rt::Runtime& rt, std::string_view registryName, std::string_view module)
{
    // A global of another type, such as a number, is replaced by an empty table too.
    if (!rt.global(registryName).isTable())
        rt.setGlobal(registryName, rt::Table::make());
    // Held: loading the module may replace the global.
    const rt::TablePtr registry = rt.global(registryName).tablePtr();
    const rt::Value rows = rt.require(module);
    const rt::Table* table = rows.table();
    if (!table)
        throw rt::AssertionError(diagnostic("initRegistry", "init_registry",
                                            "module '" + std::string(module) + "' is not a registry table"));
    for (const auto& [key, value] : table->fields)
        registry->set(key, value);
}

}  // namespace

void init_registry(rt::Runtime& rt, std::string_view controllerModule, std::string_view mediatorModule,
                   std::string_view proxyModule)
{
    merge(rt, "ControllerRegistry", controllerModule);
    merge(rt, "MediatorRegistry", mediatorModule);
    merge(rt, "ProxyRegistry", proxyModule);
}

rt::Function makeInitRegistryFunction(rt::Runtime& rt)
{
    return [&rt](const rt::ValueList& args) -> rt::ValueList {
        const std::string* names[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            // The pointers refer to strings inside args and are used within this call. A missing
            // or non-text argument gives null and fails the check before anything is merged.
            names[i] = i < args.size() ? args[i].text() : nullptr;
            check(names[i] != nullptr, "initRegistry", "init_registry", "three module names expected");
        }
        init_registry(rt, *names[0], *names[1], *names[2]);
        return {};
    };
}

void publishInitRegistry(rt::Runtime& rt) { rt.setGlobal("init_registry", makeInitRegistryFunction(rt)); }

}  // namespace layer
