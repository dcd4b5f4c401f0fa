#pragma once
// The mediator manager, the global `MediatorMgr`: creates one instance of every mediator
// in `MediatorRegistry` at its creation and hands them out by module name.

#include <memory>

#include "app/managers/ComponentStore.h"
#include "app/mediator/Mediator.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class MediatorManager : public rt::Object {
public:
    explicit MediatorManager(rt::Runtime& rt);
    MediatorManager(const MediatorManager&) = delete;
    MediatorManager& operator=(const MediatorManager&) = delete;

    // Creates the instances of the registry's rows; an error from a module or
    // an init() stops it and reaches the caller.
    void init();
    // The global `MediatorRegistry` (null when absent).
    rt::TablePtr getMediatorRegistry() const;
    // Anything but text fails an assertion; an empty or unknown name prints a line and gives null.
    std::shared_ptr<Mediator> retrieveMediator(const rt::Value& name) const;
    // Calls finalizer() of every instance.
    void finalizer() { store_.finalizeAll(); }

private:
    rt::Runtime& rt_;
    detail::ComponentStore<Mediator> store_;
};

// The global `MediatorMgr`; fails an assertion when it does not exist.
std::shared_ptr<MediatorManager> mediatorMgr(const rt::Runtime& rt);

// Module "app.managers.MediatorManager": creates the global `MediatorMgr` when absent.
rt::Value loadMediatorManager(rt::Runtime& rt);

}  // namespace layer
