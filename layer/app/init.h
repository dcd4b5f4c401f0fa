#pragma once

#include "runtime/Runtime.h"

namespace layer {

// Module "app.init": the application, loaded in its fixed order.
rt::Value loadAppInit(rt::Runtime& rt);

}  // namespace layer
