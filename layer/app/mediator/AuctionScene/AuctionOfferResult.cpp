#include "app/mediator/AuctionScene/AuctionOfferResult.h"

#include "app/mediator/AuctionScene/AuctionPopupUi.h"

namespace layer {
namespace {

namespace ui = auction_popup;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionOfferResult";
constexpr engine::Size kFrame{665, 426};

UiList layout()
{
    UiList list = ui::frameUis(kFrame, false);
    const UiList own{
        // clang-format off
        {.n = "spSuccess", .t = "sp", .x = 640, .y = 495, .res = {"Auction/auction_sp_success.png"}},
        {.n = "lbTitle", .t = "txt", .x = 640, .y = 410, .size = 32, .color = ui::uiColor(ui::kOrange), .txt = "太棒了！叫价成功！"},
        {.n = "lbPrice", .t = "txt", .x = 640, .y = 360, .size = 26, .color = ui::uiColor(ui::kGrey)},
        {.n = "lbQuan", .t = "txt", .x = 640, .y = 320, .size = 26, .color = ui::uiColor(ui::kGrey)},
        {.n = "line", .t = "sp", .x = 640, .y = 285, .res = {"Auction/auction_sp_line2.png"}},
        // clang-format on
    };
    list.insert(list.end(), own.begin(), own.end());
    return list;
}

}  // namespace

std::shared_ptr<AuctionOfferResult> AuctionOfferResult::create(rt::Runtime& rt, const AuctionOfferRecord& record)
{
    auto popup = std::make_shared<AuctionOfferResult>(rt, record);
    popup->buildNotice(layout());
    popup->onClick(popup->ui("btnOk"), &AuctionOfferResult::close);
    popup->relateInfo();
    return popup;
}

AuctionOfferResult::AuctionOfferResult(rt::Runtime& rt, const AuctionOfferRecord& record)
    : AuctionOfferNotice(rt, kModule, record, "AuctionOfferResult")
{}

void AuctionOfferResult::relateInfo()
{
    writeLines("您所叫价格", "元目前最低且唯一", "您本次叫价使用了", "张叫价券，抵消了一次手续费用！");
}

rt::Value loadAuctionOfferResult(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
