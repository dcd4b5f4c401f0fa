/*
 * Plays through the form in which a winner enters a name, phone number and address and picks a
 * speech, using the same taps and typed text as a player. Every test starts with a fresh popup on
 * the running hall, and the helpers read its nodes by name. The speech list exists only while it
 * is open, so a test has to tap the picker before it can reach a row. Buttons are judged by what
 * they leave behind: the tree of the hall and the calls made to the host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuctionFixture.h"
#include "app/mediator/AuctionScene/AuctionGetAward.h"
#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/Button.h"
#include "engine/Sprite.h"

namespace {

using engine::TextField;
using layer::AuctionGetAward;
using layer::AuctionLayer;
using ::testing::ElementsAre;
namespace ui = layer::auction_popup;

class AuctionGetAwardTest : public auction_testing::AuctionTest {
protected:
    // The popup member is already made when this body runs, and the base constructor, which boots
    // the layer, ran before that. Making the popup needs the booted runtime, so this order
    // matters.
    AuctionGetAwardTest() { hall->addChild(popup); }

    std::string speechShown() const { return textOf(popup->ui("lbSpeech")); }
    bool speechLabelVisible() const { return popup->ui("lbSpeech")->isVisible(); }
    // The touch area of speech row `idx` (from 1).
    std::shared_ptr<engine::Node> speechRow(int idx) const
    {
        // Rows are stored from 0 but tagged from 1: row 3 is item 2 with a child tagged 3. The
        // list must be open, and idx must be at least 1, since 0 would wrap to a huge unsigned
        // position.
        return popup->getSpeechList()->getItem(static_cast<std::size_t>(idx - 1))->getChildByTag(idx);
    }
    std::string titleLine(int n) const
    {
        // A title line is made of several labels, one for each stretch of colour, so its text has
        // to be joined before it can be compared.
        return ui::textOfLine(*popup->ui("titleNode")->getChildByName("titleLine" + std::to_string(n)));
    }

    std::shared_ptr<AuctionGetAward> popup = AuctionLayer::make<AuctionGetAward>(rt);
};

// The limits count characters, not bytes. Eight Chinese characters are cut to six, which already
// take 18 bytes in UTF-8, and 15 phone digits are cut to 11. The address keeps all 300 letters.
TEST_F(AuctionGetAwardTest, FieldsHaveTheirTitlesPlaceholdersAndLongestTexts)
{
    const std::string longAddress(300, 'a');
    const struct {
        std::shared_ptr<TextField> field;
        const char* title;
        const char* titleLabel;
        const char* placeholder;
        std::string typed;
        std::string kept;
    } cases[] = {
        {popup->getEditName(), "姓名（必填）", "lbName", "请输入姓名", "张三李四王五赵六", "张三李四王五"},
        {popup->getEditPhone(), "手机（必填）", "lbPhone", "请输入电话号码", "138001380001234", "13800138000"},
        {popup->getEditAddress(), "地址（必填）", "lbAddress", "请输入地址", longAddress, longAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(c.field);
        EXPECT_EQ(textOf(popup->ui(c.titleLabel)), c.title);
        EXPECT_EQ(c.field->getPlaceHolder(), c.placeholder);
        EXPECT_EQ(c.field->getFontSize(), 32);
        EXPECT_EQ(c.field->getTextColor(), (engine::Color4B{0, 0, 0, 255}));
        EXPECT_EQ(c.field->getTextVerticalAlignment(), engine::TextVAlignment::Top);
        // The parent comes as a plain pointer, so shared_from_this turns it back into an owning
        // one that can be cast to the background's type.
        const auto bg = std::dynamic_pointer_cast<engine::Scale9Sprite>(
            std::static_pointer_cast<engine::Node>(c.field)->getParent()->shared_from_this());
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->getImageName(), "Auction/auction_sp_chat_edit_bg.png");
        EXPECT_EQ(bg->getContentSize(), (engine::Size{276, 56}));
        EXPECT_TRUE(c.field->typeText(c.typed));
        EXPECT_EQ(c.field->getString(), c.kept);
    }
    // The 300 letters could also fit under some higher limit, so this checks that the address has
    // none at all.
    EXPECT_FALSE(popup->getEditAddress()->isMaxLengthEnabled());
}

TEST_F(AuctionGetAwardTest, TappingIntoAFieldEmptiesItEveryTime)
{
    for (const auto& field : {popup->getEditName(), popup->getEditPhone(), popup->getEditAddress()}) {
        field->typeText("12345");
        ASSERT_EQ(field->getString(), "12345");
        tap(*field);
        EXPECT_TRUE(field->isAttached());
        EXPECT_EQ(field->getString(), "");
        // Adds to the field that is already attached, without a tap, so nothing is emptied first.
        // That makes it possible to see whether detaching keeps the text.
        field->insertText("67");
        field->detachInputMethod();  // the phone field reads its text and keeps it
        EXPECT_EQ(field->getString(), "67");
        field->typeText("89");  // typing taps in first: what was there is gone
        EXPECT_EQ(field->getString(), "89");
    }
}

TEST_F(AuctionGetAwardTest, SpeechPickerOpensChoosesAndClosesKeepingTheChoice)
{
    EXPECT_EQ(speechShown(), "thanks1");
    EXPECT_EQ(popup->getSpeechList(), nullptr);

    // Opening: the list takes the label's place, which hides.
    tap(*popup->ui("btnSpeech"));
    ASSERT_TRUE(popup->isSpeechListOpen());
    const auto list = popup->getSpeechList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(speechLabelVisible());
    EXPECT_EQ(list->getContentSize(), (engine::Size{500, 104}));
    const engine::Rect box = list->getBoundingBox();
    const engine::Rect label = popup->ui("lbSpeech")->getBoundingBox();
    // The origin of a box is its lower left corner, so its top is the origin plus the height. The
    // tops are compared because the list, 104 high, hangs down from where the label begins.
    const engine::Vec2 listTopLeft{box.origin.x, box.origin.y + box.size.height};
    EXPECT_EQ(listTopLeft, (engine::Vec2{label.origin.x, label.origin.y + label.size.height}));
    std::vector<std::string> rows;
    for (const auto& row : list->getItems())
        rows.push_back(textOf(row->getChildren().front()));
    EXPECT_THAT(rows, ElementsAre("thanks1", "thanks2", "thanks3", "thanks4"));

    // Choosing the third row closes the list and shows the choice.
    tap(*speechRow(3));
    EXPECT_FALSE(popup->isSpeechListOpen());
    // The test still holds the old list here, so this shows only that the popup let go of it. The
    // weak pointer below goes further.
    EXPECT_EQ(popup->getSpeechList(), nullptr);
    EXPECT_TRUE(speechLabelVisible());
    EXPECT_EQ(speechShown(), "thanks3");
    EXPECT_EQ(popup->getSpeechIdx(), 3);

    // The picker while the list is open closes it and keeps the choice.
    tap(*popup->ui("btnSpeech"));
    // A weak pointer keeps nothing alive, so its expiry after the second tap proves that the
    // closed list was destroyed and not merely detached.
    const std::weak_ptr<engine::ListView> reopened = popup->getSpeechList();
    ASSERT_FALSE(reopened.expired());
    tap(*popup->ui("btnSpeech"));
    EXPECT_TRUE(reopened.expired());
    EXPECT_FALSE(popup->isSpeechListOpen());
    EXPECT_TRUE(speechLabelVisible());
    EXPECT_EQ(speechShown(), "thanks3");
}

// Valid numbers run from 1 to 4. The values just outside, 0 and 5, and a negative one give the
// first speech instead of failing.
TEST_F(AuctionGetAwardTest, SpeechByIndexFallsBackToTheFirst)
{
    const std::pair<int, const char*> cases[] = {{1, "thanks1"}, {2, "thanks2"}, {3, "thanks3"}, {4, "thanks4"},
                                                 {0, "thanks1"}, {5, "thanks1"}, {-1, "thanks1"}};
    for (const auto& [idx, text] : cases)
        EXPECT_EQ(AuctionGetAward::getSpeechByIdx(idx), text) << idx;
}

TEST_F(AuctionGetAwardTest, TitleLinesTextsAndImages)
{
    EXPECT_EQ(titleLine(1), "请完善领奖基本信息，之后客服会联系核对。填写获奖感言和");
    EXPECT_EQ(titleLine(2), "上传照片后可以获得额外的叫价券礼包！");
    std::vector<std::string> orange;
    for (int n : {1, 2})
        for (const auto& run : popup->ui("titleNode")->getChildByName("titleLine" + std::to_string(n))->getChildren()) {
            // The cast is unchecked and relies on every child of a title line being a label.
            const auto label = std::static_pointer_cast<engine::Label>(run);
            EXPECT_EQ(label->getSystemFontSize(), 24);
            // The constant has no alpha, while a label's text colour does, so full opacity is
            // added for the comparison.
            if (label->getTextColor() == engine::Color4B{ui::kOrange.r, ui::kOrange.g, ui::kOrange.b, 255})
                orange.push_back(label->getString());
        }
    EXPECT_THAT(orange, ElementsAre("获奖感言", "和", "上传照片"));

    EXPECT_EQ(textOf(popup->ui("lbSpeechTitle")), "获奖感言");
    EXPECT_EQ(textOf(popup->ui("lbPhotoTitle")), "上传照片");
    EXPECT_EQ(textOf(popup->ui("lbExample")), "示例");
    const auto explain = popup->uiAs<engine::Label>("lbExplain");
    EXPECT_EQ(explain->getString(), "说明：玩家需要上传本人带有【啾啾游戏】标识或者啾号的真实照片");
    EXPECT_EQ(explain->getContentSize(), (engine::Size{268, 100}));
    EXPECT_EQ(explain->getSystemFontSize(), 20);
    EXPECT_EQ(explain->getHorizontalAlignment(), engine::TextHAlignment::Left);
    EXPECT_EQ(explain->getVerticalAlignment(), engine::TextVAlignment::Top);

    const auto frame = popup->uiAs<engine::Sprite>("frame");
    EXPECT_EQ(frame->getImageName(), "Auction/auction_frame_bg_yellow.png");
    EXPECT_EQ(frame->getContentSize(), (engine::Size{936, 530}));
    const auto button = [this](const char* name) { return popup->uiAs<engine::Button>(name); };
    EXPECT_EQ(button("btnSpeech")->getNormalImage(), "Auction/auction_sp_chui.png");
    EXPECT_EQ(button("btnUpHead")->getNormalImage(), "Auction/auction_btn_up_head.png");
    EXPECT_EQ(button("btnClose")->getNormalImage(), "Auction/auction_sp_close_bg.png");
    EXPECT_EQ(popup->uiAs<engine::Sprite>("closeSp")->getImageName(), "Auction/auction_btn_close.png");
    EXPECT_EQ(button("btnOk")->getNormalImage(), "Auction/auction_btn_red.png");
    EXPECT_EQ(button("btnOk")->getTitleText(), "确定");
}

// OK is tapped with all three fields still empty, and neither it nor the photo button may change
// the hall's tree or call the host. Closing takes the popup off the hall and makes exactly one
// host call.
TEST_F(AuctionGetAwardTest, OkAndPhotoDoNothingAndCloseLeavesForTheHall)
{
    const std::string before = hall->dump();
    tap(*popup->ui("btnOk"));
    tap(*popup->ui("btnUpHead"));
    EXPECT_EQ(hall->dump(), before);
    EXPECT_TRUE(host.callLog().lines().empty());

    tap(*popup->ui("btnClose"));
    // The fixture still owns the popup, so it can be asked for its parent after it has left the
    // hall.
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_THAT(host.callLog().lines(), ElementsAre("gotoCppMainScene"));
    EXPECT_EQ(engine.director().getRunningScene()->getName(), "HallScene");
}

}  // namespace
