#pragma once
// Hexadecimal digits, read and written.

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

}  // namespace engine
