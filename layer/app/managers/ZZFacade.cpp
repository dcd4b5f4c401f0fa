/*
 * Routes events through two dispatchers with one set of helpers. The own dispatcher lives from
 * construction to finalizer and is reached through checked getters; the engine-wide one is fetched
 * from the director at each call, so it does not depend on finalizer. Listeners pass through
 * addListener, removeListener or addCustomListener, which hold the null and empty-name rules for
 * both. Events built from a name and arguments exist just for the duration of their dispatch.
 */
#include "app/managers/ZZFacade.h"

#include <cstdint>

#include "engine/Engine.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

// Both dispatchers get this priority, for plain and custom listeners alike, so a change shifts
// them all together.
constexpr int kListenerPriority = 1;
constexpr const char* kOwner = "ZZFacade";
constexpr const char* kNoDispatcher = "the event dispatcher does not exist";

}  // namespace

ZZFacade::ZZFacade(rt::Runtime& rt) : rt_(rt), dispatcher_(std::make_shared<engine::EventDispatcher>())
{
    dispatcher_->setEnabled(true);
    // The clock value is narrowed to 32 bits. Building a facade reseeds the whole runtime's
    // generator, and two facades built in the same second seed it alike.
    rt_.seedRandom(static_cast<std::uint32_t>(rt_.engine().director().getClock().now()));
}

// Own dispatcher.

engine::EventDispatcher& ZZFacade::getEventDispatcher() const
{
    // finalizer leaves the pointer null, so this check turns a late call into an assertion with a
    // message instead of a null dereference.
    check(dispatcher_ != nullptr, kOwner, "getEventDispatcher", kNoDispatcher);
    return *dispatcher_;
}

engine::EventDispatcher& ZZFacade::dispatcherForDispatch() const
{
    // Differs from the getter in the operation the assertion names, so a failed dispatch is
    // reported as dispatchEvent, custom events included.
    check(dispatcher_ != nullptr, kOwner, "dispatchEvent", kNoDispatcher);
    return *dispatcher_;
}

void ZZFacade::setEventDispatcherEnabled(bool enabled) { getEventDispatcher().setEnabled(enabled); }

void ZZFacade::addEventListener(const std::shared_ptr<engine::EventListener>& listener)
{
    addListener(getEventDispatcher(), listener, "addEventListener");
}

std::shared_ptr<engine::EventListenerCustom> ZZFacade::addCustomEventListener(
    std::string_view eventName, engine::EventListenerCustom::Callback eventCallback)
{
    return addCustomListener(getEventDispatcher(), eventName, std::move(eventCallback));
}

void ZZFacade::removeEventListener(const std::shared_ptr<engine::EventListener>& listener)
{
    removeListener(getEventDispatcher(), listener, "removeEventListener");
}

void ZZFacade::dispatchEvent(engine::Event& event) { dispatcherForDispatch().dispatchEvent(event); }

void ZZFacade::dispatchCustomEvent(std::string eventName, rt::ValueList args)
{
    engine::EventDispatcher& dispatcher = dispatcherForDispatch();
    // A stack object is enough because dispatch returns after the listeners have run; a listener
    // that needs the arguments later has to copy them.
    engine::EventCustom event(std::move(eventName), std::move(args));
    dispatcher.dispatchEvent(event);
}

// Engine-wide dispatcher.

engine::EventDispatcher& ZZFacade::getGlobalEventDispatcher() const
{
    return rt_.engine().director().getEventDispatcher();
}

void ZZFacade::setGlobalEventDispatcherEnabled(bool enabled) { getGlobalEventDispatcher().setEnabled(enabled); }

void ZZFacade::addGlobalEventListener(const std::shared_ptr<engine::EventListener>& listener)
{
    addListener(getGlobalEventDispatcher(), listener, "addGlobalEventListener");
}

std::shared_ptr<engine::EventListenerCustom> ZZFacade::addGlobalCustomEventListener(
    std::string_view eventName, engine::EventListenerCustom::Callback eventCallback)
{
    return addCustomListener(getGlobalEventDispatcher(), eventName, std::move(eventCallback));
}

void ZZFacade::removeGlobalEventListener(const std::shared_ptr<engine::EventListener>& listener)
{
    removeListener(getGlobalEventDispatcher(), listener, "removeGlobalEventListener");
}

void ZZFacade::dispatchGlobalEvent(engine::Event& event) { getGlobalEventDispatcher().dispatchEvent(event); }

void ZZFacade::dispatchGlobalCustomEvent(std::string eventName, rt::ValueList args)
{
    engine::EventCustom event(std::move(eventName), std::move(args));
    getGlobalEventDispatcher().dispatchEvent(event);
}

// Shared by both dispatchers.

bool ZZFacade::isListener(const std::shared_ptr<engine::EventListener>& listener, std::string_view operation) const
{
    if (listener)
        return true;
    // A null listener is reported and tolerated, unlike an empty callback, which asserts. The line
    // carries the public operation's name, so the two dispatchers can be told apart.
    rt_.engine().console().print("<ZZFacade | " + std::string(operation) + " - listener is not an event listener");
    return false;
}

void ZZFacade::addListener(engine::EventDispatcher& dispatcher, const std::shared_ptr<engine::EventListener>& listener,
                           std::string_view operation)
{
    if (!isListener(listener, operation))
        return;
    dispatcher.addEventListenerWithFixedPriority(listener, kListenerPriority);
}

void ZZFacade::removeListener(engine::EventDispatcher& dispatcher,
                              const std::shared_ptr<engine::EventListener>& listener, std::string_view operation)
{
    if (!isListener(listener, operation))
        return;
    dispatcher.removeEventListener(listener);
}

std::shared_ptr<engine::EventListenerCustom> ZZFacade::addCustomListener(
    engine::EventDispatcher& dispatcher, std::string_view eventName,
    engine::EventListenerCustom::Callback eventCallback)
{
    // Checked ahead of the name, so an empty callback asserts even when the name is empty as well.
    // The message says addCustomEventListener for the engine-wide dispatcher too.
    check(static_cast<bool>(eventCallback), kOwner, "addCustomEventListener", "the event callback is not a function");
    if (eventName.empty()) {
        cclog(rt_, "<ZZFacade | registerEvent -- eventName is empty.");
        return nullptr;
    }
    auto listener = engine::EventListenerCustom::create(std::string(eventName), std::move(eventCallback));
    dispatcher.addEventListenerWithFixedPriority(listener, kListenerPriority);
    return listener;
}

// Module.

std::shared_ptr<ZZFacade> facade(const rt::Runtime& rt) { return globalOf<ZZFacade>(rt, "ZZFacade"); }

rt::Value loadZZFacade(rt::Runtime& rt)
{
    if (!rt.hasGlobal("ZZFacade"))
        rt.setGlobal("ZZFacade", std::make_shared<ZZFacade>(rt));
    // The module's value is empty rather than the facade itself; callers reach the object through
    // the global, as facade() does.
    return {};
}

}  // namespace layer
