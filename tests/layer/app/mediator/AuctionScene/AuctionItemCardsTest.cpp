// The two lot cards: their looks, countdowns on the engine clock, period
// labels, the my-lots card's frame, stamp and winner mark, pictures named by
// the data source, and the tick that stops with the card.

#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionItemAction.h"
#include "app/mediator/AuctionScene/AuctionItemOver.h"
#include "app/mediator/AuctionScene/AuctionLotPicture.h"
#include "engine/EscapedText.h"

namespace {

using namespace auction_testing;
using layer::AuctionItemAction;
using layer::AuctionItemOver;
using layer::AuctionLayer;
using layer::AuctionLot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both builders hang the new card under the hall and also hand it back, so a test can still read a
// card after it has left the tree. The two readers turn a countdown into one string, which lets
// the tables below state it as plain text.
class AuctionItemCardsTest : public AuctionTest {
protected:
    std::shared_ptr<AuctionItemAction> mainCard(const AuctionLot& lot)
    {
        auto card = AuctionLayer::make<AuctionItemAction>(rt, lotOf(lot));
        hall->addChild(card);
        return card;
    }
    std::shared_ptr<AuctionItemOver> myCard(const AuctionLot& lot)
    {
        auto card = AuctionLayer::make<AuctionItemOver>(rt, lotOf(lot));
        hall->addChild(card);
        return card;
    }
    // Looks both labels up again on each call. A tick replaces them, so a label pointer kept from
    // before an advance would show the old text.
    static std::string countdown(const std::shared_ptr<AuctionItemAction>& card)
    {
        return labelText(card->ui("timeBg"), "caption") + " " + labelText(card->ui("timeBg"), "time");
    }
    // The my-lots card's countdown text, or "hidden".
    static std::string myCountdown(const std::shared_ptr<AuctionItemOver>& card)
    {
        // This label stays in the card and is switched by visibility, unlike the main card's
        // labels. A hidden label's text is not looked at.
        auto label = card->uiAs<engine::Label>("time");
        return label->isVisible() ? label->getString() : "hidden";
    }
};

// Bidding counts as open with Status 0 and AuctionState 1 together. The lot is taken by value, so
// the time fields set by endingIn or remaining survive.
constexpr AuctionLot open(AuctionLot lot)
{
    lot.Status = 0;
    lot.AuctionState = 1;
    return lot;
}
// Differs from open() in AuctionState alone, so a different look between the two comes from that
// field.
constexpr AuctionLot waiting(AuctionLot lot)
{
    lot.Status = 0;
    lot.AuctionState = 0;
    return lot;
}
// endTick is an absolute time in seconds on the same clock as kNow. A negative argument gives an
// end that has already passed. Status and AuctionState stay absent.
AuctionLot endingIn(double seconds)
{
    AuctionLot lot;
    lot.endTick = static_cast<double>(kNow) + seconds;
    return lot;
}
// remaintime is a length and not a moment: the card has to add its own starting point, which is
// why the clock test below builds cards at different times.
AuctionLot remaining(double seconds)
{
    AuctionLot lot;
    lot.remaintime = seconds;
    return lot;
}

// The look and the time format change together. An open lot shows hours, minutes and seconds
// without padding and never days. Any other lot shows padded hh:mm:ss, or days and hours once a
// full day is left.
TEST_F(AuctionItemCardsTest, MainCardShowsTheLookAndCountdownOfItsLot)
{
    struct Case {
        const char* name;
        AuctionLot lot;
        bool biddingOpen;
        const char* countdown;
    };
    // 3661 is 3600 + 60 + 1, hence 1:1:1. 90061 is 86400 + 3661: the open look folds the day into
    // 25 hours, while the waiting look gives 1 day and 1 hour and drops the rest. 86399 is the
    // last value below a day and so still prints as 23:59:59. Negative and absent times both come
    // out as zero.
    const Case cases[] = {
        {"open, under a day", open(endingIn(3661)), true, "结束倒计时 1:1:1"},
        {"open, with days: whole hours", open(endingIn(90061)), true, "结束倒计时 25:1:1"},
        {"open, past its end", open(endingIn(-5)), true, "结束倒计时 0:0:0"},
        {"waiting, with days", waiting(endingIn(90061)), false, "开拍 1天1小时后"},
        {"waiting, under a day", waiting(endingIn(59)), false, "开拍 00:00:59后"},
        {"waiting, 23:59:59", waiting(endingIn(86399)), false, "开拍 23:59:59后"},
        {"waiting, past its start", waiting(endingIn(-5)), false, "开拍 00:00:00后"},
        {"endTick before remaintime", open([] {
             // Both times are set and disagree: 500 seconds would read 0:8:20, so 0:0:10 proves
             // that endTick wins.
             auto l = endingIn(10);
             l.remaintime = 500;
             return l;
         }()),
         true, "结束倒计时 0:0:10"},
        {"remaintime only", waiting(remaining(3725)), false, "开拍 01:02:05后"},
        {"no time at all", open(AuctionLot{}), true, "结束倒计时 0:0:0"},
        {"ended with a winner",
         [] {
             // AuctionState 1 is not enough for the open look. With Status 1 the lot falls back to
             // the other one.
             auto l = endingIn(59);
             l.Status = 1;
             l.AuctionState = 1;
             return l;
         }(),
         false, "开拍 00:00:59后"},
        {"state without status",
         [] {
             // Status stays absent here, and an absent Status must not be read as 0, or this lot
             // would look open.
             auto l = endingIn(59);
             l.AuctionState = 1;
             return l;
         }(),
         false, "开拍 00:00:59后"},
        {"empty record", AuctionLot{}, false, "开拍 00:00:00后"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = mainCard(c.lot);
        EXPECT_EQ(card->getContentSize(), (engine::Size{346, 490}));
        EXPECT_EQ(countdown(card), c.countdown);
        // The name plate belongs to the lot's face inside the card, so it is looked up below
        // lotNode and not among the card's own parts.
        const auto lotNode = card->ui("lotNode");
        if (c.biddingOpen) {
            EXPECT_EQ(imageOf(card, "plat"), "Auction/auction_sp_plat_wait.png");
            EXPECT_EQ(imageOf(card, "stateTxt"), "Auction/auction_text_wait.png");
            EXPECT_EQ(imageOf(card, "timeBg"), "Auction/auction_sp_time2.png");
            EXPECT_EQ(imageOf(lotNode, "namePlate"), "Auction/auction_sp_name_bg1.png");
        } else {
            EXPECT_EQ(imageOf(card, "plat"), "Auction/auction_sp_plat_go.png");
            EXPECT_EQ(imageOf(card, "stateTxt"), "Auction/auction_text_going1.png");
            EXPECT_EQ(imageOf(card, "timeBg"), "Auction/auction_sp_time1.png");
            EXPECT_EQ(imageOf(lotNode, "namePlate"), "Auction/auction_sp_name_bg2.png");
        }
        // The hall would otherwise keep the card and its tick entry for the rest of the loop.
        card->removeFromParentAndCleanup();
    }
}

TEST_F(AuctionItemCardsTest, CountdownsFollowTheEngineClockEverySecond)
{
    // The first two cards start with the same 61 seconds, one from an absolute end and one from a
    // length, so they have to agree after every advance.
    auto ending = mainCard(waiting(endingIn(61)));
    auto counting = mainCard(waiting(remaining(61)));
    auto mine = myCard(endingIn(2));
    EXPECT_EQ(countdown(counting), "开拍 00:01:01后");
    advance(1);
    EXPECT_EQ(countdown(ending), "开拍 00:01:00后");
    EXPECT_EQ(countdown(counting), "开拍 00:01:00后") << "remaintime counts from the card's build";
    EXPECT_EQ(myCountdown(mine), "00:00:01");
    // Ten seconds have passed in all: 61 - 10 leaves 51 for the first two, while the third card's
    // 2 seconds ran out long ago and its label is hidden.
    advance(9);
    EXPECT_EQ(countdown(ending), "开拍 00:00:51后");
    EXPECT_EQ(countdown(counting), "开拍 00:00:51后");
    EXPECT_EQ(myCountdown(mine), "hidden");
    // Exactly two children means the previous caption and time were taken away; otherwise two more
    // would pile up with each tick.
    EXPECT_EQ(ending->ui("timeBg")->getChildren().size(), 2u) << "each tick makes the two labels anew";
    // Brings the total to 111 seconds, well past the 61, so a countdown without a lower bound
    // would go negative here.
    advance(100);
    EXPECT_EQ(countdown(ending), "开拍 00:00:00后") << "stops at zero";

    // A card built later counts its remaintime from its own build.
    auto later = mainCard(waiting(remaining(61)));
    // 111 seconds after the start of the test, a starting point shared between cards would already
    // give 00:00:00.
    EXPECT_EQ(countdown(later), "开拍 00:01:01后");
}

// The first four characters are skipped and up to four are taken: 2015100201 gives 1002. A shorter
// period gives what is left, down to nothing, and that is not an error.
TEST_F(AuctionItemCardsTest, PeriodLabelShowsCharactersFiveToEight)
{
    struct Case {
        std::optional<std::string> period;
        const char* label;
    };
    // An absent period takes the default 1002, while an empty one is kept and leaves the label
    // without a number. The last row counts characters and not bytes: after the first four come
    // 年十月二. These take three bytes each in UTF-8, so cutting by bytes would give a different text.
    const Case cases[] = {
        {"2015100201", "第1002场"},
        {std::nullopt, "第1002场"},
        {"20151", "第1场"},
        {"2015", "第场"},
        {"", "第场"},
        {"二〇一五年十月二日场", "第年十月二场"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period.value_or("absent"));
        AuctionLot lot;
        lot.AuctionPeriod = c.period;
        EXPECT_EQ(labelText(mainCard(lot)->ui("lotNode"), "period"), c.label);
        EXPECT_EQ(labelText(myCard(lot)->ui("lotNode"), "period"), c.label);
    }
}

TEST_F(AuctionItemCardsTest, FaceShowsTheLotOrTheDefaults)
{
    AuctionLot lot;
    lot.Name = "蓝牙耳机";
    lot.picFile = "Auction/auction_sp_chui.png";
    // The face is the same on both kinds of card, so one loop checks both under the same node
    // names.
    for (const auto& node : {mainCard(lot)->ui("lotNode"), myCard(lot)->ui("lotNode")}) {
        EXPECT_EQ(labelText(node, "lotName"), "蓝牙耳机");
        EXPECT_EQ(imageOf(node, "lotPic"), "Auction/auction_sp_chui.png");
    }
    // An empty record has neither name nor picture, and both kinds of card must fall back to the
    // same defaults.
    for (const auto& node : {mainCard({})->ui("lotNode"), myCard({})->ui("lotNode")}) {
        EXPECT_EQ(labelText(node, "lotName"), "50元话费卡");
        EXPECT_EQ(imageOf(node, "lotPic"), "Auction/auction_Item_1.png");
    }
    // Built without a lot and never added to the hall: the face must be complete once make
    // returns.
    auto none = AuctionLayer::make<AuctionItemAction>(rt);
    EXPECT_EQ(labelText(none->ui("lotNode"), "lotName"), "50元话费卡") << "no record counts as an empty one";
    // An absent picture is normal and stays silent. A picture that is named but refused does write
    // a line, as the picture test below shows.
    EXPECT_TRUE(lines.empty()) << "defaults are not reported";
}

// The parts follow separate rules. The frame depends on whether LastUserID is the user, whatever
// the status. Status 0 gives the running stamp; otherwise the user's own lots have no stamp and
// the others get the ended one. The winner mark needs Status 1 and an icon, and the name needs the
// nickname as well.
TEST_F(AuctionItemCardsTest, MyLotsCardMarksTheWinnerAndTheUsersLots)
{
    struct Case {
        const char* name;
        std::optional<double> status;
        std::optional<std::int64_t> lastUser;
        bool icon;
        bool nickname;
        const char* frame;
        const char* stamp;  // null: none
        bool winnerMark;
        bool winnerName;
    };
    const char* plain = "Auction/auction_frame_item1.png";
    const char* won = "Auction/auction_frame_item2.png";
    const char* running = "Auction/auction_text_going2.png";
    const char* ended = "Auction/auction_sp_over.png";
    // Each rule has a row that would fail if it leaned on the wrong field. A leading user in a
    // running lot gets the frame but no winner mark, although icon and nickname are there. A
    // winner without an icon loses the name too. An absent status is treated as ended and not as
    // running.
    const Case cases[] = {
        {"won by the user", 1, kUser, true, true, won, nullptr, true, true},
        {"won by another", 1, 2002, true, true, plain, ended, true, true},
        {"winner without icon", 1, 2002, false, true, plain, ended, false, false},
        {"winner without nickname", 1, 2002, true, false, plain, ended, true, false},
        {"running", 0, std::nullopt, false, false, plain, running, false, false},
        {"running, the user leads", 0, kUser, true, true, won, running, false, false},
        {"ended without winner", 2, std::nullopt, true, true, plain, ended, false, false},
        {"ended, the user's", 2, kUser, false, false, won, nullptr, false, false},
        {"no status", std::nullopt, std::nullopt, false, false, plain, ended, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AuctionLot lot;
        lot.Status = c.status;
        lot.LastUserID = c.lastUser;
        if (c.icon)
            lot.LastIconID = layer::NumberOrText(3.0);
        if (c.nickname)
            lot.LastNikeName = "小明";
        auto card = myCard(lot);
        const auto node = card->ui("lotNode");
        EXPECT_EQ(imageOf(card, "frame"), c.frame);
        // A missing stamp becomes the text "none" on both sides, so an unexpected stamp, a missing
        // one and a wrong picture all fail with a readable message.
        EXPECT_EQ(findNode(node, "stamp") ? imageOf(node, "stamp") : "none", c.stamp ? c.stamp : "none");
        EXPECT_EQ(findNode(node, "winnerMark") != nullptr, c.winnerMark);
        if (c.winnerMark) {
            EXPECT_EQ(imageOf(node, "winnerMark"), "Auction/auction_sp_chui.png");
        }
        // Presence is compared in both directions, so a name shown where none belongs fails as
        // well.
        EXPECT_EQ(findNode(node, "winnerName") != nullptr, c.winnerName);
        if (c.winnerName) {
            EXPECT_EQ(labelText(node, "winnerName"), "小明");
        }
        card->removeFromParentAndCleanup();
    }
}

// The label needs more than zero seconds left: 0 hides it just as -1 does. This card pads its
// hours but has no days, so 90061 seconds read 25:01:01.
TEST_F(AuctionItemCardsTest, MyLotsCountdownShowsOnlyWhileTimeRemains)
{
    struct Case {
        const char* name;
        AuctionLot lot;
        const char* shown;
    };
    const Case cases[] = {
        {"a day and more: whole hours", endingIn(90061), "25:01:01"},
        {"under a day", endingIn(3661), "01:01:01"},
        {"remaintime only", remaining(59), "00:00:59"},
        {"past its end", endingIn(-1), "hidden"},
        {"at its end", endingIn(0), "hidden"},
        {"no time", AuctionLot{}, "hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(myCountdown(myCard(c.lot)), c.shown);
    }
}

TEST_F(AuctionItemCardsTest, EachCardTicksOnItsOwnEntryUntilItsCleanup)
{
    engine::Scheduler& scheduler = engine.director().getScheduler();
    // Taken before the cards are built, because the check is on how many entries they add and not
    // on the total.
    const std::size_t before = scheduler.entryCount();
    auto action = mainCard(endingIn(100));
    auto mine = myCard(endingIn(100));
    // Asserted, since the entries are dereferenced right below.
    ASSERT_TRUE(action->getTickEntry());
    ASSERT_TRUE(mine->getTickEntry());
    EXPECT_TRUE(scheduler.isScheduled(*action->getTickEntry()));
    EXPECT_EQ(scheduler.entryCount(), before + 2);

    // A copy, because cleanup empties the card's own entry and the scheduler still has to be asked
    // about the old one.
    const auto entry = *action->getTickEntry();
    action->removeFromParentAndCleanup();
    EXPECT_FALSE(scheduler.isScheduled(entry));
    EXPECT_FALSE(action->getTickEntry());
    advance(2);
    // Two seconds later the removed card still shows its full 100 seconds, 00:01:40, while the
    // other has gone on to 98, 00:01:38.
    EXPECT_EQ(countdown(action), "开拍 00:01:40后") << "a cleaned-up card is not redrawn";
    EXPECT_EQ(myCountdown(mine), "00:01:38");

    // A card dropped without cleanup ends its entry with it.
    const auto mineEntry = *mine->getTickEntry();
    // Leaving the tree without cleanup does not end the tick by itself. The reset that follows
    // drops the test's own pointer, and with it the card.
    mine->removeFromParent();
    mine.reset();
    advance(1);
    EXPECT_FALSE(scheduler.isScheduled(mineEntry));
    // Back at the starting count: neither way of removing a card leaves an entry behind.
    EXPECT_EQ(scheduler.entryCount(), before);
}

// A picture is accepted if its path is relative, has no parent steps and names an image inside the
// resources. Anything else gives the default picture and one line with the path quoted.
TEST_F(AuctionItemCardsTest, LotPicturesAreImagesUnderTheResources)
{
    // A picture in the writable directory, and one under a search path outside the resources.
    const std::string outside = (dir.path() / "outside").string();
    std::filesystem::create_directories(outside);
    std::filesystem::copy_file(std::string(LAYER_RES_DIR) + "/Auction/auction_sp_chui.png", outside + "/pic.png");
    std::filesystem::copy_file(std::string(LAYER_RES_DIR) + "/Auction/auction_sp_chui.png",
                               engine.fileUtils().getWritablePath() + "own.png");
    // With this search path pic.png can be found by its bare name, so its refusal has to come from
    // where it lies and not from a failed lookup.
    engine.fileUtils().addSearchPath(outside);

    using namespace std::string_literals;
    // The path is 8 + 200 + 4 = 212 characters long, so the reported line has to shorten it to the
    // first 120 and an ellipsis.
    const std::string longPath = "Auction/" + std::string(200, 'p') + ".png";
    struct Case {
        std::optional<std::string> picFile;
        const char* shown;
        bool reported;
        std::string quoted = {};  // when it is not the whole path, quoted
    };
    // Being able to reach a real image is not enough: an absolute path into the resources and a
    // path that goes up and back down are both refused. A folder is no image either. An absent
    // picFile is silent, while an empty one is reported. The row with the zero byte needs the s
    // suffix, as a plain literal would end at that byte and name a valid picture.
    const Case cases[] = {
        {std::nullopt, "Auction/auction_Item_1.png", false},
        {"Auction/auction_sp_chui.png", "Auction/auction_sp_chui.png", false},
        {"public/bean.png", "public/bean.png", false},
        {std::string(LAYER_RES_DIR) + "/Auction/auction_sp_chui.png", "Auction/auction_Item_1.png", true},
        {"/etc/passwd", "Auction/auction_Item_1.png", true},
        {"../res/Auction/auction_sp_chui.png", "Auction/auction_Item_1.png", true},
        {"Auction/../Auction/auction_sp_chui.png", "Auction/auction_Item_1.png", true},
        {"Auction/none.png", "Auction/auction_Item_1.png", true},
        {"Auction", "Auction/auction_Item_1.png", true},
        {"", "Auction/auction_Item_1.png", true},
        {"own.png", "Auction/auction_Item_1.png", true},
        {"pic.png", "Auction/auction_Item_1.png", true},
        // A file under the resources that is no image.
        {"Auction/auction_data.json", "Auction/auction_Item_1.png", true},
        // Control characters: the path is refused whole, not read up to them.
        {"Auction/auction_sp_chui.png\0../../x"s, "Auction/auction_Item_1.png", true,
         R"("Auction/auction_sp_chui.png\x00../../x")"},
        {"Auction/auction_sp_chui.png\x1b[31m", "Auction/auction_Item_1.png", true,
         R"("Auction/auction_sp_chui.png\x1b[31m")"},
        {"Auction/auction_sp_chui.png\x7f", "Auction/auction_Item_1.png", true, R"("Auction/auction_sp_chui.png\x7f")"},
        {longPath, "Auction/auction_Item_1.png", true, '"' + longPath.substr(0, 120) + "...\""},
    };
    for (const Case& c : cases) {
        // Quoted, so that the control characters in some rows do not reach the terminal through
        // the trace.
        SCOPED_TRACE(engine::quoteForDump(c.picFile.value_or("absent")));
        // The lines are gathered over the whole test, so they are emptied for each case to be
        // counted alone.
        lines.clear();
        EXPECT_EQ(layer::lotPicturePath(rt, c.picFile), c.shown);
        if (c.reported) {
            // Reading picFile without a check is fine here, because the one row without a value is
            // not a reported one.
            const std::string quoted = c.quoted.empty() ? '"' + *c.picFile + '"' : c.quoted;
            EXPECT_THAT(lines,
                        ElementsAre("<AuctionLot | picFile " + quoted + " is not an image under the resources ("
                                    + LAYER_RES_DIR + "); the default picture is shown"));
        } else {
            EXPECT_THAT(lines, IsEmpty());
        }
    }
    AuctionLot lot;
    // The same refusals seen through a whole card, which shows that the card takes its picture by
    // this rule and does not use picFile directly.
    for (const std::string& picFile :
         {"/etc/passwd"s, "Auction/auction_sp_chui.png\0x"s, "Auction/auction_data.json"s}) {
        lot.picFile = picFile;
        EXPECT_EQ(imageOf(mainCard(lot)->ui("lotNode"), "lotPic"), "Auction/auction_Item_1.png");
    }
}

}  // namespace
