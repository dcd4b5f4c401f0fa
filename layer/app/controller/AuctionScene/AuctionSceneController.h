#pragma once
// The auction's controller: opens the auction on its entry event.

#include <memory>
#include <string_view>

#include "app/controller/Controller.h"
#include "engine/Event.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class AuctionSceneMediator;

class AuctionSceneController : public Controller {
public:
    using Controller::Controller;
    std::string_view className() const override { return "AuctionSceneController"; }

    // Hears MAIN_ENTRY of AUCTION_SCENE_EVENTS.
    void init() override;
    // The mediator shows the auction's scene; without the mediator the entry
    // fails an assertion.
    void onMainEntry(engine::EventCustom& event);
    // Through the registry key AUCTION_SCENE; null (with the base's line) when absent.
    std::shared_ptr<AuctionSceneMediator> getAuctionSceneMediator() const;
};

// Module "app.controller.AuctionScene.AuctionSceneController": loads the event
// table; the class definition.
rt::Value loadAuctionSceneController(rt::Runtime& rt);

}  // namespace layer
