#pragma once
// Dynamic values: what has no fixed shape (event arguments, request bodies,
// parsed message records, globals).

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/FieldMap.h"

namespace rt {

class Value;
struct Table;

using ValueList = std::vector<Value>;
using TablePtr = std::shared_ptr<Table>;

// Base of every object that a Value can refer to.
class Object {
public:
    virtual ~Object() = default;
};
using ObjectPtr = std::shared_ptr<Object>;

using Function = std::function<ValueList(const ValueList&)>;
using FunctionPtr = std::shared_ptr<const Function>;

class Value {
public:
    enum class Type { Nil, Boolean, Integer, Number, Text, TableRef, ObjectRef, FunctionRef };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) Value(I i) : v_(static_cast<std::int64_t>(i)) {}
    Value(double d) : v_(d) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(TablePtr t) : v_(std::move(t)) {}
    template <class T>
    requires std::derived_from<T, Object> Value(std::shared_ptr<T> o) : v_(ObjectPtr(std::move(o))) {}
    Value(Function f) : v_(std::make_shared<const Function>(std::move(f))) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Number; }
    bool isText() const { return type() == Type::Text; }
    bool isTable() const { return type() == Type::TableRef; }
    bool isObject() const { return type() == Type::ObjectRef; }
    bool isFunction() const { return type() == Type::FunctionRef; }

    // Truth as the layer reads it: only nil and false are false.
    bool truthy() const;

    // Typed reads; each returns nullptr when the value is of another type.
    const bool* boolean() const { return std::get_if<bool>(&v_); }
    const std::int64_t* integer() const { return std::get_if<std::int64_t>(&v_); }
    const std::string* text() const { return std::get_if<std::string>(&v_); }
    Table* table() const;
    Object* object() const;
    const Function* function() const;

    // Number of either kind as a double; nullopt-like 0 check via isNumber().
    double number() const;

    const TablePtr& tablePtr() const;
    const ObjectPtr& objectPtr() const;
    template <class T>
    std::shared_ptr<T> as() const
    {
        if (auto* o = std::get_if<ObjectPtr>(&v_))
            return std::dynamic_pointer_cast<T>(*o);
        return nullptr;
    }

    // Calls a function value, which may replace this value while it runs;
    // throws AssertionError when it is not one.
    ValueList call(const ValueList& args = {}) const;

    // Text form: nil, true, false, 12, 1.5, the text itself, "table: 0x…".
    std::string toString() const;
    const char* typeName() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, TablePtr, ObjectPtr, FunctionPtr> v_;
};

// A record with a positional part (element k at list[k - 1]) and named fields
// in key order; a record of up to kInlineFields fields keeps them in itself.
struct Table {
    static constexpr std::size_t kInlineFields = 4;

    Table() noexcept {}  // not zero-filled first by make_shared

    ValueList list;
    FieldMap<Value, kInlineFields> fields;

    static TablePtr make() { return std::make_shared<Table>(); }
    static TablePtr makeList(ValueList items);

    // Absent entries read as nil.
    const Value& get(std::string_view key) const;
    const Value& at(std::size_t k) const;  // k from 1
    void set(std::string_view key, Value v);
    // The fields that set() of each entry in turn gives a table without
    // fields, in n log n for entries in any order; the entries are moved out.
    void setFields(std::span<std::pair<std::string, Value>> entries);
    void push(Value v) { list.push_back(std::move(v)); }
    bool empty() const { return list.empty() && fields.empty(); }
};

inline const Value kNil{};

// The value turned into a number, as the layer turns values into numbers: a
// number is itself; a text that holds one, blanks around it allowed, is that
// number (decimal with sign, fraction and exponent, or hexadecimal "0x1F");
// anything else is none.
std::optional<double> toNumber(const Value& value);

}  // namespace rt
