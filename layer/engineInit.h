#pragma once

#include "runtime/Runtime.h"

namespace layer {

// Module "engine.init": applies the engine settings of the configuration
// (the design resolution with its frame-size callback).
rt::Value loadEngineInit(rt::Runtime& rt);

}  // namespace layer
