#pragma once

#include "runtime/Runtime.h"

namespace layer {

// Module "app.views.init": the styled widgets, loaded in the order
// "app.views.StyleUIMgr", "app.views.StyleBtn", "app.views.StyleCheckBox",
// "app.views.StyleLabel".
rt::Value loadViewsInit(rt::Runtime& rt);

}  // namespace layer
