#pragma once
// `ToolString`: a component without operations; nothing loads it.

#include "runtime/Runtime.h"

namespace layer {

// Module "app.utilities.ToolString": an empty record.
rt::Value loadToolString(rt::Runtime& rt);

}  // namespace layer
