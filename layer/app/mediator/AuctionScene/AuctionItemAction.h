#pragma once
// The card of a lot on the main list: platform, picture, name, period, a state
// text and a countdown redrawn every second, to the end of bidding when
// bidding is open, else to the start of the auction.

#include <memory>

#include "app/mediator/AuctionScene/AuctionItemCard.h"

namespace layer {

class AuctionItemAction : public AuctionItemCard {
public:
    const char* typeName() const override { return "AuctionItemAction"; }

    void relateInfo() override;
    // Makes the two countdown labels anew on the countdown background.
    void updateTimeTick() override;

private:
    friend class AuctionLayer;
    explicit AuctionItemAction(rt::Runtime& rt, AuctionLotPtr lot = {});
    void build() override;
};

// Module "app.mediator.AuctionScene.AuctionItemAction".
rt::Value loadAuctionItemAction(rt::Runtime& rt);

}  // namespace layer
