#pragma once
// The bid success notice: the price is at present the lowest and unique, and
// the coupons paid the fee. Its OK button closes it.

#include <memory>

#include "app/mediator/AuctionScene/AuctionOfferNotice.h"

namespace layer {

class AuctionOfferResult : public AuctionOfferNotice {
public:
    // A record without price or quanNum fails an assertion.
    static std::shared_ptr<AuctionOfferResult> create(rt::Runtime& rt, const AuctionOfferRecord& record);
    AuctionOfferResult(rt::Runtime& rt, const AuctionOfferRecord& record);
    const char* typeName() const override { return "AuctionOfferResult"; }

    // Writes the price line and the coupon line.
    void relateInfo();
};

// Module "app.mediator.AuctionScene.AuctionOfferResult".
rt::Value loadAuctionOfferResult(rt::Runtime& rt);

}  // namespace layer
