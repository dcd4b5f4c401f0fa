#include "host/Host.h"

#include "engine/Engine.h"

namespace zz {

void Host::attach(engine::Engine& engine) {
    sceneManager_.setDirector(&engine.director());
    toast_.setScheduler(&engine.director().getScheduler());
    std::weak_ptr<CallLog*> handle = logHandle_;
    engine.director().getEventDispatcher().setCustomEventObserver([handle](const engine::EventCustom& event) {
        if (auto log = handle.lock()) (*log)->record("globalEvent " + event.getEventName());
    });
}

void Host::gotoCppMainScene() {
    log_.record("gotoCppMainScene");
    sceneManager_.showHallScene();
}

void CallLog::record(std::string line) {
    if (lines_.size() == kKeptLines) lines_.erase(lines_.begin());
    lines_.push_back(std::move(line));
    if (observer_) observer_(lines_.back());
}

std::string msgIdHex(std::int32_t msgId) {
    // At least six digits; an id beyond 24 bits keeps all of its digits.
    static constexpr char digits[] = "0123456789abcdef";
    auto u = static_cast<std::uint32_t>(msgId);
    std::string hex;
    do {
        hex.insert(hex.begin(), digits[u & 0xF]);
        u >>= 4;
    } while (u != 0);
    if (hex.size() < 6) hex.insert(0, 6 - hex.size(), '0');
    return hex;
}

std::string LuaDataBridge::getStrValueByKey(std::string_view key) const {
    const auto it = strValues.find(key);
    return it == strValues.end() ? std::string() : it->second;
}

void DeskNetManger::send(const ZZBuffer& buffer) {
    const auto& b = buffer.bytes();
    std::string line = "send ";
    line += b.size() < 3 ? std::string("invalid") : msgIdHex(b[0] << 16 | b[1] << 8 | b[2]);
    line += ' ';
    line += buffer.toHex();
    log_.record(std::move(line));
}

void MsgLuaFilter::registerMsgId(std::int32_t id) {
    log_.record("registerMsgId " + msgIdHex(id));
    msgIds_.insert(id);
}

void MsgLuaFilter::unRegisterMsgId(std::int32_t id) {
    log_.record("unRegisterMsgId " + msgIdHex(id));
    msgIds_.erase(id);
}

void MsgLuaFilter::registerRootMsgId(std::int32_t id) {
    log_.record("registerRootMsgId " + msgIdHex(id));
    rootIds_.insert(id);
}

void MsgLuaFilter::unRegisterRootMsgId(std::int32_t id) {
    log_.record("unRegisterRootMsgId " + msgIdHex(id));
    rootIds_.erase(id);
}

bool MsgLuaFilter::isMsgIdRegistered(std::int32_t id) const { return msgIds_.contains(id); }

bool MsgLuaFilter::isRootMsgIdRegistered(std::int32_t id) const { return rootIds_.contains(id); }

}  // namespace zz
