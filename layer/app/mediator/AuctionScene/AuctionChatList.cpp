/*
 * Builds the popup in two stages: fixed controls from a layout description, then the chat rows and
 * input field in relateInfo. The rows come from the proxy's chat list, and a refresh fills a
 * renewed list rather than changing rows in place. Scrolling is deferred through an action, so it
 * can be requested before the rows exist. The popup refers to its list by weak pointer, while the
 * node tree keeps it alive.
 */
#include "app/mediator/AuctionScene/AuctionChatList.h"

#include <algorithm>
#include <string>

#include "app/managers/ZZFacade.h"
#include "app/mediator/AuctionScene/AuctionPopupUi.h"
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace layer {
namespace {

namespace ui = auction_popup;

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionChatList";
constexpr const char* kBubble = "Auction/auction_sp_chat_edit_bg.png";
constexpr engine::Vec2 kEditAt{20, 16};  // the edit background's lower-left corner
constexpr engine::Size kEditBg{350, 56};
constexpr engine::Size kField{245, 60};
constexpr engine::Vec2 kListAt{24, 90};
constexpr engine::Size kList{512, 500};
constexpr float kRowsApart = 10;
constexpr float kRowWidth = 512;
// Works out to 48, which a text 28 high reaches exactly with its padding: 28 + 2 * 10.
constexpr float kLeastRow = 240 * 0.2f;
constexpr float kWrapWidth = 400;
constexpr float kPad = 10;  // around the message in its bubble, and the bubble from the row's left edge

UiList layout()
{
    const engine::Vec2 corner{0, 0};
    // The send button's position derives from the edit background: x is 20 + 350 + 60 = 430, and y
    // is 16 + 56 / 2 = 44, the background's middle.
    return {
        // clang-format off
        {.n = "frame", .t = "sp", .x = 0, .y = 0, .arc = corner, .res = {"Auction/auction_frame_chat.png"}},
        {.n = "editBg", .t = "sp", .x = kEditAt.x, .y = kEditAt.y, .arc = corner, .res = {kBubble}, .size = kEditBg},
        {.n = "btnSend", .t = "btn", .x = kEditAt.x + kEditBg.width + 60, .y = kEditAt.y + kEditBg.height / 2, .res = {"Auction/auction_btn_send.png", "Auction/auction_btn_send.png"}},
        {.n = "btnClose", .t = "btn", .x = 584, .y = 320, .res = {"Auction/auction_btn_close_chat.png", "Auction/auction_btn_close_chat.png"}},
        // clang-format on
    };
}

// One bubble of `message`, in a row at least kLeastRow high.
std::shared_ptr<engine::Node> bubbleRow(rt::Runtime& rt, const std::string& message, const std::string& font)
{
    auto label = engine::Label::createWithSystemFont(message, font, 24);
    label->setMaxLineWidth(kWrapWidth);
    label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    label->setTextColor({0, 0, 0, 255});
    label->setAnchorPoint({0, 0});
    label->setPosition(kPad, kPad);
    const engine::Size text = label->getContentSize();
    // Text 20 high gives a bubble of 40 in a row of 48, centred with 4 to spare above and below;
    // text 100 high gives 120 for both.
    const float height = std::max(kLeastRow, text.height + 2 * kPad);

    engine::Director& director = rt.engine().director();
    auto row = engine::Layout::create(director, {kRowWidth, height});
    row->setTouchEnabled(true);
    row->setSwallowTouches(false);  // the list still scrolls under a finger on a row
    auto bubble = engine::Scale9Sprite::create(director.getTextureCache(), kBubble);
    // Without the image an empty sprite takes its place, so the message still has a parent to
    // appear in.
    if (!bubble)
        bubble = engine::Scale9Sprite::create();
    bubble->setPreferredSize({text.width + 2 * kPad, text.height + 2 * kPad});
    bubble->setAnchorPoint({0, 0.5f});
    bubble->setPosition(kPad, height / 2);
    bubble->addChild(label, 0, "message");
    row->addChild(bubble, 0, "bubble");
    return row;
}

}  // namespace

AuctionChatList::AuctionChatList(rt::Runtime& rt) : AuctionLayer(rt, kModule) {}

void AuctionChatList::build()
{
    buildUis(layout());
    onClick(ui("btnClose"), &AuctionChatList::close);
    relateInfo();
}

void AuctionChatList::relateInfo()
{
    updateChatList();
    editChat = ui::textField(rt_, kField, "140个文字", 140);
    // With no background the field is still created and held in editChat, but it gets no parent
    // here and so is not shown.
    if (auto bg = ui("editBg")) {
        editChat->setAnchorPoint({0, 0.5f});
        editChat->setPosition(kPad, bg->getContentSize().height / 2);
        bg->addChild(editChat);
    }
}

void AuctionChatList::updateChatList()
{
    auto list = ui::renewList(rt_, chatList_, kList);
    list->setPosition(kListAt);
    list->setItemsMargin(kRowsApart);
    // This just queues the scroll; by the time it runs, the rows below have been added.
    jumpToBottom();

    const std::string font = systemFontName(rt_);
    // A record without a message becomes an empty bubble, so rows and records stay one to one.
    for (const AuctionChat& chat : proxy().getChatList().looptabChat)
        list->pushBackCustomItem(bubbleRow(rt_, chat.chatmsg.value_or(""), font));
    addChild(list, 1);
}

void AuctionChatList::jumpToBottom()
{
    // The node holds the pending action and the action its callback, so a strong pointer here
    // would form a cycle. The list is looked up when the callback runs, so one renewed in the
    // meantime is the one scrolled.
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    runAction(engine::Sequence::create({engine::DelayTime::create(0), engine::CallFunc::create([weak] {
                                            if (auto self = weak.lock())
                                                if (auto list = static_cast<AuctionChatList&>(*self).getChatList())
                                                    list->jumpToBottom();
                                        })}));
}

void AuctionChatList::close()
{
    removeFromParentAndCleanup();
    facade(rt_)->dispatchCustomEvent(events::CLOSE_CHAT_EVENT);
}

rt::Value loadAuctionChatList(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    return loadAuctionModule(rt);
}

}  // namespace layer
