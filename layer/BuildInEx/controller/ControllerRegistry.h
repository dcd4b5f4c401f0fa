#pragma once
// The exchange center's controller registry: component key to module name.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "BuildInEx.controller.ControllerRegistry": a table of the exchange center's rows.
rt::Value loadBuildInExControllerRegistry(rt::Runtime& rt);

}  // namespace layer
