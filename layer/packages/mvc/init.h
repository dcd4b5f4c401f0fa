#pragma once
// The MVC package.

#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// Module "packages.mvc.init": a table {AppBase = its class, ViewBase = its class}.
rt::Value loadMvcInit(rt::Runtime& rt);

}  // namespace layer
