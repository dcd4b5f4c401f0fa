#pragma once
// What the controller, mediator and proxy bases share: framework listeners
// kept by event name, and lookups through the managers.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class Controller;
class Mediator;
class Proxy;

namespace detail {

// The framework listeners of one object, at most one per event name. `kind`
// ("Controller", "Mediator") names the object in the diagnostic lines.
// A listener's callback does nothing once the set is destroyed.
class FrameworkListeners {
public:
    using Callback = engine::EventListenerCustom::Callback;

    explicit FrameworkListeners(std::string_view kind) : kind_(kind) {}
    FrameworkListeners(const FrameworkListeners&) = delete;
    FrameworkListeners& operator=(const FrameworkListeners&) = delete;

    void add(rt::Runtime& rt, std::string_view eventName, Callback callback);
    void remove(rt::Runtime& rt, std::string_view eventName);
    void clear(rt::Runtime& rt);
    bool listensTo(std::string_view eventName) const { return listeners_.find(eventName) != listeners_.end(); }
    std::size_t size() const { return listeners_.size(); }

private:
    std::string_view kind_;
    std::map<std::string, std::shared_ptr<engine::EventListenerCustom>, std::less<>> listeners_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Lookups through the managers; `kind` names the asking base in the unfound line.
std::shared_ptr<Proxy> lookupProxy(rt::Runtime& rt, const rt::Value& name, std::string_view kind);
std::shared_ptr<Mediator> lookupMediator(rt::Runtime& rt, const rt::Value& name, std::string_view kind);
std::shared_ptr<Controller> lookupController(rt::Runtime& rt, const rt::Value& name, std::string_view kind);

// The registry's value for `key`; nil when the registry or the key is absent.
inline rt::Value registryValue(const rt::TablePtr& registry, std::string_view key)
{
    return registry ? registry->get(key) : rt::Value();
}

// Fails an assertion naming the kind and the operation unless `name` is text.
const std::string& requireText(const rt::Value& name, std::string_view kind, std::string_view operation);

void dispatchFrameworkEvent(rt::Runtime& rt, std::string eventName, rt::ValueList args);

}  // namespace detail
}  // namespace layer
