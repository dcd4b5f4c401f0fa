/*
 * Keeps writer and reader functions by message id and owner, builds outgoing messages with the
 * writers and turns incoming buffers into events with the readers. Going out, send finds the
 * target's writer and gives the filled buffer to the host's network manager. Coming in,
 * throughRecMsg runs the readers of the id in order and raises an event with each parsed record,
 * while root messages are parsed by zuzuOnRootMessage itself. Functions may register or send while
 * a delivery runs, so delivering_ holds back the removal of dead entries until the outermost
 * delivery ends. The loader publishes the bridge and both entry points as globals.
 */
#include "packages/framebase/NetWorkBridge.h"

#include <iterator>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "host/Host.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/GlobalObject.h"
#include "packages/framebase/LogUtils.h"

namespace layer {
namespace {

constexpr const char* kGlobal = "NetWorkBridge";

// The key alone is not enough: once an owner is gone, a new object may get the same address, so
// the weak reference must still be alive too.
template <class E>
bool ownedBy(const E& entry, OwnerKey key)
{
    return entry.key == key && !entry.owner.expired();
}

}  // namespace

// The key is compared and passed on as an integer, not turned back into a pointer. A null owner
// matches no entry, because setReflex refuses a null target.
OwnerKey ownerKey(const rt::Object* owner) { return static_cast<OwnerKey>(reinterpret_cast<std::uintptr_t>(owner)); }

// Checks the whole run before its first entry is read and leaves the read position alone. With
// count 3, minEntry 5 and after 2 the body needs 3 * 5 + 2 = 17 bytes: with 16 left it throws,
// with 17 it returns 3.
std::size_t readRunLength(zz::ZZBuffer& body, std::string_view reader, std::int16_t count, std::size_t minEntry,
                          std::size_t after)
{
    // Also keeps a negative count out of the unsigned cast below, where -1 would become a huge
    // length. The `after` bytes are not checked in this case.
    if (count <= 0)
        return 0;
    const auto n = static_cast<std::size_t>(count);
    const std::size_t needed = n * minEntry + after;
    if (body.getReadableSize() < needed)
        throw zz::BufferUnderflow(fmt::format("{}: a count of {} needs at least {} bytes, {} left", reader, n, needed,
                                              body.getReadableSize()));
    return n;
}

void NetWorkBridge::info(std::string_view line) const { rt_.engine().console().print(line); }

template <class Fn>
void NetWorkBridge::prune(Lists<Fn>& lists, std::int32_t msgId)
{
    // throughRecMsg walks a list by index through a reference; erasing now would shift its entries
    // or destroy the list under it.
    if (delivering_ > 0)
        return;
    auto it = lists.find(msgId);
    if (it == lists.end())
        return;
    std::erase_if(it->second, [](const Entry<Fn>& entry) { return entry.owner.expired(); });
    if (it->second.empty())
        lists.erase(it);
}

template <class Fn>
void NetWorkBridge::setReflex(Lists<Fn>& lists, std::int32_t msgId, Fn fn, const rt::ObjectPtr& target,
                              std::string_view operation)
{
    check(target != nullptr, kGlobal, operation, "target must be given");
    check(static_cast<bool>(fn), kGlobal, operation, "function expected");
    prune(lists, msgId);
    // Taken only after prune, which may erase the list of this id; operator[] then makes a new
    // one.
    auto& list = lists[msgId];
    const OwnerKey key = ownerKey(target.get());
    // Shared, so that a function replaced while it runs lives on through the copy its caller
    // holds.
    auto shared = std::make_shared<const Fn>(std::move(fn));
    for (auto& entry : list) {
        if (entry.key != key)
            continue;
        // An entry whose owner is gone is a stale one at a reused address.
        if (!entry.owner.expired())
            info(fmt::format("<NetWorkBridge | {} - maybe something error?", operation));
        // The entry keeps its place, so a replaced reader still runs at its first position in the
        // order.
        entry.owner = target;
        entry.fn = std::move(shared);
        return;
    }
    list.push_back({key, target, std::move(shared)});
}

void NetWorkBridge::setMsgWriterReflex(std::int32_t msgId, Writer writer, const rt::ObjectPtr& target)
{
    setReflex(writers_, msgId, std::move(writer), target, "setMsgWriterReflex");
}

void NetWorkBridge::setMsgReadReflex(std::int32_t msgId, Reader reader, const rt::ObjectPtr& target)
{
    setReflex(readers_, msgId, std::move(reader), target, "setMsgReadReflex");
}

// Entries whose owner is gone are counted too, until a prune of this id removes them.
std::size_t NetWorkBridge::writerCount(std::int32_t msgId) const
{
    auto it = writers_.find(msgId);
    return it == writers_.end() ? 0 : it->second.size();
}

std::size_t NetWorkBridge::readerCount(std::int32_t msgId) const
{
    auto it = readers_.find(msgId);
    return it == readers_.end() ? 0 : it->second.size();
}

void NetWorkBridge::send(std::int32_t msgId, const rt::ValueList& params, const rt::ObjectPtr& target)
{
    std::shared_ptr<const Writer> writer;
    if (auto it = writers_.find(msgId); it != writers_.end()) {
        const OwnerKey key = ownerKey(target.get());
        for (const auto& entry : it->second)
            if (ownedBy(entry, key)) {
                // The copy keeps the writer alive when it registers a replacement for itself while
                // it runs.
                writer = entry.fn;
                break;
            }
    }
    // Comes after the search, since it may erase the very list that was searched; from here on
    // only the copied function is used.
    prune(writers_, msgId);
    if (!writer) {
        info("<NetWorkBridge | send - not register functor");
        return;
    }
    zz::ZZBufferPtr buffer = (*writer)(params);
    if (!buffer) {
        info("<NetWorkBridge | send - builder is error?");
        return;
    }
    // A buffer that nothing else holds gives its bytes to the host.
    if (buffer.use_count() == 1)
        rt_.host().netManager().send(std::move(*buffer));
    else
        rt_.host().netManager().send(*buffer);
}

// Only the list part of the table goes on to the writer; keyed fields of `params` are not passed.
void NetWorkBridge::send(const rt::Value& msgId, const rt::Value& params, const rt::ObjectPtr& target)
{
    const std::int64_t* id = msgId.integer();
    const rt::Table* body = params.table();
    if (!id || !body) {
        info("<NetWorkBridge | send - parameter error.");
        return;
    }
    send(static_cast<std::int32_t>(*id), body->list, target);
}

void NetWorkBridge::throughRecMsg(const rt::Value& buffer)
{
    auto* received = dynamic_cast<zz::ZZBuffer*>(buffer.object());
    if (!received) {
        info("<NetWorkBridge | throughRecMsg - parameter is error");
        return;
    }
    throughRecMsg(*received);
}

void NetWorkBridge::throughRecMsg(zz::ZZBuffer& buffer)
{
    const std::int32_t msgId = buffer.readChar3ToInt();
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "<NetWorkBridge | throughRecMsg - recv({:x})", msgId);
    info(std::string_view(line.data(), line.size()));
    // The rest of the buffer is the body, read in place by every reader from
    // its start; the whole buffer counts as read afterwards, however a reader ends.
    const std::size_t bodyStart = buffer.readerIndex();
    // Set up before the lookup, so a message without readers counts as read too.
    struct ReadWhole {
        zz::ZZBuffer& buffer;
        ~ReadWhole() { buffer.setReaderIndex(buffer.bytes().size()); }
    } readWhole{buffer};

