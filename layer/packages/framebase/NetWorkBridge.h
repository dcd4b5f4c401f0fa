#pragma once
// The bridge between the host's connection and the layer's message models:
// proxies send through it (writers), and it hands each received buffer to the
// readers registered for its id, raising one receive event per reader.
//
// Owners are compared by identity: an entry keeps the owner's address as its
// key and a weak reference, so an entry whose owner no longer exists is skipped,
// and removed where it is found (a registration, a send or a delivery of its
// id) once no delivery walks the lists.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/EventComponent.h"
#include "host/ZZBuffer.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

// The identity key of an owner: its address as an integer.
using OwnerKey = std::int64_t;
OwnerKey ownerKey(const rt::Object* owner);

class NetWorkBridge : public rt::Object {
public:
    // Turns a request body (starting with the three id bytes) into a filled buffer, or null.
    using Writer = std::function<zz::ZZBufferPtr(const rt::ValueList& params)>;
    // Parses a body positioned after the id into the record.
    using Reader = std::function<rt::Value(std::int32_t msgId, zz::ZZBuffer& body)>;
    using Listener = engine::EventComponent::Listener;
    using ListenerId = engine::EventComponent::ListenerId;

    // The bridge's events. Userdata: one table with msgId, msgTable and (for
    // EVENT_MSG_RECV) target, the reader's owner key.
    struct events {
        static constexpr std::string_view EVENT_MSG_RECV = "NetworkBridge:event_msg_recv";
        static constexpr std::string_view EVENT_ROOT_MSG_RECV = "NetworkBridge:event_root_msg_recv";
    };
    // Fields of a common result record.
    static constexpr std::string_view kUserId = "kUserId";
    static constexpr std::string_view kResult = "kResult";
    static constexpr std::string_view kReason = "kReason";
    static constexpr std::string_view kReasonType = "kReasonType";

    explicit NetWorkBridge(rt::Runtime& rt) : rt_(rt) {}
    NetWorkBridge(const NetWorkBridge&) = delete;
    NetWorkBridge& operator=(const NetWorkBridge&) = delete;

    // One entry per (id, owner), in order of registration; a second registration
    // of the owner replaces its function and prints a line. A null target or an
    // empty function fails an assertion.
    void setMsgWriterReflex(std::int32_t msgId, Writer writer, const rt::ObjectPtr& target);
    void setMsgReadReflex(std::int32_t msgId, Reader reader, const rt::ObjectPtr& target);
    std::size_t writerCount(std::int32_t msgId) const;
    std::size_t readerCount(std::int32_t msgId) const;

    // Builds the message with the target's writer and hands it to the host's
    // network manager; problems print a line and send nothing. An error thrown
    // by the writer reaches the caller.
    void send(std::int32_t msgId, const rt::ValueList& params, const rt::ObjectPtr& target);
    // `msgId` must be an integer and `params` a table (its list is the body).
    void send(const rt::Value& msgId, const rt::Value& params, const rt::ObjectPtr& target);

    // Reads the id and runs every reader of the id on the rest of the buffer
    // (the body) from its start, raising EVENT_MSG_RECV after each; the buffer
    // is read to its end afterwards. A read past the end throws
    // zz::BufferUnderflow to the caller.
    void throughRecMsg(zz::ZZBuffer& buffer);
    // Anything but a buffer prints a line and does nothing.
    void throughRecMsg(const rt::Value& buffer);

    // The bridge's own event component.
    ListenerId addEventListener(std::string eventName, Listener listener)
    {
        return events_.addEventListener(std::move(eventName), std::move(listener));
    }
    void removeEventListener(ListenerId id) { events_.removeEventListener(id); }
    void dispatchEvent(engine::EventCustom& event) { events_.dispatchEvent(event); }
    // Raises EVENT_ROOT_MSG_RECV with the one userdata table.
    void dispatchRootMsg(rt::TablePtr data);

private:
    template <class Fn>
    struct Entry {
        OwnerKey key;
        std::weak_ptr<rt::Object> owner;
        std::shared_ptr<const Fn> fn;
    };
    template <class Fn>
    using Lists = std::map<std::int32_t, std::vector<Entry<Fn>>>;

    template <class Fn>
    void setReflex(Lists<Fn>& lists, std::int32_t msgId, Fn fn, const rt::ObjectPtr& target,
                   std::string_view operation);
    // Drops the entries of the id whose owner is gone, and the id's list when
    // it empties; nothing while a delivery walks the lists.
    template <class Fn>
    void prune(Lists<Fn>& lists, std::int32_t msgId);
    void info(std::string_view line) const;
    // Raises the event with the one userdata table.
    void raise(const std::string& name, rt::TablePtr data);

    rt::Runtime& rt_;
    // The event names, which every raised event refers to.
    const std::string msgRecvName_{events::EVENT_MSG_RECV};
    const std::string rootMsgRecvName_{events::EVENT_ROOT_MSG_RECV};
    Lists<Writer> writers_;
    Lists<Reader> readers_;
    int delivering_ = 0;  // nested deliveries under way
    engine::EventComponent events_;
};

// For readers: the length of a run of `count` entries of at least `minEntry`
// bytes each, followed by `after` bytes, once it is sure to fit in what the
// body has left (else zz::BufferUnderflow naming `reader`); a count that is
// not positive runs nothing.
std::size_t readRunLength(zz::ZZBuffer& body, std::string_view reader, std::int16_t count, std::size_t minEntry,
                          std::size_t after = 0);

// The global `NetWorkBridge`; fails an assertion when it does not exist.
std::shared_ptr<NetWorkBridge> netWorkBridge(const rt::Runtime& rt);

// The host's entry points. zuzuOnMessage hands the buffer to the global bridge.
// zuzuOnRootMessage reads a common result (id, kUserId int, kResult char,
// kReason string, kReasonType short) before anything else happens, then raises
// EVENT_ROOT_MSG_RECV on the bridge. Read errors throw zz::BufferUnderflow.
void zuzuOnMessage(rt::Runtime& rt, zz::ZZBuffer& buffer);
void zuzuOnRootMessage(rt::Runtime& rt, zz::ZZBuffer& buffer);

// Module "packages.framebase.NetWorkBridge": creates the global `NetWorkBridge`
// when absent, loads "packages.framebase.ZZNetAdapter", and publishes the
// globals "zuzuOnMessage" and "zuzuOnRootMessage" (functions of one buffer).
rt::Value loadNetWorkBridge(rt::Runtime& rt);

}  // namespace layer
