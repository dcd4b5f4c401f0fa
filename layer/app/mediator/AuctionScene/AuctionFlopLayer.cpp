/*
 * Builds the bidding room and keeps its tabs, price panel and chat ticker up to date. build() runs
 * in a fixed order: named nodes first, then the tabs with their first page, the lot card and the
 * touch handlers, and last the bid and chat lists and the timer. The page shown hangs under
 * tabRootLayer and is thrown away and rebuilt on a tab change, from the bid lists held in the
 * members. Code that changes a node later finds it by name in uis or by tag, so a node must be
 * registered before showTabLook, tickChat or reflashBottomContent can reach it.
 */
#include "app/mediator/AuctionScene/AuctionFlopLayer.h"

#include "app/mediator/AuctionScene/AuctionButtonAction.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "app/mediator/AuctionScene/AuctionLotTexts.h"
#include "app/mediator/AuctionScene/AuctionScreen.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"
#include "app/utilities/ZZNodeEx.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "engine/Sprite.h"
#include "host/Host.h"
#include "host/NewButton.h"
#include "packages/framebase/LogUtils.h"
#include "packages/framebase/frameBaseInitialization.h"
#include "runtime/Error.h"

namespace layer {
namespace {

namespace screen = auction_screen;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionFlopLayer";
// The left end of the my-bids page's deadline line.
constexpr float kDeadlineLineX = 640;
// The deadline of the my-bids line: the data source gives none.
constexpr const char* kDeadline = "17:25:33";

// The tab images, their hammer markers and their labels, by page.
struct TabNodes {
    // Compared with NowTabPageIndex to decide which tab looks selected, and handed to clickTab
    // when the image is clicked.
    int page;
    const char* image;
    const char* marker;
    const char* label;
};
// The order matters: buildTabs gives the first entry the all-bids label and the second the my-bids
// label, by position.
constexpr TabNodes kTabs[] = {
    {kTag_AllBid, "tabAll", "tabMarkAll", "tabTextAll"},
    {kTag_MyBid, "tabMine", "tabMarkMine", "tabTextMine"},
};

// Made afresh for each room, since its texts come from the string table of the given runtime.
// rangeValue starts with a preset range and feeValue empty; reflashBottomContent replaces them
// only when the lot has usable values, so these texts are also what a lot without prices shows.
UiList fixedLayout(rt::Runtime& rt)
{
    const UiColor yellow(255, 238, 53);
    const engine::Vec2 left{0, 0.5f};
    return {
        // clang-format off
        {.n = "bg", .t = "sp", .x = screen::kCentre.x, .y = screen::kCentre.y, .res = {"Auction/auction_bg.png"}},
        {.n = "tabStrip", .t = "sp", .x = 960, .y = 595, .res = {"Auction/auction_sp_offer_wide2.png"}},
        {.n = "tabDivider", .t = "sp", .x = 960, .y = 595, .res = {"Auction/auction_sp_offer_line.png"}},
        {.n = "statusStrip", .t = "sp", .x = 960, .y = 200, .res = {"Auction/auction_sp_offer_wide2.png"}},
        {.n = "statusDivider", .t = "sp", .x = 960, .y = 200, .res = {"Auction/auction_sp_offer_line.png"}},
        {.n = "statusLine", .t = "txt", .x = 810, .y = 200, .size = 22, .txt = auctionString(rt, "ac_bid_txt1")},
        {.n = "rangeCaption", .t = "txt", .x = 1110, .y = 214, .size = 20, .txt = auctionString(rt, "ac_bid_txt2")},
        {.n = "rangeValue", .t = "txt", .x = 1110, .y = 186, .size = 20, .color = yellow, .txt = "0.01--99.99"},
        {.n = "feeCaption", .t = "txt", .x = 660, .y = 145, .arc = left, .size = 20, .txt = auctionString(rt, "ac_bid_txt3")},
        {.n = "feeValue", .t = "txt", .x = 770, .y = 145, .arc = left, .size = 20, .color = yellow, .txt = ""},
        {.n = "btnChat", .t = "btn", .x = 300, .y = 60, .res = {"Auction/auction_sp_chat_icon.png", "Auction/auction_sp_chat_icon.png"}},
        {.n = "btnBid", .t = "btn", .od = 10, .x = 1140, .y = 60, .res = {"Auction/auction_btn_red.png", "Auction/auction_btn_red.png"}},
        {.n = "tabRoot", .t = "node", .x = 0, .y = 0},
        // clang-format on
    };
}

// Holds no text from the string table, so one static list can serve every room. Each tab image
// carries its page number as its node tag.
const UiList& tabLayout()
{
    static const UiList list{
        // clang-format off
        {.n = "tabAll", .t = "sp", .tg = kTag_AllBid, .x = 810, .y = 595, .res = {"Auction/auction_call_selected.png"}},
        {.n = "tabMine", .t = "sp", .tg = kTag_MyBid, .x = 1110, .y = 595, .res = {"Auction/auction_call_selected.png"}},
        {.n = "tabMarkAll", .t = "sp", .tg = kTag_TabSelectTag1, .x = 690, .y = 595, .res = {"Auction/auction_sp_chui.png"}},
        {.n = "tabMarkMine", .t = "sp", .tg = kTag_TabSelectTag2, .x = 990, .y = 595, .res = {"Auction/auction_sp_chui.png"}},
        // clang-format on
    };
    return list;
}

}  // namespace

AuctionFlopLayer::AuctionFlopLayer(rt::Runtime& rt, std::optional<int> nIndex)
    : AuctionLayer(rt, kModule), nChooseIndex(nIndex)
{
    setContentSize({screen::kWidth, screen::kHeight});
}

// The base class hands out the module by its base type, so the cast checks that it really is the
// one made by loadAuctionFlopLayer before it is dereferenced. The reference points into that
// module and is not a copy.
const AuctionStatusMap& AuctionFlopLayer::statusMap() const
{
    const auto* flop = dynamic_cast<const AuctionFlopModule*>(&module());
    rt::check(flop != nullptr, "<AuctionFlopLayer | not the bidding room's module");
    return flop->statusMap;
}

void AuctionFlopLayer::build()
{
    buildUis(fixedLayout(rt_));
    // Has to be set before buildTabs, which goes on to buildPage and there works on tabRootLayer
    // without a null check.
    tabRootLayer = ui("tabRoot");
    // Also builds the all-bids page, at a point where t_allBidInfos is still empty; the rows are
    // added at the end of build().
    buildTabs();

    auto bar = make<AuctionTitleBar>(rt_, AuctionTitleBarParam{.idx = 1});
    bar->setPosition(0, screen::kHeight - AuctionTitleBar::kHeight);
    addChild(bar);
    auto action = make<AuctionButtonAction>(rt_);
    action->setPosition(20, 20);
    action->setBtnCallBack([](const std::shared_ptr<engine::Widget>&) {});
    addChild(action);

    const auto& lots = proxy().getInfoList().looptabInfo;
    AuctionLotPtr lot;
    // The position counts from 1. In a list of three lots, 3 picks lots[2], while 0, 4 or no index
    // leaves `lot` null. The test for at least 1 must stay: 0 would pass the size test and then
    // wrap to a huge index when 1 is subtracted.
    if (nChooseIndex && *nChooseIndex >= 1 && static_cast<std::size_t>(*nChooseIndex) <= lots.size())
        lot = lots[static_cast<std::size_t>(*nChooseIndex) - 1];
    auto card = make<AuctionItemAction>(rt_, lot);
    card->setPosition(30, 135);
    // openChatPanel and closeChatPanel find the card by this tag to hide and show it.
    addChild(card, 0, kTag_LeftViewRootTag);
    // Taken from the card and not from `lot`, which is null when the index picks nothing.
    // reflashBottomContent dereferences lot_ unchecked, so this line has to come before it.
    lot_ = card->getLot();
    reflashBottomContent();

    onTouchEnded(ui("btnChat"), &AuctionFlopLayer::openChatPanel);
    onTouchEnded(ui("btnBid"), &AuctionFlopLayer::openBidPopup);
    // Needs the tab labels that buildTabs put into uis and the page number it set.
    showTabLook();
    buildTicker();

    // The callback is stored on this same node, so a shared pointer in it would keep the room
    // alive through itself.
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    setOnExitCallback([weak] {
        if (auto self = weak.lock())
            static_cast<AuctionFlopLayer&>(*self).stopTicker();
    });

    // Must come before startTicker, which starts no timer while t_chatinfos is empty, and before
    // the loop below, which reads t_allBidInfos.
    fillLists();
    startTicker();
    // Catches up on the page that buildTabs made without rows. Pages built later by a tab change
    // find the bids in the member and add the rows themselves, so this is needed once only.
    if (auto list = std::dynamic_pointer_cast<engine::ListView>(tabRootLayer->getChildByTag(kTag_ListViewAll)))
        for (const AuctionBid& bid : t_allBidInfos)
            list->pushBackCustomItem(makeAllBidRow(rt_, bid, kAllBidListWidth));
}

// Creates the tab nodes, makes their images clickable, adds the labels and ends by building the
// all-bids page.
void AuctionFlopLayer::buildTabs()
{
    buildUis(tabLayout());
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    for (const TabNodes& tab : kTabs) {
        // Found by name, so buildUis has to come first; a tab whose image is absent simply gets no
        // click handler.
        auto image = ui(tab.image);
        if (image)
            ZZNodeEx(rt_, image).enableClick([weak, page = tab.page](const std::shared_ptr<engine::Node>&) {
                if (auto self = weak.lock())
                    static_cast<AuctionFlopLayer&>(*self).clickTab(page);
            });
    }
    const engine::Color3B white{255, 255, 255};
    // Each label is centred 30 to the right of its image (840 against 810, 1140 against 1110),
    // which leaves room for the hammer marker on the left.
    auto all = flopLabel(auctionString(rt_, "ac_bid_txt18"), 24, white, {840, 595});
    auto mine = flopLabel(auctionString(rt_, "ac_bid_txt19"), 24, white, {1140, 595});
    for (const auto& [name, label] : {std::pair{kTabs[0].label, all}, std::pair{kTabs[1].label, mine}}) {
        label->setName(name);
        addChild(label);
        // These labels do not come from a descriptor list, so they are entered into uis by hand;
        // without this showTabLook could not find them to change their colour.
        uis.insert_or_assign(name, label);
    }
    // Set before buildPage, which chooses the page by it.
    NowTabPageIndex = kTag_AllBid;
    buildPage();
}

// Brings both tabs in line with NowTabPageIndex. It can be run again at any time, since it sets
// the look of the selected and the unselected tab alike.
void AuctionFlopLayer::showTabLook()
{
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B violet = ConvertHexToRGB("d37ff6");
    for (const TabNodes& tab : kTabs) {
        const bool shown = tab.page == NowTabPageIndex;
        // The image is also the click target of its tab, so it is faded to 0 and not made
        // invisible; the marker below takes no clicks and is simply hidden.
        if (auto image = ui(tab.image))
            image->setOpacity(shown ? 255 : 0);
        if (auto marker = ui(tab.marker))
            marker->setVisible(shown);
        const engine::Color3B color = shown ? white : violet;
        if (auto label = uiAs<engine::Label>(tab.label))
            label->setTextColor({color.r, color.g, color.b, 255});
    }
}

void AuctionFlopLayer::clickTab(int tag)
{
    cclog(rt_, "<AuctionFlopLayer | clickTab - %d", tag);
    // A click on the tab already shown ends here, so its page is not rebuilt and its list stays
    // where the user scrolled it.
    if (tag == NowTabPageIndex)
        return;
    // Set first, because buildPage and showTabLook both read it.
    NowTabPageIndex = tag;
    buildPage();
    showTabLook();
}

// Replaces whatever hangs under tabRootLayer with the page of NowTabPageIndex. Pointers to the old
// page's nodes are of no use afterwards; look the list up again by kTag_ListViewAll.
void AuctionFlopLayer::buildPage()
{
    // Cleanup runs while the children can still be reached through getChildren, and in a pass of
    // its own so that the container does not change during the loop.
    for (const auto& child : tabRootLayer->getChildren())
        child->cleanup();
    tabRootLayer->removeAllChildren();
    // Any number other than kTag_MyBid gives the all-bids page.
    if (NowTabPageIndex == kTag_MyBid)
        buildMyBidPage();
    else
        buildAllBidPage();
}

void AuctionFlopLayer::buildAllBidPage()
{
    auto list = engine::ListView::create(rt_.engine().director());
    list->setDirection(engine::ListView::Direction::Vertical);
    list->setBounceEnabled(true);
    list->setContentSize({kAllBidListWidth, 305});
    list->setPosition(660, 250);
    // Both pages give their list this tag, which works because only one page exists at a time.
    // build() uses it to add the first rows.
    tabRootLayer->addChild(list, 0, kTag_ListViewAll);
    for (const AuctionBid& bid : t_allBidInfos)
        list->pushBackCustomItem(makeAllBidRow(rt_, bid, kAllBidListWidth));
    // Lays the rows out before the scroll, which depends on their positions to find the bottom.
    list->doLayout();
    list->scrollToBottom(1.0f, true);
}

void AuctionFlopLayer::buildMyBidPage()
{
    engine::Director& director = rt_.engine().director();
    const engine::Color3B white{255, 255, 255};
    auto line = engine::RichText::create();
    // One line made of three runs, so that the time in the middle can have a colour of its own.
    line->setName("deadlineLine");
    line->pushBackElement({auctionString(rt_, "ac_bid_txt20"), white, kFlopFont, 20});
    line->pushBackElement({kDeadline, ConvertHexToRGB("ffee35"), kFlopFont, 20});
    line->pushBackElement({auctionString(rt_, "ac_bid_txt21"), white, kFlopFont, 20});
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(kDeadlineLineX, 540);
    tabRootLayer->addChild(line);

    // When the button cannot be created, the page is built without it.
    if (auto refresh
        = zz::NewButton::create(director, "Auction/auction_btn_refresh.png", "Auction/auction_btn_refresh.png")) {
        refresh->setName("btnReflash");
        refresh->setPosition(1235, 540);
        tabRootLayer->addChild(refresh);
        onTouchEnded(refresh, &AuctionFlopLayer::reflash);
    }

    auto list = engine::ListView::create(director);
    list->setDirection(engine::ListView::Direction::Vertical);
    list->setBounceEnabled(false);
    list->setContentSize({AuctionFramedRow::kWidth, 215});
    // The list reaches from 250 up to 465 (250 + 215), which leaves a gap of 5 below the header
    // row at 470.
    list->setPosition(625, 250);
    tabRootLayer->addChild(list, 0, kTag_ListViewAll);

    // The header is a sibling of the list and not its first item, so it stays in place while the
    // bids scroll.
    auto header = makeFramedRow(
        rt_, AuctionFramedRow::Style::Title,
        {auctionString(rt_, "ac_bid_txt8"), auctionString(rt_, "ac_bid_txt9"), auctionString(rt_, "ac_bid_txt10")});
    header->setPosition(625, 470);
    tabRootLayer->addChild(header, 0, kTag_MyBidTableTitle);

    // statusMap() is called for each row, so its module check does not run when the user has no
    // bids.
    for (const AuctionBid& bid : t_myBidInfo)
        list->pushBackCustomItem(makeMyBidRow(rt_, bid, statusMap()));
    list->doLayout();
    list->scrollToBottom(1.0f, true);
}

// Adds the strip with one label for the sender and one for the message, both empty until the first
// tick. Without the strip's image neither label exists, and tickChat then runs through the
// messages without showing them.
void AuctionFlopLayer::buildTicker()
{
    engine::Director& director = rt_.engine().director();
    auto strip = engine::Sprite::create(director.getTextureCache(), "Auction/auction_sp_chat_small_bg.png");
    if (!strip)
        return;
    strip->setName("chatTicker");
    strip->setPosition(570, 60);
    addChild(strip);
    const engine::Size size = strip->getContentSize();
    // The two lines are placed by share of the strip's height: in a strip 50 high the name is
    // centred at 36 and the message at 14.
    auto nick = flopLabel("", 24, ConvertHexToRGB("ffee35"), {10, size.height * 0.72f}, {0, 0.5f});
    auto message = flopLabel("", 24, {255, 255, 255}, {10, size.height * 0.28f}, {0, 0.5f});
    nick->setName("chatNick");
    message->setName("chatMsg");
    strip->addChild(nick);
    strip->addChild(message);
    // The labels are children of the strip but are registered with the room, where tickChat looks
    // them up by name.
    uis.insert_or_assign("chatNick", nick);
    uis.insert_or_assign("chatMsg", message);
}

// Copies the bids and chats into the members, then picks the user's own bids out of the full list
// in their original order. The pages and the ticker work on these copies, so tickChat can take
// messages away without touching the source.
void AuctionFlopLayer::fillLists()
{
    t_allBidInfos = proxy().getOfferList().looptabOffer;
    const std::int64_t user = rt_.host().dataBridge().getUserId();
    // Emptied first, since the loop only appends and a second call would otherwise double the
    // entries.
    t_myBidInfo.clear();
    for (const AuctionBid& bid : t_allBidInfos)
        if (bid.userID == user)
            t_myBidInfo.push_back(bid);
    t_chatinfos = proxy().getChatList().looptabChat;
}

void AuctionFlopLayer::startTicker()
{
    // With no messages there is no timer, and myScheduleUpdate stays empty.
    if (t_chatinfos.empty())
        return;
    cclog(rt_, "<AuctionFlopLayer | startTicker - %d messages", t_chatinfos.size());
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    // The entry id is kept because stopTicker needs it to end a timer that otherwise repeats
    // forever. The callback holds the room weakly, so a pending timer does not keep it alive.
    myScheduleUpdate = rt_.engine().director().getScheduler().schedule(
        [weak](float) {
            if (auto self = weak.lock())
                static_cast<AuctionFlopLayer&>(*self).tickChat();
        },
        kChatInterval, engine::Scheduler::kRepeatForever, 0, weak);
}

// Shows one message per tick, from the end of the list to its start, and uses the list up. With
// two messages, the first tick shows the second one, the next tick the first one, and the third
// tick finds the list empty and stops the timer; the last text stays on screen.
void AuctionFlopLayer::tickChat()
{
    if (t_chatinfos.empty()) {
        stopTicker();
        return;
    }
    // A copy, because pop_back destroys the element that back() refers to.
    const AuctionChat chat = t_chatinfos.back();
    t_chatinfos.pop_back();
    // A missing name or message sets an empty text, so nothing of the previous message is left
    // beside the new one.
    if (auto nick = uiAs<engine::Label>("chatNick"))
        nick->setString(chat.nikeName.value_or(""));
    if (auto message = uiAs<engine::Label>("chatMsg"))
        message->setString(chat.chatmsg.value_or(""));
}

// Called both by tickChat when the messages run out and on leaving the scene, so it must stand
// being called twice.
void AuctionFlopLayer::stopTicker()
{
    if (!myScheduleUpdate)
        return;
    rt_.engine().director().getScheduler().unschedule(*myScheduleUpdate);
    // Clears the id, so that a later call returns early and does not unschedule an entry that is
    // gone.
    myScheduleUpdate.reset();
}

void AuctionFlopLayer::reflashBottomContent()
{
    engine::Console& console = rt_.engine().console();
    // The range needs both prices. If either is missing, the text from the layout stays and
    // nothing is logged; only values that bidRangeText rejects give a console line.
    if (lot_->BasePrice && lot_->MaxPrice) {
        if (const auto range = bidRangeText(*lot_->BasePrice, *lot_->MaxPrice)) {
            if (auto label = uiAs<engine::Label>("rangeValue"))
                label->setString(*range);
        } else {
            console.print("<AuctionFlopLayer | reflashBottomContent - BasePrice or MaxPrice out of range");
        }
    }
    // Handled apart from the range, so a lot with bad prices can still show its fee.
    if (lot_->ChargeFee) {
        if (const auto fee = bidFee(*lot_->ChargeFee)) {
            // The format text takes the beans first and the coupons second.
            if (auto label = uiAs<engine::Label>("feeValue"))
                label->setString(formatText(auctionString(rt_, "ac_bid_txt4"), fee->beans, fee->coupons));
        } else {
            console.print("<AuctionFlopLayer | reflashBottomContent - ChargeFee out of range");
        }
    }
}

void AuctionFlopLayer::reflash() { cclog(rt_, "reflash"); }

rt::Value loadAuctionFlopLayer(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    auto module = std::make_shared<AuctionFlopModule>();
    lookUpAuctionServices(rt, *module);
    // Read when the module loads, so later rooms reuse these texts. A status other than 0, 1 or 2
    // is not in the map and gets the fallback of bidStatusText.
    module->statusMap = {{0, auctionString(rt, "ac_bid_txt5")},
                         {1, auctionString(rt, "ac_bid_txt6")},
                         {2, auctionString(rt, "ac_bid_txt7")}};
    return module;
}

}  // namespace layer
