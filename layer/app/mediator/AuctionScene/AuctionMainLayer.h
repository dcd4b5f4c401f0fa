#pragma once
// The main auction page: title bar, a horizontal list with one lot card per
// lot of the data source's lot list, a live clock, the promise line, the red
// action button and a back button.

#include <memory>

#include "app/mediator/AuctionScene/AuctionListPage.h"

namespace layer {

class AuctionMainLayer : public AuctionListPage {
public:
    static constexpr const char* kClockTag = "AuctionMainLayer";

    const char* typeName() const override { return "AuctionMainLayer"; }

    void relateInfo();
    // Rebuilds the list of cards from getInfoList.
    void updateInfoList();
    // Removes the clock timer (when this page's was accepted).
    void doCleanup();

private:
    friend class AuctionLayer;
    explicit AuctionMainLayer(rt::Runtime& rt);
    void build() override;
};

// Module "app.mediator.AuctionScene.AuctionMainLayer".
rt::Value loadAuctionMainLayer(rt::Runtime& rt);

}  // namespace layer
