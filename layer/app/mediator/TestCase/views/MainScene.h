#pragma once
// The example feature's main scene: a background, the play button, which
// raises GAME_ENTRY on ZZFacade, and the return button, which leaves for the
// hall. Building it dumps the style registry to the log.

#include "app/mediator/TestCase/views/NodeEventView.h"

namespace layer {

class MainScene : public NodeEventView {
public:
    static constexpr char EXIT[] = "Exit";
    // Heard by the mediator; the scene itself never raises it.
    static constexpr char GOTO_GAME[] = "Goto_game";

    using NodeEventView::NodeEventView;
    const char* typeName() const override { return "MainScene"; }

    // Raises EXIT before the view stops.
    void onExit() override;

protected:
    void onCreate() override;
};

// Module "app.mediator.TestCase.views.MainScene": the view class.
rt::Value loadMainScene(rt::Runtime& rt);

}  // namespace layer
