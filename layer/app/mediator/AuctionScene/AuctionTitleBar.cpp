/*
 * Draws each tab as two nodes at one spot, a button and a highlight image, of which one is visible
 * at a time. tabIdx holds the highlighted tab. build creates the nodes, wires the clicks and then
 * sets each tab's visibility from tabIdx, and clickTab keeps the two in step afterwards. The
 * descriptors and the later lookups are linked only by name, which is why both go through tabName
 * and highlightName.
 */
#include "app/mediator/AuctionScene/AuctionTitleBar.h"

#include <string>

#include "engine/Label.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionTitleBar";
constexpr float kMid = AuctionTitleBar::kHeight / 2;
constexpr float kTabX[] = {430, 630, 830, 1030};
// In each pair the first image is for the tab's button and the second for its highlight.
constexpr const char* kTabImage[][2] = {
    {"Auction/auction_text_dipai1.png", "Auction/auction_text_dipai2.png"},
    {"Auction/auction_text_of_me1.png", "Auction/auction_text_of_me2.png"},
    {"Auction/auction_text_over1.png", "Auction/auction_text_over2.png"},
    {"Auction/auction_text_rule1.png", "Auction/auction_text_rule2.png"},
};

std::string tabName(int tab) { return "tab" + std::to_string(tab); }
std::string highlightName(int tab) { return "tabSel" + std::to_string(tab); }

UiList layout()
{
    UiList list{
        // clang-format off
        {.n = "bg", .t = "sp", .x = AuctionTitleBar::kWidth / 2, .y = kMid, .res = {"Auction/auction_sp_blue.png"}},
        {.n = "beanIcon", .t = "sp", .x = 40, .y = kMid, .res = {"public/bean.png"}},
        {.n = "beanBg", .t = "sp", .x = 160, .y = kMid, .res = {"Auction/auction_sp_zudou_bg.png"}},
        {.n = "beanCount", .t = "txt", .x = 160, .y = kMid, .size = 24, .txt = "1000"},
        {.n = "btnBuy", .t = "btn", .x = 275, .y = kMid, .res = {"Auction/auction_btn_add.png", "Auction/auction_btn_add.png"}},
        // clang-format on
    };
    for (int tab = 1; tab <= 4; ++tab) {
        // Tabs count from 1 and the arrays from 0, so tab 1 takes kTabX[0], which is 430.
        const float x = kTabX[tab - 1];
        // clang-format off
        list.push_back({.n = tabName(tab), .t = "btn", .tg = tab, .x = x, .y = kMid, .res = {kTabImage[tab - 1][0], kTabImage[tab - 1][0]}});
        list.push_back({.n = highlightName(tab), .t = "sp", .x = x, .y = kMid, .res = {kTabImage[tab - 1][1]}});
        // Tabs stand 200 apart, so a divider 100 to the right falls midway, as at 530 between tabs
        // 1 and 2. The last tab has none after it.
        if (tab < 4)
            list.push_back({.n = "line" + std::to_string(tab), .t = "sp", .x = x + 100, .y = kMid, .res = {"Auction/auction_sp_line.png"}});
        // clang-format on
    }
    return list;
}

}  // namespace

AuctionTitleBar::AuctionTitleBar(rt::Runtime& rt, const AuctionTitleBarParam& param)
    : AuctionLayer(rt, kModule), tabIdx(param.idx.value_or(1))
{
    setContentSize({kWidth, kHeight});
}

void AuctionTitleBar::build()
{
    buildUis(layout());
    // The buttons belong to the bar, so their listeners hold it weakly to avoid a cycle that would
    // keep it alive.
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    auto call = [weak](void (AuctionTitleBar::*handler)(const std::shared_ptr<engine::Widget>&)) {
        return [weak, handler](const std::shared_ptr<engine::Widget>& sender) {
            if (auto self = weak.lock())
                (static_cast<AuctionTitleBar&>(*self).*handler)(sender);
        };
    };
    if (auto buy = uiAs<engine::Widget>("btnBuy"))
        buy->addClickEventListener(call(&AuctionTitleBar::buyBean));
    for (int tab = 1; tab <= 4; ++tab)
        if (auto button = uiAs<engine::Widget>(tabName(tab))) {
            // clickTab reads this tag back as the tab number.
            button->setTag(tab);
            button->addClickEventListener(call(&AuctionTitleBar::clickTab));
        }
    if (auto count = uiAs<engine::Label>("beanCount"))
        count->setString("2000");
    // Both nodes of a tab start out visible until this pass hides one. A tabIdx outside 1 to 4
    // matches no tab and leaves none highlighted.
    for (int tab = 1; tab <= 4; ++tab)
        showTab(tab, tab == tabIdx);
}

void AuctionTitleBar::showTab(int tab, bool highlighted)
{
    if (auto highlight = ui(highlightName(tab)))
        highlight->setVisible(highlighted);
    if (auto button = ui(tabName(tab)))
        button->setVisible(!highlighted);
}

void AuctionTitleBar::clickTab(const std::shared_ptr<engine::Widget>& button)
{
    // The old tab is switched off before the new one is switched on. In the other order, a call
    // with the tab already highlighted would end with its highlight hidden.
    showTab(tabIdx, false);
    tabIdx = button->getTag();
    showTab(tabIdx, true);
}

void AuctionTitleBar::buyBean(const std::shared_ptr<engine::Widget>&) {}

rt::Value loadAuctionTitleBar(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
