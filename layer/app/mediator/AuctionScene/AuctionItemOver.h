#pragma once
// The card of a lot on the my-lots and ended-lots list: frame (the won frame
// when the user won the lot), picture, name, period, a stamp for a running or
// an ended lot, the winner's mark and nickname, and a countdown shown only
// while time remains.

#include <memory>

#include "app/mediator/AuctionScene/AuctionItemCard.h"

namespace layer {

class AuctionItemOver : public AuctionItemCard {
public:
    const char* typeName() const override { return "AuctionItemOver"; }

    void relateInfo() override;
    // Shows the countdown label while time remains, else hides it.
    void updateTimeTick() override;

private:
    friend class AuctionLayer;
    explicit AuctionItemOver(rt::Runtime& rt, AuctionLotPtr lot = {});
    void build() override;
};

// Module "app.mediator.AuctionScene.AuctionItemOver".
rt::Value loadAuctionItemOver(rt::Runtime& rt);

}  // namespace layer
