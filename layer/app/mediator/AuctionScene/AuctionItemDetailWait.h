#pragma once
// The detail page of a lot that waits for its start or is open for bidding:
// name and description, the range of allowed bids, the fee of one bid, the
// start and end times, the lot's main card with its countdown, a live clock,
// the title bar and a back button.

#include <memory>
#include <string>

#include "app/mediator/AuctionScene/AuctionDetailPage.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"

namespace layer {

class AuctionItemDetailWait : public AuctionDetailPage {
public:
    static constexpr const char* kClockTag = "AuctionItemDetailWait";

    const char* typeName() const override { return "AuctionItemDetailWait"; }

    // Shows the time and the record, then adds the title bar and the lot's card.
    void relateInfo() override;

    // The lot's main card; null before relateInfo.
    const std::shared_ptr<AuctionItemAction>& getCard() const { return card_; }

private:
    friend class AuctionLayer;
    explicit AuctionItemDetailWait(rt::Runtime& rt, AuctionLotPtr lot = {});
    void build() override;
    std::string rangeText() const;
    std::string feeText() const;

    std::shared_ptr<AuctionItemAction> card_;
};

// Module "app.mediator.AuctionScene.AuctionItemDetailWait".
rt::Value loadAuctionItemDetailWait(rt::Runtime& rt);

}  // namespace layer
