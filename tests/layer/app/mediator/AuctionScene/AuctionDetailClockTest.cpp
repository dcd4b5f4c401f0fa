// The live clock of both lot detail pages: local time every second on the
// timer toolkit, one ticking page of a kind at a time, and a second page that
// neither ticks nor stops the first one's clock.

#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionItemDetailOver.h"
#include "app/mediator/AuctionScene/AuctionItemDetailWait.h"

namespace {

using namespace auction_testing;

// Each test runs once for each page type in Pages, with the page opened on a lot record left at
// its defaults. The inherited helpers depend on the template parameter, so the test bodies have to
// reach them through this->.
template <class Page>
class AuctionDetailClockTest : public AuctionTest {
protected:
    std::shared_ptr<Page> open() { return show(layer::AuctionLayer::make<Page>(rt, lotOf({}))); }
    static std::string clockOf(const std::shared_ptr<Page>& page) { return labelText(page, "curTime"); }
    // Looks the timer up by the tag of the page kind, so it tells that a clock of this kind runs,
    // not which page owns it.
    bool running() { return timers()->hasTimer(Page::kClockTag); }
};

using Pages = ::testing::Types<layer::AuctionItemDetailWait, layer::AuctionItemDetailOver>;
TYPED_TEST_SUITE(AuctionDetailClockTest, Pages);

TYPED_TEST(AuctionDetailClockTest, ShowsTheLocalTimeEverySecondUntilThePageIsCleanedUp)
{
    auto page = this->open();
    EXPECT_EQ(this->clockOf(page), "09:05:03");
    EXPECT_TRUE(this->running());
    this->advance(1);
    EXPECT_EQ(this->clockOf(page), "09:05:04");
    this->advance(3600);
    EXPECT_EQ(this->clockOf(page), "10:05:04");

    page->removeFromParentAndCleanup();
    EXPECT_FALSE(this->running());
    // The shared pointer keeps the removed page's nodes alive, so the label can still be read and
    // must stand at its last time.
    this->advance(2);
    EXPECT_EQ(this->clockOf(page), "10:05:04");
}

TYPED_TEST(AuctionDetailClockTest, SecondPageOfAKindKeepsItsBuildTimeAndLeavesTheFirstOnesClock)
{
    auto first = this->open();
    this->advance(1);
    // Built at 09:05:04 while the first page holds the tag: its timer is refused, so its label
    // stays at 04 while the first one moves on to 05.
    auto second = this->open();
    EXPECT_TRUE(this->printed("<TimerProxy | addTimer - timerTag is existed."));
    EXPECT_FALSE(second->clockTicks());
    this->advance(1);
    EXPECT_EQ(this->clockOf(first), "09:05:05");
    EXPECT_EQ(this->clockOf(second), "09:05:04") << "the time of its build";

    second->removeFromParentAndCleanup();
    EXPECT_TRUE(this->running()) << "the first page's clock stays";
    this->advance(1);
    EXPECT_EQ(this->clockOf(first), "09:05:06");

    first->removeFromParentAndCleanup();
    auto third = this->open();
    EXPECT_TRUE(third->clockTicks()) << "a page opened after the first is gone ticks";
    this->advance(1);
    EXPECT_EQ(this->clockOf(third), "09:05:07");
}

class AuctionDetailClocksTest : public AuctionTest {};

// The two kinds use different tags, so neither refuses the other's timer as it would a second page
// of its own kind.
TEST_F(AuctionDetailClocksTest, AWaitingAndAnEndedPageTickTogether)
{
    auto wait = show(layer::AuctionLayer::make<layer::AuctionItemDetailWait>(rt));
    auto over = show(layer::AuctionLayer::make<layer::AuctionItemDetailOver>(rt));
    EXPECT_TRUE(wait->clockTicks());
    EXPECT_TRUE(over->clockTicks());
    advance(1);
    EXPECT_EQ(labelText(wait, "curTime"), "09:05:04");
    EXPECT_EQ(labelText(over, "curTime"), "09:05:04");
}

}  // namespace
