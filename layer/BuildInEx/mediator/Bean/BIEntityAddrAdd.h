#pragma once
// The address form of the goods path: contact phone, recipient and postal
// address.

#include <memory>
#include <string>
#include <string_view>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/mediator/Bean/BIExchangeBase.h"
#include "engine/EditBox.h"
#include "engine/EventListenerKeyboard.h"

namespace layer {

class BIEntityAddrAdd : public BIExchangeBase {
public:
    // Builds the form for the prize of the data store, prefilled from the
    // saved address input.
    static std::shared_ptr<BIEntityAddrAdd> create(rt::Runtime& rt);
    // A red "* " followed by the text in `color`, both "Arial" 26; as wide as
    // the two and 26 high, placed by its left end's middle.
    static std::shared_ptr<engine::Node> createColorNode(std::string_view text, engine::Color3B color);

    explicit BIEntityAddrAdd(rt::Runtime& rt) : BIExchangeBase(rt) {}
    const char* typeName() const override { return "BIEntityAddrAdd"; }

    // Close: the form leaves and the overlay is closed. Any other tag: submit.
    void onTelClick(const std::shared_ptr<engine::Button>& button);
    // The release of the back key closes the overlay.
    void addPhysicsBack();

    const std::shared_ptr<BuildInExPrize>& getData() const { return m_Data; }
    const std::string& getPhoneNum() const { return m_strPhoneNum; }
    const std::string& getName() const { return m_strName; }
    const std::string& getAddress() const { return m_strAddress; }

private:
    void build();
    // One input strip at height `y` of the panel; its box mirrors into `value`.
    std::shared_ptr<engine::EditBox> inputStrip(float y, std::string_view name, std::string_view caption,
                                                std::string_view placeholder, int maxLength,
                                                engine::EditBox::InputMode mode, std::string BIEntityAddrAdd::*value);
    void submit();

    std::shared_ptr<BuildInExPrize> m_Data;
    std::string m_strPhoneNum;
    std::string m_strName;
    std::string m_strAddress;
    std::shared_ptr<engine::EditBox> m_pPhoneInput;
    std::shared_ptr<engine::EditBox> m_pNameInput;
    std::shared_ptr<engine::EditBox> m_pAddressInput;
};

// The release of the back key on the engine-wide dispatcher, tied to `node`'s
// place in the scene graph: stops the event's propagation, then runs `onBack`.
// An empty `onBack` fails an assertion.
void listenForBackKey(rt::Runtime& rt, const std::shared_ptr<engine::Node>& node, std::function<void()> onBack);

}  // namespace layer
