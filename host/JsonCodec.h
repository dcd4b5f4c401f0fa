#pragma once
// The host's JSON codec (what the host global `luaopen_cjson` yields): JSON
// text to dynamic values and back. Objects become records, arrays lists,
// null nil; a record with list entries and no fields is written as an array,
// any other record as an object (list entries under the keys "1", "2", …; a
// record with a field of one of those keys cannot be written).
//
// Failures throw JsonError with a short message; text that is not JSON (a
// NUL byte anywhere in it included) with engine::notValidJson's line. Nesting
// deeper than kMaxJsonDepth is refused both ways, so neither a deep document
// nor a record that contains itself can exhaust the stack.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "runtime/Value.h"

namespace zz {

// The bound of every JSON document from outside.
inline constexpr auto kMaxJsonDepth = static_cast<std::size_t>(engine::kMaxJsonDepth);

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonCodec : public rt::Object {
public:
    rt::Value decode(std::string_view text) const;
    // Functions, objects and numbers that are not finite cannot be written;
    // nor can text that is not UTF-8.
    std::string encode(const rt::Value& value) const;
};

}  // namespace zz
