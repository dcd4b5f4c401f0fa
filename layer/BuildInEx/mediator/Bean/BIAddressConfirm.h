#pragma once
// The delivery confirmation: recipient, phone and address; confirming sends
// the exchange request and shows its answer.

#include <memory>
#include <string_view>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "BuildInEx/mediator/Bean/BIExchangeBase.h"
#include "BuildInEx/proxy/BuildInExProxy.h"
#include "engine/Event.h"

namespace layer {

class BIAddressConfirm : public BIExchangeBase {
public:
    static constexpr engine::Size kPanelSize{800, 500};

    static std::shared_ptr<BIAddressConfirm> create(rt::Runtime& rt, std::shared_ptr<BuildInExAddrInput> data);

    BIAddressConfirm(rt::Runtime& rt, std::shared_ptr<BuildInExAddrInput> data)
        : BIExchangeBase(rt), m_Data(std::move(data))
    {
    }
    const char* typeName() const override { return "BIAddressConfirm"; }

    // OK: sends the exchange request (once while it waits). Any other tag:
    // back to a new address form.
    void onAddrConfirm(const std::shared_ptr<engine::Button>& button);
    // The release of the back key: back to a new address form.
    void addPhysicsBack();
    // The answer: the success notice, or a toast; the overlay stays.
    void onBuildInExOperResponse(engine::EventCustom& event);

    void onEnter() override;
    void onExit() override;

    const std::shared_ptr<BuildInExAddrInput>& getData() const { return m_Data; }
    bool isWaiting() const { return wait_.waiting(); }

private:
    void build();
    void confirm();
    void change();
    // A failed exchange: the confirmation leaves, then the toast.
    void fail(std::string_view toast);

    std::shared_ptr<BuildInExAddrInput> m_Data;
    std::shared_ptr<engine::EventListenerCustom> m_BuildInExOper;
    biex::AnswerWait wait_;
};

// The class's own state: the exchange proxy, found when the class is loaded.
struct BIAddressConfirmClass : rt::Object {
    std::weak_ptr<BuildInExProxy> proxy;
};

// Module "BuildInEx.mediator.Bean.BIAddressConfirm": finds the proxy once.
rt::Value loadBIAddressConfirm(rt::Runtime& rt);

}  // namespace layer
