#pragma once
// Delivers parsed messages to the callbacks registered for their id, and keeps
// the host's message filter in step: an id is registered with the filter when
// its first entry is added and unregistered when its last entry goes.
//
// Entries are (callback, tag, owner), at most one per (tag, owner) in an id's
// list. A callback may register or remove entries while it is delivered to:
// entries added then are not called by that delivery, removed ones are not
// called after their removal. Entries of an owner that no longer exists are
// never called, and count as removed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "packages/framebase/NetWorkBridge.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"

namespace layer {

class ZZNetAdapter : public rt::Object {
public:
    using MsgCallback = std::function<void(std::int32_t msgId, const rt::Value& msgTable)>;

    // Listens to both events of the global `NetWorkBridge` (which must exist)
    // until destroyed.
    explicit ZZNetAdapter(rt::Runtime& rt);
    ~ZZNetAdapter() override;
    ZZNetAdapter(const ZZNetAdapter&) = delete;
    ZZNetAdapter& operator=(const ZZNetAdapter&) = delete;

    // A null target or an empty callback fails an assertion. An existing entry
    // of (tag, target) gets the new callback, with a line.
    void registerMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag, const rt::ObjectPtr& target);
    void registerRootMsgId(std::int32_t msgId, MsgCallback callback, std::string_view tag, const rt::ObjectPtr& target);
    // Removes the entry of (tag, target) of the id, if any.
    void unregisterMsgId(std::int32_t msgId, std::string_view tag, const rt::ObjectPtr& target);
    void unregisterRootMsgId(std::int32_t msgId, std::string_view tag, const rt::ObjectPtr& target);
    // The same for every id.
    void unregisterAllMsgId(std::string_view tag, const rt::ObjectPtr& target);
    void unregisterAllRootMsgId(std::string_view tag, const rt::ObjectPtr& target);

    // Calls the id's callbacks whose owner key is `target`, in order of registration.
    void msgFilter(std::int32_t msgId, const rt::Value& msgTable, OwnerKey target);
    // Calls all of the id's callbacks.
    void rootMsgFilter(std::int32_t msgId, const rt::Value& msgTable);

    // Entries of an id; 0 when the id has no list.
    std::size_t msgEntryCount(std::int32_t msgId) const;
    std::size_t rootMsgEntryCount(std::int32_t msgId) const;

private:
    using CallbackPtr = std::unique_ptr<const MsgCallback>;
    struct Entry {
        CallbackPtr callback;  // null once removed
        std::string tag;
        OwnerKey target;
        std::weak_ptr<rt::Object> owner;
    };
    struct EntryList {
        std::vector<Entry> entries;
        std::size_t live = 0;
        int delivering = 0;
        bool dirty = false;
        // Callbacks removed or replaced during a delivery, which may be
        // running; freed when the delivery ends.
        std::vector<CallbackPtr> retired;
    };
    using Lists = std::map<std::int32_t, std::shared_ptr<EntryList>>;
    void add(bool root, std::int32_t msgId, MsgCallback callback, std::string_view tag, const rt::ObjectPtr& target);
    void remove(bool root, std::int32_t msgId, std::string_view tag, const rt::ObjectPtr& target);
    void removeAll(bool root, std::string_view tag, const rt::ObjectPtr& target);
    // Removes the entry of (tag, key), if any, and those of owners that are gone.
    static void removeFrom(EntryList& list, std::string_view tag, OwnerKey key);
    // Removes the entries of owners that are gone.
    static void dropStale(EntryList& list);
    static void compact(EntryList& list);
    // Takes the callback out of its entry, keeping it while a delivery runs.
    static void retire(EntryList& list, CallbackPtr& callback);
    void deliver(bool root, std::int32_t msgId, const rt::Value& msgTable, const OwnerKey* target);
    void onBridgeEvent(bool root, engine::EventCustom& event);
    static std::size_t count(const Lists& lists, std::int32_t msgId);
    Lists& lists(bool root) { return root ? roots_ : msgs_; }
    void tellFilter(bool root, bool registered, std::int32_t msgId);

    rt::Runtime& rt_;
    Lists msgs_;
    Lists roots_;
    std::weak_ptr<NetWorkBridge> bridge_;
    NetWorkBridge::ListenerId msgListener_ = 0;
    NetWorkBridge::ListenerId rootListener_ = 0;
};

// The global `ZZNetAdapter`; fails an assertion when it does not exist.
std::shared_ptr<ZZNetAdapter> netAdapter(const rt::Runtime& rt);

// Module "packages.framebase.ZZNetAdapter": creates the global `ZZNetAdapter` when absent.
rt::Value loadZZNetAdapter(rt::Runtime& rt);

}  // namespace layer
