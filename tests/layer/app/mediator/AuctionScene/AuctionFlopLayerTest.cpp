// The bidding room: its fixed panel and lot card, the two tab pages built
// from the lists it reads once, the chat ticker, the chat panel and the bid
// popup.

#include "app/mediator/AuctionScene/AuctionFlopLayer.h"
#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionButtonAction.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"
#include "engine/RichText.h"

namespace {

using namespace auction_testing;
using layer::AuctionFlopLayer;
using layer::AuctionLayer;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::StartsWith;

// One document for most tests, with an edge case in nearly every record. Lot A is complete, B has
// only a name, and C has a negative base price and a fee far too large. The bids hold a number
// that is not a record, a price that is a word, a price that is a numeric string, a missing Desc
// and a Status outside the string table. Three bids belong to the signed-in user 1001.
constexpr char kRoom[] = R"({
  "getInfoList": {"looptabInfo": [
    {"Name": "A", "Status": 0, "AuctionState": 1, "remaintime": 100,
     "BasePrice": 100, "MaxPrice": 68800, "ChargeFee": 1500},
    {"Name": "B"},
    {"Name": "C", "BasePrice": -100, "MaxPrice": 9999, "ChargeFee": 1e300}]},
  "getOfferList": {"lastUserID": 1001, "looptabOffer": [
    {"Price": 1.5, "Status": 2, "nikeName": "小明", "CreateTime": "10:20:41", "userID": 1001, "Desc": "唯一"},
    {"Price": 0.88, "Status": 0, "nikeName": "阿花", "CreateTime": "10:12:05", "userID": 2002, "Desc": "出局"},
    7,
    {"Price": 2.01, "Status": 1, "nikeName": "小明", "CreateTime": "10:31:17", "userID": 1001, "Desc": "最低且唯一"},
    {"Price": "面议", "Status": 5, "nikeName": "小明", "CreateTime": "10:45:09", "userID": 1001},
    {"Price": "3", "nikeName": "老王", "CreateTime": "10:50:00", "userID": 3003, "Desc": "x"}]},
  "getChatList": {"looptabChat": [
    {"nikeName": "A", "chatmsg": "a"}, {"nikeName": "B", "chatmsg": "b"}, {"nikeName": "C", "chatmsg": "c"}]}
})";

class AuctionFlopLayerTest : public AuctionTest {
protected:
    // The base constructor has already booted the layer by now. The document only has to be in
    // place before room() builds a page, so a test may replace it with its own first.
    AuctionFlopLayerTest() { useDocument(kRoom); }

    // Makes a room for the lot at `index` and hangs it on the running hall, which its ticker and
    // its touches need. Without an index the room gets the fallback lot.
    std::shared_ptr<AuctionFlopLayer> room(std::optional<int> index = {})
    {
        auto made = AuctionLayer::make<AuctionFlopLayer>(rt, index);
        hall->addChild(made);
        return made;
    }
    // Looks the list up afresh on each call, because switching tabs replaces it. A pointer kept
    // from an earlier call shows whether the page was rebuilt.
    static std::shared_ptr<engine::ListView> pageList(const AuctionFlopLayer& room)
    {
        return std::dynamic_pointer_cast<engine::ListView>(
            room.getTabRootLayer()->getChildByTag(layer::kTag_ListViewAll));
    }
    // Each row of the page's list as text: an all-bids row's rich line, or a
    // my-bids row's three cells joined by "|".
    static std::vector<std::string> rows(const AuctionFlopLayer& room)
    {
        std::vector<std::string> out;
        for (const auto& row : pageList(room)->getItems()) {
            auto lines = testing_support::collectNodes<engine::RichText>(row);
            if (!lines.empty()) {
                out.push_back(lines.front()->getText());
                continue;
            }
            const auto cells = labelTexts(row);
            // A row that has neither a rich line nor exactly three labels becomes "?", so a
            // changed layout fails the comparison instead of reading cells that are not there.
            out.push_back(cells.size() == 3 ? cells[0] + "|" + cells[1] + "|" + cells[2] : "?");
        }
        return out;
    }
    static std::shared_ptr<layer::AuctionItemAction> card(const AuctionFlopLayer& room)
    {
        return std::dynamic_pointer_cast<layer::AuctionItemAction>(room.getChildByTag(layer::kTag_LeftViewRootTag));
    }
    static std::string ticker(const AuctionFlopLayer& room)
    {
        return room.uiAs<engine::Label>("chatNick")->getString() + ":"
            + room.uiAs<engine::Label>("chatMsg")->getString();
    }
    // Both sides must agree: the room still holds its entry and the scheduler still knows it. The
    // first check also guards the dereference, since the entry is empty once the ticker has
    // stopped.
    bool ticking(const AuctionFlopLayer& room)
    {
        return room.getScheduleUpdate() && engine.director().getScheduler().isScheduled(*room.getScheduleUpdate());
    }
};

