#pragma once
// The phone-credit form: the player types the number to be topped up.

#include <memory>
#include <string>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/mediator/Bean/BIExchangeBase.h"
#include "engine/EditBox.h"

namespace layer {

class BITelExchange : public BIExchangeBase {
public:
    static std::shared_ptr<BITelExchange> create(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data);

    BITelExchange(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data) : BIExchangeBase(rt), m_Data(std::move(data))
    {}
    const char* typeName() const override { return "BITelExchange"; }

    // Close: the form leaves and the overlay is closed. Any other tag: submit.
    void onTelClick(const std::shared_ptr<engine::Button>& button);

    const std::shared_ptr<BuildInExPrize>& getData() const { return m_Data; }
    const std::string& getPhoneNum() const { return m_strPhoneNum; }
    const std::shared_ptr<engine::EditBox>& getPhoneInput() const { return m_pPhoneInput; }

private:
    void build();
    // The number box on the strip, prefilled.
    void createPhoneInput(engine::Node& strip);
    void submit();

    std::shared_ptr<BuildInExPrize> m_Data;
    std::string m_strPhoneNum;
    std::shared_ptr<engine::EditBox> m_pPhoneInput;
};

}  // namespace layer
