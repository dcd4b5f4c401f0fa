#pragma once
// Text drawn from a strip of equal-width glyph images: cell k (from 1) of the
// font image holds the k-th glyph of the glyph list. A glyph is one byte; an
// item of the list longer than one byte never matches. A byte without a glyph
// leaves its cell empty.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "runtime/Runtime.h"

namespace layer {

class CMImageFont : public engine::Node {
public:
    // `data`: the glyph list, items separated by "," (empty items count).
    static std::shared_ptr<CMImageFont> create(rt::Runtime& rt, std::string fileName, std::string_view data);
    CMImageFont(rt::Runtime& rt, std::string fileName, std::string_view data);
    const char* typeName() const override { return "CMImageFont"; }

    // Draws the text byte by byte, glyph i at ((i - 1) x cell width, 0),
    // anchored at its lower-left corner; the content size becomes (cell width
    // x bytes, cell height), (0, 0) when no byte has a glyph. The empty text
    // only removes the glyphs.
    void setString(std::string_view text);
    const std::string& getString() const { return text_; }

    // A sprite of the image cut to cell `num` (from 1) of `max` equal-width
    // cells; null when the image does not load.
    std::shared_ptr<engine::Sprite> createNumSprite(const std::string& filename, int num, int max = 10) const;

    // The cell of a glyph (from 1), or 0.
    int cellOf(std::string_view glyph) const;
    int getGlyphCount() const { return glyphCount_; }
    const std::string& getFileName() const { return fileName_; }

private:
    rt::Runtime& rt_;
    std::map<std::string, int, std::less<>> glyphs_;
    int glyphCount_ = 0;
    std::string fileName_;
    std::string text_;
};

// Module "app.views.CMImageFont".
rt::Value loadCMImageFont(rt::Runtime& rt);

}  // namespace layer
