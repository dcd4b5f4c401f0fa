#pragma once

#include <string_view>

#include "runtime/Runtime.h"

namespace layer {

// Drops the module's cache entry when it is loaded, then loads it afresh and
// gives its value. Whoever holds the earlier value keeps it.
rt::Value hotRequire(rt::Runtime& rt, std::string_view module);

// Module "app.utilities.init": the utilities loader. In order: the node
// extension, `ToolCom` (anew), the global `hotRequire` (anew), `dateTool`,
// the screen generator, the global helpers, `ToolProps`, the frame
// animations and the analytics reporter; the services that keep an existing
// global keep it.
rt::Value loadUtilitiesInit(rt::Runtime& rt);

}  // namespace layer