TEST_F(AuctionFlopLayerTest, RoomShowsItsFixedNodesTitleBarActionButtonAndLotCard)
{
    auto flop = room(1);
    EXPECT_EQ(flop->getChooseIndex(), 1);
    EXPECT_EQ(flop->getContentSize(), kScreen);
    EXPECT_EQ(imageOf(flop, "bg"), "Auction/auction_bg.png");
    EXPECT_EQ(imageOf(flop, "tabStrip"), "Auction/auction_sp_offer_wide2.png");
    EXPECT_EQ(imageOf(flop, "tabDivider"), "Auction/auction_sp_offer_line.png");
    EXPECT_EQ(imageOf(flop, "statusStrip"), "Auction/auction_sp_offer_wide2.png");
    EXPECT_EQ(imageOf(flop, "chatTicker"), "Auction/auction_sp_chat_small_bg.png");
    EXPECT_EQ(labelText(flop, "statusLine"), "拥有唯一最低价：暂无");
    EXPECT_EQ(labelText(flop, "rangeCaption"), "叫价范围");
    EXPECT_EQ(labelText(flop, "feeCaption"), "叫价手续费");
    EXPECT_EQ(labelText(flop, "tabTextAll"), "全部叫价");
    EXPECT_EQ(labelText(flop, "tabTextMine"), "我的叫价");
    // Both ticker labels start empty, which leaves only the colon that the helper puts between
    // them.
    EXPECT_EQ(ticker(*flop), ":");
    EXPECT_GT(flop->ui("btnBid")->getLocalZOrder(), 0) << "above the other nodes";

    auto bars = testing_support::collectNodes<layer::AuctionTitleBar>(flop);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->getTabIdx(), 1);
    EXPECT_EQ(bars[0]->getPosition(), (engine::Vec2{0, 630}));
    EXPECT_EQ(testing_support::collectNodes<layer::AuctionButtonAction>(flop).size(), 1u);
    ASSERT_NE(card(*flop), nullptr);
    EXPECT_EQ(labelText(card(*flop)->ui("lotNode"), "lotName"), "A");
    EXPECT_EQ(flop->getAllBidInfos().size(), 5u) << "the element that is not a record was refused by the data source";
}

