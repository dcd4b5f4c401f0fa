#include "app/mediator/AuctionScene/AuctionOfferConfirm.h"

#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/CheckBox.h"

namespace layer {
namespace {

namespace ui = auction_popup;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionOfferConfirm";
constexpr engine::Size kFrame{665, 426};

UiList layout()
{
    UiList list = ui::frameUis(kFrame, true);
    const UiList own{
        // clang-format off
        {.n = "lbPrice", .t = "txt", .x = 640, .y = 470, .size = 28, .color = ui::uiColor(ui::kGrey)},
        {.n = "lbQuan", .t = "txt", .x = 640, .y = 410, .size = 28, .color = ui::uiColor(ui::kGrey)},
        {.n = "checkBox", .t = "checkbox", .x = 560, .y = 345, .res = {"Auction/auction_btn_box.png", "Auction/auction_btn_box2.png"}},
        {.n = "lbRemind", .t = "txt", .x = 590, .y = 345, .arc = engine::Vec2{0, 0.5f}, .size = 24, .color = ui::uiColor(ui::kGrey), .txt = "不再提示"},
        {.n = "line", .t = "sp", .x = 640, .y = 295, .res = {"Auction/auction_sp_line2.png"}},
        // clang-format on
    };
    list.insert(list.end(), own.begin(), own.end());
    return list;
}

}  // namespace

std::shared_ptr<AuctionOfferConfirm> AuctionOfferConfirm::create(rt::Runtime& rt, const AuctionOfferRecord& record)
{
    auto popup = std::make_shared<AuctionOfferConfirm>(rt, record);
    popup->buildNotice(layout());
    popup->onClick(popup->ui("btnClose"), &AuctionOfferConfirm::close);
    popup->onClick(popup->ui("btnOk"), &AuctionOfferConfirm::offer);
    popup->relateInfo();
    return popup;
}

AuctionOfferConfirm::AuctionOfferConfirm(rt::Runtime& rt, const AuctionOfferRecord& record)
    : AuctionOfferNotice(rt, kModule, record, "AuctionOfferConfirm")
{}

void AuctionOfferConfirm::relateInfo() { writeLines("您本次叫价", "元", "将使用", "张叫价券抵消手续费，确定叫价吗？"); }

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
