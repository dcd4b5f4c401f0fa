#pragma once
// The my-lots or ended-lots page: the frame of the main page, without the
// promise line and the live clock, with one my-lots card per lot of the data
// source's my-lots list (for both kinds) and a clock label that reads "11:11".

#include <memory>
#include <optional>

#include "app/mediator/AuctionScene/AuctionListPage.h"

namespace layer {

struct AuctionOverLayerParam {
    std::optional<int> Type;  // 1 (also when absent): the user's lots; other: the ended lots
};

class AuctionOverLayer : public AuctionListPage {
public:
    const char* typeName() const override { return "AuctionOverLayer"; }

    // The page's kind; it does not change what the page shows.
    int getType() const { return Type; }

    void relateInfo();
    // Rebuilds the list of cards from getMyItemList.
    void updateMyList();

private:
    friend class AuctionLayer;
    AuctionOverLayer(rt::Runtime& rt, const AuctionOverLayerParam& data);
    void build() override;

    int Type;
};

// Module "app.mediator.AuctionScene.AuctionOverLayer".
rt::Value loadAuctionOverLayer(rt::Runtime& rt);

}  // namespace layer
