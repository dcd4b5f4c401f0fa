#pragma once
// Text from outside made safe to print. Whatever prints a text it did not write
// itself (the dump, console lines, error lines) passes it through here, so no
// control character or broken UTF-8 reaches a terminal raw.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` with `\` as `\\`, and each control character (U+0000 to U+001F,
// DEL and the C1 controls U+0080 to U+009F) and each byte that does not start
// well-formed UTF-8 as an escape: \n, \r, \t, else \xHH for each of its
// bytes (DEL as \x7f, U+0085 as \xc2\x85). Other UTF-8 passes unchanged.
std::string escapeText(std::string_view text);
// Appends escapeText(text) to `out` when it has at most `maxBytes` bytes;
// else as much of it as fits in `maxBytes` that ends after a whole escape or
// character, and gives false.
bool appendEscaped(std::string& out, std::string_view text, std::size_t maxBytes = std::string::npos);
// The escaped text with `"` as `\"`, in double quotes: a text in the dump.
std::string quoteForDump(std::string_view text);
// Appends quoteForDump(text) to `out` when it has at most `maxBytes` bytes;
// else as much of it as fits in `maxBytes` that ends after a whole escape or
// character, without the closing quote, and gives false.
bool appendQuoted(std::string& out, std::string_view text, std::size_t maxBytes);

}  // namespace engine
