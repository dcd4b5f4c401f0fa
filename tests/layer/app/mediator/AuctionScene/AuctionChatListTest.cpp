#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuctionFixture.h"
#include "app/managers/ZZFacade.h"
#include "app/mediator/AuctionScene/AuctionChatList.h"
#include "engine/Button.h"
#include "engine/Sprite.h"

namespace {

using layer::AuctionChatList;
using layer::AuctionLayer;
using ::testing::ElementsAre;

// n CJK characters: 16 of them fill a line of 400 at size 24.
std::string cjk(std::size_t n)
{
    // A character is 24 wide, so 16 make 384 and a 17th would reach 408 and wrap. It counts as one
    // character but takes three bytes in UTF-8.
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += "话";
    return text;
}

class AuctionChatListTest : public auction_testing::AuctionTest {
protected:
    // Set before a popup is made, because the message labels take their font name from this
    // global.
    AuctionChatListTest() { rt.setGlobal("CFG_SYSTEM_FONT", "HostSans"); }

    // A document whose chat list holds `messages`, in order.
    void useChat(const std::vector<std::string>& messages)
    {
        // The JSON is put together by hand without escaping, so messages must hold no quotes or
        // backslashes. The comma goes before each entry but the first, and an empty vector gives
        // an empty array.
        std::string list;
        for (const auto& message : messages)
            list += std::string(list.empty() ? "" : ",") + R"({"nikeName": "n", "chatmsg": ")" + message + R"("})";
        useDocument(R"({"getChatList": {"looptabChat": [)" + list + "]}}");
    }
    static std::shared_ptr<engine::Label> messageOf(const std::shared_ptr<engine::Node>& row)
    {
        // Needs a row with a child "bubble" that has a child "message"; the cast relies on the
        // latter being a label.
        return std::static_pointer_cast<engine::Label>(row->getChildByName("bubble")->getChildByName("message"));
    }
    // Whether `node` lies wholly inside the list's rectangle on screen.
    static bool inView(const engine::ListView& list, const engine::Node& node)
    {
        // Compares the vertical extent only, edges included, as the list scrolls up and down.
        const engine::Rect view = list.getWorldBoundingBox();
        const engine::Rect box = node.getWorldBoundingBox();
        return box.origin.y >= view.origin.y && box.origin.y + box.size.height <= view.origin.y + view.size.height;
    }
};

TEST_F(AuctionChatListTest, BubblesFollowTheListAndTheNewestIsInViewAfterOneFrame)
{
    // The rows must overflow the list, or nothing would need scrolling. 128 characters make 8
    // lines, 240 + 20 = 260 high; with 260, 50 and two margins of 10 the content is 590, more than
    // the 500 in view.
    useChat({cjk(128), cjk(128), "C"});
    auto chat = AuctionLayer::make<AuctionChatList>(rt);
    hall->addChild(chat);
    const auto list = chat->getChatList();
    ASSERT_TRUE(list);
    std::vector<std::string> shown;
    for (const auto& row : list->getItems())
        shown.push_back(messageOf(row)->getString());
    EXPECT_THAT(shown, ElementsAre(cjk(128), cjk(128), "C"));
    EXPECT_EQ(list->getContentSize(), (engine::Size{512, 500}));
    EXPECT_EQ(list->getItemsMargin(), 10);

    const auto newest = list->getItems().back();
    EXPECT_FALSE(inView(*list, *newest));  // not before the frame
    // The jump to the end happens in this frame, and only then is the last row in view.
    engine.director().mainLoop(1.0f / 60);
    EXPECT_TRUE(inView(*list, *newest));
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), 100);
}

TEST_F(AuctionChatListTest, RowsAreAtLeast48HighElseTheMessagePlus20)
{
    // 40 characters wrap as 16 + 16 + 8, three lines or 90 high, so the row is 110. 129 characters
    // fill eight lines and put one on a ninth: 270 + 20 = 290. The empty message would give 20,
    // and the minimum of 48 applies.
    useChat({"", "ok", cjk(40), cjk(129)});
    auto chat = AuctionLayer::make<AuctionChatList>(rt);
    const struct {
        float row;
        engine::Size label;
    } expected[] = {
        {48, {0, 0}},  // no line at all
        {50, {24, 30}},  // one line: 30 + 20
        {110, {384, 90}},  // three lines
        {290, {384, 270}},  // nine lines
    };
    const auto& rows = chat->getChatList()->getItems();
    // Stops here on a wrong count, as the loop below indexes the expected values by row.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto label = messageOf(rows[i]);
        EXPECT_EQ(label->getSystemFontName(), "HostSans");
        EXPECT_EQ(label->getSystemFontSize(), 24);
        EXPECT_EQ(label->getTextColor(), (engine::Color4B{0, 0, 0, 255}));
        EXPECT_EQ(label->getContentSize(), expected[i].label);
        EXPECT_EQ(rows[i]->getContentSize(), (engine::Size{512, expected[i].row}));
        // The bubble: the message plus 10 around it, 10 from the row's left edge, centred.
        const auto bubble = std::static_pointer_cast<engine::Sprite>(rows[i]->getChildByName("bubble"));
        EXPECT_EQ(bubble->getImageName(), "Auction/auction_sp_chat_edit_bg.png");
        const engine::Size size = bubble->getContentSize();
        EXPECT_EQ(size, (engine::Size{expected[i].label.width + 20, expected[i].label.height + 20}));
        const engine::Rect box = bubble->getBoundingBox();
        // Only the empty message leaves room above and below its bubble: (48 - 20) / 2 = 14. In
        // the other rows bubble and row are equally high, so y is 0.
        EXPECT_EQ(box.origin, (engine::Vec2{10, (expected[i].row - size.height) / 2}));
        EXPECT_EQ(label->getBoundingBox().origin, (engine::Vec2{10, 10}));
    }
}

