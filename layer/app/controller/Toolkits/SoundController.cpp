#include "app/controller/Toolkits/SoundController.h"

#include "app/managers/ComponentClass.h"

namespace layer {

rt::Value loadSoundController(rt::Runtime&) { return defineComponent<SoundController, Controller>("SoundController"); }

}  // namespace layer
