/*
 * Shows the result of an ended lot and runs the chat strip at its foot. build makes the widgets
 * from the table, then hooks up the record buttons and the chat listener; relateInfo writes the
 * record over the placeholder texts and fills the empty nodes for avatar, lot face and chat. The
 * strip and the chat history take turns: openChatList hides the one and adds the other, and the
 * close event on the facade's bus brings the strip back. doCleanup takes the listener off that
 * bus.
 */
#include "app/mediator/AuctionScene/AuctionItemDetailOver.h"

#include "app/mediator/AuctionScene/AuctionChatList.h"
#include "app/mediator/AuctionScene/AuctionLotFace.h"
#include "app/views/UICircleNode.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "host/NewButton.h"

namespace layer {
namespace {

constexpr const char* kModule = "app.mediator.AuctionScene.AuctionItemDetailOver";
constexpr const char* kAvatar = "public/classic_1.png";
constexpr const char* kChatIcon = "Auction/auction_sp_chat_icon.png";
constexpr float kAvatarDiameter = 240;
constexpr float kChatWrap = 400;
constexpr float kPriceGap = 10;
constexpr float kPriceSize = 28;
constexpr float kSmallPriceSize = 20;
// The other children that this code adds to the page or its nodes use z 0 or 1.
constexpr int kPopupZ = 10;  // the chat history in front of the frame and the bars
constexpr float kTitleX = 790;
constexpr float kValueX = 915;

// Texts such as "speech", "winner" and "0元" are placeholders that relateInfo replaces. The
// captions of the record buttons name their button as parent, so their 90, 30 counts from the
// button and not from the page.
UiList layout()
{
    const UiColor yellow(255, 238, 53);
    const engine::Vec2 left{0, 0.5f};
    const std::vector<std::string> recordButton{"Auction/auction_btn_of_me.png", "Auction/auction_btn_of_me.png"};
    return {
        // clang-format off
        {.n = "lotNode", .t = "node", .x = 20, .y = 140},
        {.n = "userCount", .t = "txt", .x = 193, .y = 118, .size = 22, .txt = "0人参与竞拍"},
        {.n = "avatarNode", .t = "node", .x = 520, .y = 500},
        {.n = "speechBubble", .t = "sp", .x = 1010, .y = 552, .res = {"Auction/auction_sp_bid_speech.png"}},
        {.n = "speech", .t = "txt", .x = 1010, .y = 560, .size = 22, .txt = "speech", .rect = {460, 110}, .align = engine::TextHAlignment::Left, .valign = engine::TextVAlignment::Top},
        {.n = "winnerPanel", .t = "sp", .x = 1010, .y = 345, .res = {"Auction/auction_sp_bid.png"}},
        {.n = "winnerTitle", .t = "txt", .x = kTitleX, .y = 425, .arc = left, .size = 24, .txt = "中标玩家"},
        {.n = "winner", .t = "txt", .x = kValueX, .y = 425, .arc = left, .size = 24, .txt = "winner"},
        {.n = "priceTitle", .t = "txt", .x = kTitleX, .y = 345, .arc = left, .size = 24, .txt = "中标价"},
        {.n = "price", .t = "txt", .x = kValueX, .y = 345, .arc = left, .size = kPriceSize, .color = yellow, .txt = "0元"},
        {.n = "bidsTitle", .t = "txt", .x = kTitleX, .y = 265, .arc = left, .size = 24, .txt = "竞拍"},
        {.n = "bids", .t = "txt", .x = kValueX, .y = 265, .arc = left, .size = 24, .txt = "0次"},
        {.n = "beginRow", .t = "sp", .x = 730, .y = 185, .res = {"Auction/auction_sp_offer_wide2.png"}},
        {.n = "beginIcon", .t = "sp", .x = 460, .y = 185, .res = {"Auction/auction_sp_time3.png"}},
        {.n = "beginTitle", .t = "txt", .x = 490, .y = 185, .arc = left, .size = 22, .txt = "开始时间"},
        {.n = "beginTime", .t = "txt", .x = 600, .y = 185, .arc = left, .size = 22, .txt = "00:00"},
        {.n = "endRow", .t = "sp", .x = 730, .y = 125, .res = {"Auction/auction_sp_offer_wide2.png"}},
        {.n = "endIcon", .t = "sp", .x = 460, .y = 125, .res = {"Auction/auction_sp_time4.png"}},
        {.n = "endTitle", .t = "txt", .x = 490, .y = 125, .arc = left, .size = 22, .txt = "结束时间"},
        {.n = "endTime", .t = "txt", .x = 600, .y = 125, .arc = left, .size = 22, .txt = "00:00"},
        {.n = "btnMine", .t = "btn", .x = 520, .y = 340, .res = recordButton},
        {.n = "btnMineText", .t = "txt", .parent = "btnMine", .x = 90, .y = 30, .size = 24, .txt = "我的叫价"},
        {.n = "btnAll", .t = "btn", .x = 520, .y = 265, .res = recordButton},
        {.n = "btnAllText", .t = "txt", .parent = "btnAll", .x = 90, .y = 30, .size = 24, .txt = "全部叫价"},
        {.n = "remindBg", .t = "sp", .x = 760, .y = 50, .res = {"Auction/auction_sp_remind_bg.png"}},
        {.n = "remind", .t = "txt", .x = 760, .y = 50, .size = 18, .txt = "温馨提示：中标玩家上传与拍品合照后，还能获得赠礼哦！不要错过！", .rect = {480, 70}, .align = engine::TextHAlignment::Left},
        {.n = "chatNode", .t = "node", .x = 20, .y = 10},
        // clang-format on
    };
}

}  // namespace

AuctionItemDetailOver::AuctionItemDetailOver(rt::Runtime& rt, AuctionLotPtr lot)
    : AuctionDetailPage(rt, kModule, std::move(lot))
{}

void AuctionItemDetailOver::build()
{
    buildDetail(layout(), kClockTag);
    // Hooked up after buildDetail, since the buttons come from the table passed to it. Both share
    // one handler, which is not told which of them was clicked.
    onClick(ui("btnMine"), &AuctionItemDetailOver::openOfferList);
    onClick(ui("btnAll"), &AuctionItemDetailOver::openOfferList);
    listenForChatClose();
}

void AuctionItemDetailOver::relateInfo()
{
    updateCurTime();
    // An absent speech or nickname becomes an empty text, so the placeholder does not stay on
    // screen.
    setText("speech", lot_->UserTalk.value_or(""));
    drawAvatar();
    setText("winner", lot_->LastNikeName.value_or(""));
    showPrice();
    setText("bids", textOr("SaleCount", lot_->SaleCount, "次"));
    setText("beginTime", textOr("BeginTime", lot_->BeginTime));
    setText("endTime", textOr("EndTime", lot_->EndTime));
    setText("userCount", textOr("userCount", lot_->userCount, "人参与竞拍"));
    if (auto lotNode = ui("lotNode"))
        drawLotFace(rt_, lotNode, *lot_);
    drawChatStrip();
    addTitleBar();
    addActionButton({1030, 15}, &AuctionItemDetailOver::openAward);
}

void AuctionItemDetailOver::drawAvatar()
{
    auto node = ui("avatarNode");
    if (!node)
        return;
    // Emptied first, so that a repeated call replaces the avatar and does not stack a second one.
    // The picture is a constant and does not depend on the lot.
    node->removeAllChildren();
    auto circle = UICircleNode::create(rt_, kAvatarDiameter, kAvatar);
    circle->getSprite()->setFlippedX(true);
    node->addChild(circle, 0, "avatar");
}

// Shows the price twice: large with the unit, and small without it to the right. If the record's
// price reads 12.50, the labels show "12.50元" and "12.50"; with no price both show kNoValue and
// the unit is left out.
void AuctionItemDetailOver::showPrice()
{
    auto price = uiAs<engine::Label>("price");
    if (!price)
        return;
    const bool known = has("LastPrice", lot_->LastPrice.has_value());
    const std::string value = known ? lot_->LastPrice->text() : kNoValue;
    price->setString(known ? value + "元" : value);

    engine::Node* parent = price->getParent();
    // Taken away by name before the new one is added, so repeated calls leave a single small
    // label.
    parent->removeChildByName("priceSmall");
    auto small = engine::Label::createWithSystemFont(value, systemFontName(rt_), kSmallPriceSize);
    small->setTextColor(price->getTextColor());
    small->setAnchorPoint({0, 0});
    // Measured after setString, because the width follows the new text. The large label starts at
    // 915; if it is 100 wide, the small one starts at 915 + 100 + 10 = 1025, with the lower edges
    // level.
    const engine::Rect box = price->getBoundingBox();
    small->setPosition(box.getMaxX() + kPriceGap, box.getMinY());
    parent->addChild(small, 0, "priceSmall");
    // Overwrites the entry of an earlier small label, which would otherwise still point to the one
    // just removed.
    uis.insert_or_assign("priceSmall", small);
}

void AuctionItemDetailOver::drawChatStrip()
{
    auto node = ui("chatNode");
    if (!node)
        return;
    node->removeAllChildren();
    engine::Director& director = rt_.engine().director();
    // Stays 0 if the background picture can't be made; the text and the button are still added,
    // then placed around the node's lower edge. With a background 60 high, the text's top is at 52
    // and the button's centre at 30.
    float height = 0;
    if (auto background = engine::Sprite::create(director.getTextureCache(), "Auction/auction_sp_chat_small_bg.png")) {
        background->setAnchorPoint({0, 0});
        height = background->getContentSize().height;
        node->addChild(background, 0, "chatBg");
    }
    auto text = engine::Label::createWithSystemFont("", systemFontName(rt_), 24);
    text->setMaxLineWidth(kChatWrap);
    text->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    text->setTextColor({255, 255, 255, 255});
    text->setAnchorPoint({0, 1});
    text->setPosition(70, height - 8);
    node->addChild(text, 1, "chatText");
    // The label starts empty. Its entry, like the button's below, replaces the one from an earlier
    // drawing, whose widget has left the node.
    uis.insert_or_assign("chatText", text);
    if (auto button = zz::NewButton::create(director, kChatIcon, kChatIcon)) {
        button->setPosition(36, height / 2);
        node->addChild(button, 1, "btnChat");
        uis.insert_or_assign("btnChat", button);
        onClick(button, &AuctionItemDetailOver::openChatList);
    }
}

void AuctionItemDetailOver::listenForChatClose()
{
    const std::shared_ptr<ZZFacade> bus = facade(rt_);
    // The listener holds the page weakly, so being registered on the bus does not keep the page
    // alive; an event that comes after the page is gone does nothing.
    const std::weak_ptr<engine::Node> weak = weak_from_this();
    chatListener_
        = bus->addCustomEventListener(AuctionChatList::events::CLOSE_CHAT_EVENT, [weak](engine::EventCustom&) {
              if (auto self = weak.lock())
                  static_cast<AuctionItemDetailOver&>(*self).showChatNode();
          });
    // Kept for doCleanup, which must remove the listener from the same bus; held weakly, so the
    // page does not prolong the bus's life.
    facade_ = bus;
}

// The strip stays hidden until CLOSE_CHAT_EVENT arrives and showChatNode runs, so whatever closes
// the history has to send that event.
void AuctionItemDetailOver::openChatList()
{
    if (auto node = ui("chatNode"))
        node->setVisible(false);
    auto chat = make<AuctionChatList>(rt_);
    chat->setPosition(0, 0);
    addChild(chat, kPopupZ);
}

void AuctionItemDetailOver::showChatNode()
{
    if (auto node = ui("chatNode"))
        node->setVisible(true);
}

void AuctionItemDetailOver::openOfferList() {}

void AuctionItemDetailOver::openAward() {}

void AuctionItemDetailOver::doCleanup()
{
    AuctionDetailPage::doCleanup();
    // If the bus is already gone there is nothing to remove from. The resets below make a second
    // call skip this step, as chatListener_ is null by then.
    if (auto bus = facade_.lock(); bus && chatListener_)
        bus->removeEventListener(chatListener_);
    chatListener_.reset();
    facade_.reset();
}

rt::Value loadAuctionItemDetailOver(rt::Runtime& rt)
{
    rt.require("app.utilities.GenUiUtil");
    // drawAvatar builds on this module, so it is required before the page's own is loaded.
    rt.require("app.views.UICircleNode");
    return loadAuctionModule(rt, true);
}

}  // namespace layer
