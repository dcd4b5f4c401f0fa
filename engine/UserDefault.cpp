/*
 * Keeps the settings as text in a sorted map and mirrors the map to a JSON file. The constructor
 * loads the file or moves an unreadable one aside; from then on the getters work on memory alone.
 * The typed setters format their value and pass through setStringForKey, which saves the whole map
 * again. The typed getters parse the text on each call and return the fallback when it does not
 * fit the type.
 */
#include "engine/UserDefault.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/HexDigit.h"
#include "engine/Json.h"
#include "engine/Utf8.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

template <class T>
bool parseWhole(std::string_view text, T& out)
{
    // from_chars stops at the first character it cannot use, so the end must be reached too: "12"
    // passes, "12px" does not.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

constexpr std::string_view kHexKey = "hex";
constexpr std::string_view kByteKeysName = "keys that are not UTF-8";

// A value as the file stores it: UTF-8 text as it stands, other bytes as {"hex": …}.
nlohmann::json stored(const std::string& value)
{
    // The JSON library's dump throws on strings that are not UTF-8, so such bytes must not reach
    // it as they are.
    if (utf8::isValid(value)) {
        return value;
    }
    std::string hex;
    appendHex(hex, value);
    return nlohmann::json{{kHexKey, std::move(hex)}};
}

// The bytes of a {"hex": …} value; nothing for any other object.
std::optional<std::string> fromHex(const nlohmann::json& value)
{
    const auto member = value.find(kHexKey);
    // find gives end() for a value that is not an object, so null and the like also yield nothing
    // here.
    if (value.size() != 1 || member == value.end() || !member->is_string()) {
        return std::nullopt;
    }
    const auto& hex = member->get_ref<const std::string&>();
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexDigitValue(hex[2 * i]);
        const int low = hexDigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // Two digits make one byte: "c3" gives 12 << 4 | 3 = 195.
        bytes[i] = static_cast<char>(high << 4 | low);
    }
    return bytes;
}

// A member's value as text: a text as it stands, a number or boolean as its
// JSON text, a {"hex": …} value as its bytes; nothing for anything else.
std::optional<std::string> textOf(const nlohmann::json& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number() || value.is_boolean()) {
        // 3 becomes "3" and true becomes "true", the forms the typed getters parse. The next save
        // writes them as JSON strings.
        return value.dump();
    }
    return fromHex(value);
}

// Writes `data` as the whole file at `path` and flushes it to the disk.
bool writeToDisk(const fs::path& path, std::string_view data)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool written = true;
    while (written && !data.empty()) {
        // write may take only part of the data; the view then shrinks to the rest and the loop
        // goes on. An interrupted call is repeated with the same data.
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes written counts as failure, otherwise the loop could spin forever.
        written = n > 0;
        if (written) {
            data.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    written = written && ::fsync(fd) == 0;
    // close comes first in the condition so that the descriptor is released even after a failed
    // write.
    return ::close(fd) == 0 && written;
}

}  // namespace

UserDefault::UserDefault(fs::path file, const Console& console) : file_(std::move(file)), console_(console)
{
    std::error_code ec;
    // A file that does not exist is no failure: the defaults start empty and the first save
    // creates it.
    if (fs::exists(file_, ec) && !load()) {
        keepAside();
    }
}

// Returns false only before the first entry is added, so a failed load leaves the map empty. A
// single entry without a text form is skipped and does not fail the load.
bool UserDefault::load()
{
    const std::optional<std::string> text = readWholeFile(file_);
    if (!text) {
        return false;
    }
    const JsonParse parsed = parseJson(*text);
    if (!parsed.value || !parsed.value->is_object()) {
        return false;
    }
    for (const auto& [key, value] : parsed.value->items()) {
        // The list is recognised by being an array, whatever its name, so a name that save had to
        // lengthen reads as well. Ordinary values are never saved as arrays.
        if (value.is_array()) {
            // The entries whose keys are not UTF-8, as [{"hex": key}, value] pairs.
            for (const auto& pair : value) {
                std::optional<std::string> bytes
                    = pair.is_array() && pair.size() == 2 ? fromHex(pair[0]) : std::nullopt;
                std::optional<std::string> entry = bytes ? textOf(pair[1]) : std::nullopt;
                if (entry) {
                    values_.emplace(std::move(*bytes), std::move(*entry));
                }
            }
        } else if (std::optional<std::string> entry = textOf(value)) {
            values_.emplace(key, std::move(*entry));
        }
    }
    return true;
}

