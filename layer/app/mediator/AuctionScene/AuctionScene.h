#pragma once
// The auction's scene view: the bidding room is its only content.

#include "packages/mvc/ViewBase.h"

namespace layer {

class AuctionScene : public ViewBase {
public:
    using ViewBase::ViewBase;
    const char* typeName() const override { return "AuctionScene"; }

protected:
    // Adds the bidding room, without a lot position.
    void onCreate() override;
};

// Module "app.mediator.AuctionScene.AuctionScene": the view class.
rt::Value loadAuctionScene(rt::Runtime& rt);

}  // namespace layer