    auto it = readers_.find(msgId);
    if (it == readers_.end())
        return;
    // While a delivery runs no list is pruned or erased, so the list stays
    // where it is; readers added meanwhile lie beyond `count`.
    struct Delivering {
        Delivering(NetWorkBridge& bridge, std::int32_t id) : self(bridge), msgId(id) { ++self.delivering_; }
        ~Delivering()
        {
            // The count must fall first, because prune does nothing while it is above zero. In a
            // nested delivery it falls from 2 to 1, and the removal is left to the outer one.
            --self.delivering_;
            self.prune(self.readers_, msgId);
        }
        Delivering(const Delivering&) = delete;
        Delivering& operator=(const Delivering&) = delete;
        NetWorkBridge& self;
        std::int32_t msgId;
    } delivering(*this, msgId);
    const auto& list = it->second;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].owner.expired())
            continue;
        const OwnerKey key = list[i].key;
        // Key and function are copied out of the entry: the reader may register others, which can
        // move the vector's storage, or replace itself.
        const std::shared_ptr<const Reader> reader = list[i].fn;
        // The previous reader may have stopped anywhere in the body, so each one is put back to
        // its start.
        buffer.setReaderIndex(bodyStart);
        rt::Value parsed = (*reader)(msgId, buffer);

        auto record = rt::Table::make();
        record->set("msgId", msgId);
        record->set("msgTable", std::move(parsed));
        // The adapter compares this key with its own entries, so a parsed record reaches only
        // callbacks of the reader's owner.
        record->set("target", key);
        raise(msgRecvName_, std::move(record));
    }
}

