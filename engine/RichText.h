#pragma once
// A line of rich text: runs of text side by side, each with its own colour,
// font and size, laid out on one line (no wrapping) by the text metric rule
// (engine/TextMetrics.h). Content size: the runs' widths added up, by the
// tallest run's line height. Anchored at its centre.

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

struct RichTextRun {
    std::string text;
    Color3B color;
    std::string font;
    float fontSize = 0;
};

class RichText : public Node {
public:
    static std::shared_ptr<RichText> create();
    RichText() { setAnchorPoint({0.5f, 0.5f}); }
    const char* typeName() const override { return "RichText"; }

    // Appends a run; a negative or non-finite size throws std::invalid_argument.
    void pushBackElement(RichTextRun run);
    void removeAllElements();
    const std::vector<RichTextRun>& getRuns() const { return runs_; }
    // The runs' texts, joined.
    std::string getText() const;

    // Adds each run: its text, colour, font and size.
    std::string describe() const override;

private:
    std::vector<RichTextRun> runs_;
    Size runsSize_;  // the runs' widths added up, by the tallest line height
};

}  // namespace engine
