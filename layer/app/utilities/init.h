#pragma once

#include "runtime/Runtime.h"

namespace layer {

// Module "app.utilities.init": the utilities loader. Loads, in order, those
// utilities that exist: the node extension "app.utilities.ZZNodeEx" and the
// screen generator "app.utilities.GenUiUtil".
rt::Value loadUtilitiesInit(rt::Runtime& rt);

}  // namespace layer