TEST_F(AuctionChatListTest, AnEmptyHistoryKeepsTheFieldAndBothButtons)
{
    useChat({});
    auto chat = AuctionLayer::make<AuctionChatList>(rt);
    EXPECT_TRUE(chat->getChatList()->getItems().empty());
    ASSERT_TRUE(chat->getEditChat());
    EXPECT_EQ(chat->uiAs<engine::Button>("btnSend")->getNormalImage(), "Auction/auction_btn_send.png");
    EXPECT_EQ(chat->uiAs<engine::Button>("btnClose")->getNormalImage(), "Auction/auction_btn_close_chat.png");
    const auto frame = chat->uiAs<engine::Sprite>("frame");
    EXPECT_EQ(frame->getImageName(), "Auction/auction_frame_chat.png");
    EXPECT_EQ(frame->getBoundingBox().origin, (engine::Vec2{0, 0}));
    EXPECT_EQ(chat->ui("bg"), nullptr);  // no backdrop
}

TEST_F(AuctionChatListTest, TheFieldTakes140CharactersAndRefusesThe141st)
{
    useChat({});
    auto chat = AuctionLayer::make<AuctionChatList>(rt);
    const auto field = chat->getEditChat();
    EXPECT_EQ(field->getPlaceHolder(), "140个文字");
    EXPECT_EQ(field->getFontSize(), 32);
    EXPECT_EQ(field->getContentSize(), (engine::Size{245, 60}));
    const auto bg = std::static_pointer_cast<engine::Node>(field)->getParent();
    EXPECT_EQ(bg->getContentSize(), (engine::Size{350, 56}));

    field->attachInputMethod();
    // The limit counts characters, not bytes: these 139 take 417 bytes in UTF-8. The "a" is the
    // 140th, and the refused "b" leaves the text as it was.
    EXPECT_TRUE(field->insertText(cjk(139)));
    EXPECT_TRUE(field->insertText("a"));
    EXPECT_FALSE(field->insertText("b"));
    EXPECT_EQ(field->getString(), cjk(139) + "a");
}

TEST_F(AuctionChatListTest, ClosingRaisesTheEventOnceAfterLeavingAndStaysInTheAuction)
{
    useChat({"A"});
    // A parent between hall and popup, so the test can tell the popup leaving from its page being
    // removed.
    auto page = engine::Node::create();
    hall->addChild(page);
    auto chat = AuctionLayer::make<AuctionChatList>(rt);
    page->addChild(chat);
    std::vector<std::size_t> heard;  // the arguments of each event
    // Read inside the listener, because what matters is whether the popup had already left its
    // parent when the event was raised.
    bool leftFirst = false;
    const auto listener = layer::facade(rt)->addCustomEventListener(AuctionChatList::events::CLOSE_CHAT_EVENT,
                                                                    [&](engine::EventCustom& event) {
                                                                        heard.push_back(event.userdata.size());
                                                                        leftFirst = chat->getParent() == nullptr;
                                                                    });
    EXPECT_STREQ(AuctionChatList::events::CLOSE_CHAT_EVENT, "CLOSE_CHAT_EVENT");

    tap(*chat->ui("btnClose"));
    EXPECT_THAT(heard, ElementsAre(0u));
    EXPECT_TRUE(leftFirst);
    // Closing the chat makes no call to the host and changes neither the running scene nor the
    // page.
    EXPECT_TRUE(host.callLog().lines().empty());
    EXPECT_EQ(engine.director().getRunningScene(), hall);
    EXPECT_EQ(page->getParent(), hall.get());

    // The jump that was still due goes with the popup.
    chat.reset();
    // The popup has been let go by now, so a jump still scheduled must do no harm in this frame,
    // and no second event may follow.
    engine.director().mainLoop(1.0f / 60);
    EXPECT_THAT(heard, ElementsAre(0u));
    // The listener captures local variables by reference, so it is removed before they go out of
    // scope.
    layer::facade(rt)->removeEventListener(listener);
}

}  // namespace
