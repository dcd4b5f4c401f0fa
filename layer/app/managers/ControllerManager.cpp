/*
 * Builds every registered controller while the module loads and serves lookups from that store
 * afterwards. The global is set only once init() has returned, so a controller's own init() cannot
 * yet reach the manager through it.
 */
#include "app/managers/ControllerManager.h"

#include "engine/Engine.h"
#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// Also names the manager in the lines that a failed retrieval prints.
constexpr const char* kGlobal = "ControllerMgr";
constexpr const char* kRegistry = "ControllerRegistry";

}  // namespace

ControllerManager::ControllerManager(rt::Runtime& rt) : rt_(rt) { rt_.engine().console().print("ControllerMgr:ctor"); }

void ControllerManager::init()
{
    rt_.engine().console().print("ControllerMgr:init");
    store_.createAll(rt_, kRegistry, "controller");
}

// Reads the global at each call; rows added after init() show here but have no instance.
rt::TablePtr ControllerManager::getControllerRegistry() const { return rt_.global(kRegistry).tablePtr(); }

std::shared_ptr<Controller> ControllerManager::retrieveController(const rt::Value& name) const
{
    return store_.retrieve(rt_, name, kGlobal, "retrieveController", "controller");
}

std::shared_ptr<ControllerManager> controllerMgr(const rt::Runtime& rt)
{
    return globalOf<ControllerManager>(rt, kGlobal);
}

rt::Value loadControllerManager(rt::Runtime& rt)
{
    if (!rt.hasGlobal(kGlobal)) {
        auto manager = std::make_shared<ControllerManager>(rt);
        // If init() throws, the global stays unset and a later call starts over with a new
        // manager.
        manager->init();
        rt.setGlobal(kGlobal, std::move(manager));
    }
    return rt.global(kGlobal);
}

}  // namespace layer
