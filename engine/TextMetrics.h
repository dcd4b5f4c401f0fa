#pragma once
// The one text metric rule of the engine's text widgets (font size s): a code
// point below U+0080 advances 0.5 s, any other 1.0 s (an invalid UTF-8 byte
// counts as one code point); a line is 1.25 s high.

#include <string_view>

namespace engine {

inline float codePointAdvance(char32_t codePoint, float fontSize)
{
    return codePoint < 0x80 ? 0.5f * fontSize : fontSize;
}
inline float textLineHeight(float fontSize) { return 1.25f * fontSize; }
// The width of `text` laid out on one line, without wrapping.
float textLineWidth(std::string_view text, float fontSize);

}  // namespace engine
