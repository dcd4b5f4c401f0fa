/*
 * Opens and closes the two overlays of the bidding room, each built afresh on opening and removed
 * with cleanup on closing. The chat panel takes the place of the lot card, which is hidden
 * meanwhile, and is tracked through chatLayer. The bid popup lies above everything else added
 * here, swallows touches and is found again by its node name.
 */
#include "app/mediator/AuctionScene/AuctionFlopLayer.h"

#include "app/utilities/ZZNodeEx.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "host/NewButton.h"
#include "packages/framebase/LogUtils.h"

// The bidding room's chat panel and bid popup.

namespace layer {

// Hides the lot card and builds the panel at the room's origin. closeChatPanel is the counterpart
// that shows the card again, so the two must stay in step.
void AuctionFlopLayer::openChatPanel()
{
    cclog(rt_, "<AuctionFlopLayer | openChatPanel - ");
    if (auto card = getChildByTag(kTag_LeftViewRootTag))
        card->setVisible(false);
    // A panel that is still open is removed first; otherwise chatLayer would be overwritten and
    // the old panel could no longer be closed.
    if (chatLayer) {
        chatLayer->removeFromParentAndCleanup();
        chatLayer.reset();
    }
    engine::Director& director = rt_.engine().director();
    auto panel = engine::Layer::create();
    panel->setName("chatPanel");
    // Both stay 0 if the frame image is missing; the close button then sits at the panel's left
    // edge and can still be used.
    float width = 0;
    float middle = 0;
    if (auto frame = engine::Sprite::create(director.getTextureCache(), "Auction/auction_frame_chat.png")) {
        frame->setAnchorPoint({0, 0});
        panel->addChild(frame);
        width = frame->getContentSize().width;
        middle = frame->getContentSize().height / 2;
    }
    if (auto close
        = zz::NewButton::create(director, "Auction/auction_btn_close_chat.png", "Auction/auction_btn_close_chat.png")) {
        close->setName("btnCloseChat");
        // Half the button's width is added so that it touches the frame's right edge from outside:
        // a frame 560 wide and a button 40 wide give x = 580.
        close->setPosition(width + close->getContentSize().width / 2, middle);
        panel->addChild(close);
        onTouchEnded(close, &AuctionFlopLayer::closeChatPanel);
    }
    auto list = engine::ListView::create(director);
    list->setDirection(engine::ListView::Direction::Vertical);
    list->setBounceEnabled(true);
    list->setContentSize({480, 520});
    list->setPosition(40, 90);
    panel->addChild(list, 0, kTag_ChatListViewTag);
    addChild(panel, kChatPanelZ);
    chatLayer = panel;
}

// The card is shown again even when no panel is open, so a repeated call does no harm.
void AuctionFlopLayer::closeChatPanel()
{
    if (chatLayer) {
        chatLayer->removeFromParentAndCleanup();
        chatLayer.reset();
    }
    if (auto card = getChildByTag(kTag_LeftViewRootTag))
        card->setVisible(true);
}

void AuctionFlopLayer::openBidPopup()
{
    engine::Director& director = rt_.engine().director();
    auto popup = engine::LayerColor::create({0, 0, 0, 0}, director);
    popup->setName("bidPopup");
    // The layer is fully transparent, so the room stays visible behind it; swallowing is what
    // keeps touches from reaching the room's own buttons.
    ZZNodeEx(rt_, popup).swallowTouch();
    auto frame = engine::Sprite::create(director.getTextureCache(), "Auction/auction_frame_edit1.png");
    // Stands in for the frame's box when its image is missing. At a visible width of 1280 it spans
    // x 675 to 1275, and its right edge matches that of the frame, which is anchored 5 from the
    // screen's right side.
    engine::Rect area{director.getVisibleSize().width - 605, 5, 600, 400};
    if (frame) {
        frame->setAnchorPoint({1, 0});
        frame->setPosition(director.getVisibleSize().width - 5, 5);
        popup->addChild(frame);
        area = frame->getBoundingBox();
    }
    const float midX = area.origin.x + area.size.width / 2;
    const float top = area.origin.y + area.size.height;
    if (auto close
        = zz::NewButton::create(director, "Auction/auction_btn_close.png", "Auction/auction_btn_close.png")) {
        close->setName("btnClose");
        close->setPosition(area.origin.x + area.size.width - 30, top - 30);
        popup->addChild(close);
        onTouchEnded(close, &AuctionFlopLayer::closeBidPopup);
    }
    popup->addChild(flopLabel(auctionString(rt_, "ac_bid_txt11"), 24, {255, 255, 255}, {midX, top - 70}));
    if (auto ok = zz::NewButton::create(director, "Auction/auction_btn_red.png", "Auction/auction_btn_red.png")) {
        ok->setName("btnOk");
        ok->setPosition(midX, area.origin.y + 85);
        popup->addChild(ok);
        onTouchEnded(ok, &AuctionFlopLayer::closeBidPopup);
    }
    // kBidPopupZ (100) is above kChatPanelZ (20), so the popup covers an open chat panel.
    addChild(popup, kBidPopupZ);
}

// Relies on the name given in openBidPopup; with no popup open it does nothing.
void AuctionFlopLayer::closeBidPopup()
{
    if (auto popup = getChildByName("bidPopup"))
        popup->removeFromParentAndCleanup();
}

}  // namespace layer
