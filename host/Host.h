#pragma once
// The host application stand-in: the native classes the layer calls, with
// settable values, and one log of every call the layer makes on the host.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostStrings.h"
#include "host/JsonCodec.h"
#include "host/LoadingAnim.h"
#include "host/LuaToast.h"
#include "host/ZZBuffer.h"
#include "host/ZZSceneManager.h"
#include "runtime/CallbackSlot.h"

namespace engine {
class Engine;
}

namespace zz {

// Every host call, one line each ("send 110905 <hex>", "registerRootMsgId 110905", …).
// The observer hears every line; the log keeps only the most recent ones, so a
// long run does not grow it. Bytes are kept as they are and written out in
// hexadecimal only when their line is read or observed.
class CallLog {
public:
    using Observer = std::function<void(std::string_view line)>;
    static constexpr std::size_t kKeptLines = 1024;

    void record(std::string line);
    // The line `text` followed by the bytes in lower-case hexadecimal.
    void record(std::string text, std::vector<std::uint8_t> bytes);
    // The last kKeptLines lines at most, oldest first.
    const std::vector<std::string>& lines() const;
    void clear()
    {
        lines_.clear();
        unwritten_.clear();
    }
    // Called with every line as it is recorded; it may record again, and set
    // or clear itself, while it runs.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    // Bytes still to be appended to lines_[line].
    struct Unwritten {
        std::size_t line;
        std::vector<std::uint8_t> bytes;
    };
    void keepRoom();

    mutable std::vector<std::string> lines_;
    mutable std::vector<Unwritten> unwritten_;  // by line, ascending
    rt::CallbackSlot<void(std::string_view line)> observer_;
};

// Six lower-case hexadecimal digits of a message id.
std::string msgIdHex(std::int32_t msgId);

class LuaDataBridge {
public:
    std::int64_t getUserId() const { return userId; }
    std::int64_t getGameId() const { return gameId; }
    std::int64_t getGameHallId() const { return gameHallId; }
    std::int64_t getSp() const { return sp; }
    const std::string& getPhoneNumStr() const { return phoneNum; }
    // Empty text for an unknown key.
    std::string getStrValueByKey(std::string_view key) const;

    std::int64_t userId = 0;
    std::int64_t gameId = 0;
    std::int64_t gameHallId = 0;
    std::int64_t sp = 0;
    std::string phoneNum;
    std::map<std::string, std::string, std::less<>> strValues;
};

class DeskNetManger {
public:
    explicit DeskNetManger(CallLog& log) : log_(log) {}
    // Logs "send <id> <whole buffer in hex>"; the id is the buffer's first three bytes,
    // "invalid" when it has fewer.
    void send(const ZZBuffer& buffer);
    // The same; the bytes move into the log and the buffer is left empty.
    void send(ZZBuffer&& buffer);

private:
    CallLog& log_;
};

class MsgLuaFilter {
public:
    explicit MsgLuaFilter(CallLog& log) : log_(log) {}
    void registerMsgId(std::int32_t id);
    void unRegisterMsgId(std::int32_t id);
    void registerRootMsgId(std::int32_t id);
    void unRegisterRootMsgId(std::int32_t id);
    bool isMsgIdRegistered(std::int32_t id) const;
    bool isRootMsgIdRegistered(std::int32_t id) const;

private:
    CallLog& log_;
    std::set<std::int32_t> msgIds_;
    std::set<std::int32_t> rootIds_;
};

class Host {
public:
    Host() : netManager_(log_), filter_(log_), sceneManager_(log_), toast_(log_), loadingAnim_(log_) {}
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    CallLog& callLog() { return log_; }
    LuaDataBridge& dataBridge() { return dataBridge_; }
    DeskNetManger& netManager() { return netManager_; }
    MsgLuaFilter& msgFilter() { return filter_; }
    ZZSceneManager& sceneManager() { return sceneManager_; }
    LuaToast& toast() { return toast_; }
    LoadingAnim& loadingAnim() { return loadingAnim_; }
    HostStrings& strings() { return strings_; }

    // The host globals of the same names.
    void showCppLoadingAnim() { loadingAnim_.show(); }
    void hideCppLoadingAnim() { loadingAnim_.hide(); }
    bool isLoadingAnimShown() const { return loadingAnim_.isShown(); }
    std::string getZZString(std::string_view key, std::string_view section) const { return strings_.get(key, section); }
    // Leaves the layer's scene for the hall's own main scene (a new scene
    // "HallScene" once attached); records "gotoCppMainScene".
    void gotoCppMainScene();

    // The auction data source's document; empty for the demo document.
    std::string auctionDataPath;

    std::shared_ptr<JsonCodec> luaopen_cjson() const { return std::make_shared<JsonCodec>(); }

    // The class of the host's Android activity, which receives the analytics calls.
    const std::string& activityClassPath() const { return activityClassPath_; }
    void setActivityClassPath(std::string path) { activityClassPath_ = std::move(path); }
    // The host's analytics event keys by event index, read by `attach` from
    // the resource "host/umeng_events.json" (an object of index texts to keys).
    const std::map<int, std::string>& umengEventKeys() const { return umengEventKeys_; }

    // Gives the scene manager and the toast the engine's director; the engine
    // must outlive the host's use of it. Every custom event dispatched on the
    // director's dispatcher is then logged as "globalEvent NAME" while this
    // host lives, and so is every call on the engine's static-call bridge
    // ("java CLASS.METHOD DESCRIPTOR ARGS").
    void attach(engine::Engine& engine);

private:
    CallLog log_;
    LuaDataBridge dataBridge_;
    DeskNetManger netManager_;
    MsgLuaFilter filter_;
    ZZSceneManager sceneManager_;
    LuaToast toast_;
    LoadingAnim loadingAnim_;
    HostStrings strings_;
    std::string activityClassPath_ = "com/zz/hall/HallActivity";
    std::map<int, std::string> umengEventKeys_;
    // Seen by the dispatcher's observer, which may outlive the host.
    std::shared_ptr<CallLog*> logHandle_ = std::make_shared<CallLog*>(&log_);
};

}  // namespace zz
