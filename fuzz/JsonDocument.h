#pragma once
// The document that a text is by the JSON grammar, read apart from the
// readers that the targets check. A NUL byte is never part of JSON text; the
// parser alone would take it for the end of the text and read what comes
// before it.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fuzz {

// Nothing for a text that is not JSON.
std::optional<nlohmann::json> jsonDocument(std::string_view text);

}  // namespace fuzz
