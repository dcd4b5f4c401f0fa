#include "app/mediator/AuctionScene/AuctionOverLayer.h"

#include "app/mediator/AuctionScene/AuctionItemOver.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionOverLayer";

}  // namespace

std::shared_ptr<AuctionOverLayer> AuctionOverLayer::create(rt::Runtime& rt, const AuctionOverLayerParam& data)
{
    auto page = std::make_shared<AuctionOverLayer>(rt, data);
    page->build();
    return page;
}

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
                [](rt::Runtime& rt, AuctionLotPtr lot) { return AuctionItemOver::create(rt, std::move(lot)); });
}

rt::Value loadAuctionOverLayer(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
