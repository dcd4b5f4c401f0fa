/*
 * Gives full-screen pages their frame, title bar, action button and running clock, as pieces that
 * a derived page calls for itself. The clock label made by buildFrame is found again by name, so
 * clock text set before buildFrame is dropped. The timer callback holds the page weakly and does
 * nothing once the page is gone.
 */
#include "app/mediator/AuctionScene/AuctionPage.h"

#include "app/mediator/AuctionScene/AuctionButtonAction.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"
#include "engine/Engine.h"
#include "engine/Label.h"

namespace layer {

AuctionPage::AuctionPage(rt::Runtime& rt, std::string_view moduleName) : AuctionLayer(rt, moduleName)
{
    setContentSize({kWidth, kHeight});
}

void AuctionPage::buildFrame()
{
    buildUis({
        {.n = "bg", .t = "sp", .x = kWidth / 2, .y = kHeight / 2, .res = {"Auction/auction_bg.png"}},
        // Over the ends of the title bar, which comes later.
        // clang-format off
        {.n = "btnBack", .t = "btn", .od = 1, .x = 45, .y = 675, .res = {"Auction/auction_btn_return.png", "Auction/auction_btn_return.png"}},
        {.n = "curTime", .t = "txt", .od = 1, .x = 1195, .y = 675, .size = 26, .txt = "00:00:00"},
        // clang-format on
    });
    onClick(ui("btnBack"), &AuctionPage::back);
}

void AuctionPage::addTitleBar()
{
    auto bar = make<AuctionTitleBar>(rt_, AuctionTitleBarParam{.idx = 1});
    // The bar's origin is at 720 - 90 = 630, which puts its middle at 675, the height of the back
    // button and the clock label.
    bar->setPosition(0, kHeight - AuctionTitleBar::kHeight);
    addChild(bar);
}

void AuctionPage::placeActionButton(engine::Vec2 at, std::function<void(AuctionPage&)> handler)
{
    auto action = make<AuctionButtonAction>(rt_);
    action->setPosition(at);
    // The button is a child of the page, so a strong pointer in its callback would form a cycle
    // and keep the page alive.
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    action->setBtnCallBack([weak, handler = std::move(handler)](const std::shared_ptr<engine::Widget>&) {
        if (auto self = weak.lock())
            handler(static_cast<AuctionPage&>(*self));
    });
    addChild(action);
}

void AuctionPage::setText(std::string_view name, const std::string& text)
{
    // A name that is absent or belongs to another kind of node is skipped silently.
    if (auto label = uiAs<engine::Label>(name))
        label->setString(text);
}

void AuctionPage::updateCurTime() { setClockText(localClockText(rt_.engine().director().getClock())); }

void AuctionPage::startClock(std::string tag)
{
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    clock_.start(timerProxy(), std::move(tag), [weak] {
        if (auto self = weak.lock())
            static_cast<AuctionPage&>(*self).updateCurTime();
    });
}

void AuctionPage::stopClock() { clock_.stop(timerProxy()); }

void AuctionPage::back() { leaveForHall(); }

}  // namespace layer
