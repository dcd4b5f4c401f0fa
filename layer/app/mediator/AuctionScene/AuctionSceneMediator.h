#pragma once
// The auction's mediator: opens the auction in a scene of its own.

#include <memory>
#include <string_view>

#include "app/mediator/Mediator.h"
#include "engine/Node.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class AuctionSceneProxy;

class AuctionSceneMediator : public Mediator {
public:
    using Mediator::Mediator;
    std::string_view className() const override { return "AuctionSceneMediator"; }

    // Prints "<AuctionSceneMediator | init - "; registers nothing.
    void init() override;
    // Loads the scene view's module, puts a new view into a new scene and
    // raises OPEN_SCENE of COMMON_EVENTS with that scene.
    std::shared_ptr<engine::Scene> showView();
    // Through the registry key AUCTION_SCENE; null (with the base's line) when absent.
    std::shared_ptr<AuctionSceneProxy> getAuctionSceneProxy() const;
};

// Module "app.mediator.AuctionScene.AuctionSceneMediator": the class definition.
rt::Value loadAuctionSceneMediator(rt::Runtime& rt);

}  // namespace layer
