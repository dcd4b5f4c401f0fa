/*
 * Wraps the game view in a view that reports entering and leaving as events, and covers the game
 * with a result when the player dies. onCreate has to run first, since it makes the game view that
 * the result reads its kills from. The exit button only raises GOTO_MAIN; changing the scene is
 * left to whoever listens.
 */
#include "app/mediator/TestCase/views/GameSceneView.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/LogUtils.h"

namespace layer {

void GameSceneView::onCreate()
{
    const auto cls = rt_.require("app.mediator.TestCase.views.GameView").as<ViewClass>();
    // Both checks stop the set-up before a null game view can be sized or added.
    check(cls != nullptr, "GameSceneView", "onCreate", "the game view's module gave no class");
    gameView_ = std::dynamic_pointer_cast<GameView>(cls->create(rt_));
    check(gameView_ != nullptr, "GameSceneView", "onCreate", "the game view's class made no game view");
    setContentSize(gameView_->getContentSize());
    addChild(gameView_);
    gameView_->addEventListener(GameView::PLAYER_DEAD_EVENT, [this](engine::EventCustom&) { onPlayerDead(); });
}

void GameSceneView::onEnter()
{
    NodeEventView::onEnter();
    dispatchEvent(ENTER);
}

void GameSceneView::onExit()
{
    // Raised before the base handles the exit, the mirror of onEnter, where the base goes first.
    dispatchEvent(EXIT);
    NodeEventView::onExit();
}

void GameSceneView::onPlayerDead()
{
    engine::Director& director = rt_.engine().director();
    const engine::Size size = director.getVisibleSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    auto text
        = engine::Label::createWithSystemFont(formatText("You killed %d bugs", gameView_->getKills()), "Arial", 96);
    text->setPosition(centre);
    addChild(text);
    // If no button can be made, the text is still shown without it.
    if (auto exit = engine::Button::create(director, "ExitButton.png")) {
        exit->setPosition(centre.x, centre.y - kExitButtonDrop);
        exit->addClickEventListener([this](const std::shared_ptr<engine::Widget>&) { dispatchEvent(GOTO_MAIN); });
        addChild(exit);
    }
}

rt::Value loadGameSceneView(rt::Runtime&) { return defineView<GameSceneView>("GameSceneView"); }

}  // namespace layer
