/*
 * Draws a lot's card from a fixed layout and fills it from the lot's state. A refresh empties the
 * lot node and adds stamp, picture, plate, winner and texts to it again, while the frame and the
 * countdown label stay in place. It ends by updating the countdown once and scheduling the tick,
 * so the label is right before the first tick arrives.
 */
#include "app/mediator/AuctionScene/AuctionItemOver.h"

#include "app/mediator/AuctionScene/AuctionLotFace.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionItemOver";
constexpr float kMid = AuctionItemCard::kWidth / 2;
// The lot name sits this far above the plate's middle, the winner's name below it.
constexpr float kNameRaise = 12;

const UiList& layout()
{
    // Built once and shared by every card, so it may hold nothing that depends on a lot; such
    // nodes go under lotNode in relateInfo.
    static const UiList list{
        // clang-format off
        {.n = "frame", .t = "sp", .x = kMid, .y = AuctionItemCard::kHeight / 2, .res = {"Auction/auction_frame_item1.png"}},
        {.n = "lotNode", .t = "node", .x = 0, .y = 0},
        {.n = "time", .t = "txt", .x = kMid, .y = 70, .hd = true, .size = 26, .txt = "00:00:00"},
        // clang-format on
    };
    return list;
}

}  // namespace

AuctionItemOver::AuctionItemOver(rt::Runtime& rt, AuctionLotPtr lot) : AuctionItemCard(rt, kModule, std::move(lot)) {}

void AuctionItemOver::build() { buildCard(layout()); }

void AuctionItemOver::relateInfo()
{
    const bool won = isUsersLot();
    if (auto frame = uiAs<engine::Sprite>("frame"); frame && won)
        frame->setTexture(rt_.engine().director().getTextureCache(), "Auction/auction_frame_item2.png");
    if (auto node = ui("lotNode")) {
        node->removeAllChildren();
        UiList marks;
        // Status 0 is tested first, so a running lot gets its stamp even when isUsersLot() is
        // true; the ended stamp is left out for a lot the user won.
        if (lot_->Status == 0.0)
            marks.push_back({.n = "stamp", .t = "sp", .x = 280, .y = 440, .res = {"Auction/auction_text_going2.png"}});
        else if (!won)
            marks.push_back({.n = "stamp", .t = "sp", .x = 270, .y = 400, .res = {"Auction/auction_sp_over.png"}});
        genAuctionUis(rt_, marks, node);
        addLotPictureAndPlate(rt_, node, *lot_);
        UiList winner;
        // The mark needs Status 1 and an icon id, the name a nickname as well. With the plate at y
        // 150 the winner's name lands at 138 and the lot name, raised by 12, at 162.
        if (lot_->Status == 1.0 && lot_->LastIconID) {
            const engine::Vec2 plate = AuctionLotFace::kPlate;
            // clang-format off
            winner.push_back({.n = "winnerMark", .t = "sp", .x = 45, .y = plate.y, .res = {"Auction/auction_sp_chui.png"}});
            if (lot_->LastNikeName)
                winner.push_back({.n = "winnerName", .t = "txt", .x = plate.x, .y = plate.y - kNameRaise, .size = 20, .txt = *lot_->LastNikeName});
            // clang-format on
        }
        genAuctionUis(rt_, winner, node);
        addLotNameAndPeriod(rt_, node, *lot_, kNameRaise);
    }
    updateTimeTick();
    scheduleTick();
}

void AuctionItemOver::updateTimeTick()
{
    auto label = uiAs<engine::Label>("time");
    if (!label)
        return;
    const double left = remaining();
    // At zero or below the label is hidden and keeps its last text, so splitTimeLeft only gets
    // positive times.
    label->setVisible(left > 0);
    if (left > 0)
        label->setString(myLotCountdownText(splitTimeLeft(left)));
}

rt::Value loadAuctionItemOver(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
