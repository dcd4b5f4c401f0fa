/*
 * Shapes the shared bid notice into a confirmation by giving it its own text pieces and extra
 * nodes. The OK button leads to offer(), which reads the tick box and changes nothing.
 */
#include "app/mediator/AuctionScene/AuctionOfferConfirm.h"

#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/CheckBox.h"

namespace layer {
namespace {

namespace ui = auction_popup;
namespace screen = auction_screen;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionOfferConfirm";

UiList lines()
{
    return {
        // clang-format off
        {.n = "lbPrice", .t = "txt", .x = screen::kCentre.x, .y = 470, .size = 28, .color = ui::uiColor(ui::kGrey)},
        {.n = "lbQuan", .t = "txt", .x = screen::kCentre.x, .y = 410, .size = 28, .color = ui::uiColor(ui::kGrey)},
        {.n = "checkBox", .t = "checkbox", .x = 560, .y = 345, .res = {"Auction/auction_btn_box.png", "Auction/auction_btn_box2.png"}},
        {.n = "lbRemind", .t = "txt", .x = 590, .y = 345, .arc = engine::Vec2{0, 0.5f}, .size = 24, .color = ui::uiColor(ui::kGrey), .txt = "不再提示"},
        {.n = "line", .t = "sp", .x = screen::kCentre.x, .y = 295, .res = {"Auction/auction_sp_line2.png"}},
        // clang-format on
    };
}

}  // namespace

// The text pieces go to the base constructor together with the record, so they are fixed before
// build runs.
AuctionOfferConfirm::AuctionOfferConfirm(rt::Runtime& rt, const AuctionOfferRecord& record)
    : AuctionOfferNotice(rt, kModule, record, "AuctionOfferConfirm",
                         {"您本次叫价", "元", "将使用", "张叫价券抵消手续费，确定叫价吗？"})
{}

void AuctionOfferConfirm::build()
{
    buildNotice(lines(), true);
    // btnOk is not among lines(), so it can only be found after buildNotice has run; if it were
    // missing, the click would go unbound without an error.
    onClick(ui("btnOk"), &AuctionOfferConfirm::offer);
}

// uiAs gives null when the box was not made or is another kind of node, and the read is then
// skipped.
void AuctionOfferConfirm::offer()
{
    // The choice is read and kept nowhere: no bid goes out from here.
    if (auto box = uiAs<engine::CheckBox>("checkBox"))
        static_cast<void>(box->isSelected());
}

rt::Value loadAuctionOfferConfirm(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
