#pragma once
// What the components look up at first need.

#include <memory>
#include <string_view>

#include "app/managers/ProxyManager.h"
#include "runtime/Runtime.h"

namespace layer::components {

// The proxy of the proxy registry key `key`, through ProxyMgr; null when the
// manager, the key or the proxy is missing, or the proxy is of another class.
template <class P>
std::shared_ptr<P> toolkitProxy(rt::Runtime& rt, std::string_view key)
{
    auto manager = rt.globalObject<ProxyManager>("ProxyMgr");
    if (!manager)
        return nullptr;
    const rt::TablePtr registry = manager->getProxyRegistry();
    if (!registry || !registry->get(key).isText())
        return nullptr;
    return std::dynamic_pointer_cast<P>(manager->retrieveProxy(registry->get(key)));
}

}  // namespace layer::components
