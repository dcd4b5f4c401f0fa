/*
 * Builds the main page in a set order: frame, promise line, data, clock, and last the cleanup hook
 * that stops the clock. Its data step sets the time, adds the bars and rebuilds the cards from the
 * proxy's lot list.
 */
#include "app/mediator/AuctionScene/AuctionMainLayer.h"

#include "app/mediator/AuctionScene/AuctionItemAction.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionMainLayer";

}  // namespace

AuctionMainLayer::AuctionMainLayer(rt::Runtime& rt) : AuctionListPage(rt, kModule) {}

void AuctionMainLayer::build()
{
    buildFrame();
    buildUis({{.n = "promise",
               .t = "txt",
               .x = 780,
               .y = 60,
               .size = 24,
               .txt = "官方郑重承诺：中标物品由官方免费提供给中标玩家！"}});
    relateInfo();
    startClock(kClockTag);
    onCleanup(&AuctionMainLayer::doCleanup);
}

void AuctionMainLayer::relateInfo()
{
    updateCurTime();
    addBars();
    updateInfoList();
}

void AuctionMainLayer::updateInfoList()
{
    rebuildList(proxy().getInfoList(),
                [](rt::Runtime& rt, AuctionLotPtr lot) { return make<AuctionItemAction>(rt, std::move(lot)); });
}

void AuctionMainLayer::doCleanup() { stopClock(); }

rt::Value loadAuctionMainLayer(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    // The clock needs the timer toolkit: without `true` the module's timer stays null and
    // timerProxy() would dereference it.
    return loadAuctionModule(rt, true);
}

}  // namespace layer
