#include "app/proxy/Toolkits/SoundProxy.h"

#include "app/managers/ComponentClass.h"

namespace layer {

rt::Value loadSoundProxy(rt::Runtime&) { return defineComponent<SoundProxy, Proxy>("SoundProxy"); }

}  // namespace layer
