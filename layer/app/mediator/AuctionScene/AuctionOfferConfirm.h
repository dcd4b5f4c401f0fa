#pragma once
// The bid confirmation: the price about to be bid, the coupons that will pay
// its fee, a "不再提示" box, an OK and a close button. OK only reads the box.

#include <memory>

#include "app/mediator/AuctionScene/AuctionOfferNotice.h"

namespace layer {

class AuctionOfferConfirm : public AuctionOfferNotice {
public:
    // A record without price or quanNum fails an assertion.
    static std::shared_ptr<AuctionOfferConfirm> create(rt::Runtime& rt, const AuctionOfferRecord& record);
    AuctionOfferConfirm(rt::Runtime& rt, const AuctionOfferRecord& record);
    const char* typeName() const override { return "AuctionOfferConfirm"; }

    // Writes the price line and the coupon line.
    void relateInfo();
    // Reads whether the box is ticked; nothing else.
    void offer();
};

// Module "app.mediator.AuctionScene.AuctionOfferConfirm".
rt::Value loadAuctionOfferConfirm(rt::Runtime& rt);

}  // namespace layer
