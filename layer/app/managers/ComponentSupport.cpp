/*
 * Puts framework listeners on the facade and keeps each handle under its event name, so that the
 * listener can be taken off by name later. The lookups check the name first, then ask the manager
 * of the wanted kind, and print a line for the asking base when nothing is found. Mediator and
 * controller lookups need the manager's global, which is set only after all its components have
 * run init().
 */
#include "app/managers/ComponentSupport.h"

#include "app/managers/ControllerManager.h"
#include "app/managers/MediatorManager.h"
#include "app/managers/ProxyManager.h"
#include "app/managers/ZZFacade.h"
#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "runtime/Error.h"

namespace layer::detail {
namespace {

void print(rt::Runtime& rt, std::string_view kind, std::string_view method, std::string_view text)
{
    rt.engine().console().print(diagnostic(kind, method, text));
}

}  // namespace

void FrameworkListeners::add(rt::Runtime& rt, std::string_view eventName, Callback callback)
{
    check(static_cast<bool>(callback), kind_, "registerEventListener", "eventCallback must be a function");
    if (eventName.empty()) {
        print(rt, kind_, "registerEvent", "eventName is empty.");
        return;
    }
    // The first callback stays. Without this test a second listener would reach the facade, but
    // emplace would drop its handle and remove() could not find it.
    if (listensTo(eventName)) {
        print(rt, kind_, "registerEvent", "event(" + std::string(eventName) + ") be registered.");
        return;
    }
    // The listener may outlive this set on the facade; it then does nothing.
    auto guarded
        = [alive = std::weak_ptr<const bool>(alive_), callback = std::move(callback)](engine::EventCustom& event) {
              if (!alive.expired())
                  callback(event);
          };
    // The guard holds only a weak reference to alive_, so the listener does not keep the set
    // alive. clear() leaves alive_ in place, so the set can take new listeners afterwards.
    auto listener = facade(rt)->addCustomEventListener(eventName, std::move(guarded));
    // A null handle is not stored, so listensTo() stays false and the name can be tried again.
    if (!listener) {
        print(rt, kind_, "registerEvent", "failure.");
        return;
    }
    listeners_.emplace(std::string(eventName), std::move(listener));
}

void FrameworkListeners::remove(rt::Runtime& rt, std::string_view eventName)
{
    if (eventName.empty()) {
        print(rt, kind_, "unregisterEventListener", "eventName is empty");
        return;
    }
    auto it = listeners_.find(eventName);
    if (it == listeners_.end())
        return;
    // The handle leaves the map before the facade is called, so listensTo() is already false
    // during the removal. An unknown name returns above without a line.
    auto listener = std::move(it->second);
    listeners_.erase(it);
    facade(rt)->removeEventListener(listener);
}

void FrameworkListeners::clear(rt::Runtime& rt)
{
    auto listeners = std::move(listeners_);
    // A moved-from map is valid but its content is unspecified, hence the explicit clear.
    listeners_.clear();
    auto bus = facade(rt);
    for (auto& [name, listener] : listeners)
        bus->removeEventListener(listener);
}

// The reference comes out of `name`, so the caller keeps that value alive while using the text.
const std::string& requireText(const rt::Value& name, std::string_view kind, std::string_view operation)
{
    const std::string* text = name.text();
    if (!text)
        throw rt::AssertionError(diagnostic(kind, operation, std::string("name must be text, got ") + name.typeName()));
    return *text;
}

std::shared_ptr<Proxy> lookupProxy(rt::Runtime& rt, const rt::Value& name, std::string_view kind)
{
    const std::string& text = requireText(name, kind, "getProxy");
    auto found = proxyMgr(rt)->retrieveProxy(name);
    if (!found)
        print(rt, kind, "getProxy", "proxy(" + text + ") unfound.");
    return found;
}

// An unknown name prints two lines: for "x", first the manager's own, then "mediator(x) unfound."
// under the asking `kind`. Text that is empty takes the same path and also gives null.
std::shared_ptr<Mediator> lookupMediator(rt::Runtime& rt, const rt::Value& name, std::string_view kind)
{
    const std::string& text = requireText(name, kind, "getMediator");
    auto found = mediatorMgr(rt)->retrieveMediator(name);
    if (!found)
        print(rt, kind, "getMediator", "mediator(" + text + ") unfound.");
    return found;
}

std::shared_ptr<Controller> lookupController(rt::Runtime& rt, const rt::Value& name, std::string_view kind)
{
    const std::string& text = requireText(name, kind, "getController");
    auto found = controllerMgr(rt)->retrieveController(name);
    if (!found)
        print(rt, kind, "getController", "controller(" + text + ") unfound.");
    return found;
}

void dispatchFrameworkEvent(rt::Runtime& rt, std::string eventName, rt::ValueList args)
{
    facade(rt)->dispatchCustomEvent(std::move(eventName), std::move(args));
}

}  // namespace layer::detail
