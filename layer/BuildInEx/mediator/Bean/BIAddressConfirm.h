#pragma once
// The delivery confirmation: recipient, phone and address; confirming sends
// the exchange request and shows its answer.

#include <memory>
#include <string_view>

#include "BuildInEx/mediator/Bean/BIExConfirmBase.h"

namespace layer {

class BIAddressConfirm : public BIExConfirmBase {
public:
    static std::shared_ptr<BIAddressConfirm> create(rt::Runtime& rt, std::shared_ptr<BuildInExAddrInput> data);

    BIAddressConfirm(rt::Runtime& rt, std::shared_ptr<BuildInExAddrInput> data);
    const char* typeName() const override { return "BIAddressConfirm"; }

    // OK: sends the exchange request (once while it waits). Any other tag:
    // back to a new address form.
    void onAddrConfirm(const std::shared_ptr<engine::Button>& button);
    // The release of the back key: back to a new address form.
    void addPhysicsBack();
    // The answer: the success notice, or a toast; the overlay stays.
    void onBuildInExOperResponse(engine::EventCustom& event) override;

    const std::shared_ptr<BuildInExAddrInput>& getData() const { return m_Data; }

private:
    void build();
    void confirm();
    void change();
    // A failed exchange: the confirmation leaves, then the toast.
    void fail(std::string_view toast) override;

    std::shared_ptr<BuildInExAddrInput> m_Data;
};

// The class's own state: the exchange proxy, found when the class is loaded.
struct BIAddressConfirmClass : BIExConfirmClass {};

// Module "BuildInEx.mediator.Bean.BIAddressConfirm": finds the proxy once.
rt::Value loadBIAddressConfirm(rt::Runtime& rt);

}  // namespace layer
