/*
 * Draws a lot's list card from a table of widgets, then binds the record to them. build passes the
 * table to buildCard, which makes the widgets and calls relateInfo; that draws the fixed parts,
 * then the countdown, and starts the tick that keeps calling updateTimeTick. The table holds the
 * look of a lot not open for bidding, so relateInfo swaps pictures just for an open one.
 */
#include "app/mediator/AuctionScene/AuctionItemAction.h"

#include "app/mediator/AuctionScene/AuctionLotFace.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionItemAction";
constexpr float kMid = AuctionItemCard::kWidth / 2;

const UiList& layout()
{
    static const UiList list{
        {.n = "plat", .t = "sp", .x = kMid, .y = 40, .res = {"Auction/auction_sp_plat_go.png"}},
        {.n = "lotNode", .t = "node", .x = 0, .y = 0},
        {.n = "stateTxt", .t = "sp", .x = 90, .y = 425, .res = {"Auction/auction_text_going1.png"}},
        {.n = "timeBg", .t = "sp", .x = kMid, .y = 80, .res = {"Auction/auction_sp_time1.png"}},
    };
    return list;
}

}  // namespace

AuctionItemAction::AuctionItemAction(rt::Runtime& rt, AuctionLotPtr lot) : AuctionItemCard(rt, kModule, std::move(lot))
{}

void AuctionItemAction::build() { buildCard(layout()); }

void AuctionItemAction::relateInfo()
{
    engine::TextureCache& textures = rt_.engine().director().getTextureCache();
    const bool open = lot_->isBiddingOpen();
    if (auto plat = uiAs<engine::Sprite>("plat"); plat && open)
        plat->setTexture(textures, "Auction/auction_sp_plat_wait.png");
    if (auto node = ui("lotNode"))
        drawLotFace(rt_, node, *lot_);
    if (auto state = uiAs<engine::Sprite>("stateTxt"); state && open)
        state->setTexture(textures, "Auction/auction_text_wait.png");
    // Drawn once by hand, so that the labels are there without waiting for a tick.
    updateTimeTick();
    scheduleTick();
}

void AuctionItemAction::updateTimeTick()
{
    auto background = uiAs<engine::Sprite>("timeBg");
    if (!background)
        return;
    // The old labels must go first, or each tick would lay a new pair over the last.
    background->removeAllChildren();
    const AuctionTimeLeft left = timeLeft();
    const bool open = lot_->isBiddingOpen();
    background->setTexture(rt_.engine().director().getTextureCache(),
                           open ? "Auction/auction_sp_time2.png" : "Auction/auction_sp_time1.png");
    // The labels stand at fractions of the background: at a width of 200 the caption is centred on
    // 54 and the time on 140.
    const engine::Size size = background->getContentSize();
    genAuctionUis(rt_,
                  {
                      // clang-format off
                      {.n = "caption", .t = "txt", .x = size.width * 0.27f, .y = size.height / 2, .size = 24, .txt = open ? "结束倒计时" : "开拍"},
                      {.n = "time", .t = "txt", .x = size.width * 0.7f, .y = size.height / 2, .size = 24, .txt = open ? endCountdownText(left) : startCountdownText(left)},
                      // clang-format on
                  },
                  background);
}

rt::Value loadAuctionItemAction(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
