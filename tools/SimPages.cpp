/*
 * Turns a page name into a newly built auction screen. kPages pairs each name with a builder;
 * openPage finds the name and runs its builder on the given runtime, and the caller puts the node
 * into a scene. Most builders come from screen with fixed arguments, while the two lot pages ask
 * the auction proxy for a lot at the moment they are opened.
 */
#include "tools/SimPages.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/mediator/AuctionScene/AuctionChatList.h"
#include "app/mediator/AuctionScene/AuctionGetAward.h"
#include "app/mediator/AuctionScene/AuctionItemDetailOver.h"
#include "app/mediator/AuctionScene/AuctionItemDetailWait.h"
#include "app/mediator/AuctionScene/AuctionMainLayer.h"
#include "app/mediator/AuctionScene/AuctionOfferConfirm.h"
#include "app/mediator/AuctionScene/AuctionOfferList.h"
#include "app/mediator/AuctionScene/AuctionOfferResult.h"
#include "app/mediator/AuctionScene/AuctionOverLayer.h"
#include "app/proxy/AuctionScene/AuctionSceneProxy.h"
#include "tools/SimArgs.h"

namespace hallsim {
namespace {

using Builder = std::function<std::shared_ptr<engine::Node>(rt::Runtime&)>;

// A bid of 9.8 yuan paid with 5 coupons.
const layer::AuctionOfferRecord kSampleBid{.price = layer::NumberOrText(9.8), .quanNum = 5};

// The first lot of `lots` that has not ended (Status 0) when `waiting`, else
// the first that has; failing that the first lot, and none for an empty list.
layer::AuctionLotPtr firstLot(const layer::AuctionLotList& lots, bool waiting)
{
    const auto& all = lots.looptabInfo;
    // With statuses 2, 0, 1 the waiting lot is the second and the ended one the first; with 0, 0
    // none has ended, so the first is returned although it still waits.
    const auto fits = std::find_if(
        all.begin(), all.end(), [waiting](const layer::AuctionLotPtr& lot) { return (lot->Status == 0.0) == waiting; });
    if (fits != all.end())
        return *fits;
    return all.empty() ? nullptr : all.front();
}

// The builder of an auction screen T made with `args`.
template <class T, class... Args>
Builder screen(Args... args)
{
    // The arguments are captured by value, so a builder outlives the call that made it and can
    // make a new screen at each opening.
    return [args...](rt::Runtime& rt) { return layer::AuctionLayer::make<T>(rt, args...); };
}

const std::pair<const char*, Builder> kPages[] = {
    {"auction-lots", screen<layer::AuctionMainLayer>()},
    {"auction-mine", screen<layer::AuctionOverLayer>(layer::AuctionOverLayerParam{.Type = 1})},
    {"auction-over", screen<layer::AuctionOverLayer>(layer::AuctionOverLayerParam{.Type = 2})},
    {"auction-confirm", screen<layer::AuctionOfferConfirm>(kSampleBid)},
    {"auction-result", screen<layer::AuctionOfferResult>(kSampleBid)},
    {"auction-bids", screen<layer::AuctionOfferList>(layer::AuctionOfferListRecord{.Type = 1})},
    {"auction-mybids", screen<layer::AuctionOfferList>(layer::AuctionOfferListRecord{.Type = 2})},
    {"auction-award", screen<layer::AuctionGetAward>()},
    {"auction-chat", screen<layer::AuctionChatList>()},
    {"auction-wait",
     [](rt::Runtime& rt) {
         // The lots are fetched inside the builder because the table is filled before there is a
         // runtime to ask.
         const auto& lots = layer::retrieveAuctionSceneProxy(rt)->getInfoList();
         return layer::AuctionLayer::make<layer::AuctionItemDetailWait>(rt, firstLot(lots, true));
     }},
    {"auction-ended",
     [](rt::Runtime& rt) {
         const auto& lots = layer::retrieveAuctionSceneProxy(rt)->getMyItemList();
         return layer::AuctionLayer::make<layer::AuctionItemDetailOver>(rt, firstLot(lots, false));
     }},
};

}  // namespace

OpenedPage openPage(rt::Runtime& rt, std::string_view name)
{
    // The name must match in full and in case; characters are compared, not pointers.
    for (const auto& [pageName, build] : kPages)
        if (name == pageName)
            return {build(rt), {}};
    return {nullptr, "open: unknown page " + brief(name) + " (the README lists the pages)"};
}

}  // namespace hallsim
