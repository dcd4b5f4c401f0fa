/*
 * Listens to the bridge's two receive events and hands each record to the callbacks registered for
 * its message id. Normal and root messages have separate sets of lists, and a `root` flag picks
 * the set in the shared methods. The host's filter is kept in step with them: an id is registered
 * there when its list is created and unregistered when its last live entry is removed. Callbacks
 * may register and unregister during a delivery, so a removal then only empties the entry, and the
 * list is compacted once its last running delivery ends. The bridge must exist before an adapter
 * is built.
 */
#include "packages/framebase/ZZNetAdapter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "host/Host.h"
#include "packages/framebase/Diagnostic.h"
#include "packages/framebase/GlobalObject.h"

namespace layer {
namespace {

constexpr const char* kGlobal = "ZZNetAdapter";

}  // namespace

ZZNetAdapter::ZZNetAdapter(rt::Runtime& rt) : rt_(rt)
{
    const auto bridge = netWorkBridge(rt);
    bridge_ = bridge;
    // Both listeners capture `this`, so they must not outlive the adapter; their ids are kept for
    // the destructor to remove them.
    msgListener_ = bridge->addEventListener(std::string(NetWorkBridge::events::EVENT_MSG_RECV),
                                            [this](engine::EventCustom& event) { onBridgeEvent(false, event); });
    rootListener_ = bridge->addEventListener(std::string(NetWorkBridge::events::EVENT_ROOT_MSG_RECV),
                                             [this](engine::EventCustom& event) { onBridgeEvent(true, event); });
}

ZZNetAdapter::~ZZNetAdapter()
{
    // The bridge is held weakly and may be gone first; its listeners then went with it and there
    // is nothing to remove.
    if (const auto bridge = bridge_.lock()) {
        bridge->removeEventListener(msgListener_);
        bridge->removeEventListener(rootListener_);
    }
}

// Called when the list of an id is created or dropped, not for each entry, so the filter sees one
// registration per id however many callbacks share it.
void ZZNetAdapter::tellFilter(bool root, bool registered, std::int32_t msgId)
{
    zz::MsgLuaFilter& filter = rt_.host().msgFilter();
    if (root)
        registered ? filter.registerRootMsgId(msgId) : filter.unRegisterRootMsgId(msgId);
    else
        registered ? filter.registerMsgId(msgId) : filter.unRegisterMsgId(msgId);
}

// Must run only while `delivering` is 0, because erasing shifts the indexes that deliver counts
// through.
void ZZNetAdapter::compact(EntryList& list)
{
    std::erase_if(list.entries, [](const Entry& e) { return !e.callback; });
    list.dirty = false;
    // Moved to a local, so the old functions are destroyed at the end, when the list is already
    // settled; that can run destructors of whatever they captured.
    auto retired = std::move(list.retired);
    list.retired.clear();
}

// Either way the entry's callback ends up null, which marks the entry as removed. During a
// delivery the function may be the one running, so it is parked until compact.
void ZZNetAdapter::retire(EntryList& list, CallbackPtr& callback)
{
    if (list.delivering > 0) {
        list.retired.push_back(std::move(callback));
        list.dirty = true;
    } else {
        callback.reset();
    }
}

void ZZNetAdapter::dropStale(EntryList& list)
{
    // An entry whose owner is gone can never be delivered again.
    for (auto& entry : list.entries)
        if (entry.callback && entry.owner.expired()) {
            retire(list, entry.callback);
            --list.live;
            list.dirty = true;
        }
    // During a delivery the emptied entries stay in place, and `dirty` makes the end of the
    // delivery compact them.
    if (list.dirty && list.delivering == 0)
        compact(list);
}

void ZZNetAdapter::add(bool root, std::int32_t msgId, MsgCallback callback, std::string_view tag,
                       const rt::ObjectPtr& target)
{
    const char* operation = root ? "registerRootMsgId" : "registerMsgId";
    check(target != nullptr, kGlobal, operation, "target must be given");
    check(static_cast<bool>(callback), kGlobal, operation, "callback must be a function");

    Lists& all = lists(root);
    auto it = all.find(msgId);
    if (it == all.end()) {
        tellFilter(root, true, msgId);
        it = all.emplace(msgId, std::make_shared<EntryList>()).first;
    }
    EntryList& list = *it->second;
    // Runs before the search, so that a stale entry at a reused address is not taken for one of
    // this owner.
    dropStale(list);
    const OwnerKey key = ownerKey(target.get());
    // On the heap, so the function stays put when a callback registers another entry and the
    // vector moves its storage.
    auto owned = std::make_unique<const MsgCallback>(std::move(callback));
    for (auto& entry : list.entries) {
        if (entry.callback && entry.target == key && entry.tag == tag) {
            rt_.engine().console().print(fmt::format(
                "<ZZNetAdapter | {} - msgId({}), tag({}) exist, change callback forcible", operation, msgId, tag));
            // The entry stays and `live` does not change. A running delivery that has not reached
            // this entry yet will call the new function.
            retire(list, entry.callback);
            entry.callback = std::move(owned);
            return;
        }
    }
    list.entries.push_back({std::move(owned), std::string(tag), key, target});
    ++list.live;
}

// The caller has to check `live` afterwards and drop the list at 0; this method leaves an empty
// list in place.
void ZZNetAdapter::removeFrom(EntryList& list, std::string_view tag, OwnerKey key)
{
    dropStale(list);
    auto it = std::find_if(list.entries.begin(), list.entries.end(),
                           [&](const Entry& e) { return e.callback && e.target == key && e.tag == tag; });
    if (it == list.entries.end())
        return;
    // Erasing now would shift later entries down by one, and the running delivery would skip the
    // next one.
    if (list.delivering > 0) {
        retire(list, it->callback);
    } else {
        list.entries.erase(it);
    }
    --list.live;
}

void ZZNetAdapter::remove(bool root, std::int32_t msgId, std::string_view tag, const rt::ObjectPtr& target)
{
    check(target != nullptr, kGlobal, root ? "unregisterRootMsgId" : "unregisterMsgId", "target must be given");
    Lists& all = lists(root);
    auto it = all.find(msgId);
    if (it == all.end())
        return;
    removeFrom(*it->second, tag, ownerKey(target.get()));
    // Can be reached without a match for this tag, as dropStale may have removed the last entries.
    if (it->second->live == 0) {
        // A running delivery holds its own reference to the list. If a callback registers the id
        // again, it goes into a new list that this delivery does not visit.
        all.erase(it);
        tellFilter(root, false, msgId);
    }
}

void ZZNetAdapter::removeAll(bool root, std::string_view tag, const rt::ObjectPtr& target)
{
    check(target != nullptr, kGlobal, root ? "unregisterAllRootMsgId" : "unregisterAllMsgId", "target must be given");
    const OwnerKey key = ownerKey(target.get());
    Lists& all = lists(root);
    for (auto it = all.begin(); it != all.end();) {
        removeFrom(*it->second, tag, key);
        if (it->second->live == 0) {
            // Copied first, since erasing destroys the map node that holds the id.
            const std::int32_t msgId = it->first;
            it = all.erase(it);
            tellFilter(root, false, msgId);
        } else {
            ++it;
        }
    }
}

void ZZNetAdapter::registerMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag,
                                 const rt::ObjectPtr& target)
{
    add(false, msgId, std::move(callback), tag, target);
}

