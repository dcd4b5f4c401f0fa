#pragma once
// Base of the mediators: they build and update screens, hear framework events
// and look up proxies.

#include <memory>
#include <string>
#include <string_view>

#include "app/managers/ComponentSupport.h"
#include "engine/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class Proxy;

class Mediator : public rt::Object {
public:
    using EventCallback = engine::EventListenerCustom::Callback;

    // The manager constructs, then calls `init()`.
    explicit Mediator(rt::Runtime& rt) : rt_(rt) {}
    Mediator(const Mediator&) = delete;
    Mediator& operator=(const Mediator&) = delete;

    virtual void init() {}
    // Removes every listener this object registered from the facade.
    virtual void finalizer();
    virtual std::string_view className() const { return "Mediator"; }

    // As Controller's, with "Mediator" in the diagnostic lines.
    void registerEventListener(std::string_view eventName, EventCallback eventCallback);
    void unregisterEventListener(std::string_view eventName);
    bool listensTo(std::string_view eventName) const { return listeners_.listensTo(eventName); }
    void dispatchEvent(std::string eventName, rt::ValueList args = {});

    rt::TablePtr getProxyRegistry() const;
    std::shared_ptr<Proxy> getProxy(const rt::Value& name) const;

protected:
    rt::Runtime& rt_;

private:
    detail::FrameworkListeners listeners_{"Mediator"};
};

}  // namespace layer
