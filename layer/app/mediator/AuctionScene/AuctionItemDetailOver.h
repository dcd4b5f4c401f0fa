#pragma once
// The detail page of an ended lot: the winner's speech, avatar and nickname,
// the winning price, the number of bids and of participants, the start and
// end times, the lot's face, a chat strip that opens the chat history and
// comes back when the history closes, the two record buttons, the claim
// button, a reminder, a live clock, the title bar and a back button.

#include <memory>

#include "app/managers/ZZFacade.h"
#include "app/mediator/AuctionScene/AuctionDetailPage.h"
#include "engine/Event.h"

namespace layer {

class AuctionItemDetailOver : public AuctionDetailPage {
public:
    static constexpr const char* kClockTag = "AuctionItemDetailOver";

    const char* typeName() const override { return "AuctionItemDetailOver"; }

    // Shows the time and the record, the avatar, the lot's face and the chat
    // strip, then adds the title bar and the claim button.
    void relateInfo() override;
    // Hides the chat strip and opens the chat history over the page.
    void openChatList();
    // Shows the chat strip (when the chat history has closed).
    void showChatNode();
    // The record buttons: do nothing.
    void openOfferList();
    // The claim button: does nothing.
    void openAward();
    // Removes the clock timer (when this page's was accepted) and the listener.
    void doCleanup() override;

    // The listener of CLOSE_CHAT_EVENT; null once the page is cleaned up.
    const std::shared_ptr<engine::EventListenerCustom>& getChatListener() const { return chatListener_; }

private:
    friend class AuctionLayer;
    explicit AuctionItemDetailOver(rt::Runtime& rt, AuctionLotPtr lot = {});
    // The detail page, then the record buttons and the listener of the chat history's close.
    void build() override;
    void showPrice();
    void drawAvatar();
    void drawChatStrip();
    void listenForChatClose();

    std::weak_ptr<ZZFacade> facade_;
    std::shared_ptr<engine::EventListenerCustom> chatListener_;
};

// Module "app.mediator.AuctionScene.AuctionItemDetailOver".
rt::Value loadAuctionItemDetailOver(rt::Runtime& rt);

}  // namespace layer
