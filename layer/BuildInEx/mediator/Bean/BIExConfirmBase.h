#pragma once
// The base of the two confirmations: the panel of 800 x 500, the listener for
// the exchange answer from enter to exit, the wait for that answer and the
// request through the exchange proxy that the confirmation's class found.

#include <memory>
#include <string_view>

#include "BuildInEx/data/BuildInExData.h"
#include "BuildInEx/mediator/Bean/BIExUi.h"
#include "BuildInEx/mediator/Bean/BIExchangeBase.h"
#include "BuildInEx/proxy/BuildInExProxy.h"
#include "engine/Event.h"

namespace layer {

class BIExConfirmBase : public BIExchangeBase {
public:
    static constexpr engine::Size kPanelSize{800, 500};

    // What differs between the confirmations.
    struct Texts {
        const char* module;  // the class module, which holds the proxy
        const char* sender;  // "Class | operation" in the console lines
        const char* failed;  // the toast of a failed exchange
    };

    BIExConfirmBase(rt::Runtime& rt, const Texts& texts) : BIExchangeBase(rt), texts_(texts) {}
    const char* typeName() const override { return "BIExConfirmBase"; }

    // The answer to the exchange request; heard from enter to exit.
    virtual void onBuildInExOperResponse(engine::EventCustom& event) = 0;

    // The answer listener lives from enter to exit; leaving while waiting ends the wait.
    void onEnter() override;
    void onExit() override;

    bool isWaiting() const { return wait_.waiting(); }

protected:
    // Begins the wait. At its time-out: the line "<sender - no answer to the
    // exchange request", the wait ends, then fail(failed).
    void beginWait();
    // Sends the request through the class's proxy. When nothing goes out (no
    // proxy, with its line, or a refused request) the wait ends and the toast
    // `failed` shows.
    void sendRequest(const BuildInExPrize& prize, const BuildInExPlayerInfo& info);
    // A failed exchange.
    virtual void fail(std::string_view toast) = 0;

    const Texts texts_;
    biex::AnswerWait wait_;

private:
    std::shared_ptr<engine::EventListenerCustom> m_BuildInExOper;
};

// A confirmation class's own state: the exchange proxy, found when the class is loaded.
struct BIExConfirmClass : rt::Object {
    std::weak_ptr<BuildInExProxy> proxy;
};

// The exchange proxy through ProxyMgr and the registry key BuildInEx_Proxy;
// null, with the manager's line, when there is none.
std::shared_ptr<BuildInExProxy> findBuildInExProxy(rt::Runtime& rt);

// A confirmation's class module: requires the constants, the events and the
// data store, then finds the proxy once and keeps it in `cls`.
rt::Value loadConfirmClass(rt::Runtime& rt, std::shared_ptr<BIExConfirmClass> cls);

}  // namespace layer
