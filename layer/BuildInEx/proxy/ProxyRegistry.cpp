#include "BuildInEx/proxy/ProxyRegistry.h"

namespace layer {

rt::Value loadBuildInExProxyRegistry(rt::Runtime&)
{
    auto registry = rt::Table::make();
    registry->set("BuildInEx_Proxy", "BuildInEx.proxy.BuildInExProxy");
    return registry;
}

}  // namespace layer
