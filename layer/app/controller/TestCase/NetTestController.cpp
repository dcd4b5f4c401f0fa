/*
 * Runs the network test as a chain of events: the entry asks for message 1, and the replies come
 * back as events that lead to the next request. No rounds are counted here, so the chain runs on
 * while replies arrive and the listeners stay registered.
 */
#include "app/controller/TestCase/NetTestController.h"

#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ComponentClass.h"
#include "app/proxy/TestCase/NetTestProxy.h"
#include "engine/Engine.h"
#include "runtime/Error.h"

namespace layer {

void NetTestController::init()
{
    registerEventListener(TesterEvents::NET_TEST_ENTRY, [this](engine::EventCustom& e) { onEntry(e); });
    registerEventListener(TesterEvents::NET_MSG1_RESP, [this](engine::EventCustom& e) { onMsg1RespEvent(e); });
    registerEventListener(TesterEvents::NET_MSG2_RESP, [this](engine::EventCustom& e) { onMsg2RespEvent(e); });
}

std::shared_ptr<NetTestProxy> NetTestController::getNetTestProxy() const
{
    return std::dynamic_pointer_cast<NetTestProxy>(getProxy(detail::registryValue(getProxyRegistry(), "NET_TEST")));
}

// Turns a missing proxy into a failed assertion. The local pointer ends on return, so the
// reference is good only while another owner holds the proxy; use it at once and do not keep it.
NetTestProxy& NetTestController::proxy() const
{
    const auto found = getNetTestProxy();
    rt::check(found != nullptr, "<NetTestController | the network test proxy is not registered");
    return *found;
}

void NetTestController::onEntry(engine::EventCustom&)
{
    rt_.engine().console().print("<NetTestController | start NetTest TestCase.");
    proxy().requestMsg1();
}

void NetTestController::onMsg1RespEvent(engine::EventCustom&)
{
    rt_.engine().console().print("<NetTestController | onMsg1RespEvent - called.");
    proxy().requestMsg2();
}

void NetTestController::onMsg2RespEvent(engine::EventCustom&)
{
    rt_.engine().console().print("<NetTestController | onMsg2RespEvent - called.");
    proxy().requestMsg2();
}

rt::Value loadNetTestController(rt::Runtime& rt)
{
    rt.require("app.event.TestCase.TesterEvent");
    return defineComponent<NetTestController, Controller>("NetTestController");
}

}  // namespace layer
