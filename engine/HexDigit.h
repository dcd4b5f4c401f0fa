#pragma once
// Hexadecimal digits, read and written.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Lower-case digits, by value.
inline constexpr char kHexDigits[] = "0123456789abcdef";

// The value of a hexadecimal digit (either case), or -1.
constexpr int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Appends the bytes to `out` in lower-case hexadecimal, two digits a byte.
inline void appendHex(std::string& out, std::span<const std::uint8_t> bytes)
{
    std::size_t at = out.size();
    out.resize(at + bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        out[at++] = kHexDigits[byte >> 4];
        out[at++] = kHexDigits[byte & 0xF];
    }
}
inline void appendHex(std::string& out, std::string_view bytes)
{
    appendHex(out, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace engine
