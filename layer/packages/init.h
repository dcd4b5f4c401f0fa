#pragma once

#include "runtime/Runtime.h"

namespace layer {

// Module "packages.init": the string service, the network bridge and its adapter.
rt::Value loadPackagesInit(rt::Runtime& rt);

}  // namespace layer
