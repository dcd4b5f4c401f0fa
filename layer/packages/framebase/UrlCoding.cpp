/*
 * Encodes and decodes text one byte at a time into a new string, so a multi-byte character becomes
 * one escape for each of its bytes.
 */
#include "packages/framebase/UrlCoding.h"

#include "engine/HexDigit.h"

namespace layer {
namespace {

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text, SpaceAs space)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that bytes from 0x80 up give an index of 8 to 15 in the shift below, not a
        // negative one.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else if (c == ' ' && space == SpaceAs::Plus) {
            out += '+';
        } else {
            out += '%';
            // High four bits first: '/' is 0x2F and becomes "%2F".
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string urlDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && engine::hexDigitValue(text[i + 1]) >= 0
                   && engine::hexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(engine::hexDigitValue(text[i + 1]) * 16 + engine::hexDigitValue(text[i + 2]));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            // A cut-off escape lands here: for "%4" the test 0 + 2 < 2 fails, so both characters
            // are copied.
            out += c;
        }
    }
    return out;
}

}  // namespace layer
