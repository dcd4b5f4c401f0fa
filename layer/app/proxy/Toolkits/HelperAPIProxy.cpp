#include "app/proxy/Toolkits/HelperAPIProxy.h"

#include "app/managers/ComponentClass.h"

namespace layer {

rt::Value loadHelperAPIProxy(rt::Runtime&) { return defineComponent<HelperAPIProxy, Proxy>("HelperAPIProxy"); }

}  // namespace layer
