/*
 * Checks the popups around a bid: the notice that asks for confirmation, the notice of success and
 * the list of bids. The two notices are made from a record that must hold both a price and a
 * coupon count. The list takes a record whose fields may be absent, and combines it with the
 * getOfferList document and the host's user id. Those two have to be set before the popup is made,
 * because its rows are built along with it. Tests that only read nodes leave the popup unattached,
 * while those that tap hang it under the hall first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionOfferConfirm.h"
#include "app/mediator/AuctionScene/AuctionOfferList.h"
#include "app/mediator/AuctionScene/AuctionOfferResult.h"
#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "runtime/Error.h"

namespace {

using auction_testing::kScreen;
using layer::AuctionLayer;
using layer::AuctionOfferConfirm;
using layer::AuctionOfferList;
using layer::AuctionOfferListRecord;
using layer::AuctionOfferRecord;
using layer::AuctionOfferResult;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace ui = layer::auction_popup;

// Prices come both as numbers and as text, and the text "9.80" must keep its last zero. The bid
// with Status 3 and the empty one are there for the defaults: they show 5.22元 and the same state
// as Status 0. The lastUserID of 1001 is what the highlight test compares with the host's user id.
constexpr const char* kBids = R"({"getOfferList": {"lastUserID": 1001, "looptabOffer": [
    {"Price": 5.5, "Status": 0, "nikeName": "阿花", "CreateTime": "10:12:05"},
    {"Price": 5, "Status": 1, "nikeName": "老王", "CreateTime": "10:20:41"},
    {"Price": "9.80", "Status": 2, "nikeName": "小明", "CreateTime": "10:31:17"},
    {"Status": 3},
    {}
]}})";

class AuctionOfferTest : public auction_testing::AuctionTest {
protected:
    // The texts of the three columns of every row.
    static std::vector<std::vector<std::string>> rows(const AuctionOfferList& popup)
    {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : popup.getInfoList()->getItems())
            out.push_back({textOf(row->getChildByName("col1")), textOf(row->getChildByName("col2")),
                           textOf(row->getChildByName("col3"))});
        return out;
    }
    // Per row: whether it has the band and its labels are white.
    static std::vector<bool> highlighted(const AuctionOfferList& popup)
    {
        std::vector<bool> out;
        for (const auto& row : popup.getInfoList()->getItems()) {
            // The colour is read from the first column's label alone, which stands for the row.
            const auto label = std::dynamic_pointer_cast<engine::Label>(row->getChildByName("col1"));
            const bool white = label->getTextColor() == engine::Color4B{255, 255, 255, 255};
            const bool band = row->getChildByName("band") != nullptr;
            // The band and the white text must come together. A row with one and not the other
            // fails here, and the result then reports the band.
            EXPECT_EQ(white, band);
            out.push_back(band);
        }
        return out;
    }
    static std::string titleOf(const AuctionOfferList& popup)
    {
        // The title is a line of several label runs, so its text has to be put together from them;
        // no single label holds it.
        return ui::textOfLine(*popup.ui("titleNode")->getChildByName("titleLine"));
    }
    // The runs of the title line in orange.
    static std::vector<std::string> orangeRuns(const AuctionOfferList& popup)
    {
        std::vector<std::string> out;
        for (const auto& run : popup.ui("titleNode")->getChildByName("titleLine")->getChildren()) {
            // The cast is unchecked, so it relies on the title line having nothing but labels as
            // children.
            const auto label = std::static_pointer_cast<engine::Label>(run);
            // A label's colour carries an alpha, so the three parts of kOrange are completed with
            // 255 before the two are compared.
            if (label->getTextColor() == engine::Color4B{ui::kOrange.r, ui::kOrange.g, ui::kOrange.b, 255})
                out.push_back(label->getString());
        }
        return out;
    }
};

TEST_F(AuctionOfferTest, BothNoticesShowThePriceInItsTextFormAndTheCoupons)
{
    // A number is shown in its shortest form, so 9.8 gives 9.8元 and 5.0 gives 5元, while a price
    // given as text goes through unchanged and 9.80 keeps its zero. A coupon count of 0 is a
    // proper value and is shown as 0张.
    const struct {
        layer::NumberOrText price;
        int quanNum;
        const char* confirmPrice;
        const char* confirmQuan;
        const char* resultPrice;
        const char* resultQuan;
    } cases[] = {
        {9.8, 5, "您本次叫价9.8元", "将使用5张叫价券抵消手续费，确定叫价吗？", "您所叫价格9.8元目前最低且唯一",
         "您本次叫价使用了5张叫价券，抵消了一次手续费用！"},
        {5.0, 1, "您本次叫价5元", "将使用1张叫价券抵消手续费，确定叫价吗？", "您所叫价格5元目前最低且唯一",
         "您本次叫价使用了1张叫价券，抵消了一次手续费用！"},
        {std::string("9.80"), 0, "您本次叫价9.80元", "将使用0张叫价券抵消手续费，确定叫价吗？",
         "您所叫价格9.80元目前最低且唯一", "您本次叫价使用了0张叫价券，抵消了一次手续费用！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirmPrice);
        const AuctionOfferRecord record{c.price, c.quanNum};
        auto confirm = AuctionLayer::make<AuctionOfferConfirm>(rt, record);
        EXPECT_EQ(textOf(confirm->ui("lbPrice")), c.confirmPrice);
        EXPECT_EQ(textOf(confirm->ui("lbQuan")), c.confirmQuan);
        auto result = AuctionLayer::make<AuctionOfferResult>(rt, record);
        EXPECT_EQ(textOf(result->ui("lbPrice")), c.resultPrice);
        EXPECT_EQ(textOf(result->ui("lbQuan")), c.resultQuan);
    }
}

TEST_F(AuctionOfferTest, ANoticeWithoutPriceOrCouponsIsTheCallersMisuse)
{
    // The price is missing, then the coupon count, then both. Absent is not the same as zero here:
    // a count of 0 builds a notice, an unset one throws. The notices put in no default, unlike the
    // bid list.
    const AuctionOfferRecord records[] = {{std::nullopt, 5}, {9.8, std::nullopt}, {}};
    for (const auto& record : records) {
        EXPECT_THROW(AuctionLayer::make<AuctionOfferConfirm>(rt, record), rt::AssertionError);
        EXPECT_THROW(AuctionLayer::make<AuctionOfferResult>(rt, record), rt::AssertionError);
    }
}

TEST_F(AuctionOfferTest, NoticesShowTheirFixedTextsAndImages)
{
    auto confirm = AuctionLayer::make<AuctionOfferConfirm>(rt, AuctionOfferRecord{9.8, 5});
    auto result = AuctionLayer::make<AuctionOfferResult>(rt, AuctionOfferRecord{9.8, 5});
    const auto image = [](const layer::AuctionLayer& popup, const char* name) {
        const auto node = popup.ui(name);
        if (const auto button = std::dynamic_pointer_cast<engine::Button>(node))
            return button->getNormalImage();
        if (const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(node))
            return sprite->getImageName();
        return std::string("<none>");
    };
    const auto caption = [](const layer::AuctionLayer& popup) {
        return std::static_pointer_cast<engine::Button>(popup.ui("btnOk"))->getTitleText();
    };
    // The two popups have different types, and a braced list in a range-for needs one, hence the
    // casts to the common base. The raw pointers are good for the loop because confirm and result
    // own the popups until the test ends.
    for (const layer::AuctionLayer* popup :
         {static_cast<layer::AuctionLayer*>(confirm.get()), static_cast<layer::AuctionLayer*>(result.get())}) {
        EXPECT_EQ(image(*popup, "frame"), "Auction/auction_frame_bg_yellow.png");
        EXPECT_EQ(popup->ui("frame")->getContentSize(), (engine::Size{665, 426}));
        EXPECT_EQ(image(*popup, "line"), "Auction/auction_sp_line2.png");
        EXPECT_EQ(image(*popup, "btnOk"), "Auction/auction_btn_red.png");
        EXPECT_EQ(caption(*popup), "好的");
        // The dimming backdrop covers the screen.
        EXPECT_EQ(popup->ui("bg")->getContentSize(), kScreen);
    }
    EXPECT_EQ(image(*confirm, "btnClose"), "Auction/auction_sp_close_bg.png");
    EXPECT_EQ(image(*confirm, "closeSp"), "Auction/auction_btn_close.png");
    const auto box = confirm->uiAs<engine::CheckBox>("checkBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getBackgroundImage(), "Auction/auction_btn_box.png");
    EXPECT_EQ(box->getCrossImage(), "Auction/auction_btn_box2.png");
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(textOf(confirm->ui("lbRemind")), "不再提示");

    // The success notice has no close button and is closed by its OK. The confirmation is the
    // reverse: its OK leaves it open and btnClose removes it.
    EXPECT_EQ(result->ui("btnClose"), nullptr);
    EXPECT_EQ(image(*result, "spSuccess"), "Auction/auction_sp_success.png");
    EXPECT_EQ(textOf(result->ui("lbTitle")), "太棒了！叫价成功！");
}

TEST_F(AuctionOfferTest, OkOnTheConfirmationLeavesEverythingAsItWasTickedOrNot)
{
    auto confirm = AuctionLayer::make<AuctionOfferConfirm>(rt, AuctionOfferRecord{9.8, 5});
    hall->addChild(confirm);
    const auto box = confirm->uiAs<engine::CheckBox>("checkBox");
    // The same popup serves both passes. The box starts unticked, so the single tap in the second
    // pass is what ticks it.
    for (bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        if (ticked)
            tap(*box);
        ASSERT_EQ(box->isSelected(), ticked);
        // Taken after the box has been tapped, so the tick is in both dumps and only what OK does
        // could make them differ.
        const std::string before = hall->dump();
        tap(*confirm->ui("btnOk"));
        EXPECT_EQ(hall->dump(), before);
        EXPECT_EQ(confirm->getParent(), hall.get());
    }
    // The fallback is false, so the check holds when the key was not written as well as when false
    // was stored; a stored true would fail it.
    EXPECT_FALSE(engine.userDefault().getBoolForKey("auction_is_offer_remind", false));
    EXPECT_TRUE(host.callLog().lines().empty());

    tap(*confirm->ui("btnClose"));
    EXPECT_EQ(confirm->getParent(), nullptr);
}

TEST_F(AuctionOfferTest, OkOnTheSuccessNoticeClosesIt)
{
    auto result = AuctionLayer::make<AuctionOfferResult>(rt, AuctionOfferRecord{9.8, 5});
    hall->addChild(result);
    tap(*result->ui("btnOk"));
    EXPECT_EQ(result->getParent(), nullptr);
    // The popup was the hall's one child, so an empty hall shows that closing it leaves nothing
    // behind, such as a backdrop.
    EXPECT_TRUE(hall->getChildren().empty());
}

TEST_F(AuctionOfferTest, TitleLineAndThirdColumnFollowTheKind)
{
    useDocument(kBids);
    // Type 1 puts the record's third field into the title as the number of bidders; type 2 or no
    // type puts in the fourth as the user's own bids. The unused number is often filled in too, so
    // a mix-up would show: with 13 and 14 given, type 1 must say 13 and type 2 must say 14. Absent
    // values become 124, 55 and 50元话费卡.
    const struct {
        AuctionOfferListRecord record;
        const char* title;
        std::vector<std::string> orange;
        const char* third;
    } cases[] = {
        {{1, "item1", 13.0, 14.0}, "在【item1】的竞拍中，共有13人参与竞价", {"item1", "13"}, "昵称"},
        {{2, "item1", 13.0, 14.0}, "在【item1】的竞拍中，您一共叫价14次", {"item1", "14"}, "时间"},
        {{1, "item1", std::nullopt, 14.0}, "在【item1】的竞拍中，共有124人参与竞价", {"item1", "124"}, "昵称"},
        {{std::nullopt, "item1", 13.0, std::nullopt}, "在【item1】的竞拍中，您一共叫价55次", {"item1", "55"}, "时间"},
        {{1, std::nullopt, std::string("7"), std::nullopt},
         "在【50元话费卡】的竞拍中，共有7人参与竞价",
         {"50元话费卡", "7"},
         "昵称"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto popup = AuctionLayer::make<AuctionOfferList>(rt, c.record);
        EXPECT_EQ(titleOf(*popup), c.title);
        // The lot's name and the number are the orange parts, in the order they stand in the
        // title.
        EXPECT_EQ(orangeRuns(*popup), c.orange);
        EXPECT_EQ(textOf(popup->ui("lbCol1")), "价格");
        EXPECT_EQ(textOf(popup->ui("lbCol2")), "状态");
        EXPECT_EQ(textOf(popup->ui("lbCol3")), c.third);
    }
}

TEST_F(AuctionOfferTest, RowsShowPriceStateAndTheKindsThirdColumnWithTheirDefaults)
{
    useDocument(kBids);
    // Type 1 fills the third column with nicknames. The last two bids have none and show the
    // class's own constant, so the test does not repeat that text.
    auto all = AuctionLayer::make<AuctionOfferList>(rt, AuctionOfferListRecord{.Type = 1});
    EXPECT_THAT(rows(*all),
                ElementsAre(ElementsAre("5.5元", "出局", "阿花"), ElementsAre("5元", "中拍", "老王"),
                            ElementsAre("9.80元", "唯一", "小明"),
                            ElementsAre("5.22元", "出局", AuctionOfferList::kNoNickname),
                            ElementsAre("5.22元", "出局", AuctionOfferList::kNoNickname)));
    // Made without a record, the popup lists the user's own bids: the same rows, with the bid's
    // time in the third column and 00:00:00 where it is absent.
    auto mine = AuctionLayer::make<AuctionOfferList>(rt);
    EXPECT_THAT(rows(*mine),
                ElementsAre(ElementsAre("5.5元", "出局", "10:12:05"), ElementsAre("5元", "中拍", "10:20:41"),
                            ElementsAre("9.80元", "唯一", "10:31:17"), ElementsAre("5.22元", "出局", "00:00:00"),
                            ElementsAre("5.22元", "出局", "00:00:00")));
    for (const auto& row : mine->getInfoList()->getItems())
        EXPECT_EQ(row->getContentSize(), (engine::Size{665, 46}));
}

// The choice depends on the last bidder and the list's type, not on the bid in a row. With user
// 1001 and type 1, the five rows are all marked, although the document names three different
// bidders.
TEST_F(AuctionOfferTest, TheHighlightIsDecidedOnceForTheWholeList)
{
    useDocument(kBids);
    const struct {
        std::int64_t userId;
        std::optional<int> type;
        bool every;
    } cases[] = {
        {1001, 1, true},  // the user holds the last bid: every row of all bids
        {1001, 2, false},  // never in the user's own bids
        {1001, std::nullopt, false},  //
        {2002, 1, false},  // someone else's last bid: no row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId);
        // Has to be set before the popup is made, since the rows get their band and colour while
        // they are built and nothing here rebuilds them.
        host.dataBridge().userId = c.userId;
        auto popup = AuctionLayer::make<AuctionOfferList>(rt, AuctionOfferListRecord{.Type = c.type});
        // The 5 is the number of bids in kBids and must follow it if bids are added there.
        EXPECT_THAT(highlighted(*popup), ElementsAreArray(std::vector<bool>(5, c.every)));
    }
    host.dataBridge().userId = 1001;
    auto popup = AuctionLayer::make<AuctionOfferList>(rt, AuctionOfferListRecord{.Type = 1});
    const auto band = popup->getInfoList()->getItem(0)->getChildByName("band");
    // The band is 50 high in a row of 46, so it is 4 units taller than the row it marks.
    EXPECT_EQ(band->getContentSize(), (engine::Size{665, 50}));
    EXPECT_EQ(std::static_pointer_cast<engine::LayerColor>(band)->getColor4B().a, 255);
}

TEST_F(AuctionOfferTest, AnEmptyBidListGivesTheFrameHeaderAndTitleWithoutRows)
{
    // The document has no lastUserID either, so a popup of type 1 must also be built when there is
    // no last bidder to compare with.
    useDocument(R"({"getOfferList": {"looptabOffer": []}})");
    auto popup = AuctionLayer::make<AuctionOfferList>(rt, AuctionOfferListRecord{.Type = 1, .Name = "item1"});
    EXPECT_TRUE(popup->getInfoList()->getItems().empty());
    // The 124 is the default for the number the record leaves out. It does not come from counting
    // the bids, which would give 0.
    EXPECT_EQ(titleOf(*popup), "在【item1】的竞拍中，共有124人参与竞价");
    EXPECT_EQ(popup->ui("header")->getContentSize(), (engine::Size{665, 46}));
    EXPECT_TRUE(popup->ui("frame") && popup->ui("btnClose"));
}

TEST_F(AuctionOfferTest, RebuildingTheRowsReplacesTheListAndClosingRemovesThePopup)
{
    useDocument(kBids);
    auto popup = AuctionLayer::make<AuctionOfferList>(rt, AuctionOfferListRecord{.Type = 1});
    hall->addChild(popup);
    // A weak pointer does not keep the old list alive, so its expiry proves that the popup and the
    // node tree both let go of it. A shared pointer held here would hide a leftover reference.
    const std::weak_ptr<engine::ListView> first = popup->getInfoList();
    popup->updateInfoList();
    EXPECT_TRUE(first.expired());
    const auto lists = std::count_if(popup->getChildren().begin(), popup->getChildren().end(), [](const auto& child) {
        return std::dynamic_pointer_cast<engine::ListView>(child) != nullptr;
    });
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(popup->getInfoList()->getItems().size(), 5u);
    // The list hangs inside the frame, right under the header.
    const engine::Rect listBox = popup->getInfoList()->getBoundingBox();
    const engine::Rect header = popup->ui("header")->getBoundingBox();
    // With y growing upwards, the list's top edge is its origin plus its height, and it must meet
    // the header's bottom edge exactly, without a gap or an overlap.
    EXPECT_EQ(listBox.origin.y + listBox.size.height, header.origin.y);
    // The five rows of 46 add up to 230, which fits in the height of 255 as long as any gaps
    // between them stay within 25.
    EXPECT_EQ(listBox.size, (engine::Size{665, 255}));

    tap(*popup->ui("btnClose"));
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
