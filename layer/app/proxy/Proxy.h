#pragma once
// Base of the proxies: they hold data and talk to the servers. A proxy does not
// listen to framework events. It must be owned by a std::shared_ptr (the
// manager makes it so): its message operations pass the proxy itself as owner.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "packages/framebase/ZZNetAdapter.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class Proxy : public rt::Object, public std::enable_shared_from_this<Proxy> {
public:
    using MsgCallback = ZZNetAdapter::MsgCallback;

    // The manager constructs, then calls `init()`.
    explicit Proxy(rt::Runtime& rt) : rt_(rt) {}
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    virtual void init() {}
    // Does nothing here.
    virtual void finalizer() {}
    // The default tag of the message operations.
    virtual std::string_view className() const { return "Proxy"; }

    void dispatchEvent(std::string eventName, rt::ValueList args = {});
    rt::TablePtr getProxyRegistry() const;
    // As Controller's, with "Proxy" in the unfound line.
    std::shared_ptr<Proxy> getProxy(const rt::Value& name) const;

    // `send` of the global bridge, with this proxy as owner.
    void sendMsg(std::int32_t sendMsgId, const rt::ValueList& msgParam);
    template <class... A>
    void sendMsgEx(std::int32_t sendMsgId, A&&... args)
    {
        sendMsg(sendMsgId, rt::ValueList{rt::Value(std::forward<A>(args))...});
    }

    // The adapter's operations for (tag, this proxy); the tag defaults to className().
    void registerMsgId(std::int32_t msgId, MsgCallback callback)
    {
        registerMsgId(msgId, std::move(callback), className());
    }
    void registerMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag);
    void registerRootMsgId(std::int32_t msgId, MsgCallback callback)
    {
        registerRootMsgId(msgId, std::move(callback), className());
    }
    void registerRootMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag);
    void unregisterMsgId(std::int32_t msgId) { unregisterMsgId(msgId, className()); }
    void unregisterMsgId(std::int32_t msgId, std::string_view tag);
    void unregisterRootMsgId(std::int32_t msgId) { unregisterRootMsgId(msgId, className()); }
    void unregisterRootMsgId(std::int32_t msgId, std::string_view tag);
    void unregisterAllMsgId() { unregisterAllMsgId(className()); }
    void unregisterAllMsgId(std::string_view tag);
    void unregiserAllRootMsgId() { unregiserAllRootMsgId(className()); }
    void unregiserAllRootMsgId(std::string_view tag);

protected:
    rt::Runtime& rt_;

private:
    rt::ObjectPtr self() { return shared_from_this(); }
};

}  // namespace layer
