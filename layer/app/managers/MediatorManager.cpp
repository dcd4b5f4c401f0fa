/*
 * Builds every registered mediator while the module loads, then answers lookups by module name
 * from the same store. Loading again returns the existing manager and creates no new instances.
 */
#include "app/managers/MediatorManager.h"

#include "engine/Engine.h"
#include "packages/framebase/GlobalObject.h"
#include "runtime/Error.h"

namespace layer {
namespace {

constexpr const char* kGlobal = "MediatorMgr";
constexpr const char* kRegistry = "MediatorRegistry";

}  // namespace

MediatorManager::MediatorManager(rt::Runtime& rt) : rt_(rt) {}

void MediatorManager::init()
{
    rt_.engine().console().print("MediatorMgr:init");
    store_.createAll(rt_, kRegistry, "mediator");
}

// Gives the registry table of names, not the instances; those come from retrieveMediator().
rt::TablePtr MediatorManager::getMediatorRegistry() const { return rt_.global(kRegistry).tablePtr(); }

std::shared_ptr<Mediator> MediatorManager::retrieveMediator(const rt::Value& name) const
{
    return store_.retrieve(rt_, name, kGlobal, "retrieveMediator", "mediator");
}

std::shared_ptr<MediatorManager> mediatorMgr(const rt::Runtime& rt) { return globalOf<MediatorManager>(rt, kGlobal); }

rt::Value loadMediatorManager(rt::Runtime& rt)
{
    if (!rt.hasGlobal(kGlobal)) {
        auto manager = std::make_shared<MediatorManager>(rt);
        manager->init();
        // Set last, so mediatorMgr() finds no manager while the mediators' init() calls run, and
        // an error there leaves no half-filled manager behind.
        rt.setGlobal(kGlobal, std::move(manager));
    }
    return rt.global(kGlobal);
}

}  // namespace layer