void ZZNetAdapter::registerRootMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag,
                                     const rt::ObjectPtr& target)
{
    add(true, msgId, std::move(callback), tag, target);
}

void ZZNetAdapter::unregisterMsgId(std::int32_t msgId, std::string_view tag, const rt::ObjectPtr& target)
{
    remove(false, msgId, tag, target);
}

void ZZNetAdapter::unregisterRootMsgId(std::int32_t msgId, std::string_view tag, const rt::ObjectPtr& target)
{
    remove(true, msgId, tag, target);
}

void ZZNetAdapter::unregisterAllMsgId(std::string_view tag, const rt::ObjectPtr& target)
{
    removeAll(false, tag, target);
}

void ZZNetAdapter::unregisterAllRootMsgId(std::string_view tag, const rt::ObjectPtr& target)
{
    removeAll(true, tag, target);
}

// A null `target` means entries of every owner; otherwise only those with the given key are
// called.
void ZZNetAdapter::deliver(bool root, std::int32_t msgId, const rt::Value& msgTable, const OwnerKey* target)
{
    Lists& all = lists(root);
    auto it = all.find(msgId);
    if (it == all.end()) {
        rt_.engine().console().print(fmt::format("<ZZNetAdapter | {} - msgId({}) filter unregistered.",
                                                 root ? "rootMsgFilter" : "msgFilter", msgId));
        return;
    }
    // Held for the delivery: a callback may drop the list, or this adapter.
    const std::shared_ptr<EntryList> list = it->second;
    // Declared after `list`, so it is destroyed before it and the list still exists when it is
    // compacted.
    struct Delivering {
        EntryList& list;
        explicit Delivering(EntryList& l) : list(l) { ++list.delivering; }
        ~Delivering()
        {
            // When a callback delivers the same id again, the count goes from 1 to 2 and back to
            // 1, so compaction waits for the outer delivery.
            if (--list.delivering == 0 && list.dirty)
                compact(list);
        }
        Delivering(const Delivering&) = delete;
        Delivering& operator=(const Delivering&) = delete;
    } delivering(*list);

    // Entries are never erased during the delivery; those appended lie beyond `count`.
    const std::size_t count = list->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Fetched anew in each round, because the callback before may have added entries and moved
        // the storage.
        const Entry& entry = list->entries[i];
        // A null callback is an entry removed earlier, perhaps by a callback of this same
        // delivery.
        if (!entry.callback || (target && entry.target != *target) || entry.owner.expired())
            continue;
        // A callback removed while it runs stays alive in the list's retired ones.
        (*entry.callback)(msgId, msgTable);
    }
}

