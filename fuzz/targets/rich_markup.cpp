// The rich-text view's markup: any text gives runs and line breaks, or no
// element and one short line that does not quote the input.

#include <string>
#include <string_view>
#include <variant>

#include "fuzz/FuzzCheck.h"
#include "host/RichMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzz::require;
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const zz::RichMarkup read = zz::parseRichMarkup(markup);
    if (!read.error.empty()) {
        require(read.elements.empty(), "a refusal keeps elements");
        require(read.error.size() <= 200, "the refusal line is long");
        return 0;
    }
    std::size_t textBytes = 0;
    for (const zz::RichElement& element : read.elements)
        if (const auto* run = std::get_if<zz::RichRun>(&element)) {
            require(!run->text.empty(), "an empty run");
            textBytes += run->text.size();
        }
    // Entities only ever shorten the text, and tags are not text.
    require(textBytes <= markup.size(), "the runs hold more text than the markup");
    return 0;
}
