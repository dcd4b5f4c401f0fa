#include "app/proxy/TestCase/NetTestProxy.h"

#include <fmt/format.h>

#include "app/event/TestCase/TesterEvent.h"
#include "app/managers/ComponentClass.h"
#include "engine/Engine.h"
#include "host/Host.h"

namespace layer {
namespace {

using M = testnetModel::MSG_ID;

}  // namespace

Proxy::MsgCallback NetTestProxy::callback()
{
    return [this](std::int32_t msgId, const rt::Value& msgTable) { onMsgRecvEvent(msgId, msgTable); };
}

void NetTestProxy::init()
{
    model_ = std::make_unique<testnetModel>(rt_, shared_from_this());
    registerMsgId(M::Msg_Test_Ret, callback(), kMsg1Tag);
}

void NetTestProxy::requestMsg1()
{
    rt_.engine().console().print("<NetTestProxy | requestMsg1 - called.");
    sendMsgEx(M::Msg_Test_send, 1, 1, 1, 1172363, 59, 1001, 10010005);
}

void NetTestProxy::requestMsg2()
{
    rt_.engine().console().print("<NetTestProxy | requestMsg2 - called.");
    if (msg2_.isNil())
        registerMsgId(M::Msg_msg2_resp, callback(), kMsg2Tag);
    const zz::LuaDataBridge& data = rt_.host().dataBridge();
    sendMsgEx(M::Msg_msg2_req, data.getUserId(), 16, data.getGameId(), 0);
}

void NetTestProxy::onMsgRecvEvent(std::int32_t msgId, const rt::Value& msgTable)
{
    rt_.engine().console().print(fmt::format("<NetTestProxy | onMsgRecvEvent - msgId(0x{:x})", msgId));
    if (msgId == M::Msg_Test_Ret) {
        msg1_ = msgTable;
        dispatchEvent(TesterEvents::NET_MSG1_RESP);
    } else if (msgId == M::Msg_msg2_resp) {
        unregisterMsgId(M::Msg_msg2_resp, kMsg2Tag);
        msg2_ = msgTable;
        dispatchEvent(TesterEvents::NET_MSG2_RESP);
    }
}

rt::Value loadNetTestProxy(rt::Runtime& rt)
{
    rt.require("app.netMsgBean.testnetModel");
    rt.require("app.event.TestCase.TesterEvent");
    return defineComponent<NetTestProxy, Proxy>("NetTestProxy");
}

}  // namespace layer
