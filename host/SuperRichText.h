#pragma once
// The host's rich-text view: lays out markup (host/RichMarkup.h) inside its
// size, one text label a run, a new line at each line break.
//
// Layout: runs stand left to right, lines top to bottom from the top edge,
// each line as high as the font's line (the engine's text metric rule at
// kFontSize). A line with a centred run is centred in the width, one with a
// run aligned right ends at the right edge. Runs are not wrapped.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "host/RichMarkup.h"

namespace zz {

class SuperRichText : public engine::Node {
public:
    static constexpr float kFontSize = 24;

    static std::shared_ptr<SuperRichText> create(engine::Size size);
    const char* typeName() const override { return "SuperRichText"; }

    // Replaces what the view shows by the markup's runs. Markup it cannot read
    // leaves the view empty and gives the line that says why; nothing else
    // gives nothing.
    std::optional<std::string> renderHtml(std::string_view markup);
    // The lines laid out by the last renderHtml.
    std::size_t lineCount() const { return lines_; }

    // Adds the line count.
    std::string describe() const override;

private:
    std::size_t lines_ = 0;
};

}  // namespace zz
