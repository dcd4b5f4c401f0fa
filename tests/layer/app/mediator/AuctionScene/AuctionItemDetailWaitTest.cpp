// The detail page of a waiting or open lot: the bid range and fee texts, the
// record's texts, the lot's main card, "--" for a value the record lacks,
// the clock on the timer toolkit and the way back to the hall.

#include "app/mediator/AuctionScene/AuctionItemDetailWait.h"
#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"

namespace {

using namespace auction_testing;
using layer::AuctionItemDetailWait;
using layer::AuctionLayer;

// Prices are whole fen and the fee is whole beans. Status 0 with AuctionState 1 makes the lot
// open, and with no endTick its card counts down the 61 seconds of remaintime.
layer::AuctionLot fullLot()
{
    layer::AuctionLot lot;
    lot.Name = "50元话费卡";
    lot.AuctionPeriod = "2015100201";
    lot.Status = 0;
    lot.AuctionState = 1;
    lot.remaintime = 61;
    lot.BeginTime = "2015-10-02 10:00";
    lot.EndTime = "2015-10-02 22:00";
    lot.Description = "三个工作日内到账。";
    lot.BasePrice = 100;
    lot.MaxPrice = 68800;
    lot.ChargeFee = 1500;
    return lot;
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class AuctionItemDetailWaitTest : public AuctionTest {};

// Fen are divided by 100 and always shown with two decimals: 68800 gives 688.00 and 1 gives 0.01.
// Zero is a valid price and not a missing one.
TEST_F(AuctionItemDetailWaitTest, BidRangeInYuanFromWholeFen)
{
    const struct {
        double base, max;
        const char* shown;
    } cases[] = {
        {100, 68800, "1.00元-688.00元"},
        {1, 9999, "0.01元-99.99元"},
        {0, 5, "0.00元-0.05元"},
    };
    for (const auto& c : cases) {
        layer::AuctionLot lot = fullLot();
        lot.BasePrice = c.base;
        lot.MaxPrice = c.max;
        auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt, lotOf(lot)));
        EXPECT_EQ(labelText(page, "range"), c.shown) << c.base << " " << c.max;
        // The page's clock runs under one timer name that all pages of this kind use, so the old
        // page is cleaned up before the next one is shown.
        page->removeFromParentAndCleanup();
    }
    EXPECT_TRUE(lines.empty());
}

// The coupon count is the fee divided by 1000 and rounded down: 1500 gives 1, and 999 gives 0,
// which is still printed.
TEST_F(AuctionItemDetailWaitTest, FeeInBeansOrOneCouponPerFullThousand)
{
    const struct {
        double fee;
        const char* shown;
    } cases[] = {
        {10000, "10000啾豆/次（或10张叫价券/次）"},
        {1500, "1500啾豆/次（或1张叫价券/次）"},
        {999, "999啾豆/次（或0张叫价券/次）"},
    };
    for (const auto& c : cases) {
        layer::AuctionLot lot = fullLot();
        lot.ChargeFee = c.fee;
        auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt, lotOf(lot)));
        EXPECT_EQ(labelText(page, "fee"), c.shown) << c.fee;
        page->removeFromParentAndCleanup();
    }
}

TEST_F(AuctionItemDetailWaitTest, ShowsTheRecordUnderTheFrameWithTheLotsOwnCard)
{
    // Kept in a variable, since the test later compares this very pointer with the one the card
    // holds.
    const auto lot = lotOf(fullLot());
    auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt, lot));
    EXPECT_EQ(page->getContentSize(), kScreen);
    EXPECT_EQ(imageOf(page, "bg"), "Auction/auction_bg.png");
    EXPECT_EQ(imageOf(page, "namePanel"), "Auction/auction_sp_purple.png");
    EXPECT_EQ(imageOf(page, "rangePanel"), "Auction/auction_sp_offer_wide.png");
    EXPECT_EQ(imageOf(page, "feePanel"), "Auction/auction_sp_offer_wide2.png");
    EXPECT_EQ(imageOf(page, "timePanel"), "Auction/auction_sp_offer_time.png");
    ASSERT_NE(page->ui("btnBack"), nullptr);
    EXPECT_EQ(labelText(page, "curTime"), "09:05:03");
    EXPECT_EQ(labelText(page, "name"), "50元话费卡");
    EXPECT_EQ(labelText(page, "description"), "三个工作日内到账。");
    auto description = page->uiAs<engine::Label>("description");
    // The description has a fixed box of 488 by 85, with the text starting at its top left.
    EXPECT_EQ(description->getDimensions(), (engine::Size{488, 85}));
    EXPECT_EQ(description->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(description->getVerticalAlignment(), engine::TextVAlignment::Top);
    for (const char* title : {"叫价范围", "叫价手续费", "开始时间：", "结束时间："})
        EXPECT_NE(labelWith(page, title), nullptr) << title;
    EXPECT_EQ(labelText(page, "beginTime"), "2015-10-02 10:00");
    EXPECT_EQ(labelText(page, "endTime"), "2015-10-02 22:00");

    auto bars = testing_support::collectNodes<layer::AuctionTitleBar>(page);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->getTabIdx(), 1);
    EXPECT_EQ(bars[0]->getPosition(), (engine::Vec2{0, 630}));

    auto cards = testing_support::collectNodes<layer::AuctionItemAction>(page);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0], page->getCard());
    // Compares pointers, so a card built on a copy with equal values would fail.
    EXPECT_EQ(cards[0]->getLot(), lot) << "the same record, not a copy";
    // The lot is open, so its card uses the form without padding: 61 seconds read 0:1:1.
    EXPECT_EQ(labelText(cards[0], "time"), "0:1:1");
    // 61 - 2 leaves 59 seconds. The page does nothing for this; the card has its own tick.
    advance(2);
    EXPECT_EQ(labelText(page->getCard(), "time"), "0:0:59") << "the card counts down on its own";
}

