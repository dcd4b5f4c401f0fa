// The main lot page and the my-lots / ended-lots page: their frame, the list
// of cards, the clock on the timer toolkit, and the way back to the hall.

#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionButtonAction.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "app/mediator/AuctionScene/AuctionItemOver.h"
#include "app/mediator/AuctionScene/AuctionMainLayer.h"
#include "app/mediator/AuctionScene/AuctionOverLayer.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"

namespace {

using namespace auction_testing;
using layer::AuctionLayer;
using layer::AuctionMainLayer;
using layer::AuctionOverLayer;
using layer::AuctionOverLayerParam;
using ::testing::ElementsAre;

// The main page lists getInfoList and the my-lots page lists getMyItemList. The names differ
// between the two, so a page that read the wrong list would fail the name checks. Lot C has
// nothing but a name, which also puts a lot with its other fields absent through the card code.
constexpr char kLots[] = R"({
  "getInfoList": {"looptabInfo": [
    {"Name": "A", "Status": 0, "AuctionState": 1, "remaintime": 90061},
    {"Name": "B", "Status": 0, "AuctionState": 0, "remaintime": 59},
    {"Name": "C"}]},
  "getMyItemList": {"looptabInfo": [
    {"Name": "M1", "Status": 0, "remaintime": 30},
    {"Name": "M2", "Status": 1, "LastUserID": 1001, "LastIconID": 3, "LastNikeName": "小明"}]}
})";

class AuctionListPagesTest : public AuctionTest {
protected:
    // The document is in place before a test body runs. A test that wants other lots calls
    // useDocument again before it makes its page.
    AuctionListPagesTest() { useDocument(kLots); }

    template <class Page>
    std::shared_ptr<Page> show(std::shared_ptr<Page> page)
    {
        // The caller keeps its own pointer besides the hall's, so a test can still read the page
        // and its labels after the page has left the hall.
        hall->addChild(page);
        return page;
    }
    // The lot names of the page's cards, in list order.
    template <class Card>
    static std::vector<std::string> cardNames(const layer::AuctionListPage& page)
    {
        std::vector<std::string> names;
        for (const auto& cell : page.getListNode()->getItems()) {
            // The cell's size and the card's offset of 20 are checked here, so a test that asks
            // for the names also checks the layout of the cells.
            EXPECT_EQ(cell->getContentSize(), (engine::Size{366, 490}));
            EXPECT_EQ(cell->getChildren().size(), 1u);
            auto card = std::dynamic_pointer_cast<Card>(cell->getChildren().front());
            // A card of another type comes out of the cast as null. That is recorded as a failure
            // and the cell is skipped, so nothing below reads through null and the returned list
            // is one name short.
            EXPECT_NE(card, nullptr);
            if (!card)
                continue;
            EXPECT_EQ(card->getPosition(), (engine::Vec2{20, 0}));
            names.push_back(labelText(card->ui("lotNode"), "lotName"));
        }
        return names;
    }
    static std::string clockOf(const layer::AuctionListPage& page)
    {
        return page.uiAs<engine::Label>("curTime")->getString();
    }
};

TEST_F(AuctionListPagesTest, MainPageShowsOneCardPerLotUnderItsFrame)
{
    auto page = show(AuctionLayer::make<AuctionMainLayer>(rt));
    EXPECT_EQ(page->getContentSize(), kScreen);
    EXPECT_EQ(imageOf(page, "bg"), "Auction/auction_bg.png");
    EXPECT_EQ(labelText(page, "promise"), "官方郑重承诺：中标物品由官方免费提供给中标玩家！");
    ASSERT_NE(page->ui("btnBack"), nullptr);
    // The bar is searched for by type, not by name. The count has to be checked with ASSERT
    // because bars[0] is read right after it.
    auto bars = testing_support::collectNodes<layer::AuctionTitleBar>(page);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->getTabIdx(), 1);
    EXPECT_EQ(bars[0]->getPosition(), (engine::Vec2{0, 630}));
    EXPECT_EQ(testing_support::collectNodes<layer::AuctionButtonAction>(page).size(), 1u);

    auto list = page->getListNode();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParent(), page.get());
    EXPECT_EQ(list->getDirection(), engine::ListView::Direction::Horizontal);
    EXPECT_EQ(list->getPosition(), (engine::Vec2{0, 138}));
    EXPECT_EQ(list->getContentSize(), (engine::Size{kScreen.width, 490}));
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_THAT(cardNames<layer::AuctionItemAction>(*page), ElementsAre("A", "B", "C"));
}

