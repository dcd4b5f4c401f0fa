#pragma once
// The chat history of a lot: one bubble per chat record of the data source,
// newest at the bottom, an input field of at most 140 characters with a send
// button, and a close button. Closing raises CLOSE_CHAT_EVENT on the facade.
//
//     auto chat = AuctionLayer::make<AuctionChatList>(rt);
//     page->addChild(chat);  // lower-left corner at the page's origin
//     facade(rt)->addCustomEventListener(AuctionChatList::events::CLOSE_CHAT_EVENT, ...);

#include <memory>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "engine/ListView.h"
#include "engine/TextField.h"

namespace layer {

class AuctionChatList : public AuctionLayer {
public:
    // The popup's event table.
    struct events {
        // Raised, with no arguments, once the popup has left the page.
        static constexpr char CLOSE_CHAT_EVENT[] = "CLOSE_CHAT_EVENT";
    };

    const char* typeName() const override { return "AuctionChatList"; }

    // The bubbles, then the input field.
    void relateInfo();
    // Builds the bubbles anew from the data source's chat list.
    void updateChatList();
    // On the next frame, scrolls the list to the newest bubble.
    void jumpToBottom();
    // Removes the popup with cleanup, then raises CLOSE_CHAT_EVENT.
    void close();

    // The list of the bubbles; null before the first build.
    std::shared_ptr<engine::ListView> getChatList() const { return chatList_.lock(); }
    const std::shared_ptr<engine::TextField>& getEditChat() const { return editChat; }

private:
    friend class AuctionLayer;
    explicit AuctionChatList(rt::Runtime& rt);
    void build() override;

    std::weak_ptr<engine::ListView> chatList_;
    std::shared_ptr<engine::TextField> editChat;
};

// Module "app.mediator.AuctionScene.AuctionChatList".
rt::Value loadAuctionChatList(rt::Runtime& rt);

}  // namespace layer
