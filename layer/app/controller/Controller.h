#pragma once
// Base of the controllers: they hear framework events and drive the mediators
// and proxies.

#include <memory>
#include <string>
#include <string_view>

#include "app/managers/ComponentSupport.h"
#include "engine/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class Mediator;
class Proxy;

class Controller : public rt::Object {
public:
    using EventCallback = engine::EventListenerCustom::Callback;

    // The manager constructs, then calls `init()`.
    explicit Controller(rt::Runtime& rt) : rt_(rt) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Registers the listeners and looks up the partners; empty here.
    virtual void init() {}
    // Removes every listener this object registered from the facade.
    virtual void finalizer();
    virtual std::string_view className() const { return "Controller"; }

    // An empty callback fails an assertion. An empty name, or a name already
    // heard (the first listener stays), prints a line and registers nothing.
    void registerEventListener(std::string_view eventName, EventCallback eventCallback);
    // An empty name prints a line; a name not heard does nothing.
    void unregisterEventListener(std::string_view eventName);
    bool listensTo(std::string_view eventName) const { return listeners_.listensTo(eventName); }
    // Raises the framework event on the facade with `args` as its userdata.
    void dispatchEvent(std::string eventName, rt::ValueList args = {});

    rt::TablePtr getMediatorRegistry() const;
    rt::TablePtr getProxyRegistry() const;
    rt::TablePtr getControllerRegistry() const;

    // `name` is a module name, normally a registry value; anything but text
    // fails an assertion. None found: a line, and null.
    std::shared_ptr<Mediator> getMediator(const rt::Value& name) const;
    std::shared_ptr<Proxy> getProxy(const rt::Value& name) const;
    std::shared_ptr<Controller> getController(const rt::Value& name) const;

protected:
    rt::Runtime& rt_;

private:
    detail::FrameworkListeners listeners_{"Controller"};
};

}  // namespace layer
