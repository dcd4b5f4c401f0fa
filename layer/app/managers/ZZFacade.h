#pragma once
// The layer's event bus: an event dispatcher of its own for framework events,
// and the same operations on the engine-wide dispatcher.
//
// Every listener is registered at fixed priority 1, so listeners of one event
// run in registration order. Dispatch is synchronous and may nest. An error
// thrown inside a listener is not caught: it ends the dispatch and reaches the
// code that dispatched the event.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "runtime/Runtime.h"

namespace layer {

class ZZFacade : public rt::Object {
public:
    // Creates and enables the own dispatcher; seeds the runtime's random
    // generator with the current time in whole seconds.
    explicit ZZFacade(rt::Runtime& rt);
    ZZFacade(const ZZFacade&) = delete;
    ZZFacade& operator=(const ZZFacade&) = delete;

    // Own dispatcher. Each operation fails an assertion after `finalizer`.
    engine::EventDispatcher& getEventDispatcher() const;
    void setEventDispatcherEnabled(bool enabled);
    // A null listener prints a diagnostic line and does nothing else.
    void addEventListener(const std::shared_ptr<engine::EventListener>& listener);
    // An empty callback fails an assertion; an empty name logs a line and
    // returns null. The caller keeps the listener to remove it later.
    std::shared_ptr<engine::EventListenerCustom> addCustomEventListener(
        std::string_view eventName, engine::EventListenerCustom::Callback eventCallback);
    void removeEventListener(const std::shared_ptr<engine::EventListener>& listener);
    void dispatchEvent(engine::Event& event);
    // `args` becomes the event's userdata: dispatchCustomEvent("X", {1, "a"}).
    void dispatchCustomEvent(std::string eventName, rt::ValueList args = {});

    // The engine-wide dispatcher (the director's), same rules.
    engine::EventDispatcher& getGlobalEventDispatcher() const;
    void setGlobalEventDispatcherEnabled(bool enabled);
    void addGlobalEventListener(const std::shared_ptr<engine::EventListener>& listener);
    std::shared_ptr<engine::EventListenerCustom> addGlobalCustomEventListener(
        std::string_view eventName, engine::EventListenerCustom::Callback eventCallback);
    void removeGlobalEventListener(const std::shared_ptr<engine::EventListener>& listener);
    void dispatchGlobalEvent(engine::Event& event);
    void dispatchGlobalCustomEvent(std::string eventName, rt::ValueList args = {});

    // Releases the own dispatcher.
    void finalizer() { dispatcher_.reset(); }

private:
    // The own dispatcher, for a dispatch; the dispatch keeps it alive, so a
    // listener may call `finalizer`.
    engine::EventDispatcher& dispatcherForDispatch() const;
    // False, after printing the diagnostic line, when `listener` is null.
    bool isListener(const std::shared_ptr<engine::EventListener>& listener, std::string_view operation) const;
    void addListener(engine::EventDispatcher& dispatcher, const std::shared_ptr<engine::EventListener>& listener,
                     std::string_view operation);
    void removeListener(engine::EventDispatcher& dispatcher, const std::shared_ptr<engine::EventListener>& listener,
                        std::string_view operation);
    std::shared_ptr<engine::EventListenerCustom> addCustomListener(engine::EventDispatcher& dispatcher,
                                                                   std::string_view eventName,
                                                                   engine::EventListenerCustom::Callback eventCallback);

    rt::Runtime& rt_;
    std::shared_ptr<engine::EventDispatcher> dispatcher_;
};

// The global `ZZFacade`; fails an assertion when it does not exist.
std::shared_ptr<ZZFacade> facade(const rt::Runtime& rt);

// Module "app.managers.ZZFacade": creates the global `ZZFacade` when absent.
rt::Value loadZZFacade(rt::Runtime& rt);

}  // namespace layer