// The position counts from 1, so 1 is A and 3 is C. No position, 0, -1 and 4, which is past the
// three lots, all give the same fallback card with the default range and no fee.
TEST_F(AuctionFlopLayerTest, LotPositionChoosesTheCardAndTheBottomPanel)
{
    struct Case {
        std::optional<int> index;
        const char* name;
        const char* range;
        const char* fee;
        const char* line;  // printed, or null
    };
    // Lot prices are in hundredths: A's 100 and 68800 become 1.00 and 688.00. C's maximum of 9999
    // would be acceptable, but its base of -100 makes the whole range fall back to the default.
    // Its fee of 1e300 is refused separately with a line of its own and leaves the fee label
    // empty. B's missing values give the same defaults without a log line.
    const Case cases[] = {
        {std::nullopt, "50元话费卡", "0.01--99.99", "", nullptr},
        {1, "A", "1.00元-688.00元", "1500啾豆/次或1张叫价券/次", nullptr},
        {2, "B", "0.01--99.99", "", nullptr},
        {3, "C", "0.01--99.99", "", "<AuctionFlopLayer | reflashBottomContent - BasePrice or MaxPrice out of range"},
        {4, "50元话费卡", "0.01--99.99", "", nullptr},
        {0, "50元话费卡", "0.01--99.99", "", nullptr},
        {-1, "50元话费卡", "0.01--99.99", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index ? std::to_string(*c.index) : "none");
        // Drops the lines of the earlier cases, or C's messages would still be found when the next
        // case expects none.
        lines.clear();
        auto flop = room(c.index);
        EXPECT_EQ(labelText(card(*flop)->ui("lotNode"), "lotName"), c.name);
        EXPECT_EQ(labelText(flop, "rangeValue"), c.range);
        EXPECT_EQ(labelText(flop, "feeValue"), c.fee);
        EXPECT_EQ(labelText(flop, "statusLine"), "拥有唯一最低价：暂无");
        if (c.line) {
            EXPECT_TRUE(printed(c.line));
            EXPECT_TRUE(printed("<AuctionFlopLayer | reflashBottomContent - ChargeFee out of range"));
        } else {
            EXPECT_THAT(lines, Not(Contains(StartsWith("<AuctionFlopLayer"))));
        }
        flop->removeFromParentAndCleanup();
    }
}

// The rows keep the order of the document, sorted neither by price nor by time. Bid prices are
// whole units with decimals, unlike the lot's hundredths: 1.5 reads 1.50, the string "3" reads
// 3.00, and a price that is no number is shown as it stands. A missing Desc leaves nothing after
// the comma.
TEST_F(AuctionFlopLayerTest, AllBidsPageShowsEveryBidOfTheLotInOrder)
{
    auto flop = room();
    EXPECT_EQ(flop->getNowTabPageIndex(), layer::kTag_AllBid);
    EXPECT_THAT(rows(*flop),
                ElementsAre("[小明]于26日10:20:41出价1.50元,唯一", "[阿花]于26日10:12:05出价0.88元,出局",
                            "[小明]于26日10:31:17出价2.01元,最低且唯一", "[小明]于26日10:45:09出价面议元,",
                            "[老王]于26日10:50:00出价3.00元,x"));
    const auto row = pageList(*flop)->getItem(0);
    EXPECT_EQ(row->getContentSize(), (engine::Size{600, 50}));
    EXPECT_EQ(imageOf(row, ""), "Auction/auction_sp_rule_point.png");
    const auto& runs = testing_support::collectNodes<engine::RichText>(row).front()->getRuns();
    // The rich line is cut into four runs so that the price can have a colour of its own; the
    // third run must hold the price and its unit, nothing more.
    ASSERT_EQ(runs.size(), 4u);
    const engine::Color3B pink{0xFF, 0x6E, 0xFD}, white{255, 255, 255}, yellow{0xFF, 0xF0, 0x15};
    EXPECT_EQ(runs[0].color, pink);
    EXPECT_EQ(runs[1].color, white);
    EXPECT_EQ(runs[2].text, "1.50元");
    EXPECT_EQ(runs[2].color, yellow);
    EXPECT_EQ(runs[3].color, white);
    for (const auto& run : runs) {
        EXPECT_EQ(run.font, "Arial");
        EXPECT_EQ(run.fontSize, 20);
    }
}

