#pragma once
// The markup of the host's rich-text view: a sequence of font elements, each
// holding text, with br elements as line breaks.
//
//     <font color='fff052' align='center'>Notice</font><br/>
//
// - `font` takes `color` (six hexadecimal digits) and `align` ('left',
//   'center' or 'right'), each at most once, in single or double quotes. Font
//   elements may nest (at most kMaxNesting deep); an inner one keeps what it
//   does not set of the outer one.
// - `br` is written <br>, <br/> or <br />; it ends the line.
// - Text may stand outside any font element; blank text there is left out.
//   Inside text, &lt; &gt; &amp; &quot; &apos; stand for their characters, a
//   line end or tab for a blank, and any other "&" for itself.
// - Element names are read in any case. Anything else in angle brackets, an
//   unclosed or mismatched element, an unknown or repeated attribute, a bad
//   colour or an input above kMaxBytes is refused with a line that says what
//   and where (the byte offset); the input is never quoted.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace zz {

enum class RichAlign { Left, Center, Right };

struct RichRun {
    std::string text;
    std::optional<engine::Color3B> color;
    RichAlign align = RichAlign::Left;
};
struct RichLineBreak {};
using RichElement = std::variant<RichRun, RichLineBreak>;

struct RichMarkup {
    std::vector<RichElement> elements;
    // Empty when the markup was read; else why it was refused (and no elements).
    std::string error;
};

inline constexpr std::size_t kMaxNesting = 16;
inline constexpr std::size_t kMaxBytes = 1 << 20;

RichMarkup parseRichMarkup(std::string_view markup);

}  // namespace zz