void ZZNetAdapter::msgFilter(std::int32_t msgId, const rt::Value& msgTable, OwnerKey target)
{
    deliver(false, msgId, msgTable, &target);
}

// Root records name no owner, so each live entry of the id is called.
void ZZNetAdapter::rootMsgFilter(std::int32_t msgId, const rt::Value& msgTable)
{
    deliver(true, msgId, msgTable, nullptr);
}

void ZZNetAdapter::onBridgeEvent(bool root, engine::EventCustom& event)
{
    const char* operation = root ? "rootMsgFilter" : "msgFilter";
    const rt::Table* record = event.userdata.empty() ? nullptr : event.userdata.front().table();
    check(record != nullptr, kGlobal, operation, "the bridge event carries no record");
    const std::int64_t* msgId = record->get("msgId").integer();
    check(msgId != nullptr, kGlobal, operation, "the bridge event carries no msgId");
    const rt::Value& msgTable = record->get("msgTable");
    // The root branch leaves before `target` is read, since the record built by zuzuOnRootMessage
    // has no such field.
    if (root) {
        rootMsgFilter(static_cast<std::int32_t>(*msgId), msgTable);
        return;
    }
    const std::int64_t* target = record->get("target").integer();
    check(target != nullptr, kGlobal, operation, "the bridge event carries no target");
    msgFilter(static_cast<std::int32_t>(*msgId), msgTable, *target);
}

// Uses `live`, not the size of the vector, which still holds emptied entries during a delivery.
// Entries whose owner has gone count until the next dropStale.
std::size_t ZZNetAdapter::count(const Lists& lists, std::int32_t msgId)
{
    auto it = lists.find(msgId);
    return it == lists.end() ? 0 : it->second->live;
}

std::size_t ZZNetAdapter::msgEntryCount(std::int32_t msgId) const { return count(msgs_, msgId); }
std::size_t ZZNetAdapter::rootMsgEntryCount(std::int32_t msgId) const { return count(roots_, msgId); }

std::shared_ptr<ZZNetAdapter> netAdapter(const rt::Runtime& rt) { return globalOf<ZZNetAdapter>(rt, kGlobal); }

rt::Value loadZZNetAdapter(rt::Runtime& rt)
{
    // Keeps an existing adapter, so loading again does not subscribe to the bridge a second time.
    if (!rt.hasGlobal(kGlobal))
        rt.setGlobal(kGlobal, std::make_shared<ZZNetAdapter>(rt));
    return rt.global(kGlobal);
}

}  // namespace layer
