/*
 * Builds the scene once in onCreate and leaves the rest to the two button callbacks, one sending a
 * custom event through the facade, the other calling the host directly. An image that cannot be
 * loaded leaves out its own element and nothing else.
 */
#include "app/mediator/TestCase/views/MainScene.h"

#include "app/event/TestCase/ExampleEvent.h"
#include "app/managers/ZZFacade.h"
#include "app/views/StyleUIMgr.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "host/Host.h"

namespace layer {
namespace {

// The two buttons stand this far apart from the centre line, and this far below the centre.
constexpr float kButtonSpread = 150;
// On a 960 x 640 screen the play button stands at (630, 140) and the return button at (330, 140).
constexpr float kButtonDrop = 180;

}  // namespace

void MainScene::onCreate()
{
    engine::Director& director = rt_.engine().director();
    const engine::Size size = director.getVisibleSize();
    setContentSize(size);
    if (auto background = engine::Sprite::create(director.getTextureCache(), "MainSceneBg.jpg")) {
        background->setPosition(size.width / 2, size.height / 2);
        addChild(background);
    }
    if (auto play = engine::Button::create(director, "PlayButton.png")) {
        play->setPosition(size.width / 2 + kButtonSpread, size.height / 2 - kButtonDrop);
        // Captures the runtime, not the scene, so the callback uses nothing of the view.
        play->addClickEventListener([&rt = rt_](const std::shared_ptr<engine::Widget>&) {
            facade(rt)->dispatchCustomEvent(ExampleEvents::GAME_ENTRY);
        });
        addChild(play);
    }
    if (auto back = engine::Button::create(director, "ExitButton.png")) {
        back->setPosition(size.width / 2 - kButtonSpread, size.height / 2 - kButtonDrop);
        back->addClickEventListener(
            [&rt = rt_](const std::shared_ptr<engine::Widget>&) { rt.host().gotoCppMainScene(); });
        addChild(back);
    }
    styleUIMgr(rt_)->dumpStyleInfo();
}

void MainScene::onExit()
{
    // Raised before the base class handles the exit, so listeners run first.
    dispatchEvent(EXIT);
    NodeEventView::onExit();
}

rt::Value loadMainScene(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.ExampleEvent");
    return defineView<MainScene>("MainScene");
}

}  // namespace layer
