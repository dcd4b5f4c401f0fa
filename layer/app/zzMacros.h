#pragma once
// Design coordinates (1280 x 720) scaled to the visible size.

#include "engine/Director.h"
#include "runtime/Runtime.h"

namespace zz {

engine::Vec2 p(const engine::Director& director, float x, float y);
float px(const engine::Director& director, float x);
float py(const engine::Director& director, float y);

}  // namespace zz

namespace layer {

// Module "app.zzMacros": a table whose `init` announces the helpers.
rt::Value loadZZMacros(rt::Runtime& rt);

}  // namespace layer
