/*
 * Builds a single button from a static description and hands its clicks to whatever callback the
 * page sets.
 */
#include "app/mediator/AuctionScene/AuctionButtonAction.h"

#include "packages/framebase/Diagnostic.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionButtonAction";

// Built on the first call and shared by later ones, since the description holds nothing that
// differs between instances.
const UiList& layout()
{
    static const UiList list{
        // clang-format off
        {.n = "btn", .t = "btn", .x = 0, .y = 0, .arc = engine::Vec2{0, 0}, .res = {"Auction/auction_btn_red.png", "Auction/auction_btn_red.png"}},
        // clang-format on
    };
    return list;
}

}  // namespace

AuctionButtonAction::AuctionButtonAction(rt::Runtime& rt, rt::TablePtr data)
    : AuctionLayer(rt, kModule), data_(std::move(data))
{}

void AuctionButtonAction::build() { buildUis(layout()); }

void AuctionButtonAction::setBtnCallBack(engine::Widget::ClickListener callback)
{
    check(static_cast<bool>(callback), "AuctionButtonAction", "setBtnCallBack", "callback is empty");
    // A lookup that finds no such widget drops the callback silently, so the button has to be
    // built before this is called.
    if (auto button = uiAs<engine::Widget>("btn"))
        button->addClickEventListener(std::move(callback));
}

rt::Value loadAuctionButtonAction(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
