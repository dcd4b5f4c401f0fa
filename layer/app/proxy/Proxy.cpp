#include "app/proxy/Proxy.h"

#include "app/managers/ComponentSupport.h"
#include "app/managers/ProxyManager.h"
#include "packages/framebase/NetWorkBridge.h"

namespace layer {

void Proxy::dispatchEvent(std::string eventName, rt::ValueList args)
{
    detail::dispatchFrameworkEvent(rt_, std::move(eventName), std::move(args));
}

rt::TablePtr Proxy::getProxyRegistry() const { return proxyMgr(rt_)->getProxyRegistry(); }

std::shared_ptr<Proxy> Proxy::getProxy(const rt::Value& name) const { return detail::lookupProxy(rt_, name, "Proxy"); }

void Proxy::sendMsg(std::int32_t sendMsgId, const rt::ValueList& msgParam)
{
    netWorkBridge(rt_)->send(sendMsgId, msgParam, self());
}

void Proxy::registerMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag)
{
    netAdapter(rt_)->registerMsgId(msgId, std::move(callback), tag, self());
}

void Proxy::registerRootMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag)
{
    netAdapter(rt_)->registerRootMsgId(msgId, std::move(callback), tag, self());
}

void Proxy::unregisterMsgId(std::int32_t msgId, std::string_view tag)
{
    netAdapter(rt_)->unregisterMsgId(msgId, tag, self());
}

void Proxy::unregisterRootMsgId(std::int32_t msgId, std::string_view tag)
{
    netAdapter(rt_)->unregisterRootMsgId(msgId, tag, self());
}

void Proxy::unregisterAllMsgId(std::string_view tag) { netAdapter(rt_)->unregisterAllMsgId(tag, self()); }

void Proxy::unregiserAllRootMsgId(std::string_view tag) { netAdapter(rt_)->unregisterAllRootMsgId(tag, self()); }

}  // namespace layer
