#pragma once
// UTF-8 code points. A byte that does not start a well-formed sequence (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a value
// above U+10FFFF) counts as one code point of its own, U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

struct CodePoint {
    char32_t value = 0;
    std::size_t offset = 0;  // of its first byte
    std::size_t length = 1;  // bytes

    // A byte that starts no well-formed sequence.
    bool malformed() const { return value == kReplacement && length == 1; }
};

// The code point whose first byte is at `at` (below the text's size).
CodePoint codePointAt(std::string_view text, std::size_t at);
// True when every byte of the text belongs to a well-formed sequence.
bool isValid(std::string_view text);
// The code points of the text, in order.
std::vector<CodePoint> decode(std::string_view text);
std::size_t countCodePoints(std::string_view text);
// The text cut after its first `count` code points (whole when it has fewer).
std::string_view prefix(std::string_view text, std::size_t count);
// The longest start of the text of at most `maxBytes` bytes that ends after a
// whole code point.
std::string_view prefixBytes(std::string_view text, std::size_t maxBytes);
// The text when it has at most `maxBytes` bytes, else prefixBytes and "...":
// input quoted in a message stays short.
std::string shortened(std::string_view text, std::size_t maxBytes);

}  // namespace engine::utf8
