/*
 * Converts JSON text to dynamic values and back. Decoding lets the nlohmann parser drive a builder
 * through callbacks, so the value grows during parsing and no JSON tree is made in between.
 * Encoding does build such a tree: toJson and tableToJson call each other, passing the depth
 * along, and the result is dumped as text. Both directions report failure by throwing JsonError.
 */
#include "host/JsonCodec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace zz {

namespace {

using Json = nlohmann::json;

// Builds the value as the parser reads it, refusing the level past the limit.
// An object's members wait on one stack until the object closes, then become
// its fields in one sorted pass, whatever order its keys came in.
class ValueBuilder {
public:
    explicit ValueBuilder(std::string_view text) : text_(text) {}

    bool null() { return put({}); }
    bool boolean(bool b) { return put(b); }
    bool number_integer(Json::number_integer_t n) { return put(n); }
    bool number_unsigned(Json::number_unsigned_t n)
    {
        // Whole numbers up to 9223372036854775807 stay integers; from one above that they become
        // doubles and may lose their last digits.
        if (n <= static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return put(static_cast<std::int64_t>(n));
        }
        return put(static_cast<double>(n));
    }
    bool number_float(Json::number_float_t d, const std::string&) { return put(d); }
    bool string(std::string& s) { return put(std::move(s)); }
    bool binary(Json::binary_t&) { return refuse("binary values are not JSON"); }
    bool start_object(std::size_t) { return open(false); }
    bool key(std::string& k)
    {
        // The nil is a placeholder that the next put replaces with the member's value.
        members_.emplace_back(std::move(k), rt::Value());
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(true); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string& lastRead, const Json::exception& error)
    {
        return refuse(engine::notValidJson(text_, position, lastRead, error));
    }

    rt::Value take() { return std::move(root_); }
    const std::optional<std::string>& error() const { return error_; }

private:
    struct Open {
        rt::TablePtr table;
        bool array;
        std::size_t firstMember;  // in members_
    };

    // Sends a finished value to its place: the root when nothing is open, the end of an open list,
    // or the latest key of an open object.
    bool put(rt::Value v)
    {
        if (open_.empty()) {
            root_ = std::move(v);
        } else if (Open& top = open_.back(); top.array) {
            top.table->push(std::move(v));
        } else {
            // The last member belongs to the innermost open object, because each nested object
            // removes its own members when it closes.
            members_.back().second = std::move(v);
        }
        return true;
    }
    bool open(bool array)
    {
        if (open_.size() >= kMaxJsonDepth) {
            error_ = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        auto table = rt::Table::make();
        // The table goes to its parent before it is opened itself; after the push_back it would be
        // put into itself. Parent and stack share the table, so what is filled in later shows in
        // both.
        put(table);
        // In {"a":{"b":1}} the outer object starts at member 0 and the inner one at 1, so closing
        // the inner takes only b and leaves a waiting.
        open_.push_back({std::move(table), array, members_.size()});
        return true;
    }
    bool close()
    {
        if (const Open& top = open_.back(); !top.array) {
            const auto first = members_.begin() + static_cast<std::ptrdiff_t>(top.firstMember);
            top.table->setFields({first, members_.end()});
            members_.erase(first, members_.end());
        }
        open_.pop_back();
        return true;
    }
    bool refuse(std::string why)
    {
        // The first reason is kept; returning false makes the parser stop.
        if (!error_) {
            error_ = std::move(why);
        }
        return false;
    }

    std::string_view text_;
    rt::Value root_;
    std::vector<Open> open_;
    std::vector<std::pair<std::string, rt::Value>> members_;  // of the open objects, the innermost last
    std::optional<std::string> error_;
};

Json toJson(const rt::Value& value, std::size_t depth);

// The list entry whose key "1", "2", … `key` is, or 0.
std::size_t listEntryNamed(std::string_view key, std::size_t listSize)
{
    // With three entries "2" gives 2 and "4" gives 0. "02" is a different key from "2", so a
    // leading zero never matches. A number too large for size_t leaves k at 0 and so names no
    // entry.
    std::size_t k = 0;
    const char* end = key.data() + key.size();
    if (key.empty() || key.front() == '0' || std::from_chars(key.data(), end, k).ptr != end) {
        return 0;
    }
    return k <= listSize ? k : 0;
}

Json tableToJson(const rt::Table& table, std::size_t depth)
{
    // Depth counts the tables around this one. A table that contains itself gets here again and
    // again until the limit ends the recursion.
    if (depth >= kMaxJsonDepth) {
        throw JsonError("cannot encode: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    }
    // An empty table is written as {}, so a decoded [] does not come back as [].
    if (table.fields.empty() && !table.list.empty()) {
        Json array = Json::array();
        for (const rt::Value& item : table.list) {
            array.push_back(toJson(item, depth + 1));
        }
        return array;
    }
    Json object = Json::object();
    for (std::size_t i = 0; i < table.list.size(); ++i) {
        object[std::to_string(i + 1)] = toJson(table.list[i], depth + 1);
    }
    for (const auto& [key, item] : table.fields) {
        // Without this check the field would silently replace the list entry already stored under
        // that key.
        if (const std::size_t k = listEntryNamed(key, table.list.size())) {
            throw JsonError("cannot encode: list entry " + std::to_string(k) + " and a field share the key \""
                            + std::to_string(k) + "\"");
        }
        object[key] = toJson(item, depth + 1);
    }
    return object;
}

Json toJson(const rt::Value& value, std::size_t depth)
{
    switch (value.type()) {
    case rt::Value::Type::Nil:
        return nullptr;
    case rt::Value::Type::Boolean:
        return *value.boolean();
    case rt::Value::Type::Integer:
        return *value.integer();
    case rt::Value::Type::Number:
        // JSON has no form for NaN or infinity, and the library would write null in their place.
        if (!std::isfinite(value.number())) {
            throw JsonError("cannot encode a number that is not finite");
        }
        return value.number();
    case rt::Value::Type::Text:
        return *value.text();
    case rt::Value::Type::TableRef:
        return tableToJson(*value.table(), depth);
    case rt::Value::Type::ObjectRef:
    case rt::Value::Type::FunctionRef:
        break;
    }
    throw JsonError(std::string("cannot encode a value of type ") + value.typeName());
}

}  // namespace

rt::Value JsonCodec::decode(std::string_view text) const
{
    if (std::optional<std::string> refused = engine::refuseNul(text)) {
        throw JsonError(*refused);
    }
    ValueBuilder builder(text);
    const bool ok = Json::sax_parse(text, &builder);
    if (!ok || builder.error()) {
        // The builder's reason is preferred; the general text serves only when parsing failed
        // without one.
        throw JsonError(builder.error().value_or("JSON syntax error"));
    }
    return builder.take();
}

std::string JsonCodec::encode(const rt::Value& value) const
{
    const Json json = toJson(value, 0);
    try {
        // Text is checked for UTF-8 only while dumping, so this is where the library's type_error
        // is turned into a JsonError.
        return json.dump();
    } catch (const Json::type_error&) {
        throw JsonError("cannot encode text that is not UTF-8");
    }
}

}  // namespace zz
