#pragma once
// The proxy manager, the global `ProxyMgr`: creates one instance of every proxy
// in `ProxyRegistry` at its creation and hands them out by module name.

#include <memory>
#include <string_view>

#include "app/managers/ComponentStore.h"
#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class ProxyManager : public rt::Object {
public:
    explicit ProxyManager(rt::Runtime& rt);
    ProxyManager(const ProxyManager&) = delete;
    ProxyManager& operator=(const ProxyManager&) = delete;

    // Creates the instances of the registry's rows; an error from a module or
    // an init() stops it and reaches the caller.
    void init();
    // The global `ProxyRegistry` (null when absent).
    rt::TablePtr getProxyRegistry() const;
    // Anything but text fails an assertion; an empty or unknown name prints a line and gives null.
    std::shared_ptr<Proxy> retrieveProxy(const rt::Value& name) const;
    // Calls finalizer() of every instance.
    void finalizer() { store_.finalizeAll(); }

private:
    rt::Runtime& rt_;
    detail::ComponentStore<Proxy> store_;
};

// The global `ProxyMgr`; fails an assertion when it does not exist.
std::shared_ptr<ProxyManager> proxyMgr(const rt::Runtime& rt);

// The proxy that ProxyMgr's `retrieveProxy` gives for the proxy registry's
// value of `key`, as a P; null when the manager, the key or the proxy is
// missing, or the proxy is of another class.
template <class P>
std::shared_ptr<P> registeredProxy(const rt::Runtime& rt, std::string_view key)
{
    const auto manager = rt.globalObject<ProxyManager>("ProxyMgr");
    const rt::TablePtr registry = manager ? manager->getProxyRegistry() : nullptr;
    if (!registry)
        return nullptr;
    const rt::Value& name = registry->get(key);
    return name.isText() ? std::dynamic_pointer_cast<P>(manager->retrieveProxy(name)) : nullptr;
}

// Module "app.managers.ProxyManager": creates the global `ProxyMgr` when absent.
rt::Value loadProxyManager(rt::Runtime& rt);

}  // namespace layer
