#pragma once
// The auction data source: the lots, bids and chat that the auction's screens
// show. It reads one document (see AuctionDocument.h) from the host's
// `auctionDataPath`, or the demo document "Auction/auction_data.json" under
// the resources, when first asked, and again when that path changes. Every
// problem with the document is reported once through the error handler, as
// "<AuctionSceneProxy | load - PATH: PROBLEM"; what can be read stays.

#include <optional>
#include <string>
#include <string_view>

#include "app/proxy/AuctionScene/AuctionDocument.h"
#include "app/proxy/Proxy.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class AuctionSceneProxy : public Proxy {
public:
    using Proxy::Proxy;
    std::string_view className() const override { return "AuctionSceneProxy"; }

    const AuctionLotList& getInfoList() { return document().infoList; }
    const AuctionLotList& getMyItemList() { return document().myItemList; }
    const AuctionBidList& getOfferList() { return document().offerList; }
    const AuctionChatRecords& getChatList() { return document().chatList; }

private:
    const AuctionDocument& document();

    std::optional<std::string> loadedPath_;
    AuctionDocument document_;
};

// The data source of the registry key AUCTION_SCENE, as every auction screen
// finds it: a key that is not a text fails the assertion of the lookup, and a
// data source that does not exist fails one too.
std::shared_ptr<AuctionSceneProxy> retrieveAuctionSceneProxy(rt::Runtime& rt);

// Module "app.proxy.AuctionScene.AuctionSceneProxy": the class definition.
rt::Value loadAuctionSceneProxy(rt::Runtime& rt);

}  // namespace layer