TEST_F(AuctionListPagesTest, CellsTakeTouchesWithoutActingAndTheListStillScrolls)
{
    // Four cells of 366 make at least 1464 units of content, which gives the list something to
    // scroll; the drag below depends on that.
    useDocument(R"({"getInfoList": {"looptabInfo": [{"Name": "1"}, {"Name": "2"}, {"Name": "3"}, {"Name": "4"}]}})");
    auto page = show(AuctionLayer::make<AuctionMainLayer>(rt));
    // The dump is the tree's state as text, so comparing it after the tap catches a change
    // anywhere on the page, not just in the tapped cell.
    const std::string before = page->dump();
    tap(page->getListNode()->getItem(0));
    EXPECT_EQ(page->dump(), before);
    EXPECT_TRUE(host.callLog().lines().empty());

    using Code = engine::EventTouch::EventCode;
    // The list starts at y 138 and is 490 high, so y 400 falls on it. The finger moves 300 units
    // to the left, which pulls the later lots into view and takes the scroll percentage above 0.
    engine.director().injectTouch(Code::Began, {900, 400});
    engine.director().injectTouch(Code::Moved, {600, 400});
    engine.director().injectTouch(Code::Ended, {600, 400});
    EXPECT_GT(page->getListNode()->getScrolledPercentHorizontal(), 0);
}

TEST_F(AuctionListPagesTest, EmptyLotListGivesTheFrameAndAnEmptyList)
{
    useDocument(R"({"getInfoList": {"looptabInfo": []}})");
    auto page = show(AuctionLayer::make<AuctionMainLayer>(rt));
    EXPECT_TRUE(page->getListNode()->getItems().empty());
    EXPECT_EQ(testing_support::collectNodes<layer::AuctionTitleBar>(page).size(), 1u);
    EXPECT_EQ(testing_support::collectNodes<layer::AuctionButtonAction>(page).size(), 1u);
    EXPECT_NE(page->ui("btnBack"), nullptr);
    // The clock has its text as soon as the page is built, before time has been advanced at all.
    EXPECT_EQ(clockOf(*page), "09:05:03");
}

TEST_F(AuctionListPagesTest, RebuildingTheListStopsTheOldCards)
{
    auto page = show(AuctionLayer::make<AuctionMainLayer>(rt));
    // The old list and its first card are held here on purpose. They stay alive through the
    // rebuild, so the checks show that the card's tick was really stopped and did not just end
    // with the card's destruction.
    auto old = page->getListNode();
    auto oldCard = std::dynamic_pointer_cast<layer::AuctionItemAction>(old->getItem(0)->getChildren().front());
    // The entry is copied before the rebuild, so it can still be looked up in the scheduler
    // whatever the card does with its own. Reading it requires that lot A's card has a tick
    // running.
    const auto entry = *oldCard->getTickEntry();
    page->updateInfoList();
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(engine.director().getScheduler().isScheduled(entry));
    EXPECT_NE(page->getListNode(), old);
    EXPECT_THAT(cardNames<layer::AuctionItemAction>(*page), ElementsAre("A", "B", "C"));
    // Counting the list views among the page's children shows that the new list took the old one's
    // place instead of being added beside it.
    EXPECT_EQ(std::count_if(page->getChildren().begin(), page->getChildren().end(),
                            [](const auto& child) { return std::dynamic_pointer_cast<engine::ListView>(child); }),
              1);
}

TEST_F(AuctionListPagesTest, MainPageClockTicksUntilThePageIsCleanedUp)
{
    auto page = show(AuctionLayer::make<AuctionMainLayer>(rt));
    EXPECT_EQ(clockOf(*page), "09:05:03");
    EXPECT_TRUE(timers()->hasTimer("AuctionMainLayer"));
    // One second takes 09:05:03 to 09:05:04, and the next sixty carry over into the minutes,
    // giving 09:06:04.
    advance(1);
    EXPECT_EQ(clockOf(*page), "09:05:04");
    advance(60);
    EXPECT_EQ(clockOf(*page), "09:06:04");

    // The local pointer keeps the page and its label alive, so the text can be read afterwards:
    // two more seconds pass and it stays at 09:06:04.
    page->removeFromParentAndCleanup();
    EXPECT_FALSE(timers()->hasTimer("AuctionMainLayer"));
    advance(2);
    EXPECT_EQ(clockOf(*page), "09:06:04");
}

