#pragma once
// The main entry that the host runs, and the reload.

#include "runtime/Runtime.h"

namespace layer {

// The main entry: boots the layer on the first run, then raises the entry event
// of the scene type in `zz_SysEnv`. Errors of the dispatch are reported and
// swallowed; errors of the boot reach the caller.
void main(rt::Runtime& rt);

// `resetup`: unloads every recorded module, drops the globals listed in
// `GAME_CUSTOM_GLOBALS`, loads the packages and the application again.
void resetup(rt::Runtime& rt);

// The host's loading before the first run: the configuration, then the framework base.
void loadFrameworkBase(rt::Runtime& rt);

}  // namespace layer
