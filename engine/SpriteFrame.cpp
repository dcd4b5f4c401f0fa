/*
 * Pairs textures with rectangles and files the pairs under names. Frames are shared, so removing
 * or replacing a name drops just the cache's reference and other holders keep theirs.
 */
#include "engine/SpriteFrame.h"

namespace engine {

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture, Rect rect)
{
    if (!texture) {
        return nullptr;
    }
    return std::make_shared<SpriteFrame>(std::move(texture), rect);
}

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<Texture> texture)
{
    if (!texture) {
        return nullptr;
    }
    // Must precede the move, which empties the pointer.
    const Rect whole({0, 0}, texture->getContentSize());
    return std::make_shared<SpriteFrame>(std::move(texture), whole);
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, std::string name)
{
    if (frame) {
        frames_.insert_or_assign(std::move(name), std::move(frame));
    }
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(std::string_view name) const
{
    // The map's transparent hash and comparison let a string_view be looked up without building a
    // string.
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name)
{
    if (auto it = frames_.find(name); it != frames_.end()) {
        frames_.erase(it);
    }
}

}  // namespace engine
