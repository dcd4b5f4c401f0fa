/*
 * Walks text one code point at a time and appends either its bytes or an escape, keeping the
 * output within a byte budget. The quoted and unquoted forms share one loop and differ in whether
 * a double quote is escaped and whether quotes surround the result. Limits count output bytes
 * added by the call, not what the string already held.
 */
#include "engine/EscapedText.h"

#include "engine/HexDigit.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Each byte as \xHH.
void appendByteEscapes(std::string& out, std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += "\\x";
        appendHex(out, bytes.substr(i, 1));
    }
}

// Appends the escaped text while it fits in `room` more bytes; false, with
// nothing of the piece that did not fit, when it was cut.
bool appendEscapes(std::string& out, std::string_view text, bool quoted, std::size_t room)
{
    const std::size_t start = out.size();
    for (std::size_t at = 0; at < text.size();) {
        const utf8::CodePoint c = utf8::codePointAt(text, at);
        // The original bytes are kept because a \x escape spells out the encoding, not the code
        // point value.
        const std::string_view bytes = text.substr(at, c.length);
        at += c.length;
        const std::size_t before = out.size();
        if (c.value == '\\' || (quoted && c.value == '"')) {
            out += '\\';
            out += bytes;
        } else if (c.value == '\n') {
            out += "\\n";
        } else if (c.value == '\r') {
            out += "\\r";
        } else if (c.value == '\t') {
            out += "\\t";
        } else if (isControl(c.value) || c.malformed()) {
            appendByteEscapes(out, bytes);
        } else {
            out += bytes;
        }
        // The piece is appended first and taken back whole if it goes over. With room for 3 bytes,
        // "ab" and a newline give "ab": the two-byte escape would make 4.
        if (out.size() - start > room) {
            out.resize(before);
            return false;
        }
    }
    return true;
}

}  // namespace

std::string escapeText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

bool appendEscaped(std::string& out, std::string_view text, std::size_t maxBytes)
{
    return appendEscapes(out, text, false, maxBytes);
}

std::string quoteForDump(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    appendQuoted(out, text, std::string::npos);
    return out;
}

bool appendQuoted(std::string& out, std::string_view text, std::size_t maxBytes)
{
    // Not even the opening quote fits, and maxBytes - 1 below would wrap around to no limit.
    if (maxBytes == 0)
        return false;
    const std::size_t start = out.size();
    out += '"';
    // The opening quote uses one byte, and a full budget leaves none for the closing one. For abc,
    // 4 bytes give "abc without its closing quote and false; 5 bytes give the whole text and true.
    if (!appendEscapes(out, text, true, maxBytes - 1) || out.size() - start == maxBytes)
        return false;
    out += '"';
    return true;
}

}  // namespace engine
