/*
 * Turns the example feature's three events into calls on its proxy and mediator. Both are looked
 * up through their registries at each event and cast to the feature's own types, so an object of
 * another type counts as not registered.
 */
#include "app/controller/TestCase/ExampleController.h"

#include "app/event/TestCase/ExampleEvent.h"
#include "app/managers/ComponentClass.h"
#include "app/mediator/TestCase/ExampleMediator.h"
#include "app/proxy/TestCase/ExampleProxy.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// Gives a reference out of a shared pointer that is a temporary at the call: in
// `required(getExampleProxy()).login()` it lasts to the end of the full expression and keeps the
// object alive through the call. Do not store the reference.
template <class T>
T& required(const std::shared_ptr<T>& found)
{
    rt::check(found != nullptr, "<ExampleController | the example feature is not registered");
    return *found;
}

}  // namespace

void ExampleController::init()
{
    registerEventListener(ExampleEvents::MAIN_ENTRY, [this](engine::EventCustom& e) { onMainEntryEvent(e); });
    registerEventListener(ExampleEvents::GAME_ENTRY, [this](engine::EventCustom& e) { onGameEntryEvent(e); });
    registerEventListener(ExampleEvents::LOGIN, [this](engine::EventCustom& e) { onLoginEvent(e); });
}

void ExampleController::onMainEntryEvent(engine::EventCustom&)
{
    // The data is loaded before the scene is shown; without the proxy the assertion fails first.
    required(getExampleProxy()).loadFromLocal();
    required(getExampleMediator()).showMainScene();
}

void ExampleController::onGameEntryEvent(engine::EventCustom&) { required(getExampleMediator()).showGameScene(); }

void ExampleController::onLoginEvent(engine::EventCustom&) { required(getExampleProxy()).login(); }

std::shared_ptr<ExampleMediator> ExampleController::getExampleMediator() const
{
    return std::dynamic_pointer_cast<ExampleMediator>(
        getMediator(detail::registryValue(getMediatorRegistry(), "EXAMPLE")));
}

std::shared_ptr<ExampleProxy> ExampleController::getExampleProxy() const
{
    return std::dynamic_pointer_cast<ExampleProxy>(getProxy(detail::registryValue(getProxyRegistry(), "EXAMPLE")));
}

rt::Value loadExampleController(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.ExampleEvent");
    return defineComponent<ExampleController, Controller>("ExampleController");
}

}  // namespace layer
