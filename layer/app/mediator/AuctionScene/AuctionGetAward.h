#pragma once
// The prize claim of a lot's winner: name, mobile phone and postal address,
// the winner's speech picked from a short list, a photo button with an
// explanation and an example, an OK and a close button. Nothing is sent or
// stored; closing leaves the auction for the hall.

#include <memory>
#include <string>

#include "app/mediator/AuctionScene/AuctionLayer.h"
#include "engine/ListView.h"
#include "engine/TextField.h"

namespace layer {

class AuctionGetAward : public AuctionLayer {
public:
    static constexpr int kSpeechCount = 4;

    const char* typeName() const override { return "AuctionGetAward"; }

    // The speech text of `idx`: "thanks1" to "thanks4"; "thanks1" for any other index.
    static std::string getSpeechByIdx(int idx);

    // The speech, the title lines and the text fields.
    void relateInfo();
    // The speech label shows the chosen speech.
    void updateCurSpeech();
    // Builds the speech list where the speech label stands.
    void updateSpeechList();
    // Opens the speech list, or closes it and shows the chosen speech.
    void openSpeechList();
    // A field that attaches the input method is emptied; the phone field's
    // text is read when it detaches.
    void textFieldCallBack(const std::shared_ptr<engine::TextField>& field, engine::TextField::EventType type);
    // Removes the popup with cleanup and leaves for the hall.
    void close();
    // Do nothing.
    void upHead();
    void getAward();

    int getSpeechIdx() const { return speechIdx; }
    bool isSpeechListOpen() const { return isSpeechOpen; }
    // The speech list; null while it is closed.
    std::shared_ptr<engine::ListView> getSpeechList() const { return speechList_.lock(); }
    const std::shared_ptr<engine::TextField>& getEditName() const { return editName; }
    const std::shared_ptr<engine::TextField>& getEditPhone() const { return editPhone; }
    const std::shared_ptr<engine::TextField>& getEditAddress() const { return editAddress; }

private:
    friend class AuctionLayer;
    explicit AuctionGetAward(rt::Runtime& rt);
    void build() override;
    // The two title lines.
    void addTitle();
    // The three text fields, each on its edit background.
    void addTextFields();

    int speechIdx = 1;
    bool isSpeechOpen = false;
    std::weak_ptr<engine::ListView> speechList_;
    std::shared_ptr<engine::TextField> editName;
    std::shared_ptr<engine::TextField> editPhone;
    std::shared_ptr<engine::TextField> editAddress;
};

// Module "app.mediator.AuctionScene.AuctionGetAward".
rt::Value loadAuctionGetAward(rt::Runtime& rt);

}  // namespace layer
