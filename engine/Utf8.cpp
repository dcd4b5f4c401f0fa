/*
 * Decodes UTF-8 one code point at a time. The other functions walk the text by the length
 * codePointAt returns, which is at least 1, so they always advance and agree on where code points
 * start and end.
 */
#include "engine/Utf8.h"

namespace engine::utf8 {

// A malformed start gives one byte of U+FFFD.
CodePoint codePointAt(std::string_view text, std::size_t at)
{
    // char may be signed; without the cast, bytes from 0x80 up would be negative and pass as
    // ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return {lead, at, 1};
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1Fu;
        // The smallest value that needs this length; C0 80 decodes to 0, below 0x80, and is
        // rejected as overlong.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return {kReplacement, at, 1};
    }
    if (text.size() - at < length) {
        return {kReplacement, at, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(at + i);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so C3 41 gives U+FFFD and then "A".
            return {kReplacement, at, 1};
        }
        // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
        value = (value << 6) | (c & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {kReplacement, at, 1};
    }
    return {value, at, length};
}

bool isValid(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        // A U+FFFD properly encoded in the text has length 3 and stays valid.
        if (c.malformed()) {
            return false;
        }
        at += c.length;
    }
    return true;
}

std::vector<CodePoint> decode(std::string_view text)
{
    std::vector<CodePoint> out;
    // There are at most as many code points as bytes.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        out.push_back(codePointAt(text, at));
        at += out.back().length;
    }
    return out;
}

std::size_t countCodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        at += codePointAt(text, at).length;
    }
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        at += codePointAt(text, at).length;
    }
    return text.substr(0, at);
}

std::string_view prefixBytes(std::string_view text, std::size_t maxBytes)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = codePointAt(text, at).length;
        if (at + length > maxBytes) {
            break;
        }
        at += length;
    }
    return text.substr(0, at);
}

std::string shortened(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    // The dots come on top of maxBytes, so the result can be three bytes longer.
    return std::string(prefixBytes(text, maxBytes)) + "...";
}

}  // namespace engine::utf8
