/*
 * Maps the items of a glyph list to numbered cells of one strip image and shows a string as a row
 * of sprites cut from it. The constructor fills the map and the cell count; setString() then looks
 * up one byte at a time through cellOf() and has createNumSprite() cut the matching cell. Each
 * setString() call drops the old sprites and builds new ones.
 */
#include "app/views/CMImageFont.h"

#include "engine/Engine.h"

namespace layer {

std::shared_ptr<CMImageFont> CMImageFont::create(rt::Runtime& rt, std::string fileName, std::string_view data)
{
    return std::make_shared<CMImageFont>(rt, std::move(fileName), data);
}

CMImageFont::CMImageFont(rt::Runtime& rt, std::string fileName, std::string_view data)
    : rt_(rt), fileName_(std::move(fileName))
{
    setCascadeOpacityEnabled(true);
    int cell = 0;
    std::size_t begin = 0;
    // For "a,b,,c" the cells are a = 1, b = 2, the empty item = 3 and c = 4. A repeated item keeps
    // its last cell, yet each occurrence advances the count.
    while (true) {
        const std::size_t comma = data.find(',', begin);
        const std::string_view item = data.substr(begin, comma == std::string_view::npos ? comma : comma - begin);
        glyphs_.insert_or_assign(std::string(item), ++cell);
        if (comma == std::string_view::npos) {
            break;
        }
        begin = comma + 1;
    }
    glyphCount_ = cell;
}

int CMImageFont::cellOf(std::string_view glyph) const
{
    auto it = glyphs_.find(glyph);
    return it == glyphs_.end() ? 0 : it->second;
}

std::shared_ptr<engine::Sprite> CMImageFont::createNumSprite(const std::string& filename, int num, int max) const
{
    auto sprite = engine::Sprite::create(rt_.engine().director().getTextureCache(), filename);
    if (!sprite || max <= 0) {
        return nullptr;
    }
    const engine::Size size = sprite->getTexture()->getContentSize();
    // With num 3, max 10 and an image 200 wide, a cell is 20 wide and the cut starts at x = 40.
    const float cell = size.width / static_cast<float>(max);
    sprite->setTexture(sprite->getTexture(), engine::Rect(cell * static_cast<float>(num - 1), 0, cell, size.height));
    return sprite;
}

void CMImageFont::setString(std::string_view text)
{
    text_.assign(text);
    for (const auto& child : getChildren()) {
        child->cleanup();
    }
    removeAllChildren();
    if (text.empty()) {
        return;
    }
    engine::Size cell;
    bool sized = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int number = cellOf(text.substr(i, 1));
        if (number == 0) {
            continue;
        }
        auto glyph = createNumSprite(fileName_, number, glyphCount_);
        if (!glyph) {
            continue;
        }
        if (!sized) {
            cell = glyph->getContentSize();
            sized = true;
        }
        glyph->setAnchorPoint({0, 0});
        // Placed by byte index, not by glyphs drawn: with cells 20 wide and no glyph for the
        // second of three bytes, sprites stand at 0 and 40.
        glyph->setPosition(static_cast<float>(i) * cell.width, 0);
        addChild(glyph);
    }
    setContentSize({cell.width * static_cast<float>(text.size()), cell.height});
}

rt::Value loadCMImageFont(rt::Runtime&) { return {}; }

}  // namespace layer
