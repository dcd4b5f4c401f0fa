#include "engine/UserDefault.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/Json.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

template <class T>
bool parseWhole(std::string_view text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

UserDefault::UserDefault(fs::path file) : file_(std::move(file))
{
    const std::optional<std::string> text = readWholeFile(file_);
    if (!text) {
        return;
    }
    // A file that does not parse is ignored; the next change rewrites it.
    const JsonParse parsed = parseJson(*text);
    if (!parsed.value || !parsed.value->is_object()) {
        return;
    }
    for (const auto& [key, value] : parsed.value->items()) {
        if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
        } else if (value.is_number() || value.is_boolean()) {
            values_.emplace(key, value.dump());
        }
    }
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view fallback) const
{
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
    return fallback;
}

double UserDefault::getDoubleForKey(std::string_view key, double fallback) const
{
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    double d = 0;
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
    save();
}

void UserDefault::setIntegerForKey(std::string_view key, int value) { setStringForKey(key, std::to_string(value)); }

void UserDefault::setBoolForKey(std::string_view key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void UserDefault::setDoubleForKey(std::string_view key, double value)
{
    char buf[64];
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
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        doc[key] = value;
    }
    const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code ec;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), ec);
    }
    fs::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (out.fail()) {
            fs::remove(tmp, ec);
            return;
        }
    }
    fs::rename(tmp, file_, ec);
    if (ec) {
        fs::remove(tmp, ec);
    }
}

}  // namespace engine
