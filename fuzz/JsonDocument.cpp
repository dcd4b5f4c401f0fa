/*
 * Runs the parser with exceptions off, so bad text comes back as a discarded value, which becomes
 * an empty optional.
 */
#include "fuzz/JsonDocument.h"

namespace fuzz {

std::optional<nlohmann::json> jsonDocument(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded())
        return std::nullopt;
    // The text "null" is a document too: it gives a filled optional holding a JSON null.
    return doc;
}

}  // namespace fuzz
