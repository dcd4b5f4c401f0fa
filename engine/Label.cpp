#include "engine/Label.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/EscapedText.h"
#include "engine/TextMetrics.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Tolerance for comparing sums of advances with a wrap width.
constexpr float kFit = 1e-3f;

void checkLength(float value, const char* what)
{
    if (!std::isfinite(value) || value < 0) {
        throw std::invalid_argument(std::string("Label: ") + what + " must be a finite number >= 0");
    }
}

struct Unit {
    std::size_t begin = 0;  // byte offsets in the paragraph
    std::size_t end = 0;
    float width = 0;
    bool blank = false;
    bool word = false;  // a run of ASCII code points other than blanks
    std::size_t firstCodePoint = 0;  // index into the paragraph's code points
    std::size_t codePoints = 0;
};

}  // namespace

std::shared_ptr<Label> Label::create()
{
    auto label = std::make_shared<Label>();
    label->layout();
    return label;
}

std::shared_ptr<Label> Label::createWithSystemFont(std::string_view text, std::string_view font, float fontSize,
                                                   Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign)
{
    checkLength(fontSize, "the font size");
    checkLength(dimensions.width, "the width");
    checkLength(dimensions.height, "the height");
    auto label = std::make_shared<Label>();
    label->kind_ = Kind::SystemFont;
    label->systemFont_.assign(font);
    label->systemFontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    label->text_.assign(text);
    label->layout();
    return label;
}

std::shared_ptr<Label> Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                            Size dimensions, TextHAlignment hAlign, TextVAlignment vAlign)
{
    checkLength(dimensions.width, "the width");
    checkLength(dimensions.height, "the height");
    TTFConfig config;
    config.fontFilePath.assign(fontFile);
    config.fontSize = fontSize;
    auto label = createWithTTF(config, text, hAlign, 0);
    label->dimensions_ = dimensions;
    label->vAlign_ = vAlign;
    label->layout();
    return label;
}

std::shared_ptr<Label> Label::createWithTTF(const TTFConfig& config, std::string_view text, TextHAlignment hAlign,
                                            float maxLineWidth)
{
    checkLength(config.fontSize, "the font size");
    checkLength(maxLineWidth, "the maximum line width");
    auto label = std::make_shared<Label>();
    label->kind_ = Kind::TTF;
    label->ttf_ = config;
    label->hAlign_ = hAlign;
    label->maxLineWidth_ = maxLineWidth;
    label->text_.assign(text);
    label->layout();
    return label;
}

std::shared_ptr<Label> Label::createWithBMFont(std::string_view fontFile, std::string_view text, TextHAlignment hAlign,
                                               float maxLineWidth)
{
    checkLength(maxLineWidth, "the maximum line width");
    auto label = std::make_shared<Label>();
    label->kind_ = Kind::BMFont;
    label->bmFont_.assign(fontFile);
    label->hAlign_ = hAlign;
    label->maxLineWidth_ = maxLineWidth;
    label->text_.assign(text);
    label->layout();
    return label;
}

std::shared_ptr<Label> Label::createWithCharMap(std::string_view charMapFile, float itemWidth, float itemHeight,
                                                int startCharMap)
{
    auto label = std::make_shared<Label>();
    label->setCharMap(charMapFile, itemWidth, itemHeight, startCharMap);
    return label;
}

void Label::setString(std::string_view text)
{
    text_.assign(text);
    layout();
}

void Label::setSystemFontName(std::string_view font)
{
    kind_ = Kind::SystemFont;
    systemFont_.assign(font);
    layout();
}

void Label::setSystemFontSize(float size)
{
    checkLength(size, "the font size");
    kind_ = Kind::SystemFont;
    systemFontSize_ = size;
    layout();
}

void Label::setTTFConfig(const TTFConfig& config)
{
    checkLength(config.fontSize, "the font size");
    kind_ = Kind::TTF;
    ttf_ = config;
    layout();
}

void Label::setBMFontFilePath(std::string_view file)
{
    kind_ = Kind::BMFont;
    bmFont_.assign(file);
    layout();
}

void Label::setCharMap(std::string_view file, float itemWidth, float itemHeight, int startCharMap)
{
    checkLength(itemWidth, "the cell width");
    checkLength(itemHeight, "the cell height");
    kind_ = Kind::CharMap;
    charMap_.assign(file);
    itemSize_ = {itemWidth, itemHeight};
    charMapStart_ = startCharMap;
    layout();
}

float Label::getFontSize() const
{
    switch (kind_) {
    case Kind::SystemFont:
        return systemFontSize_;
    case Kind::TTF:
        return ttf_.fontSize;
    case Kind::BMFont:
        return kBitmapFontSize;
    case Kind::CharMap:
        return itemSize_.height;
    }
    return systemFontSize_;
}

