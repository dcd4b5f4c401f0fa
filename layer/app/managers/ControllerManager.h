#pragma once
// The controller manager, the global `ControllerMgr`: creates one instance of every controller
// in `ControllerRegistry` at its creation and hands them out by module name.

#include <memory>

#include "app/controller/Controller.h"
#include "app/managers/ComponentStore.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class ControllerManager : public rt::Object {
public:
    explicit ControllerManager(rt::Runtime& rt);
    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;

    // Creates the instances of the registry's rows; an error from a module or
    // an init() stops it and reaches the caller.
    void init();
    // The global `ControllerRegistry` (null when absent).
    rt::TablePtr getControllerRegistry() const;
    // Anything but text fails an assertion; an empty or unknown name prints a line and gives null.
    std::shared_ptr<Controller> retrieveController(const rt::Value& name) const;
    // Calls finalizer() of every instance.
    void finalizer() { store_.finalizeAll(); }

private:
    rt::Runtime& rt_;
    detail::ComponentStore<Controller> store_;
};

// The global `ControllerMgr`; fails an assertion when it does not exist.
std::shared_ptr<ControllerManager> controllerMgr(const rt::Runtime& rt);

// Module "app.managers.ControllerManager": creates the global `ControllerMgr` when absent.
rt::Value loadControllerManager(rt::Runtime& rt);

}  // namespace layer