// Only bids whose userID is 1001 appear, still in document order. The status cell comes from the
// Status number through the string table, not from Desc: the bid of 2.01 has a longer Desc but
// reads the same as any other with status 1 or 2, and status 5 reads like status 0.
TEST_F(AuctionFlopLayerTest, MyBidsPageShowsTheUsersBidsWithTheirStatusTexts)
{
    auto flop = room();
    EXPECT_EQ(flop->getMyBidInfo().size(), 3u);
    tap(flop->ui("tabMine"));
    EXPECT_EQ(flop->getNowTabPageIndex(), layer::kTag_MyBid);
    EXPECT_THAT(rows(*flop), ElementsAre("1.50元|唯一|10:20:41", "2.01元|唯一|10:31:17", "面议元|出局|10:45:09"));
    auto header = flop->getTabRootLayer()->getChildByTag(layer::kTag_MyBidTableTitle);
    ASSERT_NE(header, nullptr);
    EXPECT_THAT(labelTexts(header), ElementsAre("价格", "状态", "时间"));
    EXPECT_EQ(header->getContentSize(), (engine::Size{650, 50}));
    auto deadline = std::dynamic_pointer_cast<engine::RichText>(findNode(flop->getTabRootLayer(), "deadlineLine"));
    ASSERT_NE(deadline, nullptr);
    EXPECT_EQ(deadline->getText(), "截止17:25:33,您的所有出价状态如下");
    EXPECT_EQ(deadline->getRuns()[1].color, (engine::Color3B{0xff, 0xee, 0x35}));
    EXPECT_FALSE(pageList(*flop)->isBounceEnabled());
    EXPECT_EQ(pageList(*flop)->getItem(0)->getContentSize(), (engine::Size{650, 50}));

    // The status texts from the string table, and any other status.
    const auto& statusMap = flop->statusMap();
    EXPECT_EQ(statusMap.at(0), "出局");
    EXPECT_EQ(statusMap.at(1), "唯一");
    EXPECT_EQ(statusMap.at(2), "唯一");
    // No status, a number outside the table, a fraction, a negative and a value too large for an
    // int all read as status 0. The range has to be checked before the number becomes a map key,
    // since converting 1e300 to int is undefined in C++.
    for (std::optional<double> status : {std::optional<double>{}, std::optional<double>{3}, std::optional<double>{1.5},
                                         std::optional<double>{-1}, std::optional<double>{1e300}}) {
        layer::AuctionBid bid;
        bid.Status = status;
        EXPECT_EQ(layer::bidStatusText(statusMap, bid), "出局");
    }
}

TEST_F(AuctionFlopLayerTest, TouchOnTheShownTabRebuildsNothingAndSwitchingRebuildsFromTheStoredLists)
{
    auto flop = room();
    // Keeping the old list alive makes the pointer comparison reliable: a rebuilt list could not
    // be given the same address.
    const auto allList = pageList(*flop);
    tap(flop->ui("tabAll"));
    EXPECT_EQ(pageList(*flop), allList) << "the tab already shown";

    tap(flop->ui("tabMine"));
    // The chosen tab is marked in three ways that must change together: the opacity of its image,
    // its marker and its text colour.
    EXPECT_EQ(flop->ui("tabMine")->getOpacity(), 255);
    EXPECT_EQ(flop->ui("tabAll")->getOpacity(), 0);
    EXPECT_TRUE(flop->ui("tabMarkMine")->isVisible());
    EXPECT_FALSE(flop->ui("tabMarkAll")->isVisible());
    EXPECT_EQ(flop->uiAs<engine::Label>("tabTextMine")->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(flop->uiAs<engine::Label>("tabTextAll")->getTextColor(), (engine::Color4B{0xd3, 0x7f, 0xf6, 255}));
    const auto mineList = pageList(*flop);
    tap(flop->ui("tabMine"));
    EXPECT_EQ(pageList(*flop), mineList);

    // The hidden tab's image still takes the touch, whatever its opacity.
    useDocument(R"({})");
    tap(flop->ui("tabAll"));
    EXPECT_EQ(flop->ui("tabAll")->getOpacity(), 255);
    EXPECT_TRUE(flop->ui("tabMarkAll")->isVisible());
    EXPECT_EQ(rows(*flop).size(), 5u) << "the stored rows, once each; the data source is not read again";
    // The page root holds the list alone, so the header, deadline line and button of the my-bids
    // page went away with it.
    EXPECT_EQ(flop->getTabRootLayer()->getChildren().size(), 1u);
}

TEST_F(AuctionFlopLayerTest, RebuiltPageScrollsToItsBottomOverOneSecond)
{
    std::string bids;
    // Twelve rows of 50 make 600 units of content, enough to need scrolling. All belong to user
    // 1001, so both tabs get the full dozen. The comma goes before every record but the first to
    // keep the JSON valid.
    for (int i = 0; i < 12; ++i)
        bids += std::string(i ? "," : "") + R"({"Price": 1, "Status": 0, "userID": 1001, "CreateTime": "t"})";
    useDocument(R"({"getOfferList": {"looptabOffer": [)" + bids + "]}}");
    auto flop = room();
    tap(flop->ui("tabMine"));
    advance(0.5);
    const float halfway = pageList(*flop)->getScrolledPercentVertical();
    // Only bounds are checked midway, so the test does not depend on the curve of the scroll.
    // After four frames of 0.25 the second is exactly full and the end must be reached.
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 100);
    advance(0.5);
    EXPECT_EQ(pageList(*flop)->getScrolledPercentVertical(), 100);
    tap(flop->ui("tabAll"));
    advance(1);
    EXPECT_EQ(pageList(*flop)->getScrolledPercentVertical(), 100);
}

