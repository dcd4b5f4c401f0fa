/*
 * Converts, compares, prints and calls dynamically typed values, and reads and writes table
 * entries. The raw pointer accessors answer null for a value of another type, while number and
 * call throw an AssertionError that names the type found. Table lookups that find nothing return
 * the shared kNil, and writing nil removes a field, so an absent field and a nil one read the
 * same. toNumber is the lenient path: it also accepts text, through numberInText, and reports
 * failure as an empty optional.
 */
#include "runtime/Value.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>

#include "runtime/Error.h"

namespace rt {
namespace {

// The number a text holds, whole text only.
std::optional<double> numberInText(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // The sign is taken off by hand because from_chars accepts neither a plus sign nor a 0x
    // prefix: " -0x1F " is trimmed, loses its minus, reads 1F as 31 and returns -31.
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    double magnitude = 0;
    // A bare "0x" fails this length test, goes on as a decimal, stops at the x and is refused.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        std::uint64_t whole = 0;
        const auto [stop, ec] = std::from_chars(text.data() + 2, end, whole, 16);
        if (ec != std::errc() || stop != end)
            return std::nullopt;
        magnitude = static_cast<double>(whole);
    } else {
        // A digit or a point first: no second sign, no "inf" or "nan".
        if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
            return std::nullopt;
        const auto [stop, ec] = std::from_chars(text.data(), end, magnitude);
        if (ec != std::errc() || stop != end)
            return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

// Only nil and false count as false; zero and empty text are true.
bool Value::truthy() const
{
    if (isNil())
        return false;
    if (auto* b = boolean())
        return *b;
    return true;
}

Table* Value::table() const
{
    auto* t = std::get_if<TablePtr>(&v_);
    return t ? t->get() : nullptr;
}

Object* Value::object() const
{
    auto* o = std::get_if<ObjectPtr>(&v_);
    return o ? o->get() : nullptr;
}

const Function* Value::function() const
{
    auto* f = std::get_if<FunctionPtr>(&v_);
    return f ? f->get() : nullptr;
}

double Value::number() const
{
    if (auto* i = integer())
        return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&v_))
        return *d;
    throw AssertionError(std::string("number expected, got ") + typeName());
}

const TablePtr& Value::tablePtr() const
{
    // A lasting null pointer, so that the returned reference is valid for values of other types
    // too.
    static const TablePtr none;
    auto* t = std::get_if<TablePtr>(&v_);
    return t ? *t : none;
}

const ObjectPtr& Value::objectPtr() const
{
    static const ObjectPtr none;
    auto* o = std::get_if<ObjectPtr>(&v_);
    return o ? *o : none;
}

ValueList Value::call(const ValueList& args) const
{
    const auto* f = std::get_if<FunctionPtr>(&v_);
    if (!f)
        throw AssertionError(std::string("attempt to call a ") + typeName() + " value");
    // Held for the call: the function may replace the value that holds it.
    const FunctionPtr keep = *f;
    return (*keep)(args);
}

std::string Value::toString() const
{
    char buf[64];
    switch (type()) {
    case Type::Nil:
        return "nil";
    case Type::Boolean:
        return *boolean() ? "true" : "false";
    case Type::Integer:
        return std::to_string(*integer());
    case Type::Number:
        // Fourteen significant digits: 0.1 prints as 0.1, and 3.0 prints as 3, just like the
        // integer 3.
        std::snprintf(buf, sizeof buf, "%.14g", std::get<double>(v_));
        return buf;
    case Type::Text:
        return *text();
    case Type::TableRef:
        std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(table()));
        return buf;
    case Type::ObjectRef:
        std::snprintf(buf, sizeof buf, "userdata: %p", static_cast<const void*>(object()));
        return buf;
    case Type::FunctionRef:
        std::snprintf(buf, sizeof buf, "function: %p", static_cast<const void*>(function()));
        return buf;
    }
    return {};
}

const char* Value::typeName() const
{
    // Indexed by the variant's alternative, so the order must match it; integers and doubles both
    // read "number".
    static constexpr const char* names[]
        = {"nil", "boolean", "number", "number", "string", "table", "userdata", "function"};
    return names[v_.index()];
}

bool operator==(const Value& a, const Value& b)
{
    if (a.isNumber() && b.isNumber()) {
        // Two integers are compared exactly: as doubles, 9007199254740993 and 9007199254740992
        // would be equal. A mixed pair such as 1 and 1.0 goes through double.
        if (a.isInteger() && b.isInteger())
            return *a.integer() == *b.integer();
        return a.number() == b.number();
    }
    return a.v_ == b.v_;
}

TablePtr Table::makeList(ValueList items)
{
    auto t = make();
    t->list = std::move(items);
    return t;
}

const Value& Table::get(std::string_view key) const
{
    auto it = fields.find(key);
    return it == fields.end() ? kNil : it->second;
}

// Positions start at 1: at(1) is list[0], while at(0) and positions past the end give nil.
const Value& Table::at(std::size_t k) const { return k >= 1 && k <= list.size() ? list[k - 1] : kNil; }

void Table::set(std::string_view key, Value v)
{
    if (v.isNil())
        fields.erase(key);
    else
        fields.insert_or_assign(key, std::move(v));
}

void Table::setFields(std::span<std::pair<std::string, Value>> entries)
{
    fields.assign(entries);
    // Nils are dropped after the assignment: for a=1 then a=nil the last entry wins and a is
    // removed, whereas dropping nils first would leave a=1.
    fields.erase_if([](const auto& entry) { return entry.second.isNil(); });
}

std::optional<double> toNumber(const Value& value)
{
    if (value.isNumber())
        return value.number();
    if (const std::string* text = value.text())
        return numberInText(*text);
    return std::nullopt;
}

}  // namespace rt
