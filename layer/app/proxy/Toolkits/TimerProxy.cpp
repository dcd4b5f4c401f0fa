#include "app/proxy/Toolkits/TimerProxy.h"

#include "app/managers/ComponentClass.h"

namespace layer {

rt::Value loadTimerProxy(rt::Runtime&) { return defineComponent<TimerProxy, Proxy>("TimerProxy"); }

}  // namespace layer
