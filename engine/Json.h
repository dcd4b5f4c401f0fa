#pragma once
// JSON from outside (files, user defaults, records the host hands over):
// parsed with a bound on nesting, and described for messages without
// serialising the whole value.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Arrays and objects nest at most this deep in a document from outside.
inline constexpr int kMaxJsonDepth = 64;

struct JsonParse {
    std::optional<nlohmann::json> value;  // absent when refused
    std::string error;  // one line saying why; empty when parsed
};

// Parses `text`. Text that is not JSON (a NUL byte anywhere in it included),
// or whose arrays and objects nest deeper than `maxDepth`, is refused with a
// reason; never throws for bad text.
JsonParse parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

// The line that refuses text that is not JSON, for every reader of it: "not
// valid JSON: parse error at line L, column C: REASON". REASON is the
// parser's own words without its tag ("[json.exception.parse_error.101]"),
// from `error`, which it raised after reading `position` bytes of `text`;
// the text it quotes, `lastRead`, is escaped as every outside text and cut
// after at most 40 bytes, after a whole escape or character.
std::string notValidJson(std::string_view text, std::size_t position, std::string_view lastRead,
                         const nlohmann::json::exception& error);
// That line for the first NUL byte of `text`, which the parser would take for
// the end of the text; nothing when `text` holds none.
std::optional<std::string> refuseNul(std::string_view text);

// The value's type and the first bytes of its compact text, for messages:
// "number 5", "array [[[[[[[[[[...". Texts are quoted as the dump quotes
// them (engine::quoteForDump), and the cut never splits an escape or a
// character. Time and stack stay bounded by `maxBytes` however large or deep
// the value is.
std::string describeJson(const nlohmann::json& value, std::size_t maxBytes = 40);

}  // namespace engine
