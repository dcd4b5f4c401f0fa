/*
 * Fills a component store from the global proxy registry and publishes the manager that owns it,
 * so the registry has to be merged before this module first loads.
 */
#include "app/managers/ProxyManager.h"

#include "engine/Engine.h"
#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr const char* kGlobal = "ProxyMgr";
constexpr const char* kRegistry = "ProxyRegistry";

}  // namespace

ProxyManager::ProxyManager(rt::Runtime& rt) : rt_(rt) {}

void ProxyManager::init()
{
    rt_.engine().console().print("ProxyMgr:init");
    store_.createAll(rt_, kRegistry, "proxy");
}

rt::TablePtr ProxyManager::getProxyRegistry() const { return rt_.global(kRegistry).tablePtr(); }

std::shared_ptr<Proxy> ProxyManager::retrieveProxy(const rt::Value& name) const
{
    return store_.retrieve(rt_, name, kGlobal, "retrieveProxy", "proxy");
}

std::shared_ptr<ProxyManager> proxyMgr(const rt::Runtime& rt) { return globalOf<ProxyManager>(rt, kGlobal); }

rt::Value loadProxyManager(rt::Runtime& rt)
{
    if (!rt.hasGlobal(kGlobal)) {
        auto manager = std::make_shared<ProxyManager>(rt);
        // Runs before the global is set, so a throwing init leaves no half-filled manager behind,
        // and a proxy created here cannot reach the manager through the global yet.
        manager->init();
        rt.setGlobal(kGlobal, std::move(manager));
    }
    return rt.global(kGlobal);
}

}  // namespace layer