// The queue A, B, C is used up from its back: C at 3 seconds, B at 6 and A at 9. The tick at 12
// finds it empty and stops the ticker.
TEST_F(AuctionFlopLayerTest, TickerShowsTheQueueFromItsEndEveryThreeSecondsThenStops)
{
    auto flop = room();
    ASSERT_TRUE(ticking(*flop));
    // Copied, because the room clears its own entry on stopping and the scheduler must still be
    // asked about the old one.
    const auto entry = *flop->getScheduleUpdate();
    advance(2.75);
    EXPECT_EQ(ticker(*flop), ":");
    advance(0.25);
    EXPECT_EQ(ticker(*flop), "C:c");
    advance(3);
    EXPECT_EQ(ticker(*flop), "B:b");
    advance(3);
    EXPECT_EQ(ticker(*flop), "A:a");
    // Showing the last record does not end the ticker; that happens one period later, when nothing
    // is left to take.
    EXPECT_TRUE(ticking(*flop));
    advance(3);
    EXPECT_FALSE(flop->getScheduleUpdate());
    EXPECT_FALSE(engine.director().getScheduler().isScheduled(entry));
    EXPECT_EQ(ticker(*flop), "A:a") << "the last record shown stays";
    advance(6);
    EXPECT_EQ(ticker(*flop), "A:a");
}

TEST_F(AuctionFlopLayerTest, EmptyChatQueueStartsNoTicker)
{
    useDocument(R"({"getChatList": {"looptabChat": []}})");
    // Counted before the room exists, so the difference is what the room itself adds. An empty
    // queue must add no entry for the ticker, not one that stops at its first tick.
    const std::size_t entries = engine.director().getScheduler().entryCount();
    auto flop = room();
    EXPECT_FALSE(flop->getScheduleUpdate());
    EXPECT_EQ(engine.director().getScheduler().entryCount(), entries + 1) << "only the card's tick";
    advance(4);
    EXPECT_EQ(ticker(*flop), ":");
}

TEST_F(AuctionFlopLayerTest, LeavingTheRunningSceneStopsTheTickerAtOnce)
{
    auto flop = room();
    advance(3);
    EXPECT_EQ(ticker(*flop), "C:c");
    const auto entry = *flop->getScheduleUpdate();
    // The test still owns the room, so the ticker has to stop because the room leaves the scene
    // and not because it is destroyed.
    flop->removeFromParent();
    EXPECT_FALSE(flop->getScheduleUpdate());
    EXPECT_FALSE(engine.director().getScheduler().isScheduled(entry));
    advance(6);
    EXPECT_EQ(ticker(*flop), "C:c");
    // The one tick took C out of the queue, and A and B stay there unshown.
    EXPECT_EQ(flop->getChatInfos().size(), 2u);
}

