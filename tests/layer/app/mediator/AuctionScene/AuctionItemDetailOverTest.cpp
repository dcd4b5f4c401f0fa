// The detail page of an ended lot: the winner's lines, the price with its
// smaller twin, the mirrored avatar in its circle, the lot's face, the chat
// strip that opens the chat history and comes back when it closes, the
// buttons that do nothing, "--" for a value the record lacks, and a page that
// hears nothing once it is cleaned up.

#include "app/mediator/AuctionScene/AuctionItemDetailOver.h"
#include "AuctionFixture.h"
#include "app/managers/ZZFacade.h"
#include "app/mediator/AuctionScene/AuctionButtonAction.h"
#include "app/mediator/AuctionScene/AuctionChatList.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"
#include "app/views/UICircleNode.h"

namespace {

using namespace auction_testing;
using layer::AuctionItemDetailOver;
using layer::AuctionLayer;

// Has a value for everything the page prints, so a test that expects no reported lines can start
// from it. The price is in yuan with its fraction, unlike the whole fen of BasePrice and MaxPrice
// on the waiting page.
layer::AuctionLot endedLot()
{
    layer::AuctionLot lot;
    lot.Name = "蓝牙耳机";
    lot.AuctionPeriod = "2015092807";
    lot.Status = 1;
    lot.AuctionState = 2;
    lot.LastUserID = kUser;
    lot.LastIconID = layer::NumberOrText(3);
    lot.LastNikeName = "小明";
    lot.LastPrice = layer::NumberOrText(5.22);
    lot.SaleCount = layer::NumberOrText(38);
    lot.userCount = layer::NumberOrText(522);
    lot.UserTalk = "感谢平台，运气真好！";
    lot.BeginTime = "2015-09-28 10:00";
    lot.EndTime = "2015-09-28 22:00";
    return lot;
}

// Prepares what the chat parts read, the system font and a chat document, before a test builds its
// page.
class AuctionItemDetailOverTest : public AuctionTest {
protected:
    AuctionItemDetailOverTest()
    {
        // A name unlike a usual default, so the chat text can be seen to take its font from this
        // global.
        rt.setGlobal("CFG_SYSTEM_FONT", "HostSans");
        // Two messages are there for the history, yet the strip's own text is expected to start
        // empty.
        useDocument(R"({"getChatList": {"looptabChat": [{"chatmsg": "a"}, {"chatmsg": "b"}]}})");
    }
    std::shared_ptr<AuctionItemDetailOver> open(const layer::AuctionLot& lot = endedLot())
    {
        return show(AuctionLayer::make<AuctionItemDetailOver>(rt, lotOf(lot)));
    }
    static bool stripShown(const AuctionItemDetailOver& page) { return page.ui("chatNode")->isVisible(); }
    // Collects from the whole tree below the page, so the size of the result is the number of
    // histories open at that moment.
    static std::vector<std::shared_ptr<layer::AuctionChatList>> chats(
        const std::shared_ptr<AuctionItemDetailOver>& page)
    {
        return testing_support::collectNodes<layer::AuctionChatList>(page);
    }
};

TEST_F(AuctionItemDetailOverTest, ShowsTheWinnersLinesWithTheirTitles)
{
    auto page = open();
    EXPECT_EQ(labelText(page, "speech"), "感谢平台，运气真好！");
    EXPECT_EQ(labelText(page, "winner"), "小明");
    EXPECT_EQ(labelText(page, "price"), "5.22元");
    EXPECT_EQ(labelText(page, "bids"), "38次");
    EXPECT_EQ(labelText(page, "userCount"), "522人参与竞拍");
    EXPECT_EQ(labelText(page, "beginTime"), "2015-09-28 10:00");
    EXPECT_EQ(labelText(page, "endTime"), "2015-09-28 22:00");
    // The fixture's fixed time of day. The test for the removed page relies on the same start
    // value.
    EXPECT_EQ(labelText(page, "curTime"), "09:05:03");
    // These texts are fixed and their labels have no name to look up, so they are searched by
    // content.
    for (const char* text : {"中标玩家", "中标价", "竞拍", "开始时间", "结束时间", "我的叫价", "全部叫价",
                             "温馨提示：中标玩家上传与拍品合照后，还能获得赠礼哦！不要错过！"})
        EXPECT_NE(labelWith(page, text), nullptr) << text;
    const std::pair<const char*, const char*> images[] = {
        {"bg", "Auction/auction_bg.png"},
        {"speechBubble", "Auction/auction_sp_bid_speech.png"},
        {"winnerPanel", "Auction/auction_sp_bid.png"},
        {"remindBg", "Auction/auction_sp_remind_bg.png"},
        {"beginRow", "Auction/auction_sp_offer_wide2.png"},
        {"beginIcon", "Auction/auction_sp_time3.png"},
        {"endRow", "Auction/auction_sp_offer_wide2.png"},
        {"endIcon", "Auction/auction_sp_time4.png"},
        {"chatBg", "Auction/auction_sp_chat_small_bg.png"},
    };
    for (const auto& [name, image] : images)
        EXPECT_EQ(imageOf(page, name), image) << name;
    ASSERT_NE(page->ui("btnBack"), nullptr);
    auto bars = testing_support::collectNodes<layer::AuctionTitleBar>(page);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->getTabIdx(), 1);
    EXPECT_EQ(bars[0]->getPosition(), (engine::Vec2{0, 630}));
    // A full record is shown without any report. The lines belong to absent values.
    EXPECT_TRUE(lines.empty());
}

