#include "BuildInEx/mediator/Bean/BIExConfirmBase.h"

#include <string>

#include "BuildInEx/event/BuildInExEvents.h"
#include "app/managers/ProxyManager.h"
#include "app/managers/ZZFacade.h"
#include "engine/Engine.h"

namespace layer {
namespace {

std::shared_ptr<BuildInExProxy> classProxy(rt::Runtime& rt, const char* module)
{
    auto cls = rt.require(module).as<BIExConfirmClass>();
    if (!cls)
        return nullptr;
    auto proxy = cls->proxy.lock();
    if (!proxy) {
        // Not at hand when the class was loaded: look once more.
        proxy = findBuildInExProxy(rt);
        cls->proxy = proxy;
    }
    return proxy;
}

}  // namespace

std::shared_ptr<BuildInExProxy> findBuildInExProxy(rt::Runtime& rt)
{
    return registeredProxy<BuildInExProxy>(rt, "BuildInEx_Proxy");
}

void BIExConfirmBase::onEnter()
{
    BIExchangeBase::onEnter();
    if (m_BuildInExOper)
        return;
    const std::weak_ptr<BIExConfirmBase> self = weakThis<BIExConfirmBase>();
    m_BuildInExOper
        = facade(rt_)->addCustomEventListener(BuildInEx_Events::BuildInExOper, [self](engine::EventCustom& event) {
              if (auto popup = self.lock())
                  popup->onBuildInExOperResponse(event);
          });
}

void BIExConfirmBase::onExit()
{
    if (m_BuildInExOper) {
        if (auto bus = rt_.globalObject<ZZFacade>("ZZFacade"))
            bus->removeEventListener(m_BuildInExOper);
        m_BuildInExOper.reset();
    }
    // The answer can no longer reach this popup: the counter it raised goes down.
    wait_.end(rt_);
    BIExchangeBase::onExit();
}

void BIExConfirmBase::beginWait()
{
    const std::weak_ptr<BIExConfirmBase> self = weakThis<BIExConfirmBase>();
    wait_.begin(rt_, shared_from_this(), [self] {
        if (auto popup = self.lock()) {
            popup->rt_.engine().console().print("<" + std::string(popup->texts_.sender)
                                                + " - no answer to the exchange request");
            popup->wait_.end(popup->rt_);
            popup->fail(popup->texts_.failed);
        }
    });
}

void BIExConfirmBase::sendRequest(const BuildInExPrize& prize, const BuildInExPlayerInfo& info)
{
    const auto proxy = classProxy(rt_, texts_.module);
    if (!proxy)
        rt_.engine().console().print("<" + std::string(texts_.sender)
                                     + " - not sent: the exchange proxy is not registered");
    if (!proxy || !proxy->requestBuildInExOper(prize, info)) {
        // Nothing went out: nothing is waited for.
        wait_.end(rt_);
        biex::showToast(rt_, texts_.failed);
    }
}

rt::Value loadConfirmClass(rt::Runtime& rt, std::shared_ptr<BIExConfirmClass> cls)
{
    rt.require("BuildInEx.Custom.BuildInExConstant");
    rt.require("BuildInEx.event.BuildInExEvents");
    rt.require("BuildInEx.data.BuildInExData");
    cls->proxy = findBuildInExProxy(rt);
    return cls;
}

}  // namespace layer
