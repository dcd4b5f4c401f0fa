/*
 * Adds up the advances of the decoded code points; empty text is 0 wide.
 */
#include "engine/TextMetrics.h"

#include "engine/Utf8.h"

namespace engine {

float textLineWidth(std::string_view text, float fontSize)
{
    float width = 0;
    for (const utf8::CodePoint& cp : utf8::decode(text))
        width += codePointAdvance(cp.value, fontSize);
    return width;
}

}  // namespace engine
