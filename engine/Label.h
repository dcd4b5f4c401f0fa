#pragma once
// Text labels: system font, TTF, bitmap font and character map. Nothing is
// drawn; the text is laid out by one fixed metric rule so layouts are testable.
//
// Metric rule (font size s; for a character map, its cell w x h):
//   - a code point below U+0080 advances 0.5 s, any other 1.0 s (invalid UTF-8
//     bytes count one code point each); in a character map every code point
//     advances w;
//   - a line is 1.25 s high (the line height when one is set; h for a
//     character map);
//   - "\n" ends a line; "" has no line, "a\n" has two;
//   - with a wrap width (the dimensions' width when above 0, else the maximum
//     line width when above 0), lines wrap greedily: breaks go at blanks
//     (which are dropped there) and before or after any non-ASCII code point;
//     a word wider than the wrap width breaks between code points (one code
//     point at least on each line). With "line break without space" every code
//     point may break;
//   - content size: width = the dimensions' width when above 0, else the widest
//     line; height = the dimensions' height when above 0, else lines x line
//     height.
// A bitmap-font label has the nominal size kBitmapFontSize.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

enum class GlyphCollection { Dynamic, Nehe, Ascii, Custom };

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    GlyphCollection glyphs = GlyphCollection::Dynamic;
    std::string customGlyphs;
    bool distanceFieldEnabled = false;
    int outlineSize = 0;
};

class Label : public Node {
public:
    enum class Kind { SystemFont, TTF, BMFont, CharMap };
    enum class Effect { Outline, Shadow, Glow, All };
    struct Outline {
        Color4B color;
        int size = 0;
    };
    struct Shadow {
        Color4B color;
        Size offset;
        int blurRadius = 0;
    };
    struct Line {
        std::string text;
        float width = 0;
    };

    static constexpr float kDefaultFontSize = 24;
    static constexpr float kBitmapFontSize = 24;

    // An empty system-font label of the default size.
    static std::shared_ptr<Label> create();
    // The factories throw std::invalid_argument for a negative or non-finite
    // size, dimension or cell.
    static std::shared_ptr<Label> createWithSystemFont(std::string_view text, std::string_view font, float fontSize,
                                                       Size dimensions = {},
                                                       TextHAlignment hAlign = TextHAlignment::Left,
                                                       TextVAlignment vAlign = TextVAlignment::Top);
    static std::shared_ptr<Label> createWithTTF(std::string_view text, std::string_view fontFile, float fontSize,
                                                Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                                TextVAlignment vAlign = TextVAlignment::Top);
    static std::shared_ptr<Label> createWithTTF(const TTFConfig& config, std::string_view text,
                                                TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0);
    static std::shared_ptr<Label> createWithBMFont(std::string_view fontFile, std::string_view text,
                                                   TextHAlignment hAlign = TextHAlignment::Left,
                                                   float maxLineWidth = 0);
    // Cells of itemWidth x itemHeight; `startCharMap` is the code of the first cell.
    static std::shared_ptr<Label> createWithCharMap(std::string_view charMapFile, float itemWidth, float itemHeight,
                                                    int startCharMap);

    Label() { setAnchorPoint({0.5f, 0.5f}); }
    const char* typeName() const override { return "Label"; }

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    Kind getKind() const { return kind_; }

    // Each font setter switches the label to its kind.
    void setSystemFontName(std::string_view font);
    const std::string& getSystemFontName() const { return systemFont_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return systemFontSize_; }
    void setTTFConfig(const TTFConfig& config);
    const TTFConfig& getTTFConfig() const { return ttf_; }
    void setBMFontFilePath(std::string_view file);
    const std::string& getBMFontFilePath() const { return bmFont_; }
    void setCharMap(std::string_view file, float itemWidth, float itemHeight, int startCharMap);
    const std::string& getCharMapFile() const { return charMap_; }
    Size getCharMapItemSize() const { return itemSize_; }
    int getCharMapStart() const { return charMapStart_; }
    // The size the metric rule uses: of the current kind (the cell height for a
    // character map).
    float getFontSize() const;

    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment h, TextVAlignment v)
    {
        hAlign_ = h;
        vAlign_ = v;
    }
    void setHorizontalAlignment(TextHAlignment h) { hAlign_ = h; }
    void setVerticalAlignment(TextVAlignment v) { vAlign_ = v; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // 0 restores the rule's 1.25 x font size.
    void setLineHeight(float height);
    float getLineHeight() const;
    void setLineBreakWithoutSpace(bool on);
    bool isLineBreakWithoutSpace() const { return breakAnywhere_; }
    void setClipMarginEnabled(bool on) { clipMargin_ = on; }
    bool isClipMarginEnabled() const { return clipMargin_; }

    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    void enableOutline(Color4B color, int size = -1) { outline_ = Outline{color, size}; }
    void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2, -2}, int blurRadius = 0)
    {
        shadow_ = Shadow{color, offset, blurRadius};
    }
    void enableGlow(Color4B color) { glow_ = color; }
    void disableEffect(Effect effect = Effect::All);
    const std::optional<Outline>& getOutline() const { return outline_; }
    const std::optional<Shadow>& getShadow() const { return shadow_; }
    const std::optional<Color4B>& getGlow() const { return glow_; }

    // The lines as laid out, and their widths. Every change of text, font or
    // layout lays the text out again and sets the content size.
    const std::vector<Line>& getLines() const { return lines_; }

    // Adds the text and the font size (a character map: its file).
    std::string describe() const override;

private:
    void layout();
    float advance(char32_t codePoint) const;

    Kind kind_ = Kind::SystemFont;
    std::string text_;
    std::string systemFont_;
    float systemFontSize_ = kDefaultFontSize;
    TTFConfig ttf_;
    std::string bmFont_;
    std::string charMap_;
    Size itemSize_;
    int charMapStart_ = 0;
    Size dimensions_;
    float maxLineWidth_ = 0;
    float lineHeight_ = 0;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    bool breakAnywhere_ = false;
    bool clipMargin_ = false;
    Color4B textColor_;
    std::optional<Outline> outline_;
    std::optional<Shadow> shadow_;
    std::optional<Color4B> glow_;
    std::vector<Line> lines_;
};

}  // namespace engine
