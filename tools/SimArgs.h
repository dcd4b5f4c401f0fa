#pragma once
// The simulator's arguments: numbers read whole and checked against the range
// of the field they go to, and input quoted briefly in error lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EscapedText.h"
#include "engine/Utf8.h"

namespace hallsim {

// The longest part of an input that an error line quotes.
inline constexpr std::size_t kMaxQuoted = 40;

// `text` whole as an integer in `base` within [lo, hi]; nothing otherwise
// ("11.9", "11abc", "0x10", "" and out-of-range values give nothing).
std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t lo, std::int64_t hi, int base = 10);
// `text` whole as a finite decimal number within [lo, hi] ("1e300", "nan",
// "0x10" give nothing).
std::optional<double> decimalNumber(std::string_view text, double lo, double hi);
// `text` when it is at most kMaxQuoted bytes, else its first bytes (ending on a
// whole UTF-8 character) and "...", escaped for printing.
inline std::string brief(std::string_view text)
{
    return engine::escapeText(engine::utf8::shortened(text, kMaxQuoted));
}
// The same text in double quotes, as the dump shows texts.
inline std::string briefQuoted(std::string_view text)
{
    return engine::quoteForDump(engine::utf8::shortened(text, kMaxQuoted));
}

}  // namespace hallsim
