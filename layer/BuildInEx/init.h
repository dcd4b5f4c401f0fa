#pragma once
// The exchange center's registration with the framework.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "BuildInEx.init": merges the exchange center's controller, mediator
// and proxy registries into the global ones.
rt::Value loadBuildInExInit(rt::Runtime& rt);

}  // namespace layer