void NetWorkBridge::dispatchRootMsg(rt::TablePtr data) { raise(rootMsgRecvName_, std::move(data)); }

// The event refers to `name` without owning it, so the string must outlive the dispatch; both
// callers pass a constant member of the bridge.
void NetWorkBridge::raise(const std::string& name, rt::TablePtr data)
{
    // Moved in: a list made from braces would copy the table's reference.
    rt::ValueList userdata;
    userdata.emplace_back(std::move(data));
    auto event = engine::EventCustom::withLastingName(name, std::move(userdata));
    events_.dispatchEvent(event);
}

std::shared_ptr<NetWorkBridge> netWorkBridge(const rt::Runtime& rt) { return globalOf<NetWorkBridge>(rt, kGlobal); }

void zuzuOnMessage(rt::Runtime& rt, zz::ZZBuffer& buffer)
{
    // Held for the call: a callback may drop the global.
    const auto bridge = netWorkBridge(rt);
    bridge->throughRecMsg(buffer);
}

void zuzuOnRootMessage(rt::Runtime& rt, zz::ZZBuffer& buffer)
{
    // Every field is read before anything happens, so a short message changes nothing.
    const std::int32_t msgId = buffer.readChar3ToInt();
    const std::int32_t userId = buffer.readInt();
    const std::int8_t result = buffer.readChar();
    std::string reason = buffer.readLengthAndString();
    const std::int16_t reasonType = buffer.readShort();

    // Set in key order, so that each field goes to the end of the record.
    auto record = rt::Table::make();
    record->set(NetWorkBridge::kReason, std::move(reason));
    record->set(NetWorkBridge::kReasonType, reasonType);
    record->set(NetWorkBridge::kResult, result);
    record->set(NetWorkBridge::kUserId, userId);

    cclog(rt, "通用消息id: %x", msgId);
    // Looked up without an assertion, unlike in zuzuOnMessage: a root message that arrives without
    // a bridge is dropped with a printed line.
    const auto bridge = rt.globalObject<NetWorkBridge>(kGlobal);
    if (!bridge) {
        rt.engine().console().print(
            fmt::format("<NetWorkBridge | zuzuOnRootMessage - NetWorkBridge is absent, msgId({:x}) dropped", msgId));
        return;
    }
    auto data = rt::Table::make();
    data->set("msgId", msgId);
    data->set("msgTable", std::move(record));
    bridge->dispatchRootMsg(std::move(data));
}

rt::Value loadNetWorkBridge(rt::Runtime& rt)
{
    // An existing bridge is kept, with its registrations and listeners. It must be a global before
    // the adapter module is loaded, because the adapter's constructor looks it up.
    if (!rt.hasGlobal(kGlobal))
        rt.setGlobal(kGlobal, std::make_shared<NetWorkBridge>(rt));
    // The host's network manager is asked for at each send, so there is no delegate to renew.
    rt.require("packages.framebase.ZZNetAdapter");

    // The bridge is looked up at each call, not captured, so the function does not keep it alive
    // and follows a replaced global.
    rt.setGlobal("zuzuOnMessage", rt::Function([&rt](const rt::ValueList& args) -> rt::ValueList {
                     const auto bridge = netWorkBridge(rt);
                     // A call without arguments is treated as nil and ends in the printed
                     // parameter line.
                     bridge->throughRecMsg(args.empty() ? rt::kNil : args.front());
                     return {};
                 }));
    rt.setGlobal("zuzuOnRootMessage", rt::Function([&rt](const rt::ValueList& args) -> rt::ValueList {
                     auto* buffer = args.empty() ? nullptr : dynamic_cast<zz::ZZBuffer*>(args.front().object());
                     // A missing argument and one of another type both give null and fail here,
                     // before anything is read.
                     check(buffer != nullptr, kGlobal, "zuzuOnRootMessage", "the argument must be a ZZBuffer");
                     zuzuOnRootMessage(rt, *buffer);
                     return {};
                 }));
    return rt.global(kGlobal);
}

}  // namespace layer