// An absent text is left blank and not reported, unlike the absent figures and times in the next
// test.
TEST_F(AuctionItemDetailWaitTest, AbsentNameAndDescriptionShowEmptyTexts)
{
    layer::AuctionLot lot = fullLot();
    lot.Name.reset();
    lot.Description.reset();
    auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt, lotOf(lot)));
    EXPECT_EQ(labelText(page, "name"), "");
    EXPECT_EQ(labelText(page, "description"), "");
    EXPECT_TRUE(lines.empty());
}

TEST_F(AuctionItemDetailWaitTest, EachAbsentValueShowsDashesWithOneLineAndThePageIsStillBuilt)
{
    // A name alone is enough to build the page. All that the dashes stand for is missing.
    layer::AuctionLot named;
    named.Name = "A";
    auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt, lotOf(named)));
    EXPECT_EQ(labelText(page, "range"), "--");
    EXPECT_EQ(labelText(page, "fee"), "--");
    EXPECT_EQ(labelText(page, "beginTime"), "--");
    EXPECT_EQ(labelText(page, "endTime"), "--");
    // Both prices feed the one range text, yet each is reported by its own name. Five missing
    // fields make five lines for four texts.
    EXPECT_THAT(lines,
                ::testing::UnorderedElementsAre(
                    "<AuctionItemDetailWait | relateInfo - the lot has no BasePrice; \"--\" is shown",
                    "<AuctionItemDetailWait | relateInfo - the lot has no MaxPrice; \"--\" is shown",
                    "<AuctionItemDetailWait | relateInfo - the lot has no ChargeFee; \"--\" is shown",
                    "<AuctionItemDetailWait | relateInfo - the lot has no BeginTime; \"--\" is shown",
                    "<AuctionItemDetailWait | relateInfo - the lot has no EndTime; \"--\" is shown"));
    EXPECT_NE(page->getCard(), nullptr);
    EXPECT_EQ(testing_support::collectNodes<layer::AuctionTitleBar>(page).size(), 1u);
    EXPECT_TRUE(page->clockTicks());

    page->removeFromParentAndCleanup();
    // The first page's lines are dropped, so what follows belongs to the second page.
    lines.clear();
    layer::AuctionLot onlyMax = fullLot();
    onlyMax.BasePrice.reset();
    // Never shown: the texts and the line are already there when make returns.
    auto second = AuctionLayer::make<AuctionItemDetailWait>(rt, lotOf(onlyMax));
    EXPECT_EQ(labelText(second, "range"), "--") << "half a range is no range";
    EXPECT_THAT(
        lines,
        ::testing::ElementsAre("<AuctionItemDetailWait | relateInfo - the lot has no BasePrice; \"--\" is shown"));
}

// A value that is present but unusable also ends in dashes, with another wording than an absent
// one. A negative price and a fee far beyond any integer type stand for the two ends.
TEST_F(AuctionItemDetailWaitTest, PricesAndFeesOutsideAnyAmountShowDashes)
{
    layer::AuctionLot lot = fullLot();
    lot.BasePrice = -1;
    lot.ChargeFee = 1e300;
    auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt, lotOf(lot)));
    EXPECT_EQ(labelText(page, "range"), "--");
    EXPECT_EQ(labelText(page, "fee"), "--");
    // One line covers the whole range, whichever price is wrong. The order is fixed here: the
    // range is reported before the fee.
    EXPECT_THAT(lines,
                ::testing::ElementsAre(
                    "<AuctionItemDetailWait | relateInfo - BasePrice or MaxPrice is out of range; \"--\" is shown",
                    "<AuctionItemDetailWait | relateInfo - ChargeFee is out of range; \"--\" is shown"));
}

TEST_F(AuctionItemDetailWaitTest, WithoutARecordThePageShowsAnEmptyOne)
{
    auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt));
    // The page makes up an empty record and passes that same one to its card, so code that uses
    // getLot() does not meet a null.
    ASSERT_NE(page->getLot(), nullptr);
    EXPECT_EQ(page->getCard()->getLot(), page->getLot());
    EXPECT_EQ(labelText(page->getCard(), "lotName"), "50元话费卡") << "the card's default";
    EXPECT_EQ(labelText(page, "range"), "--");
}

TEST_F(AuctionItemDetailWaitTest, BackRemovesThePageStopsItsClockAndCardAndLeavesForTheHall)
{
    // Counted before the page exists, so that an equal count at the end means its card left no
    // entry behind.
    const std::size_t entries = engine.director().getScheduler().entryCount();
    auto page = show(AuctionLayer::make<AuctionItemDetailWait>(rt, lotOf(fullLot())));
    // Makes sure the clock was running at all; without this the later check that the timer is gone
    // would prove nothing.
    EXPECT_TRUE(timers()->hasTimer("AuctionItemDetailWait"));
    tap(page->ui("btnBack"));
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(hostCallCount("gotoCppMainScene"), 1u);
    EXPECT_FALSE(timers()->hasTimer("AuctionItemDetailWait"));
    // The test still holds the page at this point, so the tick was ended by the cleanup and not by
    // the card's destruction.
    EXPECT_EQ(engine.director().getScheduler().entryCount(), entries) << "the card stopped its tick";
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "HallScene");
}

}  // namespace
