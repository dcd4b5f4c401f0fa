#pragma once
// The phone-credit confirmation: the prize's picture and amount and the
// number; confirming sends the exchange request and shows its answer.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "BuildInEx/mediator/Bean/BIExConfirmBase.h"

namespace layer {

class BITelAffirm : public BIExConfirmBase {
public:
    static std::shared_ptr<BITelAffirm> create(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data,
                                               std::string phoneNum);
    // The prize picture's address; nothing when the prize has no EquipID.
    static std::optional<std::string> getUrl(rt::Runtime& rt, const BuildInExPrize& data);

    BITelAffirm(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data, std::string phoneNum);
    const char* typeName() const override { return "BITelAffirm"; }

    // OK: sends the exchange request (once while it waits). Any other tag:
    // back to a new phone form.
    void onTelClick(const std::shared_ptr<engine::Button>& button);
    // The answer: the success notice, or a toast and the overlay closed.
    void onBuildInExOperResponse(engine::EventCustom& event) override;

    const std::string& getPhoneNum() const { return m_PhoneNum; }

private:
    void build();
    void confirm();
    // A failed exchange: the toast, the confirmation leaves, the overlay is closed.
    void fail(std::string_view toast) override;

    std::shared_ptr<BuildInExPrize> m_Data;
    std::string m_PhoneNum;
};

// The class's own state: the exchange proxy, found when the class is loaded.
struct BITelAffirmClass : BIExConfirmClass {};

// Module "BuildInEx.mediator.Bean.BITelAffirm": finds the proxy once.
rt::Value loadBITelAffirm(rt::Runtime& rt);

}  // namespace layer
