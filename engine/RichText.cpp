/*
 * Keeps a list of text runs and the size of the line they form. Each append measures the new run
 * and updates a running size, which is then set as the node's content size; clearing the list
 * resets both.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/EscapedText.h"
#include "engine/TextMetrics.h"

namespace engine {

std::shared_ptr<RichText> RichText::create() { return std::make_shared<RichText>(); }

void RichText::pushBackElement(RichTextRun run)
{
    // Checked before anything changes, so a refused run leaves the list and the size as they were.
    if (!std::isfinite(run.fontSize) || run.fontSize < 0)
        throw std::invalid_argument("RichText: the font size must be a finite number >= 0");
    // The runs' size grows by the new run alone, as a sum over all runs in order would.
    runsSize_.width += textLineWidth(run.text, run.fontSize);
    // Runs measuring 30 by 12 and 20 by 18 give a line of 50 by 18.
    runsSize_.height = std::max(runsSize_.height, textLineHeight(run.fontSize));
    runs_.push_back(std::move(run));
    setContentSize(runsSize_);
}

void RichText::removeAllElements()
{
    runs_.clear();
    // Without this reset the next run's width would be added to that of the cleared runs.
    runsSize_ = {};
    setContentSize(runsSize_);
}

std::string RichText::getText() const
{
    std::string text;
    for (const RichTextRun& run : runs_)
        text += run.text;
    return text;
}

std::string RichText::describe() const
{
    std::string line = Node::describe();
    line += " runs=[";
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const RichTextRun& run = runs_[i];
        char style[96];
        // Colour 255, 128, 0 at size 24 prints as " #ff8000 24".
        std::snprintf(style, sizeof style, " #%02x%02x%02x %g", run.color.r, run.color.g, run.color.b,
                      static_cast<double>(run.fontSize));
        line += i ? ", " : "";
        line += quoteForDump(run.text) + style + " " + quoteForDump(run.font);
    }
    line += "]";
    return line;
}

}  // namespace engine
