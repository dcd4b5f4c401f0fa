/*
 * Connects the host to a running engine and implements the call log that its parts share.
 * Attaching passes the director and its scheduler on, then installs observers that turn engine
 * events and static calls into log lines. The sender and the message filter write to the same log
 * through a reference. Byte payloads stay raw beside their line until someone reads the log,
 * unless an observer needs the full line at once.
 */
#include "host/Host.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/EscapedText.h"
#include "engine/HexDigit.h"

namespace zz {

namespace {

constexpr std::string_view kUmengEventsFile = "host/umeng_events.json";

// Entries whose key is not a whole number or whose value is not a text are skipped.
std::map<int, std::string> readEventKeys(const engine::FileUtils& files)
{
    // A file that cannot be read, bad JSON and a document that is no table all end in an empty
    // map.
    std::map<int, std::string> keys;
    const auto data = files.getDataFromFile(kUmengEventsFile);
    if (!data)
        return keys;
    rt::Value parsed;
    try {
        parsed = JsonCodec().decode(*data);
    } catch (const JsonError&) {
        return keys;
    }
    const rt::Table* table = parsed.table();
    if (!table)
        return keys;
    for (const auto& [index, key] : table->fields) {
        int n = 0;
        auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
        // The number must use up the whole key: "12" is kept, "12a" is not. "1" and "01" both give
        // 1, and the one visited later wins.
        if (ec == std::errc() && end == index.data() + index.size() && key.isText())
            keys[n] = *key.text();
    }
    return keys;
}

}  // namespace

void Host::attach(engine::Engine& engine)
{
    sceneManager_.setDirector(&engine.director());
    toast_.setScheduler(&engine.director().getScheduler());
    // The observers hold only a weak handle. The host owns the shared pointer, so once the host is
    // gone lock() fails and the event is ignored instead of reaching a dead log.
    std::weak_ptr<CallLog*> handle = logHandle_;
    engine.director().getEventDispatcher().setCustomEventObserver([handle](const engine::EventCustom& event) {
        if (auto log = handle.lock()) {
            constexpr std::string_view start = "globalEvent ";
            std::string line;
            line.reserve(start.size() + event.getEventName().size());
            line += start;
            engine::appendEscaped(line, event.getEventName());
            (*log)->record(std::move(line));
        }
    });
    engine.staticCalls().setObserver([handle](std::string_view line) {
        if (auto log = handle.lock())
            (*log)->record(std::string(line));
    });
    umengEventKeys_ = readEventKeys(engine.fileUtils());
}

void Host::gotoCppMainScene()
{
    log_.record("gotoCppMainScene");
    sceneManager_.showHallScene();
}

// Must run before a line is added: at kKeptLines it drops the oldest, so the log never grows past
// that number.
void CallLog::keepRoom()
{
    if (lines_.size() < kKeptLines)
        return;
    lines_.erase(lines_.begin());
    // Entries ascend by line, so only the front one can belong to the dropped line. It has to go
    // before the loop, or its index 0 would wrap when decremented.
    if (!unwritten_.empty() && unwritten_.front().line == 0)
        unwritten_.erase(unwritten_.begin());
    for (auto& entry : unwritten_)
        --entry.line;
}

void CallLog::record(std::string line)
{
    keepRoom();
    if (!observer_) {
        lines_.push_back(std::move(line));
        return;
    }
    // Its own copy: a line recorded by the observer may move the log's lines.
    lines_.push_back(line);
    observer_(line);
}

// With an observer the hexadecimal is written now and the one-argument overload does the rest;
// without one the bytes wait for lines().
void CallLog::record(std::string text, std::vector<std::uint8_t> bytes)
{
    if (observer_) {
        engine::appendHex(text, bytes);
        record(std::move(text));
        return;
    }
    keepRoom();
    lines_.push_back(std::move(text));
    unwritten_.push_back({lines_.size() - 1, std::move(bytes)});
}

// Finishes the waiting lines in place, hence the mutable members, and clears the list so a second
// call appends nothing twice. The reference is to the live log, which later records change.
const std::vector<std::string>& CallLog::lines() const
{
    for (const auto& entry : unwritten_)
        engine::appendHex(lines_[entry.line], entry.bytes);
    unwritten_.clear();
    return lines_;
}

// Fills the array backwards from the lowest digit: 0x905 gives "905", then zeros make it "000905".
// Eight characters suffice for 32 bits, and a negative id prints as its unsigned pattern.
std::string msgIdHex(std::int32_t msgId)
{
    // At least six digits; an id beyond 24 bits keeps all of its digits.
    auto u = static_cast<std::uint32_t>(msgId);
    char hex[8];
    char* const end = hex + sizeof hex;
    char* first = end;
    do {
        *--first = engine::kHexDigits[u & 0xF];
        u >>= 4;
    } while (u != 0);
    while (end - first < 6)
        *--first = '0';
    return std::string(first, end);
}

std::string LuaDataBridge::getStrValueByKey(std::string_view key) const
{
    const auto it = strValues.find(key);
    return it == strValues.end() ? std::string() : it->second;
}

namespace {

// "send <id> ", the id being the first three bytes.
std::string sendPrefix(const std::vector<std::uint8_t>& b)
{
    std::string text = "send ";
    // The first byte is the highest: 11 09 05 gives "110905".
    text += b.size() < 3 ? std::string("invalid") : msgIdHex(b[0] << 16 | b[1] << 8 | b[2]);
    text += ' ';
    return text;
}

}  // namespace

void DeskNetManger::send(const ZZBuffer& buffer) { log_.record(sendPrefix(buffer.bytes()), buffer.bytes()); }

void DeskNetManger::send(ZZBuffer&& buffer)
{
    // The prefix is built first, since takeBytes empties the buffer it reads from.
    std::string text = sendPrefix(buffer.bytes());
    log_.record(std::move(text), buffer.takeBytes());
}

void MsgLuaFilter::registerMsgId(std::int32_t id)
{
    // Logged before the set changes, so a log observer that asks about this id still sees the old
    // state. The other three methods keep this order.
    log_.record("registerMsgId " + msgIdHex(id));
    // Ids are not counted: after registering twice, one unregister removes the id.
    msgIds_.insert(id);
}

void MsgLuaFilter::unRegisterMsgId(std::int32_t id)
{
    log_.record("unRegisterMsgId " + msgIdHex(id));
    msgIds_.erase(id);
}

void MsgLuaFilter::registerRootMsgId(std::int32_t id)
{
    log_.record("registerRootMsgId " + msgIdHex(id));
    rootIds_.insert(id);
}

void MsgLuaFilter::unRegisterRootMsgId(std::int32_t id)
{
    log_.record("unRegisterRootMsgId " + msgIdHex(id));
    rootIds_.erase(id);
}

bool MsgLuaFilter::isMsgIdRegistered(std::int32_t id) const { return msgIds_.contains(id); }

bool MsgLuaFilter::isRootMsgIdRegistered(std::int32_t id) const { return rootIds_.contains(id); }

}  // namespace zz
