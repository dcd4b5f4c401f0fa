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
    const auto fits = std::find_if(
        all.begin(), all.end(), [waiting](const layer::AuctionLotPtr& lot) { return (lot->Status == 0.0) == waiting; });
    if (fits != all.end())
        return *fits;
    return all.empty() ? nullptr : all.front();
}

const std::pair<const char*, Builder> kPages[] = {
    {"auction-lots", [](rt::Runtime& rt) { return layer::AuctionMainLayer::create(rt); }},
    {"auction-mine", [](rt::Runtime& rt) { return layer::AuctionOverLayer::create(rt, {.Type = 1}); }},
    {"auction-over", [](rt::Runtime& rt) { return layer::AuctionOverLayer::create(rt, {.Type = 2}); }},
    {"auction-confirm", [](rt::Runtime& rt) { return layer::AuctionOfferConfirm::create(rt, kSampleBid); }},
    {"auction-result", [](rt::Runtime& rt) { return layer::AuctionOfferResult::create(rt, kSampleBid); }},
    {"auction-bids", [](rt::Runtime& rt) { return layer::AuctionOfferList::create(rt, {.Type = 1}); }},
    {"auction-mybids", [](rt::Runtime& rt) { return layer::AuctionOfferList::create(rt, {.Type = 2}); }},
    {"auction-award", [](rt::Runtime& rt) { return layer::AuctionGetAward::create(rt); }},
    {"auction-chat", [](rt::Runtime& rt) { return layer::AuctionChatList::create(rt); }},
    {"auction-wait",
     [](rt::Runtime& rt) {
         const auto& lots = layer::retrieveAuctionSceneProxy(rt)->getInfoList();
         return layer::AuctionItemDetailWait::create(rt, firstLot(lots, true));
     }},
    {"auction-ended",
     [](rt::Runtime& rt) {
         const auto& lots = layer::retrieveAuctionSceneProxy(rt)->getMyItemList();
         return layer::AuctionItemDetailOver::create(rt, firstLot(lots, false));
     }},
};

}  // namespace

OpenedPage openPage(rt::Runtime& rt, std::string_view name)
{
    for (const auto& [pageName, build] : kPages)
        if (name == pageName)
            return {build(rt), {}};
    return {nullptr, "open: unknown page " + brief(name) + " (the README lists the pages)"};
}

}  // namespace hallsim
