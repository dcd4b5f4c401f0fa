#pragma once
// The application's controller registry: component key to module name.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "app.managers.ControllerRegistry": a table of the application's rows.
rt::Value loadControllerRegistry(rt::Runtime& rt);

}  // namespace layer
