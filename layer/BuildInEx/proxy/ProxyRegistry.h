#pragma once
// The exchange center's proxy registry: component key to module name.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "BuildInEx.proxy.ProxyRegistry": a table of the exchange center's rows.
rt::Value loadBuildInExProxyRegistry(rt::Runtime& rt);

}  // namespace layer
