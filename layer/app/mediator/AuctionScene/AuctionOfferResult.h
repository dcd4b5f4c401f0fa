#pragma once
// The bid success notice: the price is at present the lowest and unique, and
// the coupons paid the fee. Its OK button closes it.

#include <memory>

#include "app/mediator/AuctionScene/AuctionOfferNotice.h"

namespace layer {

class AuctionOfferResult : public AuctionOfferNotice {
public:
    const char* typeName() const override { return "AuctionOfferResult"; }

private:
    friend class AuctionLayer;
    // A record without price or quanNum fails an assertion.
    AuctionOfferResult(rt::Runtime& rt, const AuctionOfferRecord& record);
    void build() override;
};

// Module "app.mediator.AuctionScene.AuctionOfferResult".
rt::Value loadAuctionOfferResult(rt::Runtime& rt);

}  // namespace layer
