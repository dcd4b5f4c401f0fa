#include "app/mediator/AuctionScene/AuctionListPage.h"

#include "app/mediator/AuctionScene/AuctionButtonAction.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"
#include "engine/Engine.h"
#include "engine/Label.h"

namespace layer {
namespace {

constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;

UiList frameLayout(bool promise)
{
    UiList list{
        {.n = "bg", .t = "sp", .x = kScreenWidth / 2, .y = kScreenHeight / 2, .res = {"Auction/auction_bg.png"}},
        // Over the ends of the title bar, which comes later.
        {.n = "btnBack", .t = "btn", .od = 1, .x = 45, .y = 675,
         .res = {"Auction/auction_btn_return.png", "Auction/auction_btn_return.png"}},
        {.n = "curTime", .t = "txt", .od = 1, .x = 1195, .y = 675, .size = 26, .txt = "00:00:00"},
    };
    if (promise)
        list.push_back({.n = "promise", .t = "txt", .x = 780, .y = 60, .size = 24,
                        .txt = "官方郑重承诺：中标物品由官方免费提供给中标玩家！"});
    return list;
}

}  // namespace

AuctionListPage::AuctionListPage(rt::Runtime& rt, std::string_view moduleName) : AuctionLayer(rt, moduleName)
{
    setContentSize({kScreenWidth, kScreenHeight});
}

void AuctionListPage::buildFrame(bool promise)
{
    buildUis(frameLayout(promise));
    onClick(ui("btnBack"), &AuctionListPage::back);
}

void AuctionListPage::addBars()
{
    auto bar = AuctionTitleBar::create(rt_, {.idx = 1});
    bar->setPosition(0, kScreenHeight - AuctionTitleBar::kHeight);
    addChild(bar);
    auto action = AuctionButtonAction::create(rt_);
    action->setPosition(40, 20);
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    action->setBtnCallBack([weak](const std::shared_ptr<engine::Widget>&) {
        if (auto self = weak.lock())
            static_cast<AuctionListPage&>(*self).auctionClick();
    });
    addChild(action);
}

void AuctionListPage::setClockText(const std::string& text)
{
    if (auto clock = uiAs<engine::Label>("curTime"))
        clock->setString(text);
}

void AuctionListPage::rebuildList(const AuctionLotList& lots, const CardFactory& makeCard)
{
    if (auto old = listNode_.lock())
        old->removeFromParentAndCleanup();
    listNode_.reset();

    engine::Director& director = rt_.engine().director();
    auto list = engine::ListView::create(director);
    list->setDirection(engine::ListView::Direction::Horizontal);
    list->setContentSize({director.getVisibleSize().width, kListHeight});
    list->setPosition(0, kListBottom);
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    for (const AuctionLotPtr& lot : lots.looptabInfo) {
        auto cell = engine::Layout::create(director, {kCellWidth, kListHeight});
        cell->setTouchEnabled(true);
        // The cell takes touches and lets a drag through to the list.
        cell->setSwallowTouches(false);
        auto card = makeCard(rt_, lot);
        card->setPosition(kCardInset, 0);
        cell->addChild(card);
        list->pushBackCustomItem(cell);
    }
    addChild(list);
    listNode_ = list;
}

void AuctionListPage::back() { leaveForHall(); }

void AuctionListPage::auctionClick() {}

}  // namespace layer