void UserDefault::keepAside()
{
    const std::string name = file_.filename().string();
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path aside = file_;
        aside += ".unread-" + std::to_string(n);
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        // The check matters because rename would replace an existing file.
        if (fs::exists(fs::symlink_status(aside, ec))) {
            continue;
        }
        fs::rename(file_, aside, ec);
        if (ec) {
            // The file is never overwritten with what little this instance holds.
            saving_ = false;
            console_.print("UserDefault: " + name + " does not read and cannot be kept aside (" + ec.message()
                           + "); changes are not saved");
        } else {
            console_.print("UserDefault: " + name + " does not read; kept as " + aside.filename().string());
        }
        return;
    }
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) const
{
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

int UserDefault::getIntegerForKey(std::string_view key, int fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    int i = 0;
    if (parseWhole(it->second, i)) {
        return i;
    }
    // Text that is no plain int gets a second try as a double, cut toward zero: "1e3" gives 1000
    // and "3.9" gives 3. The range check must precede the cast, which is undefined for values an
    // int cannot hold.
    double d = 0;
    if (parseWhole(it->second, d) && std::isfinite(d) && d >= std::numeric_limits<int>::min()
        && d <= std::numeric_limits<int>::max()) {
        return static_cast<int>(d);
    }
    return fallback;
}

bool UserDefault::getBoolForKey(std::string_view key, bool fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    if (it->second == "true") {
        return true;
    }
    if (it->second == "false") {
        return false;
    }
    // Only the exact lowercase words count; "1" gives the fallback.
    return fallback;
}

double UserDefault::getDoubleForKey(std::string_view key, double fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    double d = 0;
    // Unlike the integer getter, this one lets "inf" and "nan" through.
    return parseWhole(it->second, d) ? d : fallback;
}

bool UserDefault::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void UserDefault::setStringForKey(std::string_view key, std::string_view value)
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else {
        it->second.assign(value);
    }
    // Saves even when the value is the same as before.
    save();
}

void UserDefault::setIntegerForKey(std::string_view key, int value) { setStringForKey(key, std::to_string(value)); }

void UserDefault::setBoolForKey(std::string_view key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void UserDefault::setDoubleForKey(std::string_view key, double value)
{
    char buf[64];
    // Without a precision, to_chars writes the shortest text that parses back to the same double,
    // so 0.1 is stored as "0.1".
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    setStringForKey(key, ec == std::errc() ? std::string_view(buf, static_cast<std::size_t>(ptr - buf)) : "0");
}

void UserDefault::deleteValueForKey(std::string_view key)
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    save();
}

void UserDefault::save() const
{
    // Best effort: the values stay in memory when the file cannot be written.
    if (!saving_) {
        return;
    }
    nlohmann::json doc = nlohmann::json::object();
    nlohmann::json byteKeys = nlohmann::json::array();
    for (const auto& [key, value] : values_) {
        if (utf8::isValid(key)) {
            doc[key] = stored(value);
        } else {
            byteKeys.push_back(nlohmann::json::array({stored(key), stored(value)}));
        }
    }
    if (!byteKeys.empty()) {
        // Under a name that no key of UTF-8 takes.
        std::string name(kByteKeysName);
        // Needs all UTF-8 keys in doc already, hence after the loop. If a key has this very name,
        // the list goes under the name with one "+" added.
        while (doc.contains(name)) {
            name += '+';
        }
        doc[name] = std::move(byteKeys);
    }
    const std::string text = doc.dump(2);
    std::error_code ec;
    if (file_.has_parent_path()) {
        // An error here is not checked, as the write below then fails too.
        fs::create_directories(file_.parent_path(), ec);
    }
    // The temporary file sits beside the real one because rename cannot cross file systems.
    fs::path tmp = file_;
    tmp += ".tmp";
    if (!writeToDisk(tmp, text)) {
        fs::remove(tmp, ec);
        return;
    }
    fs::rename(tmp, file_, ec);
    if (ec) {
        fs::remove(tmp, ec);
    }
}

}  // namespace engine
