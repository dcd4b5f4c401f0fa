// Scene type 4 from the host's main entry to the bidding room on screen, and
// back to the hall.

#include "app/mediator/AuctionScene/AuctionScene.h"
#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionFlopLayer.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "app/mediator/AuctionScene/AuctionTitleBar.h"

namespace {

using namespace auction_testing;

class AuctionSceneTest : public AuctionTest {};

TEST_F(AuctionSceneTest, SceneType4OpensOneSceneHoldingTheRoomWithItsTitleBarAndDefaultCard)
{
    run(4);
    const auto& calls = host.callLog().lines();
    // The log lines are matched by their prefix because the text after "openScene" names the
    // scene, and the count must be exactly one, so a second scene opened on the way fails here.
    ASSERT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& l) { return l.rfind("openScene", 0) == 0; }),
        1);
    auto scene = engine.director().getRunningScene();
    ASSERT_NE(scene, hall);
    ASSERT_EQ(scene->getChildren().size(), 1u);
    auto view = std::dynamic_pointer_cast<layer::AuctionScene>(scene->getChildren().front());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->getChildren().size(), 1u) << "the room is the scene's only content";
    auto room = std::dynamic_pointer_cast<layer::AuctionFlopLayer>(view->getChildren().front());
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->getChooseIndex());
    EXPECT_TRUE(room->isRunning());
    EXPECT_EQ(testing_support::collectNodes<layer::AuctionTitleBar>(room).size(), 1u);

    // The demo document's first lot is not shown: the scene gives no lot position.
    auto card = std::dynamic_pointer_cast<layer::AuctionItemAction>(room->getChildByTag(layer::kTag_LeftViewRootTag));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(labelText(card->ui("lotNode"), "lotName"), "50元话费卡");
    EXPECT_EQ(labelText(card->ui("lotNode"), "period"), "第1002场");
    EXPECT_EQ(labelText(card->ui("timeBg"), "time"), "00:00:00后");
    EXPECT_EQ(labelText(room, "rangeValue"), "0.01--99.99");

    // The demo's bids, chat and the user's own bids.
    EXPECT_EQ(room->getAllBidInfos().size(), 4u);
    EXPECT_EQ(room->getMyBidInfo().size(), 2u);
    // The chat label is read only after the clock has moved three seconds, since its text is
    // checked as a result of time passing and not of opening the room.
    advance(3);
    EXPECT_EQ(room->uiAs<engine::Label>("chatMsg")->getString(), "祝大家好运！");
}

TEST_F(AuctionSceneTest, LeavingForTheHallEndsTheRoomsTickers)
{
    // This baseline is taken before the scene opens, so the last check compares against the hall's
    // own scheduler entries and not against zero.
    const std::size_t entries = engine.director().getScheduler().entryCount();
    run(4);
    // The shared pointer keeps the room alive past the scene change, which lets the test ask it
    // for its update state after it has left the screen.
    auto room = testing_support::collectNodes<layer::AuctionFlopLayer>(engine.director().getRunningScene()).front();
    ASSERT_TRUE(room->getScheduleUpdate());
    host.gotoCppMainScene();
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "HallScene");
    EXPECT_FALSE(room->getScheduleUpdate()) << "the room left the running scene";
    // The test's own reference has to go before the entries are counted, or it would still hold
    // the room and its card.
    room.reset();
    advance(1);
    EXPECT_EQ(engine.director().getScheduler().entryCount(), entries) << "the card's tick ended with the scene";
}

}  // namespace