TEST_F(AuctionFlopLayerTest, ChatPanelReplacesAnOpenOneAndClosingItBringsTheCardBack)
{
    auto flop = room();
    tap(flop->ui("btnChat"));
    auto panel = flop->getChatLayer();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), flop.get());
    EXPECT_FALSE(card(*flop)->isVisible());
    EXPECT_EQ(imageOf(panel, ""), "Auction/auction_frame_chat.png");
    auto list = std::dynamic_pointer_cast<engine::ListView>(panel->getChildByTag(layer::kTag_ChatListViewTag));
    ASSERT_NE(list, nullptr);
    // The new panel's list is empty even though the document has three chat records; those feed
    // the ticker.
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_TRUE(list->isBounceEnabled());

    // The panel takes no touches: the chat button under it opens a new one.
    tap(flop->ui("btnChat"));
    ASSERT_NE(flop->getChatLayer(), nullptr);
    // The first panel is still held here, so a different pointer proves that a new one was made.
    // The count below makes sure that the old one did not stay among the children.
    EXPECT_NE(flop->getChatLayer(), panel);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(std::count_if(flop->getChildren().begin(), flop->getChildren().end(),
                            [](const auto& child) { return child->getName() == "chatPanel"; }),
              1);

    tap(findNode(flop->getChatLayer(), "btnCloseChat"));
    EXPECT_EQ(flop->getChatLayer(), nullptr);
    EXPECT_EQ(findNode(flop, "chatPanel"), nullptr);
    EXPECT_TRUE(card(*flop)->isVisible());
}

// The popup lies over the room and swallows touches, so taps aimed at the controls below must
// change nothing. The second pass also shows that the popup can be opened again after it was
// closed.
TEST_F(AuctionFlopLayerTest, BidPopupTakesEveryTouchAndItsButtonsOnlyCloseIt)
{
    auto flop = room();
    for (const char* button : {"btnClose", "btnOk"}) {
        SCOPED_TRACE(button);
        tap(flop->ui("btnBid"));
        auto popup = findNode(flop, "bidPopup");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), 100);
        EXPECT_EQ(imageOf(popup, ""), "Auction/auction_frame_edit1.png");
        EXPECT_NE(labelWith(popup, "拥有唯一最低价：暂无"), nullptr);

        // Taken with the popup already open, so any difference afterwards comes from the taps. The
        // text covers the whole tree under the room, including nodes that the test does not name.
        const std::string before = flop->dump();
        auto bar = testing_support::collectNodes<layer::AuctionTitleBar>(flop).front();
        for (const auto& control : {flop->ui("tabMine"), flop->ui("btnChat"), flop->ui("btnBid"), bar->ui("tab2"),
                                    testing_support::collectNodes<layer::AuctionButtonAction>(flop).front()->ui("btn")})
            tap(control);
        EXPECT_EQ(flop->dump(), before) << "no other control responds";
        EXPECT_EQ(flop->getNowTabPageIndex(), layer::kTag_AllBid);
        EXPECT_EQ(flop->getChatLayer(), nullptr);
        EXPECT_EQ(bar->getTabIdx(), 1);

        tap(findNode(popup, button));
        EXPECT_EQ(findNode(flop, "bidPopup"), nullptr);
        EXPECT_TRUE(host.callLog().lines().empty()) << "no bid is placed";
    }
    tap(flop->ui("tabMine"));
    EXPECT_EQ(flop->getNowTabPageIndex(), layer::kTag_MyBid) << "the room responds again";
}

TEST_F(AuctionFlopLayerTest, RefreshButtonOnlyWritesALogLine)
{
    rt.setGlobal("DEBUG", 3);
    auto flop = room();
    tap(flop->ui("tabMine"));
    const std::string before = flop->dump();
    // Clears what building the room and the page wrote, so that the exact match below sees only
    // the line of the tap.
    lines.clear();
    tap(findNode(flop->getTabRootLayer(), "btnReflash"));
    EXPECT_THAT(lines, ElementsAre("reflash"));
    EXPECT_EQ(flop->dump(), before);
}

}  // namespace
