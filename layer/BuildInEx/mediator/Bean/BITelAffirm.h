#pragma once
// The phone-credit confirmation: the prize's picture and amount and the
// number; confirming sends the exchange request and shows its answer.

#include <memory>
#include <optional>
#include <string>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "BuildInEx/mediator/Bean/BIExchangeBase.h"
#include "BuildInEx/proxy/BuildInExProxy.h"
#include "engine/Event.h"

namespace layer {

class BITelAffirm : public BIExchangeBase {
public:
    static constexpr engine::Size kPanelSize{800, 500};

    static std::shared_ptr<BITelAffirm> create(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data,
                                               std::string phoneNum);
    // The prize picture's address; nothing when the prize has no EquipID.
    static std::optional<std::string> getUrl(rt::Runtime& rt, const BuildInExPrize& data);

    BITelAffirm(rt::Runtime& rt, std::shared_ptr<BuildInExPrize> data, std::string phoneNum)
        : BIExchangeBase(rt), m_Data(std::move(data)), m_PhoneNum(std::move(phoneNum))
    {
    }
    const char* typeName() const override { return "BITelAffirm"; }

    // OK: sends the exchange request (once while it waits). Any other tag:
    // back to a new phone form.
    void onTelClick(const std::shared_ptr<engine::Button>& button);
    // The answer: the success notice, or a toast and the overlay closed.
    void onBuildInExOperResponse(engine::EventCustom& event);

    // The result listener lives from enter to exit; leaving while waiting ends the wait.
    void onEnter() override;
    void onExit() override;

    const std::string& getPhoneNum() const { return m_PhoneNum; }
    bool isWaiting() const { return wait_.waiting(); }

private:
    void build();
    void confirm();
    // A failed exchange: the toast, the confirmation leaves, the overlay is closed.
    void fail(std::string_view toast);

    std::shared_ptr<BuildInExPrize> m_Data;
    std::string m_PhoneNum;
    std::shared_ptr<engine::EventListenerCustom> m_BuildInExOper;
    biex::AnswerWait wait_;
};

// The class's own state: the exchange proxy, found when the class is loaded.
struct BITelAffirmClass : rt::Object {
    std::weak_ptr<BuildInExProxy> proxy;
};

// The exchange proxy through ProxyMgr and the registry key BuildInEx_Proxy;
// null, with the manager's line, when there is none.
std::shared_ptr<BuildInExProxy> findBuildInExProxy(rt::Runtime& rt);

// Module "BuildInEx.mediator.Bean.BITelAffirm": finds the proxy once.
rt::Value loadBITelAffirm(rt::Runtime& rt);

}  // namespace layer
