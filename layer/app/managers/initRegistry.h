#pragma once
// Filling the three global registries from registry modules.

#include <string_view>

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// For ControllerRegistry, MediatorRegistry and ProxyRegistry in that order:
// creates the global registry empty when absent, loads the named module (a
// table of key to module name) and copies its rows in, overwriting equal keys.
void init_registry(rt::Runtime& rt, std::string_view controllerModule, std::string_view mediatorModule,
                   std::string_view proxyModule);

// The global function "init_registry": three module names.
rt::Function makeInitRegistryFunction(rt::Runtime& rt);
// Sets the global "init_registry" (anew at every call).
void publishInitRegistry(rt::Runtime& rt);

}  // namespace layer