TEST_F(AuctionItemDetailOverTest, SmallerPriceSitsTenRightOfThePriceOnItsBottom)
{
    auto page = open();
    auto price = page->uiAs<engine::Label>("price");
    auto small = page->uiAs<engine::Label>("priceSmall");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getString(), "5.22");
    // Bounding boxes are given in the parent's coordinates, so the comparisons below mean
    // something only if both labels have the same parent.
    EXPECT_EQ(small->getParent(), price->getParent());
    EXPECT_LT(small->getSystemFontSize(), price->getSystemFontSize());
    const engine::Rect big = price->getBoundingBox();
    const engine::Rect twin = small->getBoundingBox();
    // The gap is measured from the right edge of the price, unit included, so the small label
    // moves with the length of the price.
    EXPECT_FLOAT_EQ(twin.getMinX(), big.getMaxX() + 10);
    EXPECT_FLOAT_EQ(twin.getMinY(), big.getMinY());

    layer::AuctionLot text = endedLot();
    // LastPrice may arrive as text instead of a number. It is then shown as it stands, with the
    // unit added on the large label alone.
    text.LastPrice = layer::NumberOrText(std::string("1.37"));
    auto other = open(text);
    EXPECT_EQ(labelText(other, "price"), "1.37元");
    EXPECT_EQ(labelText(other, "priceSmall"), "1.37");
}

// The record is empty, so neither the picture nor the mirroring needs an icon in the lot.
TEST_F(AuctionItemDetailOverTest, AvatarIsTheMirroredClassicPictureInACircleOf240)
{
    auto page = open(layer::AuctionLot{});
    auto avatarNode = page->ui("avatarNode");
    ASSERT_EQ(avatarNode->getChildren().size(), 1u);
    // The cast gives null for any other node type, and the assert stops the test before the circle
    // is used.
    auto circle = std::dynamic_pointer_cast<layer::UICircleNode>(avatarNode->getChildren().front());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->getDiameter(), 240);
    EXPECT_EQ(circle->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(circle->getSprite()->getImageName(), "public/classic_1.png");
    EXPECT_TRUE(circle->getSprite()->isFlippedX());
    // 120 is half of the 240 diameter, as positions inside the circle count from its corner.
    EXPECT_EQ(circle->getSprite()->getPosition(), (engine::Vec2{120, 120})) << "centred in the circle";
}

// The page shows the lot's face alone and not the main card, so the three parts that the card adds
// around it must be missing.
TEST_F(AuctionItemDetailOverTest, LotFaceHasNoPlatformStateOrCountdown)
{
    auto page = open(layer::AuctionLot{});
    auto lotNode = page->ui("lotNode");
    EXPECT_EQ(imageOf(lotNode, "lotPic"), "Auction/auction_Item_1.png");
    EXPECT_EQ(imageOf(lotNode, "namePlate"), "Auction/auction_sp_name_bg2.png");
    EXPECT_EQ(labelText(lotNode, "lotName"), "50元话费卡");
    EXPECT_EQ(labelText(lotNode, "period"), "第1002场");
    for (const char* name : {"plat", "stateTxt", "timeBg"})
        EXPECT_EQ(findNode(page, name), nullptr) << name;
    // No main card also means no countdown ticking behind an ended lot.
    EXPECT_TRUE(testing_support::collectNodes<layer::AuctionItemAction>(page).empty());

    auto named = open();
    EXPECT_EQ(labelText(named->ui("lotNode"), "lotName"), "蓝牙耳机");
    // 2015092807 without its first four characters gives 0928. The empty record above got the
    // default 1002.
    EXPECT_EQ(labelText(named->ui("lotNode"), "period"), "第0928场");
}

// The strip and the history take turns: opening hides the one and adds the other, and closing
// undoes both.
TEST_F(AuctionItemDetailOverTest, ChatStripHidesWhileTheHistoryIsOpenAndComesBackEveryTime)
{
    auto page = open();
    auto text = page->uiAs<engine::Label>("chatText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "");
    EXPECT_EQ(text->getSystemFontName(), "HostSans");
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 24);
    EXPECT_FLOAT_EQ(text->getMaxLineWidth(), 400);
    EXPECT_EQ(text->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(text->getVerticalAlignment(), engine::TextVAlignment::Top);
    EXPECT_EQ(text->getTextColor(), (engine::Color4B{255, 255, 255, 255}));

    // One round would not notice a listener that goes away after its first call; the strip would
    // then stay hidden from the second round on. The size check in each round also catches
    // histories that pile up.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(stripShown(*page));
        tap(page->ui("btnChat"));
        EXPECT_FALSE(stripShown(*page));
        auto open = chats(page);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->getParent(), page.get());
        EXPECT_EQ(open[0]->getPosition(), (engine::Vec2{0, 0}));
        // The page does not close the history itself here: the tap goes to the list's own button,
        // and the strip returns in answer to the list's closing.
        tap(open[0]->ui("btnClose"));
        EXPECT_TRUE(chats(page).empty());
        EXPECT_TRUE(stripShown(*page));
    }
    EXPECT_EQ(page->getParent(), hall.get()) << "the page stays in the auction";
    // Opening and closing the chat stays within the page, without any call to the host.
    EXPECT_TRUE(host.callLog().lines().empty());
}

