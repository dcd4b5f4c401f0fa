#pragma once
// The bid records of one lot, in two kinds: all bids (price, state, nickname)
// and the user's own bids (price, state, time), under a title line with the
// lot's name and a count. The rows come from the data source's bid list.

#include <memory>
#include <string>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "app/mediator/AuctionScene/AuctionOfferRecords.h"
#include "engine/ListView.h"

namespace layer {

class AuctionOfferList : public AuctionLayer {
public:
    // The nickname of a bid record without one.
    static constexpr const char* kNoNickname = "匿名玩家";

    const char* typeName() const override { return "AuctionOfferList"; }

    const AuctionOfferListRecord& getData() const { return data_; }
    // The all-bids kind (Type 1).
    bool isAllBids() const { return data_.Type == 1; }
    // The third column's title and the title line, then the rows.
    void relateInfo();
    // Builds the rows anew from the data source's bid list.
    void updateInfoList();
    // Removes the popup with cleanup.
    void close();

    // The list of the rows; null before the first build.
    std::shared_ptr<engine::ListView> getInfoList() const { return infoList_.lock(); }

private:
    friend class AuctionLayer;
    explicit AuctionOfferList(rt::Runtime& rt, const AuctionOfferListRecord& record = {});
    void build() override;

    std::weak_ptr<engine::ListView> infoList_;
    AuctionOfferListRecord data_;
};

// Module "app.mediator.AuctionScene.AuctionOfferList".
rt::Value loadAuctionOfferList(rt::Runtime& rt);

}  // namespace layer
