#include "engine/Json.h"

#include "engine/EscapedText.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxErrorBytes = 120;

// Whether arrays and objects outside strings nest deeper than `limit`. Exact
// for valid JSON; for other text the parser refuses it at its first fault.
// The parser takes a NUL byte for the end of the text, and so does this.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\0')
            return false;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit)
                return true;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

// The length of the longest prefix of `text` of at most `max` bytes that
// does not split a UTF-8 sequence.
std::size_t cutPoint(std::string_view text, std::size_t max)
{
    if (text.size() <= max)
        return text.size();
    std::size_t at = max;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// Compact JSON text that stops at a byte budget.
class BoundedWriter {
public:
    explicit BoundedWriter(std::size_t limit) : limit_(limit) {}

    void put(std::string_view piece)
    {
        if (cut_)
            return;
        const std::size_t room = limit_ - out_.size();
        if (piece.size() > room) {
            out_.append(piece.substr(0, cutPoint(piece, room)));
            cut_ = true;
            return;
        }
        out_.append(piece);
    }
    // A text in quotes, escaped as every outside text that is printed; a cut
    // ends after a whole escape or character.
    void putString(const std::string& text)
    {
        if (!cut_ && !appendQuoted(out_, text, limit_ - out_.size()))
            cut_ = true;
    }
    // Each level writes a bracket before it goes deeper, so the depth of
    // this recursion never exceeds the budget.
    void value(const json& v)
    {
        if (cut_)
            return;
        switch (v.type()) {
        case json::value_t::object:
        case json::value_t::array: {
            const bool object = v.is_object();
            put(object ? "{" : "[");
            bool first = true;
            for (auto it = v.begin(); it != v.end() && !cut_; ++it) {
                if (!first)
                    put(",");
                first = false;
                if (object) {
                    putString(it.key());
                    put(":");
                }
                value(*it);
            }
            put(object ? "}" : "]");
            return;
        }
        case json::value_t::string:
            putString(v.get_ref<const std::string&>());
            return;
        default:
            put(v.dump());  // a scalar: a few bytes at most
            return;
        }
    }
    std::string text() const { return cut_ ? out_ + "..." : out_; }

private:
    std::size_t limit_;
    std::string out_;
    bool cut_ = false;
};

}  // namespace

JsonParse parseJson(std::string_view text, int maxDepth)
{
    JsonParse result;
    if (nestsDeeperThan(text, maxDepth)) {
        result.error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return result;
    }
    try {
        result.value = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        const std::string_view what = e.what();
        result.error = "not valid JSON: " + std::string(what.substr(0, cutPoint(what, kMaxErrorBytes)));
    }
    return result;
}

std::string describeJson(const json& value, std::size_t maxBytes)
{
    BoundedWriter writer(maxBytes);
    writer.value(value);
    return std::string(value.type_name()) + " " + writer.text();
}

}  // namespace engine