void Label::setDimensions(float width, float height)
{
    checkLength(width, "the width");
    checkLength(height, "the height");
    dimensions_ = {width, height};
    layout();
}

void Label::setMaxLineWidth(float width)
{
    checkLength(width, "the maximum line width");
    maxLineWidth_ = width;
    layout();
}

void Label::setLineHeight(float height)
{
    checkLength(height, "the line height");
    lineHeight_ = height;
    layout();
}

float Label::getLineHeight() const
{
    if (kind_ == Kind::CharMap) {
        return itemSize_.height;
    }
    return lineHeight_ > 0 ? lineHeight_ : textLineHeight(getFontSize());
}

void Label::setLineBreakWithoutSpace(bool on)
{
    breakAnywhere_ = on;
    layout();
}

void Label::disableEffect(Effect effect)
{
    if (effect == Effect::Outline || effect == Effect::All) {
        outline_.reset();
    }
    if (effect == Effect::Shadow || effect == Effect::All) {
        shadow_.reset();
    }
    if (effect == Effect::Glow || effect == Effect::All) {
        glow_.reset();
    }
}

float Label::advance(char32_t codePoint) const
{
    if (kind_ == Kind::CharMap) {
        return itemSize_.width;
    }
    return codePointAdvance(codePoint, getFontSize());
}

void Label::layout()
{
    lines_.clear();
    const float wrap = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    const bool wrapping = wrap > 0;
    const std::string_view all(text_);

    std::size_t start = 0;
    while (!text_.empty() && start <= all.size()) {
        const std::size_t newline = all.find('\n', start);
        const std::string_view paragraph
            = all.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        start = newline == std::string_view::npos ? all.size() + 1 : newline + 1;

        const std::vector<utf8::CodePoint> cps = utf8::decode(paragraph);
        std::vector<Unit> units;
        for (std::size_t i = 0; i < cps.size(); ++i) {
            const utf8::CodePoint& cp = cps[i];
            const bool blank = cp.value == U' ';
            const bool word = !blank && !breakAnywhere_ && cp.value < 0x80;
            if (word && !units.empty() && units.back().word) {
                Unit& last = units.back();
                last.end = cp.offset + cp.length;
                last.width += advance(cp.value);
                ++last.codePoints;
                continue;
            }
            units.push_back({cp.offset, cp.offset + cp.length, advance(cp.value), blank, word, i, 1});
        }

        std::string line;
        float lineWidth = 0;
        std::string blanks;
        float blanksWidth = 0;
        auto emit = [&] {
            lines_.push_back({line, lineWidth});
            line.clear();
            lineWidth = 0;
        };
        auto append = [&](std::string_view piece, float width) {
            line.append(piece);
            lineWidth += width;
        };
        for (const Unit& unit : units) {
            if (unit.blank) {
                blanks.append(paragraph.substr(unit.begin, unit.end - unit.begin));
                blanksWidth += unit.width;
                continue;
            }
            if (wrapping && lineWidth + blanksWidth + unit.width > wrap + kFit) {
                if (!line.empty()) {
                    emit();
                }
                blanks.clear();
                blanksWidth = 0;
            }
            append(blanks, blanksWidth);
            blanks.clear();
            blanksWidth = 0;
            if (wrapping && unit.width > wrap + kFit) {
                // Wider than a whole line: breaks between code points.
                for (std::size_t i = unit.firstCodePoint; i < unit.firstCodePoint + unit.codePoints; ++i) {
                    const float w = advance(cps[i].value);
                    if (!line.empty() && lineWidth + w > wrap + kFit) {
                        emit();
                    }
                    append(paragraph.substr(cps[i].offset, cps[i].length), w);
                }
                continue;
            }
            append(paragraph.substr(unit.begin, unit.end - unit.begin), unit.width);
        }
        if (!wrapping || lineWidth + blanksWidth <= wrap + kFit) {
            append(blanks, blanksWidth);
        }
        emit();
    }

    float widest = 0;
    for (const Line& l : lines_) {
        widest = std::max(widest, l.width);
    }
    const float width = dimensions_.width > 0 ? dimensions_.width : widest;
    const float height
        = dimensions_.height > 0 ? dimensions_.height : static_cast<float>(lines_.size()) * getLineHeight();
    setContentSize({width, height});
}

std::string Label::describe() const
{
    std::string line = Node::describe();
    line += " text=";
    line += quoteForDump(text_);
    if (kind_ == Kind::CharMap) {
        line += " charMap=";
        line += quoteForDump(charMap_);
        return line;
    }
    char size[48];
    std::snprintf(size, sizeof size, " fontSize=%g", static_cast<double>(getFontSize()));
    line += size;
    return line;
}

}  // namespace engine
