/*
 * Shows the bid success popup by handing its own lines and wording to the shared notice code. It
 * asks for no close button, so build wires the OK button to close, and does so after buildNotice
 * has created that button.
 */
#include "app/mediator/AuctionScene/AuctionOfferResult.h"

#include "app/mediator/AuctionScene/AuctionPopupUi.h"

namespace layer {
namespace {

namespace ui = auction_popup;
namespace screen = auction_screen;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionOfferResult";

// The names lbPrice and lbQuan must match those that relateInfo looks up, or the two lines stay
// empty without an error. They have no text here because the record supplies it.
UiList lines()
{
    return {
        // clang-format off
        {.n = "spSuccess", .t = "sp", .x = screen::kCentre.x, .y = 495, .res = {"Auction/auction_sp_success.png"}},
        {.n = "lbTitle", .t = "txt", .x = screen::kCentre.x, .y = 410, .size = 32, .color = ui::uiColor(ui::kOrange), .txt = "太棒了！叫价成功！"},
        {.n = "lbPrice", .t = "txt", .x = screen::kCentre.x, .y = 360, .size = 26, .color = ui::uiColor(ui::kGrey)},
        {.n = "lbQuan", .t = "txt", .x = screen::kCentre.x, .y = 320, .size = 26, .color = ui::uiColor(ui::kGrey)},
        {.n = "line", .t = "sp", .x = screen::kCentre.x, .y = 285, .res = {"Auction/auction_sp_line2.png"}},
        // clang-format on
    };
}

}  // namespace

AuctionOfferResult::AuctionOfferResult(rt::Runtime& rt, const AuctionOfferRecord& record)
    : AuctionOfferNotice(rt, kModule, record, "AuctionOfferResult",
                         {"您所叫价格", "元目前最低且唯一", "您本次叫价使用了", "张叫价券，抵消了一次手续费用！"})
{}

void AuctionOfferResult::build()
{
    buildNotice(lines(), false);
    onClick(ui("btnOk"), &AuctionOfferResult::close);
}

rt::Value loadAuctionOfferResult(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
