#pragma once
// The bid confirmation: the price about to be bid, the coupons that will pay
// its fee, a "不再提示" box, an OK and a close button. OK only reads the box.

#include <memory>

#include "app/mediator/AuctionScene/AuctionOfferNotice.h"

namespace layer {

class AuctionOfferConfirm : public AuctionOfferNotice {
public:
    const char* typeName() const override { return "AuctionOfferConfirm"; }

    // Reads whether the box is ticked; nothing else.
    void offer();

private:
    friend class AuctionLayer;
    // A record without price or quanNum fails an assertion.
    AuctionOfferConfirm(rt::Runtime& rt, const AuctionOfferRecord& record);
    void build() override;
};

// Module "app.mediator.AuctionScene.AuctionOfferConfirm".
rt::Value loadAuctionOfferConfirm(rt::Runtime& rt);

}  // namespace layer
