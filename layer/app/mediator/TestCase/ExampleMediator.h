#pragma once
// The example feature's mediator: opens the main scene and the game scene,
// each in a new engine scene through OPEN_SCENE of COMMON_EVENTS, and starts
// the game when the login ends.

#include <memory>
#include <string_view>

#include "app/mediator/Mediator.h"
#include "app/mediator/TestCase/views/GameSceneView.h"
#include "app/mediator/TestCase/views/MainScene.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class ExampleProxy;

class ExampleMediator : public Mediator {
public:
    using Mediator::Mediator;
    std::string_view className() const override { return "ExampleMediator"; }

    // Holds no scenes.
    void init() override {}

    // A new main scene: its EXIT forgets it, its GOTO_GAME raises GAME_ENTRY.
    void showMainScene();
    // A new game scene: its ENTER raises LOGIN, its EXIT forgets it, its
    // GOTO_MAIN raises MAIN_ENTRY; once it is open, the first LOGIN_RESULT
    // starts the game view of the game scene held then.
    void showGameScene();

    // The scenes held now (each forgotten when its view exits), or null.
    const std::shared_ptr<MainScene>& getMainScene() const { return mainScene_; }
    const std::shared_ptr<GameSceneView>& getGameScene() const { return gameScene_; }

    // The proxy of the proxy registry key EXAMPLE; a missing key fails the
    // base's assertion on the name.
    std::shared_ptr<ExampleProxy> getExampleProxy() const;

private:
    void open(const std::shared_ptr<ViewBase>& view);
    void onLoginResult();

    std::shared_ptr<MainScene> mainScene_;
    std::shared_ptr<GameSceneView> gameScene_;
};

// Module "app.mediator.TestCase.ExampleMediator": the class definition.
rt::Value loadExampleMediator(rt::Runtime& rt);

}  // namespace layer
