#pragma once
// The application's mediator registry: component key to module name.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "app.managers.MediatorRegistry": a table of the application's rows.
rt::Value loadMediatorRegistry(rt::Runtime& rt);

}  // namespace layer