TEST_F(AuctionItemDetailOverTest, RecordAndClaimButtonsDoNothing)
{
    auto page = open();
    // The dump is taken as text before the taps, so a change in whatever it prints is noticed
    // without naming the nodes one by one.
    const std::string before = page->dump();
    tap(page->ui("btnMine"));
    tap(page->ui("btnAll"));
    // The claim button is reached through its component type. front() relies on the page having
    // one, which the test for absent values checks.
    tap(testing_support::collectNodes<layer::AuctionButtonAction>(page).front()->ui("btn"));
    EXPECT_EQ(page->dump(), before);
    EXPECT_EQ(page->getParent(), hall.get());
    EXPECT_TRUE(host.callLog().lines().empty());
}

TEST_F(AuctionItemDetailOverTest, RemovedPageNeitherTicksNorHearsTheChatClosing)
{
    auto page = open();
    // The strip has to be hidden first. If it were visible, the closing event further down would
    // change nothing that could be seen.
    tap(page->ui("btnChat"));
    ASSERT_FALSE(stripShown(*page));
    ASSERT_NE(page->getChatListener(), nullptr);
    // The test still holds the page, so it is cleaned up but not destroyed, and its labels can be
    // read afterwards.
    page->removeFromParentAndCleanup();
    EXPECT_EQ(page->getChatListener(), nullptr);
    EXPECT_FALSE(timers()->hasTimer("AuctionItemDetailOver"));

    // Sent straight through the facade, as the history does not have to exist for this. A listener
    // still in place would make the strip visible again.
    layer::facade(rt)->dispatchCustomEvent(layer::AuctionChatList::events::CLOSE_CHAT_EVENT);
    EXPECT_FALSE(stripShown(*page)) << "no callback of the removed page ran";
    advance(2);
    // With the clock running, two seconds would have moved the text to 09:05:05.
    EXPECT_EQ(labelText(page, "curTime"), "09:05:03");
}

// Figures and times become dashes with one line per missing field. The winner's speech and name
// become empty texts without a line. LastPrice is shown twice but reported once.
TEST_F(AuctionItemDetailOverTest, EachAbsentValueShowsDashesWithOneLineAndThePageIsStillBuilt)
{
    auto page = open(layer::AuctionLot{});
    EXPECT_EQ(labelText(page, "speech"), "");
    EXPECT_EQ(labelText(page, "winner"), "");
    EXPECT_EQ(labelText(page, "price"), "--");
    EXPECT_EQ(labelText(page, "priceSmall"), "--");
    EXPECT_EQ(labelText(page, "bids"), "--");
    EXPECT_EQ(labelText(page, "userCount"), "--");
    EXPECT_EQ(labelText(page, "beginTime"), "--");
    EXPECT_EQ(labelText(page, "endTime"), "--");
    // The order of the lines is left open, but their number is not: an extra or repeated line
    // fails.
    EXPECT_THAT(lines,
                ::testing::UnorderedElementsAre(
                    "<AuctionItemDetailOver | relateInfo - the lot has no LastPrice; \"--\" is shown",
                    "<AuctionItemDetailOver | relateInfo - the lot has no SaleCount; \"--\" is shown",
                    "<AuctionItemDetailOver | relateInfo - the lot has no userCount; \"--\" is shown",
                    "<AuctionItemDetailOver | relateInfo - the lot has no BeginTime; \"--\" is shown",
                    "<AuctionItemDetailOver | relateInfo - the lot has no EndTime; \"--\" is shown"));
    // The chat button, claim button and clock are there to show that the build went on after the
    // missing values.
    EXPECT_NE(page->ui("btnChat"), nullptr);
    EXPECT_EQ(testing_support::collectNodes<layer::AuctionButtonAction>(page).size(), 1u);
    EXPECT_TRUE(page->clockTicks());
}

TEST_F(AuctionItemDetailOverTest, BackRemovesThePageAndLeavesForTheHall)
{
    auto page = open();
    tap(page->ui("btnBack"));
    EXPECT_EQ(page->getParent(), nullptr);
    // Exactly one call: a second request for the hall would fail here too.
    EXPECT_EQ(hostCallCount("gotoCppMainScene"), 1u);
    EXPECT_FALSE(timers()->hasTimer("AuctionItemDetailOver"));
    // The timer and the listener must both be gone while the test still holds the page, so the way
    // back has to clean up and not wait for the page to be destroyed.
    EXPECT_EQ(page->getChatListener(), nullptr);
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "HallScene");
}

}  // namespace
