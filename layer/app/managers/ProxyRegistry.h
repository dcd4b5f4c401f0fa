#pragma once
// The application's proxy registry: component key to module name.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "app.managers.ProxyRegistry": a table of the application's rows.
rt::Value loadProxyRegistry(rt::Runtime& rt);

}  // namespace layer
