#include "engine/Json.h"

#include <algorithm>

#include "engine/EscapedText.h"
#include "engine/HexDigit.h"

namespace engine {
namespace {

using nlohmann::json;

// Of the text that an error line quotes.
constexpr std::size_t kMaxQuotedBytes = 40;
// A control byte as the parser quotes it: "<U+001B>".
constexpr std::size_t kControlEscapeBytes = 8;

// Whether arrays and objects outside strings nest deeper than `limit`. Exact
// for valid JSON; for other text the parser refuses it at its first fault.
bool nestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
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

// "not valid JSON: parse error at line L, column C: " for a fault that the
// parser found after reading `position` bytes of `text` (one past its end
// for the end of the text), counted as the parser counts: lines from 1, and
// the bytes read of the line.
std::string faultAt(std::string_view text, std::size_t position)
{
    const std::string_view read = text.substr(0, std::min(position, text.size()));
    const std::size_t lastBreak = read.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    const auto breaks = std::count(read.begin(), read.end(), '\n');
    return "not valid JSON: parse error at line " + std::to_string(breaks + 1) + ", column "
        + std::to_string(position - lineStart) + ": ";
}

// The parser's words after its tag and, in a parse error, after the position
// it gives, which faultAt gives for every fault alike.
std::string_view reasonOf(std::string_view what)
{
    if (const std::size_t tagEnd = what.find("] "); what.starts_with("[json.exception.") && tagEnd != what.npos)
        what.remove_prefix(tagEnd + 2);
    if (const std::size_t positionEnd = what.find(": "); what.starts_with("parse error") && positionEnd != what.npos)
        what.remove_prefix(positionEnd + 2);
    return what;
}

bool startsWithControlEscape(std::string_view text)
{
    return text.size() >= kControlEscapeBytes && text.starts_with("<U+") && text[kControlEscapeBytes - 1] == '>'
        && std::all_of(text.begin() + 3, text.begin() + kControlEscapeBytes - 1,
                       [](char c) { return hexDigitValue(c) >= 0; });
}

// Appends the text that the parser quotes, escaped, and at most
// kMaxQuotedBytes of it (then "..."). The parser writes a control byte as
// "<U+001B>", which stays whole, and every other byte as it is.
void appendLastRead(std::string& out, std::string_view lastRead)
{
    const std::size_t start = out.size();
    bool whole = true;
    for (std::size_t at = 0; whole && at < lastRead.size();) {
        const std::size_t room = kMaxQuotedBytes - (out.size() - start);
        const std::string_view rest = lastRead.substr(at);
        if (startsWithControlEscape(rest)) {
            whole = room >= kControlEscapeBytes;
            if (whole)
                out.append(rest.substr(0, kControlEscapeBytes));
            at += kControlEscapeBytes;
            continue;
        }
        const std::size_t run = std::min(rest.find("<U+", 1), rest.size());
        whole = appendEscaped(out, rest.substr(0, run), room);
        at += run;
    }
    if (!whole)
        out += "...";
}

// A reader that keeps only the line of the first fault.
struct FaultFinder {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t position, const std::string& lastRead, const json::exception& error)
    {
        line = notValidJson(text, position, lastRead, error);
        return false;
    }

    std::string_view text;
    std::string line = "not valid JSON";
};

// The line of the first fault of `text`, which the parser refused.
std::string faultLine(std::string_view text)
{
    FaultFinder finder{.text = text};
    json::sax_parse(text.begin(), text.end(), &finder);
    return std::move(finder.line);
}

}  // namespace

JsonParse parseJson(std::string_view text, int maxDepth)
{
    JsonParse result;
    if (std::optional<std::string> refused = refuseNul(text)) {
        result.error = std::move(*refused);
        return result;
    }
    if (nestsDeeperThan(text, maxDepth)) {
        result.error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return result;
    }
    json value = json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded())
        result.error = faultLine(text);
    else
        result.value = std::move(value);
    return result;
}

std::string notValidJson(std::string_view text, std::size_t position, std::string_view lastRead,
                         const json::exception& error)
{
    const std::string_view reason = reasonOf(error.what());
    std::string line = faultAt(text, position);
    const std::string quote = "'" + std::string(lastRead) + "'";
    const std::size_t at = lastRead.empty() ? reason.npos : reason.rfind(quote);
    if (at == reason.npos) {
        appendEscaped(line, reason);
        return line;
    }
    line += reason.substr(0, at + 1);
    appendLastRead(line, lastRead);
    line += reason.substr(at + quote.size() - 1);
    return line;
}

std::optional<std::string> refuseNul(std::string_view text)
{
    const std::size_t at = text.find('\0');
    if (at == text.npos)
        return std::nullopt;
    return faultAt(text, at + 1) + "syntax error - unexpected NUL byte (U+0000)";
}

std::string describeJson(const json& value, std::size_t maxBytes)
{
    BoundedWriter writer(maxBytes);
    writer.value(value);
    return std::string(value.type_name()) + " " + writer.text();
}

}  // namespace engine
