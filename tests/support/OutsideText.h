#pragma once
// A text from outside that a terminal would take for control sequences if it
// were printed raw, and the form in which every line prints it.

#include <string_view>

namespace testing_support {

// A colour change (ESC [31m), DEL, U+0085 (a C1 control) and a byte that is
// not UTF-8.
inline constexpr std::string_view kHostileText = "a\x1b[31m\x7f\xC2\x85\xFF";
inline constexpr std::string_view kHostileEscaped = R"(a\x1b[31m\x7f\xc2\x85\xff)";

}  // namespace testing_support
