/*
 * Gives a node an image and keeps four things in step: texture, shown rectangle, image name and
 * content size. The factories build an empty sprite and pass it to a setter, and each setter that
 * accepts its input ends in show, the one place where the four are written. Setters check their
 * input before calling show, so a refused image leaves the old one whole. Scale9Sprite adds cap
 * insets on top, which are stored apart from the image and survive a change of it.
 */
#include "engine/Sprite.h"

#include <cstdio>

#include "engine/EscapedText.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(TextureCache& cache, std::string_view path)
{
    auto sprite = std::make_shared<Sprite>();
    if (!sprite->setTexture(cache, path)) {
        return nullptr;
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture)
{
    // Needed here because the setter returns nothing and ignores a null texture; without the test
    // the caller would get an empty sprite instead of null.
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture, Rect rect)
{
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->setTexture(std::move(texture), rect);
    return sprite;
}

// A sprite made this way is named after the texture's key, as the frame doesn't know its own name;
// createWithSpriteFrameName records the frame name instead.
std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame)
{
    if (!frame || !frame->getTexture()) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const SpriteFrameCache& cache, std::string_view name)
{
    auto sprite = std::make_shared<Sprite>();
    if (!sprite->setSpriteFrame(cache, name)) {
        return nullptr;
    }
    return sprite;
}

// The content size comes from the rectangle, not the texture: a 32 x 16 rectangle of a larger
// sheet gives a 32 x 16 node. This also replaces a preferred size set earlier on a Scale9Sprite.
// The flips are kept.
void Sprite::show(std::shared_ptr<Texture> texture, Rect rect, std::string name)
{
    texture_ = std::move(texture);
    textureRect_ = rect;
    imageName_ = std::move(name);
    setContentSize(rect.size);
}

bool Sprite::setTexture(TextureCache& cache, std::string_view path)
{
    std::shared_ptr<Texture> texture = cache.addImage(path);
    if (!texture) {
        return false;
    }
    // Worked out before the move below, which leaves the local pointer null.
    const Rect whole({0, 0}, texture->getContentSize());
    show(std::move(texture), whole, std::string(path));
    return true;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture)
{
    if (!texture) {
        return;
    }
    const Rect whole({0, 0}, texture->getContentSize());
    setTexture(std::move(texture), whole);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture, Rect rect)
{
    if (!texture) {
        return;
    }
    // Copied in its own statement because the order in which arguments are initialised is
    // unspecified: inside the call, the texture could be moved from before its key is read.
    std::string name = texture->getKey();
    show(std::move(texture), rect, std::move(name));
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame)
{
    if (!frame || !frame->getTexture()) {
        return;
    }
    show(frame->getTexture(), frame->getRect(), frame->getTexture()->getKey());
}

bool Sprite::setSpriteFrame(const SpriteFrameCache& cache, std::string_view name)
{
    std::shared_ptr<SpriteFrame> frame = cache.getSpriteFrameByName(name);
    // A frame without a texture is treated like an unknown name, and the sprite keeps what it
    // showed.
    if (!frame || !frame->getTexture()) {
        return false;
    }
    show(frame->getTexture(), frame->getRect(), std::string(name));
    return true;
}

std::string Sprite::describe() const
{
    std::string line = Node::describe();
    if (!imageName_.empty()) {
        line += " image=" + quoteForDump(imageName_);
    }
    if (flippedX_) {
        line += " flipX";
    }
    if (flippedY_) {
        line += " flipY";
    }
    return line;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::create() { return std::make_shared<Scale9Sprite>(); }

std::shared_ptr<Scale9Sprite> Scale9Sprite::create(TextureCache& cache, std::string_view path, Rect capInsets)
{
    auto sprite = std::make_shared<Scale9Sprite>();
    if (!sprite->setTexture(cache, path)) {
        return nullptr;
    }
    sprite->setCapInsets(capInsets);
    return sprite;
}

std::shared_ptr<Scale9Sprite> Scale9Sprite::createWithTexture(std::shared_ptr<Texture> texture, Rect capInsets)
{
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Scale9Sprite>();
    sprite->setTexture(std::move(texture));
    sprite->setCapInsets(capInsets);
    return sprite;
}

// Insets equal to a default Rect count as unset. A 90 x 60 image then gives origin (30, 20) and
// size 30 x 20, the middle cell of a three by three grid.
Rect Scale9Sprite::getEffectiveCapInsets() const
{
    if (!(capInsets_ == Rect{})) {
        return capInsets_;
    }
    // The image's size, not the content size, so stretching the sprite doesn't shift the insets.
    const Size original = getOriginalSize();
    return {original.width / 3, original.height / 3, original.width / 3, original.height / 3};
}

std::string Scale9Sprite::describe() const
{
    std::string line = Sprite::describe();
    char insets[128];
    // Prints the insets as recorded, not the thirds used in place of unset ones.
    std::snprintf(insets, sizeof insets, " capInsets=(%g,%g,%g,%g)", static_cast<double>(capInsets_.origin.x),
                  static_cast<double>(capInsets_.origin.y), static_cast<double>(capInsets_.size.width),
                  static_cast<double>(capInsets_.size.height));
    line += insets;
    return line;
}

}  // namespace engine
