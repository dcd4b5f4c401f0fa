#pragma once
// The exchange center's mediator registry: component key to module name.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "BuildInEx.mediator.MediatorRegistry": a table of the exchange center's rows.
rt::Value loadBuildInExMediatorRegistry(rt::Runtime& rt);

}  // namespace layer
