/*
 * Creates the views of the example's two scenes, ties their events to framework events and
 * announces each one, inside a new engine scene, with OPEN_SCENE. A member holds the view shown
 * last, until that view exits. Showing the game scene also logs the example proxy's data when
 * there is one and waits for a login result, which starts the game view.
 */
#include "app/mediator/TestCase/ExampleMediator.h"

#include "app/NodeRef.h"
#include "app/event/CommonEvent.h"
#include "app/event/TestCase/ExampleEvent.h"
#include "app/managers/ComponentClass.h"
#include "app/proxy/TestCase/ExampleProxy.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

// The module name is only matched to V at run time, so the cast and its check stop a wrong pairing
// here instead of passing a null view on.
template <class V>
std::shared_ptr<V> createView(rt::Runtime& rt, std::string_view module)
{
    const auto cls = rt.require(module).as<ViewClass>();
    check(cls != nullptr, "ExampleMediator", "createView", "a view module gave no class");
    auto view = std::dynamic_pointer_cast<V>(cls->create(rt));
    check(view != nullptr, "ExampleMediator", "createView", "a view class made a view of another kind");
    return view;
}

// Forgets `held` when it is still `view`.
template <class V>
void forget(std::shared_ptr<V>& held, const V* view)
{
    // A newer view may already be held when the old one exits; clearing without this test would
    // drop the newer one.
    if (held.get() == view)
        held.reset();
}

}  // namespace

void ExampleMediator::open(const std::shared_ptr<ViewBase>& view)
{
    auto scene = engine::Scene::create();
    scene->addChild(view);
    dispatchEvent(CommonEvents::OPEN_SCENE, {nodeValue(scene)});
}

void ExampleMediator::showMainScene()
{
    auto view = createView<MainScene>(rt_, "app.mediator.TestCase.views.MainScene");
    // The listener needs the pointer only for comparison. Capturing the shared pointer would have
    // the view's own listener keep the view alive.
    const MainScene* raw = view.get();
    view->addEventListener(MainScene::EXIT, [this, raw](engine::EventCustom&) { forget(mainScene_, raw); });
    view->addEventListener(MainScene::GOTO_GAME,
                           [this](engine::EventCustom&) { dispatchEvent(ExampleEvents::GAME_ENTRY); });
    mainScene_ = view;
    open(view);
}

void ExampleMediator::showGameScene()
{
    auto view = createView<GameSceneView>(rt_, "app.mediator.TestCase.views.GameSceneView");
    const GameSceneView* raw = view.get();
    view->addEventListener(GameSceneView::ENTER, [this](engine::EventCustom&) { dispatchEvent(ExampleEvents::LOGIN); });
    view->addEventListener(GameSceneView::EXIT, [this, raw](engine::EventCustom&) { forget(gameScene_, raw); });
    view->addEventListener(GameSceneView::GOTO_MAIN,
                           [this](engine::EventCustom&) { dispatchEvent(ExampleEvents::MAIN_ENTRY); });
    gameScene_ = view;
    if (const auto proxy = getExampleProxy())
        cclog(rt_, "<ExampleMediator | showGameScene - name(%s), addr(%s), age(%s)", proxy->getName(), proxy->getAddr(),
              proxy->getAge().toString());
    open(view);
    registerEventListener(ExampleEvents::LOGIN_RESULT, [this](engine::EventCustom&) { onLoginResult(); });
}

void ExampleMediator::onLoginResult()
{
    // Dropped before the start, so a later login result does not start the same game again. The
    // scene may have exited while the login ran, hence the null test.
    unregisterEventListener(ExampleEvents::LOGIN_RESULT);
    if (gameScene_)
        gameScene_->getGameView()->start();
}

std::shared_ptr<ExampleProxy> ExampleMediator::getExampleProxy() const
{
    // The registry maps the key to the proxy's name, which the lookup needs. A proxy of another
    // class gives null, and showGameScene then logs nothing.
    return std::dynamic_pointer_cast<ExampleProxy>(getProxy(detail::registryValue(getProxyRegistry(), "EXAMPLE")));
}

rt::Value loadExampleMediator(rt::Runtime& rt)
{
    rt.require("app.event.CommonEvent");
    rt.require("app.event.TestCase.ExampleEvent");
    return defineComponent<ExampleMediator, Mediator>("ExampleMediator");
}

}  // namespace layer
