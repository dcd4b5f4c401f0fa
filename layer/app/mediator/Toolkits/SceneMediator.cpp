/*
 * Turns events into calls on the host: init ties each event name to a handler, and the handlers
 * read their arguments by position from the event's user data. Opening a scene also records it in
 * _rootStack, which the two getters read, skipping scenes that have since died.
 */
#include "app/mediator/Toolkits/SceneMediator.h"

#include <algorithm>

#include "app/NodeRef.h"
#include "app/event/CommonEvent.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "host/Host.h"
#include "layer/config.h"
#include "runtime/Error.h"

namespace layer {
namespace {

// Positions count from 1, so k must not be 0; a position past the end reads as nil, which lets
// handlers treat missing arguments as absent.
const rt::Value& argument(const engine::EventCustom& event, std::size_t k)
{
    return k <= event.userdata.size() ? event.userdata[k - 1] : rt::kNil;
}

}  // namespace

void SceneMediator::init()
{
    registerEventListener(CommonEvents::OPEN_SCENE, [this](engine::EventCustom& e) { onOpenScene(e); });
    registerEventListener(CommonEvents::PUSH_SCENE, [this](engine::EventCustom& e) { onPushScene(e); });
    registerEventListener(CommonEvents::POP_SCENE, [this](engine::EventCustom& e) { onPopScene(e); });
    registerEventListener(CommonEvents::OPEN_GLOBAL_UI, [this](engine::EventCustom& e) { onOpenGlobalUI(e); });
    registerEventListener(CommonEvents::SHOW_TOAST, [this](engine::EventCustom& e) { onShowToast(e); });
}

std::size_t SceneMediator::getStackSceneCount() const
{
    // onOpenScene is the only writer and leaves one entry, so the result is 0 or 1.
    return static_cast<std::size_t>(
        std::count_if(_rootStack.begin(), _rootStack.end(), [](const auto& scene) { return !scene.expired(); }));
}

std::shared_ptr<engine::Scene> SceneMediator::getCurrentRootScene() const
{
    // Searches from the newest entry back and locks each, so the caller gets an owning pointer to
    // a scene that is still alive.
    for (auto it = _rootStack.rbegin(); it != _rootStack.rend(); ++it)
        if (auto scene = it->lock())
            return scene;
    return nullptr;
}

void SceneMediator::onOpenScene(engine::EventCustom& event)
{
    auto scene = nodeFrom<engine::Scene>(argument(event, 1));
    rt::check(scene != nullptr, "<SceneMediator | onOpenScene - the first argument must be an engine scene");
    // Replaces the whole list. The check comes first, so a bad argument leaves the earlier scene
    // recorded.
    _rootStack.assign(1, scene);
    rt_.host().sceneManager().openScene(scene);
}

void SceneMediator::onPushScene(engine::EventCustom&)
{
    rt_.engine().console().print("<SceneMediator | onPushScene - unimplement.");
}

void SceneMediator::onPopScene(engine::EventCustom&)
{
    rt_.engine().console().print("<SceneMediator | onPopScene - unimplement.");
}

void SceneMediator::onOpenGlobalUI(engine::EventCustom&)
{
    rt_.engine().console().print("<SceneMediator | onOpenGlobalUI - unimplement.");
}

void SceneMediator::onShowToast(engine::EventCustom& event)
{
    const std::string* text = argument(event, 1).text();
    if (!text || text->empty())
        return;
    const rt::Value& given = argument(event, 2);
    rt::check(given.isNil() || given.isNumber(), "<SceneMediator | onShowToast - seconds must be a number");
    // An event with only a text shows it for 5 seconds; a given 2 shows it for 2.
    const double seconds = given.isNil() ? 5.0 : given.number();
    if (debugLevel(rt_) == 2)
        rt_.engine().console().print("<SceneMediator | onShowToast - called.");
    rt_.host().toast().showToast(*text, seconds);
}

rt::Value loadSceneMediator(rt::Runtime& rt)
{
    rt.require("app.event.CommonEvent");
    return defineComponent<SceneMediator, Mediator>("SceneMediator");
}

}  // namespace layer
