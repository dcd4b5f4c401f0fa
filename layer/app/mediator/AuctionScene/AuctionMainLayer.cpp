#include "app/mediator/AuctionScene/AuctionMainLayer.h"

#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "engine/Engine.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionMainLayer";

}  // namespace

std::shared_ptr<AuctionMainLayer> AuctionMainLayer::create(rt::Runtime& rt)
{
    auto page = std::make_shared<AuctionMainLayer>(rt);
    page->build();
    return page;
}

AuctionMainLayer::AuctionMainLayer(rt::Runtime& rt) : AuctionListPage(rt, kModule) {}

void AuctionMainLayer::build()
{
    buildFrame(true);
    relateInfo();
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    clock_.start(timerProxy(), kClockTag, [weak] {
        if (auto self = weak.lock())
            static_cast<AuctionMainLayer&>(*self).updateCurTime();
    });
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
                [](rt::Runtime& rt, AuctionLotPtr lot) { return AuctionItemAction::create(rt, std::move(lot)); });
}

void AuctionMainLayer::updateCurTime() { setClockText(localClockText(rt_.engine().director().getClock())); }

void AuctionMainLayer::doCleanup() { clock_.stop(timerProxy()); }

rt::Value loadAuctionMainLayer(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt, true);
}

}  // namespace layer