TEST_F(AuctionListPagesTest, SecondMainPageNeitherTicksNorStopsTheFirstOnesClock)
{
    auto first = show(AuctionLayer::make<AuctionMainLayer>(rt));
    advance(1);
    // Both pages ask for a timer under the same tag, and the toolkit refuses the second request
    // with the printed line. The second page therefore keeps the time of its build, 09:05:04,
    // while the first goes on to 09:05:05.
    auto second = show(AuctionLayer::make<AuctionMainLayer>(rt));
    EXPECT_TRUE(printed("<TimerProxy | addTimer - timerTag is existed."));
    EXPECT_TRUE(first->clockTicks());
    EXPECT_FALSE(second->clockTicks());
    advance(1);
    EXPECT_EQ(clockOf(*first), "09:05:05");
    EXPECT_EQ(clockOf(*second), "09:05:04") << "the time of its build";

    // Cleaning up a page whose request was refused must leave the timer alone. If it removed the
    // timer by tag regardless, the first page's clock would stop at 09:05:05.
    second->removeFromParentAndCleanup();
    EXPECT_TRUE(timers()->hasTimer("AuctionMainLayer")) << "the first page's clock stays";
    advance(1);
    EXPECT_EQ(clockOf(*first), "09:05:06");

    // The first page has to go before the third is made, because its cleanup is what frees the
    // tag. The third is built at 09:05:06 and shows 09:05:07 a second later.
    first->removeFromParentAndCleanup();
    auto third = show(AuctionLayer::make<AuctionMainLayer>(rt));
    EXPECT_TRUE(third->clockTicks()) << "a page built after the first is gone ticks";
    advance(1);
    EXPECT_EQ(clockOf(*third), "09:05:07");
}

TEST_F(AuctionListPagesTest, BackRemovesThePageAndLeavesForTheHallOnce)
{
    // Taken before the page exists, so the count must come back to exactly this once the page and
    // its ticking cards are gone.
    const std::size_t entries = engine.director().getScheduler().entryCount();
    auto main = show(AuctionLayer::make<AuctionMainLayer>(rt));
    tap(main->ui("btnBack"));
    EXPECT_EQ(main->getParent(), nullptr);
    EXPECT_EQ(hostCallCount("gotoCppMainScene"), 1u);
    EXPECT_FALSE(timers()->hasTimer("AuctionMainLayer"));
    EXPECT_EQ(engine.director().getScheduler().entryCount(), entries) << "its cards stopped";
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "HallScene");

    // Without clearing the log, the call made by the first page would be counted again for the
    // second.
    host.callLog().clear();
    auto over = AuctionLayer::make<AuctionOverLayer>(rt, AuctionOverLayerParam{});
    // The page is added to the scene now running, not through show(), so the tap reaches it
    // whichever scene the first way back left in place.
    engine.director().getRunningScene()->addChild(over);
    tap(over->ui("btnBack"));
    EXPECT_EQ(over->getParent(), nullptr);
    EXPECT_EQ(hostCallCount("gotoCppMainScene"), 1u);
    EXPECT_EQ(engine.director().getScheduler().entryCount(), entries);
}

TEST_F(AuctionListPagesTest, ActionButtonDoesNothing)
{
    auto page = show(AuctionLayer::make<AuctionMainLayer>(rt));
    // Time is not advanced between the two dumps, so the ticking clock cannot make them differ.
    const std::string before = page->dump();
    auto action = testing_support::collectNodes<layer::AuctionButtonAction>(page).front();
    tap(action->ui("btn"));
    EXPECT_EQ(page->getParent(), hall.get());
    EXPECT_EQ(page->dump(), before);
    EXPECT_TRUE(host.callLog().lines().empty());
}

TEST_F(AuctionListPagesTest, BothKindsOfMyLotsPageShowTheSameCardsAndAFixedClock)
{
    // A default parameter counts as type 1, the same as giving 1 outright. The loop below
    // therefore looks at one page of type 1 and one of type 2.
    auto mine = show(AuctionLayer::make<AuctionOverLayer>(rt, AuctionOverLayerParam{}));
    auto mineToo = show(AuctionLayer::make<AuctionOverLayer>(rt, AuctionOverLayerParam{.Type = 1}));
    auto ended = show(AuctionLayer::make<AuctionOverLayer>(rt, AuctionOverLayerParam{.Type = 2}));
    EXPECT_EQ(mine->getType(), 1);
    EXPECT_EQ(mineToo->getType(), 1);
    EXPECT_EQ(ended->getType(), 2);
    for (const auto& page : {mine, ended}) {
        EXPECT_THAT(cardNames<layer::AuctionItemOver>(*page), ElementsAre("M1", "M2"));
        EXPECT_EQ(findNode(page, "promise"), nullptr);
        EXPECT_EQ(clockOf(*page), "11:11");
        EXPECT_EQ(testing_support::collectNodes<layer::AuctionTitleBar>(page).size(), 1u);
    }
    // This page's clock is a fixed text with no timer behind it, so several such pages can be open
    // together without competing for a tag.
    EXPECT_FALSE(timers()->hasTimer("AuctionOverLayer"));
    advance(3);
    EXPECT_EQ(clockOf(*ended), "11:11");
}

}  // namespace
