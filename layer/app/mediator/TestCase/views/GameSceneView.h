#pragma once
// The example feature's game scene: the game view, and the game-over text
// with a button back to the main scene.

#include <memory>

#include "app/mediator/TestCase/views/GameView.h"
#include "app/mediator/TestCase/views/NodeEventView.h"

namespace layer {

class GameSceneView : public NodeEventView {
public:
    static constexpr char ENTER[] = "Enter";
    static constexpr char EXIT[] = "Exit";
    static constexpr char GOTO_MAIN[] = "Goto_main";
    static constexpr float kExitButtonDrop = 200;

    using NodeEventView::NodeEventView;
    const char* typeName() const override { return "GameSceneView"; }

    const std::shared_ptr<GameView>& getGameView() const { return gameView_; }
    // "You killed <kills> bugs" at the centre and an exit button 200 below
    // it, which raises GOTO_MAIN.
    void onPlayerDead();

    // Raise ENTER once the view runs, and EXIT before it stops.
    void onEnter() override;
    void onExit() override;

protected:
    // Creates the game view (loading its class) and hears its PLAYER_DEAD_EVENT.
    void onCreate() override;

private:
    std::shared_ptr<GameView> gameView_;
};

// Module "app.mediator.TestCase.views.GameSceneView": the view class.
rt::Value loadGameSceneView(rt::Runtime& rt);

}  // namespace layer
