/*
 * Fills a list page with one card per lot from getMyItemList, whatever Type holds. build makes the
 * frame before relateInfo sets the clock text and adds the bars and cards. updateMyList can also
 * be called alone to redo just the cards.
 */
#include "app/mediator/AuctionScene/AuctionOverLayer.h"

#include "app/mediator/AuctionScene/AuctionItemOver.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionOverLayer";

}  // namespace

AuctionOverLayer::AuctionOverLayer(rt::Runtime& rt, const AuctionOverLayerParam& data)
    : AuctionListPage(rt, kModule), Type(data.Type.value_or(1))
{}

void AuctionOverLayer::build()
{
    buildFrame();
    relateInfo();
}

void AuctionOverLayer::relateInfo()
{
    setClockText("11:11");
    addBars();
    updateMyList();
}

void AuctionOverLayer::updateMyList()
{
    rebuildList(proxy().getMyItemList(),
                [](rt::Runtime& rt, AuctionLotPtr lot) { return make<AuctionItemOver>(rt, std::move(lot)); });
}

rt::Value loadAuctionOverLayer(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
