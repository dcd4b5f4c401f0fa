/*
 * Turns an argument into a number only if the whole text is one and lies within limits that
 * include both ends. Both readers leave the parsing to std::from_chars, which ignores the locale
 * and skips no leading spaces.
 */
#include "tools/SimArgs.h"

#include <charconv>
#include <cmath>

namespace hallsim {

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t lo, std::int64_t hi, int base)
{
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no "+"; a "-" before the digits is its own.
    auto [stop, ec] = std::from_chars(text.data(), end, number, base);
    // Overflow sets ec, but "11abc" parses as 11 without an error, so only the check of stop
    // catches the rest.
    if (ec != std::errc() || stop != end || number < lo || number > hi)
        return std::nullopt;
    return number;
}

std::optional<double> decimalNumber(std::string_view text, double lo, double hi)
{
    double number = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec]
        = std::from_chars(text.data(), end, number, std::chars_format::fixed | std::chars_format::scientific);
    // from_chars accepts "nan" and "inf". Comparisons with a NaN are false, so the range alone
    // would let it through.
    if (ec != std::errc() || stop != end || !std::isfinite(number) || number < lo || number > hi)
        return std::nullopt;
    return number;
}

}  // namespace hallsim
