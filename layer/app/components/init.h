#pragma once

#include "runtime/Runtime.h"

namespace layer {

// Module "app.components.init": registers with the engine's component support
// the class ZZAudio under "zzaudio", then ZZTimer under "zztimer". A class made
// after the module's result is gone (the runtime ended, or a reload unloaded
// it without loading it again) fails with an assertion.
rt::Value loadComponentsInit(rt::Runtime& rt);

}  // namespace layer
